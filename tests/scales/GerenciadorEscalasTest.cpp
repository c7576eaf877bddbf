/*
 * Tests for GerenciadorEscalas, which selects a scale from the installed BaseEscalas, generates
 * its positions in the main window's key and steps through them. Each test writes its own
 * scales.xml in a temp folder unique to the process and the test. It installs a reader on that
 * file, plus an instrument manager with instrument 0, and registers a fake window whose tom field
 * supplies the key. The escolher helper repeats the window's sequence after a change: select,
 * generate, restore the old index. The tests use it to check which index survives a change. The
 * destructor uninstalls both singletons and deletes the folder.
 */
#include "scales/GerenciadorEscalas.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/base/Excecoes.h"
#include "core/base/ProblemasLeitura.h"
#include "fakes/JanelaPrincipalFalsa.h"
#include "instruments/GerenciadorInstrumentos.h"
#include "scales/BaseEscalas.h"
#include "scales/GeradorEscalas.h"
#include "support/IdiomaDeTeste.h"

namespace {

namespace fs = std::filesystem;

struct EscalaDoArquivo {
    const char* nome;
    std::vector<int> offsets;
};

// Two playable scales and one that no key fits on a guitar neck.
const EscalaDoArquivo kEscalas[] = {
    {"Major", {0, 2, 4, 5, 7, 9, 11}},
    {"Minor pentatonic", {0, 3, 5, 7, 10}},
    {"Too wide", {0, 40}},
};

// Writes one scale per line inside the collection root. Names are inserted without escaping, so
// they must not contain markup characters.
std::string arquivoEscalas(const std::vector<EscalaDoArquivo>& escalas) {
    std::string xml = "<colecaoEscala>\n";
    for (const auto& e : escalas) {
        xml += "<escala><nome>" + std::string(e.nome) + "</nome>";
        for (int o : e.offsets) xml += "<frequencia>" + std::to_string(o) + "</frequencia>";
        xml += "</escala>\n";
    }
    return xml + "</colecaoEscala>\n";
}

class GerenciadorEscalasTest : public ::testing::Test {
protected:
    // The process id and the test name in the folder name keep concurrent runs and successive
    // tests from sharing files.
    GerenciadorEscalasTest()
        : pasta(fs::temp_directory_path() /
                ("brelvio-escalas-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        // Removes leftovers from an earlier run before creating the folder.
        fs::remove_all(pasta);
        fs::create_directories(pasta);
        usarArquivo(arquivoEscalas({std::begin(kEscalas), std::end(kEscalas)}));
        // A fresh instrument manager set to instrument 0 makes every test start from the same
        // instrument; the window's key defaults to C.
        GerenciadorInstrumentos::substituirInstancia(GerenciadorInstrumentos::criar(idioma.plataforma()));
        GerenciadorInstrumentos::getInstancia()->setInstrumento(0);
        janela.tom = "C";
    }
    ~GerenciadorEscalasTest() override {
        // The reader is uninstalled before the folder it reads is deleted.
        BaseEscalas::substituirInstancia(nullptr);
        GerenciadorInstrumentos::substituirInstancia(nullptr);
        fs::remove_all(pasta);
    }

    void usarArquivo(const std::string& conteudo) {
        const std::string caminho = (pasta / "scales.xml").string();
        std::ofstream(caminho, std::ios::binary) << conteudo;
        // Replaces whatever reader was installed, so later calls read the new content.
        BaseEscalas::substituirInstancia(std::make_unique<BaseEscalas>(caminho, idioma.plataforma()));
    }

    // What the generator makes of a scale of the file in a key, on its own.
    static int contarPosicoes(int indiceEscala, const std::string& tom) {
        // Uses the installed reader and a separate GeradorEscalas, so the count does not depend on
        // the manager's state; a NotFoundException means no position fits and counts as 0.
        const auto escala = BaseEscalas::getInstancia()->getEscala(indiceEscala);
        try {
            return GeradorEscalas().obterPosicoesEscala(*escala, tom).size();
        } catch (const NotFoundException&) {
            return 0;
        }
    }

    // Shows the position the way the main window does after a change of
    // scale or key: remember the index, lay out, go back to the index.
    void escolher(const std::string& nome, const std::string& tom) {
        // The key is read from the window, so it must be set before selecting.
        janela.tom = tom;
        gerenciador.selecionarEscala(nome);
        // Selecting keeps the index while dropping the positions. Asking for the shown position
        // regenerates them and resets the index to 0. setPosicaoAtual then restores the old index
        // only if it is still in range.
        const int p = gerenciador.getPosicaoAtual();
        // Generate only when a scale is selected, because otherwise the shown position throws
        // OutOfBoundsException.
        if (gerenciador.getEscala()) (void)gerenciador.getEscalaExibicaoAtual();
        gerenciador.setPosicaoAtual(p);
    }

    // Steps forward until the index is reached; a return of -1 means the last position came first,
    // and the test fails.
    void avancarAte(int posicao) {
        while (gerenciador.getPosicaoAtual() < posicao) ASSERT_NE(gerenciador.proximaPosicao(), -1);
    }

    IdiomaDeTeste idioma;
    fs::path pasta;
    JanelaPrincipalFalsa janela;
    GerenciadorEscalas gerenciador;
};

// Names follow file order; the twelve keys come from the fixture's language, each sharp written
// together with its flat.
TEST_F(GerenciadorEscalasTest, NomesNaOrdemDoArquivoETonsDoIdioma) {
    EXPECT_EQ(gerenciador.getNomesEscalas(),
              (std::vector<std::string>{"Major", "Minor pentatonic", "Too wide"}));
    EXPECT_EQ(gerenciador.getTons(), (std::vector<std::string>{"C", "C# or Db", "D", "D# or Eb", "E", "F", "F# or Gb",
                                                               "G", "G# or Ab", "A", "A# or Bb", "B"}));
}

// A plain test that loads Portuguese itself; getTons needs no scales file.
TEST(GerenciadorEscalasIdioma, TonsEmPortugues) {
    IdiomaDeTeste idioma(kPortugues);
    ASSERT_TRUE(idioma.carregado());
    const auto tons = GerenciadorEscalas().getTons();
    ASSERT_EQ(tons.size(), 12u);
    EXPECT_EQ(tons[1], "C# ou Db");
    EXPECT_EQ(tons[10], "A# ou Bb");
}

// With a missing file the names come back empty instead of throwing. The user sees one Ok box with
// the not-found text and no title, and the platform is asked to shut down.
TEST_F(GerenciadorEscalasTest, SemArquivoDeEscalasAvisaEPedeOFim) {
    BaseEscalas::substituirInstancia(
        std::make_unique<BaseEscalas>((pasta / "nenhum.xml").string(), idioma.plataforma()));
    EXPECT_TRUE(gerenciador.getNomesEscalas().empty());
    ASSERT_EQ(idioma.plataforma().mensagens().size(), 1u);
    const auto& mensagem = idioma.plataforma().mensagens()[0];
    EXPECT_EQ(mensagem.texto, idioma.idiomas().getTexto("exception", "baseEscalasNaoEncontrada"));
    EXPECT_EQ(mensagem.titulo, "");
    EXPECT_EQ(mensagem.botoes, BotoesMensagem::Ok);
    EXPECT_TRUE(idioma.plataforma().encerramentoPedido());
}

TEST_F(GerenciadorEscalasTest, IndiceForaDoArquivoNaoMudaNada) {
    // Starting from scale 1 at position 2 makes any partial change visible.
    escolher("Minor pentatonic", "A");
    avancarAte(2);
    const EscalaExibicao mostrada = gerenciador.getEscalaExibicaoAtual();
    struct Caso {
        const char* nome;
        int indice;
    };
    // One past the end, far past it, negative and the smallest int must all be rejected.
    const Caso casos[] = {{"um depois do ultimo", 3}, {"muito alto", 1000}, {"negativo", -2}, {"menor inteiro", INT32_MIN}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        try {
            gerenciador.setEscalas(caso.indice);
            ADD_FAILURE() << "no error";
        } catch (const OutOfBoundsException& e) {
            // The exception carries the rejected index and a trace naming the manager's method
            // with its parameter type.
            EXPECT_EQ(e.index, caso.indice);
            EXPECT_EQ(e.getMessage(), idioma.idiomas().getTexto("exception", "indiceInvalido"));
            ASSERT_FALSE(e.getTrace().empty());
            EXPECT_NE(e.toString().find("GerenciadorEscalas"), std::string::npos);
            EXPECT_NE(e.toString().find("setEscalas(int)"), std::string::npos);
        }
        // After the rejected call, the scale index, the position and the shown position are all
        // unchanged.
        EXPECT_EQ(gerenciador.getIndiceEscala(), 1);
        EXPECT_EQ(gerenciador.getPosicaoAtual(), 2);
        EXPECT_EQ(gerenciador.getEscalaExibicaoAtual(), mostrada);
    }
}

TEST_F(GerenciadorEscalasTest, NomeComOutraCaixaEIndiceInvalido) {
    // Another letter case or a trailing space is not a match; both throw and leave no scale
    // selected (-1).
    EXPECT_THROW(gerenciador.selecionarEscala("major"), OutOfBoundsException);
    EXPECT_THROW(gerenciador.selecionarEscala("Major "), OutOfBoundsException);
    EXPECT_EQ(gerenciador.getIndiceEscala(), -1);
    gerenciador.selecionarEscala("Major");
    EXPECT_EQ(gerenciador.getIndiceEscala(), 0);
    EXPECT_EQ(gerenciador.getEscala()->getFrequencia(), (std::vector<int32_t>{0, 2, 4, 5, 7, 9, 11}));
}

TEST_F(GerenciadorEscalasTest, PosicoesNaTonalidadeDaJanelaNaoNaGuardada) {
    // The key stored with setTom (D) is not used by gerarPosicoes, which uses the window's key E;
    // getTom still returns D.
    gerenciador.setTom("D");
    janela.tom = "E";
    gerenciador.setEscalas(0);
    const auto escala = gerenciador.getEscala();
    const auto esperadas = GeradorEscalas().obterPosicoesEscala(*escala, "E");
    EXPECT_TRUE(gerenciador.gerarPosicoes());
    ASSERT_EQ(gerenciador.getNumeroPosicoes(), esperadas.size());
    for (int i = 0; i < esperadas.size(); ++i) {
        EXPECT_EQ(gerenciador.getEscalaExibicao(i), *esperadas.getElement(i)) << i;
    }
    EXPECT_EQ(gerenciador.getTom(), "D");
}

TEST_F(GerenciadorEscalasTest, PassosNaoDaoAVolta) {
    escolher("Minor pentatonic", "A");
    const int total = gerenciador.getNumeroPosicoes();
    ASSERT_GT(total, 2);
    // Steps stop at both ends instead of wrapping: before 0 the result is -1, and past the last it
    // is -1 with the index left on the last.
    EXPECT_EQ(gerenciador.posicaoAnterior(), -1);
    EXPECT_EQ(gerenciador.getPosicaoAtual(), 0);
    // With n positions, proximaPosicao returns 1 to n-1 in turn.
    for (int i = 1; i < total; ++i) ASSERT_EQ(gerenciador.proximaPosicao(), i);
    EXPECT_EQ(gerenciador.proximaPosicao(), -1);
    EXPECT_EQ(gerenciador.getPosicaoAtual(), total - 1);
    EXPECT_EQ(gerenciador.getEscalaExibicaoAtual(), gerenciador.getEscalaExibicao(total - 1));
    EXPECT_EQ(gerenciador.posicaoAnterior(), total - 2);
}

TEST_F(GerenciadorEscalasTest, SemPosicoesNenhumPassoAnda) {
    // With nothing generated, both directions return -1.
    EXPECT_EQ(gerenciador.proximaPosicao(), -1);
    EXPECT_EQ(gerenciador.posicaoAnterior(), -1);
    // Re-selecting keeps the index but drops the positions.
    escolher("Minor pentatonic", "A");
    avancarAte(3);
    // Reselecting the same scale drops the positions but keeps index 3, so steps must fail without
    // moving it.
    gerenciador.selecionarEscala("Minor pentatonic");
    ASSERT_EQ(gerenciador.getNumeroPosicoes(), 0);
    ASSERT_EQ(gerenciador.getPosicaoAtual(), 3);
    EXPECT_EQ(gerenciador.proximaPosicao(), -1);
    EXPECT_EQ(gerenciador.posicaoAnterior(), -1);
    EXPECT_EQ(gerenciador.getPosicaoAtual(), 3);
}

TEST_F(GerenciadorEscalasTest, MesmaEscalaGuardaOIndiceOutraVoltaAoZero) {
    escolher("Minor pentatonic", "A");
    avancarAte(3);
    const EscalaExibicao terceira = gerenciador.getEscalaExibicaoAtual();

    // The next request regenerates and shows 0; the window then goes back to 3.
    gerenciador.selecionarEscala("Minor pentatonic");
    EXPECT_EQ(gerenciador.getPosicaoAtual(), 3);
    // Asking for the shown position regenerates the positions and moves the index to 0.
    EXPECT_EQ(gerenciador.getEscalaExibicaoAtual(), gerenciador.getEscalaExibicao(0));
    EXPECT_EQ(gerenciador.getPosicaoAtual(), 0);
    gerenciador.setPosicaoAtual(3);
    EXPECT_EQ(gerenciador.getEscalaExibicaoAtual(), terceira);

    // A different scale resets the index to 0, so the restore inside escolher puts back 0.
    escolher("Major", "A");
    EXPECT_EQ(gerenciador.getPosicaoAtual(), 0);
}

// Changing only the key keeps the shown number when the new key has that
// many positions, and shows the first one otherwise.
TEST_F(GerenciadorEscalasTest, TrocaDeTonalidadeGuardaONumeroSeCouber) {
    std::vector<int> contagens;
    // Counts Major's positions in every key without the manager, then picks the keys with the most
    // and the fewest.
    for (const auto& tom : gerenciador.getTons()) contagens.push_back(contarPosicoes(0, tom));
    const auto tons = gerenciador.getTons();
    int maior = 0;
    int menor = 0;
    for (int k = 0; k < 12; ++k) {
        if (contagens[k] > contagens[maior]) maior = k;
        if (contagens[k] < contagens[menor]) menor = k;
    }
    // The test needs a key that has positions and two keys whose counts differ.
    ASSERT_GT(contagens[menor], 0);
    ASSERT_GT(contagens[maior], contagens[menor]) << "every key gives the same number of positions";

    // If the fewest is 5, index 5 exists only in the larger key; switching to the smaller key
    // cannot restore it, so the index falls back to 0.
    const int alem = contagens[menor];  // exists in the larger key only
    escolher("Major", tons[maior]);
    avancarAte(alem);
    escolher("Major", tons[menor]);
    EXPECT_EQ(gerenciador.getPosicaoAtual(), 0);
    EXPECT_EQ(gerenciador.getNumeroPosicoes(), contagens[menor]);

    // Index count-1, for example 4 of 5, exists in both keys, so it survives the switch back to
    // the larger key.
    const int cabe = contagens[menor] - 1;
    avancarAte(cabe);
    escolher("Major", tons[maior]);
    EXPECT_EQ(gerenciador.getPosicaoAtual(), cabe);
}

TEST_F(GerenciadorEscalasTest, DesselecionarGuardaAUltimaPosicaoMostrada) {
    escolher("Major", "G");
    avancarAte(1);
    const EscalaExibicao mostrada = gerenciador.getEscalaExibicaoAtual();
    // Deselecting clears the scale and its index but keeps the generated positions and the current
    // one.
    gerenciador.desselecionarEscala();
    EXPECT_EQ(gerenciador.getIndiceEscala(), -1);
    EXPECT_EQ(gerenciador.getEscala(), nullptr);
    EXPECT_EQ(gerenciador.getEscalaExibicaoAtual(), mostrada);
}

TEST_F(GerenciadorEscalasTest, EscalaImpossivelOuSemTonalidadeNaoDeixaPosicoes) {
    struct Caso {
        const char* escala;
        const char* tom;
    };
    // A scale too wide for the neck, an empty key, an unknown key and a key named in Portuguese
    // all leave no positions: the shown position throws NotFoundException and the index stays 0.
    const Caso casos[] = {{"Too wide", "C"}, {"Major", ""}, {"Major", "H"}, {"Major", "C# ou Db"}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(std::string(caso.escala) + " / " + caso.tom);
        janela.tom = caso.tom;
        gerenciador.selecionarEscala(caso.escala);
        EXPECT_THROW(gerenciador.getEscalaExibicaoAtual(), NotFoundException);
        EXPECT_EQ(gerenciador.getNumeroPosicoes(), 0);
        EXPECT_EQ(gerenciador.getPosicaoAtual(), 0);
    }
}

TEST_F(GerenciadorEscalasTest, SemEscalaNaoHaPosicaoParaMostrar) {
    // With no scale selected, generation reports false and the shown position throws an index
    // error.
    EXPECT_FALSE(gerenciador.gerarPosicoes());
    EXPECT_THROW(gerenciador.getEscalaExibicaoAtual(), OutOfBoundsException);
}

TEST_F(GerenciadorEscalasTest, IndiceForaDasPosicoesNaoMudaAAtual) {
    escolher("Major", "C");
    avancarAte(1);
    const int total = gerenciador.getNumeroPosicoes();
    // The count, -1 and -3 are all out of range. setPosicaoAtual ignores them without error while
    // getEscalaExibicao throws, and neither moves the current index.
    for (int valor : {total, -1, -3}) {
        SCOPED_TRACE(valor);
        gerenciador.setPosicaoAtual(valor);
        EXPECT_EQ(gerenciador.getPosicaoAtual(), 1);
        EXPECT_THROW(gerenciador.getEscalaExibicao(valor), OutOfBoundsException);
        EXPECT_EQ(gerenciador.getPosicaoAtual(), 1);
    }
}

// A damaged scale is not offered: asking for it by name finds nothing, and
// the scale after it is still the one its name says.
TEST_F(GerenciadorEscalasTest, EscalaDanificadaNaoEOferecida) {
    usarArquivo("<colecaoEscala><escala><nome>Broken</nome><frequencia>x</frequencia></escala>"
                "<escala><nome>Fifths</nome><frequencia>0</frequencia><frequencia>7</frequencia></escala>"
                "</colecaoEscala>");
    // The broken scale is skipped, so its name finds nothing and Fifths still resolves to its own
    // offsets.
    EXPECT_THROW(gerenciador.selecionarEscala("Broken"), OutOfBoundsException);
    escolher("Fifths", "C");
    ASSERT_NE(gerenciador.getEscala(), nullptr);
    EXPECT_EQ(gerenciador.getEscala()->getFrequencia(), (std::vector<int32_t>{0, 7}));
    EXPECT_GT(gerenciador.getNumeroPosicoes(), 0);
    // Reading the file recorded a problem; clearing it keeps the shared record empty for later
    // tests.
    problemasLeitura::esquecer();
}

TEST_F(GerenciadorEscalasTest, InstanciaUnicaUsaOLeitorInstalado) {
    // With the instance cleared, getInstancia returns one stable object that reads the fixture's
    // three-scale file. It is cleared again afterwards so no other test sees it.
    GerenciadorEscalas::substituirInstancia(nullptr);
    GerenciadorEscalas* unica = GerenciadorEscalas::getInstancia();
    EXPECT_EQ(unica, GerenciadorEscalas::getInstancia());
    EXPECT_EQ(unica->getNomesEscalas().size(), 3u);
    GerenciadorEscalas::substituirInstancia(nullptr);
}

}  // namespace
