// The settings dialog over a program directory of its own: list lines, the
// page it opens on, refused and accepted removals, the question on a changed
// instrument, and every way of leaving it.
#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include "AmbienteInstrumentos.h"
#include "Vistas.h"
#include "scales/FachadaGUI.h"
#include "fakes/JanelaPrincipalFalsa.h"
#include "instruments/InstrumentoCordas.h"
#include "support/Arquivos.h"
#include "ui/TVantorButton3D.h"
#include "ui/TformConfiguracoes.h"

namespace {

// Each test gets its own AmbienteInstrumentos and JanelaPrincipalFalsa; SetUp stops the test at
// once if the environment did not load, so no later step runs against a missing program directory.
class TformConfiguracoesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ambiente.carregado());
        // Neck position 3 is the baseline every test starts from: the first test expects radio 3
        // checked, and the leaving tests expect 3 to survive a dialog that was left without
        // confirming.
        Fachada::getInstancia()->setPosicaoBraco(3);
    }
    // The dialog on screen as the main window shows it, with the given instrument current.
    std::unique_ptr<TformConfiguracoes> abrir(int instrumentoAtual) {
        Fachada::getInstancia()->setInstrumento(instrumentoAtual);
        auto dialogo = std::make_unique<TformConfiguracoes>();
        dialogo->show();
        // The platform log is cleared after show(), so messages raised while the dialog opens are
        // dropped and mensagens() sees only those caused by the test's own clicks.
        ambiente.plataforma().limparRegistro();
        return dialogo;
    }
    // Returns only the texts of the logged messages, in order, so a test can compare them to a
    // plain vector of strings; titles and buttons are read from plataforma().mensagens() directly.
    std::vector<std::string> mensagens() {
        std::vector<std::string> textos;
        for (const auto& m : ambiente.plataforma().mensagens()) textos.push_back(m.texto);
        return textos;
    }

    AmbienteInstrumentos ambiente;
    // Declared after ambiente, so it is built after the environment and destroyed before it; tests
    // set its pelaInstrumento flag before opening the dialog to choose the starting page.
    JanelaPrincipalFalsa janela;
};

TEST_F(TformConfiguracoesTest, LinhasDosInstrumentosEPaginasComOsValoresGuardados) {
    auto dialogo = abrir(2);
    QListWidget* lista = dialogo->listaInstrumentos();
    ASSERT_EQ(lista->count(), 4);
    EXPECT_EQ(lista->item(0)->text(), QStringLiteral("Guitar - E A D G B E"));
    EXPECT_EQ(lista->item(1)->text(), QStringLiteral("Cavaquinho - D G B E"));
    EXPECT_EQ(lista->item(2)->text(), QStringLiteral("Tenor-4 - C G D A"));
    EXPECT_EQ(lista->item(3)->text(), QStringLiteral("Banjo - G D G B D"));
    // Instrument 2 made current before opening selects row 2, and the kept line setting mirrors
    // it.
    EXPECT_EQ(lista->currentRow(), 2);
    EXPECT_EQ(ConfiguracoesMantidas::getInstancia()->getLinhaInstrumento(), 2);
    EXPECT_TRUE(dialogo->radioBraco(3)->isChecked());
    // Three drivers are listed with the first one selected; a kept device that matches none of
    // these rows is the next test's case.
    EXPECT_EQ(dialogo->listaDrivers()->count(), 3);
    EXPECT_EQ(dialogo->listaDrivers()->currentRow(), 0);
    // atual() points at the dialog while it is alive.
    EXPECT_EQ(TformConfiguracoes::atual(), dialogo.get());
    EXPECT_TRUE(dialogo->windowFlags().testFlag(Qt::FramelessWindowHint));
}

TEST_F(TformConfiguracoesTest, AbreNaPaginaDoBotaoQueOAbriuEEsqueceDispositivoQueSumiu) {
    struct Caso {
        bool pelaInstrumento;
        int pagina;
    };
    // Each case opens a new dialog, so the page is chosen afresh from the main window's flag set
    // just before.
    for (const Caso caso : {Caso{true, TformConfiguracoes::kPaginaInstrumentos},
                            Caso{false, TformConfiguracoes::kPaginaBraco}}) {
        janela.pelaInstrumento = caso.pelaInstrumento;
        // Device 7 lies beyond the three driver rows, so on either page the dialog selects no row
        // and writes -1 back to the kept setting.
        ConfiguracoesMantidas::getInstancia()->setDispositivo(7);
        auto dialogo = abrir(0);
        EXPECT_EQ(dialogo->paginas()->currentIndex(), caso.pagina);
        EXPECT_EQ(dialogo->listaDrivers()->currentRow(), -1);
        EXPECT_EQ(ConfiguracoesMantidas::getInstancia()->getDispositivo(), -1);
    }
}

