/*
 * Generates the fingerings of a chord on a stringed instrument by backtracking over its strings,
 * from index 0 upward. tonsDoCodigo turns a chord code into pitch classes. candidatosAceitos then
 * reads the instrument, builds the muting-mask bit sets and the open-string lower bounds, and
 * hands each bass tone to porBaixo. decidir and completar extend a choice one string at a time,
 * pruning early. candidato, mascarasVivas, tons and the instrument fields are scratch state shared
 * by one generation, so calls on one object must not overlap.
 */
#include "instruments/GeradorInstrumentoCordas.h"

#include <algorithm>
#include <initializer_list>
#include <limits>

#include "harmony/InterpreteCifras.h"
#include "instruments/Fingering.h"
#include "instruments/GerenciadorInstrumentos.h"
#include "instruments/PosicaoHarmonicaInstrumentoCordas.h"

namespace {

// Fewer strings than this make no chord the rules accept.
constexpr int32_t kMinimoCordas = 4;
// Instruments up to this many strings also finger a chord without a slash bass
// in its inversions.
constexpr int32_t kMaximoCordasInversoes = 5;
// Above any pitch: nothing sounds yet.
constexpr int32_t kSemAltura = std::numeric_limits<int32_t>::max();

// Extension degrees in the order their tones are listed. The folded degrees
// 0 and 1 are never stored: a code holds them as 11 and 12.
constexpr IndiceGrau kExtensoes[] = {
    grau::kQuarta,         grau::kSexta,          grau::kNonaMenor,
    grau::kNona,           grau::kNonaAumentada,  grau::kDecimaPrimeira,
    grau::kDecimaPrimeiraAumentada, grau::kDecimaTerceiraMenor, grau::kDecimaTerceira,
};

}  // namespace

// Without a fixed instrument, each generation reads whichever instrument GerenciadorInstrumentos
// holds as current at that moment.
GeradorInstrumentoCordas::GeradorInstrumentoCordas() : restricao(std::make_unique<RestricaoAcordes>()) {}

GeradorInstrumentoCordas::GeradorInstrumentoCordas(const InstrumentoCordas& instrumento)
    : restricao(std::make_unique<RestricaoAcordes>()), instrumentoFixo(instrumento) {}

GeradorInstrumentoCordas::~GeradorInstrumentoCordas() = default;

GeradorInstrumentoCordas* GeradorInstrumentoCordas::getInstancia() {
    // A function-local static, initialised once and thread-safely under C++11. It is never
    // deleted, and it always follows the current instrument.
    static GeradorInstrumentoCordas* const instancia = new GeradorInstrumentoCordas();
    return instancia;
}

TonsAcorde GeradorInstrumentoCordas::tonsDoCodigo(CodigoAcorde codigo) {
    const Especialista& e = *Especialista::getInstancia();
    const int32_t r = e.getClasseRaiz(codigo);
    const auto acima = [r](IndiceGrau g) { return classeAltura(r + kGraus[g].semitons); };
    const auto tem = [&e, codigo](IndiceGrau g) { return e.temGrau(codigo, g); };

    TonsAcorde t;
    t.tonica = classeAltura(r);
    const IndiceNota baixo = e.getBaixo(codigo);
    // A chord with no slash bass reports kSemNota, so its bass is the root and baixoPorAltura is
    // later false.
    t.baixo = baixo == kSemNota ? t.tonica : classeAltura(e.getClasseNota(baixo));

    // The first degree of the list the chord holds, else senao. Degrees 14,
    // 17, 20 and 21 are stored as 3, 6, 9 and 10.
    const auto primeiro = [&](std::initializer_list<IndiceGrau> graus, int32_t senao) {
        for (const IndiceGrau g : graus) {
            if (tem(g)) return acima(g);
        }
        return senao;
    };
    // A missing third or fifth falls back to the root, which tonsNoBaixo drops as a repeat. A
    // sixth stands in for a missing seventh, and with neither the value is 0, which tonsNoBaixo
    // skips.
    t.terca = primeiro({grau::kTercaMenor, grau::kTercaMaior}, t.tonica);
    t.quinta = primeiro({grau::kQuintaDiminuta, grau::kQuinta, grau::kQuintaAumentada}, t.tonica);
    t.setima = primeiro({grau::kSetimaMenor, grau::kSetimaMaior, grau::kSexta}, 0);
    for (const IndiceGrau g : kExtensoes) {
        if (t.nExtensoes < TonsAcorde::kMaximoExtensoes && tem(g)) t.extensoes[t.nExtensoes++] = acima(g);
    }
    return t;
}

ColecaoPtr<PosicaoHarmonica> GeradorInstrumentoCordas::gerar(CodigoAcorde codigo) {
    const TonsAcorde t = tonsDoCodigo(codigo);
    return gerar(Especialista::getInstancia()->getNomeAcorde(codigo), t.tonica, t.terca, t.quinta, t.setima, t.baixo,
                 t.extensoes.data(), t.nExtensoes);
}

