// The start-up: configuration, language, splash for the full second, the
// windows in order, the event loop until the main window closes, and the
// top-level handler's one message for each kind of error.
#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QDir>
#include <QEventLoop>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "AmbienteInstrumentos.h"
#include "Vistas.h"
#include "core/Fachada.h"
#include "core/GerenciadorConfiguracao.h"
#include "core/base/Excecoes.h"
#include "core/base/GerenciadorIdiomas.h"
#include "core/base/PlataformaHeadless.h"
#include "core/base/ProblemasLeitura.h"
#include "scales/BaseEscalas.h"
#include "support/Arquivos.h"
#include "ui/AplicacaoBrelvio.h"
#include "ui/Inicializacao.h"
#include "ui/TformEntrada.h"
#include "ui/TformPrincipal.h"

namespace {

// Fixed English text that the expected messages below are built from.
const std::string kFixo =
    "An error has occurred in your application.\nIf the problem persist, please contact us: support@brelvio.com.";

// A window that notes when it was made; the main one closes itself once the
// event loop runs.
struct Registro {
    // One entry per factory call in criadas, tempos and entradaVisivel; visivelNoLaco gets one
    // entry per window when the main window's timer fires.
    std::vector<std::string> criadas;
    std::vector<int64_t> tempos;
    std::vector<bool> entradaVisivel;
    std::vector<bool> visivelNoLaco;
};

// The configuration and language singletons are cleared before and after each test, and the global
// platform is reset, so no test sees another's managers.
class InicializacaoTest : public ::testing::Test {
protected:
    void SetUp() override { limparInstancias(); }
    void TearDown() override {
        limparInstancias();
        Plataforma::definir(nullptr);
    }
    static void limparInstancias() {
        GerenciadorConfiguracao::substituirInstancia(nullptr);
        GerenciadorIdiomas::substituirInstancia(nullptr);
    }

    // The factory records the name, the platform's clock and whether the splash is up. For the
    // main window it queues a zero-delay timer, which fires only once the event loop runs; it
    // records each window's visibility and closes the main window, ending the loop. inicio is
    // taken by reference because it is set only after the Inicializacao holding these factories is
    // built.
    Inicializacao::FabricaJanela janela(const std::string& nome, Inicializacao*& inicio, bool principal = false) {
        return [this, nome, &inicio, principal]() -> std::unique_ptr<QWidget> {
            registro.criadas.push_back(nome);
            registro.tempos.push_back(plataforma.agoraMilissegundos());
            // The splash may already be gone, hence the null check.
            registro.entradaVisivel.push_back(inicio->entrada() != nullptr && inicio->entrada()->isVisible());
            auto w = std::make_unique<QWidget>();
            w->setObjectName(QString::fromStdString(nome));
            if (principal) {
                QWidget* p = w.get();
                // The timer's context is the window itself, so Qt drops the call if the window is
                // destroyed first.
                QTimer::singleShot(0, p, [this, p, &inicio] {
                    for (const auto& j : inicio->janelas()) registro.visivelNoLaco.push_back(j->isVisible());
                    p->close();
                });
            }
            return w;
        };
    }

