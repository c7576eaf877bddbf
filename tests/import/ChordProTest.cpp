// ChordPro songs: directives, the chords they hold, and the way to chords over
// lyrics and back; the key a sheet is in and the accidentals it asks for.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "import/ChordPro.h"
#include "import/FolhaCifra.h"
#include "support/IdiomaDeTeste.h"

namespace {

const char* const kChordPro =
    "{title: Beira do Mar}\n"
    "{key: Am}\n"
    "{c: Intro}\n"
    "[Am] [F] [C] [G] (x2)\n"
    "\n"
    "[Am]Na beira do [F]mar eu vi\n"
    "A [C]lua nas[G]cer\n"
    "{soc}\n"
    "[F]Vem, mo[G]rena\n"
    "{eoc}\n"
    "{x_color: red}\n"
    "# tocar leve\n";

const char* const kTexto =
    "Beira do Mar\n"
    "Key: Am\n"
    "\n"
    "[Intro]\n"
    "Am F C G (x2)\n"
    "\n"
    "Am          F\n"
    "Na beira do mar eu vi\n"
    "  C      G\n"
    "A lua nascer\n"
    "[Chorus]\n"
    "F      G\n"
    "Vem, morena\n"
    "{x_color: red}\n"
    "# tocar leve\n";

TEST(ChordPro, Diretivas) {
    struct Case {
        std::string linha;
        bool ehDiretiva;
        std::string nome, valor;
    };
    const Case casos[] = {
        {"{title: Beira do Mar}", true, "title", "Beira do Mar"},
        {"  {t:Samba}  ", true, "t", "Samba"},
        {"{soc}", true, "soc", ""},
        {"{Comment: Refr\xE3o 2x}", true, "comment", "Refr\xE3o 2x"},
        {"{key: Bb}", true, "key", "Bb"},
        {"[Am]{not a directive}", false, "", ""},
        {"{}", false, "", ""},
        {"{a} {b}", false, "", ""},
    };
    for (const auto& c : casos) {
        const auto d = chordPro::diretiva(c.linha);
        ASSERT_EQ(d.has_value(), c.ehDiretiva) << c.linha;
        if (!d) continue;
        EXPECT_EQ(d->nome, c.nome);
        EXPECT_EQ(d->valor, c.valor);
    }
}

TEST(ChordPro, SoColchetesEOTomSaoAcordes) {
    IdiomaDeTeste idioma;
    EXPECT_EQ(folhaCifra::detectarFormato(kChordPro), FormatoFolha::ChordPro);
    EXPECT_EQ(folhaCifra::detectarFormato("[Am]Na beira do [F]mar"), FormatoFolha::Texto);
    const std::vector<std::string> esperados = {"Am", "Am", "F", "C", "G", "Am", "F", "C", "G", "F", "G"};
    EXPECT_EQ(folhaCifra::acordes(kChordPro, FormatoFolha::ChordPro), esperados);
    // "A" and "E" among the words of a ChordPro line are words, never chords.
    EXPECT_EQ(folhaCifra::transpor("{key: E}\n[E]A [A]E\n", 1, kTransporAcima, FormatoFolha::ChordPro),
              "{key: F}\n[F]A [A#]E\n");
    EXPECT_EQ(folhaCifra::titulo(kChordPro, FormatoFolha::ChordPro), "Beira do Mar");
}

TEST(ChordPro, ParaTextoComCadaAcordeSobreSuaSilaba) {
    IdiomaDeTeste idioma;
    EXPECT_EQ(chordPro::paraTexto(kChordPro), kTexto);
    // Two chords on one syllable: the words make room.
    EXPECT_EQ(chordPro::paraTexto("[Am7(9)][D]Sol\n"), "Am7(9) D\n       Sol\n");
}

TEST(ChordPro, IdaEVoltaSemPerderAcordeNemLetra) {
    struct Case {
        const char* idioma;
        std::string texto;
    };
    const Case casos[] = {
        {"English", kTexto},
        {"English", "River Song\nCapo: 2\n\nG          C\nDown by the river\n|Am |F :|\n"},
        {kPortugues, "Tom: Dm\nDm        A7\nA noite fria\nE final\n[Refr\xE3o]\nGm  A7  (2x)\n"},
    };
    for (const auto& c : casos) {
        IdiomaDeTeste idioma(c.idioma);
        const std::string cp = folhaCifra::converter(c.texto, FormatoFolha::Texto, FormatoFolha::ChordPro);
        EXPECT_EQ(folhaCifra::detectarFormato(cp), FormatoFolha::ChordPro) << cp;
        EXPECT_EQ(folhaCifra::converter(cp, FormatoFolha::ChordPro, FormatoFolha::Texto), c.texto) << cp;
    }
    IdiomaDeTeste idioma;
    const std::string texto = chordPro::paraTexto(kChordPro);
    EXPECT_EQ(chordPro::paraTexto(chordPro::deTexto(texto)), texto);
}

TEST(TonalidadeFolha, TomDaFolhaEAcidentes) {
    IdiomaDeTeste idioma;
    struct Case {
        std::string folha;
        Tonalidade tom;
        bool bemois;
    };
    const Case casos[] = {
        {"E  B  C#m  A\nsing along\n", {4, false}, false},
        {"Dm   Gm   A7  Dm\n", {2, true}, true},
        // The key stated wins over the chords.
        {"Tom: Eb\nCm  Ab  Bb\n", {3, false}, true},
        // First chord and most common root disagree on accidentals: the common root rules.
        {"A7  Dm  Gm  Dm  Dm\n", {2, true}, true},
        // They agree (relative keys): the first chord stands.
        {"Am  C  C  G\n", {9, true}, false},
    };
    for (const auto& c : casos) {
        const auto tom = folhaCifra::tonalidade(c.folha);
        ASSERT_TRUE(tom.has_value()) << c.folha;
        EXPECT_EQ(*tom, c.tom) << c.folha;
        EXPECT_EQ(folhaCifra::escritaComBemois(*tom), c.bemois) << c.folha;
    }
    EXPECT_FALSE(folhaCifra::tonalidade("only words here\n").has_value());
}

TEST(TonalidadeFolha, GrafiaPeloTomDeChegada) {
    IdiomaDeTeste idioma;
    struct Case {
        std::string folha;
        DirecaoTransposicao direcao;
        GrafiaTransposicao grafia;
        std::string resultado;
    };
    const Case casos[] = {
        // E up to F: a flat key, so Bb, Eb and Ab; by direction, sharps as before.
        {"E    A    B   C#m  G#m\n", kTransporAcima, GrafiaTransposicao::Tom, "F    Bb   C   Dm   Am\n"},
        {"E    A    B   C#m  G#m\n", kTransporAcima, GrafiaTransposicao::Direcao, "F    A#   C   Dm   Am\n"},
        {"E  A/C#  B7/D#\n", kTransporAcima, GrafiaTransposicao::Tom, "F  Bb/D  C7/E\n"},
        // Ab down to G: a sharp key, even going down.
        {"Ab   Db   Eb7  Fm\n", kTransporAbaixo, GrafiaTransposicao::Tom, "G    C    D7   Em\n"},
        {"Bbm  Ebm  F7\n", kTransporAbaixo, GrafiaTransposicao::Tom, "Am   Dm   E7\n"},
        {"Dm   Gm   A7\n", kTransporAcima, GrafiaTransposicao::Tom, "Ebm  Abm  Bb7\n"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(folhaCifra::transpor(c.folha, 1, c.direcao, FormatoFolha::Texto, c.grafia), c.resultado) << c.folha;
    }
}

}  // namespace
