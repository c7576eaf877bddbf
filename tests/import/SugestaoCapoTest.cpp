#include "import/SugestaoCapo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "support/IdiomaDeTeste.h"

namespace {

using capotraste::Forma;

// The guitar as a beginner knows it: a handful of open chords, barres for the rest.
Forma formaDeIniciante(const std::string& cifra) {
    static const std::map<std::string, Forma> abertas = {
        {"C", Forma::Aberta}, {"D", Forma::Aberta}, {"E", Forma::Aberta}, {"G", Forma::Aberta},
        {"A", Forma::Aberta}, {"Am", Forma::Aberta}, {"Em", Forma::Aberta}, {"Dm", Forma::Aberta}};
    const auto f = abertas.find(cifra);
    return f != abertas.end() ? f->second : Forma::Pestana;
}

class SugestaoCapoTest : public ::testing::Test {
protected:
    IdiomaDeTeste idioma{"English"};
};

TEST_F(SugestaoCapoTest, CancaoEmSiBemolPedeCapoTresComFormasDeSol) {
    const auto posicoes = sugestaoCapo::avaliar({"Bb", "Gm", "Eb", "F"}, formaDeIniciante);
    ASSERT_EQ(posicoes.size(), 8u);
    EXPECT_EQ(posicoes[0].capo, 3);
    EXPECT_EQ(posicoes[0].pontos, 100);
    EXPECT_EQ(posicoes[0].formas, (std::vector<std::string>{"G", "Em", "C", "D"}));
    // Capo 1 (A F#m D E) loses only the F#m barre; no capo is all barres.
    EXPECT_EQ(posicoes[1].capo, 1);
    EXPECT_EQ(posicoes[1].formas, (std::vector<std::string>{"A", "F#m", "D", "E"}));
    EXPECT_EQ(posicoes[1].pontos, 83);
    const auto semCapo = std::find_if(posicoes.begin(), posicoes.end(), [](const auto& p) { return p.capo == 0; });
    EXPECT_EQ(semCapo->pontos, 33);
    EXPECT_EQ(semCapo->formas, (std::vector<std::string>{"Bb", "Gm", "Eb", "F"}));
}

// A chord played often weighs more than one played once; equal scores keep
// the lower capo first; part names and other words are no chords.
TEST_F(SugestaoCapoTest, PesoEmpateEPalavrasQueNaoSaoAcordes) {
    // E E E B: no capo keeps the three Es open; capo 2 (D D D A) is all open.
    auto p = sugestaoCapo::avaliar({"E", "E", "E", "Intro", "B"}, formaDeIniciante);
    EXPECT_EQ(p[0].capo, 2);
    EXPECT_EQ(p[0].formas, (std::vector<std::string>{"D", "A"}));
    const auto semCapo = std::find_if(p.begin(), p.end(), [](const auto& x) { return x.capo == 0; });
    EXPECT_EQ(semCapo->pontos, 83);  // three open Es and one barre B: 10 of 12
    // Only words that are no chords: nothing to rate.
    p = sugestaoCapo::avaliar({"Xyz"}, formaDeIniciante);
    EXPECT_TRUE(p.empty());
    // Every position of an all-open song scores the same: no capo comes first.
    p = sugestaoCapo::avaliar({"C"}, [](const std::string&) { return Forma::Aberta; });
    for (size_t i = 0; i < p.size(); ++i) EXPECT_EQ(p[i].capo, static_cast<int>(i));
}

}  // namespace