ColecaoPtr<PosicaoHarmonica> GeradorInstrumentoCordas::gerar(const std::string& nomeAcorde, int32_t tonica,
                                                             int32_t terca, int32_t quinta, int32_t setima,
                                                             int32_t baixo, const int32_t* extensoes,
                                                             int32_t nExtensoes) {
    TonsAcorde t;
    t.tonica = tonica;
    t.terca = terca;
    t.quinta = quinta;
    t.setima = setima;
    t.baixo = baixo;
    t.nExtensoes = std::clamp(nExtensoes, 0, TonsAcorde::kMaximoExtensoes);
    if (extensoes == nullptr) t.nExtensoes = 0;
    std::copy(extensoes, extensoes + t.nExtensoes, t.extensoes.begin());
    nome = nomeAcorde;

    ColecaoPtr<PosicaoHarmonica> posicoes;
    // candidatosAceitos runs lerInstrumento, which sets numeroCasas. The range is evaluated before
    // the loop body, so the Fingering below sees this instrument's fret count.
    for (const auto& casas : candidatosAceitos(t)) {
        const Fingering dedilhado(casas, numeroCasas);
        // A fret list for which Fingering finds no finger assignment is dropped; otherwise only
        // its first assignment is kept.
        if (dedilhado.getAtribuicoes().empty()) continue;
        posicoes.addElement(
            std::make_unique<PosicaoHarmonicaInstrumentoCordas>(nome, casas, dedilhado.getAtribuicoes().front()));
    }
    return posicoes;
}

bool GeradorInstrumentoCordas::lerInstrumento() {
    const InstrumentoCordas* instrumento =
        instrumentoFixo ? &*instrumentoFixo : GerenciadorInstrumentos::getInstancia()->getInstrumentoAtual();
    if (instrumento == nullptr) return false;
    afinacao = instrumento->getAfinacao();
    // A tuning shorter than the string count leaves the extra strings out.
    numeroCordas = std::min(instrumento->getNumeroCordas(), static_cast<int32_t>(afinacao.size()));
    ultimaCorda = numeroCordas - 1;
    numeroCasas = instrumento->getNumeroCasas();
    distancia = instrumento->getDistancia();
    return true;
}

std::vector<int32_t> GeradorInstrumentoCordas::tonsNoBaixo(const TonsAcorde& t, int32_t numeroCordas) {
    std::vector<int32_t> tons;
    const auto tentar = [&tons](int32_t tom) {
        if (tom != 0 && std::find(tons.begin(), tons.end(), tom) == tons.end()) tons.push_back(tom);
    };
    tentar(t.baixo);
    // A slash chord tries its bass, then root, third, fifth, seventh and extensions. A plain chord
    // tries its root and, on up to five strings, its third, fifth and seventh as inversions. Zeros
    // and repeats are skipped, so C/E tries E, C, G.
    if (t.baixo != t.tonica) {
        // The bass is kept by pitch, so any tone may lie on the lowest string.
        for (const int32_t tom : {t.tonica, t.terca, t.quinta, t.setima}) tentar(tom);
        for (int32_t h = 0; h < t.nExtensoes; ++h) tentar(t.extensoes[h]);
    } else if (numeroCordas <= kMaximoCordasInversoes) {
        for (const int32_t tom : {t.terca, t.quinta, t.setima}) tentar(tom);
    }
    return tons;
}

std::vector<std::vector<int32_t>> GeradorInstrumentoCordas::candidatosAceitos(const TonsAcorde& t) {
    tons = t;
    Candidatos aceitos;
    if (!lerInstrumento() || numeroCordas < kMinimoCordas) return aceitos;

    // The string-use masks as bits, so that a muting pattern no mask allows is
    // abandoned as soon as it appears rather than enumerated to the end.
    const std::vector<std::string> mascaras = restricao->getMascaras();
    // Bit m stands for mask m, and only the first 32 masks get a bit. With 32 or more masks, todas
    // is set to all ones directly, which avoids a shift by 32.
    const uint32_t todas = mascaras.size() >= 32 ? ~0u : (1u << mascaras.size()) - 1;
    mascarasSeAbafada.assign(numeroCordas, 0);
    mascarasSeSoando.assign(numeroCordas, 0);
    for (int32_t s = 0; s < numeroCordas; ++s) {
        for (size_t m = 0; m < mascaras.size() && m < 32; ++m) {
            const bool x = static_cast<size_t>(s) < mascaras[m].size() && mascaras[m][s] == 'x';
            (x ? mascarasSeAbafada : mascarasSeSoando)[s] |= 1u << m;
        }
    }
    const bool usaMascaras = restricao->getModoCordas() == 3;
    mascarasVivas.assign(numeroCordas + 1, usaMascaras ? todas : ~0u);
    // Outside mode 3 every bit set is all ones, so the mask tests in porBaixo and decidir never
    // prune.
    if (!usaMascaras) {
        mascarasSeAbafada.assign(numeroCordas, ~0u);
        mascarasSeSoando.assign(numeroCordas, ~0u);
    }
    candidato.assign(numeroCordas, numeroCasas + 1);

    baixoPorAltura = tons.baixo != tons.tonica;
    menorSoltaDesde.assign(numeroCordas + 1, kSemAltura);
    // menorSoltaDesde[s] is the lowest open-string pitch from string s upward, which is the lowest
    // pitch those strings can still sound. For a reentrant tuning 67, 60, 64, 69 it is 60, 60, 64,
    // 69, then kSemAltura past the end.
    for (int32_t s = ultimaCorda; s >= 0; --s) menorSoltaDesde[s] = std::min(menorSoltaDesde[s + 1], afinacao[s]);

    for (const int32_t tom : tonsNoBaixo(tons, numeroCordas)) porBaixo(tom, aceitos);
    return aceitos;
}

