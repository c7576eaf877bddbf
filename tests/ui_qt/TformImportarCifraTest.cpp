// The chord-sheet window: captions, paste, transposition in place, import and
// print through the main window's print list, saving and opening files, help,
// and closing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

#include "Modal.h"
#include "Vistas.h"
#include "core/Fachada.h"
#include "fakes/ListaImpressaoFalsa.h"
#include "instruments/Capotraste.h"
#include "support/ConteudoFolha.h"
#include "support/IdiomaDeTeste.h"
#include "ui/TVantorButton3D.h"
#include "printing/GerenciadorImpressao.h"
#include "ui/TformImportarCifra.h"
#include "ui/TformImpressao.h"
#include "ui/TextoQt.h"

namespace {

// Tabs as a sheet copied from a web page often has them; the "♪" has no Windows-1252 byte.
const QString kCancaoColada = QString::fromUtf8(
    "Amazing Grace (traditional)\r\n"
    "Intro:\tG  C  G  D7  2x\r\n"
    "\r\n"
    "G                 G7       C        G\r\n"
    "Amazing grace, how sweet the sound \xE2\x99\xAA\r\n"
    "                        Em      D\r\n"
    "That saved a wretch like me\r\n"
    "I [G]once was [G7]lost, but [C]now am [G]found\r\n"
    "Was [Em]blind, but [D7]now I [G]see");

// kCancaoColada as it reads after pasting: each CR LF becomes LF and each tab becomes two spaces,
// so "Intro:\tG" turns into "Intro:  G"; the note character is kept.
const QString kCancao = QString::fromUtf8(
    "Amazing Grace (traditional)\n"
    "Intro:  G  C  G  D7  2x\n"
    "\n"
    "G                 G7       C        G\n"
    "Amazing grace, how sweet the sound \xE2\x99\xAA\n"
    "                        Em      D\n"
    "That saved a wretch like me\n"
    "I [G]once was [G7]lost, but [C]now am [G]found\n"
    "Was [Em]blind, but [D7]now I [G]see");

// kCancao one semitone up spelt with sharps: G to G#, Em to Fm, D7 to D#7. A chord that grows by a
// character takes one space after it, so "G  C  G  D7  2x" (15 characters) becomes "G# C# G# D#7
// 2x" (15) and every later chord keeps its column.
const QString kCancaoAcima = QString::fromUtf8(
    "Amazing Grace (traditional)\n"
    "Intro:  G# C# G# D#7 2x\n"
    "\n"
    "G#                G#7      C#       G#\n"
    "Amazing grace, how sweet the sound \xE2\x99\xAA\n"
    "                        Fm      D#\n"
    "That saved a wretch like me\n"
    "I [G#]once was [G#7]lost, but [C#]now am [G#]found\n"
    "Was [Fm]blind, but [D#7]now I [G#]see");

// Each test loads the test language, whose English captions most checks expect, and a fake print
// list; the fake records each call as a string in chamadas, "limpar" for a clear and name@capo for
// a chord, with "!" before the @ on entries sent by import.
class TformImportarCifraTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(idioma.carregado()); }

    // Puts the raw song, with tabs and CR LF, on the system clipboard and clicks Paste as a user
    // would; the result is compared with kCancao.
    void colarCancao(TformImportarCifra& janela) {
        QGuiApplication::clipboard()->setText(kCancaoColada);
        QTest::mouseClick(janela.btnColar(), Qt::LeftButton);
    }

    IdiomaDeTeste idioma;
    ListaImpressaoFalsa lista;
};

