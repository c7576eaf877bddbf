# `make package`: a Debian package of what `make install` lays out, under
# /usr. Its dependencies are computed from the binaries (dpkg-shlibdeps, the
# sound module's libraries included) plus the General MIDI SoundFont the
# built-in synthesizer plays. The user's files live in the XDG folders, which
# a package never touches, so removing it leaves them.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME brelvio)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Brelvio developers")
set(CPACK_PACKAGE_CONTACT "The Brelvio developers <support@brelvio.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "chord and scale dictionary for fretted string instruments")
# CPack puts the summary first and indents the lines; an empty line parts paragraphs.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Brelvio shows chord fingerings, names chords from the notes placed on a
drawn neck and lays scales over the neck in every playable position, for
the six-string guitar, the cavaquinho and any instrument of four to six
strings the user defines. It plays chords and scales through its built-in
synthesizer or a MIDI device, prints pages of chord diagrams or saves them
as SVG or PNG pictures, and transposes chord sheets.

The package also holds brelvio-cli, which answers the same questions on
the command line in text or JSON, one symbol or thousands per run.")
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.brelvio.com")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fluid-soundfont-gm")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_PREFIX /usr)
# The install scripts write the launchers and the desktop entry under the
# final prefix, staged through DESTDIR.
set(CPACK_SET_DESTDIR ON)
# The program directory is copied whole, so Lancadores.cmake strips its
# binaries itself when asked to (this sets CMAKE_INSTALL_DO_STRIP).
set(CPACK_STRIP_FILES ON)
# Only what Debian keeps on the system: no tests, benchmarks or headers.
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};Brelvio;ALL;/")

# Debian's own files of every package: the copyright and a changelog.
set(BRELVIO_CHANGELOG ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz)
# The release's date, as in the AppStream file: the same sources give the same package.
set(BRELVIO_DATA_PACOTE "Sat, 12 Dec 2026 00:00:00 +0000")
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/changelog
"brelvio (${PROJECT_VERSION}) unstable; urgency=medium

  * Release ${PROJECT_VERSION}.

 -- ${CPACK_PACKAGE_CONTACT}  ${BRELVIO_DATA_PACOTE}
")
add_custom_command(OUTPUT ${BRELVIO_CHANGELOG}
  COMMAND gzip -9nc ${CMAKE_CURRENT_BINARY_DIR}/changelog > ${BRELVIO_CHANGELOG}
  DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/changelog)
add_custom_target(brelvio_changelog ALL DEPENDS ${BRELVIO_CHANGELOG})
install(FILES copyright ${BRELVIO_CHANGELOG} DESTINATION share/doc/brelvio)

include(CPack)
