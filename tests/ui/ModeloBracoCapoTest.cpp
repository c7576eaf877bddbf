// The neck under a capo: the bar across the strings on its fret, the shape's
// dots at their real frets, and the sounding pitches played.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "AmbienteBraco.h"

namespace {

class ModeloBracoCapoTest : public ::testing::Test {
protected:
    void TearDown() override { ambiente.fachada.setCapo(0); }
    AmbienteBraco ambiente;
    ModeloBraco braco{nullptr, false, 0};
};

TEST_F(ModeloBracoCapoTest, BarraNaCasaDoCapoEmCadaOrientacao) {
    for (int orientacao = 0; orientacao < 4; ++orientacao) {
        ambiente.fachada.setCapo(3);
        braco.setOrientacao(orientacao);
        const ItemBraco& barra = braco.item(TipoItemBraco::Capo);
        ASSERT_TRUE(barra.visivel) << orientacao;
        const auto& ys = braco.getYCordas();
        EXPECT_EQ(barra.retangulo.esquerda + barra.retangulo.largura / 2, braco.getXCasas()[3]) << orientacao;
        EXPECT_LT(barra.retangulo.topo, *std::min_element(ys.begin(), ys.end())) << orientacao;
        EXPECT_GT(barra.retangulo.topo + barra.retangulo.altura, *std::max_element(ys.begin(), ys.end()));
        ambiente.fachada.setCapo(0);
        braco.setOrientacao(orientacao);
        EXPECT_FALSE(braco.item(TipoItemBraco::Capo).visivel) << orientacao;
    }
}

// Capo 3, Bb: the open G shape raised by three, played as it sounds.
TEST_F(ModeloBracoCapoTest, FormaDeSolNoCapoTresSoaSiBemol) {
    ambiente.fachada.setCapo(3);
    braco.setOrientacao(0);
    ASSERT_TRUE(ambiente.fachada.setAcorde("Bb"));
    EXPECT_EQ(ambiente.fachada.getNomeFormaAtual(), "G");
    braco.mostrarPosicaoAtual();
    ASSERT_NE(braco.getPosicao(), nullptr);
    EXPECT_EQ(braco.getPosicao()->getCasas(), (std::vector<int32_t>{6, 5, 3, 3, 3, 6}));
    for (int s = 0; s < 6; ++s) {
        EXPECT_EQ(braco.item(TipoItemBraco::Bolinha, s).retangulo.esquerda + geometriaBraco::kLarguraItem / 2,
                  braco.getXCasas()[static_cast<size_t>(braco.getPosicao()->getCasas()[static_cast<size_t>(s)])]);
    }
    // The strings the capo holds take no finger; the shape's own fingers stay.
    EXPECT_EQ(braco.getPosicao()->getDedos(), (std::vector<int32_t>{2, 1, 0, 0, 0, 3}));
    EXPECT_TRUE(braco.item(TipoItemBraco::Capo).visivel) << "showing a chord keeps the bar";
    ambiente.gravador->limpar();
    braco.tocarAcorde();
    std::vector<int> tocadas;
    for (const auto& m : ambiente.gravador->mensagens()) {
        if ((m.status & 0xF0) == 0x90 && m.dado2 > 0) tocadas.push_back(m.dado1);
    }
    EXPECT_EQ(tocadas, (std::vector<int>{46, 50, 53, 58, 62, 70}));
}

}  // namespace
