#pragma once
// The pieces of a chord sheet's line that may be chord symbols: tokens
// between separators, the words that mark song parts and repeats (never
// chords), and chord symbols written in square brackets inside lyrics.
// Positions are byte offsets into the line (Windows-1252, one byte a character).
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tokensCifra {

// Only this many characters of a line are classified and searched for chords.
inline constexpr size_t kMaxCaracteresLinha = 500;
// Longer texts in brackets are remarks, not chords.
inline constexpr size_t kMaxCaracteresColchete = 16;
// A skip word counts only within a token's first characters.
inline constexpr size_t kCaracteresPalavraIgnorada = 16;

inline constexpr std::string_view kSeparadores = " []\n\r\t";

// Song parts, key indications and repeat counts, in lower case.
inline constexpr std::array<std::string_view, 11> kPalavrasIgnoradas = {
    "tom", "tone", "intro", "ref", "repeat", "repet", "2x", "3x", "4x", "5x", "6x"};

struct Trecho {
    size_t inicio;
    size_t tamanho;
    bool operator==(const Trecho&) const = default;
};

// The part of the line that is searched: its first kMaxCaracteresLinha characters.
std::string_view parteExaminada(std::string_view linha);

// The tokens of the searched part, left to right. A token cut by the
// character limit is left out whole: its visible half could spell another chord.
std::vector<Trecho> tokens(std::string_view linha);

// Section labels and directions, in lower case and without the punctuation
// around them ("[Chorus]", "Ponte:", "(solo)"), compared whole: in a lyric
// such a word stands among other words, which keep the line a lyric line.
inline constexpr std::string_view kRotulosSecao[] = {
    "verse", "chorus", "bridge", "solo", "outro", "riff", "pre-chorus", "prechorus", "capo", "n.c", "nc", "n/c",
    "key", "interlude", "instrumental", "coda", "tag", "vamp", "break", "hook", "ending", "fade", "hold",
    "refrain", "bis", "verso", "estrofe", "refr\xE3o", "pr\xE9-refr\xE3o", "pre-refr\xE3o", "ponte", "final",
    "fim", "parte", "coro", "introdu\xE7\xE3o", "introducao", "interl\xFA" "dio", "base", "levada", "dedilhado",
    "repete", "vezes", "times", "x", "segue"};

// True when the token's first characters hold a skip word in any letter case.
bool temPalavraIgnorada(std::string_view token);
// A section label or direction, once the punctuation around it is set aside.
bool ehRotuloSecao(std::string_view token);
// A repeat count in any common form: x2, 2x, 2X, (x2), x2), 3x:.
bool ehMarcaRepeticao(std::string_view token);
// The token without the bar, repeat and bracket signs glued to it ("|Am", "(Am",
// "G)", "Dm|", "C:|"), where a chord symbol may stand; a closing parenthesis
// stays when the token opens one of its own, as in Am7(9).
Trecho nucleo(std::string_view linha, Trecho token);

// A token worth handing to the chord-symbol interpreter: no skip word, and
// at least one letter A-Z (bar lines, numbers and dashes are not).
// Section labels, directions and repeat marks are not candidates either.
bool ehCandidato(std::string_view token);

// The texts in square brackets of the searched part: each "]" after some "["
// closes the text from the most recent "[" on; texts longer than
// kMaxCaracteresColchete are left out.
std::vector<Trecho> textosEntreColchetes(std::string_view linha);

inline std::string_view texto(std::string_view linha, Trecho t) { return linha.substr(t.inicio, t.tamanho); }

}  // namespace tokensCifra
