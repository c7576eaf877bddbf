// ChordPro songs: directives, the chords they hold, and the way to chords over
// lyrics and back; the key a sheet is in and the accidentals it asks for.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "import/ChordPro.h"
#include "import/FolhaCifra.h"
#include "support/ConteudoFolha.h"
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

// F#/Gb and C#/Db (and D#m/Ebm, A#m/Bbm) are keys either way: the song keeps to its side of
// the circle of fifths, or to the accidentals it writes.
TEST(TonalidadeFolha, TomDeDoisModosSegueOQueAFolhaEscreve) {
    IdiomaDeTeste idioma;
    struct Case {
        std::string folha;
        int semitons;
        DirecaoTransposicao direcao;
        std::string resultado;
    };
    const Case casos[] = {
        // A whole octave leaves a song in F# or Gb, D#m or Ebm as it was written.
        {"F#   B    C#7  D#m\n", 12, kTransporAbaixo, "F#   B    C#7  D#m\n"},
        {"Gb   Ebm  Db7\n", 12, kTransporAcima, "Gb   Ebm  Db7\n"},
        {"D#m  G#m  A#7\n", 12, kTransporAbaixo, "D#m  G#m  A#7\n"},
        {"Ebm  Abm  Bb7\n", 12, kTransporAcima, "Ebm  Abm  Bb7\n"},
        {"C#   F#   G#7\n", 12, kTransporAbaixo, "C#   F#   G#7\n"},
        // E (written with sharps) up a tone lands in F#; Ab (flats) down a tone in Gb.
        {"E    A    B7   C#m\n", 2, kTransporAcima, "F#   B    C#7  D#m\n"},
        {"Ab   Db   Eb7  Fm\n", 2, kTransporAbaixo, "Gb   B    Db7  Ebm\n"},
        // G with an F# in the bass going down stays in sharps; F with its Bb going up takes flats.
        {"G    D/F# Em   C\n", 1, kTransporAbaixo, "F#   C#/F D#m  B\n"},
        {"F    Bb   C7\n", 1, kTransporAcima, "Gb   B    Db7\n"},
        // D down to C#/Db: the sheet writes F#m, so sharps; without accidentals, flats.
        {"D    F#m  G    A7\n", 1, kTransporAbaixo, "C#   Fm   F#   G#7\n"},
        {"C    F    G7\n", 1, kTransporAcima, "Db   Gb   Ab7\n"},
        {"Em   Am   B7\n", 1, kTransporAbaixo, "D#m  G#m  A#7\n"},
        {"Am   Dm   E7\n", 6, kTransporAcima, "Ebm  Abm  Bb7\n"},
        {"Am   F#m  E7\n", 6, kTransporAcima, "D#m  Cm   A#7\n"},
        // G down to F#/Gb with a borrowed Bb: the key's side, not the odd chord, decides.
        {"G    Bb   C    G\n", 1, kTransporAbaixo, "F#   A    B    F#\n"},
        {"Cm   Fm   G7\n", 2, kTransporAbaixo, "Bbm  Ebm  F7\n"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(folhaCifra::transpor(c.folha, c.semitons, c.direcao, FormatoFolha::Texto, GrafiaTransposicao::Tom),
                  c.resultado)
            << c.folha << " " << c.semitons;
    }
    EXPECT_EQ(folhaCifra::acidentesEscritos("Bb  Eb/G  F#\n"), Acidentes::Bemois);
    EXPECT_EQ(folhaCifra::acidentesEscritos("C  G  Am\n"), Acidentes::PelaDirecao);
    EXPECT_EQ(folhaCifra::acidentesEscritos("[Bb]Mar [C#]sol\n", FormatoFolha::ChordPro), Acidentes::PelaDirecao);
}

// Sheets the fuzzer mangled: to ChordPro and back, no chord and no word lost or invented.
TEST(ChordPro, IdaEVoltaGuardaAcordesEPalavras) {
    struct Case {
        const char* idioma;
        std::string folha;
    };
    const Case casos[] = {
        {"English",
         "River Song\nKey: G\nCapo: 2\n\n[Verse 1]English G  C  G 2x(   D)\n|Am   |F    :|\n"
         "N.C. Dm7     C666666666666666666666666666666666666666666666666666666\nDown by the river\nE final\n"},
        {"English",
         "River Song\nKey: G\nC :pang\nKey: G\nC :pao2\n\n[Verse 1]English G  C  G 2x(   Dm \n A|) |F    :|\n"
         "N.C. Dm7     C\nDown by the river\no2\n"},
        {"English",
         "Amazing rac (eGtrad            Em      \nKey :G\nCapo: 1\n\n[Verse 1]English G  C  G 2x(  6         C       G\r\n"
         "I once was lost, but now am found\r\nEm       D4       G \x01\x12" "C/G  G\r\nWas blind, but now I se1e\r\n"},
        {kPortugues,
         "Amazing\xA1\xA1\xA1\xA1\xA1\xA1\xA1\xA1\xA1\xA1\xA1\xA1\xA1\xA1\xA1\xA1 Grace (tidaoinr: G  C  G  D7  2x\r\n\r\n"
         "G           [^^^^^^^\xA1\xA1\xA1\xA1\xA1\xA1\xA1\xA1\xA1\xA1\xA1\xA1\xA1\xA1\xA1\xA1\xA1\xA1[^^^^^^^\xA1\xA1\xA1"
         "Intro\x01:|\n D. C  G  D  (x2)\nr Song\nKey: G\nCapo: 2\n=[Vapo: \xA1Intr2\n=[Ve"},
        {"English", "RiIntro: G  C  G  D  (x2)\n|\xBBm   | [F)] [C] []GA[m]\xFF [FC\nDown by the river\nE final\n"},
        {"English", "Grace\r\nTom: G\r\xA1\xA1[^^^\xA1Intro\x01:|\nDown by the river\n"},
        {"English", "River Song\nKey: (G\nCapo: 2\n\n[V6r \n|owne\"\nE final\n"},
        {"English", "R)ver Song\nKey: G\nCap: G\nC\n[Verse 1]\nIntAoG  :r C  G 2x(n/cD)\n|Am   |F    g\n"
                    "Key [C] 2G] (: G\nC\n[\xAAerse 1: G\nCapdm7: CG\nC\n[V\n"},
    };
    for (const auto& c : casos) {
        IdiomaDeTeste idioma(c.idioma);
        const std::string cp = folhaCifra::converter(c.folha, FormatoFolha::Texto, FormatoFolha::ChordPro);
        const std::string devolta = folhaCifra::converter(cp, FormatoFolha::ChordPro, FormatoFolha::Texto);
        const auto acordes = conteudoFolha::acordes(c.folha, FormatoFolha::Texto);
        EXPECT_EQ(conteudoFolha::acordes(cp, FormatoFolha::ChordPro), acordes) << c.folha << "\n--\n" << cp;
        EXPECT_EQ(conteudoFolha::acordes(devolta, FormatoFolha::Texto), acordes) << cp << "\n--\n" << devolta;
        EXPECT_EQ(conteudoFolha::palavras(devolta), conteudoFolha::palavras(c.folha)) << cp << "\n--\n" << devolta;
    }
}

}  // namespace
