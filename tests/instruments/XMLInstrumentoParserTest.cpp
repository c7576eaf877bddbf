/*
 * Tests reading and rewriting an XML file of string instruments through XMLInstrumentoParser,
 * which reaches the disk through a platform object. The static interpretar turns text into a
 * reading: the usable instruments, the problems with file, line and reason, the raw elements kept
 * as they stood, any unclosed remainder, and whether the text is in the program's own layout.
 * gerarDocumento turns those parts back into text. Add, edit and delete each read the file, change
 * the list and write it all back. Each test therefore works on a fresh fixture copy in its own
 * temporary folder.
 */
#include "instruments/XMLInstrumentoParser.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <map>
#include <random>
#include <sstream>

#include "core/base/Excecoes.h"
#include "support/Arquivos.h"
#include "support/IdiomaDeTeste.h"

namespace fs = std::filesystem;

namespace {

// Binary mode with truncation writes the bytes exactly as given, NULs and CRs included, and
// replaces any old content.
void escrever(const std::string& caminho, const std::string& conteudo) {
    std::ofstream f(caminho, std::ios::binary | std::ios::trunc);
    f << conteudo;
}

// Fixtures come from a compile-time directory. Tests that only read use them in place; tests that
// write use copia.
std::string fixture(const std::string& nome) { return std::string(BRELVIO_FIXTURES_DIR) + "/instrumentos/" + nome; }

InstrumentoCordas cavaquinho() {
    // The arguments follow the order of the elements written in the first test: name, description,
    // strings, frets, distancia, som, tuning. The final flag is true here but does not survive a
    // write.
    return InstrumentoCordas("Cavaquinho", "Cavaquinho padr\xE3o", 4, 12, 4, 24, {50, 55, 59, 64}, true);
}

// Reads from the real files; every write fails the way a full disk would.
class PlataformaSemEscrita : public PlataformaHeadless {
public:
    using PlataformaHeadless::PlataformaHeadless;
    // Every write throws after counting the attempt, so a test can check that each change tried
    // exactly one write.
    void escreverArquivo(const std::string& caminho, const std::string&) override {
        ++tentativas;
        throw DException("disco cheio: '" + caminho + "'", "PlataformaSemEscrita", "escreverArquivo");
    }
    int tentativas = 0;
};

class XMLInstrumentoParserTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(idioma.carregado());
        // The folder name joins the process id and the test name, so parallel test processes and
        // different tests never share a folder.
        pasta = fs::path(testing::TempDir()) /
                ("xmlinstrumento_" + std::to_string(::getpid()) + "_" +
                 testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears anything left by an earlier run with the same process id and test name.
        fs::remove_all(pasta);
        fs::create_directories(pasta);
    }
    void TearDown() override {
        std::error_code ignorado;
        // Permissions are restored first because one test leaves the folder without write
        // permission, which would make remove_all fail. Errors are ignored so teardown never
        // throws.
        fs::permissions(pasta, fs::perms::owner_all, ignorado);
        fs::remove_all(pasta, ignorado);
    }
    // A writable copy of a fixture.
    std::string copia(const std::string& nome) {
        const std::string destino = (pasta / nome).string();
        fs::copy_file(fixture(nome), destino, fs::copy_options::overwrite_existing);
        return destino;
    }
    // Exception messages are built from these language texts, so tests compose the expected
    // message from the same keys.
    std::string texto(const char* chave) { return idioma.idiomas().getTexto("exception", chave); }

    IdiomaDeTeste idioma{"English"};
    fs::path pasta;
    // Declared after idioma so that it is built after the platform it points to.
    XMLInstrumentoParser parser{&idioma.plataforma()};
};

