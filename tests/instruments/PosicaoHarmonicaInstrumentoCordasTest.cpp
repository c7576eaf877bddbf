/*
 * Tests a string-instrument fingering made of per-string fret and finger sequences, an optional
 * chord name and a packed 64-bit key that is rebuilt on every change. Comparisons, copies, note
 * lookups and ease rankings are all built on these. Finger 6 marks a muted string and forces its
 * fret to -1. Equality and ordering go by the fingering, not by the chord name. Out-of-range
 * string indexes throw and leave frets, fingers and key as they were.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "core/base/ColecaoPtr.h"
#include "core/base/Excecoes.h"
#include "instruments/GerenciadorInstrumentos.h"
#include "instruments/PosicaoHarmonicaInstrumentoCordas.h"
#include "support/IdiomaDeTeste.h"
#include "support/InstrumentosDeTeste.h"

namespace {

using Posicao = PosicaoHarmonicaInstrumentoCordas;
using Sequencia = std::vector<int32_t>;

// Fret -1 is a muted string. The other frets sum to 3+2+0+1+0 = 6, which is the value somaCasas
// reports.
const Sequencia kCasasDo = {-1, 3, 2, 0, 1, 0};
const Sequencia kDedosDo = {0, 3, 2, 0, 1, 0};
const Sequencia kViolao = {40, 45, 50, 55, 59, 64};

class PosicaoDo : public ::testing::Test {
protected:
    Posicao p{"C", kCasasDo, kDedosDo};
};

TEST_F(PosicaoDo, GuardaCasasDedosECifra) {
    EXPECT_EQ(p.getCasas(), kCasasDo);
    EXPECT_EQ(p.getDedos(), kDedosDo);
    EXPECT_EQ(p.getNome(), "C");
    // Until setNotaMarcada is called there is no code, no marked string and no marked fret.
    EXPECT_EQ(p.getCodigo(), 0u);
    EXPECT_EQ(p.getCordaMarcada(), -1);
    EXPECT_EQ(p.getCasaMarcada(), -1);
    EXPECT_EQ(p.somaCasas(), 6);
}

TEST(PosicaoHarmonica, DedoSeisAbafaACorda) {
    // The 5 on string 0 becomes -1 because its finger is 6. With no name given, the chord name is
    // empty.
    Posicao p(Sequencia{5, 3, 2, 0, 1, 0}, Sequencia{6, 3, 2, 0, 1, 0});
    EXPECT_EQ(p.getCasas(), kCasasDo);
    EXPECT_EQ(p.getDedos(), (Sequencia{6, 3, 2, 0, 1, 0}));
    EXPECT_EQ(p.getNome(), "");
}

TEST(PosicaoHarmonica, TamanhosDiferentesSaoRecusados) {
    try {
        Posicao p("C", kCasasDo, Sequencia{0, 3, 2, 0, 1});
        FAIL() << "no exception";
    } catch (const OutOfBoundsException& e) {
        // Unequal lengths are rejected with index -1 and a single trace entry naming the internal
        // constructor.
        EXPECT_EQ(e.getMessage(), "O tamanho dos parametros precisam ser iguais");
        EXPECT_EQ(e.index, -1);
        ASSERT_EQ(e.getTrace().size(), 1u);
        EXPECT_EQ(e.getTrace()[0], "PosicaoHarmonicaInstrumentoCordas::ConstrutorInterno");
    }
    // The check also applies when one sequence is empty.
    EXPECT_THROW(Posicao(Sequencia{}, Sequencia{0}), OutOfBoundsException);
}

TEST_F(PosicaoDo, ChaveSegueOLeiauteDeBits) {
    // String i stores fret+1 in four bits at bit 4*i (a muted string stores 0) and finger+1 in
    // three bits at bit 24+3*i. The frets give 0x121340 and the fingers 1,4,3,1,2,1 give
    // 0xA2E1000000; added together they make this value.
    EXPECT_EQ(p.getChave(), 0xA2E1121340LL);
    EXPECT_EQ(Posicao().getChave(), 0);
    // A muted string marked with finger 6: fret field 0, finger field 7.
    Posicao abafada(Sequencia{-1}, Sequencia{6});
    // Finger 6 becomes 6+1 = 7 at bit 24, and the fret nibble stays 0 because the string is muted.
    EXPECT_EQ(abafada.getChave(), 7LL << 24);
}

TEST_F(PosicaoDo, IgualdadeIgnoraOAcorde) {
    // Only the chord name differs, so the two are equal.
    const Posicao outroAcorde("Am7/C", kCasasDo, kDedosDo);
    EXPECT_TRUE(p == outroAcorde);
    EXPECT_TRUE(p.igual(&outroAcorde));
    EXPECT_FALSE(p.diferente(&outroAcorde));

    const Posicao dedoNoAgudo("C", kCasasDo, Sequencia{0, 3, 2, 0, 1, 1});
    EXPECT_FALSE(p == dedoNoAgudo);
    EXPECT_TRUE(p.diferente(&dedoNoAgudo));

    // A plain chord is never a fingering, not even one without strings.
    const Acorde acorde("C");
    // Comparison here goes through the chord base type.
    EXPECT_FALSE(Posicao() == acorde);
    EXPECT_FALSE(p.igual(nullptr));
    EXPECT_TRUE(p.diferente(nullptr));
}

TEST(PosicaoHarmonica, IgualdadeNaoSeEnganaAlemDaChave) {
    // Neither a seventh string nor a fret past 14 fits in the key.
    const Posicao seteA(Sequencia{0, 0, 0, 0, 0, 0, 3}, Sequencia{0, 0, 0, 0, 0, 0, 1});
    const Posicao seteB(Sequencia{0, 0, 0, 0, 0, 0, 5}, Sequencia{0, 0, 0, 0, 0, 0, 1});
    // The keys collide, so equality has to compare the sequences themselves and not stop at the
    // key.
    EXPECT_EQ(seteA.getChave(), seteB.getChave());
    EXPECT_FALSE(seteA == seteB);
    const Posicao quinze(Sequencia{15, 0, 0, 0}, Sequencia{1, 0, 0, 0});
    const Posicao muda(Sequencia{-1, 0, 0, 0}, Sequencia{1, 0, 0, 0});
    // Fret 15 would need 16 in a four-bit field, so only the sequences can tell these two apart.
    EXPECT_FALSE(quinze == muda);
    // Frets past the key's width stay in their own four bits.
    EXPECT_EQ(quinze.getChave() & ~0xFLL, muda.getChave() & ~0xFLL);
}

TEST_F(PosicaoDo, OrdemPelaChave) {
    const Posicao maior("C", kCasasDo, Sequencia{0, 3, 2, 0, 1, 1});
    // The only change is finger 1 instead of 0 on string 5, which raises that string's finger
    // field, so the key is larger.
    EXPECT_TRUE(p.menorQue(&maior));
    EXPECT_FALSE(maior.menorQue(&p));
    // The order is strict: a fingering is never less than itself.
    EXPECT_FALSE(p.menorQue(&p));

    ColecaoPtr<PosicaoHarmonica> lista;
    lista.addElement(&maior);
    lista.addElement(&p);
    // After sorting, the lower key comes first whatever the insertion order.
    lista.sort();
    EXPECT_TRUE(lista.getElement(0)->igual(&p));
    EXPECT_TRUE(lista.getElement(1)->igual(&maior));
}

TEST_F(PosicaoDo, CopiasLevamTudo) {
    // Marking string 1 at fret 3 means the copy must carry the marked note as well.
    p.setNotaMarcada(1, 3);
    std::unique_ptr<PosicaoHarmonica> copia(p.clone());
    auto* c = dynamic_cast<Posicao*>(copia.get());
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->getNome(), "C");
    EXPECT_EQ(c->getCasas(), kCasasDo);
    EXPECT_EQ(c->getDedos(), kDedosDo);
    EXPECT_EQ(c->getChave(), p.getChave());
    EXPECT_EQ(c->getCordaMarcada(), 1);
    EXPECT_EQ(c->getCasaMarcada(), 3);

    // Through the collection, which copies with clone().
    ColecaoPtr<PosicaoHarmonica> lista;
    lista.addElement(&p);
    ColecaoPtr<PosicaoHarmonica> outra(lista);
    // The copy made by the collection keeps the dynamic type of the fingering.
    EXPECT_NE(dynamic_cast<Posicao*>(outra.getElement(0)), nullptr);
    EXPECT_TRUE(outra == lista);

    // Assignment through the chord type still copies the fingering.
    Posicao destino(Sequencia{0, 0, 0, 0}, Sequencia{0, 0, 0, 0});
    Acorde& comoAcorde = destino;
    // Assigning through Acorde& still copies the frets, fingers and marked note, not only the
    // name.
    comoAcorde = p;
    EXPECT_EQ(destino.getNome(), "C");
    EXPECT_EQ(destino.getCasas(), kCasasDo);
    EXPECT_EQ(destino.getCasaMarcada(), 3);
    EXPECT_TRUE(destino == p);

    // From a plain chord only the chord part changes.
    destino = Acorde("G");
    EXPECT_EQ(destino.getNome(), "G");
    EXPECT_EQ(destino.getCasas(), kCasasDo);
}

TEST_F(PosicaoDo, NotasPelaAfinacao) {
    // Each note is tuning plus fret: 45+3 = 48, 50+2 = 52, 55+0 = 55, 59+1 = 60, 64+0 = 64. The
    // muted string gives -1.
    EXPECT_EQ(p.getNotas(kViolao, 12), (Sequencia{-1, 48, 52, 55, 60, 64}));
    // Beyond the neck, or marked muted: no note.
    Posicao alem(Sequencia{13, 12, 0, -1, 1, 0}, Sequencia{0, 4, 0, 0, 1, 6});
    // Fret 13 is past 12, so it gives -1, while fret 12 still sounds (45+12 = 57). Finger 6 mutes
    // string 5 even though its fret is 0.
    EXPECT_EQ(alem.getNotas(kViolao, 12), (Sequencia{-1, 57, 50, -1, 60, -1}));
    // A tuning shorter than the fingering: the extra strings sound nothing.
    EXPECT_EQ(p.getNotas(Sequencia{40, 45}, 12), (Sequencia{-1, 48, -1, -1, -1, -1}));
}

TEST(PosicaoHarmonica, NotasNoBracoDoInstrumentoAtual) {
    IdiomaDeTeste idioma;
    ASSERT_TRUE(idioma.carregado());
    InstrumentosDeTeste instrumentos(idioma.plataforma());
    const Posicao p(Sequencia{-1, 13, 2, 0, 1, 0}, Sequencia{0, 4, 2, 0, 1, 0});
    // With no current instrument, fret 13 sounds as 45+13 = 58.
    EXPECT_EQ(p.getNotas(kViolao), (Sequencia{-1, 58, 52, 55, 60, 64})) << "no current instrument, no limit";
    GerenciadorInstrumentos::getInstancia()->setInstrumento(0);
    // Once instrument 0 is current, fret 13 on string 1 is dropped.
    EXPECT_EQ(p.getNotas(kViolao), (Sequencia{-1, -1, 52, 55, 60, 64}));
}

TEST_F(PosicaoDo, AlteracoesRecalculamAChave) {
    const int64_t antes = p.getChave();
    p.setNota(3, 0);
    EXPECT_EQ(p.getCasas()[0], 3);
    EXPECT_EQ(p.getDedos()[0], 0);
    EXPECT_TRUE(p.temNota(3, 0));
    // The argument order is fret, then string. String 0 gets fret 3 and keeps its finger 0.
    EXPECT_TRUE(p == Posicao(Sequencia{3, 3, 2, 0, 1, 0}, kDedosDo));
    EXPECT_NE(p.getChave(), antes);

    p.abafarCorda(0);
    EXPECT_EQ(p.getCasas()[0], -1);
    // Muting sets both fret -1 and finger 6.
    EXPECT_EQ(p.getDedos()[0], 6);
    EXPECT_FALSE(p.temNota(-1, 0));
    EXPECT_TRUE(p == Posicao(kCasasDo, Sequencia{6, 3, 2, 0, 1, 0}));

    // No length check, frets untouched.
    p.setDedos(Sequencia{0, 3});
    EXPECT_EQ(p.getCasas(), kCasasDo);
    // The key is rebuilt from the two fingers alone, 0+1 at bit 24 and 3+1 at bit 27. The six fret
    // nibbles 0x121340 are unchanged.
    EXPECT_EQ(p.getChave(), 0x121340LL | (1LL << 24) | (4LL << 27));
}

struct CasoIndice {
    int32_t corda;
    const char* mensagemSetNota;
    const char* mensagemTemNota;
};

// The cases are one past the last of six strings, a negative index and one far out of range. The
// two message forms are checked exactly as given.
const CasoIndice kIndices[] = {
    {6, "Indice invalido 6", "Indice invalido6"},
    {-1, "Indice invalido -1", "Indice invalido-1"},
    {100, "Indice invalido 100", "Indice invalido100"},
};

void esperarIndice(const std::function<void()>& acao, const char* mensagem, int32_t corda) {
    try {
        acao();
        ADD_FAILURE() << "no exception for " << mensagem;
    } catch (const OutOfBoundsException& e) {
        EXPECT_EQ(e.getMessage(), mensagem);
        EXPECT_EQ(e.index, corda);
        ASSERT_EQ(e.getTrace().size(), 1u);
        // Every call reports this same trace entry, whichever method threw.
        EXPECT_EQ(e.getTrace()[0], "PosicaoHarmonicaInstrumentoCordas::setNota(int ,int)");
    }
}

TEST_F(PosicaoDo, CordaForaDoIntervalo) {
    const int64_t chave = p.getChave();
    for (const auto& c : kIndices) {
        esperarIndice([&] { p.setNota(5, c.corda); }, c.mensagemSetNota, c.corda);
        esperarIndice([&] { p.abafarCorda(c.corda); }, c.mensagemSetNota, c.corda);
        esperarIndice([&] { (void)p.temNota(5, c.corda); }, c.mensagemTemNota, c.corda);
    }
    // None of the failed calls changed frets, fingers or key.
    EXPECT_EQ(p.getCasas(), kCasasDo);
    EXPECT_EQ(p.getDedos(), kDedosDo);
    EXPECT_EQ(p.getChave(), chave);

    // The index must lie below both sequences.
    p.setDedos(Sequencia{0, 3, 2});
    // With three fingers, string 3 fails even though six frets exist.
    esperarIndice([&] { p.setNota(1, 3); }, "Indice invalido 3", 3);
}

TEST(PosicaoHarmonica, MenorSomaCasas) {
    const Posicao baixa(kCasasDo, kDedosDo);                                   // 6
    const Posicao alta(Sequencia{8, 10, 10, 9, 8, 8}, Sequencia{1, 3, 4, 2, 1, 1});  // 53
    // The sums are 6 and 8+10+10+9+8+8 = 53.
    EXPECT_TRUE(Posicao::menorSomaCasas(&baixa, &alta));
    EXPECT_FALSE(Posicao::menorSomaCasas(&alta, &baixa));
    EXPECT_FALSE(Posicao::menorSomaCasas(&baixa, &baixa));
    // A null on either side gives false.
    EXPECT_FALSE(Posicao::menorSomaCasas(nullptr, &alta));
    EXPECT_FALSE(Posicao::menorSomaCasas(&baixa, nullptr));
}

// Equal fret sums: the easier shape first.
struct CasoFacilidade {
    const char* porque;
    Sequencia casasA, dedosA, casasB, dedosB;
};

// Ties are broken in this order: fret sum, then fingers used, then stretch, then lowest stopped
// fret.
TEST(PosicaoHarmonica, MaisFacilDesempataASoma) {
    // Barre case: fingers 1 and 3 make two fingers against three. Stretch case: 2-2 = 0 against
    // 3-1 = 2. Lower position case: both use two fingers with a stretch of 2, so the lowest fret
    // decides, 1 against 2.
    const CasoFacilidade casos[] = {
        {"lower sum first, whatever the fingers", {1, 1, 1, 0}, {1, 2, 3, 0}, {2, 2, 2, 0}, {1, 1, 1, 0}},
        // The rest sum 6.
        {"a barre counts once", {1, 1, 1, 3}, {1, 1, 1, 3}, {2, 2, 2, 0}, {1, 2, 3, 0}},
        {"fewer fingers", {3, 3, 0, 0}, {1, 2, 0, 0}, {1, 2, 3, 0}, {1, 2, 3, 0}},
        {"smaller stretch", {2, 2, 2, 0}, {1, 2, 3, 0}, {1, 2, 3, 0}, {1, 2, 3, 0}},
        {"lower position", {1, 1, 1, 3}, {1, 1, 1, 3}, {2, 4, 0, 0}, {1, 3, 0, 0}},
    };
    for (const auto& c : casos) {
        const Posicao a(c.casasA, c.dedosA);
        const Posicao b(c.casasB, c.dedosB);
        EXPECT_TRUE(Posicao::maisFacil(&a, &b)) << c.porque;
        EXPECT_FALSE(Posicao::maisFacil(&b, &a)) << c.porque;
    }
    const Posicao igual(Sequencia{2, 0, 1, 0}, Sequencia{2, 0, 1, 0});
    // A fingering is never easier than itself.
    EXPECT_FALSE(Posicao::maisFacil(&igual, &igual));
    EXPECT_FALSE(Posicao::maisFacil(nullptr, &igual));
    // Muted strings carry no finger, and a fingering with none stopped is at
    // the nut.
    EXPECT_EQ(Posicao(Sequencia{-1, 3, 2, 0, 1, 0}, Sequencia{6, 3, 2, 0, 1, 0}).dedosUsados(), 3);
    EXPECT_EQ(Posicao(Sequencia{0, 0, 0, 0}, Sequencia{0, 0, 0, 0}).casaMaisBaixa(), 0);
    EXPECT_EQ(Posicao(Sequencia{0, 0, 0, 0}, Sequencia{0, 0, 0, 0}).abertura(), 0);
    // The open string is ignored, so the stretch is 8-5 = 3.
    EXPECT_EQ(Posicao(Sequencia{5, 0, 7, 8}, Sequencia{1, 0, 3, 4}).abertura(), 3);
}

}  // namespace
