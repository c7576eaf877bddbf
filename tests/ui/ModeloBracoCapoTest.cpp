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

// Scale mode under a capo: the positions of the neck that starts at the
// capo, at their real frets (E minor pentatonic leaves its open strings for
// frets at or above the capo), the bar still drawn. Each note sounds as
// played there, and taking the capo off lays the scale out from the nut again.
TEST_F(ModeloBracoCapoTest, EscalaAcimaDoCapoComABarra) {
    // E minor pentatonic: from the nut it is played on open strings.
    ambiente.janela.tom = "E";
    ambiente.fachada.setCapo(0);
    ambiente.fachada.selecionarEscala("Minor pentatonic");
    braco.setOrientacao(0);
    braco.mostrarEscala();
    const EscalaExibicao semCapo = *braco.getEscalaExibida();
    const auto casasSemCapo = semCapo.getCasas();
    ASSERT_GT(std::count(casasSemCapo.begin(), casasSemCapo.end(), 0), 0);

    ambiente.fachada.setCapo(2);
    braco.setOrientacao(0);
    ambiente.fachada.desselecionarEscala();
    ambiente.fachada.selecionarEscala("Minor pentatonic");
    braco.mostrarEscala();
    ASSERT_TRUE(braco.exibindoEscala());
    const EscalaExibicao e = *braco.getEscalaExibida();
    EXPECT_TRUE(braco.item(TipoItemBraco::Capo).visivel);
    const auto afinacao = ambiente.fachada.getInstrumentoAtual()->getAfinacao();
    const auto casas = e.getCasas();
    const auto cordas = e.getCordas();
    std::vector<int> esperadas;
    for (size_t i = 0; i < casas.size(); ++i) {
        EXPECT_GE(casas[i], 2) << i;
        // E G A B D.
        const int classe = (afinacao[static_cast<size_t>(cordas[i])] + casas[i]) % 12;
        EXPECT_TRUE(classe == 4 || classe == 7 || classe == 9 || classe == 11 || classe == 2) << classe;
        EXPECT_EQ(braco.item(TipoItemBraco::BolinhaEscala, static_cast<int>(i)).retangulo.esquerda +
                      geometriaBraco::kLarguraItem / 2,
                  braco.getXCasas()[static_cast<size_t>(casas[i])]);
        esperadas.push_back(afinacao[static_cast<size_t>(cordas[i])] + casas[i]);
    }
    ambiente.gravador->limpar();
    braco.tocarEscala();
    std::vector<int> tocadas;
    for (const auto& m : ambiente.gravador->mensagens()) {
        if ((m.status & 0xF0) == 0x90 && m.dado2 > 0) tocadas.push_back(m.dado1);
    }
    EXPECT_EQ(tocadas, esperadas);

    ambiente.fachada.setCapo(0);
    ambiente.fachada.desselecionarEscala();
    ambiente.fachada.selecionarEscala("Minor pentatonic");
    braco.mostrarEscala();
    EXPECT_EQ(braco.getEscalaExibida()->getCasas(), semCapo.getCasas());
}

}  // namespace