    // Headless platform over the build's program directory; it records its clock, its waits and
    // its messages.
    PlataformaHeadless plataforma{BRELVIO_APP_DIR, "inicio-de-teste"};
    Registro registro;
};

TEST_F(InicializacaoTest, EntradaPorUmSegundoJanelasEmOrdemELacoAteFecharAPrincipal) {
    Inicializacao* inicio = nullptr;
    Inicializacao programa(plataforma, {janela("principal", inicio, true), janela("configuracoes", inicio),
                                        janela("aviso", inicio)});
    inicio = &programa;
    EXPECT_EQ(programa.executar(), 0);

    EXPECT_EQ(registro.criadas, (std::vector<std::string>{"principal", "configuracoes", "aviso"}));
    for (size_t i = 0; i < registro.criadas.size(); ++i) {
        // Every window is made only after the splash time has passed on the platform clock.
        EXPECT_GE(registro.tempos[i], Inicializacao::kTempoEntrada);
        EXPECT_TRUE(registro.entradaVisivel[i]) << registro.criadas[i];
    }
    // The splash second is one platform wait of 1000, not a sleep of the test.
    EXPECT_EQ(plataforma.esperas(), (std::vector<int>{1000}));
    // Only the main window was on screen while the loop ran.
    EXPECT_EQ(registro.visivelNoLaco, (std::vector<bool>{true, false, false}));
    // After the run the splash and all windows are released.
    EXPECT_EQ(programa.entrada(), nullptr);
    EXPECT_TRUE(programa.janelas().empty());
    EXPECT_TRUE(plataforma.mensagens().empty());
    EXPECT_TRUE(GerenciadorIdiomas::getInstancia()->idiomaCarregado());
}

// A main window that asks before closing, in a modal loop of its own as a
// message box would: the first close is refused, the second granted.
class JanelaQuePergunta : public QWidget {
public:
    // Counts close events, so the second one can be told from the first.
    int perguntas = 0;

protected:
    void closeEvent(QCloseEvent* evento) override {
        ++perguntas;
        // A loop of its own that quits after 1 ms, as a message box's would, so the close is
        // handled inside a nested loop.
        QEventLoop pergunta;
        QTimer::singleShot(1, &pergunta, &QEventLoop::quit);
        pergunta.exec();
        if (perguntas == 1) {
            // The refused close queues a new close, which this same handler then accepts.
            evento->ignore();
            QTimer::singleShot(0, this, &QWidget::close);
        } else {
            evento->accept();
        }
    }
};

TEST_F(InicializacaoTest, LacoSoAcabaQuandoAPrincipalAceitaFechar) {
    JanelaQuePergunta* principal = nullptr;
    Inicializacao programa(plataforma, {[&]() -> std::unique_ptr<QWidget> {
                               auto w = std::make_unique<JanelaQuePergunta>();
                               principal = w.get();
                               // Closing is asked for as soon as the loop runs.
                               QTimer::singleShot(0, principal, &QWidget::close);
                               return w;
                           }});
    QTimer guarda;  // a loop that did not end fails here instead of hanging
    bool expirou = false;
    guarda.setSingleShot(true);
    QObject::connect(&guarda, &QTimer::timeout, [&] {
        expirou = true;
        // The guard ends the loop itself with code 2 and marks the timeout, so the two checks
        // below fail.
        QCoreApplication::exit(2);
    });
    guarda.start(800);
    EXPECT_EQ(programa.executar(), 0);
    EXPECT_FALSE(expirou);
}

TEST_F(InicializacaoTest, EntradaTemAImagemDoIdiomaCentrada) {
    Inicializacao* inicio = nullptr;
    QImage vista;
    QImage figura;
    QRect lugar;
    Qt::WindowFlags bordas;
    Inicializacao programa(plataforma, {[&]() -> std::unique_ptr<QWidget> {
                               // The factory runs while the splash is up, so the splash is
                               // captured here; asking to end and returning no window stops the
                               // start-up.
                               vista = inicio->entrada()->grab().toImage();
                               figura = inicio->entrada()->imagem().toImage();
                               bordas = inicio->entrada()->windowFlags();
                               lugar = inicio->entrada()->geometry();
                               plataforma.pedirEncerramento();
                               return nullptr;
                           }});
    inicio = &programa;
    programa.executar();
    ASSERT_FALSE(inicio->entrada());
    // The splash is 250 by 250 and frameless.
    EXPECT_EQ(vista.size(), QSize(250, 250));
    EXPECT_TRUE(bordas.testFlag(Qt::FramelessWindowHint));
    // The whole window is the language's splash picture.
    ASSERT_EQ(figura.size(), QSize(250, 250));
    // Corners and inner points match the splash picture pixel for pixel.
    for (const QPoint p : {QPoint(0, 0), QPoint(125, 60), QPoint(249, 249), QPoint(60, 200)})
        EXPECT_EQ(vista.pixelColor(p), figura.pixelColor(p));
    // Centred on the primary screen.
    EXPECT_EQ(lugar.center(), QGuiApplication::primaryScreen()->geometry().center());
    vista.save(pastaVistas() + QStringLiteral("/entrada.png"));
    EXPECT_TRUE(inicio->janelas().empty());
}

TEST_F(InicializacaoTest, SemIdiomaTerminaSemEntradaESemMensagemDoTratador) {
    // An empty directory: no language files at all.
    QTemporaryDir vazio;
    PlataformaHeadless semArquivos(vazio.path().toStdString(), "inicio-de-teste");
    Inicializacao* inicio = nullptr;
    Inicializacao programa(semArquivos, {janela("principal", inicio, true)});
    inicio = &programa;
    EXPECT_NE(programa.executar(), 0);
    // No factory ran and no splash wait was made.
    EXPECT_TRUE(registro.criadas.empty());
    EXPECT_TRUE(semArquivos.esperas().empty());
    // Two messages, first the missing files, then the missing language.
    ASSERT_EQ(semArquivos.mensagens().size(), 2u);
    EXPECT_EQ(semArquivos.mensagens()[0].texto, "No language files were found. Please, reinstall your software.");
    EXPECT_EQ(semArquivos.mensagens()[1].texto,
              "The language you have selected was not found. Please, select another one.");
    // The chooser was offered once, with an empty list of names.
    EXPECT_EQ(semArquivos.escolhasOferecidas(), (std::vector<std::vector<std::string>>{{}}));
}

TEST_F(InicializacaoTest, JanelaQuePedeOFimNaoDeixaCriarAsOutrasNemRodarOLaco) {
    Inicializacao* inicio = nullptr;
    Inicializacao programa(plataforma, {[&]() -> std::unique_ptr<QWidget> {
                                            registro.criadas.push_back("principal");
                                            // This factory asks for the end; the next factory must
                                            // not be called and the loop must not run, yet the
                                            // exit status is 0.
                                            plataforma.pedirEncerramento();
                                            return std::make_unique<QWidget>();
                                        },
                                        janela("configuracoes", inicio)});
    inicio = &programa;
    EXPECT_EQ(programa.executar(), 0);
    EXPECT_EQ(registro.criadas, (std::vector<std::string>{"principal"}));
    // The window this factory returned was released too.
    EXPECT_TRUE(programa.janelas().empty());
}

// Where the language of a run comes from: the configuration; on a first run
// (no file yet) the desktop's locale; the command line for that run alone;
// the chooser when the named one is missing. What the configuration holds
// afterwards is what the main window's close will write.
TEST_F(InicializacaoTest, IdiomaDaConfiguracaoDoLocalDaLinhaDeComandoOuDoSeletor) {
    // The language name as the managers report it; it is spelled with a different escape from
    // kPortugues, which goes through the command line and the fixture.
    const std::string portugues = "Portugu\xEAs (Brasil)";
    struct Caso {
        const char* nome;
        std::optional<std::string> arquivo;  // the language of an existing configuration file
        std::string local;
        std::optional<std::string> pedido;   // --language
        std::optional<std::string> escolha;  // what the chooser answers
        std::string carregado;
        std::string configurado;
    };
    const Caso casos[] = {
        {"first run, Brazilian desktop", std::nullopt, "pt_BR.UTF-8", {}, {}, portugues, portugues},
        {"first run, English desktop", std::nullopt, "en_GB.UTF-8", {}, {}, "English", "English"},
        {"first run, no locale", std::nullopt, "", {}, {}, "English", "English"},
        {"configured wins over the locale", "English", "pt_BR.UTF-8", {}, {}, "English", "English"},
        {"command line for this run only", portugues, "pt_BR", "English", {}, "English", portugues},
        {"chooser's pick is kept", "Klingon", "C", {}, portugues, portugues, portugues},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Each case starts from clean singletons, its own temporary directory and its own
        // platform.
        limparInstancias();
        QTemporaryDir pasta;
        PlataformaHeadless p(BRELVIO_APP_DIR, "inicio-de-teste");
        const std::string ini = pasta.path().toStdString() + "/brelvio.ini";
        // First-run cases write no file, so the locale decides.
        if (caso.arquivo) {
            Configuracao valores;
            valores.idioma = *caso.arquivo;
            p.escreverArquivo(ini, GerenciadorConfiguracao::formatar(valores));
        }
        GerenciadorConfiguracao::substituirInstancia(std::make_unique<GerenciadorConfiguracao>(ini, p));
        GerenciadorIdiomas::substituirInstancia(std::make_unique<GerenciadorIdiomas>(p));
        if (caso.escolha) {
            const auto& nomes = GerenciadorIdiomas::getInstancia()->getNomes();
            // The chooser answers with the wanted name's index in the manager's list: for names
            // English and then the other language, picking the other gives 1.
            p.responderEscolha(static_cast<int>(std::find(nomes.begin(), nomes.end(), *caso.escolha) - nomes.begin()));
        }
        // The factory ends the start-up at once; only the language chosen on the way matters.
        Inicializacao programa(p, {[&]() -> std::unique_ptr<QWidget> {
                                   p.pedirEncerramento();
                                   return nullptr;
                               }});
        programa.setLocal(caso.local);
        programa.setIdiomaPedido(caso.pedido);
        programa.executar();
        EXPECT_EQ(GerenciadorIdiomas::getInstancia()->getNomeIdioma(), caso.carregado);
        // The command-line case loads English but the configuration keeps the stored language,
        // which is what the main window's close writes.
        EXPECT_EQ(GerenciadorConfiguracao::getInstancia()->getIdioma(), caso.configurado);
    }
}

// What the handler shows for an error raised while the windows are made.
TEST_F(InicializacaoTest, TratadorUmaMensagemPorTipoDeErro) {
    // The failure is raised from inside the window factory.
    struct Caso {
        std::function<void()> falha;
        std::string texto;
        std::string titulo;
    };
    const std::string erroGeral =
        "An error has occurred in Brelvio.\r\nIf the problem persists, please contact us: support@brelvio.com.\r\n\r\n"
        "Error information:";
    // The first two cases show one title and the last two another; the version appears as ", v3.0"
    // in every text.
    const Caso casos[] = {
        {[] { throw FatalException("x", "SaidaMIDI", "SaidaMIDI()"); },
         "The MIDI components Brelvio needs to play sound are missing or damaged.\r\nPlease reinstall Brelvio., v3.0 \"",
         "Brelvio"},
        {[] { throw std::runtime_error("sem tela"); }, erroGeral + "\n\" std::runtime_error (sem tela), v3.0 \"",
         "Brelvio"},
        {[] { throw NotFoundException("y", "z", "A", "b()"); }, kFixo + "\n\nError information:\n\" v3.0 \"",
         "Vantor Brelvio"},
        {[] { throw 7; }, kFixo + "\n\nError information:\n\" v3.0 \"", "Vantor Brelvio"},
    };
    // A fresh platform for each case, so its message list starts empty.
    for (const auto& caso : casos) {
        limparInstancias();
        PlataformaHeadless p(BRELVIO_APP_DIR, "inicio-de-teste");
        Inicializacao programa(p, {[&]() -> std::unique_ptr<QWidget> {
                                   caso.falha();
                                   return nullptr;
                               }});
        programa.setVersao("3.0");
        EXPECT_NE(programa.executar(), 0);
        ASSERT_EQ(p.mensagens().size(), 1u) << caso.texto;
        EXPECT_EQ(p.mensagens()[0].texto, caso.texto);
        EXPECT_EQ(p.mensagens()[0].titulo, caso.titulo);
        // Each message has a single Ok button, and the splash is gone.
        EXPECT_EQ(p.mensagens()[0].botoes, BotoesMensagem::Ok);
        EXPECT_EQ(programa.entrada(), nullptr);
    }
    // The global platform is cleared here as well as in TearDown.
    Plataforma::definir(nullptr);
}

TEST_F(InicializacaoTest, TextosFixosSemIdiomaESemVersao) {
    // The global platform is set and the language manager has nothing loaded, so the messages come
    // from fixed texts alone.
    Plataforma::definir(&plataforma);
    GerenciadorIdiomas::substituirInstancia(std::make_unique<GerenciadorIdiomas>(plataforma));
    ASSERT_FALSE(GerenciadorIdiomas::getInstancia()->idiomaCarregado());
    struct Caso {
        Inicializacao::Mensagem obtida;
        std::string texto;
    };
    // With a version the text ends in ", v3.0" and a quote; without one, in a space and a quote;
    // an unknown error without a version is the fixed text alone.
    const Caso casos[] = {
        {Inicializacao::mensagemFatal("3.0"), kFixo + "\n\nError information:, v3.0 \""},
        {Inicializacao::mensagemFatal(std::nullopt), kFixo + "\n\nError information: \""},
        {Inicializacao::mensagemErroExecucao("std::bad_alloc", "m", std::nullopt),
         kFixo + "\n\nError information:\n\" std::bad_alloc (m) \""},
        {Inicializacao::mensagemErroDesconhecido(std::nullopt), kFixo},
    };
    for (const auto& caso : casos) {
        EXPECT_EQ(caso.obtida.texto, caso.texto);
        EXPECT_EQ(caso.obtida.titulo, "Vantor Brelvio");
    }
    EXPECT_EQ(Inicializacao::versaoDoPrograma(), std::optional<std::string>("3.0"));
}

TEST_F(InicializacaoTest, ErroDeUmEventoNaoChegaAoTratadorEOProgramaSegue) {
    // The test's application object is the program's own, and its reporter hears of exceptions
    // thrown from events.
    auto* aplicacao = static_cast<AplicacaoBrelvio*>(QCoreApplication::instance());
    std::vector<std::string> relatados;
    aplicacao->definirRelator([&](const std::string& classe, const std::string&) { relatados.push_back(classe); });
    bool seguiu = false;
    Inicializacao programa(plataforma, {[&]() -> std::unique_ptr<QWidget> {
                               auto w = std::make_unique<QWidget>();
                               QWidget* p = w.get();
                               // At 0 ms an event throws; at 5 ms the second timer still runs and
                               // closes, which shows the loop went on.
                               QTimer::singleShot(0, p, [] { throw std::logic_error("no evento"); });
                               QTimer::singleShot(5, p, [&seguiu, p] {
                                   seguiu = true;
                                   p->close();
                               });
                               return w;
                           }});
    EXPECT_EQ(programa.executar(), 0);
    // The reporter is cleared before the locals it captured go out of scope.
    aplicacao->definirRelator(nullptr);
    EXPECT_TRUE(seguiu);
    // The error was reported once by class name, and no message box was shown.
    EXPECT_EQ(relatados, (std::vector<std::string>{"std::logic_error"}));
    EXPECT_TRUE(plataforma.mensagens().empty());
}

}  // namespace

