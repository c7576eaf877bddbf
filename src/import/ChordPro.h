#pragma once
// Songs written in the ChordPro form: directives in braces ({title: ...},
// {key: ...}, {c: ...}, {soc}/{eoc}), chords in square brackets inside the
// lyrics, "#" comment lines. Read, and turned into chords over lyrics and back
// without losing a chord or a word. Text is Windows-1252.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "import/TokensCifra.h"

namespace chordPro {

struct Diretiva {
    std::string nome;   // lower case, short forms as written ("t", "c", "soc")
    std::string valor;  // trimmed; empty for {soc}
    tokensCifra::Trecho trechoValor;
};

// A line that holds one directive and nothing else but blanks.
std::optional<Diretiva> diretiva(std::string_view linha);

// True when the sheet holds a directive line: the sign of a ChordPro song,
// since chords in brackets are found in pasted chords-over-lyrics sheets too.
bool pareceChordPro(std::string_view folha);

// Where the line's chords are: the chords in brackets, or the value of {key}.
std::vector<tokensCifra::Trecho> trechosAcordes(std::string_view linha);

// The value of {title} (or {t}), empty without one.
std::string titulo(std::string_view folha);

// ChordPro made chords over lyrics: each chord right above its syllable
// (lyrics only gain blanks where two chords would touch), title and subtitle
// as the first lines, key and capo as "Key:"/"Tom:" and "Capo:" lines, comments
// and chorus starts as [labels]; unknown directives and comments stay as written.
std::string paraTexto(std::string_view folha);

// Chords over lyrics made ChordPro: a chord line over a lyric line becomes one
// line with each chord in brackets at its column; other chord lines keep their
// labels and marks with the chords in brackets; the lines above the first
// blank line become title and subtitle, key and capo lines their directives.
// A sheet with none of those opens with {new_song}, so that it reads as
// ChordPro; made chords over lyrics again, that line goes.
std::string deTexto(std::string_view folha);

// How many of a chords-over-lyrics sheet's first lines name the song (title,
// subtitle, key and capo lines before the first blank line); 0 when it opens
// with the song itself.
size_t linhasCabecalhoTexto(std::string_view folha);

}  // namespace chordPro
