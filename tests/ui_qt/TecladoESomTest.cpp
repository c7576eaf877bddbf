// Everyday use of the main window: every control on the Tab chain once, the
// window's keys, the language kept by the settings, and sound that plays from
// the event loop and stops as soon as the user does something else.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>
#include <set>

#include "core/Fachada.h"
#include "core/GerenciadorConfiguracao.h"
#include "instruments/PosicaoHarmonicaInstrumentoCordas.h"
#include "ui/AmbienteBraco.h"
#include "ui/Braco.h"
#include "ui/ConfiguracoesMantidas.h"
#include "ui/TVantorButton3D.h"
#include "ui/TformAviso.h"
#include "ui/TformConfiguracoes.h"
#include "ui/TformImportarCifra.h"
#include "ui/TformImpressao.h"
#include "ui/TformInstrumento.h"
#include "ui/TformPrincipal.h"
#include "ui_qt/JanelaPrincipalDeTeste.h"

namespace {

using Posicao = PosicaoHarmonicaInstrumentoCordas;

// The controls Tab reaches from the focused one, in order, until it comes back.
std::vector<QString> cadeiaTab(QWidget* janela) {
    std::vector<QString> nomes;
    QWidget* inicio = janela->focusWidget();
    if (inicio == nullptr) return nomes;
    QWidget* atual = inicio;
    for (int i = 0; i < 80; ++i) {
        nomes.push_back(atual->objectName());
        QTest::keyClick(atual, Qt::Key_Tab);
        atual = janela->focusWidget();
        if (atual == nullptr || atual == inicio) break;
    }
    return nomes;
}

// Every control a user could work with: shown, enabled and taking Tab.
std::multiset<QString> controlesTab(QWidget* janela) {
    std::multiset<QString> nomes;
    for (QWidget* w : janela->findChildren<QWidget*>()) {
        if (w->isVisibleTo(janela) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && w->window() == janela &&
            w->focusProxy() == nullptr)
            nomes.insert(w->objectName());
    }
    return nomes;
}

void esperarAtiva(QWidget* janela) {
    janela->show();
    janela->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(janela));
}

class TecladoESomTest : public JanelaPrincipalDeTeste {
protected:
    TVantorButton3D* botao(const char* nome) { return controle<TVantorButton3D>(nome); }
    void digitar(const QString& texto) {
        auto* campo = controle<QLineEdit>("editNomeAcorde");
        campo->setText(texto);
        QTest::keyClick(campo, Qt::Key_Return);
    }
    std::vector<int32_t> casasNoBraco() { return janela().braco().getPosicao()->getCasas(); }
    // The recording device's events: "on 40", "off 40", "reset".
    std::vector<std::string> eventos() const {
        std::vector<std::string> l;
        for (const auto& e : ambiente.gravador->eventos()) {
            if (e.tipo == GravadorMIDI::Evento::Tipo::Reinicio) {
                l.push_back("reset");
            } else if (e.tipo == GravadorMIDI::Evento::Tipo::Mensagem && (e.mensagem.status & 0xF0) == 0x90) {
                l.push_back((e.mensagem.dado2 != 0 ? "on " : "off ") + std::to_string(e.mensagem.dado1));
            }
        }
        return l;
    }

};

