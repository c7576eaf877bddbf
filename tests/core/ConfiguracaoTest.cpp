/*
 * Tests GerenciadorConfiguracao, which keeps the program's settings in an INI file with a [geral]
 * section. interpretar turns file text into a Configuracao, and formatar turns one back into
 * thirteen CRLF lines in a fixed order, so saving and then reading must give the same values. An
 * instance reads its file through a Plataforma in its constructor, and salvar writes through that
 * platform and returns whether the write worked. Reading never fails outright: an unreadable file
 * counts as absent, and a bad value costs only its own key. Platform subclasses here make reads or
 * writes fail, and a fixture gives each test its own temporary folder.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include <unistd.h>

#include "core/GerenciadorConfiguracao.h"
#include "instruments/Capotraste.h"
#include "core/base/Excecoes.h"
#include "core/base/PlataformaHeadless.h"

namespace {

namespace fs = std::filesystem;

// Every value away from its default, the carried-through ones too.
const char* const kArquivoCompleto =
    "[geral]\r\n"
    "driver=-1\r\n"
    "idioma=Portugu\xEAs (Brasil)\r\n"
    "posicaoBraco=3\r\n"
    "politicaNovoInstrumento=4\r\n"
    "politicaNovoPadrao=-5\r\n"
    "volume=77\r\n"
    "instrumento=Viola Caipira 10 cordas\r\n"
    "visualExecucao=6\r\n"
    "visualAcordes=-7\r\n"
    "exibicaoEscalas=1\r\n"
    "grafiaTransposicao=1\r\n"
    "capo=3\r\n";

// A Configuracao matching kArquivoCompleto key for key, so interpretar of that text and formatar
// of these values can each be checked against the other.
Configuracao valoresCompletos() {
    Configuracao c;
    c.driver = -1;
    c.idioma = "Portugu\xEAs (Brasil)";
    c.posicaoBraco = 3;
    c.politicaNovoInstrumento = 4;
    c.politicaNovoPadrao = -5;
    c.volume = 77;
    c.instrumento = "Viola Caipira 10 cordas";
    c.visualExecucao = 6;
    c.visualAcordes = -7;
    c.exibicaoEscalas = 1;
    c.grafiaTransposicao = 1;
    c.capo = 3;
    return c;
}

// A file that exists and holds no usable key: every default, but the neck
// orientation of a missing key, 0.
Configuracao padroesDeArquivo() {
    // Configuracao{} has posicaoBraco 2, as the formatar test shows, so an existing file without
    // the key and a missing file differ only in this field.
    Configuracao c;
    c.posicaoBraco = 0;
    return c;
}

// Returns a copy of c with only driver and the neck orientation changed, the two keys most cases
// set.
Configuracao com(Configuracao c, int32_t driver, int8_t braco) {
    c.driver = driver;
    c.posicaoBraco = braco;
    return c;
}

TEST(ConfiguracaoInterpretar, LeCadaConteudoComoOArquivoDiria) {
    struct Caso {
        const char* nome;
        std::string conteudo;
        Configuracao esperado;
    };
    // Values count only inside [geral]. Section and key names ignore letter case and surrounding
    // blanks, and a header missing its ] still opens the section. A line ends at LF, CR or CRLF,
    // and the last line needs none. The first copy of a key wins, and a line starting with ; is
    // skipped. Numbers take at most one sign, must be decimal, and must fit 32 bits. posicaoBraco
    // keeps the low byte as signed: 258 is 0x102, giving 2, and 255 is 0xFF, giving -1. An
    // unreadable posicaoBraco goes to kPosicaoBracoPadrao, not 0.
    const Caso casos[] = {
        {"todas as chaves", kArquivoCompleto, valoresCompletos()},
        {"vazio", "", padroesDeArquivo()},
        {"sem a secao", "driver=3\r\nposicaoBraco=1\r\n", padroesDeArquivo()},
        {"chave em outra secao", "[outra]\r\ndriver=3\r\n[geral]\r\nvolume=50\r\n", padroesDeArquivo()},
        {"sem posicaoBraco", "[geral]\r\ndriver=2\r\n", com(Configuracao{}, 2, 0)},
        {"posicaoBraco 258 guarda o byte baixo", "[geral]\r\nposicaoBraco=258\r\n", com(Configuracao{}, 0, 2)},
        {"posicaoBraco -1", "[geral]\r\nposicaoBraco=-1\r\n", com(Configuracao{}, 0, -1)},
        {"posicaoBraco 255 e -1", "[geral]\r\nposicaoBraco=255\r\n", com(Configuracao{}, 0, -1)},
        {"maiusculas", "[GERAL]\r\nDRIVER=4\r\nPosicaoBRACO=1\r\n", com(Configuracao{}, 4, 1)},
        {"brancos em volta", "  [ geral ]  \r\n  driver =  9  \r\n\tposicaoBraco\t=\t3\t\r\n", com(Configuracao{}, 9, 3)},
        {"so LF", "[geral]\ndriver=5\nposicaoBraco=1\n", com(Configuracao{}, 5, 1)},
        {"so CR", "[geral]\rdriver=5\rposicaoBraco=1\r", com(Configuracao{}, 5, 1)},
        {"sinal de mais", "[geral]\r\ndriver=+8\r\nposicaoBraco=1\r\n", com(Configuracao{}, 8, 1)},
        {"a primeira vale", "[geral]\r\ndriver=1\r\ndriver=2\r\nposicaoBraco=1\r\n", com(Configuracao{}, 1, 1)},
        {"comentario", "[geral]\r\n;driver=7\r\ndriver=1\r\nposicaoBraco=1\r\n", com(Configuracao{}, 1, 1)},
        {"secao sem fecho", "[geral\r\ndriver=6\r\nposicaoBraco=1\r\n", com(Configuracao{}, 6, 1)},
        {"sem fim de linha", "[geral]\r\ndriver=3\r\nposicaoBraco=1", com(Configuracao{}, 3, 1)},
        // A bad number falls back to its own default; the other keys keep theirs.
        {"volume abc", "[geral]\r\ndriver=3\r\nposicaoBraco=1\r\nvolume=abc\r\n", com(Configuracao{}, 3, 1)},
        {"numero vazio", "[geral]\r\ndriver=\r\nposicaoBraco=1\r\n", com(Configuracao{}, 0, 1)},
        {"numero grande demais", "[geral]\r\ndriver=2147483648\r\nposicaoBraco=1\r\n", com(Configuracao{}, 0, 1)},
        {"menor numero", "[geral]\r\ndriver=-2147483648\r\nposicaoBraco=1\r\n",
         com(Configuracao{}, INT32_MIN, 1)},
        {"numero com resto", "[geral]\r\ndriver=3x\r\nposicaoBraco=1\r\n", com(Configuracao{}, 0, 1)},
        {"hexadecimal", "[geral]\r\ndriver=0x10\r\nposicaoBraco=1\r\n", com(Configuracao{}, 0, 1)},
        {"dois sinais", "[geral]\r\ndriver=+-3\r\nposicaoBraco=1\r\n", com(Configuracao{}, 0, 1)},
        {"posicaoBraco ilegivel volta a vista padrao", "[geral]\r\ndriver=4\r\nposicaoBraco=x\r\n",
         com(Configuracao{}, 4, Configuracao::kPosicaoBracoPadrao)},
        {"oito bits fora do inteiro", "[geral]\r\nposicaoBraco=99999999999\r\n", Configuracao{}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(GerenciadorConfiguracao::interpretar(caso.conteudo), caso.esperado);
    }
}

// A hand-edited percentage in the volume costs the volume alone.
TEST(ConfiguracaoInterpretar, ValorIlegivelNaoLevaOsOutros) {
    // volume=80% fails on its own, and every key before and after it is still read.
    const Configuracao c = GerenciadorConfiguracao::interpretar(
        "[geral]\r\ndriver=1\r\nidioma=Portugu\xEAs (Brasil)\r\nposicaoBraco=3\r\nvolume=80%\r\n"
        "instrumento=Viola caipira\r\nexibicaoEscalas=1\r\n");
    EXPECT_EQ(c.volume, Configuracao{}.volume);
    EXPECT_EQ(c.idioma, "Portugu\xEAs (Brasil)");
    EXPECT_EQ(c.instrumento, "Viola caipira");
    EXPECT_EQ(c.posicaoBraco, 3);
    EXPECT_EQ(c.driver, 1);
    EXPECT_EQ(c.exibicaoEscalas, 1);
}

TEST(ConfiguracaoInterpretar, TextosSaoGuardadosComoLidos) {
    // Texts are kept as read: an empty idioma stays empty instead of falling back, and the
    // instrument keeps its blanks and everything after the first =.
    const Configuracao c = GerenciadorConfiguracao::interpretar(
        "[geral]\r\nidioma=\r\ninstrumento= Viol\xE3o = de 7 \r\n");
    EXPECT_EQ(c.idioma, "");
    EXPECT_EQ(c.instrumento, " Viol\xE3o = de 7 ");
}

TEST(ConfiguracaoFormatar, TrezeLinhasNaOrdemFixaComCrLf) {
    // Every key is written, even at its default, in this order with CRLF endings.
    EXPECT_EQ(GerenciadorConfiguracao::formatar(Configuracao{}),
              "[geral]\r\n"
              "driver=0\r\n"
              "idioma=English\r\n"
              "posicaoBraco=2\r\n"
              "politicaNovoInstrumento=0\r\n"
              "politicaNovoPadrao=0\r\n"
              "volume=50\r\n"
              "instrumento=Viol\xE3o Padr\xE3o\r\n"
              "visualExecucao=0\r\n"
              "visualAcordes=0\r\n"
              "exibicaoEscalas=0\r\n"
              "grafiaTransposicao=0\r\n"
              "capo=0\r\n");
    EXPECT_EQ(GerenciadorConfiguracao::formatar(valoresCompletos()), kArquivoCompleto);
}

// Whatever salvar writes reads back to the same values: random numbers, and
// texts of any bytes but line breaks (blanks, quotes and "=" included).
TEST(ConfiguracaoFormatar, OQueSeEscreveSeLeIgual) {
    // A fixed seed keeps the 500 random cases the same on every run.
    std::mt19937 gerador(20240611);
    std::uniform_int_distribution<int32_t> numero(INT32_MIN, INT32_MAX);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> tamanho(0, 12);
    const auto texto = [&] {
        std::string t;
        for (int n = tamanho(gerador); n > 0; --n) {
            char c = static_cast<char>(byte(gerador));
            // CR and LF are the only bytes a text cannot hold, since they would end its line, so
            // each becomes a space.
            if (c == '\r' || c == '\n') c = ' ';
            t += c;
        }
        return t;
    };
    for (int i = 0; i < 500; ++i) {
        Configuracao c;
        c.driver = numero(gerador);
        c.idioma = texto();
        // The eight-bit fields get the low byte of a random 32-bit number, covering the whole
        // range their type holds.
        c.posicaoBraco = static_cast<int8_t>(numero(gerador));
        c.politicaNovoInstrumento = static_cast<int8_t>(numero(gerador));
        c.politicaNovoPadrao = static_cast<int8_t>(numero(gerador));
        c.volume = numero(gerador);
        c.instrumento = texto();
        c.visualExecucao = numero(gerador);
        c.visualAcordes = numero(gerador);
        c.exibicaoEscalas = numero(gerador);
        c.grafiaTransposicao = numero(gerador);
        // capo stays within 0 to kCapoMaximo, because a capo outside that range reads back as 0.
        c.capo = std::uniform_int_distribution<int32_t>(0, capotraste::kCapoMaximo)(gerador);
        // The formatted text goes into the failure message so a failing case can be reproduced.
        ASSERT_EQ(GerenciadorConfiguracao::interpretar(GerenciadorConfiguracao::formatar(c)), c)
            << GerenciadorConfiguracao::formatar(c);
    }
}

// The reader takes anything a damaged or foreign file may hold.
TEST(ConfiguracaoInterpretar, AceitaQuaisquerBytes) {
    std::mt19937 gerador(7);
    std::uniform_int_distribution<int> byte(0, 255);
    // Even-numbered rounds draw from characters that build sections, keys and numbers, and
    // odd-numbered rounds draw from any byte, with lengths from 0 to 96.
    const std::string alfabeto = "[]=;\r\n \tgeral driver posicaoBraco 0123456789-+";
    std::uniform_int_distribution<size_t> letra(0, alfabeto.size() - 1);
    for (int i = 0; i < 2000; ++i) {
        std::string bytes;
        const int n = i % 97;
        for (int k = 0; k < n; ++k) {
            bytes += (i % 2) ? static_cast<char>(byte(gerador)) : alfabeto[letra(gerador)];
        }
        const Configuracao c = GerenciadorConfiguracao::interpretar(bytes);
        // Bytes without a section header cannot set anything.
        if (bytes.find('[') == std::string::npos) {
            // Only a run holding [ can open a section, so without one the result must equal the
            // defaults of an existing empty file.
            ASSERT_EQ(c, padroesDeArquivo()) << i;
        }
    }
    // These 16 bytes put a NUL where a line break would go, so driver=3 stays on the header line
    // and nothing is set.
    EXPECT_EQ(GerenciadorConfiguracao::interpretar(std::string("[geral]\0driver=3", 16)), padroesDeArquivo());
    // A one-MiB instrument name comes back whole.
    EXPECT_EQ(GerenciadorConfiguracao::interpretar(
                  "[geral]\r\ninstrumento=" + std::string(1 << 20, 'x') + "\r\nposicaoBraco=1\r\n")
                  .instrumento.size(),
              1u << 20);
}

TEST(ConfiguracaoCaminho, NomeDoProgramaComExtensaoIni) {
    struct Caso {
        const char* programa;
        const char* esperado;
    };
    // The path is the program folder plus the program name with its last extension replaced by
    // .ini, or with .ini added when there is none. A name whose only dot is a leading one, as
    // .brelvio, counts as having no extension, and letter case is kept.
    const Caso casos[] = {
        {"brelvio", "/opt/b/brelvio.ini"},
        {"Brelvio.exe", "/opt/b/Brelvio.ini"},
        {"brelvio-cli", "/opt/b/brelvio-cli.ini"},
        {"brelvio.3.0.exe", "/opt/b/brelvio.3.0.ini"},
        {".brelvio", "/opt/b/.brelvio.ini"},
    };
    for (const auto& caso : casos) {
        const PlataformaHeadless plataforma("/opt/b", caso.programa);
        EXPECT_EQ(GerenciadorConfiguracao::caminhoArquivo(plataforma), caso.esperado) << caso.programa;
    }
}

// A platform whose writes fail the way a full disk or a read-only folder
// does: the write raises and the file is left alone.
class PlataformaSemEscrita : public PlataformaHeadless {
public:
    using PlataformaHeadless::PlataformaHeadless;
    // Counts each attempt before throwing, so a test can check that salvar writes once and does
    // not retry.
    void escreverArquivo(const std::string& caminho, const std::string&) override {
        ++tentativas;
        throw DException("disco cheio: " + caminho);
    }
    int tentativas = 0;
};

// A file that is there but cannot be read.
class PlataformaSemLeitura : public PlataformaHeadless {
public:
    using PlataformaHeadless::PlataformaHeadless;
    std::string lerArquivo(const std::string& caminho) const override {
        throw FileNotFoundException("sem permiss\xE3o", caminho, "PlataformaSemLeitura", "lerArquivo");
    }
};

class ConfiguracaoArquivoTest : public ::testing::Test {
protected:
    // The folder name joins the process id and the test name, so concurrent test processes and
    // separate tests never share a folder. It is emptied before each test and removed after.
    ConfiguracaoArquivoTest()
        : pasta(fs::temp_directory_path() /
                ("brelvio-config-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name())),
          plataforma(pasta.string()),
          caminho(GerenciadorConfiguracao::caminhoArquivo(plataforma)) {
        fs::remove_all(pasta);
        fs::create_directories(pasta);
    }
    ~ConfiguracaoArquivoTest() override { fs::remove_all(pasta); }

    void gravar(const std::string& conteudo) {
        // Binary mode keeps CRLF and every other byte exactly as given.
        std::ofstream f(caminho, std::ios::binary);
        f << conteudo;
    }
    std::string conteudo() const {
        std::ifstream f(caminho, std::ios::binary);
        std::ostringstream s;
        s << f.rdbuf();
        return s.str();
    }

    fs::path pasta;
    PlataformaHeadless plataforma;
    std::string caminho;
};

TEST_F(ConfiguracaoArquivoTest, SemArquivoTudoPadraoESalvarCriaAsOnzeLinhas) {
    // When the file is absent the constructor creates nothing, and the first salvar writes the
    // default text.
    GerenciadorConfiguracao config(caminho, plataforma);
    EXPECT_EQ(config.getValores(), Configuracao{});
    // Without a file the neck orientation is the default 2, not the 0 that an existing file
    // without the key gives.
    EXPECT_EQ(config.getPosicaoBraco(), 2);
    EXPECT_FALSE(fs::exists(caminho));
    EXPECT_TRUE(config.salvar());
    EXPECT_EQ(conteudo(), GerenciadorConfiguracao::formatar(Configuracao{}));
}

TEST_F(ConfiguracaoArquivoTest, GuardaAsDezChavesEntreExecucoes) {
    gravar(kArquivoCompleto);
    {
        GerenciadorConfiguracao config(caminho, plataforma);
        ASSERT_EQ(config.getValores(), valoresCompletos());
        config.setPosicaoBraco(1);
        config.setNomeInstrumento("Cavaquinho Padr\xE3o");
        config.setExibicaoEscalas(0);
        ASSERT_TRUE(config.salvar());
    }
    Configuracao esperado = valoresCompletos();
    esperado.posicaoBraco = 1;
    esperado.instrumento = "Cavaquinho Padr\xE3o";
    esperado.exibicaoEscalas = 0;
    // A new instance reads the file back, showing that the changed values reached the disk through
    // salvar.
    const GerenciadorConfiguracao relida(caminho, plataforma);
    EXPECT_EQ(relida.getValores(), esperado);
    EXPECT_EQ(relida.getIdioma(), "Portugu\xEAs (Brasil)");
    EXPECT_EQ(relida.getDriver(), -1);
}

TEST_F(ConfiguracaoArquivoTest, SalvarDescartaOQueNaoEDasDezChaves) {
    // Comments, other sections and unknown keys are read past, and the next save drops them,
    // writing only the known keys.
    gravar("; feito a m\xE3o\r\n[janela]\r\nx=10\r\n[geral]\r\nvolume=60\r\nextra=1\r\nposicaoBraco=-1\r\n");
    GerenciadorConfiguracao config(caminho, plataforma);
    EXPECT_EQ(config.getPosicaoBraco(), -1);
    ASSERT_TRUE(config.salvar());
    Configuracao esperado = com(Configuracao{}, 0, -1);
    esperado.volume = 60;
    EXPECT_EQ(conteudo(), GerenciadorConfiguracao::formatar(esperado));
    // -1 is written back as a negative number, not as its unsigned byte 255.
    EXPECT_NE(conteudo().find("posicaoBraco=-1\r\n"), std::string::npos);
}

// A bad value costs its own setting only, and the next save writes the others
// back as they were.
TEST_F(ConfiguracaoArquivoTest, ValorRuimVoltaSoEleAoPadrao) {
    gravar("[geral]\r\ndriver=3\r\nidioma=Portugu\xEAs (Brasil)\r\nposicaoBraco=1\r\nvolume=xyz\r\n");
    GerenciadorConfiguracao config(caminho, plataforma);
    Configuracao esperado;
    esperado.driver = 3;
    esperado.idioma = "Portugu\xEAs (Brasil)";
    esperado.posicaoBraco = 1;
    // Only volume returns to its default; the next save writes the other values as they were read.
    EXPECT_EQ(config.getValores(), esperado);
    ASSERT_TRUE(config.salvar());
    EXPECT_EQ(GerenciadorConfiguracao::interpretar(plataforma.lerArquivo(caminho)), esperado);
}

TEST_F(ConfiguracaoArquivoTest, ArquivoIlegivelContaComoAusente) {
    gravar(kArquivoCompleto);
    PlataformaSemLeitura semLeitura(pasta.string());
    // Even with a readable file on disk, a failing read yields plain defaults, the same as no
    // file.
    const GerenciadorConfiguracao config(caminho, semLeitura);
    EXPECT_EQ(config.getValores(), Configuracao{});
}

// A save that fails (disk full, read-only folder, the program killed while
// writing) must not cost the user the settings of the last good save.
TEST_F(ConfiguracaoArquivoTest, EscritaQueFalhaDeixaOArquivoAntigoInteiro) {
    gravar(kArquivoCompleto);
    PlataformaSemEscrita semEscrita(pasta.string());
    GerenciadorConfiguracao config(caminho, semEscrita);
    ASSERT_EQ(config.getValores(), valoresCompletos());
    config.setNomeInstrumento("Outro");
    config.setPosicaoBraco(0);

    // salvar reports the failure by returning false instead of throwing, after a single attempt,
    // and the file keeps its old content.
    EXPECT_FALSE(config.salvar());
    EXPECT_EQ(semEscrita.tentativas, 1);
    EXPECT_EQ(conteudo(), kArquivoCompleto);
    EXPECT_EQ(GerenciadorConfiguracao(caminho, plataforma).getValores(), valoresCompletos());
    // The values of this run are still there for a later save.
    EXPECT_EQ(config.getNomeInstrumento(), "Outro");
}

TEST_F(ConfiguracaoArquivoTest, PastaSomenteLeituraNaoCorrompeNemLevanta) {
    // Root ignores folder permissions, so the write would succeed and the case would prove
    // nothing.
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    gravar(kArquivoCompleto);
    GerenciadorConfiguracao config(caminho, plataforma);
    config.setPosicaoBraco(0);
    // With read and execute only, the file inside can be read but not created or replaced.
    fs::permissions(pasta, fs::perms::owner_read | fs::perms::owner_exec);
    const bool escreveu = config.salvar();
    // Write permission comes back before any expectation, so the fixture can still delete the
    // folder.
    fs::permissions(pasta, fs::perms::owner_all);
    EXPECT_FALSE(escreveu);
    EXPECT_EQ(conteudo(), kArquivoCompleto);
}

TEST_F(ConfiguracaoArquivoTest, InstanciaUnicaLeOArquivoDoProgramaNaPlataformaAtual) {
    gravar(kArquivoCompleto);
    // getInstancia builds its instance from the platform set here, so the platform must be set
    // before the first call; substituirInstancia(nullptr) drops any instance an earlier test left.
    Plataforma::definir(&plataforma);
    GerenciadorConfiguracao::substituirInstancia(nullptr);
    GerenciadorConfiguracao* unica = GerenciadorConfiguracao::getInstancia();
    // A second call returns the same instance.
    EXPECT_EQ(unica, GerenciadorConfiguracao::getInstancia());
    EXPECT_EQ(unica->getCaminhoArquivo(), (pasta / "brelvio.ini").string());
    EXPECT_EQ(unica->getValores(), valoresCompletos());
    // Both globals are reset so later tests see neither this folder's platform nor its
    // configuration.
    GerenciadorConfiguracao::substituirInstancia(nullptr);
    Plataforma::definir(nullptr);
}

}  // namespace

namespace {

// A capo the program cannot offer is no capo, and the keys beside it stay read.
TEST(ConfiguracaoCapo, ValorRuimVoltaSozinhoAoPadrao) {
    struct Caso {
        const char* valor;
        int32_t capo;
    };
    // 9 is kept, while 10 falls back to 0 along with negative, non-numeric and empty values;
    // blanks around the number are ignored.
    const Caso casos[] = {{"4", 4}, {" 9 ", 9}, {"10", 0}, {"-1", 0}, {"dois", 0}, {"", 0}};
    for (const auto& c : casos) {
        const Configuracao lida = GerenciadorConfiguracao::interpretar(
            std::string("[geral]\r\nvolume=77\r\ncapo=") + c.valor + "\r\n");
        EXPECT_EQ(lida.capo, c.capo) << c.valor;
        // volume=77 comes before the capo line, and it must read the same in every case, so a bad
        // capo affects nothing else.
        EXPECT_EQ(lida.volume, 77) << c.valor;
    }
}

}  // namespace