TEST_F(TformImportarCifraTest, JanelaSemBordaComAsLegendasDoIdioma) {
    TformImportarCifra janela;
    // atual() points at the most recently built window.
    EXPECT_EQ(TformImportarCifra::atual(), &janela);
    EXPECT_EQ(janela.size(), QSize(473, 456));
    EXPECT_TRUE(janela.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_FALSE(janela.isModal());
    EXPECT_EQ(janela.windowTitle(), QStringLiteral("Chord sheet"));
    EXPECT_EQ(janela.lblTransporAcima()->text(), QStringLiteral("+1 semitone"));
    EXPECT_EQ(janela.lblTransporAbaixo()->text(), QStringLiteral("-1 semitone"));
    EXPECT_EQ(janela.lblMudarTom()->text(), QStringLiteral("Change key:"));
    EXPECT_EQ(janela.btnImportarCifra()->Text(), QStringLiteral("Import chords"));
    EXPECT_EQ(janela.btnImprimir()->Text(), QStringLiteral("Print"));
    // The +1 button shares its label's tooltip, so both explain the same step.
    EXPECT_EQ(janela.btnTransporAcima()->toolTip(), janela.lblTransporAcima()->toolTip());
    EXPECT_EQ(janela.btnTransporAbaixo()->toolTip(), QStringLiteral("Transpose the whole song one semitone down"));
    EXPECT_EQ(janela.btnFechar()->toolTip(), QStringLiteral("Close"));
    // The instructions are a placeholder: the sheet itself starts empty.
    EXPECT_TRUE(janela.memoTextoCifra()->toPlainText().isEmpty());
    EXPECT_TRUE(janela.memoTextoCifra()->placeholderText().startsWith(QStringLiteral("Paste or type the lyrics")));
    // Lines never wrap: chords stay over their syllables; long lines scroll sideways.
    EXPECT_EQ(janela.memoTextoCifra()->lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_EQ(janela.chkGrafiaTom()->text(), QStringLiteral("Flats in flat keys"));
    EXPECT_EQ(janela.comboFormato()->itemText(0), QStringLiteral("Chords over lyrics"));
    EXPECT_EQ(janela.comboFormato()->itemText(1), QStringLiteral("ChordPro"));
    const QFontMetrics medidas(janela.memoTextoCifra()->font());
    // "iiii" and "MMMM" have the same width only in a fixed-pitch font, which chords over lyrics
    // need for their columns to line up.
    EXPECT_EQ(medidas.horizontalAdvance(QStringLiteral("iiii")), medidas.horizontalAdvance(QStringLiteral("MMMM")));
    for (auto* b : {janela.btnTransporAcima(), janela.btnTransporAbaixo(), janela.btnColar(), janela.btnAjuda()}) {
        // Each object name is printed on failure to tell which button lacks its picture.
        EXPECT_FALSE(b->PictureUp().isNull()) << b->objectName().toStdString();
    }
    // The narrowed buttons rest released, like the others.
    for (auto* b : {janela.btnColar(), janela.btnAbrir(), janela.btnSalvar(), janela.btnImprimir()}) {
        EXPECT_FALSE(b->Pressed()) << b->objectName().toStdString();
    }
    janela.show();
    // The shown window is grabbed into the views folder as a picture of the start screen.
    EXPECT_TRUE(janela.grab().save(pastaVistas() + "/importar-cifra-inicio.png"));
    {
        TformImportarCifra segunda;
        // A second window takes atual() over; once it is destroyed atual() is null rather than the
        // first window, so the pointer is cleared, not restored.
        EXPECT_EQ(TformImportarCifra::atual(), &segunda);
    }
    EXPECT_EQ(TformImportarCifra::atual(), nullptr);
}

TEST_F(TformImportarCifraTest, ColarTrocaOTextoETabulacoesViramDoisBrancos) {
    TformImportarCifra janela;
    colarCancao(janela);
    // The tabbed CR LF text on the clipboard arrives as kCancao.
    EXPECT_EQ(janela.memoTextoCifra()->toPlainText(), kCancao);
    // One undo brings the previous sheet back.
    janela.memoTextoCifra()->setPlainText(QStringLiteral("Am  F"));
    colarCancao(janela);
    // The paste replaced the whole text as a single undo step, so one undo gives back "Am  F".
    janela.memoTextoCifra()->undo();
    EXPECT_EQ(janela.memoTextoCifra()->toPlainText(), QStringLiteral("Am  F"));
}

TEST_F(TformImportarCifraTest, TransporAcimaEAbaixoNoProprioTexto) {
    TformImportarCifra janela;
    colarCancao(janela);
    QTest::mouseClick(janela.btnTransporAcima(), Qt::LeftButton);
    EXPECT_EQ(janela.memoTextoCifra()->toPlainText(), kCancaoAcima);
    // One press records one semitone and the upward direction.
    EXPECT_EQ(janela.getSemitons(), 1);
    EXPECT_EQ(janela.getDirecao(), kTransporAcima);
    // The label does what its button does.
    QTest::mouseClick(janela.lblTransporAbaixo(), Qt::LeftButton);
    // One step down from kCancaoAcima returns exactly to kCancao, columns included.
    EXPECT_EQ(janela.memoTextoCifra()->toPlainText(), kCancao);
    EXPECT_EQ(janela.getDirecao(), kTransporAbaixo);
    QTest::mouseClick(janela.btnTransporAbaixo(), Qt::LeftButton);
    // A second step down spells with flats: G to Gb takes a space, C to B keeps its two, D7 to Db7
    // takes one, so the intro line keeps its width.
    EXPECT_TRUE(janela.memoTextoCifra()->toPlainText().contains(QStringLiteral("Intro:  Gb B  Gb Db7 2x")));
    // A transposition is one step of undo.
    janela.memoTextoCifra()->undo();
    EXPECT_EQ(janela.memoTextoCifra()->toPlainText(), kCancao);
}

TEST_F(TformImportarCifraTest, ImportarForcaCadaAcordeEmOrdemEFecha) {
    TformImportarCifra janela;
    janela.show();
    colarCancao(janela);
    // Calls made before the click are cleared so only those of the import are compared.
    lista.chamadas.clear();
    QTest::mouseClick(janela.btnImportarCifra(), Qt::LeftButton);
    // Tokens go in reading order: all of the intro line's, "Intro:" and "2x" included, then each
    // chord line's, then each bracketed chord; the title and plain lyric lines add none. Every
    // entry carries "!" and capo 0.
    const std::vector<std::string> esperadas = {
        "Intro:!@0", "G!@0", "C!@0", "G!@0", "D7!@0", "2x!@0", "G!@0",  "G7!@0", "C!@0", "G!@0",
        "Em!@0",     "D!@0", "G!@0", "G7!@0", "C!@0", "G!@0", "Em!@0", "D7!@0", "G!@0"};
    EXPECT_EQ(lista.chamadas, esperadas);
    // The window hides once the import is done.
    EXPECT_FALSE(janela.isVisible());
}

TEST_F(TformImportarCifraTest, ImprimirEsvaziaAListaEAcrescentaSemForcarEMostraODialogoDaCifra) {
    // A new GerenciadorImpressao is installed for this test, with nullptr put back at the end.
    GerenciadorImpressao::substituirInstancia(std::make_unique<GerenciadorImpressao>());
    TformImpressao dialogo;
    TformImportarCifra janela;
    janela.memoTextoCifra()->setPlainText(QStringLiteral("Am  F  Am\n[C]la la [Am]la"));
    bool mostrado = false;
    // The callback receives the modal widget when it opens; it records whether that is the print
    // dialog, checks the state at that moment, and rejects the dialog so the click returns.
    quandoModalAbrir([&](QWidget* modal) {
        mostrado = modal == &dialogo;
        // Prepared for a sheet: the content list open at "text and diagrams".
        EXPECT_TRUE(dialogo.comboOpcoesImpressao()->isEnabled());
        EXPECT_EQ(dialogo.getConteudo(), 0);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        // Filled before the dialog shows.
        EXPECT_EQ(lista.chamadas, (std::vector<std::string>{"limpar", "Am@0", "F@0", "Am@0", "C@0", "Am@0"}));
        // The print text is the sheet with a line end added after its last line.
        EXPECT_EQ(Fachada::getInstancia()->getTextoImpressao(), "Am  F  Am\n[C]la la [Am]la\n");
        dialogo.reject();
    });
    QTest::mouseClick(janela.btnImprimir(), Qt::LeftButton);
    EXPECT_TRUE(mostrado);
    GerenciadorImpressao::substituirInstancia(nullptr);
}

TEST_F(TformImportarCifraTest, GrafiaNoTomEscolhidaEGuardada) {
    // Spelling 0 is set first so the box starts unchecked whatever earlier tests left.
    Fachada::getInstancia()->setGrafiaTransposicao(0);
    TformImportarCifra janela;
    EXPECT_FALSE(janela.chkGrafiaTom()->isChecked());
    janela.memoTextoCifra()->setPlainText(QStringLiteral("E    A    B7\nla la la"));
    janela.chkGrafiaTom()->click();
    // Ticking the box stores 1 in Fachada at once.
    EXPECT_EQ(Fachada::getInstancia()->getGrafiaTransposicao(), 1);
    QTest::mouseClick(janela.btnTransporAcima(), Qt::LeftButton);
    // E, A, B7 up one in flat-key spelling: E to F keeps its four spaces, A to Bb takes one of
    // them, B7 to C7 stays the same width.
    EXPECT_EQ(janela.memoTextoCifra()->toPlainText(), QStringLiteral("F    Bb   C7\nla la la"));
    janela.chkGrafiaTom()->click();
    EXPECT_EQ(Fachada::getInstancia()->getGrafiaTransposicao(), 0);
    TformImportarCifra outra;
    // A new window reads the 0 back from Fachada, so the box shows the shared setting, not one
    // kept per window.
    EXPECT_FALSE(outra.chkGrafiaTom()->isChecked());
}

// Presses in a row are spelt for the key they land in, from the sheet before the first.
TEST_F(TformImportarCifraTest, PassosSeguidosGrafadosNoTomDeChegada) {
    // The spelling is set through Fachada before the window is built, so the window starts with
    // it.
    Fachada::getInstancia()->setGrafiaTransposicao(static_cast<int>(GrafiaTransposicao::Tom));
    TformImportarCifra janela;
    janela.memoTextoCifra()->setPlainText(QStringLiteral("E    A    B7\nla la la"));
    struct Case {
        TVantorButton3D* botao;
        QString folha;
    };
    const Case casos[] = {
        {janela.btnTransporAcima(), QStringLiteral("F    Bb   C7\nla la la")},
        {janela.btnTransporAcima(), QStringLiteral("F#   B    C#7\nla la la")},  // not Gb: E is a sharp key
        {janela.btnTransporAbaixo(), QStringLiteral("F    Bb   C7\nla la la")},
        {janela.btnTransporAbaixo(), QStringLiteral("E    A    B7\nla la la")},
    };
    // All four presses act in turn on the one sheet, each compared right after its click.
    for (const auto& c : casos) {
        QTest::mouseClick(c.botao, Qt::LeftButton);
        EXPECT_EQ(janela.memoTextoCifra()->toPlainText(), c.folha);
    }
    // An edit starts a new run: a song typed in F goes up to Gb.
    janela.memoTextoCifra()->setPlainText(QStringLiteral("F    Bb   C7\nla la la"));
    QTest::mouseClick(janela.btnTransporAcima(), Qt::LeftButton);
    EXPECT_EQ(janela.memoTextoCifra()->toPlainText(), QStringLiteral("Gb   B    Db7\nla la la"));
    // The spelling is put back to 0 since it lives in Fachada rather than in the window.
    Fachada::getInstancia()->setGrafiaTransposicao(0);
}

TEST_F(TformImportarCifraTest, ChordProMostradoNasDuasFormas) {
    TformImportarCifra janela;
    janela.memoTextoCifra()->setPlainText(QStringLiteral("{title: Beira}\n[Am]Na beira do [F]mar"));
    // A {title:} directive and bracketed chords make the sheet ChordPro as soon as it is set, with
    // no click, so the combo shows index 1.
    EXPECT_EQ(janela.comboFormato()->currentIndex(), 1);
    janela.mostrarComo(FormatoFolha::Texto);
    // Turned to chords over lyrics, the title becomes a plain line followed by a blank, and each
    // bracketed chord moves above its syllable: F goes to column 12, over the "m" of "mar".
    EXPECT_EQ(janela.memoTextoCifra()->toPlainText(), QStringLiteral("Beira\n\nAm          F\nNa beira do mar"));
    EXPECT_EQ(janela.comboFormato()->currentIndex(), 0);
    janela.mostrarComo(FormatoFolha::ChordPro);
    // Back in ChordPro, the blank line after the title stays.
    EXPECT_EQ(janela.memoTextoCifra()->toPlainText(), QStringLiteral("{title: Beira}\n\n[Am]Na beira do [F]mar"));
    // In ChordPro the words "A" and "E" are never chords.
    janela.memoTextoCifra()->setPlainText(QStringLiteral("{t: X}\n[E]A casa e [A]E"));
    // Cleared so only the import's calls are compared.
    lista.chamadas.clear();
    QTest::mouseClick(janela.btnImportarCifra(), Qt::LeftButton);
    EXPECT_EQ(lista.chamadas, (std::vector<std::string>{"E!@0", "A!@0"}));
}

TEST_F(TformImportarCifraTest, ImprimirPerguntaAntesDeTrocarUmaListaFeitaAMao) {
    GerenciadorImpressao::substituirInstancia(std::make_unique<GerenciadorImpressao>());
    TformImpressao dialogo;
    TformImportarCifra janela;
    janela.memoTextoCifra()->setPlainText(QStringLiteral("{title: Beira}\n[Am]Na beira do [F]mar"));
    // The modal callback is set again before each click, rejecting the print dialog so the click
    // returns.
    const auto imprimir = [&] {
        quandoModalAbrir([&](QWidget*) { dialogo.reject(); });
        QTest::mouseClick(janela.btnImprimir(), Qt::LeftButton);
    };
    struct Caso {
        RespostaMensagem resposta;
        std::vector<std::string> chamadas;
    };
    const Caso casos[] = {
        {RespostaMensagem::Sim, {"limpar", "Am@0", "F@0"}},
        {RespostaMensagem::Nao, {"Am@0", "F@0"}},
    };
    for (const auto& caso : casos) {
        // Two names put in the list by hand, not by the sheet, make the window ask before
        // printing; Yes clears them first, No appends after them.
        lista.nomes = {"G7", "C"};  // added by hand
        lista.chamadas.clear();
        // Counted before the click so each print must add exactly one question.
        const size_t perguntas = idioma.plataforma().mensagens().size();
        idioma.plataforma().responderMensagem(caso.resposta);
        // Both cases print the same two chords, Am and F, at capo 0.
        imprimir();
        EXPECT_EQ(lista.chamadas, caso.chamadas);
        EXPECT_EQ(idioma.plataforma().mensagens().size(), perguntas + 1);
    }
    // The song's title heads the page; the page shows chords over lyrics.
    EXPECT_EQ(GerenciadorImpressao::getInstancia()->getTituloFolha(), "Beira");
    EXPECT_EQ(Fachada::getInstancia()->getTextoImpressao(), "Beira\n\nAm          F\nNa beira do mar\n");
    // An empty list, or the list the last song left, is replaced without a question.
    const size_t perguntas = idioma.plataforma().mensagens().size();
    lista.nomes.clear();
    // Two passes: the first over the emptied list, the second over the list the first pass left.
    for (int vez = 0; vez < 2; ++vez) {
        lista.chamadas.clear();
        imprimir();
        EXPECT_EQ(lista.chamadas, (std::vector<std::string>{"limpar", "Am@0", "F@0"})) << vez;
    }
    // No question was logged in either pass.
    EXPECT_EQ(idioma.plataforma().mensagens().size(), perguntas);
    GerenciadorImpressao::substituirInstancia(nullptr);
}

TEST_F(TformImportarCifraTest, AjudaAbreATelaDeCifras) {
    TformImportarCifra janela;
    QTest::mouseClick(janela.btnAjuda(), Qt::LeftButton);
    // Help opens the English help page under the app directory at the chord-sheet anchor, as
    // recorded in the fake platform's list of opened documents.
    EXPECT_EQ(idioma.plataforma().documentosAbertos(),
              (std::vector<std::string>{std::string(BRELVIO_APP_DIR) + "/help/en/index.html#telaCifras"}));
}

TEST_F(TformImportarCifraTest, EscEFecharFecham) {
    for (const bool porEsc : {true, false}) {
        TformImportarCifra janela;
        janela.show();
        // Waiting until the window is exposed lets the key reach a real window on screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
        janela.memoTextoCifra()->setFocus();
        if (porEsc) {
            // Esc is sent to the text box, not the window, and still closes it.
            QTest::keyClick(janela.memoTextoCifra(), Qt::Key_Escape);
        } else {
            QTest::mouseClick(janela.btnFechar(), Qt::LeftButton);
        }
        // porEsc is printed on failure to tell the two ways apart.
        EXPECT_FALSE(janela.isVisible()) << porEsc;
    }
}

TEST_F(TformImportarCifraTest, VistaComUmaCancaoNasDuasLinguas) {
    const QString ciranda = QString::fromUtf8(
        "Ciranda, cirandinha (cantiga de roda)\n"
        "Tom: C\n\n"
        "Intro: C | G7 | C | G7\n\n"
        "[C]Ciranda, cirandinha, vamos [G7]todos cirandar\n"
        "Vamos dar a meia volta, volta e [C]meia vamos dar\n\n"
        "C                        G7\n"
        "O anel que tu me deste era vidro e se quebrou\n"
        "                               C\n"
        "O amor que tu me tinhas era pouco e se acabou");
    // Each pass loads its own IdiomaDeTeste before building the window, so the window takes that
    // language's captions.
    for (const char* nome : {"English", kPortugues}) {
        IdiomaDeTeste lingua(nome);
        ASSERT_TRUE(lingua.carregado());
        TformImportarCifra janela;
        janela.show();
        // nome is a const char*, so it is compared through std::string rather than by pointer.
        if (nome == std::string("English")) {
            colarCancao(janela);
        } else {
            QGuiApplication::clipboard()->setText(ciranda);
            QTest::mouseClick(janela.btnColar(), Qt::LeftButton);
        }
        // One step up before the grab, so the picture shows a transposed sheet.
        QTest::mouseClick(janela.btnTransporAcima(), Qt::LeftButton);
        const QString arquivo =
            pastaVistas() + (nome == std::string("English") ? "/importar-cifra-en.png" : "/importar-cifra-pt.png");
        EXPECT_TRUE(janela.grab().save(arquivo));
        if (nome != std::string("English")) {
            // Captions are checked only on the Portuguese pass; the English ones are checked by
            // the first test.
            EXPECT_EQ(janela.windowTitle(), QStringLiteral("Cifras"));
            EXPECT_EQ(janela.lblTransporAcima()->text(), QStringLiteral("+1 semitom"));
        }
    }
}

// The file dialog answered by the test: the name it gives and the filter it picks.
class EscolhaDeTeste {
public:
    // Installs a callback in place of the file dialog for the object's lifetime: it records the
    // save flag, title, filter list and offered filter, replaces the chosen filter only when
    // filtroEscolhido is set, and returns arquivo as the picked name.
    EscolhaDeTeste() {
        TformImportarCifra::definirEscolhaArquivo(
            [this](QWidget*, bool salvar, const QString& titulo, const QString& filtros, QString* filtro) {
                paraSalvar = salvar;
                this->titulo = titulo;
                listaFiltros = filtros;
                filtroInicial = *filtro;
                if (!filtroEscolhido.isEmpty()) *filtro = filtroEscolhido;
                return arquivo;
            });
    }
    // The callback captures this, so it is removed here before the object goes away and later
    // tests do not reach it.
    ~EscolhaDeTeste() { TformImportarCifra::definirEscolhaArquivo(nullptr); }

    QString arquivo;
    QString filtroEscolhido;
    bool paraSalvar = false;
    QString titulo;
    QString listaFiltros;
    QString filtroInicial;
};

QByteArray conteudo(const QString& arquivo) {
    QFile f(arquivo);
    // A file that cannot be opened reads as "(missing)", so a failed save shows up as a readable
    // mismatch.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

TEST_F(TformImportarCifraTest, SalvarNasDuasFormasEAbrirDeNovo) {
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    EscolhaDeTeste escolha;
    // These two strings are the filters the dialog must list, text first.
    const QString cifra = QStringLiteral("Chords over lyrics (*.txt)");
    const QString chordPro = QStringLiteral("ChordPro (*.cho *.chordpro *.pro)");
    struct Case {
        const char* nome;         // as given in the dialog
        QString filtro;           // picked in the dialog; empty keeps the one offered
        const char* gravado;      // the file written
        FormatoFolha formato;     // its form
    };
    // "sem-extensao" with the ChordPro filter gets ".cho" appended, while "outra" with no filter
    // chosen gets ".txt" from the form the window shows, the pasted song being chords over lyrics.
    const Case casos[] = {
        {"amazing.txt", {}, "amazing.txt", FormatoFolha::Texto},
        {"amazing.cho", {}, "amazing.cho", FormatoFolha::ChordPro},
        {"amazing.ChordPro", cifra, "amazing.ChordPro", FormatoFolha::ChordPro},  // the name's extension rules
        {"sem-extensao", chordPro, "sem-extensao.cho", FormatoFolha::ChordPro},
        {"outra", {}, "outra.txt", FormatoFolha::Texto},  // the form shown
    };
    for (const auto& c : casos) {
        TformImportarCifra janela;
        colarCancao(janela);
        // Each case pastes into a new window and saves under the case's name.
        escolha.arquivo = pasta.filePath(QString::fromLatin1(c.nome));
        escolha.filtroEscolhido = c.filtro;
        QTest::mouseClick(janela.btnSalvar(), Qt::LeftButton);
        EXPECT_TRUE(escolha.paraSalvar);
        EXPECT_EQ(escolha.titulo, QStringLiteral("Save the song"));
        EXPECT_EQ(escolha.filtroInicial, cifra) << "the form shown is offered first";
        EXPECT_EQ(escolha.listaFiltros, cifra + QStringLiteral(";;") + chordPro);
        // Saving leaves the sheet as it was.
        EXPECT_EQ(janela.memoTextoCifra()->toPlainText(), kCancao) << c.nome;
        const QString gravado = pasta.filePath(QString::fromLatin1(c.gravado));
        const QByteArray bytes = conteudo(gravado);
        // The bytes are read as UTF-8 and passed through texto1252De before format detection.
        const std::string folha1252 = texto1252De(QString::fromUtf8(bytes));
        EXPECT_EQ(folhaCifra::detectarFormato(folha1252), c.formato) << c.nome;
        if (c.formato == FormatoFolha::Texto) {
            // UTF-8, character for character, with a last line end: the "♪" is kept.
            EXPECT_EQ(bytes, (kCancao + QStringLiteral("\n")).toUtf8()) << c.nome;
        } else {
            // No title lines above the first blank: a directive still marks the file as ChordPro.
            EXPECT_TRUE(bytes.startsWith("{new_song}\nAmazing Grace (traditional)\n")) << bytes.constData();
            EXPECT_TRUE(bytes.contains("I [G]once was [G7]lost, but [C]now am [G]found\n")) << bytes.constData();
        }

        // Opened again in a new window: the same sheet, its chords and words.
        TformImportarCifra outra;
        // The same file is opened in a fresh window with the filter left as offered.
        escolha.arquivo = gravado;
        escolha.filtroEscolhido.clear();
        QTest::mouseClick(outra.btnAbrir(), Qt::LeftButton);
        EXPECT_FALSE(escolha.paraSalvar);
        EXPECT_EQ(escolha.titulo, QStringLiteral("Open a song"));
        // The window takes the file's form, and the combo follows: index 1 for ChordPro, 0 for
        // text.
        EXPECT_EQ(outra.formato(), c.formato) << c.nome;
        // Both sides go through texto1252De, so the comparison uses the same conversion.
        EXPECT_EQ(texto1252De(outra.memoTextoCifra()->toPlainText()), texto1252De(QString::fromUtf8(bytes)));
        EXPECT_EQ(outra.comboFormato()->currentIndex(), c.formato == FormatoFolha::ChordPro ? 1 : 0);
        // One undo brings back the empty sheet the file replaced.
        outra.memoTextoCifra()->undo();
        EXPECT_TRUE(outra.memoTextoCifra()->toPlainText().isEmpty()) << c.nome;
        outra.memoTextoCifra()->redo();
        const std::string original = texto1252De(kCancao);
        if (c.formato == FormatoFolha::Texto) {
            // A reopened text file shows the saved line end after the last line.
            EXPECT_EQ(outra.memoTextoCifra()->toPlainText(), kCancao + QStringLiteral("\n")) << c.nome;
        } else {
            // ChordPro chords read back equal the original's chords read as text.
            EXPECT_EQ(conteudoFolha::acordes(texto1252De(outra.memoTextoCifra()->toPlainText()), FormatoFolha::ChordPro),
                      conteudoFolha::acordes(original, FormatoFolha::Texto));
            // Shown as chords over lyrics again, both chords and words match the original's.
            outra.mostrarComo(FormatoFolha::Texto);
            const std::string devolta = texto1252De(outra.memoTextoCifra()->toPlainText());
            EXPECT_EQ(conteudoFolha::acordes(devolta, FormatoFolha::Texto),
                      conteudoFolha::acordes(original, FormatoFolha::Texto));
            EXPECT_EQ(conteudoFolha::palavras(devolta), conteudoFolha::palavras(original));
        }
    }
    // Cancelling the dialog writes nothing.
    TformImportarCifra janela;
    colarCancao(janela);
    escolha.arquivo.clear();
    const auto antes = QDir(pasta.path()).entryList(QDir::Files).size();
    // salvar() is called directly rather than through the button; the count of files in the folder
    // must not change.
    janela.salvar();
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files).size(), antes);
}

TEST_F(TformImportarCifraTest, CtrlSECtrlOSalvamEAbrem) {
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    EscolhaDeTeste escolha;
    escolha.arquivo = pasta.filePath(QStringLiteral("beira.cho"));
    TformImportarCifra janela;
    janela.show();
    janela.activateWindow();
    // The window must be active for the Ctrl shortcuts to reach it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
    janela.memoTextoCifra()->setPlainText(QStringLiteral("{title: Beira}\n[Am]Na beira do [F]mar"));
    janela.memoTextoCifra()->setFocus();
    QTest::keyClick(janela.memoTextoCifra(), Qt::Key_S, Qt::ControlModifier);
    // Ctrl+S writes the ChordPro sheet as typed, with a line end added after the last line.
    EXPECT_EQ(conteudo(escolha.arquivo), QByteArray("{title: Beira}\n[Am]Na beira do [F]mar\n"));
    janela.memoTextoCifra()->clear();
    // The text box was cleared and arquivo still names the saved file, so Ctrl+O reads it back
    // with that trailing line end.
    QTest::keyClick(janela.memoTextoCifra(), Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(janela.memoTextoCifra()->toPlainText(), QStringLiteral("{title: Beira}\n[Am]Na beira do [F]mar\n"));
}

TEST_F(TformImportarCifraTest, ArquivosDeFora) {
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    EscolhaDeTeste escolha;
    struct Case {
        const char* nome;
        QByteArray bytes;
        QString folha;
    };
    const Case casos[] = {
        // Windows-1252 from an old songbook program, CR LF and a tab.
        {"cancao.txt", QByteArray("Can\xE7\xE3o\r\nAm\tF\r\n"), QString::fromUtf8("Canção\nAm  F\n")},
        // UTF-8 with a byte-order mark; a character Windows-1252 lacks stays.
        {"bom.cho", QByteArray("\xEF\xBB\xBF{t: Ch\xC3\xA3o \xE2\x99\xAA}\n[C]la\n"), QString::fromUtf8("{t: Chão ♪}\n[C]la\n")},
        // Old Mac line ends.
        {"mac.txt", QByteArray("G\rla la\r"), QStringLiteral("G\nla la\n")},
    };
    for (const auto& c : casos) {
        TformImportarCifra janela;
        escolha.arquivo = pasta.filePath(QString::fromLatin1(c.nome));
        QFile f(escolha.arquivo);
        // Each case writes its raw bytes to a file under the picked name, then opens it through
        // abrir() directly.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.bytes);
        f.close();
        janela.abrir();
        // All three arrive with LF line ends, and the first case's tab becomes two spaces, as a
        // paste does.
        EXPECT_EQ(janela.memoTextoCifra()->toPlainText(), c.folha) << c.nome;
    }
}

TEST_F(TformImportarCifraTest, ArquivoQueFalhaEAvisadoEAFolhaFica) {
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    EscolhaDeTeste escolha;
    const QString binario = pasta.filePath(QStringLiteral("foto.txt"));
    {
        QFile f(binario);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The byte count is given so that the zero bytes in the literal are written too, instead
        // of ending the string there.
        f.write(QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16));
    }
    struct Case {
        bool salvar;
        QString arquivo;
        const char* aviso;
    };
    // A save into a folder that does not exist, an open of a file that does not exist, and an open
    // of the binary file.
    const Case casos[] = {
        {true, pasta.filePath(QStringLiteral("nao-existe/musica.txt")), "The song could not be saved."},
        {false, pasta.filePath(QStringLiteral("sumiu.cho")), "The file could not be read."},
        {false, binario, "This file holds no song text."},
    };
    for (const auto& c : casos) {
        TformImportarCifra janela;
        janela.memoTextoCifra()->setPlainText(QStringLiteral("Am  F\nla la"));
        escolha.arquivo = c.arquivo;
        // Counted before the click, so exactly one warning must follow.
        const size_t avisos = idioma.plataforma().mensagens().size();
        if (c.salvar) {
            QTest::mouseClick(janela.btnSalvar(), Qt::LeftButton);
        } else {
            QTest::mouseClick(janela.btnAbrir(), Qt::LeftButton);
        }
        // ASSERT, so back() below reads a message this case raised.
        ASSERT_EQ(idioma.plataforma().mensagens().size(), avisos + 1) << c.aviso;
        // starts_with allows more text after the warning's first sentence.
        EXPECT_TRUE(idioma.plataforma().mensagens().back().texto.starts_with(c.aviso))
            << idioma.plataforma().mensagens().back().texto;
        // The sheet is left as typed in each case.
        EXPECT_EQ(janela.memoTextoCifra()->toPlainText(), QStringLiteral("Am  F\nla la")) << c.aviso;
        // A failed save does not create the missing folder.
        EXPECT_FALSE(QFile::exists(pasta.filePath(QStringLiteral("nao-existe")))) << c.aviso;
    }
}

}  // namespace