void GeradorInstrumentoCordas::porBaixo(int32_t tom, Candidatos& aceitos) {
    // The bass on the highest string first, then one string lower each time.
    for (int32_t s = ultimaCorda; s >= 0; --s) {
        std::fill(candidato.begin(), candidato.end(), numeroCasas + 1);
        // Every string below the bass string is muted. The live masks are narrowed through each of
        // those mutes in turn, so mascarasVivas[s] holds the masks that allow all of them.
        for (int32_t abaixo = 0; abaixo < s; ++abaixo) {
            candidato[abaixo] = -1;
            mascarasVivas[abaixo + 1] = mascarasVivas[abaixo] & mascarasSeAbafada[abaixo];
        }
        if (mascarasVivas[s] == 0) continue;
        for (int32_t f = 0; f <= numeroCasas; ++f) {
            if (classeAltura(afinacao[s] + f) == tom) decidir(s, f, Soando{0, kSemAltura, kSemAltura}, aceitos);
        }
    }
}

void GeradorInstrumentoCordas::decidir(int32_t corda, int32_t casa, Soando soando, Candidatos& aceitos) {
    const uint32_t vivas = mascarasVivas[corda] & (casa == -1 ? mascarasSeAbafada : mascarasSeSoando)[corda];
    if (vivas == 0) return;
    if (casa != -1) {
        ++soando.cordas;
        const int32_t altura = afinacao[corda] + casa;
        // The lowest absolute pitch is tracked separately for bass-class notes and for other
        // notes. soando is a copy, so sibling branches keep their own values.
        int32_t& menor = classeAltura(altura) == tons.baixo ? soando.menorBaixo : soando.menorOutro;
        menor = std::min(menor, altura);
    }
    // Not enough strings left to reach the sounding minimum.
    if (soando.cordas + (ultimaCorda - corda) < RestricaoAcordes::kMinimoCordasSoando) return;
    // Another tone sounds below the bass, and no string left can go lower.
    if (baixoPorAltura && soando.menorBaixo > soando.menorOutro && menorSoltaDesde[corda + 1] >= soando.menorOutro) {
        return;
    }
    candidato[corda] = casa;
    mascarasVivas[corda + 1] = vivas;
    completar(corda + 1, soando, aceitos);
    // Restores the undecided marker, so that after backtracking candidato holds only the choices
    // of the current path.
    candidato[corda] = numeroCasas + 1;
}

void GeradorInstrumentoCordas::completar(int32_t corda, const Soando& soando, Candidatos& aceitos) {
    if (corda > ultimaCorda) {
        if (restricao->aceita(candidato, afinacao, numeroCasas, tons)) aceitos.push_back(candidato);
        return;
    }
    // The span window of the frets already held.
    int32_t maior = -1;
    int32_t menor = -1;
    for (int32_t s = 0; s < corda; ++s) {
        const int32_t c = candidato[s];
        if (c < 1 || c > numeroCasas) continue;
        if (maior < 0 || c > maior) maior = c;
        if (menor < 0 || c < menor) menor = c;
    }
    int32_t lo = 0;
    int32_t hi = numeroCasas;
    if (maior >= 0) {
        // Each new fret must lie within distancia of both the highest and the lowest held fret.
        // With frets 3 and 5 held and distancia 4, frets 1 to 7 are allowed.
        lo = std::max(maior - distancia, 0);
        hi = std::min(menor + distancia, numeroCasas);
    }

    // Choices are tried in this order: mute, then open, then frets upward. That order sets the
    // order of aceitos.
    decidir(corda, -1, soando, aceitos);
    const int32_t solta = afinacao[corda];
    // An open string is always in reach.
    if (lo > 0 && tons.ehTom(classeAltura(solta))) decidir(corda, 0, soando, aceitos);
    for (int32_t f = lo; f <= hi; ++f) {
        if (tons.ehTom(classeAltura(solta + f))) decidir(corda, f, soando, aceitos);
    }
}
