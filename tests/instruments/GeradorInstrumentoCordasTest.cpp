/*
 * Tests for the string-instrument fingering generator, working from a chord code down to frets and
 * fingers. tonsDoCodigo turns a CodigoAcorde into pitch classes 1..12 (C is 12), and the tests
 * check it degree by degree. Referencia spells out the candidate enumeration as whole lists, so
 * that candidatosAceitos can be compared with it in both content and order. The GeradorCordas
 * fixture needs its language loaded before every test; its gerar helper reduces the positions to
 * frets and fingers. These are then checked against shapes players use, the bass and span rules,
 * the order of the list, the current-instrument fallback and the virtual interface, and finally
 * swept over the delivered chord lists and instruments.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <set>
#include <memory>
#include <vector>

#include "harmony/biblioteca/BaseAcordesViolao.h"
#include "harmony/InterpreteCifras.h"
#include "instruments/Fingering.h"
#include "instruments/GeradorInstrumentoCordas.h"
#include "instruments/GerenciadorInstrumentos.h"
#include "instruments/PosicaoHarmonicaInstrumentoCordas.h"
#include "support/IdiomaDeTeste.h"
#include "support/InstrumentosDeTeste.h"

namespace {

using Sequencia = std::vector<int32_t>;
using Posicao = PosicaoHarmonicaInstrumentoCordas;

// Note names (IndiceNota) used below.
constexpr IndiceNota kC = 0, kCSustenido = 1, kD = 3, kE = 6, kF = 7, kFSustenido = 8, kG = 10, kA = 13, kBb = 15,
                     kB = 16;

// The code is assembled through the Especialista singleton: the root, then one flag for each
// degree, then a bass only when one is given. With kSemNota, the default, there is no slash bass,
// so kDoMaior below is C with a major third and a fifth.
CodigoAcorde codigo(IndiceNota raiz, std::initializer_list<IndiceGrau> graus, IndiceNota baixo = kSemNota) {
    const Especialista& e = *Especialista::getInstancia();
    CodigoAcorde c = 0;
    e.setRaiz(c, raiz);
    for (const IndiceGrau g : graus) e.setGrau(c, g, true);
    if (baixo != kSemNota) e.setBaixo(c, baixo);
    return c;
}

const CodigoAcorde kDoMaior = codigo(kC, {grau::kTercaMaior, grau::kQuinta});

// The string count comes from the size of the tuning, whose entries are the open pitch of each
// string. casas is the number of frets and distancia the widest fret span allowed.
InstrumentoCordas instrumento(int32_t casas, int32_t distancia, Sequencia afinacao) {
    const auto cordas = static_cast<int32_t>(afinacao.size());
    return InstrumentoCordas("teste", "", cordas, casas, distancia, 24, std::move(afinacao), false);
}

// A guitar with 12 frets and a span of 3, a four-string cavaquinho with a span of 4, and a
// five-string instrument; the same tunings come back in several tests below.
const InstrumentoCordas kViolao = instrumento(12, 3, {40, 45, 50, 55, 59, 64});
const InstrumentoCordas kCavaquinho = instrumento(12, 4, {50, 55, 59, 64});
const InstrumentoCordas kCincoCordas = instrumento(12, 3, {43, 50, 55, 59, 62});

// In casas, -1 is a muted string and 0 an open one; in dedos, 0 means no finger. The defaulted
// equality lets whole lists be compared.
struct Dedilhado {
    Sequencia casas;
    Sequencia dedos;
    bool operator==(const Dedilhado&) const = default;
};

// Lets gtest print a failing fingering as its frets and fingers instead of raw bytes.
void PrintTo(const Dedilhado& d, std::ostream* os) {
    *os << ::testing::PrintToString(d.casas) << " / " << ::testing::PrintToString(d.dedos);
}

// Positions that are not string-instrument positions are recorded as a test failure and skipped,
// so the returned list can be shorter than the collection.
std::vector<Dedilhado> dedilhados(const ColecaoPtr<PosicaoHarmonica>& posicoes) {
    std::vector<Dedilhado> lista;
    for (int i = 0; i < posicoes.size(); ++i) {
        const auto* p = dynamic_cast<const Posicao*>(posicoes.getElement(i));
        if (p == nullptr) {
            ADD_FAILURE() << "not a string-instrument position";
            continue;
        }
        lista.push_back({p->getCasas(), p->getDedos()});
    }
    return lista;
}

class GeradorCordas : public ::testing::Test {
protected:
    // A fatal assertion in SetUp ends the test before its body runs, since the chord names and
    // parsing below depend on the loaded language.
    void SetUp() override { ASSERT_TRUE(idioma.carregado()); }

    // Each call builds a new generator bound to the given instrument, so nothing carries over from
    // one call to the next.
    std::vector<Dedilhado> gerar(const InstrumentoCordas& inst, CodigoAcorde c) {
        GeradorInstrumentoCordas gerador(inst);
        return dedilhados(gerador.gerar(c));
    }

    IdiomaDeTeste idioma;
};

// --- chord tones ----------------------------------------------------------------

struct CasoTons {
    const char* acorde;
    CodigoAcorde codigo;
    // A value of 0 means the slot is absent: C has setima 0. With no third, terca repeats the root
    // (C5: 12, 12), and a bare root fills the fifth with it too.
    int32_t tonica, terca, quinta, setima, baixo;
    Sequencia extensoes;
};

// Worked case: Bb7(b9)/D has root Bb = 10, third D = 2, fifth F = 5, seventh Ab = 8, bass D = 2,
// and b9 Cb = 11. In the last case, on B = 11, the extensions come out as E 4, G# 8, C 12, C# 1, D
// 2, E 4, and the sixth also fills the seventh slot (8).
TEST(TonsDoCodigo, TomDeCadaGrau) {
    using namespace grau;
    // Pitch classes 1..12, C = 12.
    const CasoTons casos[] = {
        {"C", kDoMaior, 12, 4, 7, 0, 12, {}},
        {"Am/G", codigo(kA, {kTercaMenor, kQuinta}, kG), 9, 12, 4, 0, 7, {}},
        {"C5", codigo(kC, {kQuinta}), 12, 12, 7, 0, 12, {}},
        {"C (bare root)", codigo(kC, {}), 12, 12, 12, 0, 12, {}},
        {"C7(9)", codigo(kC, {kTercaMaior, kQuinta, kSetimaMenor, kNona}), 12, 4, 7, 10, 12, {2}},
        {"C7M", codigo(kC, {kTercaMaior, kQuinta, kSetimaMaior}), 12, 4, 7, 11, 12, {}},
        {"C6: the sixth is both seventh slot and extension", codigo(kC, {kTercaMaior, kQuinta, kSexta}), 12, 4, 7,
         9, 12, {9}},
        {"Cdim", codigo(kC, {kTercaMenor, kQuintaDiminuta, kSexta}), 12, 3, 6, 9, 12, {9}},
        {"C7(#5)", codigo(kC, {kTercaMaior, kQuintaAumentada, kSetimaMenor}), 12, 4, 8, 10, 12, {}},
        {"Bb7(b9)/D", codigo(kBb, {kTercaMaior, kQuinta, kSetimaMenor, kNonaMenor}, kD), 10, 2, 5, 8, 2, {11}},
        {"E7(#9)", codigo(kE, {kTercaMaior, kQuinta, kSetimaMenor, kNonaAumentada}), 4, 8, 11, 2, 4, {7}},
        {"F7M(#11)", codigo(kF, {kTercaMaior, kQuinta, kSetimaMaior, kDecimaPrimeiraAumentada}), 5, 9, 12, 4, 5,
         {11}},
        {"G13", codigo(kG, {kTercaMaior, kQuinta, kSetimaMenor, kDecimaTerceira}), 7, 11, 2, 5, 7, {4}},
        {"Csus4: the fourth is an extension", codigo(kC, {kTercaMaior, kQuarta, kQuinta}), 12, 4, 7, 0, 12, {5}},
        // Listed in degree order: 4, 6, b9, 9, #9, 11; #11, b13 and 13 are left out.
        {"seven extensions", codigo(kB, {kQuarta, kSexta, kNonaMenor, kNona, kNonaAumentada, kDecimaPrimeira,
                                         kDecimaPrimeiraAumentada, kDecimaTerceiraMenor, kDecimaTerceira}),
         11, 11, 11, 8, 11, {4, 8, 12, 1, 2, 4}},
    };
    for (const auto& c : casos) {
        const TonsAcorde t = GeradorInstrumentoCordas::tonsDoCodigo(c.codigo);
        EXPECT_EQ(t.tonica, c.tonica) << c.acorde;
        EXPECT_EQ(t.terca, c.terca) << c.acorde;
        EXPECT_EQ(t.quinta, c.quinta) << c.acorde;
        EXPECT_EQ(t.setima, c.setima) << c.acorde;
        EXPECT_EQ(t.baixo, c.baixo) << c.acorde;
        // Only the first nExtensoes entries of the fixed array hold tones, so the comparison takes
        // that prefix.
        EXPECT_EQ(Sequencia(t.extensoes.begin(), t.extensoes.begin() + t.nExtensoes), c.extensoes) << c.acorde;
    }
}

// --- the enumeration, literally as lists ------------------------------------------

// A plain transcription of the enumeration: whole lists, extended string by
// string. The generator walks the same tree depth first and abandons muting
// patterns early; this pins down that it still finds the same candidates in
// the same order.
class Referencia {
public:
    Referencia(const InstrumentoCordas& inst, const TonsAcorde& tons)
        : afinacao(inst.getAfinacao()),
          n(inst.getNumeroCordas()),
          casas(inst.getNumeroCasas()),
          distancia(inst.getDistancia()),
          tons(tons) {}

    // Instruments of three strings or fewer get nothing. The first bass tone is always tons.baixo.
    // tentar then adds more, skipping 0 (an absent tone) and repeats, so C5's terca of 12 does not
    // add the root a second time. Each bass tone's candidates are appended in that order, and only
    // the ones that pass all four rules are kept.
    std::vector<Sequencia> candidatos() const {
        std::vector<Sequencia> lista;
        if (n <= 3) return lista;
        // The tones on the lowest sounding string: the bass; for a slash chord
        // then every other tone; otherwise, up to five strings, the inversions.
        Sequencia noBaixo = {tons.baixo};
        const auto tentar = [&noBaixo](int32_t tom) {
            if (tom != 0 && std::find(noBaixo.begin(), noBaixo.end(), tom) == noBaixo.end()) noBaixo.push_back(tom);
        };
        // Only here does a six-string instrument get more than one bass tone: a slash chord lets
        // every chord tone, extensions included, be tried on the lowest string.
        if (tons.baixo != tons.tonica) {
            for (const int32_t tom : {tons.tonica, tons.terca, tons.quinta, tons.setima}) tentar(tom);
            for (int32_t h = 0; h < tons.nExtensoes; ++h) tentar(tons.extensoes[h]);
        } else if (n <= 5) {
            for (const int32_t tom : {tons.terca, tons.quinta, tons.setima}) tentar(tom);
        }
        // Grouping by bass tone is what makes the four- and five-string lists run root, third,
        // fifth, seventh, as the cavaquinho C7 test expects.
        for (const int32_t tom : noBaixo) {
            const auto mais = porBaixo(tom, 0);
            lista.insert(lista.end(), mais.begin(), mais.end());
        }
        std::vector<Sequencia> aceitos;
        const RestricaoAcordes r;
        for (const auto& c : lista) {
            if (RestricaoAcordes::dedosNecessarios(c, casas) > 4) continue;
            if (!r.completo(c, afinacao, tons)) continue;
            if (!r.usoCordasPermitido(c)) continue;
            if (!RestricaoAcordes::baixoMaisGrave(c, afinacao, tons)) continue;
            aceitos.push_back(c);
        }
        return aceitos;
    }

private:
    // String s becomes the lowest sounding string, taking each fret 0..casas that plays tom.
    // Strings below it are muted (-1), and strings above hold casas + 1, a value completar reads
    // as not chosen yet. The recursion puts the bass on higher strings first and appends the ones
    // with the bass on s after them, so the final list runs from the highest-index bass string
    // down to string 0, with frets ascending within each.
    std::vector<Sequencia> porBaixo(int32_t tom, int32_t s) const {
        std::vector<Sequencia> proprios;
        for (int32_t f = 0; f <= casas; ++f) {
            if (classeAltura(afinacao[s] + f) != tom) continue;
            Sequencia c(n, casas + 1);
            for (int32_t i = 0; i < s; ++i) c[i] = -1;
            c[s] = f;
            proprios.push_back(c);
        }
        // On the last string there is nothing left to complete.
        if (s == n - 1) return proprios;
        auto lista = porBaixo(tom, s + 1);
        const auto completados = completar(proprios, s + 1);
        lista.insert(lista.end(), completados.begin(), completados.end());
        return lista;
    }

    // Strings a..n-1 are filled in one at a time, each candidate branching into muted, then open,
    // then every fret of its window that plays a chord tone. The window comes from the fretted
    // strings only (1..casas, so the casas + 1 placeholder and open strings are ignored): lo =
    // highest - distancia and hi = lowest + distancia, clipped to 0..casas. For example, a bass at
    // fret 8 on the guitar gives lo 5 and hi 11; with nothing fretted yet, the window is the whole
    // neck.
    std::vector<Sequencia> completar(std::vector<Sequencia> lista, int32_t a) const {
        for (int32_t t = a; t < n; ++t) {
            std::vector<Sequencia> nova;
            for (const auto& c : lista) {
                int32_t maior = -1, menor = -1;
                for (const int32_t x : c) {
                    if (x < 1 || x > casas) continue;
                    if (maior < 0 || x > maior) maior = x;
                    if (menor < 0 || x < menor) menor = x;
                }
                const int32_t lo = maior < 0 || maior - distancia < 0 ? 0 : maior - distancia;
                const int32_t hi = maior < 0 || menor + distancia > casas ? casas : menor + distancia;
                auto estender = [&](int32_t casa) {
                    Sequencia e = c;
                    e[t] = casa;
                    nova.push_back(e);
                };
                estender(-1);
                // An open string needs no finger, so it is allowed outside the window. When lo is
                // 0, the loop below already covers fret 0, which is why this branch needs lo > 0.
                if (lo > 0 && tons.ehTom(classeAltura(afinacao[t]))) estender(0);
                for (int32_t f = lo; f <= hi; ++f) {
                    if (tons.ehTom(classeAltura(afinacao[t] + f))) estender(f);
                }
            }
            // Every candidate is extended on string t before string t + 1 is touched, which fixes
            // the order the generator's depth-first walk has to reproduce.
            lista = std::move(nova);
        }
        return lista;
    }

    Sequencia afinacao;
    int32_t n, casas, distancia;
    TonsAcorde tons;
};

// A spread of chords that exercises each rule: slash basses, a chord with no third (C5), a
// diminished chord, altered fifths and ninths, and chords with several extensions.
std::vector<CodigoAcorde> acordesVariados() {
    using namespace grau;
    return {
        kDoMaior,
        codigo(kA, {kTercaMenor, kQuinta}, kG),                                  // Am/G
        codigo(kC, {kQuinta}),                                                  // C5
        codigo(kG, {kTercaMaior, kQuinta, kSetimaMenor}),                       // G7
        codigo(kD, {kTercaMenor, kQuinta, kSetimaMenor, kNona}),                // Dm7(9)
        codigo(kF, {kTercaMaior, kQuinta, kSetimaMaior}, kE),                   // F7M/E
        codigo(kB, {kTercaMenor, kQuintaDiminuta, kSetimaMenor}),               // Bm7(b5)
        codigo(kE, {kTercaMaior, kQuinta, kSetimaMenor, kNonaAumentada}),       // E7(#9)
        codigo(kBb, {kTercaMaior, kQuinta, kSexta, kNona}),                     // Bb6(9)
        codigo(kC, {kTercaMenor, kQuintaDiminuta, kSexta}),                     // Cdim
        codigo(kG, {kTercaMaior, kQuinta, kSetimaMenor, kNona, kDecimaTerceira}),  // G13(9)
        codigo(kD, {kTercaMaior, kQuinta}, kFSustenido),                        // D/F#
        codigo(kC, {kTercaMaior, kQuinta, kSetimaMenor, kNona}, kE),            // C7(9)/E
        codigo(kA, {kTercaMaior, kQuinta}, kCSustenido),                        // A/C#
    };
}

// Vector equality checks order as well as content. The tunings include one written high to low, a
// re-entrant one and one whose lowest pitch is on string 1, so the walk cannot rely on string 0
// being the lowest.
TEST(GeradorEnumeracao, MesmaOrdemQueAsListasLiterais) {
    const InstrumentoCordas instrumentos[] = {
        kViolao, kCavaquinho, kCincoCordas,
        instrumento(14, 4, {40, 45, 50, 55, 59, 64}),  // wider span, longer neck
        instrumento(12, 3, {64, 59, 55, 50, 45, 40}),  // tuned high to low
        instrumento(6, 2, {55, 60, 64, 69}),           // short neck, narrow span
        instrumento(12, 4, {67, 60, 64, 69}),          // re-entrant ukulele
        instrumento(12, 3, {38, 45, 50, 55, 59, 64}),  // drop D
        instrumento(12, 3, {52, 57, 50, 55, 59, 64}),  // a user's tuning with its lowest note on string 2
    };
    for (const auto& inst : instrumentos) {
        GeradorInstrumentoCordas gerador(inst);
        for (const CodigoAcorde c : acordesVariados()) {
            const TonsAcorde tons = GeradorInstrumentoCordas::tonsDoCodigo(c);
            EXPECT_EQ(gerador.candidatosAceitos(tons), Referencia(inst, tons).candidatos())
                << std::hex << c << " on " << ::testing::PrintToString(inst.getAfinacao());
        }
    }
}

// --- the fingerings ---------------------------------------------------------------

TEST_F(GeradorCordas, CavaquinhoDoMaiorComecaPelasSeisDaTonicaNoGrave) {
    // String 0 of the cavaquinho is tuned to 50, and 50 + 10 = 60 is a C, so these six have the
    // root on the lowest string.
    const std::vector<Dedilhado> daTonica = {
        {{10, 0, 8, 0}, {3, 0, 1, 0}},    {{10, 0, 8, 12}, {2, 0, 1, 4}}, {{10, 9, 8, 0}, {3, 2, 1, 0}},
        {{10, 9, 8, 8}, {3, 2, 1, 1}},    {{10, 9, 8, 12}, {3, 2, 1, 4}}, {{10, 12, 8, 0}, {2, 4, 1, 0}},
    };
    const auto lista = gerar(kCavaquinho, kDoMaior);
    ASSERT_GT(lista.size(), daTonica.size());
    EXPECT_EQ(std::vector<Dedilhado>(lista.begin(), lista.begin() + 6), daTonica);
    // Then the inversions: E, then G on the lowest string.
    EXPECT_EQ(lista[6].casas[0], 2);
    EXPECT_EQ(lista.back().casas[0], 5);
}

// What players reach for first on each instrument; frets from string 0.
struct CasoFormaConhecida {
    const char* instrumento;
    const InstrumentoCordas* inst;
    const char* cifra;
    Sequencia casas;
};

// The ukulele's string 0 (67) sounds higher than string 1 (60); the viola is tuned to an E chord,
// so plain E is all open strings.
const InstrumentoCordas kUkulele = instrumento(12, 4, {67, 60, 64, 69});
const InstrumentoCordas kCavaquinhoReSolSiRe = instrumento(12, 4, {62, 67, 71, 74});
const InstrumentoCordas kViolaCebolao = instrumento(12, 4, {47, 52, 56, 59, 64});
const InstrumentoCordas kDropD = instrumento(12, 3, {38, 45, 50, 55, 59, 64});

TEST_F(GeradorCordas, FormasQueOsMusicosUsam) {
    const CasoFormaConhecida casos[] = {
        {"ukulele", &kUkulele, "C", {0, 0, 0, 3}},      {"ukulele", &kUkulele, "F", {2, 0, 1, 0}},
        {"ukulele", &kUkulele, "G", {0, 2, 3, 2}},      {"ukulele", &kUkulele, "Am", {2, 0, 0, 0}},
        {"ukulele", &kUkulele, "A7", {0, 1, 0, 0}},     {"ukulele", &kUkulele, "Dm", {2, 2, 1, 0}},
        {"ukulele", &kUkulele, "Em", {0, 4, 3, 2}},     {"ukulele", &kUkulele, "D", {2, 2, 2, 0}},
        {"ukulele", &kUkulele, "C7", {0, 0, 0, 1}},     {"ukulele", &kUkulele, "G7", {0, 2, 1, 2}},
        {"ukulele", &kUkulele, "Bb", {3, 2, 1, 1}},     {"ukulele", &kUkulele, "E7", {1, 2, 0, 2}},
        {"cavaquinho", &kCavaquinho, "C", {2, 0, 1, 0}},  {"cavaquinho", &kCavaquinho, "G", {0, 0, 0, 3}},
        {"cavaquinho", &kCavaquinho, "D", {0, 2, 3, 2}},  {"cavaquinho", &kCavaquinho, "Am", {2, 2, 1, 0}},
        {"cavaquinho", &kCavaquinho, "Em", {2, 0, 0, 0}}, {"cavaquinho", &kCavaquinho, "Dm", {0, 2, 3, 1}},
        {"cavaquinho", &kCavaquinho, "A7", {2, 2, 2, 3}},
        {"cavaquinho D G B D", &kCavaquinhoReSolSiRe, "C", {2, 0, 1, 2}},
        {"cavaquinho D G B D", &kCavaquinhoReSolSiRe, "G", {0, 0, 0, 0}},
        {"cavaquinho D G B D", &kCavaquinhoReSolSiRe, "D", {0, 2, 3, 4}},
        {"cavaquinho D G B D", &kCavaquinhoReSolSiRe, "Am", {2, 2, 1, 2}},
        {"viola in E", &kViolaCebolao, "E", {0, 0, 0, 0, 0}},
        {"viola in E", &kViolaCebolao, "A", {-1, 0, 1, 2, 0}},
    };
    for (const auto& c : casos) {
        // The chord comes from parsing its name, so these cases depend on the fixture's loaded
        // language. Each shape only has to appear somewhere in the list, not first.
        const auto lista = gerar(*c.inst, Especialista::getInstancia()->interpretarCifra(c.cifra));
        const bool tem = std::any_of(lista.begin(), lista.end(), [&c](const Dedilhado& d) { return d.casas == c.casas; });
        EXPECT_TRUE(tem) << c.cifra << " on the " << c.instrumento << ": " << ::testing::PrintToString(c.casas);
    }
}

// Every position takes its name from getNomeAcorde for the code it was generated from.
TEST_F(GeradorCordas, PosicoesLevamONomeCanonico) {
    const CodigoAcorde amSol = codigo(kA, {grau::kTercaMenor, grau::kQuinta}, kG);
    GeradorInstrumentoCordas gerador(kViolao);
    const auto posicoes = gerador.gerar(amSol);
    ASSERT_GT(posicoes.size(), 0);
    const std::string nome = Especialista::getInstancia()->getNomeAcorde(amSol);
    for (int i = 0; i < posicoes.size(); ++i) {
        EXPECT_EQ(posicoes.getElement(i)->getNome(), nome);
        EXPECT_EQ(posicoes.getElement(i)->getCodigo(), 0u);
    }
}

TEST_F(GeradorCordas, ViolaoDoMaiorTemAPosicaoAberta) {
    const auto lista = gerar(kViolao, kDoMaior);
    // The open C (x32010) and a barre at fret 8 on which finger 1 covers three strings.
    EXPECT_NE(std::find(lista.begin(), lista.end(), Dedilhado{{-1, 3, 2, 0, 1, 0}, {0, 3, 2, 0, 1, 0}}), lista.end());
    EXPECT_NE(std::find(lista.begin(), lista.end(), Dedilhado{{8, 10, 10, 9, 8, 8}, {1, 3, 4, 2, 1, 1}}), lista.end());
}

// The lowest pitch that sounds.
int32_t alturaMaisGrave(const Sequencia& casas, const Sequencia& afinacao) {
    // The value 999 stands as the result when every string is muted.
    int32_t grave = 999;
    for (size_t s = 0; s < casas.size(); ++s) {
        if (casas[s] != -1) grave = std::min(grave, afinacao[s] + casas[s]);
    }
    return grave;
}

// Index of the lowest sounding string.
int32_t cordaDoBaixo(const Sequencia& casas) {
    // Returns -1 when every string is muted.
    for (size_t s = 0; s < casas.size(); ++s) {
        if (casas[s] != -1) return static_cast<int32_t>(s);
    }
    return -1;
}

// This is the order Referencia's recursion produces: the bass string steps down from the highest
// index to string 0, and within one bass string the bass frets rise.
TEST_F(GeradorCordas, ViolaoAgrupaPelaCordaDoBaixoDoAgudoParaOGrave) {
    const auto lista = gerar(kViolao, kDoMaior);
    ASSERT_GT(lista.size(), 2u);
    for (size_t i = 1; i < lista.size(); ++i) {
        const int32_t antes = cordaDoBaixo(lista[i - 1].casas);
        const int32_t agora = cordaDoBaixo(lista[i].casas);
        ASSERT_GE(antes, agora) << i;
        // Within one bass string, the bass frets ascend.
        if (antes == agora) {
            EXPECT_LE(lista[i - 1].casas[antes], lista[i].casas[agora]) << i;
        }
    }
    EXPECT_EQ(cordaDoBaixo(lista.back().casas), 0);
}

// For each instrument and each chord of acordesVariados, every fingering is checked against the
// bass rule, the rule that muted strings get no finger, the rule that sounding strings play chord
// tones, the fret span, RestricaoAcordes::aceita, and the first finger assignment that Fingering
// computes.
TEST_F(GeradorCordas, TodoDedilhadoRespeitaAsRegras) {
    const RestricaoAcordes regras;
    for (const auto* inst : {&kViolao, &kCavaquinho, &kCincoCordas, &kUkulele}) {
        const Sequencia afinacao = inst->getAfinacao();
        for (const CodigoAcorde c : acordesVariados()) {
            const TonsAcorde tons = GeradorInstrumentoCordas::tonsDoCodigo(c);
            for (const auto& d : gerar(*inst, c)) {
                const auto onde = ::testing::PrintToString(d.casas);
                // A slash chord sounds its bass lowest; otherwise the lowest
                // string plays the root, or on four and five strings a tone of
                // the triad or the seventh.
                const int32_t b = cordaDoBaixo(d.casas);
                ASSERT_GE(b, 0) << onde;
                const int32_t naCordaGrave = classeAltura(afinacao[b] + d.casas[b]);
                if (tons.baixo != tons.tonica) {
                    EXPECT_EQ(classeAltura(alturaMaisGrave(d.casas, afinacao)), tons.baixo) << onde;
                } else if (inst->getNumeroCordas() == 6) {
                    EXPECT_EQ(naCordaGrave, tons.tonica) << onde;
                } else {
                    EXPECT_TRUE(naCordaGrave == tons.tonica || naCordaGrave == tons.terca || naCordaGrave == tons.quinta ||
                                naCordaGrave == tons.setima)
                        << onde;
                }
                // Open strings take no part in the span because they need no finger; if maior
                // stays 0, nothing is fretted and the check is skipped.
                int32_t maior = 0, menor = 99;
                for (size_t s = 0; s < d.casas.size(); ++s) {
                    if (d.casas[s] == -1) {
                        EXPECT_EQ(d.dedos[s], 0) << onde;
                    } else {
                        EXPECT_TRUE(tons.ehTom(classeAltura(afinacao[s] + d.casas[s]))) << onde;
                    }
                    if (d.casas[s] > 0) {
                        maior = std::max(maior, d.casas[s]);
                        menor = std::min(menor, d.casas[s]);
                    }
                }
                if (maior > 0) {
                    EXPECT_LE(maior - menor, inst->getDistancia()) << onde;
                }
                EXPECT_TRUE(regras.aceita(d.casas, afinacao, inst->getNumeroCasas(), tons)) << onde;
                EXPECT_EQ(d.dedos, Fingering(d.casas, inst->getNumeroCasas()).getAtribuicoes().front()) << onde;
            }
        }
    }
}

// In the listed shape, string 2 plays 50 + 7 = 57 (an A), but the open string 3 is 55, a G, which
// is lower, so the bass rule is met on a string that is not the lowest one used.
TEST_F(GeradorCordas, AcordeInvertidoSoComOBaixoPedido) {
    const auto lista = gerar(kViolao, codigo(kA, {grau::kTercaMenor, grau::kQuinta}, kG));
    ASSERT_FALSE(lista.empty());
    // The G is the lowest pitch, on the lowest string used or on an open G
    // string below what the lower strings play (-1 -1 7 0 5 8).
    for (const auto& d : lista) {
        EXPECT_EQ(classeAltura(alturaMaisGrave(d.casas, kViolao.getAfinacao())), 7) << ::testing::PrintToString(d.casas);
    }
    EXPECT_NE(std::find(lista.begin(), lista.end(), Dedilhado{{-1, -1, 7, 0, 5, 8}, {0, 0, 3, 0, 1, 4}}), lista.end());
}

TEST_F(GeradorCordas, SemTercaATonicaFazAsVezesDela) {
    // C5: root and third are both C, so at most two Cs; three components need the G.
    const auto lista = gerar(kViolao, codigo(kC, {grau::kQuinta}));
    ASSERT_FALSE(lista.empty());
    for (const auto& d : lista) {
        int32_t dos = 0, sois = 0, soando = 0;
        for (size_t s = 0; s < d.casas.size(); ++s) {
            if (d.casas[s] == -1) continue;
            ++soando;
            const int32_t classe = classeAltura(kViolao.getAfinacao()[s] + d.casas[s]);
            // Class 12 is C and class 7 is G.
            dos += classe == 12;
            sois += classe == 7;
        }
        EXPECT_EQ(dos, 2) << ::testing::PrintToString(d.casas);
        EXPECT_EQ(sois, soando - 2) << ::testing::PrintToString(d.casas);
        EXPECT_LE(sois, 2);
    }
}

TEST_F(GeradorCordas, QuatroECincoCordasTocamCadaInversaoUmaVez) {
    // C7 on the cavaquinho: root, third, fifth, then seventh on the lowest
    // string, each group once, and no fingering twice.
    const auto lista = gerar(kCavaquinho, codigo(kC, {grau::kTercaMaior, grau::kQuinta, grau::kSetimaMenor}));
    Sequencia grupos;
    for (const auto& d : lista) {
        // Equal tones in a row collapse into one entry, so a tone that came back after another
        // group would appear twice and break the expected sequence.
        const int32_t tom = classeAltura(kCavaquinho.getAfinacao()[0] + d.casas[0]);
        if (grupos.empty() || grupos.back() != tom) grupos.push_back(tom);
    }
    EXPECT_EQ(grupos, (Sequencia{12, 4, 7, 10}));
    for (size_t i = 0; i < lista.size(); ++i) {
        // Compares every pair, so the same fingering offered twice anywhere in the list is caught.
        for (size_t k = i + 1; k < lista.size(); ++k) EXPECT_FALSE(lista[i] == lista[k]) << i << " and " << k;
    }
    // C5 has only two tones: the root and the fifth take the lowest string.
    Sequencia quintas;
    for (const auto& d : gerar(kCavaquinho, codigo(kC, {grau::kQuinta}))) {
        const int32_t tom = classeAltura(kCavaquinho.getAfinacao()[0] + d.casas[0]);
        if (quintas.empty() || quintas.back() != tom) quintas.push_back(tom);
    }
    EXPECT_EQ(quintas, (Sequencia{12, 7}));
}

// Slash chords whose bass an open string could undercut.
struct CasoBaixo {
    const char* onde;
    const InstrumentoCordas* inst;
    const char* cifra;
    Sequencia conhecida;  // a fingering players use, offered
    Sequencia errada;     // sounds another note below the bass: never offered (empty: none given)
};

TEST_F(GeradorCordas, BaixoDoAcordeInvertidoSoaMaisGrave) {
    // In the A/C# case, the wrong shape plays 40 + 9 = 49 (C#) on string 0, while the open string
    // 1 sounds 45, an A below it.
    const CasoBaixo casos[] = {
        {"guitar", &kViolao, "A/C#", {-1, 4, 2, 2, 2, -1}, {9, 0, 7, 9, -1, -1}},
        {"guitar", &kViolao, "D/F#", {2, 0, 0, 2, 3, 2}, {}},
        {"guitar", &kViolao, "G/B", {-1, 2, 0, 0, 0, 3}, {}},
        {"guitar", &kViolao, "C/E", {-1, -1, 2, 0, 1, 0}, {}},
        {"drop D", &kDropD, "D/F#", {4, 0, 0, 2, 3, 2}, {}},
        {"ukulele", &kUkulele, "C/E", {0, 4, 0, 3}, {}},
    };
    for (const auto& c : casos) {
        const CodigoAcorde codigoAcorde = Especialista::getInstancia()->interpretarCifra(c.cifra);
        const TonsAcorde tons = GeradorInstrumentoCordas::tonsDoCodigo(codigoAcorde);
        const auto lista = gerar(*c.inst, codigoAcorde);
        const auto oferece = [&lista](const Sequencia& casas) {
            return std::any_of(lista.begin(), lista.end(), [&casas](const Dedilhado& d) { return d.casas == casas; });
        };
        EXPECT_TRUE(oferece(c.conhecida)) << c.cifra << " on " << c.onde;
        if (!c.errada.empty()) {
            EXPECT_FALSE(oferece(c.errada)) << c.cifra << " on " << c.onde;
        }
        // Beyond the listed shapes, every fingering offered has the requested bass as its lowest
        // pitch.
        for (const auto& d : lista) {
            EXPECT_EQ(classeAltura(alturaMaisGrave(d.casas, c.inst->getAfinacao())), tons.baixo)
                << c.cifra << " on " << c.onde << ": " << ::testing::PrintToString(d.casas);
        }
    }
}

TEST_F(GeradorCordas, PoucasCordasNaoGeramNada) {
    // Like Referencia, the generator offers nothing on three strings or fewer.
    for (const auto& afinacao : {Sequencia{55, 60, 64}, Sequencia{55, 60}, Sequencia{60}, Sequencia{}}) {
        EXPECT_TRUE(gerar(instrumento(12, 3, afinacao), kDoMaior).empty()) << afinacao.size();
    }
    // Nothing fits on a neck without frets beyond the open strings.
    EXPECT_TRUE(gerar(instrumento(0, 3, {40, 45, 50, 55}), kDoMaior).empty());
}

TEST_F(GeradorCordas, AcordeImpossivelDaListaVazia) {
    // Seven extensions cannot all sound once each on four strings.
    using namespace grau;
    // With six distinct tones against four strings, no fingering can hold them all, and the result
    // is an empty list.
    const CodigoAcorde muitas =
        codigo(kC, {kTercaMaior, kQuinta, kSetimaMenor, kNona, kDecimaPrimeira, kDecimaTerceira});
    EXPECT_TRUE(gerar(kCavaquinho, muitas).empty());
}

TEST_F(GeradorCordas, UsaOInstrumentoAtualQuandoNaoTemUmProprio) {
    // InstrumentosDeTeste is built before the default generator is used. The expectations tie
    // index 1 of the current instrument to the cavaquinho's fingerings and index 0 to the
    // guitar's, and before any instrument is chosen the list is empty.
    InstrumentosDeTeste instrumentos(idioma.plataforma());
    GeradorInstrumentoCordas gerador;
    EXPECT_EQ(gerador.gerar(kDoMaior).size(), 0) << "no current instrument yet";
    GerenciadorInstrumentos::getInstancia()->setInstrumento(1);
    EXPECT_EQ(dedilhados(gerador.gerar(kDoMaior)), gerar(kCavaquinho, kDoMaior));
    GerenciadorInstrumentos::getInstancia()->setInstrumento(0);
    EXPECT_EQ(dedilhados(gerador.gerar(kDoMaior)), gerar(kViolao, kDoMaior));
}

TEST_F(GeradorCordas, TonsDiretosNaFormaVirtual) {
    // Through the base class, with the tones given one by one.
    GeradorInstrumentoCordas concreto(kCavaquinho);
    ::Gerador& gerador = concreto;
    // The arguments are the name, then root, third, fifth, seventh and bass as pitch classes, then
    // the extension array and its count. 12, 4, 7, 0, 12 spell C major with no seventh, the same
    // as kDoMaior, and the name is kept exactly as given.
    const auto posicoes = gerador.gerar("D\xF3", 12, 4, 7, 0, 12, nullptr, 0);
    EXPECT_EQ(dedilhados(posicoes), gerar(kCavaquinho, kDoMaior));
    ASSERT_GT(posicoes.size(), 0);
    EXPECT_EQ(posicoes.getElement(0)->getNome(), "D\xF3");
    // More than six extensions are cut to six.
    const int32_t extensoes[8] = {2, 5, 9, 1, 3, 6, 8, 11};
    // Only the absence of an exception is checked here.
    EXPECT_NO_THROW(gerador.gerar("X", 12, 4, 7, 10, 12, extensoes, 8));
}

// Every chord of both delivered chord lists on every delivered instrument:
// each fingering sounds only chord tones, sounds the root, and a slash chord
// sounds its bass lowest.
TEST(GeradorEntregues, TodaCifraDasListasEmTodoInstrumento) {
    // Chords spelled in both languages parse to the same code, and the set keeps each one once.
    std::set<CodigoAcorde> codigos;
    const auto lerLista = [&codigos](const char* idioma, const char* arquivo) {
        IdiomaDeTeste lingua(idioma);
        ASSERT_TRUE(lingua.carregado()) << idioma;
        BaseAcordesViolao base;
        base.carregarBase(std::string(BRELVIO_APP_DIR) + "/" + arquivo);
        for (const auto& nome : base.getNomes()) codigos.insert(Especialista::getInstancia()->interpretarCifra(nome));
    };
    lerLista("English", "chords.dat");
    lerLista(kPortugues, "acordes.dat");
    ASSERT_GT(codigos.size(), 300u);

    IdiomaDeTeste idioma;
    GerenciadorInstrumentos gerenciador(BRELVIO_APP_DIR "/instruments.xml", &idioma.plataforma());
    const auto nomes = gerenciador.getNomesInstrumentos();
    ASSERT_GE(nomes.size(), 9u);
    for (size_t i = 0; i < nomes.size(); ++i) {
        // Each instrument is copied out of the manager before a generator is built on it.
        const InstrumentoCordas inst = *gerenciador.getInstrumento(static_cast<int>(i));
        const Sequencia afinacao = inst.getAfinacao();
        GeradorInstrumentoCordas gerador(inst);
        size_t oferecidos = 0;
        for (const CodigoAcorde c : codigos) {
            const TonsAcorde tons = GeradorInstrumentoCordas::tonsDoCodigo(c);
            for (const auto& d : dedilhados(gerador.gerar(c))) {
                ++oferecidos;
                // The message is built only when an assertion fails, since gtest evaluates the
                // streamed text only on failure.
                const auto onde = [&] {
                    return Especialista::getInstancia()->getNomeAcorde(c) + " on " + nomes[i] + ": " +
                           ::testing::PrintToString(d.casas);
                };
                bool raiz = false;
                for (size_t s = 0; s < d.casas.size(); ++s) {
                    if (d.casas[s] == -1) continue;
                    const int32_t classe = classeAltura(afinacao[s] + d.casas[s]);
                    ASSERT_TRUE(tons.ehTom(classe)) << onde();
                    raiz = raiz || classe == tons.tonica;
                }
                ASSERT_TRUE(raiz) << onde();
                if (tons.baixo != tons.tonica) {
                    ASSERT_EQ(classeAltura(alturaMaisGrave(d.casas, afinacao)), tons.baixo) << onde();
                }
            }
        }
        // Each instrument has to offer more fingerings in total than there are distinct chords, so
        // on average more than one per chord.
        EXPECT_GT(oferecidos, codigos.size()) << nomes[i];
    }
}

}  // namespace