namespace {

// A song in Bb with a lyric the core cannot read ("♪"): the capo's rewrites leave it be.
const QString kEmSiBemol = QString::fromUtf8(
    "Noite de Luar\n"
    "Key: Bb\n"
    "\n"
    "Bb          Gm\n"
    "Noite de luar \xE2\x99\xAA\n"
    "Eb       F7     Bb\n"
    "Vem me [Bb]buscar");

// kEmSiBemol under capo 3 shown as shapes: each chord three semitones down (Bb to G, Gm to Em, Eb
// to C, F7 to D7), the Key line rewritten to G and a "Capo: 3" line added after it; G and C take
// the spaces Bb and Eb gave up, so Em and D7 keep their columns.
const QString kFormasDeSol = QString::fromUtf8(
    "Noite de Luar\n"
    "Key: G\n"
    "Capo: 3\n"
    "\n"
    "G           Em\n"
    "Noite de luar \xE2\x99\xAA\n"
    "C        D7     G\n"
    "Vem me [G]buscar");

// Same setup as the chord-sheet tests: the test language and a fake print list.
class CapoNaCifraTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(idioma.carregado()); }

    IdiomaDeTeste idioma;
    ListaImpressaoFalsa lista;
};

TEST_F(CapoNaCifraTest, SugestaoComFormasEPontuacaoAceitaEscolheOCapo) {
    TformImportarCifra janela;
    // One entry per capo from none up to kCapoMaximo, entry 0 being "No capo".
    EXPECT_EQ(janela.comboCapo()->count(), capotraste::kCapoMaximo + 1);
    EXPECT_EQ(janela.comboCapo()->itemText(0), QStringLiteral("No capo"));
    EXPECT_EQ(janela.btnSugerirCapo()->Text(), QStringLiteral("Suggest capo"));
    // The shapes box stays off while no capo is chosen.
    EXPECT_FALSE(janela.chkFormas()->isEnabled());
    janela.memoTextoCifra()->setPlainText(QStringLiteral("Bb   Gm   Eb   F\nla la la la"));
    auto& plataforma = idioma.plataforma();
    // No keeps the choice as it was; Yes takes the capo.
    for (const auto resposta : {RespostaMensagem::Nao, RespostaMensagem::Sim}) {
        // The answer is queued before each click, since the suggestion asks inside it.
        plataforma.responderMensagem(resposta);
        QTest::mouseClick(janela.btnSugerirCapo(), Qt::LeftButton);
        ASSERT_FALSE(plataforma.mensagens().empty());
        const auto& m = plataforma.mensagens().back();
        EXPECT_EQ(m.botoes, BotoesMensagem::SimNao);
        // rfind at position 0 checks that the message starts with the expected text. Capo 3 fits
        // because Bb, Gm, Eb and F three semitones down are G, Em, C and D.
        EXPECT_EQ(m.texto.rfind("Capo 3 \x97 G shapes: G Em C D \x97 score 100 %", 0), 0u) << m.texto;
        // No leaves capo 0; Yes sets 3.
        EXPECT_EQ(janela.getCapo(), resposta == RespostaMensagem::Sim ? 3 : 0);
    }
    // The text is untouched until the shapes are asked for.
    EXPECT_EQ(janela.memoTextoCifra()->toPlainText(), QStringLiteral("Bb   Gm   Eb   F\nla la la la"));
    // With capo 3 taken, the shapes box is enabled.
    EXPECT_TRUE(janela.chkFormas()->isEnabled());
    // Songs that need no capo, and sheets without chords.
    janela.memoTextoCifra()->setPlainText(QStringLiteral("G   C   D   Em\nla la"));
    QTest::mouseClick(janela.btnSugerirCapo(), Qt::LeftButton);
    // Chords already in G need no capo, so only an OK message is shown.
    EXPECT_EQ(plataforma.mensagens().back().botoes, BotoesMensagem::Ok);
    EXPECT_EQ(plataforma.mensagens().back().texto.rfind("No capo: ", 0), 0u) << plataforma.mensagens().back().texto;
    janela.memoTextoCifra()->setPlainText(QStringLiteral("only words"));
    QTest::mouseClick(janela.btnSugerirCapo(), Qt::LeftButton);
    // A sheet without chords gets a plain notice.
    EXPECT_EQ(plataforma.mensagens().back().texto, "The sheet holds no chords to rate.");
    janela.show();
    janela.memoTextoCifra()->setPlainText(QStringLiteral("Bb   Gm   Eb   F\nla la la la"));
    // The window is grabbed with the Bb sheet as the capo picture.
    EXPECT_TRUE(janela.grab().save(pastaVistas() + "/importar-cifra-capo.png"));
}

