/*
 * Holds one fret and one finger per string and keeps a packed 64-bit key in step with them. Every
 * change to frets or fingers (ConstrutorInterno, setDedos, setNota, abafarCorda) recomputes the
 * key before returning; the marked note and the capo are outside it. Equality compares the key and
 * both sequences, menorQue orders by the key alone, and the two static comparisons order generated
 * fingerings by fret sum and ease. Sounding notes come from adding each playable fret to the
 * tuning's open pitch.
 */
#include "instruments/PosicaoHarmonicaInstrumentoCordas.h"

#include <algorithm>
#include <array>
#include <limits>

#include "core/base/Excecoes.h"
#include "instruments/GerenciadorInstrumentos.h"

namespace {

const char* const kClasse = "PosicaoHarmonicaInstrumentoCordas";

// Strings the key has room for, and the width of each field.
constexpr size_t kCordasNaChave = 6;
constexpr int kBitsCasa = 4;
constexpr int kBitsDedo = 3;
// Six strings of four bits fill bits 0 to 23, so the finger fields start right after them and end
// at bit 41.
constexpr int kInicioDedos = 24;

}  // namespace

PosicaoHarmonicaInstrumentoCordas::PosicaoHarmonicaInstrumentoCordas() = default;

PosicaoHarmonicaInstrumentoCordas::PosicaoHarmonicaInstrumentoCordas(const std::string& cifra,
                                                                     const std::vector<int32_t>& casas,
                                                                     const std::vector<int32_t>& dedos)
    : PosicaoHarmonica(cifra) {
    ConstrutorInterno(casas, dedos);
}

PosicaoHarmonicaInstrumentoCordas::PosicaoHarmonicaInstrumentoCordas(const std::vector<int32_t>& casas,
                                                                     const std::vector<int32_t>& dedos) {
    ConstrutorInterno(casas, dedos);
}

PosicaoHarmonicaInstrumentoCordas::PosicaoHarmonicaInstrumentoCordas(const PosicaoHarmonicaInstrumentoCordas& outra)
    = default;

PosicaoHarmonicaInstrumentoCordas::~PosicaoHarmonicaInstrumentoCordas() = default;

void PosicaoHarmonicaInstrumentoCordas::ConstrutorInterno(const std::vector<int32_t>& novasCasas,
                                                          const std::vector<int32_t>& novosDedos) {
    // Checked before any member is written, so a mismatch leaves the object as it was.
    if (novasCasas.size() != novosDedos.size()) {
        throw OutOfBoundsException("O tamanho dos parametros precisam ser iguais", -1, kClasse, "ConstrutorInterno");
    }
    casas = novasCasas;
    dedos = novosDedos;
    for (size_t s = 0; s < dedos.size(); ++s) {
        // A string marked muted gets fret -1, so the frets and fingers never disagree about it,
        // and its key field reads as muted.
        if (dedos[s] == kDedoAbafada) casas[s] = kCordaAbafada;
    }
    calcularChave();
}

void PosicaoHarmonicaInstrumentoCordas::calcularChave() {
    // Each field is masked to its width so that an out-of-range value cannot
    // spill into a neighbour's bits.
    uint64_t k = 0;
    // Fret +1 maps muted -1 to 0 and open 0 to 1. Frets {-1,3,2,0,1,0} give fields 0,4,3,1,2,1,
    // key low bits 0x121340. A fret of 15 masks to 0, the same as muted, which is why operator==
    // also compares the sequences.
    for (size_t s = 0; s < casas.size() && s < kCordasNaChave; ++s) {
        const uint64_t campo = static_cast<uint64_t>(casas[s] + 1) & ((1u << kBitsCasa) - 1);
        k |= campo << (kBitsCasa * s);
    }
    for (size_t s = 0; s < dedos.size() && s < kCordasNaChave; ++s) {
        // Finger +1 keeps 0 for an unset field; marked muted 6 becomes 7, the largest value three
        // bits hold.
        const uint64_t campo = static_cast<uint64_t>(dedos[s] + 1) & ((1u << kBitsDedo) - 1);
        k |= campo << (kInicioDedos + kBitsDedo * s);
    }
    // At most 42 bits are set, so the value is never negative and signed comparison in menorQue
    // matches the packed order.
    chave = static_cast<int64_t>(k);
}

PosicaoHarmonicaInstrumentoCordas* PosicaoHarmonicaInstrumentoCordas::clone() const {
    return new PosicaoHarmonicaInstrumentoCordas(*this);
}

