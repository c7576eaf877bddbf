/*
 * Builds the counter text from the language's "lblContadorPosicoes" template by filling in %1 and
 * %2. The facade form shows a count only when a chord is selected, when the neck holds exactly the
 * facade's current fingering, and when that fingering sounds at least one string.
 */
#include "ui/modelo/ContadorPosicoes.h"

#include <algorithm>

#include "core/Fachada.h"
#include "core/base/GerenciadorIdiomas.h"
#include "instruments/PosicaoHarmonicaInstrumentoCordas.h"

namespace {

// Only the first occurrence is replaced. A template without the marker stays as it is.
void substituir(std::string& texto, const std::string& marca, const std::string& valor) {
    const auto onde = texto.find(marca);
    if (onde != std::string::npos) texto.replace(onde, marca.size(), valor);
}

}  // namespace

std::string textoContadorPosicoes(int indice, int total) {
    // For example, index 2 of 34 gives "3" for %1 and "34" for %2. A total of 0 always gives empty
    // text.
    if (indice < 0 || indice >= total) return {};
    std::string texto = GerenciadorIdiomas::getInstancia()->getTexto("fmPrincipal", "lblContadorPosicoes");
    substituir(texto, "%1", std::to_string(indice + 1));
    substituir(texto, "%2", std::to_string(total));
    return texto;
}

std::string textoContadorPosicoes(Fachada& fachada, const PosicaoHarmonicaInstrumentoCordas* noBraco) {
    if (noBraco == nullptr || fachada.getIndiceAcorde() < 0) return {};
    const int total = fachada.getNumeroPosicoes();
    const auto* atual = dynamic_cast<const PosicaoHarmonicaInstrumentoCordas*>(fachada.getPosicaoAcordeAtual());
    // The fret lists are compared whole, so a single moved dot on the neck hides the counter.
    if (atual == nullptr || atual->getCasas() != noBraco->getCasas()) return {};
    const auto casas = atual->getCasas();
    // An empty fret list also counts as "nothing sounds".
    const bool nenhumaSoa = std::all_of(casas.begin(), casas.end(), [](int32_t casa) {
        return casa == PosicaoHarmonicaInstrumentoCordas::kCordaAbafada;
    });
    if (nenhumaSoa) return {};
    return textoContadorPosicoes(fachada.getIndicePosicao(), total);
}