TEST(CapoNaCifraPortugues, SugestaoNoIdiomaDoUsuario) {
    IdiomaDeTeste idioma(kPortugues);
    ASSERT_TRUE(idioma.carregado());
    TformImportarCifra janela;
    EXPECT_EQ(janela.btnSugerirCapo()->Text(), QStringLiteral("Sugerir capo"));
    janela.memoTextoCifra()->setPlainText(QStringLiteral("Bb   Gm   Eb   F\nla la la la"));
    idioma.plataforma().responderMensagem(RespostaMensagem::Sim);
    // sugerirCapo() is called directly; the message comes in the user's language, and Yes sets the
    // same capo 3.
    janela.sugerirCapo();
    EXPECT_EQ(idioma.plataforma().mensagens().back().texto.rfind(
                  "Capo na 3\xAA casa \x97 formas de G: G Em C D \x97 pontua\xE7\xE3o 100 %", 0),
              0u)
        << idioma.plataforma().mensagens().back().texto;
    EXPECT_EQ(janela.getCapo(), 3);
}

// Shapes and back: columns kept, the capo line added and taken away, the
// original text exactly, each change one undo step.
TEST_F(CapoNaCifraTest, FormasEAcordesQueSoamNoProprioTexto) {
    TformImportarCifra janela;
    janela.memoTextoCifra()->setPlainText(kEmSiBemol);
    // Choosing capo 3 alone leaves the text untouched; the rewrite waits for the shapes box.
    janela.mudarCapo(3);
    EXPECT_EQ(janela.memoTextoCifra()->toPlainText(), kEmSiBemol);
    janela.chkFormas()->click();
    EXPECT_EQ(janela.memoTextoCifra()->toPlainText(), kFormasDeSol);
    EXPECT_TRUE(janela.chkFormas()->isChecked());
    // Another capo while the shapes are shown: the shapes of that capo.
    janela.mudarCapo(5);
    // Shapes under capo 5 are taken from the sounding chords: Bb five semitones down is F, and Gm
    // is Dm.
    EXPECT_TRUE(janela.memoTextoCifra()->toPlainText().contains(QStringLiteral("Capo: 5\n")));
    EXPECT_TRUE(janela.memoTextoCifra()->toPlainText().contains(QStringLiteral("F           Dm\n")));
    janela.chkFormas()->click();
    // Unticking gives back the exact original text, including the note line the core cannot read.
    EXPECT_EQ(janela.memoTextoCifra()->toPlainText(), kEmSiBemol);
    EXPECT_FALSE(janela.chkFormas()->isChecked());
    janela.memoTextoCifra()->undo();
    // One undo reverses only the untick, bringing back the capo 5 shapes.
    EXPECT_TRUE(janela.memoTextoCifra()->toPlainText().contains(QStringLiteral("Capo: 5\n")));
    // No capo turns the shapes back into the sounding chords.
    janela.mudarCapo(0);
    EXPECT_EQ(janela.memoTextoCifra()->toPlainText(), kEmSiBemol);
    // With no capo the shapes box is disabled again.
    EXPECT_FALSE(janela.chkFormas()->isEnabled());
}

