// The sheet subcommands with --capo: golden answers in tests/data/cli/sheet_capo
// (each case: <name>.args holds the input file under tests/data and the
// arguments; <name>.out the exact output).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "support/RodarCli.h"

namespace {

std::string lerArquivo(const std::filesystem::path& caminho) {
    std::ifstream arquivo(caminho, std::ios::binary);
    return {std::istreambuf_iterator<char>(arquivo), std::istreambuf_iterator<char>()};
}

TEST(CmdCifraCapo, RespostasGuardadas) {
    const std::filesystem::path dados(BRELVIO_TEST_DATA_DIR);
    int casos = 0;
    for (const auto& entrada : std::filesystem::directory_iterator(dados / "cli" / "sheet_capo")) {
        if (entrada.path().extension() != ".args") continue;
        std::istringstream linhas(lerArquivo(entrada.path()));
        std::string arquivo;
        std::string argumentos;
        std::getline(linhas, arquivo);
        std::getline(linhas, argumentos);
        std::vector<std::string> palavras;
        std::istringstream separar(argumentos);
        for (std::string p; separar >> p;) palavras.push_back(p);
        const SaidaCli s = rodarCliComEntrada(lerArquivo(dados / arquivo), palavras);
        EXPECT_EQ(s.status, 0) << entrada.path() << s.erros;
        std::filesystem::path esperado = entrada.path();
        esperado.replace_extension(".out");
        EXPECT_EQ(s.saida, lerArquivo(esperado)) << entrada.path();
        ++casos;
    }
    EXPECT_GE(casos, 8);
}

// A capo the program does not play is a usage error; capo 0 of a sheet without one changes nothing.
TEST(CmdCifraCapo, CapoForaDoBracoESemCapo) {
    for (const char* capo : {"10", "-1", "three"}) {
        for (const std::vector<std::string>& comando :
             {std::vector<std::string>{"sheet-chords"}, {"sheet-transpose", "0"}, {"sheet-convert", "--to", "text"}}) {
            auto palavras = comando;
            palavras.insert(palavras.end(), {"--capo", capo});
            EXPECT_EQ(rodarCliComEntrada("Am  F\n", palavras).status, 2) << capo << " " << comando[0];
        }
    }
    const std::string folha = "Song\n\nAm  F\nla la\n";
    EXPECT_EQ(rodarCliComEntrada(folha, {"sheet-transpose", "0", "--steps", "0", "--capo", "0"}).saida, folha);
    EXPECT_EQ(rodarCliComEntrada(folha, {"sheet-convert", "--to", "text", "--capo", "0"}).saida, folha);
    // Lyrics in UTF-8 come back as they were around the shapes.
    EXPECT_EQ(rodarCliComEntrada("C#m  A\nCora\xC3\xA7\xC3\xA3o \xE2\x99\xA5\n",
                                 {"sheet-transpose", "0", "--steps", "0", "--capo", "4", "--utf8"})
                  .saida,
              "Capo: 4\nAm   F\nCora\xC3\xA7\xC3\xA3o \xE2\x99\xA5\n");
}

}  // namespace