namespace {

namespace fs = std::filesystem;

// A damaged instrument file, scale file and chord database do not stop the
// start: the main window opens with what could be read, after one message in
// the user's language naming each file, the place and the cause.
TEST(InicializacaoComArquivosDanificados, JanelaAbreComOQueFoiLidoDepoisDeUmaMensagem) {
    // Each language has its own scale file, chord database and word for "line" in the message.
    struct Caso {
        const char* idioma;
        const char* escalas;
        const char* acordes;
        const char* linha;
    };
    const Caso casos[] = {
        {"English", "scales-en.xml", "chords.dat", "line "},
        {kPortugues, "escalas-pt.xml", "acordes.dat", "linha "},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.idioma);
        AmbienteInstrumentos ambiente(c.idioma);
        ASSERT_TRUE(ambiente.carregado());
        // The fixture's own program directory, taken from the instrument file's path.
        const fs::path pasta = fs::path(ambiente.arquivoInstrumentos()).parent_path();
        // The configuration selects this case's language.
        std::ofstream(pasta / "brelvio.ini", std::ios::binary) << "[geral]\r\nidioma=" << c.idioma << "\r\n";
        std::string instrumentos = kArquivoDoisInstrumentos;
        // The 16 characters are the opening tag, "12" and the next '<'; the number becomes a word
        // on the file's sixth line, which the message must name.
        instrumentos.replace(instrumentos.find("<numeroCasas>12<"), 16, "<numeroCasas>doze<");
        std::ofstream(ambiente.arquivoInstrumentos(), std::ios::binary) << instrumentos;
        std::ofstream(pasta / c.escalas, std::ios::binary)
            << "<colecaoEscala>\r\n<escala><frequencia>0</frequencia></escala>\r\n"
               "<escala><nome>Maior</nome><frequencia>0</frequencia><frequencia>4</frequencia></escala>\r\n"
               "</colecaoEscala>\r\n";
        const std::string acordes = lerArquivo((pasta / c.acordes).string());
        // The chord database is cut to its first 200 bytes.
        std::ofstream(pasta / c.acordes, std::ios::binary | std::ios::trunc) << acordes.substr(0, 200);

        // The shared list of read problems is emptied before and after, so one case's problems do
        // not reach the next message.
        problemasLeitura::esquecer();
        ambiente.reiniciar();
        // Scales are loaded for the language now current, so this case's scale file is read.
        BaseEscalas::substituirInstancia(BaseEscalas::doIdiomaAtual(ambiente.plataforma()));
        std::vector<std::string> nomes;
        Inicializacao programa(ambiente.plataforma(), {[&]() -> std::unique_ptr<QWidget> {
                                   auto w = std::make_unique<TformPrincipal>();
                                   // The names are read inside the factory, while the managers are
                                   // alive.
                                   nomes = Fachada::getInstancia()->getNomesInstrumentos();
                                   QWidget* p = w.get();
                                   QTimer::singleShot(0, p, [p] { p->close(); });
                                   return w;
                               }});
        EXPECT_EQ(programa.executar(), 0);
        // The undamaged Banjo is still read and comes last.
        EXPECT_EQ(nomes.back(), "Banjo");
        EXPECT_EQ(nomes.size(), 3u);

        const auto& mensagens = ambiente.plataforma().mensagens();
        ASSERT_FALSE(mensagens.empty());
        const std::string& texto = mensagens[0].texto;
        // rfind at position 0 tests that the message starts with the damaged-data text.
        EXPECT_EQ(texto.rfind(ambiente.texto("exception", "dadosDanificados"), 0), 0u) << texto;
        EXPECT_NE(texto.find(ambiente.arquivoInstrumentos() + ", " + c.linha + "6: " +
                             ambiente.texto("exception", "motivoNumero") + " (numeroCasas)"),
                  std::string::npos)
            << texto;
        EXPECT_NE(texto.find((pasta / c.escalas).string() + ", " + c.linha + "2: " +
                             ambiente.texto("exception", "motivoSemNome")),
                  std::string::npos)
            << texto;
        // The chord database is named with the record reason, without a line.
        EXPECT_NE(texto.find((pasta / c.acordes).string() + ", " + ambiente.texto("exception", "registroArquivo")),
                  std::string::npos)
            << texto;
        // Only the question of closing follows: the message came once.
        EXPECT_EQ(mensagens.size(), 2u);
        problemasLeitura::esquecer();
        // The scale singleton is dropped before the fixture's files are removed.
        BaseEscalas::substituirInstancia(nullptr);
    }
}

}  // namespace
