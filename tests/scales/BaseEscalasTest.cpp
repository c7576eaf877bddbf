/*
 * Tests for BaseEscalas, which reads an XML collection of scales into ordered names and interval
 * offsets. Each test builds a reader on a fixture file, or on a file it writes to the temp
 * directory, through the fixture's IdiomaDeTeste platform. The tests check names, counts, lookup
 * by position and by name, and the exceptions and reading problems the reader reports. The reader
 * goes back to the file on every request, so a test can rewrite the file between calls. Problems
 * collect in the shared problemasLeitura record, which the damaged-scale test clears before each
 * case and again at the end.
 */
#include "scales/BaseEscalas.h"

#include <gtest/gtest.h>

#include <set>

#include "core/base/Excecoes.h"
#include "core/base/ProblemasLeitura.h"
#include "support/IdiomaDeTeste.h"

namespace {

// The trailing slash lets file names be appended directly, and getNomeArquivo is expected to
// return exactly this concatenation.
const std::string kFixtures = std::string(BRELVIO_FIXTURES_DIR) + "/escalas/";

class BaseEscalasTest : public ::testing::Test {
protected:
    // Each call makes a new reader on the same platform object, so every reader uses the language
    // the fixture loaded.
    BaseEscalas base(const std::string& arquivo) { return BaseEscalas(kFixtures + arquivo, idioma.plataforma()); }
    // Expected messages come from the "exception" section of the loaded language, so the checks
    // follow the language instead of fixed strings.
    std::string texto(const char* chave) { return idioma.idiomas().getTexto("exception", chave); }

    IdiomaDeTeste idioma;
};

TEST_F(BaseEscalasTest, LeOArquivoCanonico) {
    BaseEscalas b = base("canonica.xml");
    // Names come back in file order, and a scale is kept even when its offsets descend below zero.
    EXPECT_EQ(b.getNomesEscalas(), (std::vector<std::string>{"Maior", "Pentat\xF4nica menor", "Descendente"}));
    EXPECT_EQ(b.getNumeroEscalas(), 3);
    EXPECT_EQ(b.getNomeArquivo(), kFixtures + "canonica.xml");

    struct Caso {
        int posicao;
        const char* nome;
        std::vector<int32_t> offsets;
    };
    // Offsets are compared exactly as written, so the reader neither sorts nor shifts them:
    // Descendente stays 12, 7, -5.
    const Caso casos[] = {
        {0, "Maior", {0, 2, 4, 5, 7, 9, 11}},
        {1, "Pentat\xF4nica menor", {0, 3, 5, 7, 10}},
        {2, "Descendente", {12, 7, -5}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.posicao);
        const auto e = b.getEscala(c.posicao);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->getNome(), c.nome);
        EXPECT_EQ(e->getFrequencia(), c.offsets);
    }
    // Positions past the end and negative positions both give a null pointer instead of an
    // exception.
    EXPECT_EQ(b.getEscala(3), nullptr);
    EXPECT_EQ(b.getEscala(-1), nullptr);
}

// Another root, a self-closing "escala", comments, instructions, CDATA,
// attributes, unknown elements and offsets outside any scale.
TEST_F(BaseEscalasTest, PulaOQueNaoConhece) {
    // Duplicate names are kept as separate entries, and the self-closing scale in the middle still
    // takes position 1.
    BaseEscalas b = base("variada.xml");
    const std::string la = "L\xE1 menor";
    EXPECT_EQ(b.getNomesEscalas(), (std::vector<std::string>{la, "Vazia", la}));
    const auto primeira = b.getEscala(0);
    ASSERT_NE(primeira, nullptr);
    EXPECT_EQ(primeira->getNome(), la);
    // Only offsets inside a scale element count, kept in file order, so this scale yields 9 then
    // 0.
    EXPECT_EQ(primeira->getFrequencia(), (std::vector<int32_t>{9, 0}));
    const auto vazia = b.getEscala(1);
    ASSERT_NE(vazia, nullptr);
    EXPECT_EQ(vazia->getNome(), "Vazia");
    EXPECT_TRUE(vazia->getFrequencia().empty());
    const auto terceira = b.getEscala(2);
    ASSERT_NE(terceira, nullptr);
    EXPECT_EQ(terceira->getFrequencia(), (std::vector<int32_t>{1}));
}