bool PosicaoHarmonicaInstrumentoCordas::operator==(const Acorde& outro) const {
    // A plain chord or another kind of position is never equal to a fingering.
    const auto* outra = dynamic_cast<const PosicaoHarmonicaInstrumentoCordas*>(&outro);
    // The key alone cannot tell apart fingerings beyond its six strings and
    // fourteen frets; the sequences can.
    return outra != nullptr && outra->chave == chave && outra->casas == casas && outra->dedos == dedos;
}

PosicaoHarmonicaInstrumentoCordas& PosicaoHarmonicaInstrumentoCordas::operator=(const Acorde& outro) {
    // Guards the base assignment and the vector copies against assigning an object to itself.
    if (this == &outro) return *this;
    Acorde::operator=(outro);
    if (const auto* outra = dynamic_cast<const PosicaoHarmonicaInstrumentoCordas*>(&outro)) {
        chave = outra->chave;
        casas = outra->casas;
        dedos = outra->dedos;
        cordaMarcada = outra->cordaMarcada;
        casaMarcada = outra->casaMarcada;
        capo = outra->capo;
    }
    return *this;
}

PosicaoHarmonicaInstrumentoCordas& PosicaoHarmonicaInstrumentoCordas::operator=(
    const PosicaoHarmonicaInstrumentoCordas& outra) {
    // Routes through the Acorde overload so both assignments share one body.
    return *this = static_cast<const Acorde&>(outra);
}

bool PosicaoHarmonicaInstrumentoCordas::igual(const Acorde* outro) const { return outro != nullptr && *this == *outro; }

bool PosicaoHarmonicaInstrumentoCordas::diferente(const Acorde* outro) const { return !igual(outro); }

bool PosicaoHarmonicaInstrumentoCordas::menorQue(const Acorde* outro) const {
    const auto* outra = dynamic_cast<const PosicaoHarmonicaInstrumentoCordas*>(outro);
    // A mixed comparison falls back to the base ordering.
    if (outra == nullptr) return Acorde::menorQue(outro);
    return chave < outra->chave;
}

int64_t PosicaoHarmonicaInstrumentoCordas::getChave() const { return chave; }

void PosicaoHarmonicaInstrumentoCordas::setDedos(const std::vector<int32_t>& novos) {
    dedos = novos;
    calcularChave();
}

void PosicaoHarmonicaInstrumentoCordas::verificarCorda(int32_t corda, const char* mensagem) const {
    if (corda < 0 || corda >= static_cast<int32_t>(casas.size()) || corda >= static_cast<int32_t>(dedos.size())) {
        throw OutOfBoundsException(mensagem + std::to_string(corda), corda, kClasse, "setNota(int ,int)");
    }
}

void PosicaoHarmonicaInstrumentoCordas::setNota(int32_t casa, int32_t corda) {
    verificarCorda(corda, "Indice invalido ");
    casas[corda] = casa;
    // The finger is cleared to none, so a string previously marked muted sounds again.
    dedos[corda] = kSemDedo;
    calcularChave();
}

void PosicaoHarmonicaInstrumentoCordas::abafarCorda(int32_t corda) {
    verificarCorda(corda, "Indice invalido ");
    casas[corda] = kCordaAbafada;
    dedos[corda] = kDedoAbafada;
    calcularChave();
}

bool PosicaoHarmonicaInstrumentoCordas::temNota(int32_t casa, int32_t corda) const {
    verificarCorda(corda, "Indice invalido");
    return casas[corda] == casa && dedos[corda] != kDedoAbafada;
}

void PosicaoHarmonicaInstrumentoCordas::setNotaMarcada(int32_t corda, int32_t casa) {
    cordaMarcada = corda;
    casaMarcada = casa;
}

int32_t PosicaoHarmonicaInstrumentoCordas::somaCasas() const {
    int32_t soma = 0;
    for (const int32_t casa : casas) {
        // Muted -1 and open 0 add nothing: frets {-1,3,2,0,1,0} sum to 6.
        if (casa > 0) soma += casa;
    }
    return soma;
}

int32_t PosicaoHarmonicaInstrumentoCordas::dedosUsados() const {
    // Indexed by finger; only values 1 to 4 reach it past the filter below.
    bool usado[kDedoAbafada] = {};
    int32_t quantos = 0;
    for (size_t s = 0; s < casas.size() && s < dedos.size(); ++s) {
        const int32_t dedo = dedos[s];
        // Open and muted strings, strings with no finger and repeated fingers are skipped: finger
        // 1 barring three strings plus finger 3 counts 2.
        if (casas[s] <= 0 || dedo <= kSemDedo || dedo >= kDedoAbafada || usado[dedo]) continue;
        usado[dedo] = true;
        ++quantos;
    }
    return quantos;
}

