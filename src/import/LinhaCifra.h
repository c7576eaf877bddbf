#pragma once
// One line of a chord sheet: a chord line (chord symbols above the lyrics)
// or a lyric line (chords, if any, in square brackets inside the words); the
// chords it offers for import, and its rewriting by a transposition. Chord
// symbols are recognised by the interpreter in the current language's notation.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "harmony/NotasIntervalos.h"
#include "import/TokensCifra.h"

enum class TipoLinha { Acordes, Letra };

// How transposed chords write their accidentals: as the direction says (up with
// sharps, down with flats), or always with sharps or always with flats.
enum class Acidentes { PelaDirecao, Sustenidos, Bemois };

// A piece of the line to be replaced, at its place in the original line.
struct Substituicao {
    size_t inicio;
    size_t tamanho;
    std::string texto;
    bool operator==(const Substituicao&) const = default;
};

namespace linhaCifra {

// True when the chord-symbol interpreter reads the text, in the current notation.
bool ehCifra(const std::string& texto);

// A lyric line holds a candidate token that is not a chord symbol; every other
// line (all candidates chords, or no candidate at all) is a chord line. Words
// in parentheses on a line of chords are remarks ("(let ring)"). A line whose
// only chords are one-letter words that lyrics use too ("A", "E", "a", "e")
// is a chord line only when nothing on it reads as a word: "E final" is a lyric.
TipoLinha classificar(std::string_view linha);

// The key a line states ("Tom: Dm", "Key: Eb", "Tom Dm (capo 2)"): where its chord is.
std::optional<tokensCifra::Trecho> tomIndicado(std::string_view linha);

// Where the line's chords are: every token of a chord line (texts that are
// not chords too: the print list refuses them), narrowed to the chord symbol
// when bar or bracket signs are glued to it; the bracket texts of a lyric line.
std::vector<tokensCifra::Trecho> trechosAcordes(std::string_view linha);
std::vector<std::string> acordes(std::string_view linha);

// One chord symbol transposed with the accidentals asked for; raises as
// transporCifra does for a text that is no chord symbol.
std::string transporCifra(const std::string& cifra, int semitons, DirecaoTransposicao direcao, Acidentes acidentes);

// Each chord of the line transposed; texts the interpreter refuses stay as
// written. On a chord line every chord keeps its column while the blanks after
// it allow: a longer chord takes blanks from the gap that follows it and moves
// the rest only by what it lacks, a shorter one leaves blanks behind. Bracket
// chords in lyrics are replaced where they stand and the rest of the line moves.
std::vector<Substituicao> substituicoesTransposicao(std::string_view linha, int semitons,
                                                    DirecaoTransposicao direcao,
                                                    Acidentes acidentes = Acidentes::PelaDirecao);

// One chord symbol rewritten (transposed, or named as a capo shape); raises
// for a text that is no chord symbol, which then stays as written.
using Reescrita = std::function<std::string(const std::string& cifra)>;

// Each chord of the line rewritten, with the columns kept as a transposition keeps them.
std::vector<Substituicao> substituicoesReescrita(std::string_view linha, const Reescrita& reescrever);

// Applies replacements given in original positions, left to right: the rest of
// the line moves by the accumulated difference in length.
std::string aplicar(std::string_view linha, const std::vector<Substituicao>& substituicoes);

std::string transpor(std::string_view linha, int semitons, DirecaoTransposicao direcao,
                     Acidentes acidentes = Acidentes::PelaDirecao);

}  // namespace linhaCifra
