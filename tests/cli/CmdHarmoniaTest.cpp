/*
 * Checks the interpret, name-code and transpose subcommands of the command-line program, mostly
 * through their JSON output. rodarJson puts --json and --language in front of each command line,
 * asserts the exit status and an empty standard error, and parses standard output. Because of
 * that, even failures are read as JSON objects with error and message keys. Expected answers come
 * from a golden tab-separated file, from small tables of cases, and from the language file's own
 * texts for localized messages. Exit 0 means success, 1 a chord error and 2 a usage error.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/RodarCli.h"
#include "core/base/Texto1252.h"
#include "support/IdiomaDeTeste.h"

namespace {

// The language name as UTF-8 bytes, the way the command line receives it.
const char* const kPortuguesUtf8 = "Portugu\xC3\xAAs (Brasil)";

// statusEsperado defaults to 0. Error cases pass 1 and still expect standard error to stay empty,
// since the error object goes to standard output.
nlohmann::json rodarJson(const std::string& idioma, std::vector<std::string> palavras, int statusEsperado = 0) {
    palavras.insert(palavras.begin(), {"--json", "--language", idioma});
    const SaidaCli s = rodarCli(palavras);
    EXPECT_EQ(s.status, statusEsperado) << s.saida << s.erros;
    EXPECT_EQ(s.erros, "");
    return nlohmann::json::parse(s.saida);
}

// Every line of the golden file: language, symbol, and the exact JSON answer.
TEST(CmdHarmonia, InterpretConfereComOArquivoDeReferencia) {
    std::ifstream arquivo(std::string(BRELVIO_TEST_DATA_DIR) + "/cli/harmonia_interpret.tsv");
    ASSERT_TRUE(arquivo) << "golden file missing";
    std::string linha;
    int conferidas = 0;
    while (std::getline(arquivo, linha)) {
        if (linha.empty() || linha[0] == '#') continue;
        const size_t t1 = linha.find('\t');
        const size_t t2 = linha.find('\t', t1 + 1);
        // Each data line needs two tabs: the language, then the symbol, then the expected JSON
        // taking the rest of the line.
        ASSERT_NE(t2, std::string::npos) << linha;
        const std::string idioma = linha.substr(0, t1);
        const std::string cifra = linha.substr(t1 + 1, t2 - t1 - 1);
        const auto esperado = nlohmann::json::parse(linha.substr(t2 + 1));
        // A line whose expected object holds an error key must exit 1; any other line must exit 0.
        const int status = esperado.contains("error") ? 1 : 0;
        EXPECT_EQ(rodarJson(idioma, {"interpret", cifra}, status), esperado) << idioma << " " << cifra;
        ++conferidas;
    }
    // Requiring more than 40 checked lines keeps a truncated or mostly commented-out golden file
    // from passing with few cases.
    EXPECT_GT(conferidas, 40);
}

TEST(CmdHarmonia, NomesCanonicosNasDuasLinguas) {
    struct Case {
        const char* cifra;  // UTF-8, as typed on a terminal
        const char* brasileira;
        const char* internacional;
    };
    const Case casos[] = {
        {"C9", "C(9)", "C7(9)"},
        {"C6(9)", "C(6/9)", "Cadd9(13)"},
        {"C\xCE\x94" "7", "C7M", "C7M"},  // the triangle as typed
        {"C\xC2\xBA", "C\xC2\xBA(b5/6)", "C\xC2\xBA(b5/6)"},
        {"C\xC3\xB8", "Cm7(b5)", "Cm7(b5)"},
        {"Gsus4/A", "G4/A", "Gsus4/A"},
    };
    // Each symbol runs once per language, because the Brazilian and the international spellings
    // may differ, as with C9 becoming C(9) in one and C7(9) in the other.
    for (const auto& c : casos) {
        EXPECT_EQ(rodarJson(kPortuguesUtf8, {"interpret", c.cifra})["name"], c.brasileira) << c.cifra;
        EXPECT_EQ(rodarJson("English", {"interpret", c.cifra})["name"], c.internacional) << c.cifra;
    }
}

TEST(CmdHarmonia, ErroDoInterpretadorSaiComUm) {
    // For a format error the message is the offending input itself.
    const auto formato = rodarJson("English", {"interpret", "Cx"}, 1);
    EXPECT_EQ(formato, (nlohmann::json{{"error", "DataFormatException"}, {"message", "Cx"}}));

    std::string texto;
    {
        // The expected root message is taken from the English language file and passed through
        // texto1252::paraUtf8 so it compares with the program's UTF-8 output. The block limits the
        // test language's lifetime to this lookup.
        IdiomaDeTeste idioma("English");
        texto = texto1252::paraUtf8(idioma.idiomas().getTexto("exception", "raizAcorde"));
    }
    const auto raiz = rodarJson("English", {"interpret", "H7"}, 1);
    EXPECT_EQ(raiz["error"], "RaizNaoEncontradaException");
    // The message is that localized text followed by the root that could not be read, here H.
    EXPECT_EQ(raiz["message"], texto + "H");

    EXPECT_EQ(rodarJson("English", {"transpose", "Cx", "1", "0"}, 1)["error"], "DataFormatException");
    // An empty symbol has no root, so it fails on the root rather than on the format.
    EXPECT_EQ(rodarJson("English", {"transpose", "", "1", "0"}, 1)["error"], "RaizNaoEncontradaException");
    // A code whose root bits name no note.
    EXPECT_EQ(rodarJson("English", {"name-code", "4294967295"}, 1)["error"], "OutOfBoundsException");

    // Without --json the error is a single line on standard output: the exception name, a colon,
    // then the message.
    const SaidaCli legivel = rodarCli({"interpret", "Cx"});
    EXPECT_EQ(legivel.status, 1);
    EXPECT_EQ(legivel.saida, "DataFormatException: Cx\n");
}

TEST(CmdHarmonia, NameCode) {
    struct Case {
        const char* codigo;
        const char* idioma;
        const char* nome;
    };
    // Codes are read as unsigned decimal numbers. 0 names plain C, and a leading + is accepted.
    const Case casos[] = {
        {"9437184", "English", "C"},
        {"0", "English", "C"},
        {"1762803723", "English", "Am7(9)/G"},
        {"1762803723", kPortuguesUtf8, "Am7(9)/G"},
        {"19136512", kPortuguesUtf8, "C\xC2\xBA(b5/6)"},
        {"+9453568", "English", "Cadd9"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(rodarJson(c.idioma, {"name-code", c.codigo}), (nlohmann::json{{"name", c.nome}})) << c.codigo;
    }
}

TEST(CmdHarmonia, TransposeAceitaQualquerInteiro) {
    struct Case {
        const char* cifra;
        const char* semitons;
        const char* direcao;
        const char* resultado;
    };
    // The arguments are the symbol, the semitone count and the direction. Direction 0 goes up and
    // 1 goes down (Db down 2 is B), while any other direction, and any count below 1, leaves the
    // chord unchanged. Counts of any size work modulo 12: 10^12 = 12 × 83333333333 + 4, so C7/E
    // down 4 gives Ab7/C. The direction -4294967296 is not cut to 32 bits, where it would read as
    // 0 and move the chord up.
    const Case casos[] = {
        {"Am7(9)/G", "2", "0", "Bm7(9)/A"},
        {"Db7(9)", "2", "1", "B7(9)"},
        {"F", "13", "0", "F#"},
        {"C7/E", "-5", "0", "C7/E"},    // a negative count makes no step
        {"C7/E", "0", "1", "C7/E"},
        {"C7/E", "3", "-1", "C7/E"},    // neither up nor down
        {"C7/E", "3", "7", "C7/E"},
        {"C7/E", "1000000000000", "1", "Ab7/C"},  // 10^12 steps: as 4
        {"C7/E", "1", "-4294967296", "C7/E"},
        {"Bb\xC2\xBA", "1", "0", "B\xC2\xBA"},
        {"C7(9/11)/E", "1", "0", "C#7(9/11)/F"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(rodarJson("English", {"transpose", c.cifra, c.semitons, c.direcao}),
                  (nlohmann::json{{"result", c.resultado}}))
            << c.cifra << " " << c.semitons << " " << c.direcao;
    }
    // Text mode prints only the resulting symbol.
    const SaidaCli legivel = rodarCli({"transpose", "E/G#", "1", "0"});
    EXPECT_EQ(legivel.status, 0);
    EXPECT_EQ(legivel.saida, "F/A\n");
}

TEST(CmdHarmonia, ErrosDeUsoSaemComDois) {
    // name-code takes only 0 to 4294967295 written as digits, and transpose needs whole numbers
    // for both count and direction. Wrong argument counts are rejected too.
    const std::vector<std::vector<std::string>> casos = {
        {"interpret"},
        {"interpret", "C", "D"},
        {"name-code"},
        {"name-code", "abc"},
        {"name-code", "-1"},
        {"name-code", "4294967296"},
        {"name-code", "12x"},
        {"transpose", "C", "1"},
        {"transpose", "C", "x", "0"},
        {"transpose", "C", "1", "up"},
        {"transpose", "C", "1.5", "0"},
        {"transpose", "C", "1", "0", "9"},
        {"interpret", "C", "--octave", "2"},
        {"harmonize", "C"},
    };
    for (const auto& palavras : casos) {
        const SaidaCli s = rodarCli(palavras);
        EXPECT_EQ(s.status, 2) << palavras[0];
        EXPECT_EQ(s.saida, "");
        EXPECT_EQ(s.erros.rfind("usage: ", 0), 0u) << s.erros;
        // find returns the first newline, which must also be the last character, so the message is
        // exactly one line.
        EXPECT_EQ(s.erros.find('\n'), s.erros.size() - 1) << s.erros;  // one line
    }
}

TEST(CmdHarmonia, SaidaLegivel) {
    // Text output gives the canonical name, then the code, root, bass, degrees and note names,
    // each label padded to the same width.
    const SaidaCli s = rodarCli({"--language", kPortuguesUtf8, "interpret", "Am7(9)/G"});
    EXPECT_EQ(s.status, 0);
    EXPECT_EQ(s.saida,
              "Am7(9)/G\n"
              "code:    1762803723\n"
              "root:    A\n"
              "bass:    G\n"
              "degrees: 2 6 9 12\n"
              "notes:   A C E G B\n");
    // A chord without a slash bass prints none on the bass line.
    const SaidaCli semBaixo = rodarCli({"interpret", "C\xC2\xBA"});
    EXPECT_NE(semBaixo.saida.find("C\xC2\xBA(b5/6)\n"), std::string::npos);
    EXPECT_NE(semBaixo.saida.find("bass:    none\n"), std::string::npos);
}

}  // namespace