int32_t PosicaoHarmonicaInstrumentoCordas::abertura() const {
    int32_t maior = 0;
    for (const int32_t casa : casas) maior = std::max(maior, casa);
    // maior starts at 0, so open and muted strings never raise it; frets {-1,3,2,0,1,0} give 3 - 1
    // = 2.
    return maior == 0 ? 0 : maior - casaMaisBaixa();
}

int32_t PosicaoHarmonicaInstrumentoCordas::casaMaisBaixa() const {
    int32_t menor = 0;
    for (const int32_t casa : casas) {
        // menor = 0 also means that no stopped fret has been seen yet.
        if (casa > 0 && (menor == 0 || casa < menor)) menor = casa;
    }
    return menor;
}

std::vector<int32_t> PosicaoHarmonicaInstrumentoCordas::getNotas(const std::vector<int32_t>& afinacao,
                                                                 int32_t numeroCasas) const {
    std::vector<int32_t> notas(casas.size(), -1);
    for (size_t s = 0; s < casas.size(); ++s) {
        const bool abafada = s < dedos.size() && dedos[s] == kDedoAbafada;
        // A string the tuning does not name sounds nothing either.
        if (casas[s] < 0 || casas[s] > numeroCasas || abafada || s >= afinacao.size()) continue;
        notas[s] = afinacao[s] + casas[s];
    }
    return notas;
}

std::vector<int32_t> PosicaoHarmonicaInstrumentoCordas::getNotas(const std::vector<int32_t>& afinacao) const {
    const InstrumentoCordas* atual = GerenciadorInstrumentos::getInstancia()->getInstrumentoAtual();
    // With no current instrument the limit is the largest int32_t, so no fret is rejected. This
    // call builds the single manager if it does not exist yet.
    return getNotas(afinacao, atual != nullptr ? atual->getNumeroCasas() : std::numeric_limits<int32_t>::max());
}

bool PosicaoHarmonicaInstrumentoCordas::menorSomaCasas(const PosicaoHarmonica* a, const PosicaoHarmonica* b) {
    const auto* pa = dynamic_cast<const PosicaoHarmonicaInstrumentoCordas*>(a);
    const auto* pb = dynamic_cast<const PosicaoHarmonicaInstrumentoCordas*>(b);
    // When either side is not a string fingering neither is less than the other, so a sort treats
    // such entries as equivalent.
    return pa != nullptr && pb != nullptr && pa->somaCasas() < pb->somaCasas();
}

bool PosicaoHarmonicaInstrumentoCordas::maisFacil(const PosicaoHarmonica* a, const PosicaoHarmonica* b) {
    const auto* pa = dynamic_cast<const PosicaoHarmonicaInstrumentoCordas*>(a);
    const auto* pb = dynamic_cast<const PosicaoHarmonicaInstrumentoCordas*>(b);
    if (pa == nullptr || pb == nullptr) return false;
    const auto chave = [](const PosicaoHarmonicaInstrumentoCordas* p) {
        // std::array compares lexicographically: fret sum first, then distinct fingers, stretch
        // and lowest stopped fret, each consulted only on a tie.
        return std::array<int32_t, 4>{p->somaCasas(), p->dedosUsados(), p->abertura(), p->casaMaisBaixa()};
    };
    return chave(pa) < chave(pb);
}

int32_t PosicaoHarmonicaInstrumentoCordas::alturaMarcada(const std::vector<int32_t>& afinacao) const {
    if (cordaMarcada < 0 || cordaMarcada >= static_cast<int32_t>(afinacao.size())) return -1;
    return afinacao[static_cast<size_t>(cordaMarcada)] + casaMarcada;
}

int32_t PosicaoHarmonicaInstrumentoCordas::cordaDaClasse(int classe, const std::vector<int32_t>& afinacao,
                                                         int32_t numeroCasas, bool daMaisAguda) const {
    // Brings negative pitches into 0..11 as well: -1 maps to 11.
    const auto classeDe = [](int altura) { return ((altura % 12) + 12) % 12; };
    // The shortest of the three sequences bounds the loop, so every index below is valid in each.
    const size_t cordas = std::min({afinacao.size(), casas.size(), dedos.size()});
    for (size_t i = 0; i < cordas; ++i) {
        const size_t s = daMaisAguda ? cordas - 1 - i : i;
        // Strings marked muted, any finger outside none or 1 to 4, muted frets and frets beyond
        // the neck are passed over.
        if (!dedoOuNenhum(dedos[s]) || casas[s] < 0 || casas[s] > numeroCasas) continue;
        if (classeDe(afinacao[s] + casas[s]) == classeDe(classe)) return static_cast<int32_t>(s);
    }
    return -1;
}