TEST_F(BaseEscalasTest, IndiceDoNome) {
    BaseEscalas b = base("variada.xml");
    struct Caso {
        std::string nome;
        int indice;
    };
    // Names must match exactly. A miss returns the scale count (3 here) instead of a negative
    // index, so callers must check the result against the count before using it.
    const Caso casos[] = {
        {"L\xE1 menor", 0},  // the first of two equal names
        {"Vazia", 1},
        {"vazia", 3},        // letter case counts: not found gives the count
        {"L\xE1 menor ", 3},
        {"", 3},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(b.getIndiceEscala(c.nome), c.indice);
    }
}

// A damaged scale is left out whole: the names of the others still select
// their own scales, and the problem names the file, the line and the scale.
TEST_F(BaseEscalasTest, EscalaDanificadaFicaDeForaSemDeslocarAsOutras) {
    // A valid scale on each side of the damaged one shows whether the later scale gets shifted
    // into the skipped slot.
    const std::string maior = "<escala><nome>Maior</nome><frequencia>0</frequencia><frequencia>4</frequencia></escala>\n";
    const std::string menor =
        "<escala><nome>Menor natural</nome><frequencia>0</frequencia><frequencia>3</frequencia></escala>\n";
    struct Caso {
        std::string danificada;
        std::string local;
        std::string motivo;
    };
    // Without a name the location is only the line. A non-number and a value past 32 bits are both
    // number errors. 128 parses but is out of range. With two names, the later name B is quoted
    // and the reason names the repeated element.
    const Caso casos[] = {
        {"<escala><frequencia>0</frequencia><frequencia>2</frequencia></escala>\n", "line 3",
         texto("motivoSemNome") + " (nome)"},
        {"<escala><nome>Quebrada</nome><frequencia>3x</frequencia></escala>\n", "line 3 (\"Quebrada\")",
         texto("motivoNumero") + " (frequencia)"},
        {"<escala><nome>Grande</nome><frequencia>4294967296</frequencia></escala>\n", "line 3 (\"Grande\")",
         texto("motivoNumero") + " (frequencia)"},
        {"<escala><nome>Longe</nome><frequencia>128</frequencia></escala>\n", "line 3 (\"Longe\")",
         texto("motivoFaixa") + " (frequencia)"},
        {"<escala><nome>A</nome><nome>B</nome><frequencia>1</frequencia></escala>\n", "line 3 (\"B\")",
         texto("motivoRepetido") + " (<nome>)"},
    };
    const std::string caminho = ::testing::TempDir() + "escalas-danificadas.xml";
    for (const auto& c : casos) {
        SCOPED_TRACE(c.danificada);
        // Clear earlier problems so that retirarNovos returns only this case's single problem.
        problemasLeitura::esquecer();
        idioma.plataforma().escreverArquivo(caminho, "<colecaoEscala>\n" + maior + c.danificada + menor + "</colecaoEscala>\n");
        BaseEscalas b(caminho, idioma.plataforma());
        EXPECT_EQ(b.getNomesEscalas(), (std::vector<std::string>{"Maior", "Menor natural"}));
        // Looking the scale up by name checks that names and scales stay aligned after one is
        // skipped.
        const auto escolhida = b.getEscala(b.getIndiceEscala("Menor natural"));
        ASSERT_NE(escolhida, nullptr);
        EXPECT_EQ(escolhida->getFrequencia(), (std::vector<int32_t>{0, 3}));
        EXPECT_EQ(problemasLeitura::retirarNovos(), (std::vector<ProblemaLeitura>{{caminho, c.local, c.motivo}}));
    }
    problemasLeitura::esquecer();
}

