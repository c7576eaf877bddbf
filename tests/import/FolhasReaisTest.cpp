// The labelled real-style sheets of tests/data/sheets: how many lines get the
// kind a musician gives them, and which chords a chord line imports.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "import/LinhaCifra.h"
#include "support/IdiomaDeTeste.h"

namespace {

// One labelled line: acordes is true when the label's first word is "C", esperados holds the
// label's other words as the chords the line should import, and texto is the sheet text.
struct LinhaRotulada {
    bool acordes;
    std::vector<std::string> esperados;
    std::string texto;
};

// Each file line is a label, a '|', then the sheet text. Only the first '|' splits, so bar signs
// in the text stay in it. The binary read keeps any "\r".
std::vector<LinhaRotulada> lerRotuladas(const std::filesystem::path& arquivo) {
    std::ifstream entrada(arquivo, std::ios::binary);
    std::vector<LinhaRotulada> linhas;
    std::string bruta;
    while (std::getline(entrada, bruta)) {
        const size_t barra = bruta.find('|');
        if (barra == std::string::npos || barra == 0) continue;  // empty sheet line
        std::istringstream rotulo(bruta.substr(0, barra));
        std::string tipo;
        rotulo >> tipo;
        LinhaRotulada linha{tipo == "C", {}, bruta.substr(barra + 1)};
        for (std::string acorde; rotulo >> acorde;) linha.esperados.push_back(acorde);
        linhas.push_back(std::move(linha));
    }
    return linhas;
}

// Only the offered tokens that ehCifra accepts count, so labels, repeat marks and bar signs drop
// out before comparing with the labelled chords.
std::vector<std::string> acordesImportados(const std::string& linha) {
    std::vector<std::string> aceitos;
    for (const auto& a : linhaCifra::acordes(linha)) {
        if (linhaCifra::ehCifra(a)) aceitos.push_back(a);
    }
    return aceitos;
}

// Files are sorted so failures come in a stable order. Each line whose kind disagrees with its
// label is reported, while chord mismatches are only counted against the threshold.
TEST(FolhasReais, TiposDeLinhaConcordamComOsRotulos) {
    const std::filesystem::path pasta = std::filesystem::path(BRELVIO_TEST_DATA_DIR) / "sheets";
    std::vector<std::filesystem::path> arquivos;
    for (const auto& e : std::filesystem::directory_iterator(pasta)) {
        if (e.path().extension() == ".txt") arquivos.push_back(e.path());
    }
    std::sort(arquivos.begin(), arquivos.end());
    ASSERT_GE(arquivos.size(), 40u);

    int linhas = 0, tiposCertos = 0, linhasAcordes = 0, acordesCertos = 0;
    for (const auto& arquivo : arquivos) {
        // Files whose names start with "pt-" are read in the Portuguese notation and all others in
        // English.
        const bool portugues = arquivo.filename().string().rfind("pt-", 0) == 0;
        IdiomaDeTeste idioma(portugues ? kPortugues : "English");
        ASSERT_TRUE(idioma.carregado());
        for (const auto& l : lerRotuladas(arquivo)) {
            ++linhas;
            const bool acordes = linhaCifra::classificar(l.texto) == TipoLinha::Acordes;
            if (acordes == l.acordes) {
                ++tiposCertos;
            } else {
                ADD_FAILURE() << arquivo.filename().string() << ": " << (l.acordes ? "chord" : "lyric")
                              << " line read as the other kind: \"" << l.texto << "\"";
            }
            if (!l.acordes) continue;
            ++linhasAcordes;
            if (acordesImportados(l.texto) == l.esperados) ++acordesCertos;
        }
    }
    std::printf("line kinds: %d of %d agree (%.1f %%); chord lines importing the labelled chords: %d of %d\n",
                tiposCertos, linhas, 100.0 * tiposCertos / linhas, acordesCertos, linhasAcordes);
    // The percentages are checked in integers. With 500 lines, 500 * 98 = 49000, so at least 490
    // kinds must agree; with 200 chord lines, 190 must import exactly their labelled chords.
    EXPECT_GE(tiposCertos * 100, linhas * 98);
    EXPECT_GE(acordesCertos * 100, linhasAcordes * 95);
}

}  // namespace
