#pragma once
// A chord sheet and the capo: the capo it states ("Capo: 3", {capo: 3}),
// whose chords are then the shapes a player fingers, as songbooks and
// ChordPro write them; and the sheet rewritten for another capo (its chords
// as the shapes of that capo, columns kept) or for none (the sounding chords).
// Text is Windows-1252.
#include <optional>
#include <string>
#include <string_view>

#include "import/FolhaCifra.h"

namespace capoFolha {

// Where the sheet states its capo: the line, the fret's digits on it, the fret.
struct Indicacao {
    size_t linha;
    tokensCifra::Trecho numero;
    int capo;
};

// The first capo line of the sheet: {capo: k} in ChordPro; in chords over
// lyrics a line opening with "Capo" or "Capotraste" and giving a fret
// ("Capo: 3", "Capo 2nd fret", "Capotraste na 3ª casa"). A fret past
// capotraste::kCapoMaximo is no capo the program plays.
std::optional<Indicacao> indicacao(std::string_view folha, FormatoFolha formato);
// The stated fret, 0 without one.
int capoIndicado(std::string_view folha, FormatoFolha formato);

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
