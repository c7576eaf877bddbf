/*
 * Decides whether a candidate fingering, one fret per string, is playable for a chord. aceita runs
 * the finger count, the completeness and doubling limits, the optional unison and minor-second
 * bans, the string masks and the slash-bass test, and stops at the first that fails. The tests
 * share only the settings fixed by the constructor. With those settings the unison and
 * minor-second tests are skipped and the mask test always runs.
 */
#include "instruments/RestricaoAcordes.h"

#include "core/base/Excecoes.h"

namespace {

// Which string-use rule applies: the mask table.
constexpr int32_t kModoMascaras = 3;

// Entries of maximoRepeticoes; entry 3 is unused.
constexpr int32_t kRepeticoesTonica = 0;
constexpr int32_t kRepeticoesTerca = 1;
constexpr int32_t kRepeticoesQuinta = 2;
constexpr int32_t kRepeticoesSetima = 4;

}  // namespace

// maximoRepeticoes is indexed by the constants above: the root may sound on up to 3 strings, the
// third and fifth on 2, and the seventh-slot tone and each extension on 1. Each mask has one
// letter per string, lowest first: 'x' means muted, and any other letter means sounding.
RestricaoAcordes::RestricaoAcordes()
    : omitirQuinta(true),
      omitirTerca(true),
      permitirUnissono(true),
      permitirSegundaMenor(true),
      modoCordas(kModoMascaras),
      minimoComponentes(3),
      maximoRepeticoes{3, 2, 2, -1, 1},
      mascaras{"xxoooo", "xoxooo", "oxxooo", "xoooox", "oxooox", "ooooxx", "oooooo", "xooooo"} {}

int32_t RestricaoAcordes::getMaximoRepeticoes(int32_t i) const {
    if (i < 0 || i >= static_cast<int32_t>(maximoRepeticoes.size())) {
        throw OutOfBoundsException("Indice inv\xE1lido", i, "RestricaoAcordes", "getMaximoRepeticoes(int)");
    }
    return maximoRepeticoes[i];
}

bool RestricaoAcordes::aceita(Casas casas, const std::vector<int32_t>& afinacao, int32_t numeroCasas,
                              const TonsAcorde& tons) const {
    if (dedosNecessarios(casas, numeroCasas) > kMaximoDedos) return false;
    if (!completo(casas, afinacao, tons)) return false;
    if (!permitirUnissono && temUnissono(casas, afinacao)) return false;
    if (!permitirSegundaMenor && temSegundaMenor(casas, afinacao)) return false;
    if (modoCordas == kModoMascaras && !usoCordasPermitido(casas)) return false;
    return baixoMaisGrave(casas, afinacao, tons);
}

int32_t RestricaoAcordes::dedosNecessarios(Casas casas, int32_t numeroCasas) {
    const auto fretada = [numeroCasas](int32_t casa) { return casa >= 1 && casa <= numeroCasas; };
    // menor is the lowest fret in 1..numeroCasas. Open (0), muted (-1) and out-of-range frets take
    // no finger, and both loops skip them.
    int32_t menor = -1;
    for (const int32_t casa : casas) {
        if (fretada(casa) && (menor < 0 || casa < menor)) menor = casa;
    }
    // From the highest string down, the notes at the lowest fret share one
    // finger until an open string breaks the barre.
    int32_t dedos = 0;
    bool cordaSolta = false;
    bool menorVista = false;
    // Example, the F barre {1,3,3,2,1,1}: menor is 1. String 5 takes the barre finger, string 4
    // shares it, strings 3, 2 and 1 add one finger each, and string 0 shares the barre again, for
    // 4. Once an open string has been passed, cordaSolta stays set, so each later note at menor
    // gets its own finger.
    for (size_t i = casas.size(); i-- > 0;) {
        const int32_t casa = casas[i];
        if (casa == 0) {
            cordaSolta = true;
        } else if (fretada(casa)) {
            if (casa > menor) {
                ++dedos;
            } else if (!menorVista || cordaSolta) {
                ++dedos;
            }
            if (casa == menor) menorVista = true;
        }
    }
    return dedos;
}