// The title bar, then the control bar column by column; the other mode's
// controls are hidden and left out.
TEST_F(TecladoESomTest, TabVisitaCadaControleUmaVezNaOrdemDaJanela) {
    esperarAtiva(&janela());
    struct Caso {
        bool escalas;
        std::vector<QString> ordem;
    };
    const std::vector<QString> titulo = {"btnConfiguracoes", "btnImportarCifra", "linkVantor", "btnAjuda",
                                         "btnMinimizar",     "btnSair",          "btnBaseAcordes", "btnExibicaoEscalas",
                                         "comboModoVisualizacao", "btnInstrumento", "comboCapo"};
    std::vector<QString> acordes = titulo, escalas = titulo;
    for (const char* n : {"editNomeAcorde", "comboBaseAcordes", "btnAnterior", "btnProximo", "btnOuvir",
                          "btnLimparBraco", "listaImpressao", "btnAdicionar", "btnSubstituir", "btnRemover",
                          "btnImprimir"})
        acordes.push_back(n);
    for (const char* n : {"comboNomeEscalas", "comboTomEscalas", "btnAnterior", "btnProximo", "btnOuvir",
                          "btnLimparBraco"})
        escalas.push_back(n);
    for (const Caso& caso : {Caso{false, acordes}, Caso{true, escalas}}) {
        SCOPED_TRACE(caso.escalas ? "scale mode" : "chord mode");
        if (caso.escalas) janela().entrarModoEscalas();
        botao("btnConfiguracoes")->setFocus(Qt::TabFocusReason);
        const std::vector<QString> cadeia = cadeiaTab(&janela());
        EXPECT_EQ(cadeia, caso.ordem);
        EXPECT_EQ(std::multiset<QString>(cadeia.begin(), cadeia.end()), controlesTab(&janela()));
    }
}

TEST_F(TecladoESomTest, TabDoDialogoDeConfiguracoesEmCadaPagina) {
    janela();
    TformConfiguracoes dialogo(&janela());
    esperarAtiva(&dialogo);
    auto* abas = dialogo.paginas();
    for (int pagina = 0; pagina < abas->count(); ++pagina) {
        SCOPED_TRACE(pagina);
        abas->setCurrentIndex(pagina);
        abas->tabBar()->setFocus(Qt::TabFocusReason);
        const std::vector<QString> cadeia = cadeiaTab(&dialogo);
        EXPECT_EQ(std::multiset<QString>(cadeia.begin(), cadeia.end()), controlesTab(&dialogo));
        EXPECT_GE(cadeia.size(), 4u);  // the tabs, the page's controls, OK, Cancel, close
    }
}

// The other dialogs: every control once, starting on the dialog's own
// controls rather than on its close button.
TEST_F(TecladoESomTest, TabDosDialogos) {
    janela();
    struct Caso {
        const char* nome;
        std::function<std::unique_ptr<QDialog>()> criar;
    };
    const Caso casos[] = {
        {"notice", [this] { return std::make_unique<TformAviso>(&janela()); }},
        {"print", [this] { return std::make_unique<TformImpressao>(&janela()); }},
        {"chord sheet", [this] { return std::make_unique<TformImportarCifra>(&janela()); }},
        {"instrument", [this] { return std::make_unique<TformInstrumento>(&janela()); }},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const std::unique_ptr<QDialog> dialogo = caso.criar();
        esperarAtiva(dialogo.get());
        ASSERT_NE(dialogo->focusWidget(), nullptr);
        EXPECT_NE(dialogo->focusWidget()->objectName(), QStringLiteral("btnFechar"));
        const std::vector<QString> cadeia = cadeiaTab(dialogo.get());
        EXPECT_EQ(std::multiset<QString>(cadeia.begin(), cadeia.end()), controlesTab(dialogo.get()));
        EXPECT_EQ(cadeia.back(), QStringLiteral("btnFechar"));
        dialogo->hide();
    }
}

// Enter or Space press the focused picture button, as a click does.
TEST_F(TecladoESomTest, EnterOuEspacoPressionamOBotaoFocado) {
    esperarAtiva(&janela());
    for (const Qt::Key tecla : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
        TVantorButton3D* adicionar = botao("btnAdicionar");
        int cliques = 0;
        const auto ligacao = QObject::connect(adicionar, &TVantorButton3D::clicked, [&] { ++cliques; });
        adicionar->setFocus(Qt::TabFocusReason);
        QTest::keyClick(adicionar, tecla);
        EXPECT_EQ(cliques, 1) << tecla;
        QObject::disconnect(ligacao);
    }
    EXPECT_EQ(botao("btnOuvir")->nomeAcessivel(), QStringLiteral("Play"));
    EXPECT_EQ(botao("btnAjuda")->nomeAcessivel(), botao("btnAjuda")->toolTip());
    EXPECT_FALSE(botao("btnAjuda")->nomeAcessivel().isEmpty());
}

