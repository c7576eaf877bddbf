/*
 * Tests the registry of read problems and the write-failure texts. registrar collects problems,
 * retirarNovos hands each distinct problem over once, and mensagem builds the user's text from the
 * loaded language's strings. falhaGravacao turns an errno value into a sentence naming the file.
 * removerTemporariosDeEscrita deletes temporary files that interrupted writes left next to a
 * target.
 */
#include "core/base/ProblemasLeitura.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "core/base/Excecoes.h"
#include "support/IdiomaDeTeste.h"

namespace {

namespace fs = std::filesystem;

TEST(ProblemasLeitura, CadaProblemaEContadoUmaVezNaLinguaCarregada) {
    for (const char* nome : {"English", kPortugues}) {
        SCOPED_TRACE(nome);
        IdiomaDeTeste idioma(nome);
        ASSERT_TRUE(idioma.carregado());
        // Clears whatever an earlier pass or test registered, so each language starts from an
        // empty registry.
        problemasLeitura::esquecer();
        const ProblemaLeitura a{"/d/instruments.xml", problemasLeitura::linha(12),
                                problemasLeitura::motivo("motivoNumero", "numeroCasas")};
        const ProblemaLeitura b{"/d/chords.dat", problemasLeitura::registro(40), problemasLeitura::motivo("motivoCortado")};
        problemasLeitura::registrar(a);
        problemasLeitura::registrar(b);
        problemasLeitura::registrar(a);  // the same file read again
        // Repeats are dropped and the order of first registration is kept, so the list holds a and
        // then b.
        const auto novos = problemasLeitura::retirarNovos();
        ASSERT_EQ(novos, (std::vector<ProblemaLeitura>{a, b}));
        // A problem already handed over does not count as new again.
        problemasLeitura::registrar(a);
        EXPECT_TRUE(problemasLeitura::retirarNovos().empty());

        auto texto = [&](const char* chave) { return idioma.idiomas().getTexto("exception", chave); };
        // A header, then one line per problem giving the path, a label with its number, and the
        // reason with its detail in parentheses when there is one, then a closing line. All lines
        // are joined with CR LF.
        EXPECT_EQ(problemasLeitura::mensagem(novos),
                  texto("dadosDanificados") + "\r\n/d/instruments.xml, " + texto("linhaArquivo") + "12: " +
                      texto("motivoNumero") + " (numeroCasas)\r\n/d/chords.dat, " + texto("registroArquivo") +
                      "40: " + texto("motivoCortado") + "\r\n" + texto("dadosMantidos"));
        problemasLeitura::esquecer();
    }
}

TEST(ProblemasLeitura, FalhaDeGravacaoDizOArquivoEARazao) {
    IdiomaDeTeste idioma(kPortugues);
    auto texto = [&](const char* chave) { return idioma.idiomas().getTexto("exception", chave); };
    struct Caso {
        int codigo;
        std::string razao;
    };
    // A code with no specific reason gets the generic text, followed by the number and a closing
    // parenthesis.
    const Caso casos[] = {
        {ENOSPC, texto("motivoDiscoCheio")},
        {EROFS, texto("motivoSemPermissao")},
        {EACCES, texto("motivoSemPermissao")},
        {ENOENT, texto("motivoPastaAusente")},
        {EISDIR, texto("motivoGravacao") + std::to_string(EISDIR) + ")"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        EXPECT_EQ(problemasLeitura::falhaGravacao("/casa/brelvio.ini", c.codigo),
                  texto("erroGravacao") + "'/casa/brelvio.ini': " + c.razao + ".");
    }
}

// The platform's write raises the error the message is made from.
TEST(ProblemasLeitura, EscritaNumaPastaQueNaoExisteDaOCodigoDoSistema) {
    PlataformaHeadless plataforma(BRELVIO_APP_DIR);
    try {
        // The parent folder does not exist, so the write must throw ErroGravacao carrying the path
        // and ENOENT.
        plataforma.escreverArquivo("/nao/existe/brelvio.ini", "x");
        FAIL() << "written";
    } catch (const ErroGravacao& e) {
        EXPECT_EQ(e.path, "/nao/existe/brelvio.ini");
        EXPECT_EQ(e.codigo, ENOENT);
    }
}

TEST(ProblemasLeitura, TemporariosDeEscritasInterrompidasSaoRemovidos) {
    const fs::path pasta = fs::path(testing::TempDir()) / ("temporarios_" + std::to_string(::getpid()));
    fs::remove_all(pasta);
    fs::create_directories(pasta);
    const std::string alvo = (pasta / "instruments.xml").string();
    for (const char* nome : {"instruments.xml", "instruments.xml.tmpAb12Cd", "instruments.xml.tmpzzzzzz",
                             "instruments.xml.tmp", "instruments.xml.tmpAb12Cd7", "outro.xml.tmpAb12Cd",
                             "instruments.xml.damaged-2026-01-01"}) {
        std::ofstream(pasta / nome) << "x";
    }
    // Only the target name followed by .tmp and exactly six letters or digits counts, so the two
    // matching files are deleted. A bare .tmp, a seven-character suffix, another file's temporary
    // and the damaged copy all stay.
    EXPECT_EQ(removerTemporariosDeEscrita(alvo), 2);
    std::vector<std::string> restantes;
    for (const auto& f : fs::directory_iterator(pasta)) restantes.push_back(f.path().filename().string());
    std::sort(restantes.begin(), restantes.end());
    EXPECT_EQ(restantes, (std::vector<std::string>{"instruments.xml", "instruments.xml.damaged-2026-01-01",
                                                   "instruments.xml.tmp", "instruments.xml.tmpAb12Cd7",
                                                   "outro.xml.tmpAb12Cd"}));
    fs::remove_all(pasta);
}

}  // namespace
