// The instrument editor: string count and fret limits, the note menu, playing
// a string while the mouse holds it, the checks of confirming, and one run
// from a new instrument in the settings dialog to its chords after a restart.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include "AmbienteInstrumentos.h"
#include "Modal.h"
#include "Vistas.h"
#include "fakes/JanelaPrincipalFalsa.h"
#include "instruments/InstrumentoCordas.h"
#include "instruments/PosicaoHarmonicaInstrumentoCordas.h"
#include "support/Arquivos.h"
#include "ui/PainelAfinacao.h"
#include "ui/TVantorButton3D.h"
#include "ui/TformConfiguracoes.h"
#include "ui/TformInstrumento.h"

namespace {

// Tests of the instrument editor and the settings dialog, which drive them as modal dialogs.
// comEditor registers a handler with quandoModalAbrir and then opens the editor through abrirCriar
// or abrirEditar. The handler reads or edits the fields and may confirm, and whatever it leaves
// open is rejected so the open call can return. AmbienteInstrumentos supplies the loaded
// instrument file, a recorder of sent MIDI messages, a platform that logs message boxes and can be
// given an answer ahead of time, and a restart. Results are read back through the Fachada
// singleton and through the raw contents of the instrument file.
class TformInstrumentoTest : public ::testing::Test {
protected:
    // Every test depends on the instrument file having loaded; the checks below assume Guitar,
    // Cavaquinho, Tenor-4 and Banjo at indices 0 to 3.
    void SetUp() override { ASSERT_TRUE(ambiente.carregado()); }
    // The names are fetched fresh on each call, so the list includes anything that earlier
    // confirmations saved.
    std::vector<std::string> nomes() { return Fachada::getInstancia()->getNomesInstrumentos(); }
    // Opens the editor, lets acao work on it, then cancels it if it is still open.
    bool comEditor(TformInstrumento& editor, int indice, std::function<void(TformInstrumento&)> acao) {
        // The handler is registered before the open call, which returns only after the dialog
        // closes. The editor is captured by reference and acao by value.
        quandoModalAbrir([&editor, acao](QWidget*) {
            acao(editor);
            // A refused confirmation leaves the dialog visible, so the test closes it here instead
            // of waiting on it.
            if (editor.isVisible()) editor.reject();
        });
        // A negative index means create. The result is true when a confirmation changed the
        // instruments and false when the dialog was refused or cancelled.
        return indice < 0 ? editor.abrirCriar(nomes()) : editor.abrirEditar(nomes(), indice);
    }
    // Collects the text of each message box the fake platform logged since its last
    // limparRegistro.
    std::vector<std::string> mensagens() {
        std::vector<std::string> textos;
        for (const auto& m : ambiente.plataforma().mensagens()) textos.push_back(m.texto);
        return textos;
    }

