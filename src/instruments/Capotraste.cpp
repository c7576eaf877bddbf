#include "instruments/Capotraste.h"

#include <vector>

namespace capotraste {

std::optional<PosicaoHarmonicaInstrumentoCordas> elevar(const PosicaoHarmonicaInstrumentoCordas& forma, int capo,
                                                        int32_t numeroCasas, const std::string& nome) {
    std::vector<int32_t> casas = forma.getCasas();
    for (int32_t& casa : casas) {
        if (casa < 0) continue;
        casa += capo;
        if (casa > numeroCasas) return std::nullopt;
    }
    PosicaoHarmonicaInstrumentoCordas real(nome, casas, forma.getDedos());
    if (forma.getCordaMarcada() >= 0 && forma.getCasaMarcada() >= 0) {
        real.setNotaMarcada(forma.getCordaMarcada(), forma.getCasaMarcada() + capo);
    }
    return real;
}

}  // namespace capotraste