TEST_F(BaseEscalasTest, ArquivoAusente) {
    const std::string caminho = kFixtures + "nao-existe.xml";
    // Building the reader on a missing path does not throw; the error shows up only when a request
    // reads the file.
    BaseEscalas b(caminho, idioma.plataforma());
    // The message is the language's text followed by the path and a closing quote.
    const std::string mensagem = texto("baseEscalasNaoEncontrada") + caminho + "'";
    ASSERT_FALSE(texto("baseEscalasNaoEncontrada").empty());
    try {
        b.getNomesEscalas();
        FAIL() << "no error";
    } catch (const FileNotFoundException& e) {
        EXPECT_EQ(e.getMessage(), mensagem);
        EXPECT_EQ(e.item, caminho);
        // The trace holds only the public method that was called, so each entry point records its
        // own name.
        EXPECT_EQ(e.getTrace(), (std::vector<std::string>{"BaseEscalas::getNomesEscalas"}));
    }
    try {
        b.getEscala(0);
        FAIL() << "no error";
    } catch (const FileNotFoundException& e) {
        EXPECT_EQ(e.getMessage(), mensagem);
        EXPECT_EQ(e.getTrace(), (std::vector<std::string>{"BaseEscalas::getEscala"}));
    }
    EXPECT_THROW(b.getNumeroEscalas(), FileNotFoundException);
    EXPECT_THROW(b.getIndiceEscala("Maior"), FileNotFoundException);
    // A directory is no file either.
    EXPECT_THROW(BaseEscalas(kFixtures, idioma.plataforma()).getNomesEscalas(), FileNotFoundException);
}

// Empty, truncated and junk files must be read without throwing.
TEST_F(BaseEscalasTest, ArquivosEstragadosNaoDerrubam) {
    struct Caso {
        const char* arquivo;
        std::vector<std::string> nomes;
    };
    const Caso casos[] = {
        {"vazia.xml", {}},
        {"truncada.xml", {"Inteira"}},
        {"lixo.xml", {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.arquivo);
        BaseEscalas b = base(c.arquivo);
        std::vector<std::string> nomes;
        ASSERT_NO_THROW(nomes = b.getNomesEscalas());
        // For the junk file only the absence of an exception is checked, not the names.
        if (std::string(c.arquivo) != "lixo.xml") {
            EXPECT_EQ(nomes, c.nomes);
        }
        // Positions 0 to 2 run past what these files hold, and asking for them must still not
        // throw.
        for (int i = 0; i < 3; ++i) EXPECT_NO_THROW(b.getEscala(i));
    }
    // The cut-off scale never closed, so only the whole one has a position.
    BaseEscalas truncada = base("truncada.xml");
    const auto inteira = truncada.getEscala(0);
    ASSERT_NE(inteira, nullptr);
    EXPECT_EQ(inteira->getFrequencia(), (std::vector<int32_t>{0, 7}));
    EXPECT_EQ(truncada.getEscala(1), nullptr);
}

// Rewriting the file changes the count on the same object from 1 to 2, which shows nothing is kept
// between calls; a scale with no offsets still counts.
TEST_F(BaseEscalasTest, ReleOArquivoACadaPedido) {
    const std::string caminho = ::testing::TempDir() + "escalas-relidas.xml";
    idioma.plataforma().escreverArquivo(caminho,
                                        "<colecaoEscala><escala><nome>Uma</nome></escala></colecaoEscala>");
    BaseEscalas b(caminho, idioma.plataforma());
    EXPECT_EQ(b.getNumeroEscalas(), 1);
    idioma.plataforma().escreverArquivo(
        caminho, "<colecaoEscala><escala><nome>Uma</nome></escala><escala><nome>Duas</nome>"
                 "<frequencia>3</frequencia></escala></colecaoEscala>");
    EXPECT_EQ(b.getNumeroEscalas(), 2);
    EXPECT_EQ(b.getEscala(1)->getFrequencia(), (std::vector<int32_t>{3}));
}

}  // namespace
