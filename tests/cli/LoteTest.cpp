// Batch mode: "-" in place of an argument runs the subcommand once per line of
// standard input, in one process.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/RodarCli.h"

namespace {

// Splits on newlines. A final newline adds no empty element, so n lines of output give n entries.
std::vector<std::string> linhas(const std::string& texto) {
    std::vector<std::string> resultado;
    std::istringstream leitura(texto);
    std::string linha;
    while (std::getline(leitura, linha)) resultado.push_back(linha);
    return resultado;
}

// The answer of one ordinary run, to compare a batch line with.
std::string umaExecucao(std::vector<std::string> palavras) {
    // --json goes first, as in the batch runs, so that the outputs compare byte for byte.
    palavras.insert(palavras.begin(), "--json");
    return rodarCli(palavras).saida;
}

TEST(Lote, CadaLinhaDaOMesmoObjetoQueUmaExecucaoSozinha) {
    struct Case {
        std::vector<std::string> comando;  // with "-" where the line goes
        std::string entrada;
    };
    const Case casos[] = {
        {{"interpret", "-"}, "C\nAm7(b5)\nG7/B\nBbmaj7\n"},
        {{"transpose", "-", "2", "0"}, "C\nF#m7\nEb7(9)\n"},
        {{"name", "--pitches", "-"}, "40 45 52 55 59 64\n-1 48 52 55 60 64\n"},
        {{"generate", "-", "--instrument", "1"}, "D\nA7\n"},
    };
    for (const auto& c : casos) {
        std::vector<std::string> palavras = c.comando;
        palavras.insert(palavras.begin(), "--json");
        // rodarCliComEntrada feeds c.entrada to the program as standard input.
        const SaidaCli lote = rodarCliComEntrada(c.entrada, palavras);
        EXPECT_EQ(lote.status, 0) << c.comando[0] << lote.erros;
        EXPECT_EQ(lote.erros, "");
        const auto entradas = linhas(c.entrada);
        const auto saidas = linhas(lote.saida);
        ASSERT_EQ(saidas.size(), entradas.size()) << lote.saida;
        for (size_t i = 0; i < entradas.size(); ++i) {
            std::vector<std::string> sozinho = c.comando;
            for (auto& p : sozinho) {
                if (p == "-") p = entradas[i];
            }
            // A batch writes one output line per input line. linhas strips the newline, so it is
            // added back before comparing with the solo run.
            EXPECT_EQ(saidas[i] + "\n", umaExecucao(sozinho)) << c.comando[0] << " " << entradas[i];
        }
    }
}

// A bad line answers in its place and the rest still run; the status says
// that something failed.
TEST(Lote, LinhaComErroNaoInterrompeOsOutros) {
    // The input mixes a bad symbol, an empty line, a CRLF ending and surrounding blanks. The first
    // two give error objects in their own places, while the CR and the blanks are dropped, so G7
    // and D/F# still read. Any failed line makes the whole run exit 1.
    const SaidaCli s = rodarCliComEntrada("C\nCmaj\n\nG7\r\n  D/F#  \n", {"--json", "interpret", "-"});
    EXPECT_EQ(s.status, 1);
    const auto saidas = linhas(s.saida);
    ASSERT_EQ(saidas.size(), 5u) << s.saida;
    const auto objeto = [&](size_t i) { return nlohmann::json::parse(saidas[i]); };
    EXPECT_EQ(objeto(0)["name"], "C");
    EXPECT_EQ(objeto(1)["error"], "DataFormatException");
    EXPECT_TRUE(objeto(2).contains("error")) << saidas[2];
    EXPECT_EQ(objeto(3)["name"], "G7");
    EXPECT_EQ(objeto(4)["name"], "D/F#");
}

TEST(Lote, ErroDeUsoDeUmaLinhaFicaNaSuaLinha) {
    // In a batch, a usage error on one line is reported on that line as a UsageError object and
    // the run exits 1, not 2, since the other lines still run.
    const SaidaCli json = rodarCliComEntrada("40 45 x\n40 45 52\n", {"--json", "name", "--pitches", "-"});
    EXPECT_EQ(json.status, 1);
    const auto saidas = linhas(json.saida);
    ASSERT_EQ(saidas.size(), 2u) << json.saida;
    EXPECT_EQ(nlohmann::json::parse(saidas[0])["error"], "UsageError");
    EXPECT_FALSE(nlohmann::json::parse(saidas[1]).contains("error"));

    // In text mode each bad line writes its usage message to standard error, prefixed with its
    // line number, one line per failure.
    const SaidaCli texto = rodarCliComEntrada("C\nC\n", {"transpose", "-", "up", "0"});
    EXPECT_EQ(texto.status, 1);
    EXPECT_EQ(linhas(texto.erros).size(), 2u) << texto.erros;
    EXPECT_EQ(texto.erros.rfind("line 1: usage: brelvio-cli transpose", 0), 0u) << texto.erros;
}

TEST(Lote, SoUmArgumentoPodeVirDaEntrada) {
    // Two - arguments are a usage error for the whole run: status 2 and nothing on standard
    // output.
    const SaidaCli s = rodarCliComEntrada("C\n", {"transpose", "-", "-", "0"});
    EXPECT_EQ(s.status, 2);
    EXPECT_EQ(s.saida, "");
    EXPECT_NE(s.erros.find("only one argument"), std::string::npos) << s.erros;
}

TEST(Lote, EntradaVaziaNaoFazNadaESaiComZero) {
    // No input lines mean no output and status 0.
    const SaidaCli s = rodarCliComEntrada("", {"--json", "interpret", "-"});
    EXPECT_EQ(s.status, 0);
    EXPECT_EQ(s.saida, "");
}

}  // namespace