// The window's keys work from any control but a text field, which keeps its own.
TEST_F(TecladoESomTest, AtalhosDaJanela) {
    int impressoes = 0, importacoes = 0;
    TformPrincipal::definirAberturaImpressao([&] { ++impressoes; });
    TformPrincipal::definirAberturaImportacao([&] { ++importacoes; });
    esperarAtiva(&janela());
    digitar("C");
    ambiente.gravador->limpar();
    const std::vector<int32_t> primeira = casasNoBraco();
    auto* campo = controle<QLineEdit>("editNomeAcorde");
    auto* lista = controle<QComboBox>("comboBaseAcordes");

    // In the field the arrows move the cursor and Space is typed.
    campo->setFocus();
    QTest::keyClick(campo, Qt::Key_Right);
    QTest::keyClick(campo, Qt::Key_Space);
    EXPECT_EQ(casasNoBraco(), primeira);
    EXPECT_TRUE(eventos().empty());

    lista->setFocus();
    QTest::keyClick(lista, Qt::Key_Right);
    const std::vector<int32_t> segunda = casasNoBraco();
    EXPECT_NE(segunda, primeira);
    QTest::keyClick(lista, Qt::Key_PageDown);
    EXPECT_NE(casasNoBraco(), segunda);
    QTest::keyClick(lista, Qt::Key_PageUp);
    EXPECT_EQ(casasNoBraco(), segunda);
    QTest::keyClick(lista, Qt::Key_Left);
    EXPECT_EQ(casasNoBraco(), primeira);

    QTest::keyClick(lista, Qt::Key_Space);
    ASSERT_FALSE(eventos().empty());
    EXPECT_EQ(eventos().front().substr(0, 3), "on ");
    QTest::keyClick(lista, Qt::Key_Space);  // Space again stops it
    EXPECT_EQ(eventos().back(), "reset");
    EXPECT_FALSE(janela().braco().tocando());

    QTest::keyClick(lista, Qt::Key_P, Qt::ControlModifier);
    QTest::keyClick(campo, Qt::Key_I, Qt::ControlModifier);
    EXPECT_EQ(impressoes, 1);
    EXPECT_EQ(importacoes, 1);
    ambiente.idioma.plataforma().limparRegistro();
    QTest::keyClick(lista, Qt::Key_F1);
    ASSERT_EQ(ambiente.idioma.plataforma().documentosAbertos().size(), 1u);
    EXPECT_NE(ambiente.idioma.plataforma().documentosAbertos()[0].find("help"), std::string::npos);
}

// Play starts the strum and returns at once; while it sounds Play reads Stop,
// and whatever the user does next is done at once and silences it first.
TEST_F(TecladoESomTest, AcaoDuranteOSomParaOSomEAconteceNaHora) {
    struct Caso {
        const char* acao;
        std::function<void()> fazer;
        bool bracoMuda;
    };
    const Caso casos[] = {
        {"Stop", [this] { QTest::mouseClick(botao("btnOuvir"), Qt::LeftButton); }, false},
        {"Next", [this] { QTest::mouseClick(botao("btnProximo"), Qt::LeftButton); }, true},
        {"scale mode", [this] { QTest::mouseClick(botao("btnExibicaoEscalas"), Qt::LeftButton); }, true},
        {"another chord", [this] { janela().selecionarAcordeLista(0); }, true},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.acao);
        janela().show();
        if (janela().modoEscalas()) janela().entrarModoAcordes();
        digitar("E");
        const std::vector<int32_t> antes = casasNoBraco();
        ambiente.gravador->limpar();

        QTest::mouseClick(botao("btnOuvir"), Qt::LeftButton);
        EXPECT_EQ(eventos(), (std::vector<std::string>{"on 40"})) << "only the first string before the event loop runs";
        EXPECT_EQ(botao("btnOuvir")->Text(), QStringLiteral("Stop"));
        EXPECT_TRUE(janela().vistaBraco()->temporizadorReproducao().isActive());

        caso.fazer();
        EXPECT_EQ(eventos(), (std::vector<std::string>{"on 40", "reset"}));
        EXPECT_EQ(botao("btnOuvir")->Text(), QStringLiteral("Play"));
        EXPECT_FALSE(janela().vistaBraco()->temporizadorReproducao().isActive());
        EXPECT_EQ(!janela().braco().getPosicao() || casasNoBraco() != antes, caso.bracoMuda);
        QTest::qWait(200);  // a step that was due would have come by now
        EXPECT_EQ(eventos().size(), 2u);
    }
}

