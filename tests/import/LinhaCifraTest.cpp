// Chord lines and lyric lines, the chords each offers and their
// transposition, in both notations: the interpreter follows the language.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "import/LinhaCifra.h"
#include "support/IdiomaDeTeste.h"

namespace {

class LinhaCifraTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override { ASSERT_TRUE(idioma.carregado()); }
    IdiomaDeTeste idioma{GetParam()};
};

TEST_P(LinhaCifraTest, ClassificacaoEAcordesOferecidos) {
    struct Case {
        std::string linha;
        TipoLinha tipo;
        std::vector<std::string> acordes;
    };
    const Case casos[] = {
        {"Am   F    Dm  G", TipoLinha::Acordes, {"Am", "F", "Dm", "G"}},
        // Song parts and repeats are skipped when classifying, still offered on import.
        {"Intro: Am F 2x", TipoLinha::Acordes, {"Intro:", "Am", "F", "2x"}},
        {"Tom: G   Refr\xE3o", TipoLinha::Acordes, {"Tom:", "G", "Refr\xE3o"}},
        {"Dm | G7 | C", TipoLinha::Acordes, {"Dm", "|", "G7", "|", "C"}},
        {"Am7(9)/G  C7M  Bb7/D  F#m7(b5)  E\xBA", TipoLinha::Acordes,
         {"Am7(9)/G", "C7M", "Bb7/D", "F#m7(b5)", "E\xBA"}},
        {"Amazing [Am]grace, how [F]sweet the sound", TipoLinha::Letra, {"Am", "F"}},
        {"[C#m7M(b9)(#11)/Gb] is too long, [Cm7M(b9)(#11)/Gb] is not", TipoLinha::Letra, {"Cm7M(b9)(#11)/Gb"}},
        {"Amazing grace", TipoLinha::Letra, {}},
        // "A" and "E" read as chords: a line of them is a chord line.
        {"A E", TipoLinha::Acordes, {"A", "E"}},
        // A rejected candidate ends the examination: "Cx" is no chord symbol.
        {"Cx G", TipoLinha::Letra, {}},
        {"", TipoLinha::Acordes, {}},
        {"-- 1 2 3 --", TipoLinha::Acordes, {"--", "1", "2", "3", "--"}},
        // Lines as people paste them: labels, directions, repeat and bar signs around the chords.
        {"Intro: Am F C G (x2)", TipoLinha::Acordes, {"Intro:", "Am", "F", "C", "G", "(x2)"}},
        {"Am F C G x2", TipoLinha::Acordes, {"Am", "F", "C", "G", "x2"}},
        {"N.C. Dm7 G7 C", TipoLinha::Acordes, {"N.C.", "Dm7", "G7", "C"}},
        {"| Am | F :|", TipoLinha::Acordes, {"|", "Am", "|", "F", ":|"}},
        {"|Am |F :|", TipoLinha::Acordes, {"Am", "F", ":|"}},
        {"[Pre-Chorus]", TipoLinha::Acordes, {"Pre-Chorus"}},
        {"Ponte: Em7 A7(4) [2X]", TipoLinha::Acordes, {"Ponte:", "Em7", "A7(4)", "2X"}},
        {"Outro: C (let ring)", TipoLinha::Acordes, {"Outro:", "C", "(let", "ring)"}},
        // A remark in parentheses still leaves words outside them a lyric.
        {"(s\xF3 voz) Fica comigo", TipoLinha::Letra, {}},
        // One-letter words: chords only where nothing else reads as a word.
        {"E final", TipoLinha::Letra, {}},
        {"a solo", TipoLinha::Letra, {}},
        {"Solo: A E", TipoLinha::Acordes, {"Solo:", "A", "E"}},
        {"E  A  (2x)", TipoLinha::Acordes, {"E", "A", "(2x)"}},
        // A word past the first 500 characters does not make a lyric line.
        {"C" + std::string(499, ' ') + "word", TipoLinha::Acordes, {"C"}},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(linhaCifra::classificar(c.linha), c.tipo) << c.linha;
        EXPECT_EQ(linhaCifra::acordes(c.linha), c.acordes) << c.linha;
    }
}