TEST_F(TformConfiguracoesTest, RemoverUmInstrumentoPadraoERecusado) {
    const std::string antes = lerArquivo(ambiente.arquivoInstrumentos());
    auto dialogo = abrir(2);
    // Rows 0 and 1 are each refused on their own click, giving one warning per click and leaving
    // all four lines.
    for (int linha : {0, 1}) {
        dialogo->listaInstrumentos()->setCurrentRow(linha);
        QTest::mouseClick(dialogo->btnRemoverInst(), Qt::LeftButton);
        EXPECT_EQ(dialogo->listaInstrumentos()->count(), 4);
    }
    const std::string aviso = ambiente.texto("fmConfiguracoes", "msgRemoverInstrumentoPadrao");
    EXPECT_EQ(mensagens(), (std::vector<std::string>{aviso, aviso}));
    EXPECT_EQ(ambiente.plataforma().mensagens()[0].titulo, "Brelvio");
    // The instruments file is byte for byte as it was, so a refused removal writes nothing.
    EXPECT_EQ(lerArquivo(ambiente.arquivoInstrumentos()), antes);
}

TEST_F(TformConfiguracoesTest, RemoverOInstrumentoAtualTornaAtualOdaLinhaDeCima) {
    auto dialogo = abrir(3);
    // Row 3 (Banjo, the last line) is current; removing it moves the selection to row 2 and makes
    // Tenor-4 current at once, before OK, with Banjo kept as the previous instrument.
    QTest::mouseClick(dialogo->btnRemoverInst(), Qt::LeftButton);
    EXPECT_EQ(dialogo->listaInstrumentos()->count(), 3);
    EXPECT_EQ(dialogo->listaInstrumentos()->currentRow(), 2);
    EXPECT_EQ(dialogo->getNomesInstrumentos().back(), "Tenor-4");
    EXPECT_EQ(Fachada::getInstancia()->getNomeInstrumentoAtual(), "Tenor-4");
    EXPECT_EQ(Fachada::getInstancia()->getInstrumentoAnterior()->getName(), "Banjo");
    EXPECT_EQ(Fachada::getInstancia()->getNomesInstrumentos(),
              (std::vector<std::string>{"Guitar", "Cavaquinho", "Tenor-4"}));
    // Confirming the instrument made current asks nothing and keeps the removed one as the previous.
    QTest::mouseClick(dialogo->btnOk(), Qt::LeftButton);
    EXPECT_TRUE(mensagens().empty());
    EXPECT_EQ(dialogo->result(), QDialog::Accepted);
    EXPECT_EQ(Fachada::getInstancia()->getInstrumentoAnterior()->getName(), "Banjo");
}

TEST_F(TformConfiguracoesTest, RemoverUmaLinhaAcimaDaAtualNaoFazPerguntar) {
    auto dialogo = abrir(3);
    // Tenor-4 at row 2 is removed while Banjo stays current; afterwards Banjo sits at row 2, so
    // selecting row 2 again and pressing OK changes nothing and asks nothing.
    dialogo->listaInstrumentos()->setCurrentRow(2);
    QTest::mouseClick(dialogo->btnRemoverInst(), Qt::LeftButton);
    EXPECT_EQ(Fachada::getInstancia()->getNomeInstrumentoAtual(), "Banjo");
    dialogo->listaInstrumentos()->setCurrentRow(2);
    QTest::mouseClick(dialogo->btnOk(), Qt::LeftButton);
    EXPECT_TRUE(mensagens().empty());
    EXPECT_EQ(Fachada::getInstancia()->getNomeInstrumentoAtual(), "Banjo");
}