TEST_F(TecladoESomTest, AcordeTocaAteOFimPeloTemporizadorEFecharPara) {
    janela().show();
    digitar("E");
    ambiente.gravador->limpar();
    janela().ouvir();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !janela().braco().tocando(); }, 5000));
    EXPECT_EQ(eventos(), (std::vector<std::string>{"on 40", "on 47", "on 52", "on 56", "on 59", "on 64", "reset"}));
    EXPECT_EQ(botao("btnOuvir")->Text(), QStringLiteral("Play"));

    ambiente.gravador->limpar();
    janela().ouvir();
    ambiente.idioma.plataforma().responderMensagem(RespostaMensagem::Sim);
    EXPECT_TRUE(janela().close());
    EXPECT_EQ(eventos(), (std::vector<std::string>{"on 40", "reset"}));
}

// A language chosen in the settings is in the configuration the main window's
// close writes, and only there: the running program keeps its own.
TEST_F(TecladoESomTest, IdiomaEscolhidoNasConfiguracoesFicaParaOProximoInicio) {
    const std::string portugues = "Portugu\xEAs (Brasil)";
    janela();
    TformConfiguracoes dialogo(&janela());
    dialogo.show();
    QListWidget* idiomas = dialogo.listaIdiomas();
    const auto achados = idiomas->findItems(QString::fromUtf8("Português (Brasil)"), Qt::MatchExactly);
    ASSERT_EQ(achados.size(), 1);
    EXPECT_EQ(idiomas->currentItem()->text(), QStringLiteral("English"));
    idiomas->setCurrentItem(achados[0]);
    dialogo.confirmar();
    EXPECT_EQ(ambiente.fachada.getIdioma(), portugues);
    EXPECT_EQ(ambiente.fachada.getTexto("EspecificacaoIdioma", "nomeIdioma"), "English");

    ambiente.idioma.plataforma().responderMensagem(RespostaMensagem::Sim);
    ASSERT_TRUE(janela().close());
    GerenciadorConfiguracao relida(caminhoConfiguracao(), ambiente.idioma.plataforma());
    EXPECT_EQ(relida.getIdioma(), portugues);

    // Shown again, the dialog offers what the next start will use.
    dialogo.hide();
    dialogo.show();
    EXPECT_EQ(idiomas->currentItem(), achados[0]);
}

// The labels chosen on the neck come back at the next start, as the mode,
// the orientation and the instrument do.
TEST_F(TecladoESomTest, RotulosEscolhidosVoltamNoProximoInicio) {
    janela().show();
    auto* visual = controle<QComboBox>("comboModoVisualizacao");
    visual->setCurrentIndex(1);
    janela().mudarModoVisualizacao(1);
    ambiente.idioma.plataforma().responderMensagem(RespostaMensagem::Sim);
    ASSERT_TRUE(janela().close());
    aviso.reset();
    principal.reset();

    GerenciadorConfiguracao::substituirInstancia(
        std::make_unique<GerenciadorConfiguracao>(caminhoConfiguracao(), ambiente.idioma.plataforma()));
    EXPECT_EQ(GerenciadorConfiguracao::getInstancia()->getVisualAcordes(), 1);
    EXPECT_EQ(controle<QComboBox>("comboModoVisualizacao")->currentIndex(), 1);
    EXPECT_EQ(janela().braco().getModoVisualizacao(), 1);
}

}  // namespace
