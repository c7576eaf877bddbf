#pragma once
// The counter beside the arrows in chord mode: which fingering of the selected
// chord is on the neck and how many the chord has, "3 / 34".
#include <string>

class Fachada;
class PosicaoHarmonicaInstrumentoCordas;

// indice from 0; the language's wording of "indice + 1 of total". Empty when
// there is nothing to count (indice outside 0..total-1).
std::string textoContadorPosicoes(int indice, int total);

// The counter for the facade's selection and the fingering on the neck. Empty
// with no chord selected, when the neck shows another fingering than the
// selected one (the user's own dots), and for a chord whose one fingering
// sounds no string (nothing could be fingered).
std::string textoContadorPosicoes(Fachada& fachada, const PosicaoHarmonicaInstrumentoCordas* noBraco);
