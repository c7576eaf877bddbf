// Symbols as printed in songbooks and chord charts of both traditions, each
// with the notes a musician of that notation plays for it.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/base/Excecoes.h"
#include "core/base/Texto1252.h"
#include "harmony/InterpreteCifras.h"
#include "support/IdiomaDeTeste.h"

namespace {

// One corpus line: the symbol, its notation, the pitch classes it sounds, an optional bass note
// name, and the file line for failure messages.
struct CifraPublicada {
    std::string simbolo;  // UTF-8, as printed
    bool brasileira = false;
    // Read from a list such as "0 4 7 14", which folds to {0, 2, 4, 7}.
    std::set<int> classes;  // semitones above the root, folded into the octave
    std::string baixo;
    int linha = 0;
};

// Blank lines and lines starting with '#' are skipped, but n still counts them, so reported line
// numbers match the file. A line with fewer than three tab fields records a failure and loading
// goes on.
std::vector<CifraPublicada> lerCorpus() {
    std::ifstream arquivo(BRELVIO_TEST_DATA_DIR "/cifras_publicadas.tsv");
    std::vector<CifraPublicada> corpus;
    std::string texto;
    for (int n = 1; std::getline(arquivo, texto); ++n) {
        if (texto.empty() || texto[0] == '#') continue;
        std::vector<std::string> campos;
        std::istringstream linha(texto);
        for (std::string campo; std::getline(linha, campo, '\t');) campos.push_back(campo);
        if (campos.size() < 3) {
            ADD_FAILURE() << "line " << n << " has fewer than three fields";
            continue;
        }
        CifraPublicada c;
        c.simbolo = campos[0];
        // Only the exact word "brazilian" marks the Brazilian notation; any other value means
        // international.
        c.brasileira = campos[1] == "brazilian";
        std::istringstream semitons(campos[2]);
        // Reading stops at the first token that is not an integer.
        for (int s; semitons >> s;) c.classes.insert(s % 12);
        c.baixo = campos.size() > 3 ? campos[3] : "";
        c.linha = n;
        corpus.push_back(c);
    }
    return corpus;
}

// What the code sounds, in the same terms as the corpus; "" when refused.
std::string leitura(const std::string& simbolo1252, std::set<int>& classes, std::string& baixo) {
    const Especialista& esp = *Especialista::getInstancia();
    CodigoAcorde codigo = 0;
    try {
        codigo = esp.interpretarCifra(simbolo1252);
    } catch (const DException& e) {
        // A non-empty result marks the line as failed and is printed in place of the classes.
        return "refused";
    }
    // The root counts as class 0, so a corpus line matches only if it lists 0 as well.
    classes = {0};
    for (IndiceGrau g : kGrausArmazenados) {
        // Degrees above the octave fold onto the same class as the tone an octave lower, as the
        // corpus does.
        if (esp.temGrau(codigo, g)) classes.insert(kGraus[g].semitons % 12);
    }
    // No bass gives "", which matches corpus lines without a fourth field.
    baixo = esp.getBaixo(codigo) == kSemNota ? "" : esp.getNomeNota(esp.getBaixo(codigo));
    return "";
}

std::string listar(const std::set<int>& classes) {
    std::string texto;
    for (int c : classes) texto += (texto.empty() ? "" : " ") + std::to_string(c);
    return texto;
}

TEST(CifrasPublicadas, LidasComoOMusicoQuerDizer) {
    const auto corpus = lerCorpus();
    // If the file cannot be opened, the corpus is empty and the test fails here instead of passing
    // with nothing checked.
    ASSERT_GE(corpus.size(), 300u);
    int certas = 0;
    std::string erradas;
    for (const bool brasileira : {true, false}) {
        // Each notation is read under its own language, and only the rows flagged for it are
        // checked.
        IdiomaDeTeste idioma(brasileira ? kPortugues : "English");
        ASSERT_TRUE(idioma.carregado());
        for (const auto& c : corpus) {
            if (c.brasileira != brasileira) continue;
            const auto simbolo = texto1252::deUtf8(c.simbolo);
            std::set<int> classes;
            std::string baixo;
            // A character the core's text cannot hold never reaches the reader.
            const std::string falha = simbolo ? leitura(*simbolo, classes, baixo) : "not Windows-1252";
            if (falha.empty() && classes == c.classes && baixo == c.baixo) {
                ++certas;
            } else {
                erradas += "\n  " + c.simbolo + (brasileira ? " (brazilian): " : " (international): ") +
                           (falha.empty() ? listar(classes) + (baixo.empty() ? "" : " /" + baixo) : falha) +
                           ", meant " + listar(c.classes);
            }
        }
    }
    std::printf("%d of %zu published symbols read as meant\n", certas, corpus.size());
    // All mismatches are collected into this single message, one per line.
    EXPECT_EQ(certas, static_cast<int>(corpus.size())) << erradas;
}

}  // namespace
