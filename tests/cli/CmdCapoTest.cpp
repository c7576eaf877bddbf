/*
 * Checks the --capo option across chord, generate, scale and sheet-capo. Under a capo the CLI
 * reports the familiar shape and the real frets it lands on, every fingering sounds the typed
 * chord at or above the capo, capo 0 gives byte-identical output to no capo, and bad values are
 * refused. sheet-capo reads a song sheet on standard input and returns eight capo positions ranked
 * by score. The classes helper and the case structs feed the table-driven tests.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "support/RodarCli.h"

namespace {

// Reduces MIDI pitches to pitch classes 0–11, collapsing octaves and doubled notes: 46 50 53 58 62
// 70 gives {10, 2, 5}.
std::set<int> classes(const nlohmann::json& alturas) {
    std::set<int> c;
    for (const auto& a : alturas) c.insert(a.get<int>() % 12);
    return c;
}

// The primeira field holds frets at their real numbers, so the G shape 3 2 0 0 0 3 under capo 3
// becomes 6 5 3 3 3 6.
struct CasoCapo {
    const char* cifra;
    const char* capo;
    const char* forma;
    std::vector<int> primeira;
};

// The first fingering under a capo is the shape a guitarist knows, at its real frets.
TEST(CmdCapo, AcordeComCapoMostraAFormaNasCasasReais) {
    const CasoCapo casos[] = {
        {"Bb", "3", "G", {6, 5, 3, 3, 3, 6}},
        {"Eb", "1", "D", {-1, -1, 1, 3, 4, 3}},
        {"F#m", "2", "Em", {2, 4, 4, 2, 2, 2}},
        {"B7", "2", "A7", {-1, 2, 4, 2, 4, 2}},
    };
    for (const auto& c : casos) {
        const SaidaCli s = rodarCliJson({"chord", c.cifra, "--capo", c.capo});
        ASSERT_EQ(s.status, 0) << c.cifra << s.erros;
        const auto j = s.json();
        EXPECT_EQ(j["name"], c.cifra);
        EXPECT_EQ(j["capo"], std::stoi(c.capo));
        EXPECT_EQ(j["shape"], c.forma) << c.cifra;
        EXPECT_EQ(j["fingerings"][0]["frets"].get<std::vector<int>>(), c.primeira) << c.cifra;
    }
}

// Every fingering under a capo sounds the typed chord and lies at or above the capo.
TEST(CmdCapo, CadaDedilhadoSoaOAcorde) {
    for (const char* instrumento : {"0", "1", "2"}) {
        // The union of pitch classes over all capo-free fingerings of Bb is the reference set;
        // each capoed fingering must stay inside it and contain class 10.
        const auto semCapo = rodarCliJson({"chord", "Bb", "--instrument", instrumento}).json();
        std::set<int> notasDoAcorde;
        for (const auto& d : semCapo["fingerings"]) {
            const auto c = classes(d["pitches"]);
            notasDoAcorde.insert(c.begin(), c.end());
        }
        for (const char* comando : {"chord", "generate"}) {
            const SaidaCli s = rodarCliJson({comando, "Bb", "--instrument", instrumento, "--capo", "3"});
            ASSERT_EQ(s.status, 0) << comando << s.erros;
            const auto dedilhados = s.json()["fingerings"];
            ASSERT_FALSE(dedilhados.empty()) << comando << " " << instrumento;
            for (const auto& d : dedilhados) {
                const auto c = classes(d["pitches"]);
                EXPECT_TRUE(c.count(10)) << d;  // the root, Bb
                for (const int n : c) EXPECT_TRUE(notasDoAcorde.count(n)) << d;
                // Muted strings are exempt; a shape's open string reads as fret 3, the capo
                // itself.
                for (const int casa : d["frets"].get<std::vector<int>>()) EXPECT_TRUE(casa == -1 || casa >= 3) << d;
            }
        }
    }
}

// The text box of a shape under the capo hangs from the capo: the strings it
// holds are open above a "#" line that names it, the frets below are the real
// ones; a shape high up the neck starts at its own lowest fret.
TEST(CmdCapo, DiagramaDeTextoPendeDoCapo) {
    const SaidaCli s = rodarCli({"chord", "Bb", "--capo", "3"});
    ASSERT_EQ(s.status, 0) << s.erros;
    // "o o o" marks the three strings left sounding at the capo, and the rows below are numbered
    // from fret 4. Finger 1 sits on the second string at 5, and fingers 2 and 3 on the outer
    // strings at 6, matching frets 6 5 3 3 3 6.
    EXPECT_NE(s.saida.find("1. Bb  frets 6 5 3 3 3 6  fingers 2 1 0 0 0 3  pitches 46 50 53 58 62 70  bass Bb\n"
                           "       o o o\n"
                           "   ###########  capo 3\n"
                           "   | | | | | |  4\n"
                           "   | 1 | | | |  5\n"
                           "   2 | | | | 3  6\n"
                           "   | | | | | |  7\n"),
              std::string::npos)
        << s.saida;
    // Frets 6 8 8 7 6 6 lie wholly above the capo, so the box has no open-string marks, a '-' top
    // line and a first row at fret 6.
    EXPECT_NE(s.saida.find("3. Bb  frets 6 8 8 7 6 6  fingers 1 3 4 2 1 1  pitches 46 53 58 62 65 70  bass Bb\n"
                           "\n"
                           "   -----------\n"
                           "   1 | | | 1 1  6\n"),
              std::string::npos)
        << s.saida;
    const SaidaCli g = rodarCli({"generate", "D", "--capo", "2"});
    ASSERT_EQ(g.status, 0) << g.erros;
    EXPECT_NE(g.saida.find("###########  capo 2\n"), std::string::npos) << g.saida;
}

TEST(CmdCapo, CapoZeroNaoMudaNada) {
    for (const char* comando : {"chord", "generate"}) {
        for (const char* cifra : {"Bb", "C", "F#m7"}) {
            // Output is compared byte for byte, text included, for both commands.
            EXPECT_EQ(rodarCliJson({comando, cifra, "--capo", "0"}).saida, rodarCliJson({comando, cifra}).saida)
                << comando << " " << cifra;
        }
    }
}

TEST(CmdCapo, CapoInvalidoEErroDeUso) {
    // -1, 10 and x are all refused with a nonzero status and an error that names --capo.
    for (const char* capo : {"-1", "10", "x"}) {
        const SaidaCli s = rodarCli({"chord", "C", "--capo", capo});
        EXPECT_NE(s.status, 0) << capo;
        EXPECT_NE(s.erros.find("--capo"), std::string::npos) << capo << s.erros;
    }
}

}  // namespace

namespace {

struct CasoCancao {
    const char* arquivo;
    int capo;
    std::vector<std::string> formas;
};

// Songs of both traditions, rated against the delivered chord database.
TEST(CmdCapo, SugestaoParaCadaCancao) {
    // Each case gives the song file, the best capo and the shapes of the top position as the CLI
    // lists them.
    const CasoCancao casos[] = {
        {"samba-em-si-bemol.txt", 3, {"G", "E7", "Am", "D7", "G7", "C", "Cm"}},
        {"balada-em-la-bemol.txt", 1, {"G", "Em", "C", "D"}},
        {"bossa-em-fa.txt", 5, {"C7M", "Am7", "Dm7", "G7", "Em7"}},
        {"baiao-em-fa-sustenido-menor.txt", 2, {"Em", "C", "G", "D"}},
        {"blues-em-mi.txt", 0, {"E7", "A7", "B7"}},
        // A walking bass: the slash shapes D/F# and A/C# are hand-made open shapes too.
        {"cancao-em-mi-bemol-baixo-andando.txt", 1, {"D", "D/F#", "G", "A/C#", "Bm", "Bm/A", "A7"}},
    };
    for (const auto& c : casos) {
        // BRELVIO_TEST_DATA_DIR is a macro for the data directory; binary mode keeps the file's
        // bytes untouched.
        std::ifstream arquivo(std::string(BRELVIO_TEST_DATA_DIR) + "/capo/" + c.arquivo, std::ios::binary);
        const std::string folha{std::istreambuf_iterator<char>(arquivo), std::istreambuf_iterator<char>()};
        ASSERT_FALSE(folha.empty()) << c.arquivo;
        const SaidaCli s = rodarCliComEntrada(folha, {"--json", "sheet-capo", "--utf8"});
        ASSERT_EQ(s.status, 0) << c.arquivo << s.erros;
        const auto posicoes = s.json()["positions"];
        // Exactly eight positions come back, and scores may tie but never rise down the list.
        ASSERT_EQ(posicoes.size(), 8u) << c.arquivo;
        EXPECT_EQ(posicoes[0]["capo"], c.capo) << c.arquivo;
        EXPECT_EQ(posicoes[0]["shapes"].get<std::vector<std::string>>(), c.formas) << c.arquivo;
        for (size_t i = 1; i < posicoes.size(); ++i) {
            EXPECT_GE(posicoes[i - 1]["score"].get<int>(), posicoes[i]["score"].get<int>()) << c.arquivo;
        }
    }
}

TEST(CmdCapo, FolhaSemAcordesNaoTemPosicoes) {
    // A sheet with no chord symbols is not an error; it just yields no positions.
    const SaidaCli s = rodarCliComEntrada("La la la\n", {"--json", "sheet-capo"});
    ASSERT_EQ(s.status, 0);
    EXPECT_TRUE(s.json()["positions"].empty());
}

}  // namespace

namespace {

// D major under capo 2 is played with the C major shapes: every note at or
// above the capo and in the scale; capo 0 is the scale without a capo.
TEST(CmdCapo, EscalaComCapoFicaAcimaDoCapoENaTonalidade) {
    // Offsets 0 2 4 5 7 9 11 from key 2 give the D major classes listed in dMaior below.
    const std::vector<std::string> escala = {"scale", "--offsets", "0 2 4 5 7 9 11", "--key", "2"};
    auto comCapo = escala;
    comCapo.insert(comCapo.end(), {"--capo", "2"});
    const SaidaCli s = rodarCliJson(comCapo);
    ASSERT_EQ(s.status, 0) << s.erros;
    const std::vector<int> afinacao = {40, 45, 50, 55, 59, 64};
    const std::set<int> dMaior = {2, 4, 6, 7, 9, 11, 1};
    const auto posicoes = s.json()["positions"];
    ASSERT_FALSE(posicoes.empty());
    bool usaOCapo = false;
    for (const auto& p : posicoes) {
        const auto casas = p["frets"].get<std::vector<int>>();
        const auto cordas = p["strings"].get<std::vector<int>>();
        for (size_t n = 0; n < casas.size(); ++n) {
            EXPECT_GE(casas[n], 2) << p;
            usaOCapo = usaOCapo || casas[n] == 2;
            // Strings index afinacao from the lowest string: string 0 at fret 2 sounds 42, class
            // 6, which is in D major.
            EXPECT_TRUE(dMaior.count((afinacao[static_cast<size_t>(cordas[n])] + casas[n]) % 12)) << p;
        }
    }
    // At least one note must sit exactly at fret 2, where the open strings of the shapes now
    // sound.
    EXPECT_TRUE(usaOCapo) << "open strings of the shapes sound at the capo";
    auto semCapo = escala;
    semCapo.insert(semCapo.end(), {"--capo", "0"});
    EXPECT_EQ(rodarCliJson(semCapo).saida, rodarCliJson(escala).saida);
}

}  // namespace