    AmbienteInstrumentos ambiente;
};

TEST_F(TformInstrumentoTest, CriarComecaNoViolaoEContaDeCordasFixaOLimiteDeCasas) {
    TformInstrumento editor;
    comEditor(editor, -1, [](TformInstrumento& e) {
        EXPECT_EQ(e.comboCordas()->currentText(), QStringLiteral("6 strings"));
        EXPECT_EQ(e.updownNumCasas()->value(), 14);
        EXPECT_EQ(e.comboInstrumentoMIDI()->currentText(), QStringLiteral("Nylon-str Gt"));
        EXPECT_EQ(e.lblTitulo()->text(), QStringLiteral("New instrument"));
        EXPECT_EQ(e.btnConfirmar()->Text(), QStringLiteral("Create"));
        EXPECT_EQ(e.painelAfinacao()->rotulo(1)->text(), QStringLiteral("E 5"));
        EXPECT_EQ(e.painelAfinacao()->rotulo(6)->text(), QStringLiteral("E 3"));
        struct Caso {
            int cordas, maximo;
        };
        // The list ends by going from 6 strings back to 4, so it checks that a lower cap also
        // pulls the current value down to 12. Row 5 is shown only with five or more strings.
        for (const Caso caso : {Caso{4, 12}, Caso{5, 14}, Caso{6, 14}, Caso{4, 12}}) {
            e.setNumeroCordas(caso.cordas);
            EXPECT_EQ(e.updownNumCasas()->value(), caso.maximo) << caso.cordas;
            EXPECT_EQ(e.updownNumCasas()->maximum(), caso.maximo);
            EXPECT_EQ(e.updownNumCasas()->minimum(), 6);
            EXPECT_EQ(e.painelAfinacao()->rotulo(5)->isVisibleTo(&e), caso.cordas >= 5);
        }
        EXPECT_EQ(e.comboInstrumentoMIDI()->count(), 128);
        // The combo lists all 128 MIDI programs. The trailing space in the last name is part of
        // the expected text.
        EXPECT_EQ(e.comboInstrumentoMIDI()->itemText(127), QStringLiteral("Gun Shot "));
    });
}

TEST_F(TformInstrumentoTest, MenuDeNotasPorNotaEPorOitava) {
    TformInstrumento editor;
    QMenu* menu = editor.menuNotas();
    const QList<QAction*> entradas = menu->actions();
    // There are 12 note submenus (C to B), one separator and 6 octave submenus (octaves 2 to 7).
    ASSERT_EQ(entradas.size(), 12 + 1 + 6);
    // By note: A (index 9), octave 5 is its fourth entry.
    QMenu* la = entradas[9]->menu();
    ASSERT_NE(la, nullptr);
    EXPECT_EQ(entradas[9]->text(), QStringLiteral("A"));
    const QList<QAction*> oitavasLa = la->actions();
    ASSERT_EQ(oitavasLa.size(), 6);
    EXPECT_EQ(oitavasLa[0]->text(), QStringLiteral("Low (2) - 55Hz"));
    EXPECT_EQ(oitavasLa[2]->text(), QStringLiteral("Middle (4) - 220Hz"));
    EXPECT_EQ(oitavasLa[3]->text(), QStringLiteral("High (5) - 440Hz"));
    EXPECT_EQ(oitavasLa[3]->data().toInt(), 69);
    EXPECT_EQ(oitavasLa[5]->text(), QStringLiteral("High (7) - 1760Hz"));
    // The stored value is 12 × octave + note index: C in octave 2 gives 12·2 + 0 = 24, and A in
    // octave 5 gives 12·5 + 9 = 69. Only the A entries carry a frequency.
    EXPECT_EQ(entradas[0]->menu()->actions()[0]->data().toInt(), 24);
    EXPECT_EQ(entradas[0]->menu()->actions()[0]->text(), QStringLiteral("Low (2)"));
    EXPECT_TRUE(entradas[12]->isSeparator());
    // By octave: octave 4, then its twelve notes.
    QMenu* media = entradas[15]->menu();
    EXPECT_EQ(entradas[15]->text(), QStringLiteral("Middle (4)"));
    ASSERT_EQ(media->actions().size(), 12);
    EXPECT_EQ(media->actions()[1]->text(), QStringLiteral("C#"));
    EXPECT_EQ(media->actions()[9]->text(), QStringLiteral("A - 220Hz"));
    EXPECT_EQ(media->actions()[9]->data().toInt(), 57);

    // The picker of a row, then an entry: the note goes into that row.
    comEditor(editor, -1, [&](TformInstrumento& e) {
        // Clicking row 3's picker makes the shared menu write to that row. Triggering A 5 then
        // stores 69 there and updates the row's label.
        e.painelAfinacao()->seletor(3)->click();
        oitavasLa[3]->trigger();
        menu->hide();
        EXPECT_EQ(e.getNota(3), 69);
        EXPECT_EQ(e.painelAfinacao()->rotulo(3)->text(), QStringLiteral("A 5"));
    });
}

TEST_F(TformInstrumentoTest, SegurarUmaCordaTocaASuaNota) {
    TformInstrumento editor;
    comEditor(editor, -1, [&](TformInstrumento& e) {
        PainelAfinacao* painel = e.painelAfinacao();
        // The recorder is cleared so that only the press and the release are counted below.
        ambiente.gravador().limpar();
        const QPoint corda = painel->areaCorda(2).center();
        // While the string is held it is drawn in yellow and the screenshot records that state. On
        // release it goes back to another colour.
        QTest::mousePress(painel, Qt::LeftButton, Qt::NoModifier, corda);
        EXPECT_EQ(painel->corCorda(2), QColor(0xff, 0xd4, 0x00));
        e.grab().save(pastaVistas() + QStringLiteral("/instrumento-tocando.png"));
        QTest::mouseRelease(painel, Qt::LeftButton, Qt::NoModifier, corda);
        const auto m = ambiente.gravador().mensagens();
        ASSERT_EQ(m.size(), 2u);
        // Row 2 of the default six-string tuning is 59. Status 0x91 is a MIDI note-on on channel
        // 2. The press sends velocity 127, and the release sends the same note-on with velocity 0,
        // which MIDI treats as a note-off.
        EXPECT_EQ(m[0].status, 0x91);
        EXPECT_EQ(m[0].dado1, 59);
        EXPECT_EQ(m[0].dado2, 127);
        EXPECT_EQ(m[1].status, 0x91);
        EXPECT_EQ(m[1].dado1, 59);
        EXPECT_EQ(m[1].dado2, 0);
        EXPECT_NE(painel->corCorda(2), QColor(0xff, 0xd4, 0x00));
    });
}

TEST_F(TformInstrumentoTest, ConfirmarRecusaNomesInvalidosEFicaComOsCampos) {
    struct Caso {
        int indice;  // -1: create
        QString nome;
        std::string mensagem;  // empty: accepted
    };
    const std::string semNome = ambiente.texto("fmCriarInstrumento", "mensagemNome");
    const std::string padrao = ambiente.texto("fmCriarInstrumento", "msgEdicaoInstrumentoPadrao");
    const std::string existente = ambiente.texto("exception", "instrumentoExistente");
    // A name made only of spaces counts as missing. The default names (Guitar, Cavaquinho) get
    // their own message. A name held by another instrument is refused. Editing index 3 (Banjo) or
    // index 2 (Tenor-4) under its own name is accepted.
    const Caso casos[] = {
        {-1, QStringLiteral("   "), semNome},     {-1, QStringLiteral("Guitar"), padrao},
        {-1, QStringLiteral("Banjo"), existente}, {3, QStringLiteral("Tenor-4"), existente},
        {3, QStringLiteral("Cavaquinho"), padrao}, {3, QStringLiteral("Banjo"), ""},
        {2, QStringLiteral("Tenor-4"), ""},
    };
    for (const Caso& caso : casos) {
        // Each case clears the message log and snapshots the file, so a refusal can be shown to
        // leave the file byte-for-byte unchanged.
        ambiente.plataforma().limparRegistro();
        const std::string antes = lerArquivo(ambiente.arquivoInstrumentos());
        TformInstrumento editor;
        bool confirmado = false;
        const bool mudou = comEditor(editor, caso.indice, [&](TformInstrumento& e) {
            e.editNome()->setText(caso.nome);
            e.editDescricao()->setText(QStringLiteral("kept"));
            // A refused confirmation keeps the dialog open with the typed name and description.
            // comEditor then rejects the dialog.
            confirmado = e.confirmar();
            if (!confirmado) {
                EXPECT_TRUE(e.isVisible());
                EXPECT_EQ(e.editNome()->text(), caso.nome);
                EXPECT_EQ(e.editDescricao()->text(), QStringLiteral("kept"));
            }
        });
        const std::string rotulo = caso.nome.toStdString() + " at " + std::to_string(caso.indice);
        if (caso.mensagem.empty()) {
            EXPECT_TRUE(confirmado) << rotulo;
            EXPECT_TRUE(mudou) << rotulo;
            EXPECT_TRUE(mensagens().empty()) << rotulo;
            // Saved under its own name, in its own place, keeping its span (4 for both).
            const auto salvo = Fachada::getInstancia()->getInstrumento(caso.indice);
            EXPECT_EQ(salvo->getName(), caso.nome.toStdString());
            EXPECT_EQ(salvo->getDistancia(), 4);
            EXPECT_EQ(salvo->getDescricao(), "kept");
            EXPECT_EQ(nomes().size(), 4u);
        } else {
            EXPECT_FALSE(confirmado) << rotulo;
            EXPECT_FALSE(mudou) << rotulo;
            EXPECT_EQ(mensagens(), (std::vector<std::string>{caso.mensagem})) << rotulo;
            EXPECT_EQ(lerArquivo(ambiente.arquivoInstrumentos()), antes) << rotulo;
        }
    }
}

TEST_F(TformInstrumentoTest, EditarUmPadraoComOutroNomeAcrescentaUmInstrumento) {
    TformInstrumento editor;
    // Cavaquinho at index 1 is a default instrument. Confirming it under a new name appends a copy
    // at index 4 and leaves the default unchanged.
    const bool mudou = comEditor(editor, 1, [](TformInstrumento& e) {
        EXPECT_EQ(e.lblTitulo()->text(), QStringLiteral("Edit instrument"));
        EXPECT_EQ(e.btnConfirmar()->Text(), QStringLiteral("Save"));
        // Combo index 0 matches the four rows of this tuning. Row 1 is the highest string (64) and
        // row 4 the lowest (50).
        EXPECT_EQ(e.comboCordas()->currentIndex(), 0);
        EXPECT_EQ(e.getNota(1), 64);
        EXPECT_EQ(e.getNota(4), 50);
        e.editNome()->setText(QStringLiteral("Cavaquinho low"));
        e.confirmar();
    });
    EXPECT_TRUE(mudou);
    EXPECT_EQ(nomes().back(), "Cavaquinho low");
    // getAfinacao lists the rows from 4 down to 1, so {50, 55, 59, 64}. The span of 4 comes from
    // the source instrument.
    EXPECT_EQ(Fachada::getInstancia()->getInstrumento(4)->getAfinacao(), (std::vector<int32_t>{50, 55, 59, 64}));
    EXPECT_EQ(Fachada::getInstancia()->getInstrumento(4)->getDistancia(), 4);
}

// The dialog has no control for the span: saving an edit keeps the span the
// instrument had, and a new instrument after it still gets the usual 3.
TEST_F(TformInstrumentoTest, EditarGuardaODistanciaDoInstrumento) {
    // This precondition makes the span after saving meaningful, because it differs from
    // kDistancia.
    ASSERT_EQ(Fachada::getInstancia()->getInstrumento(2)->getDistancia(), 4);
    TformInstrumento editor;
    EXPECT_TRUE(comEditor(editor, 2, [](TformInstrumento& e) {
        e.editDescricao()->setText(QStringLiteral("tenor guitar, CGDA"));
        e.confirmar();
    }));
    EXPECT_EQ(Fachada::getInstancia()->getInstrumento(2)->getDescricao(), "tenor guitar, CGDA");
    EXPECT_EQ(Fachada::getInstancia()->getInstrumento(2)->getDistancia(), 4);

    // The same editor object is reused for a create after an edit. The new instrument must still
    // get kDistancia, not the span left over from the edit.
    EXPECT_TRUE(comEditor(editor, -1, [](TformInstrumento& e) {
        e.editNome()->setText(QStringLiteral("Bandolim"));
        e.confirmar();
    }));
    EXPECT_EQ(nomes().back(), "Bandolim");
    EXPECT_EQ(Fachada::getInstancia()->getInstrumento(static_cast<int>(nomes().size()) - 1)->getDistancia(),
              TformInstrumento::kDistancia);
}

// A user's whole way: create Ukulele G C E A in the settings dialog, make it
// current, get its chords; after a restart it is still there, then edited and
// removed without losing the other instruments of the file.
TEST_F(TformInstrumentoTest, UkuleleDoComecoAoFimAtravesDeUmReinicio) {
    JanelaPrincipalFalsa janela;
    janela.pelaInstrumento = true;
    {
        TformConfiguracoes dialogo;
        // The outer handler runs when the settings dialog opens. The inner handler is registered
        // before the click on btnNovoInst so that it runs for the editor that click opens.
        quandoModalAbrir([&](QWidget*) {
            EXPECT_EQ(dialogo.paginas()->currentIndex(), TformConfiguracoes::kPaginaInstrumentos);
            quandoModalAbrir([&](QWidget* janelaEditor) {
                auto& e = *static_cast<TformInstrumento*>(janelaEditor);
                e.editNome()->setText(QStringLiteral("Ukulele"));
                e.setNumeroCordas(4);
                // The notes use the menu's numbering in octave 5: G = 67, C = 60, E = 64, A = 69.
                // Row 4 gets G and row 1 gets A, giving G C E A from lowest row number 4 down to
                // 1.
                const int sol = 12 * 5 + 7, do_ = 12 * 5, mi = 12 * 5 + 4, la = 12 * 5 + 9;
                e.escolherNota(4, sol);
                e.escolherNota(3, do_);
                e.escolherNota(2, mi);
                e.escolherNota(1, la);
                e.comboInstrumentoMIDI()->setCurrentIndex(24);
                // Return confirms the editor the same way the confirm button does.
                QTest::keyClick(&e, Qt::Key_Return);
            });
            QTest::mouseClick(dialogo.btnNovoInst(), Qt::LeftButton);
            // The new instrument is selected at row 4 and is listed as its name plus its tuning
            // read from row 4 to row 1.
            EXPECT_EQ(dialogo.listaInstrumentos()->currentRow(), 4);
            EXPECT_EQ(dialogo.listaInstrumentos()->currentItem()->text(), QStringLiteral("Ukulele - G C E A"));
            // The answer is queued before OK is clicked, so a yes/no message raised during OK
            // receives Yes. With that answer, Ukulele ends up as the current instrument.
            ambiente.plataforma().responderMensagem(RespostaMensagem::Sim);
            QTest::mouseClick(dialogo.btnOk(), Qt::LeftButton);
        });
        // exec returns Accepted only because the handler clicked OK.
        EXPECT_EQ(dialogo.exec(), QDialog::Accepted);
    }
    const std::string arquivo = lerArquivo(ambiente.arquivoInstrumentos());
    // The file is written with tab indentation and CRLF line ends, and the instruments that were
    // already there are kept.
    EXPECT_NE(arquivo.find("\t\t<nome>Ukulele</nome>\r\n"), std::string::npos);
    EXPECT_NE(arquivo.find("<nome>Tenor-4</nome>"), std::string::npos);
    EXPECT_NE(arquivo.find("<nome>Banjo</nome>"), std::string::npos);

    Fachada* fachada = Fachada::getInstancia();
    EXPECT_EQ(fachada->getNomeInstrumentoAtual(), "Ukulele");
    // Sets chord C and returns the current position as a string-instrument position. A null result
    // fails the check.
    auto acordes = [fachada] {
        EXPECT_TRUE(fachada->setAcorde("C"));
        auto* posicao = dynamic_cast<PosicaoHarmonicaInstrumentoCordas*>(fachada->getPosicaoAcordeAtual());
        EXPECT_NE(posicao, nullptr);
        return posicao;
    };
    // C on the ukulele: open G C E, third fret on the A string.
    PosicaoHarmonicaInstrumentoCordas* c = acordes();
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(c->getNumeroCordas(), 4);
    // getCasas follows the same row order as getAfinacao, so index 3 is the A string (69). Fret 3
    // on it gives 72, which is C.
    EXPECT_EQ(c->getCasas()[3], 3);

    // The restart reloads from the file, so index 4 and its tuning must come from what was saved.
    ambiente.reiniciar();
    const auto nomes = fachada->getNomesInstrumentos();
    ASSERT_EQ(nomes.size(), 5u);
    EXPECT_EQ(nomes[4], "Ukulele");
    fachada->setInstrumento(4);
    EXPECT_EQ(fachada->getInstrumentoAtual()->getAfinacao(), (std::vector<int32_t>{67, 60, 64, 69}));
    // A span of 3 is kDistancia, which a newly created instrument receives.
    EXPECT_EQ(fachada->getInstrumentoAtual()->getDistancia(), 3);
    ASSERT_NE(acordes(), nullptr);

    TformConfiguracoes dialogo;
    dialogo.show();
    // The settings dialog opens with the current instrument, Ukulele, already selected.
    EXPECT_EQ(dialogo.listaInstrumentos()->currentRow(), 4);
    quandoModalAbrir([](QWidget* janelaEditor) {
        auto& e = *static_cast<TformInstrumento*>(janelaEditor);
        EXPECT_EQ(e.editNome()->text(), QStringLiteral("Ukulele"));
        e.editDescricao()->setText(QStringLiteral("soprano"));
        // Ten frets lies within the 6 to 12 range allowed for four strings.
        e.updownNumCasas()->setValue(10);
        e.confirmar();
    });
    // editarInstrumento opens the editor for the selected row, and the handler above confirms the
    // new description and fret count.
    dialogo.editarInstrumento();
    EXPECT_EQ(fachada->getInstrumento(4)->getDescricao(), "soprano");
    EXPECT_EQ(fachada->getInstrumento(4)->getNumeroCasas(), 10);
    // Removing the selected Ukulele must restore the exact contents of kArquivoDoisInstrumentos.
    // This shows that neither the edit nor the removal touched the other entries.
    dialogo.removerInstrumento();
    EXPECT_EQ(fachada->getNomesInstrumentos(), (std::vector<std::string>{"Guitar", "Cavaquinho", "Tenor-4", "Banjo"}));
    EXPECT_EQ(lerArquivo(ambiente.arquivoInstrumentos()), kArquivoDoisInstrumentos);
}

}  // namespace
