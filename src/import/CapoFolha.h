#pragma once
// A chord sheet and the capo: the capo it states ("Capo: 3", {capo: 3}),
// whose chords are then the shapes a player fingers, as songbooks and
// ChordPro write them; and the sheet rewritten for another capo (its chords
// as the shapes of that capo, columns kept) or for none (the sounding chords).
// Text is Windows-1252.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "import/FolhaCifra.h"

namespace capoFolha {

// Where the sheet states its capo: the line, the fret's digits on it, the fret.
struct Indicacao {
    size_t linha;
    tokensCifra::Trecho numero;
    int capo;
};

// The first capo line of the sheet: a line opening with "Capo" or
// "Capotraste" and giving a fret ("Capo: 3", "Capo 2nd fret", "Capotraste na
// 3ª casa"), or {capo: k} in ChordPro. A fret past capotraste::kCapoMaximo is
// no capo the program plays.
std::optional<Indicacao> indicacao(std::string_view folha, FormatoFolha formato);
// The stated fret, 0 without one.
int capoIndicado(std::string_view folha, FormatoFolha formato);

// How one chord of a sheet that states capo `de` reads under capo `para`:
// down as the shapes guitarists name (GerenciadorAcordes::nomeForma), up in
// the spelling of the key it lands in. Raises for a text that is no chord.
linhaCifra::Reescrita reescritaDeCapo(std::string_view folha, FormatoFolha formato, int de, int para);

// What turns a sheet into the same song under another capo, in the sheet's
// own positions, so that a window or the tool can apply it to text that holds
// characters the core does not read.
struct Mudanca {
    std::vector<std::vector<Substituicao>> substituicoes;  // one list a line: chords, the capo's fret
    std::optional<size_t> linhaRemovida;                    // the capo line, when no capo is left
    std::optional<size_t> linhaInserida;                    // a new capo line goes before this one (or last)
    std::string textoInserido;
};
Mudanca mudanca(std::string_view folha, FormatoFolha formato, int capo);

// Removes and inserts the capo line of a mudanca whose replacements are made,
// in any list of lines with their endings (`fim`): the sheet keeps ending as it did.
template <class Linha>
void moverLinhaCapo(std::vector<Linha>& linhas, const Mudanca& m, Linha nova) {
    if (m.linhaRemovida) {
        const size_t i = *m.linhaRemovida;
        // The last line gives its lack of an ending to the one it leaves last.
        if (i + 1 == linhas.size() && i > 0) linhas[i - 1].fim = linhas[i].fim;
        linhas.erase(linhas.begin() + static_cast<std::ptrdiff_t>(i));
    }
    if (!m.linhaInserida) return;
    const size_t lugar = *m.linhaInserida;
    nova.fim = linhas.empty() ? "\n" : lugar < linhas.size() ? linhas[lugar].fim : linhas.back().fim;
    if (nova.fim.empty()) {
        if (lugar == linhas.size()) {
            linhas.back().fim = "\n";
        } else {
            nova.fim = "\n";
        }
    }
    linhas.insert(linhas.begin() + static_cast<std::ptrdiff_t>(lugar), std::move(nova));
}

// The sheet as played with the capo at `capo` (0: none). Its chords move from
// the capo it states (none: they sound as written) to that one: down as the
// shapes guitarists name (GerenciadorAcordes::nomeForma), up in the spelling
// of the key they land in; chord lines keep their columns. The capo line is
// rewritten, added after the song's opening lines, or taken away for no capo.
// The same capo gives back the sheet unchanged.
std::string comCapo(std::string_view folha, FormatoFolha formato, int capo);

// The sheet's key as a chord symbol ("Bb", "Gm"), the root spelt as the sheet
// spells it; nothing for a sheet without chords.
std::optional<std::string> nomeTom(std::string_view folha, FormatoFolha formato);

}  // namespace capoFolha