TEST_F(XMLInstrumentoParserTest, GravaExatamenteOFormatoDoArquivo) {
    const std::string caminho = copia("vazio.xml");
    // The name holds & and <, and the description holds a raw byte and >.
    const InstrumentoCordas i("A & B <C>", "d\xE9" "c > x", 4, 12, 4, 24, {50, 55, 59, 64}, true);
    parser.addInstrumento(caminho, &i);
    // Lines end in CRLF and are indented with tabs. & and < are escaped, > is left as is, and the
    // description bytes are written unchanged.
    EXPECT_EQ(lerArquivo(caminho),
              "<colecaoInstrumento>\r\n"
              "\t<instrumento>\r\n"
              "\t\t<nome>A &amp; B &lt;C></nome>\r\n"
              "\t\t<descricao>d\xE9" "c > x</descricao>\r\n"
              "\t\t<numeroCordas>4</numeroCordas>\r\n"
              "\t\t<numeroCasas>12</numeroCasas>\r\n"
              "\t\t<distancia>4</distancia>\r\n"
              "\t\t<som>24</som>\r\n"
              "\t\t<afinacao>\r\n"
              "\t\t\t<frequencia>50</frequencia>\r\n"
              "\t\t\t<frequencia>55</frequencia>\r\n"
              "\t\t\t<frequencia>59</frequencia>\r\n"
              "\t\t\t<frequencia>64</frequencia>\r\n"
              "\t\t</afinacao>\r\n"
              "\t</instrumento>\r\n"
              "</colecaoInstrumento>\r\n");
    // Reading undoes the escapes.
    const auto lido = parser.getInstrumento(caminho, 0);
    EXPECT_EQ(lido->getName(), "A & B <C>");
    EXPECT_EQ(lido->getDescricao(), "d\xE9" "c > x");
}

TEST_F(XMLInstrumentoParserTest, CavaquinhoComoInstrumentoDoUsuarioVoltaIgualSemBaseDeAcordes) {
    const std::string caminho = copia("vazio.xml");
    const InstrumentoCordas original = cavaquinho();
    parser.addInstrumento(caminho, &original);
    const auto lido = parser.getInstrumento(caminho, 0);
    EXPECT_TRUE(lido->equals(original));
    EXPECT_EQ(lido->getDescricao(), original.getDescricao());
    // The written layout has no element for the flag, so it reads back false while equals still
    // holds.
    EXPECT_FALSE(lido->isUsaBaseAcordes());
    EXPECT_EQ(parser.getNomesInstrumentos(caminho), std::vector<std::string>{"Cavaquinho"});
}