// Example in tuning 40,45,50,55,59,64 with {-1,3,2,0,1,0}: the pitches 48,52,55,60,64 give classes
// 12,4,7,12,4. For C major that is qR 2, q3 2 and q5 1 over five strings and three components, all
// within limits.
bool RestricaoAcordes::completo(Casas casas, const std::vector<int32_t>& afinacao, const TonsAcorde& tons) const {
    int32_t soando = 0;
    int32_t qR = 0, q3 = 0, q5 = 0, q7 = 0;
    std::array<int32_t, TonsAcorde::kMaximoExtensoes> qE{};
    for (size_t s = 0; s < casas.size(); ++s) {
        if (casas[s] == -1) continue;
        ++soando;
        const int32_t classe = classeAltura(afinacao[s] + casas[s]);
        // One string counts for every tone it equals.
        qR += classe == tons.tonica;
        q3 += classe == tons.terca;
        q5 += classe == tons.quinta;
        q7 += classe == tons.setima;
        for (int32_t h = 0; h < tons.nExtensoes; ++h) qE[h] += classe == tons.extensoes[h];
    }
    int32_t componentes = (qR > 0) + (q3 > 0) + (q5 > 0) + (q7 > 0);
    for (int32_t h = 0; h < tons.nExtensoes; ++h) {
        // Each extension must sound, at most as often as the seventh's limit allows. A missing
        // extension rejects the chord before the totals are looked at.
        if (qE[h] == 0 || qE[h] > maximoRepeticoes[kRepeticoesSetima]) return false;
        ++componentes;
    }
    if (soando < kMinimoCordasSoando || componentes < minimoComponentes) return false;
    if (qR > maximoRepeticoes[kRepeticoesTonica] || q3 > maximoRepeticoes[kRepeticoesTerca] ||
        q5 > maximoRepeticoes[kRepeticoesQuinta] || q7 > maximoRepeticoes[kRepeticoesSetima]) {
        return false;
    }
    // The root is never optional. The third and fifth may be absent only while their omit flags
    // are set. setima 0 never equals a class, since classes run 1..12, so the seventh test applies
    // only to chords that have one.
    if (qR == 0) return false;
    if (q3 == 0 && !omitirTerca) return false;
    if (q5 == 0 && !omitirQuinta) return false;
    if (tons.setima != 0 && q7 == 0) return false;
    return true;
}

// Only identical pitches count; notes an octave apart are not a unison.
bool RestricaoAcordes::temUnissono(Casas casas, const std::vector<int32_t>& afinacao) {
    for (size_t a = 0; a < casas.size(); ++a) {
        if (casas[a] == -1) continue;
        for (size_t b = a + 1; b < casas.size(); ++b) {
            if (casas[b] != -1 && afinacao[a] + casas[a] == afinacao[b] + casas[b]) return true;
        }
    }
    return false;
}

// Only a difference of exactly one semitone counts, so the same notes an octave or more apart
// pass.
bool RestricaoAcordes::temSegundaMenor(Casas casas, const std::vector<int32_t>& afinacao) {
    for (size_t a = 0; a < casas.size(); ++a) {
        if (casas[a] == -1) continue;
        for (size_t b = a + 1; b < casas.size(); ++b) {
            if (casas[b] == -1) continue;
            const int32_t diferenca = (afinacao[a] + casas[a]) - (afinacao[b] + casas[b]);
            if (diferenca == 1 || diferenca == -1) return true;
        }
    }
    return false;
}

// Example: {-1,3,2,0,1,0} matches "xooooo". An empty casas matches the first mask.
bool RestricaoAcordes::usoCordasPermitido(Casas casas) const {
    for (const auto& mascara : mascaras) {
        bool casa = true;
        for (size_t i = 0; i < casas.size() && casa; ++i) {
            // Strings beyond the mask's length must sound.
            const bool abafada = i < mascara.size() && mascara[i] == 'x';
            casa = abafada == (casas[i] == -1);
        }
        if (casa) return true;
    }
    return false;
}

// Lowest means lowest pitch, not lowest string index. If every string is muted, nothing sounds and
// the test fails.
bool RestricaoAcordes::baixoMaisGrave(Casas casas, const std::vector<int32_t>& afinacao, const TonsAcorde& tons) {
    if (tons.baixo == tons.tonica) return true;
    bool soa = false;
    int32_t grave = 0;
    for (size_t s = 0; s < casas.size(); ++s) {
        if (casas[s] == -1) continue;
        const int32_t altura = afinacao[s] + casas[s];
        if (!soa || altura < grave) grave = altura;
        soa = true;
    }
    return soa && classeAltura(grave) == tons.baixo;
}