TEST_P(LinhaCifraTest, AcordesGuardamAColunaSobreALetra) {
    struct Case {
        std::string linha;
        DirecaoTransposicao direcao;
        std::string resultado;
    };
    const Case casos[] = {
        // Growing chords take blanks from the gap after them; the next chord stays put.
        {"Am       F        C      G", kTransporAcima, "A#m      F#       C#     G#"},
        {"Am   F    Dm  G", kTransporAcima, "A#m  F#   D#m G#"},
        {"Am   F    Dm  G", kTransporAbaixo, "Abm  E    Dbm Gb"},
        // Touching: a single blank is never given up; the rest moves by the least needed.
        {"Am F Dm G", kTransporAcima, "A#m F# D#m G#"},
        // Shrinking leaves blanks instead of pulling the rest left.
        {"C#m  D", kTransporAbaixo, "Cm   Db"},
        {"C#m  G  (2x)", kTransporAbaixo, "Cm   Gb (2x)"},
        {"Bb  Eb/G  Am7(9)/G", kTransporAcima, "B   E/G#  A#m7(9)/G#"},
        // End of line: nothing after the last chord moves or is cut.
        {"  G   Em", kTransporAcima, "  G#  Fm"},
        {"C#m  G  lyric-free", kTransporAbaixo, "C#m  G  lyric-free"},  // "lyric-free" makes it a lyric line
        {"Intro: Am F 2x", kTransporAcima, "Intro: A#m F# 2x"},
        {"Dm | G7 | C", kTransporAcima, "D#m | G#7 | C#"},
        // Bar and repeat signs glued to a chord stay around it.
        {"|Am   |F    :|", kTransporAcima, "|A#m  |F#   :|"},
        {"(C#m  G)", kTransporAbaixo, "(Cm   Gb)"},
        // Brackets in a gap stay; only blanks are taken or added.
        {"[C#m]  [D]", kTransporAbaixo, "[Cm]   [Db]"},
        // Bracket chords in lyrics are replaced where they stand.
        {"Amazing [Am]grace, how [F]sweet the sound", kTransporAcima, "Amazing [A#m]grace, how [F#]sweet the sound"},
        {"[C#m]Love you [E] so", kTransporAbaixo, "[Cm]Love you [Eb] so"},
        {"[C#m7M(b9)(#11)/Gb] long, [Cm7M(b9)(#11)/Gb] not", kTransporAcima,
         "[C#m7M(b9)(#11)/Gb] long, [C#m7M(b9)(#11)/G] not"},
        // Text the interpreter refuses stays; so do chords beyond the searched part.
        {"[Chorus] sing [G]", kTransporAcima, "[Chorus] sing [G#]"},
        {"C" + std::string(498, ' ') + "C#m", kTransporAbaixo, "B" + std::string(498, ' ') + "C#m"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(linhaCifra::transpor(c.linha, 1, c.direcao), c.resultado) << c.linha;
    }
}

TEST_P(LinhaCifraTest, IdaEVoltaDevolveALinhaOndeNenhumAcordeSeMoveu) {
    const std::string linhas[] = {
        "Am       F        C      G", "Cm  D   Ebm7(9)  G/B", "  E7   A7  |  B7  :|", "Intro: Am  F  (x2)",
    };
    for (const auto& linha : linhas) {
        const std::string acima = linhaCifra::transpor(linha, 1, kTransporAcima);
        EXPECT_EQ(linhaCifra::transpor(acima, 1, kTransporAbaixo), linha) << acima;
    }
}

TEST_P(LinhaCifraTest, AcidentesEscolhidos) {
    struct Case {
        std::string cifra;
        DirecaoTransposicao direcao;
        Acidentes acidentes;
        std::string resultado;
    };
    const Case casos[] = {
        {"E", kTransporAcima, Acidentes::Bemois, "F"},
        {"A/C#", kTransporAcima, Acidentes::Bemois, "Bb/D"},
        {"D#m7", kTransporAcima, Acidentes::Bemois, "Em7"},
        {"Gm", kTransporAcima, Acidentes::Bemois, "Abm"},
        {"Gm", kTransporAcima, Acidentes::PelaDirecao, "G#m"},
        {"Bb/D", kTransporAbaixo, Acidentes::Sustenidos, "A/C#"},
        {"Ab7", kTransporAbaixo, Acidentes::Sustenidos, "G7"},
        {"C", kTransporAbaixo, Acidentes::PelaDirecao, "B"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(linhaCifra::transporCifra(c.cifra, 1, c.direcao, c.acidentes), c.resultado) << c.cifra;
    }
    EXPECT_EQ(linhaCifra::transpor("D  A/C#  Bm", 3, kTransporAcima, Acidentes::Bemois), "F  C/E   Dm");
}

TEST_P(LinhaCifraTest, SubstituicoesSoOndeALinhaMuda) {
    // Only what differs is replaced: the window keeps the rest of its own text.
    const std::vector<Substituicao> esperadas = {{1, 1, "#m"}, {4, 2, "F#"}, {9, 3, "D#m"}, {13, 2, "G#"}};
    EXPECT_EQ(linhaCifra::substituicoesTransposicao("Am   F    Dm  G", 1, kTransporAcima), esperadas);
    // A step count of several semitones, and none.
    EXPECT_EQ(linhaCifra::transpor("Am  | C", 2, kTransporAcima), "Bm  | D");
    EXPECT_EQ(linhaCifra::transpor("Db  C", 0, kTransporAcima), "Db  C");
}

INSTANTIATE_TEST_SUITE_P(Notacoes, LinhaCifraTest, ::testing::Values("English", kPortugues),
                         [](const auto& info) { return std::string(info.index == 0 ? "Internacional" : "Brasileira"); });

}  // namespace
