/*
 * Runs the command-line program's generate and fingers subcommands through the RodarCli helpers
 * and checks the exit status, standard output and standard error of each run. generate takes a
 * chord symbol plus either a listed instrument or an ad hoc tuning, and prints the chord's
 * canonical name with its fingerings, as JSON or as text diagrams. fingers takes one fret per
 * string and lists the finger assignments that fit it. Successful runs exit 0. Chord errors exit 1
 * with a JSON error object on standard output. Bad arguments exit 2, with nothing on standard
 * output and a usage line on standard error.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/RodarCli.h"

namespace {


TEST(CmdDedilhados, CavaquinhoDoMaiorComecaPelasSeisDaTonicaNoGrave) {
    // Instrument 1 is the cavaquinho, tuned 50 55 59 64, as the tuning case in the next test
    // confirms. Worked: frets 10 0 8 0 sound 50+10=60, 55, 59+8=67 and 64. Sorted, that gives 55
    // 60 64 67, so the lowest note is the open 55, a G.
    const SaidaCli s = rodarCliJson({"generate", "C", "--instrument", "1"});
    EXPECT_EQ(s.status, 0) << s.erros;
    EXPECT_EQ(s.erros, "");
    // Each with what it sounds, lowest first, and the name of the lowest note:
    // the open G string lies below the C on the lowest string.
    EXPECT_EQ(s.saida.substr(0, s.saida.find(",{\"frets\":[2,")),
              "{\"name\":\"C\",\"fingerings\":["
              "{\"frets\":[10,0,8,0],\"fingers\":[3,0,1,0],\"pitches\":[55,60,64,67],\"bass\":\"G\"},"
              "{\"frets\":[10,0,8,12],\"fingers\":[2,0,1,4],\"pitches\":[55,60,67,76],\"bass\":\"G\"},"
              "{\"frets\":[10,9,8,0],\"fingers\":[3,2,1,0],\"pitches\":[60,64,64,67],\"bass\":\"C\"},"
              "{\"frets\":[10,9,8,8],\"fingers\":[3,2,1,1],\"pitches\":[60,64,67,72],\"bass\":\"C\"},"
              "{\"frets\":[10,9,8,12],\"fingers\":[3,2,1,4],\"pitches\":[60,64,67,76],\"bass\":\"C\"},"
              "{\"frets\":[10,12,8,0],\"fingers\":[2,4,1,0],\"pitches\":[60,64,67,67],\"bass\":\"C\"}");
    // Then the inversions: E on the lowest string (2 0 1 0 among them), then G.
    const auto dedilhados = s.json()["fingerings"];
    // The prefix check above stops where the first fingering with fret 2 on the lowest string
    // begins, so the seventh entry must be that one: 50+2=52, the E.
    ASSERT_GT(dedilhados.size(), 6u);
    EXPECT_EQ(dedilhados[6]["frets"][0], 2);
    bool achou = false;
    // The 2 0 1 0 shape may sit anywhere in the list, so the loop only asks that some entry
    // matches it.
    for (const auto& d : dedilhados) achou = achou || d["frets"] == nlohmann::json({2, 0, 1, 0});
    EXPECT_TRUE(achou);
}

TEST(CmdDedilhados, AfinacaoAvulsaIgualAoInstrumentoDaLista) {
    // The built-in guitar is index 0 and the default; its sizes are the ad hoc defaults.
    const SaidaCli padrao = rodarCliJson({"generate", "Am7/G"});
    ASSERT_EQ(padrao.status, 0) << padrao.erros;
    EXPECT_EQ(rodarCliJson({"generate", "Am7/G", "--instrument", "0"}).saida, padrao.saida);
    // A --tuning alone must behave like 12 frets and a span of 3, since giving those two values
    // explicitly changes nothing in the output.
    EXPECT_EQ(rodarCliJson({"generate", "Am7/G", "--tuning", "40 45 50 55 59 64"}).saida, padrao.saida);
    EXPECT_EQ(rodarCliJson({"generate", "Am7/G", "--tuning", "40 45 50 55 59 64", "--frets", "12", "--span", "3"}).saida,
              padrao.saida);
    // The cavaquinho's span is 4.
    EXPECT_EQ(rodarCliJson({"generate", "C", "--tuning", "50 55 59 64", "--span", "4"}).saida,
              rodarCliJson({"generate", "C", "--instrument", "1"}).saida);

    const auto json = nlohmann::json::parse(padrao.saida);
    EXPECT_EQ(json["name"], "Am7/G");
    ASSERT_FALSE(json["fingerings"].empty());
    // Every fingering holds one fret and one finger per string of the six-string tuning.
    for (const auto& d : json["fingerings"]) {
        EXPECT_EQ(d["frets"].size(), 6u);
        EXPECT_EQ(d["fingers"].size(), 6u);
    }
}

TEST(CmdDedilhados, ONomeEOCanonicoDaNotacao) {
    // For one language, the name printed by generate must equal the one interpret gives for the
    // same symbol, so generate reports the canonical spelling rather than echoing its input. Here
    // --json and --language are placed before the subcommand.
    const auto nome = [](const char* idioma, const char* cifra) {
        const SaidaCli g = rodarCli({"--json", "--language", idioma, "generate", cifra});
        const SaidaCli i = rodarCli({"--json", "--language", idioma, "interpret", cifra});
        EXPECT_EQ(g.status, 0) << g.erros;
        EXPECT_EQ(nlohmann::json::parse(g.saida)["name"], nlohmann::json::parse(i.saida)["name"]) << cifra;
    };
    nome("English", "Cmaj7");
    nome("English", "Bbm7(b5)");
    nome("Portugu\xC3\xAAs (Brasil)", "Cmaj7");
    nome("Portugu\xC3\xAAs (Brasil)", "F#m7(11)");
}

TEST(CmdDedilhados, InstrumentosPequenosNaoGeramNada) {
    // One to three strings give an empty list. Even the tuning whose open strings are G, C and E,
    // the very notes of C, yields nothing, yet the run still succeeds and prints the name.
    for (const char* afinacao : {"55 60 64", "60", "60 64"}) {
        const SaidaCli s = rodarCliJson({"generate", "C", "--tuning", afinacao});
        EXPECT_EQ(s.status, 0) << s.erros;
        EXPECT_EQ(s.saida, "{\"name\":\"C\",\"fingerings\":[]}\n") << afinacao;
    }
}

TEST(CmdDedilhados, CifraInvalidaEErroDoDicionario) {
    // Errors from reading the symbol exit 1 and put a JSON object naming the exception on standard
    // output. H fails as a root, while C7xyz has a valid root and fails on the format of the rest.
    const SaidaCli s = rodarCliJson({"generate", "H7", "--instrument", "1"});
    EXPECT_EQ(s.status, 1);
    EXPECT_EQ(nlohmann::json::parse(s.saida)["error"], "RaizNaoEncontradaException");
    const SaidaCli d = rodarCliJson({"generate", "C7xyz"});
    EXPECT_EQ(d.status, 1);
    EXPECT_EQ(nlohmann::json::parse(d.saida)["error"], "DataFormatException");
}

// One argument list that must be rejected, paired with text its usage message must contain.
struct CasoUso {
    std::vector<std::string> palavras;
    const char* motivo;  // part of the usage line
};

// Each case must exit 2 in ErrosDeUso. The limits depend on each other: --frets 6 caps --span at
// 6, and the --instrument upper bound is left open because it follows the length of the instrument
// list. --frets and --span are refused without --tuning, and --instrument is refused together with
// it.
const CasoUso kUsos[] = {
    {{"generate"}, "missing arguments"},
    {{"generate", "C", "--instrument", "-1"}, "--instrument must be a list index from 0"},
    {{"generate", "C", "--instrument", "999"}, "--instrument must be 0 to "},
    {{"generate", "C", "--instrument", "x"}, "--instrument must be an integer"},
    {{"generate", "C", "--instrument", "1", "--tuning", "40 45 50 55"}, "exclude each other"},
    {{"generate", "C", "--span", "2"}, "--frets and --span go with --tuning"},
    {{"generate", "C", "--frets", "12"}, "--frets and --span go with --tuning"},
    {{"generate", "C", "--tuning", ""}, "--tuning needs 1 to 6"},
    {{"generate", "C", "--tuning", "40 45 50 55 59 64 69"}, "--tuning needs 1 to 6"},
    {{"generate", "C", "--tuning", "40 45 x 55"}, "--tuning must be an integer"},
    {{"generate", "C", "--tuning", "-1 45 50 55"}, "--tuning pitches must be 0 to 127"},
    {{"generate", "C", "--tuning", "40 45 50 128"}, "--tuning pitches must be 0 to 127"},
    {{"generate", "C", "--tuning", "40 45 50 55", "--frets", "0"}, "--frets must be 1 to 14"},
    {{"generate", "C", "--tuning", "40 45 50 55", "--frets", "15"}, "--frets must be 1 to 14"},
    {{"generate", "C", "--tuning", "40 45 50 55", "--span", "-1"}, "--span must be 0 to 12"},
    {{"generate", "C", "--tuning", "40 45 50 55", "--frets", "6", "--span", "7"}, "--span must be 0 to 6"},
    {{"generate", "C", "--strings", "4"}, "unknown option --strings"},
    {{"fingers"}, "--frets is required"},
    {{"fingers", "--frets", ""}, "--frets needs 1 to 12"},
    {{"fingers", "--frets", "-2 3 2 0 1 0"}, "--frets values must be -1"},
    {{"fingers", "--frets", "-1 3 2 0 1 0", "--fret-count", "-1"}, "--fret-count must be 0 to 99"},
    {{"fingers", "C", "--frets", "-1 3 2 0 1 0"}, "too many arguments"},
};

TEST(CmdDedilhados, ErrosDeUso) {
    // A usage error must leave standard output empty even in JSON mode. Standard error must start
    // with the program's usage line and carry the reason somewhere in it.
    for (const auto& c : kUsos) {
        const SaidaCli s = rodarCliJson(c.palavras);
        EXPECT_EQ(s.status, 2) << c.motivo << "\n" << s.saida;
        EXPECT_EQ(s.saida, "") << c.motivo;
        EXPECT_NE(s.erros.find(c.motivo), std::string::npos) << s.erros;
        EXPECT_EQ(s.erros.rfind("usage: brelvio-cli ", 0), 0u) << s.erros;
    }
}

// A fingers argument list and the exact JSON it must print, without the trailing newline.
struct CasoDedos {
    std::vector<std::string> palavras;
    const char* json;
};

// Assignments hold one finger per string, with 0 for a muted or open string. Worked: frets -1 3 2
// 0 1 0 first give 0 3 2 0 1 0, that is finger 3 at fret 3, finger 2 at fret 2 and finger 1 at
// fret 1. The all-muted shape gives a single all-zero assignment, and 1 1 0 1 1 1 gives none. With
// --fret-count 14, fret 13 is on the neck and needs a finger, and then no assignment fits.
const CasoDedos kDedos[] = {
    {{"fingers", "--frets", "-1 3 2 0 1 0"},
     "{\"assignments\":[[0,3,2,0,1,0],[0,4,3,0,2,0],[0,4,2,0,1,0],[0,4,3,0,1,0]]}"},
    {{"fingers", "--frets", "1 3 3 2 1 1"}, "{\"assignments\":[[1,3,4,2,1,1]]}"},
    {{"fingers", "--frets", "1 1 0 1 1 1"}, "{\"assignments\":[]}"},
    {{"fingers", "--frets", "-1 -1 -1 -1 -1 -1"}, "{\"assignments\":[[0,0,0,0,0,0]]}"},
    // Fret 13 lies beyond a twelve-fret neck and takes no finger.
    {{"fingers", "--frets", "-1 13 2 0 1 0"}, "{\"assignments\":[[0,0,2,0,1,0],[0,0,3,0,2,0],[0,0,4,0,3,0],"
                                              "[0,0,3,0,1,0],[0,0,4,0,2,0],[0,0,4,0,1,0]]}"},
    {{"fingers", "--frets", "-1 13 2 0 1 0", "--fret-count", "14"}, "{\"assignments\":[]}"},
};

TEST(CmdDedilhados, AtribuicoesDeDedos) {
    for (const auto& c : kDedos) {
        const SaidaCli s = rodarCliJson(c.palavras);
        EXPECT_EQ(s.status, 0) << s.erros;
        // The appended newline is the one each run ends its output with; c.palavras[2] is the fret
        // list, shown on failure.
        EXPECT_EQ(s.saida, std::string(c.json) + "\n") << c.palavras[2];
    }
}

TEST(CmdDedilhados, TextoDesenhaODiagrama) {
    // Without --json, fingers prints a header with the count, then each assignment numbered with a
    // diagram. In it, x marks a muted string and o an open one, and the row of = under them is the
    // nut. Each later row is a fret, showing the finger on its string and the fret number at the
    // right. Only the first assignment is compared, up to the line that starts the second.
    const SaidaCli s = rodarCli({"fingers", "--frets", "-1 3 2 0 1 0"});
    ASSERT_EQ(s.status, 0) << s.erros;
    EXPECT_EQ(s.saida.substr(0, s.saida.find("\n2.")),
              "frets -1 3 2 0 1 0: 4 assignments\n"
              "\n"
              "1. fingers 0 3 2 0 1 0\n"
              "   x     o   o\n"
              "   ===========\n"
              "   | | | | 1 |  1\n"
              "   | | 2 | | |  2\n"
              "   | 3 | | | |  3\n"
              "   | | | | | |  4\n");

    // Up the neck the diagram starts at the lowest fret, without the nut.
    const SaidaCli g = rodarCli({"generate", "C", "--instrument", "1"});
    ASSERT_EQ(g.status, 0) << g.erros;
    // Here the lowest fretted note is at fret 8, so the rows run from 8 to 11 and the top line is
    // - instead of the nut's =. Fret 10 on the first string shows finger 3 in the third row. The
    // header names the chord, the instrument and the total of 17 fingerings.
    EXPECT_EQ(g.saida.substr(0, g.saida.find("\n2.")),
              "C on Cavaquinho: 17 fingerings\n"
              "\n"
              "1. frets 10 0 8 0  fingers 3 0 1 0  pitches 55 60 64 67  bass G\n"
              "     o   o\n"
              "   -------\n"
              "   | | 1 |  8\n"
              "   | | | |  9\n"
              "   3 | | |  10\n"
              "   | | | |  11\n");
}

}  // namespace
