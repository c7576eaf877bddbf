/*
 * Checks textoContadorPosicoes in two forms: a plain index-and-total formatter, and a form that
 * takes the facade and the position the neck shows and prints a counter only when that position is
 * the facade's current one.
 */
#include <gtest/gtest.h>

#include "instruments/PosicaoHarmonicaInstrumentoCordas.h"
#include "ui/AmbienteBraco.h"
#include "ui/modelo/ContadorPosicoes.h"

namespace {

using Posicao = PosicaoHarmonicaInstrumentoCordas;

// Returns a copy, so a later proximaPosicao does not change the position a test is holding.
Posicao atual(Fachada& fachada) { return *dynamic_cast<const Posicao*>(fachada.getPosicaoAcordeAtual()); }

TEST(ContadorPosicoes, TextoDaPosicaoEDoTotal) {
    struct Caso {
        int indice, total;
        const char* texto;
    };
    // Indices are zero-based and shown one-based, so {2, 34} prints "3 / 34"; an index below zero
    // or equal to the total, or a zero total, gives an empty text.
    const Caso casos[] = {{0, 1, "1 / 1"}, {2, 34, "3 / 34"}, {33, 34, "34 / 34"}, {-1, 5, ""}, {5, 5, ""}, {0, 0, ""}};
    // Both languages expect the same texts, since the format holds only digits, spaces and a
    // slash.
    for (const char* idioma : {"English", kPortugues}) {
        IdiomaDeTeste lingua(idioma);
        ASSERT_TRUE(lingua.carregado());
        for (const auto& c : casos) EXPECT_EQ(textoContadorPosicoes(c.indice, c.total), c.texto) << c.indice;
    }
}

TEST(ContadorPosicoes, SegueOAcordeEODedilhadoDoBraco) {
    AmbienteBraco ambiente;
    Fachada& f = ambiente.fachada;
    // Every string muted, with no fingers.
    const Posicao vazio(std::vector<int32_t>(6, -1), std::vector<int32_t>(6, 0));
    EXPECT_EQ(textoContadorPosicoes(f, &vazio), "") << "no chord selected";

    for (const int instrumento : {0, 1}) {
        f.setInstrumento(instrumento);
        ASSERT_TRUE(f.setAcorde("C"));
        const Posicao primeira = atual(f);
        const std::string total = std::to_string(f.getNumeroPosicoes());
        EXPECT_EQ(textoContadorPosicoes(f, &primeira), "1 / " + total);
        f.proximaPosicao();
        // The neck still shows the first one: no counter until it shows the second.
        EXPECT_EQ(textoContadorPosicoes(f, &primeira), "");
        const Posicao segunda = atual(f);
        EXPECT_EQ(textoContadorPosicoes(f, &segunda), "2 / " + total);
        EXPECT_EQ(textoContadorPosicoes(f, nullptr), "");
    }

    // A chord nothing fingers shows its placeholder without a count.
    ASSERT_TRUE(f.setAcorde("C7(b9/#9/11/#11/13)"));
    const Posicao nada = atual(f);
    EXPECT_EQ(textoContadorPosicoes(f, &nada), "");
}

}  // namespace
