/*
 * Moves a capo-relative fingering onto the real neck, and rates how hard a fingering is to play.
 * elevar raises every sounding fret, open strings included, by the capo amount. classificar looks
 * only at the frets, fingers and open strings of the shape it is given.
 */
#include "instruments/Capotraste.h"

#include <algorithm>
#include <vector>

namespace capotraste {

std::optional<PosicaoHarmonicaInstrumentoCordas> elevar(const PosicaoHarmonicaInstrumentoCordas& forma, int capo,
                                                        int32_t numeroCasas, const std::string& nome) {
    std::vector<int32_t> casas = forma.getCasas();
    for (int32_t& casa : casas) {
        if (casa < 0) continue;
        casa += capo;
        // A single raised fret past the neck rejects the whole shape. For example, x32010 under
        // capo 2 becomes x54232.
        if (casa > numeroCasas) return std::nullopt;
    }
    PosicaoHarmonicaInstrumentoCordas real(nome, casas, forma.getDedos());
    real.setCapo(capo);
    if (forma.getCordaMarcada() >= 0 && forma.getCasaMarcada() >= 0) {
        real.setNotaMarcada(forma.getCordaMarcada(), forma.getCasaMarcada() + capo);
    }
    return real;
}

Forma classificar(const PosicaoHarmonicaInstrumentoCordas& dedilhado) {
    // The highest fret of open position: the first four frets under the four fingers.
    constexpr int32_t kCasaPosicaoAberta = 4;
    const std::vector<int32_t> casas = dedilhado.getCasas();
    bool soa = false;
    bool solta = false;
    int32_t maisAlta = 0;
    for (size_t s = 0; s < casas.size(); ++s) {
        if (casas[s] < 0) continue;
        soa = true;
        solta = solta || casas[s] == 0;
        maisAlta = std::max(maisAlta, casas[s]);
    }
    if (!soa) return Forma::Nenhuma;
    // Fewer fingers than stopped strings: one finger holds several.
    const auto presas = std::count_if(casas.begin(), casas.end(), [](int32_t c) { return c > 0; });
    // Only fretted strings count, not open or muted ones. 022100 stops three strings, so it is a
    // barre only when dedosUsados reports fewer than three fingers.
    if (dedilhado.dedosUsados() < presas) return Forma::Pestana;
    return solta && maisAlta <= kCasaPosicaoAberta ? Forma::Aberta : Forma::Fechada;
}

}  // namespace capotraste