TEST_F(TformConfiguracoesTest, OutroInstrumentoPerguntaENaoMantemODialogoAberto) {
    auto dialogo = abrir(0);
    dialogo->listaInstrumentos()->setCurrentRow(2);
    dialogo->radioBraco(1)->setChecked(true);
    // The answer is queued before the click, because the question is asked inside the OK handling.
    ambiente.plataforma().responderMensagem(RespostaMensagem::Nao);
    QTest::mouseClick(dialogo->btnOk(), Qt::LeftButton);
    ASSERT_EQ(ambiente.plataforma().mensagens().size(), 1u);
    EXPECT_EQ(ambiente.plataforma().mensagens()[0].texto, ambiente.texto("abaIstrumento", "msgModificacao"));
    EXPECT_EQ(ambiente.plataforma().mensagens()[0].titulo, ambiente.texto("abaIstrumento", "tituloMsg"));
    EXPECT_EQ(ambiente.plataforma().mensagens()[0].botoes, BotoesMensagem::SimNao);
    // No keeps the dialog open with the chosen row and nothing applied: Guitar is still current.
    EXPECT_TRUE(dialogo->isVisible());
    EXPECT_EQ(dialogo->listaInstrumentos()->currentRow(), 2);
    EXPECT_EQ(Fachada::getInstancia()->getNomeInstrumentoAtual(), "Guitar");

    ambiente.plataforma().responderMensagem(RespostaMensagem::Sim);
    QTest::mouseClick(dialogo->btnOk(), Qt::LeftButton);
    EXPECT_FALSE(dialogo->isVisible());
    EXPECT_EQ(dialogo->result(), QDialog::Accepted);
    EXPECT_EQ(Fachada::getInstancia()->getNomeInstrumentoAtual(), "Tenor-4");
    // Yes applies instrument, kept line, orientation and neck position together.
    EXPECT_EQ(ConfiguracoesMantidas::getInstancia()->getLinhaInstrumento(), 2);
    EXPECT_EQ(ConfiguracoesMantidas::getInstancia()->getOrientacao(), 1);
    EXPECT_EQ(Fachada::getInstancia()->getPosicaoBraco(), 1);
    // Channel 1 plays the new instrument's sound.
    EXPECT_EQ(SaidaMIDI::getInstancia()->getPrograma(1), 25);
}

TEST_F(TformConfiguracoesTest, CancelarFecharEEscNaoMudamNada) {
    enum class Saida { Cancelar, Fechar, Esc };
    // Each pass reopens the dialog with Guitar current, changes the row and the neck radio, then
    // leaves by one route.
    for (const Saida saida : {Saida::Cancelar, Saida::Fechar, Saida::Esc}) {
        auto dialogo = abrir(0);
        dialogo->listaInstrumentos()->setCurrentRow(3);
        dialogo->radioBraco(0)->setChecked(true);
        switch (saida) {
            case Saida::Cancelar: QTest::mouseClick(dialogo->btnCancelar(), Qt::LeftButton); break;
            case Saida::Fechar: QTest::mouseClick(dialogo->findChild<TVantorButton3D*>("btnFechar"), Qt::LeftButton); break;
            case Saida::Esc: QTest::keyClick(dialogo.get(), Qt::Key_Escape); break;
        }
        EXPECT_FALSE(dialogo->isVisible());
        // The exit's number is printed when this fails, to tell the three passes apart.
        EXPECT_EQ(dialogo->result(), QDialog::Rejected) << static_cast<int>(saida);
        EXPECT_EQ(Fachada::getInstancia()->getNomeInstrumentoAtual(), "Guitar");
        EXPECT_EQ(Fachada::getInstancia()->getPosicaoBraco(), 3);
        EXPECT_TRUE(mensagens().empty());
    }
}

TEST_F(TformConfiguracoesTest, CancelarDepoisDeRemoverOAtualAindaPedeORedesenho) {
    auto dialogo = abrir(3);
    dialogo->radioBraco(0)->setChecked(true);
    QTest::mouseClick(dialogo->btnRemoverInst(), Qt::LeftButton);
    QTest::mouseClick(dialogo->btnCancelar(), Qt::LeftButton);
    // The removal already changed the current instrument, so Cancel reports Accepted for the
    // caller to redraw, while the radio 0 choice is dropped: orientation and neck position stay 3.
    EXPECT_EQ(dialogo->result(), QDialog::Accepted);
    EXPECT_EQ(ConfiguracoesMantidas::getInstancia()->getOrientacao(), 3);
    EXPECT_EQ(Fachada::getInstancia()->getPosicaoBraco(), 3);
    EXPECT_EQ(Fachada::getInstancia()->getNomeInstrumentoAtual(), "Tenor-4");
}

TEST_F(TformConfiguracoesTest, SairDaPaginaDoBracoGuardaAOrientacaoEAFiguraMarcaORadio) {
    auto dialogo = abrir(0);
    dialogo->paginas()->setCurrentIndex(TformConfiguracoes::kPaginaBraco);
    QTest::mouseClick(dialogo->findChild<QLabel*>("imgBracoFrenteI"), Qt::LeftButton);
    // Clicking the neck picture checks its radio, here radio 1.
    EXPECT_TRUE(dialogo->radioBraco(1)->isChecked());
    dialogo->paginas()->setCurrentIndex(TformConfiguracoes::kPaginaDrivers);
    // Leaving the neck page stores orientation 1 in the kept settings, but the page change alone
    // does not move Fachada's neck position off 3.
    EXPECT_EQ(ConfiguracoesMantidas::getInstancia()->getOrientacao(), 1);
    EXPECT_EQ(Fachada::getInstancia()->getPosicaoBraco(), 3);
}

}  // namespace
