#pragma once
// A whole chord sheet: its lines with the line endings they came with, the
// chords an import offers, the sheet transposed, and pasted tabs turned into
// blanks. Text is Windows-1252.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "harmony/NotasIntervalos.h"
#include "import/LinhaCifra.h"

struct LinhaFolha {
    std::string texto;
    std::string fim;  // "\r\n", "\n", or "" for a last line without one
    bool operator==(const LinhaFolha&) const = default;
};

// How a sheet is written: chord lines over lyric lines, or ChordPro.
enum class FormatoFolha { Texto, ChordPro };

// How transposed chords are spelt: up with sharps and down with flats, or as
// the key the song lands in writes them (flats in F, Bb, Eb, Ab, Db, Gb and
// their relative minors, sharps in every other key).
enum class GrafiaTransposicao { Direcao = 0, Tom = 1 };

struct Tonalidade {
    int classe;  // pitch class of the tonic, C = 0
    bool menor;
    bool operator==(const Tonalidade&) const = default;
};

namespace folhaCifra {

// A pasted tab becomes this many blanks, so chords keep their place over the lyrics.
inline constexpr int kBrancosPorTabulacao = 2;

std::vector<LinhaFolha> dividir(std::string_view folha);
std::string juntar(const std::vector<LinhaFolha>& linhas);

// ChordPro when the sheet holds a directive line, chords over lyrics otherwise.
FormatoFolha detectarFormato(std::string_view folha);

// Where a line's chords are, in the sheet's form.
std::vector<tokensCifra::Trecho> trechosAcordes(std::string_view linha, FormatoFolha formato);

// Every chord of every line, in order, repeats included: what an import adds.
std::vector<std::string> acordes(std::string_view folha, FormatoFolha formato = FormatoFolha::Texto);

// The key the sheet states ("Tom: Dm", {key: Eb}) or else the one its chords
// suggest: the first chord, unless the most common root calls for the other
// accidentals, then that root. None for a sheet without chords.
std::optional<Tonalidade> tonalidade(std::string_view folha, FormatoFolha formato = FormatoFolha::Texto);
bool escritaComBemois(Tonalidade tom);

// The accidentals the sheet's chords write on their roots and basses: the
// more common of the two, or PelaDirecao when it writes none or as many of each.
Acidentes acidentesEscritos(std::string_view folha, FormatoFolha formato = FormatoFolha::Texto);

// The accidentals a transposition of this sheet writes with the chosen spelling.
// By the key: the key the song lands in spelt as the fifteen major keys and
// their relative minors are; F#/Gb and C#/Db (D#m/Ebm, A#m/Bbm) are both
// among them, so there the song keeps to its side: sharps from a sharp key,
// flats from a flat key; from C, Am or one of these keys themselves, the
// accidentals the sheet writes, flats when it writes none.
Acidentes acidentesDaTransposicao(std::string_view folha, FormatoFolha formato, int semitons,
                                  DirecaoTransposicao direcao, GrafiaTransposicao grafia);

// One line's replacements for a transposition, in the sheet's form.
std::vector<Substituicao> substituicoesTransposicao(std::string_view linha, FormatoFolha formato, int semitons,
                                                    DirecaoTransposicao direcao, Acidentes acidentes);

// One line's chords rewritten, in the sheet's form, columns kept on chord lines.
std::vector<Substituicao> substituicoesReescrita(std::string_view linha, FormatoFolha formato,
                                                 const linhaCifra::Reescrita& reescrever);

// Each line transposed on its own; line endings stay as they were.
std::string transpor(std::string_view folha, int semitons, DirecaoTransposicao direcao,
                     FormatoFolha formato = FormatoFolha::Texto,
                     GrafiaTransposicao grafia = GrafiaTransposicao::Direcao);

// The song's name for the page header: {title} of a ChordPro sheet, the first
// line of a chords-over-lyrics sheet's opening lines; empty when it has none.
std::string titulo(std::string_view folha, FormatoFolha formato);

// The sheet in the other form, or the same form (then unchanged).
std::string converter(std::string_view folha, FormatoFolha de, FormatoFolha para);

std::string tabulacoesComoBrancos(std::string_view texto);

// The form a file's name gives its sheet: ".cho", ".chordpro", ".chopro",
// ".crd" and ".pro" are ChordPro, ".txt" chords over lyrics, in any letter
// case; nothing for any other name.
std::optional<FormatoFolha> formatoDoArquivo(std::string_view nome);

}  // namespace folhaCifra
