#pragma once
// Where to clamp the capo for a song: each capo position rated by how easy
// the song's chords are to play as the shapes they become there.
#include <functional>
#include <string>
#include <vector>

#include "instruments/Capotraste.h"

namespace sugestaoCapo {

// The positions rated, 0 (no capo) up to this one.
inline constexpr int kCapoMaisAlto = 7;

struct PosicaoCapo {
    int capo = 0;
    // 0 to 100: 100 when every chord is an open-position shape.
    int pontos = 0;
    // The song's distinct chords as shapes under this capo, in order of first appearance.
    std::vector<std::string> formas;
    bool operator==(const PosicaoCapo&) const = default;
};

// How a chord symbol plays on the guitar without a capo.
using Classificador = std::function<capotraste::Forma(const std::string& cifra)>;

// Every position from 0 to kCapoMaisAlto, best first (ties: the lower capo,
// the one that changes the song's sound least). Each chord weighs as often as
// the song plays it; a word that does not read as a chord is left out.
// Nothing for a song without chords.
std::vector<PosicaoCapo> avaliar(const std::vector<std::string>& acordes, const Classificador& forma);

}  // namespace sugestaoCapo