// Printed and imported under the song's capo: the list takes each chord as it
// sounds with the capo, so the diagrams are the shapes, whichever way the sheet
// is shown ("Key:" is offered as ever, and the main window refuses it).
TEST_F(CapoNaCifraTest, ImprimirEImportarComOCapoDaCancao) {
    GerenciadorImpressao::substituirInstancia(std::make_unique<GerenciadorImpressao>());
    TformImpressao dialogo;
    TformImportarCifra janela;
    janela.memoTextoCifra()->setPlainText(kEmSiBemol);
    janela.mudarCapo(3);
    for (const bool formas : {false, true}) {
        // The box is ticked only before the second pass, so the first pass prints the sounding
        // chords and the second the shapes.
        if (formas) janela.chkFormas()->click();
        lista.chamadas.clear();
        quandoModalAbrir([&](QWidget*) { dialogo.reject(); });
        QTest::mouseClick(janela.btnImprimir(), Qt::LeftButton);
        // The same entries either way, each at capo 3: "Key:" and "Bb" from the key line, then the
        // chord lines, then the bracketed Bb.
        EXPECT_EQ(lista.chamadas,
                  (std::vector<std::string>{"limpar", "Key:@3", "Bb@3", "Bb@3", "Gm@3", "Eb@3", "F7@3", "Bb@3", "Bb@3"}))
            << formas;
        // The page shows the sheet as the window shows it.
        EXPECT_EQ(Fachada::getInstancia()->getTextoImpressao().find(formas ? "Capo: 3\n" : "Key: Bb\n") !=
                      std::string::npos,
                  true);
    }
    lista.chamadas.clear();
    QTest::mouseClick(janela.btnImportarCifra(), Qt::LeftButton);
    // Importing sends the same tokens with the import's "!" at capo 3.
    EXPECT_EQ(lista.chamadas, (std::vector<std::string>{"Key:!@3", "Bb!@3", "Bb!@3", "Gm!@3", "Eb!@3", "F7!@3", "Bb!@3", "Bb!@3"}));
    GerenciadorImpressao::substituirInstancia(nullptr);
}

