#pragma once
// Text drawings shared by the subcommands that show fingerings.
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

class InstrumentoCordas;
class PosicaoHarmonicaInstrumentoCordas;

namespace cli {

// The numbers separated by blanks.
std::string listaNumeros(const std::vector<int32_t>& valores);

// A chord box, lowest string on the left: "x" muted, "o" open above the nut,
// then one row per fret with the finger on the string that is stopped there.
// Low fingerings hang from the nut; higher ones start at their lowest fret.
// Under a capo ("#" line, "capo K" beside it) the capo stands for the nut and
// the strings it holds are "o".
void desenharDiagrama(std::ostream& saida, const std::vector<int32_t>& casas, const std::vector<int32_t>& dedos,
                      int32_t capo = 0);

// What a fingering sounds: the pitches of its sounding strings, lowest first.
std::vector<int32_t> alturasSoando(const PosicaoHarmonicaInstrumentoCordas& posicao, const InstrumentoCordas& instrumento);

// The note name of the lowest pitch, spelled as the fretboard spells the
// chord's notes (with flats when its name does); empty when nothing sounds.
std::string nomeBaixo(const std::vector<int32_t>& alturas, const std::string& nomeAcorde);

// "  pitches 48 52 55 60 64  bass C" for a fingering's line (UTF-8); nothing
// when nothing sounds.
std::string textoAlturas(const std::vector<int32_t>& alturas, const std::string& nomeAcorde);

}  // namespace cli