TEST_F(XMLInstrumentoParserTest, AcrescentaEditaEApagaPeloArquivo) {
    const std::string caminho = copia("dois.xml");
    // dois.xml holds A and B.
    ASSERT_EQ(parser.getNomesInstrumentos(caminho), (std::vector<std::string>{"A", "B"}));

    const InstrumentoCordas c("C", "terceiro", 5, 14, 4, 25, {47, 52, 56, 59, 64}, false);
    parser.addInstrumento(caminho, &c);
    EXPECT_EQ(parser.getNomesInstrumentos(caminho), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_TRUE(parser.getInstrumento(caminho, 2)->equals(c));

    const InstrumentoCordas b2("B2", "trocado", 6, 12, 3, 24, {38, 45, 50, 55, 59, 64}, false);
    // Editing index 1 keeps the instrument in its place.
    parser.editInstrumento(caminho, 1, &b2);
    EXPECT_EQ(parser.getNomesInstrumentos(caminho), (std::vector<std::string>{"A", "B2", "C"}));
    EXPECT_TRUE(parser.getInstrumento(caminho, 1)->equals(b2));
    EXPECT_EQ(parser.getInstrumento(caminho, 1)->getDescricao(), "trocado");

    // After deleting index 0, later instruments move down one index.
    parser.delInstrumento(caminho, 0);
    EXPECT_EQ(parser.getNomesInstrumentos(caminho), (std::vector<std::string>{"B2", "C"}));
    EXPECT_TRUE(parser.getInstrumento(caminho, 0)->equals(b2));
    EXPECT_TRUE(parser.getInstrumento(caminho, 1)->equals(c));

    parser.delInstrumento(caminho, 1);
    parser.delInstrumento(caminho, 0);
    // An empty collection is rewritten as the root element alone.
    EXPECT_EQ(lerArquivo(caminho), "<colecaoInstrumento>\r\n</colecaoInstrumento>\r\n");
    EXPECT_TRUE(parser.getNomesInstrumentos(caminho).empty());
}

// The writer puts an empty description down as an empty element; reading it
// back, and every rewrite after it, must keep it empty rather than take the
// description of the instrument above.
TEST_F(XMLInstrumentoParserTest, DescricaoVaziaGravadaVoltaVazia) {
    const std::string caminho = copia("vazio.xml");
    const InstrumentoCordas comDescricao = cavaquinho();
    const InstrumentoCordas semDescricao("Ukulele", "", 4, 12, 3, 24, {67, 60, 64, 69}, false);
    parser.addInstrumento(caminho, &comDescricao);
    parser.addInstrumento(caminho, &semDescricao);
    EXPECT_EQ(parser.getInstrumento(caminho, 1)->getDescricao(), "");

    const InstrumentoCordas terceiro("C", "terceiro", 5, 14, 3, 25, {47, 52, 56, 59, 64}, false);
    parser.addInstrumento(caminho, &terceiro);
    // The add and delete force two more rewrites of the empty element; the description must stay
    // empty and must not move to a neighbour.
    parser.delInstrumento(caminho, 2);
    EXPECT_EQ(parser.getInstrumento(caminho, 0)->getDescricao(), comDescricao.getDescricao());
    EXPECT_EQ(parser.getInstrumento(caminho, 1)->getDescricao(), "");
}

// Everything in this hand-edited file is unusable (an unknown child, three
// strings, an empty name, stray text): nothing is read, nothing is lost.
TEST_F(XMLInstrumentoParserTest, ArquivoEscritoAMaoGuardaOQueNaoUsa) {
    const std::string caminho = copia("desordenado.xml");
    const std::string antes = lerArquivo(caminho);
    // Nothing usable is read, yet interpretar reports four problems in file order, each with its
    // line.
    EXPECT_TRUE(parser.getNomesInstrumentos(caminho).empty());
    const auto leitura = XMLInstrumentoParser::interpretar(antes, caminho);
    ASSERT_EQ(leitura.problemas.size(), 4u);
    EXPECT_EQ(leitura.problemas[0].local, "line 4");  // "solto"
    EXPECT_EQ(leitura.problemas[1].local, "line 8");  // <extra>
    EXPECT_EQ(leitura.problemas[1].motivo, texto("motivoDesconhecido") + " (<extra>)");
    EXPECT_EQ(leitura.problemas[2].motivo, texto("motivoFaixa") + " (numeroCordas)");
    EXPECT_EQ(leitura.problemas[3].motivo, texto("motivoSemNome") + " (nome)");

    const InstrumentoCordas c = cavaquinho();
    // This add rewrites the file, and every preserved raw element has to appear in the new text.
    parser.addInstrumento(caminho, &c);
    EXPECT_EQ(parser.getNomesInstrumentos(caminho), std::vector<std::string>{"Cavaquinho"});
    const std::string depois = lerArquivo(caminho);
    // The comment before the root is the only thing left for the copy alone.
    for (const auto& bruto : leitura.preservados) EXPECT_NE(depois.find(bruto), std::string::npos) << bruto;
    EXPECT_EQ(leitura.preservados.size(), 4u);
}

// The user's case: one instrument of three lost its name. It is neither
// dropped nor given its neighbour's name, and every change keeps it.
TEST_F(XMLInstrumentoParserTest, InstrumentoSemNomeVoltaIgualAposCadaAlteracao) {
    const std::string caminho = copia("um_sem_nome.xml");
    const std::string original = lerArquivo(caminho);
    // find lands on the tab before <instrumento>, so +1 skips it. The length then runs to the end
    // of "</instrumento>", which is 14 characters.
    const size_t inicio = original.find("\t<instrumento>\r\n\t\t<descricao>sem nome") + 1;
    const std::string semNome = original.substr(inicio, original.find("</instrumento>", inicio) + 14 - inicio);

    // The unnamed element is not listed, and indexes count only named instruments, so Ukulele is
    // index 1.
    EXPECT_EQ(parser.getNomesInstrumentos(caminho), (std::vector<std::string>{"Viola caipira", "Ukulele"}));
    EXPECT_EQ(parser.getInstrumento(caminho, 1)->getName(), "Ukulele");
    const InstrumentoCordas c = cavaquinho();
    const std::function<void()> alteracoes[] = {
        [&] { parser.addInstrumento(caminho, &c); },
        [&] { parser.editInstrumento(caminho, 0, &c); },
        [&] { parser.delInstrumento(caminho, 1); },
    };
    for (const auto& alterar : alteracoes) {
        // The changes run in turn. The add gives Viola caipira, Ukulele, Cavaquinho. Editing index
        // 0 replaces Viola caipira. Deleting index 1 removes Ukulele. After each change the
        // unnamed element must still be in the file byte for byte.
        alterar();
        EXPECT_NE(lerArquivo(caminho).find(semNome), std::string::npos);
    }
    EXPECT_EQ(parser.getNomesInstrumentos(caminho), (std::vector<std::string>{"Cavaquinho", "Cavaquinho"}));
}

// Before the first change to a file that did not read cleanly, the file as
// it was is kept beside it, once, and the user is told where.
TEST_F(XMLInstrumentoParserTest, CopiaDoArquivoDanificadoAntesDaPrimeiraGravacao) {
    struct Case {
        const char* nome;
        std::string conteudo;
    };
    const Case casos[] = {
        {"truncado", lerArquivo(fixture("truncado.xml"))},
        {"vazio", ""},
        {"lixo", std::string("\x89PNG\r\n\x1a\n\0\0garbage", 16)},
        {"sem nome", lerArquivo(fixture("um_sem_nome.xml"))},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const std::string caminho = (pasta / caso.nome).string() + ".xml";
        escrever(caminho, caso.conteudo);
        const size_t mensagens = idioma.plataforma().mensagens().size();
        const InstrumentoCordas c = cavaquinho();
        parser.addInstrumento(caminho, &c);
        // The second add must not make a second copy.
        parser.addInstrumento(caminho, &c);

        std::vector<std::string> copias;
        for (const auto& f : fs::directory_iterator(pasta)) {
            const std::string nome = f.path().filename().string();
            // rfind with position 0 tests a prefix only; the suffix after "damaged-" is not fixed
            // by the test.
            if (nome.rfind(std::string(caso.nome) + ".xml.damaged-", 0) == 0) copias.push_back(f.path().string());
        }
        ASSERT_EQ(copias.size(), 1u);
        EXPECT_EQ(lerArquivo(copias[0]), caso.conteudo);
        // Exactly one new message is expected, and it names the copy's path.
        ASSERT_EQ(idioma.plataforma().mensagens().size(), mensagens + 1);
        EXPECT_NE(idioma.plataforma().mensagens().back().texto.find(copias[0]), std::string::npos);
        // Even empty or garbage content ends up with the instrument appended.
        EXPECT_EQ(parser.getNomesInstrumentos(caminho).back(), "Cavaquinho");
    }
    // A file that reads cleanly gets no copy.
    const std::string limpo = copia("dois.xml");
    const InstrumentoCordas c = cavaquinho();
    parser.addInstrumento(limpo, &c);
    for (const auto& f : fs::directory_iterator(pasta)) {
        EXPECT_EQ(f.path().filename().string().find("dois.xml.damaged"), std::string::npos);
    }
}

TEST_F(XMLInstrumentoParserTest, SemArquivoNadaECriado) {
    const std::string caminho = (pasta / "nao_existe.xml").string();
    const InstrumentoCordas c = cavaquinho();
    struct Case {
        const char* operacao;
        std::function<void()> chamar;
        const char* metodo;
    };
    // Each operation, add included, is expected to fail while reading, so its trace names "ler".
    const Case casos[] = {
        {"nomes", [&] { parser.getNomesInstrumentos(caminho); }, "ler"},
        {"ler", [&] { parser.getInstrumento(caminho, 0); }, "ler"},
        {"acrescentar", [&] { parser.addInstrumento(caminho, &c); }, "ler"},
        {"editar", [&] { parser.editInstrumento(caminho, 0, &c); }, "ler"},
        {"apagar", [&] { parser.delInstrumento(caminho, 0); }, "ler"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.operacao);
        try {
            caso.chamar();
            ADD_FAILURE() << "no error";
        } catch (const FileNotFoundException& e) {
            // The message is the language text followed by the path and a closing quote.
            EXPECT_EQ(e.getMessage(), texto("baseInstrumentosNaoEncontrada") + caminho + "'");
            EXPECT_EQ(e.item, caminho);
            ASSERT_FALSE(e.getTrace().empty());
            EXPECT_NE(e.getTrace()[0].find("XMLInstrumentoParser"), std::string::npos);
            EXPECT_NE(e.getTrace()[0].find(caso.metodo), std::string::npos);
        }
        // No operation creates the missing file.
        EXPECT_FALSE(fs::exists(caminho));
    }
}

// One element in the middle of two good ones: what is read, and what the
// user is told about the one that is not.
TEST_F(XMLInstrumentoParserTest, ElementoDanificadoFicaDeForaComLinhaEMotivo) {
    // A valid instrument written on one line.
    const std::string bom =
        "<instrumento><nome>Bom</nome><numeroCordas>4</numeroCordas><numeroCasas>12</numeroCasas>"
        "<distancia>3</distancia><som>24</som><afinacao><frequencia>62</frequencia><frequencia>67</frequencia>"
        "<frequencia>71</frequencia><frequencia>76</frequencia></afinacao></instrumento>\n";
    // Only the first occurrence is replaced, so the frequency cases change the first string's
    // tuning.
    auto trocar = [&bom](const std::string& de, const std::string& para) {
        std::string e = bom;
        e.replace(e.find(de), de.size(), para);
        return e;
    };
    struct Case {
        std::string elemento;
        const char* motivo;
        const char* detalhe;
    };
    // 2000000000 fits in 32 bits but is past the allowed frets, so it is a range error. 2147483648
    // does not fit, so it is a number error, while -2147483648 fits and is a range error. Removing
    // one frequency leaves three for four strings, which is reported as a tuning problem.
    const Case casos[] = {
        {trocar("<som>24</som>", "<som>abc</som>"), "motivoNumero", "som"},
        {trocar("<numeroCordas>4</numeroCordas>", "<numeroCordas>5 6</numeroCordas>"), "motivoNumero", "numeroCordas"},
        {trocar("<numeroCasas>12</numeroCasas>", "<numeroCasas>2000000000</numeroCasas>"), "motivoFaixa", "numeroCasas"},
        {trocar("<numeroCasas>12</numeroCasas>", "<numeroCasas>0</numeroCasas>"), "motivoFaixa", "numeroCasas"},
        {trocar("<numeroCasas>12</numeroCasas>", "<numeroCasas>25</numeroCasas>"), "motivoFaixa", "numeroCasas"},
        {trocar("<distancia>3</distancia>", "<distancia>2147483648</distancia>"), "motivoNumero", "distancia"},
        {trocar("<distancia>3</distancia>", "<distancia>7</distancia>"), "motivoFaixa", "distancia"},
        {trocar("<som>24</som>", "<som>128</som>"), "motivoFaixa", "som"},
        {trocar("<frequencia>62</frequencia>", "<frequencia>-2147483648</frequencia>"), "motivoFaixa", "frequencia"},
        {trocar("<frequencia>62</frequencia>", "<frequencia>--1</frequencia>"), "motivoNumero", "frequencia"},
        {trocar("<frequencia>62</frequencia>", ""), "motivoAfinacao", "afinacao"},
        {trocar("<numeroCordas>4</numeroCordas>", "<numeroCordas>3</numeroCordas>"), "motivoFaixa", "numeroCordas"},
        {trocar("<numeroCordas>4</numeroCordas>", ""), "motivoFalta", "numeroCordas"},
        {trocar("<nome>Bom</nome>", ""), "motivoSemNome", "nome"},
        {trocar("<nome>Bom</nome>", "<nome/>"), "motivoSemNome", "nome"},
        {trocar("<nome>Bom</nome>", "<nome>Bom</nome><nome>Outro</nome>"), "motivoRepetido", "<nome>"},
        {trocar("<nome>Bom</nome>", "<nmoe>Bom</nmoe>"), "motivoDesconhecido", "<nmoe>"},
        {trocar("<instrumento>", "<instrumeto>"), "motivoDesconhecido", "<instrumeto>"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.elemento);
        const std::string documento = "<colecaoInstrumento>\n" + bom + c.elemento + bom + "</colecaoInstrumento>\n";
        const auto leitura = XMLInstrumentoParser::interpretar(documento, "/i.xml");
        // Both good instruments around the damaged one are still read.
        EXPECT_EQ(leitura.instrumentos.size(), 2u);
        ASSERT_EQ(leitura.problemas.size(), 1u);
        EXPECT_EQ(leitura.problemas[0].caminho, "/i.xml");
        EXPECT_EQ(leitura.problemas[0].local, "line 3");
        EXPECT_EQ(leitura.problemas[0].motivo, texto(c.motivo) + " (" + c.detalhe + ")");
        ASSERT_EQ(leitura.preservados.size(), 1u);
        // The kept raw text stops before the element's trailing newline.
        EXPECT_EQ(leitura.preservados[0] + "\n", c.elemento);
    }
}

// A name in a CDATA section is still a name; extremes of every range are read.
TEST_F(XMLInstrumentoParserTest, LimitesDasFaixasECData) {
    // The CDATA name is taken literally, "+6" is accepted, and "007" reads as 7. Frequencies 0 and
    // 127, frets 1 and 24, distancia 1 and 6, and som 0 and 127 are all in range.
    const auto leitura = XMLInstrumentoParser::interpretar(
        "<colecaoInstrumento><instrumento><nome><![CDATA[Bandolim & cia]]></nome><numeroCordas>+6</numeroCordas>"
        "<numeroCasas>24</numeroCasas><distancia>6</distancia><som>127</som><afinacao><frequencia>0</frequencia>"
        "<frequencia>127</frequencia><frequencia>007</frequencia><frequencia>1</frequencia><frequencia>2</frequencia>"
        "<frequencia>3</frequencia></afinacao></instrumento><instrumento><nome>M\xEDnimo</nome>"
        "<numeroCordas>4</numeroCordas><numeroCasas>1</numeroCasas><distancia>1</distancia><som>0</som><afinacao>"
        "<frequencia>1</frequencia><frequencia>2</frequencia><frequencia>3</frequencia><frequencia>4</frequencia>"
        "</afinacao></instrumento></colecaoInstrumento>",
        "/x.xml");
    EXPECT_TRUE(leitura.limpa());
    ASSERT_EQ(leitura.instrumentos.size(), 2u);
    // With no description element the description is empty, and the flag is false.
    EXPECT_TRUE(leitura.instrumentos[0]->equals(
        InstrumentoCordas("Bandolim & cia", "", 6, 24, 6, 127, {0, 127, 7, 1, 2, 3}, false)));
    EXPECT_TRUE(leitura.instrumentos[1]->equals(InstrumentoCordas("M\xEDnimo", "", 4, 1, 1, 0, {1, 2, 3, 4}, false)));
}

// A file cut off in the middle of an element: the instruments before it are
// read, the rest is kept, and the place and the cause are named.
TEST_F(XMLInstrumentoParserTest, ArquivoCortadoLeOQueVeioAntes) {
    const std::string caminho = fixture("truncado.xml");
    // Only the instrument before the cut is read.
    EXPECT_EQ(parser.getNomesInstrumentos(caminho), std::vector<std::string>{"Viola caipira"});
    const auto leitura = XMLInstrumentoParser::interpretar(lerArquivo(caminho), caminho);
    ASSERT_EQ(leitura.problemas.size(), 1u);
    EXPECT_EQ(leitura.problemas[0].local, "line 17");
    EXPECT_EQ(leitura.problemas[0].motivo, texto("motivoAberto") + " (<instrumento>)");
    // The cut element goes into resto, not into preservados.
    EXPECT_TRUE(leitura.preservados.empty());
    const std::string arquivo = lerArquivo(caminho);
    const size_t inicio = arquivo.rfind("<instrumento>");
    // resto runs from the last <instrumento> to the last byte that is not CR or LF.
    EXPECT_EQ(leitura.resto, arquivo.substr(inicio, arquivo.find_last_not_of("\r\n") + 1 - inicio));
}

TEST_F(XMLInstrumentoParserTest, IndicesInvalidosENulos) {
    const std::string caminho = copia("dois.xml");
    const std::string antes = lerArquivo(caminho);
    const InstrumentoCordas c = cavaquinho();
    struct Case {
        const char* operacao;
        std::function<void()> chamar;
        int32_t indice;
        const char* metodo;
    };
    // Index 2 is one past the two instruments. The case of -5 with a null instrument shows the
    // index is checked before the null.
    const Case casos[] = {
        {"ler 2", [&] { parser.getInstrumento(caminho, 2); }, 2, "getInstrumento"},
        {"ler -1", [&] { parser.getInstrumento(caminho, -1); }, -1, "getInstrumento"},
        {"apagar 2", [&] { parser.delInstrumento(caminho, 2); }, 2, "delInstrumento"},
        {"apagar -1", [&] { parser.delInstrumento(caminho, -1); }, -1, "delInstrumento"},
        {"editar 2", [&] { parser.editInstrumento(caminho, 2, &c); }, 2, "editInstrumento"},
        {"editar -5 nulo", [&] { parser.editInstrumento(caminho, -5, nullptr); }, -5, "editInstrumento"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.operacao);
        try {
            caso.chamar();
            ADD_FAILURE() << "no error";
        } catch (const OutOfBoundsException& e) {
            EXPECT_EQ(e.getMessage(), texto("indiceInvalido") + std::to_string(caso.indice) + "'");
            EXPECT_EQ(e.index, caso.indice);
            ASSERT_FALSE(e.getTrace().empty());
            EXPECT_NE(e.getTrace()[0].find(caso.metodo), std::string::npos);
        }
    }
    for (const char* metodo : {"addInstrumento", "editInstrumento"}) {
        SCOPED_TRACE(metodo);
        try {
            // With a valid index, a null instrument gives IllegalArgumentException instead.
            if (std::string(metodo) == "addInstrumento") parser.addInstrumento(caminho, nullptr);
            else parser.editInstrumento(caminho, 0, nullptr);
            ADD_FAILURE() << "no error";
        } catch (const IllegalArgumentException& e) {
            EXPECT_EQ(e.getMessage(), "Instrumento \xE9 NULL!");
            EXPECT_EQ(e.argument, "NULL");
            ASSERT_FALSE(e.getTrace().empty());
            EXPECT_NE(e.getTrace()[0].find(metodo), std::string::npos);
        }
    }
    // None of the failed calls changed the file.
    EXPECT_EQ(lerArquivo(caminho), antes);
}

TEST_F(XMLInstrumentoParserTest, EscritaQueFalhaDeixaOArquivoAntigoInteiro) {
    const std::string caminho = copia("dois.xml");
    const std::string antes = lerArquivo(caminho);
    // The failing platform is built on the compile-time application directory.
    PlataformaSemEscrita semEscrita(BRELVIO_APP_DIR);
    XMLInstrumentoParser comFalha(&semEscrita);
    const InstrumentoCordas c = cavaquinho();

    EXPECT_THROW(comFalha.addInstrumento(caminho, &c), DException);
    EXPECT_THROW(comFalha.editInstrumento(caminho, 0, &c), DException);
    EXPECT_THROW(comFalha.delInstrumento(caminho, 1), DException);
    // One write was attempted per change, and none of them wrote anything.
    EXPECT_EQ(semEscrita.tentativas, 3);
    EXPECT_EQ(lerArquivo(caminho), antes);
    // The ordinary parser still reads A and B from the untouched file.
    EXPECT_EQ(parser.getNomesInstrumentos(caminho), (std::vector<std::string>{"A", "B"}));
}

TEST_F(XMLInstrumentoParserTest, PastaSomenteLeituraDeixaOArquivoAntigoInteiro) {
    // Permission bits do not stop root, so the write would succeed and the test would not hold.
    if (::geteuid() == 0) GTEST_SKIP() << "permission bits do not stop root";
    const std::string caminho = copia("dois.xml");
    const std::string antes = lerArquivo(caminho);
    // The file itself stays writable. Only creating or renaming entries in the folder is blocked,
    // and the add is still expected to throw.
    fs::permissions(pasta, fs::perms::owner_read | fs::perms::owner_exec);
    const InstrumentoCordas c = cavaquinho();
    EXPECT_THROW(parser.addInstrumento(caminho, &c), DException);
    fs::permissions(pasta, fs::perms::owner_all);
    EXPECT_EQ(lerArquivo(caminho), antes);
}

// The damaged fixtures (colecao_aninhada.xml is a fuzzer's find: a second
// collection opened inside the first): a rewrite keeps every usable
// instrument and is stable, so a damaged part never grows or moves.
TEST_F(XMLInstrumentoParserTest, ReescritaDosArquivosDanificadosEEstavel) {
    for (const char* nome : {"desordenado.xml", "um_sem_nome.xml", "truncado.xml", "colecao_aninhada.xml"}) {
        SCOPED_TRACE(nome);
        // The fixtures are read in place, and none of them reads cleanly.
        const auto lida = XMLInstrumentoParser::interpretar(lerArquivo(fixture(nome)), nome);
        EXPECT_FALSE(lida.limpa());
        const std::string reescrito =
            XMLInstrumentoParser::gerarDocumento(lida.instrumentos, lida.preservados, lida.resto);
        const auto relida = XMLInstrumentoParser::interpretar(reescrito, nome);
        // The rewrite must be recognised as the program's own layout.
        EXPECT_TRUE(relida.escritaPeloPrograma) << reescrito;
        // Preserved elements and the remainder come back unchanged, so repeated rewrites neither
        // grow nor move them.
        EXPECT_EQ(relida.preservados, lida.preservados);
        EXPECT_EQ(relida.resto, lida.resto);
        ASSERT_EQ(relida.instrumentos.size(), lida.instrumentos.size());
    }
}

// Whatever the bytes, reading never fails, and a rewrite keeps every usable
// instrument and every element kept as it stood.
TEST_F(XMLInstrumentoParserTest, ReescritaDeQualquerArquivoNaoPerdeElemento) {
    const std::string base = lerArquivo(fixture("um_sem_nome.xml"));
    // A fixed seed makes every round reproducible from its number.
    std::mt19937 gerador(2024);
    for (int rodada = 0; rodada < 1500; ++rodada) {
        std::string documento = base;
        // The round number modulo 3 picks the mutation: random bytes, a truncation or a few
        // changed bytes.
        if (rodada % 3 == 0) {  // random bytes
            documento.assign(gerador() % 300, '\0');
            for (auto& ch : documento) ch = static_cast<char>(gerador() & 0xFF);
        } else if (rodada % 3 == 1) {  // truncated
            // The result is always shorter than the fixture.
            documento.resize(gerador() % base.size());
        } else {  // a few bytes changed
            for (int k = 0; k < 4; ++k) documento[gerador() % documento.size()] = static_cast<char>(gerador() & 0xFF);
        }
        SCOPED_TRACE(rodada);
        const auto lida = XMLInstrumentoParser::interpretar(documento, "/x.xml");
        const std::string reescrito =
            XMLInstrumentoParser::gerarDocumento(lida.instrumentos, lida.preservados, lida.resto);
        // ASSERT ends the test at the first failing round, and SCOPED_TRACE names that round.
        for (const auto& bruto : lida.preservados) ASSERT_NE(reescrito.find(bruto), std::string::npos);
        ASSERT_NE(reescrito.find(lida.resto), std::string::npos);
        const auto relida = XMLInstrumentoParser::interpretar(reescrito, "/x.xml");
        // The rewrite is stable: a second one would write the same bytes.
        ASSERT_TRUE(relida.escritaPeloPrograma) << reescrito;
        // A rewrite may yield more instruments but never fewer, and the first ones must match in
        // order, descriptions included.
        ASSERT_GE(relida.instrumentos.size(), lida.instrumentos.size());
        for (size_t i = 0; i < lida.instrumentos.size(); ++i) {
            ASSERT_TRUE(relida.instrumentos[i]->equals(*lida.instrumentos[i]));
            ASSERT_EQ(relida.instrumentos[i]->getDescricao(), lida.instrumentos[i]->getDescricao());
        }
    }
}

TEST(XMLInstrumentoParserIdiomasTest, ChavesDeErroExistemNosDoisIdiomas) {
    // Each language is loaded on its own; kPortugues comes from the test support code.
    for (const char* idiomaNome : {"English", kPortugues}) {
        IdiomaDeTeste outro(idiomaNome);
        ASSERT_TRUE(outro.carregado());
        for (const char* chave : {"baseInstrumentosNaoEncontrada", "indiceInvalido", "linhaArquivo", "motivoNumero",
                                  "motivoFaixa", "motivoFalta", "motivoRepetido", "motivoDesconhecido", "motivoAberto",
                                  "motivoAfinacao", "motivoNaoInstrumentos", "motivoSemNome", "copiaDanificado"}) {
            // Every key used for parser errors must have non-empty text.
            EXPECT_FALSE(outro.idiomas().getTexto("exception", chave).empty()) << idiomaNome << " " << chave;
        }
    }
}

}  // namespace