// A sheet that comes with its capo is written in shapes: the choice and the
// box follow it, and the sounding chords are one click away.
TEST_F(CapoNaCifraTest, FolhaComCapoEscolheOCapo) {
    TformImportarCifra janela;
    // A ChordPro sheet that comes with a {capo: 2} directive.
    QGuiApplication::clipboard()->setText(QStringLiteral("{title: Rio}\n{capo: 2}\n[D]Rio de [A]luz"));
    QTest::mouseClick(janela.btnColar(), Qt::LeftButton);
    EXPECT_EQ(janela.getCapo(), 2);
    // Pasting picks capo 2 and ticks the shapes box, since the chords are written as shapes.
    EXPECT_TRUE(janela.chkFormas()->isChecked());
    janela.chkFormas()->click();
    // Unticking shows the sounding chords, D up two to E and A up two to B, and removes the capo
    // directive.
    EXPECT_EQ(janela.memoTextoCifra()->toPlainText(), QStringLiteral("{title: Rio}\n[E]Rio de [B]luz"));
    EXPECT_EQ(janela.getCapo(), 2);
    janela.chkFormas()->click();
    // Ticking again restores the pasted text exactly.
    EXPECT_EQ(janela.memoTextoCifra()->toPlainText(), QStringLiteral("{title: Rio}\n{capo: 2}\n[D]Rio de [A]luz"));
    // Shown as chords over lyrics, the capo goes along.
    janela.mostrarComo(FormatoFolha::Texto);
    // In chords over lyrics the capo becomes a "Capo: 2" line under the title, and both the capo
    // choice and the box stay.
    EXPECT_EQ(janela.memoTextoCifra()->toPlainText(), QStringLiteral("Rio\nCapo: 2\n\nD      A\nRio de luz"));
    EXPECT_EQ(janela.getCapo(), 2);
    EXPECT_TRUE(janela.chkFormas()->isChecked());
}

}  // namespace
