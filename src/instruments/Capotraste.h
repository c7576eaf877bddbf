#pragma once
// A capo clamped at fret k: the instrument plays as if tuned k semitones
// higher with its neck starting at the capo. A shape (a fingering counted
// from the capo) lands on the real neck with every sounding string raised by
// k frets; an open string of the shape is the capo itself.
#include <cstdint>
#include <optional>
#include <string>

#include "instruments/PosicaoHarmonicaInstrumentoCordas.h"

namespace capotraste {

// The highest capo offered; past it a guitar's neck is too short for shapes.
inline constexpr int kCapoMaximo = 9;

// The shape at its real frets under that capo (which it carries), named nome
// (the sounding chord); nothing when a raised fret passes the neck's numeroCasas.
std::optional<PosicaoHarmonicaInstrumentoCordas> elevar(const PosicaoHarmonicaInstrumentoCordas& forma, int capo,
                                                        int32_t numeroCasas, const std::string& nome);

// How a fingering plays, easiest last: the rating of a capo position counts
// how many of a song's shapes a player keeps in open position.
enum class Forma {
    Nenhuma,     // no fingering at all
    Pestana,     // a finger lies across several strings
    Fechada,     // no barre, but no open string either
    Aberta,      // open position: an open string sounds, nothing above the fourth fret, no barre
};

Forma classificar(const PosicaoHarmonicaInstrumentoCordas& dedilhado);

}  // namespace capotraste
