# Run by `cmake --install`: a relative symbolic link in <prefix>/bin for each
# executable of the program directory (the program finds its data through
# the link's target), the desktop entry once the window program exists, and
# the program directory made read-only: that is what tells the program it is
# installed, whoever owns it, and sends what it writes to the user's folders.
set(destino "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
file(MAKE_DIRECTORY "${destino}/bin")
foreach(programa brelvio brelvio-cli)
  if(EXISTS "${BRELVIO_APP_DIR}/${programa}")
    message(STATUS "Installing: ${destino}/bin/${programa} -> ../lib/brelvio/${programa}")
    file(CREATE_LINK "../lib/brelvio/${programa}" "${destino}/bin/${programa}" SYMBOLIC)
  endif()
endforeach()

if(EXISTS "${BRELVIO_APP_DIR}/brelvio")
  # Absolute paths, so the entry works whether or not the prefix is on the
  # desktop's search paths.
  set(PREFIXO "${CMAKE_INSTALL_PREFIX}")
  # The icon by its theme name where the desktop looks for themes (a package,
  # /usr/local); by its path under any other prefix.
  if(CMAKE_INSTALL_PREFIX STREQUAL "/usr" OR CMAKE_INSTALL_PREFIX STREQUAL "/usr/local")
    set(ICONE brelvio)
  else()
    set(ICONE "${CMAKE_INSTALL_PREFIX}/share/icons/hicolor/256x256/apps/brelvio.png")
  endif()
  configure_file("${BRELVIO_DESKTOP_IN}" "${destino}/share/applications/brelvio.desktop" @ONLY)
  message(STATUS "Installing: ${destino}/share/applications/brelvio.desktop")
endif()

# `cmake --install --strip` and the package: the binaries without their
# debugging sections (the program directory is copied whole, so CMake does
# not strip them itself).
if(CMAKE_INSTALL_DO_STRIP AND BRELVIO_STRIP)
  foreach(binario brelvio brelvio-cli brelvio-som.so)
    if(EXISTS "${destino}/lib/brelvio/${binario}")
      execute_process(COMMAND "${BRELVIO_STRIP}" --strip-unneeded --remove-section=.comment --remove-section=.note
        "${destino}/lib/brelvio/${binario}")
    endif()
  endforeach()
endif()

execute_process(COMMAND chmod -R a-w "${destino}/lib/brelvio")
