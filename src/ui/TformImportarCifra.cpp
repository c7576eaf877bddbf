/*
 * A non-modal window where a chord sheet is pasted, opened, edited, saved, transposed, rewritten
 * for a capo and sent to the print list. The QPlainTextEdit holds the sheet, and the core reads it
 * as Windows-1252 lines through linhas1252 and folha1252. Changes computed by the core come back
 * as position-based replacements applied through one QTextCursor edit block, so each change undoes
 * in one step and characters outside Windows-1252 are kept. The format, plain text or ChordPro, is
 * detected from the text whenever it is needed, and every edit refreshes the format combo, the
 * capo combo and the shapes box. Transposition and capo rewriting each remember the text they last
 * produced, so repeated steps count from the text before the first step until the user edits it.
 */
#include "ui/TformImportarCifra.h"

#include <algorithm>
#include <cstdlib>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QSignalBlocker>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QFileDialog>
#include <QKeySequence>
#include <QShortcut>
#include <QStringDecoder>
#include <QGuiApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "core/Fachada.h"
#include "core/base/Excecoes.h"
#include "core/base/GerenciadorIdiomas.h"
#include "core/base/Plataforma.h"
#include "core/base/Texto1252.h"
#include "harmony/biblioteca/GerenciadorAcordes.h"
#include "import/CapoFolha.h"
#include "import/FolhaCifra.h"
#include "import/LinhaCifra.h"
#include "import/SugestaoCapo.h"
#include "instruments/Capotraste.h"
#include "ui/AbrirAjuda.h"
#include "ui/AplicacaoBrelvio.h"
#include "ui/CursorOcupado.h"
#include "ui/TformImpressao.h"
#include "ui/OperacoesListaImpressao.h"
#include "ui/TVantorButton3D.h"
#include "ui/TextoQt.h"

namespace {

// Window size in pixels; the controls are laid out from these values and the margin.
constexpr int kLargura = 473;
constexpr int kAltura = 456;
constexpr int kMargem = 12;
constexpr int kTopoMemo = 50;
// The format row starts 6 pixels below the text area, and the other rows are placed from it.
constexpr int kAlturaMemo = 242;

// The window created last and still alive, returned by atual().
TformImportarCifra* cifraAtual = nullptr;

// Larger files are no song sheet: they are refused rather than read into the window.
constexpr qint64 kMaxBytesFolha = 4 * 1024 * 1024;

// The default chooser: the system save or open dialog with an empty start directory, which writes
// the filter used into filtroEscolhido.
QString escolherNoSistema(QWidget* pai, bool salvar, const QString& titulo, const QString& filtros,
                          QString* filtroEscolhido) {
    return salvar ? QFileDialog::getSaveFileName(pai, titulo, QString(), filtros, filtroEscolhido)
                  : QFileDialog::getOpenFileName(pai, titulo, QString(), filtros, filtroEscolhido);
}

// Replaced through definirEscolhaArquivo, and shared by every window of this class because it
// lives at file scope.
TformImportarCifra::EscolhaArquivo escolhaArquivo = escolherNoSistema;

// "Courier New" where the system has it, otherwise the system's fixed-pitch
// font: chord lines only line up over the lyrics in a monospace font.
QFont fonteCifra() {
    const QString courier = QStringLiteral("Courier New");
    QFont fonte(courier);
    // QFontInfo reports the family actually matched, so a different family means Courier New is
    // not installed.
    if (QFontInfo(fonte).family() != courier) fonte = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fonte.setStyleHint(QFont::TypeWriter);
    fonte.setFixedPitch(true);
    fonte.setPixelSize(13);
    return fonte;
}

// A control of the window, named for tests and laid where it goes.
template <class Controle>
Controle* controle(QWidget* pai, const char* nome, const QRect& lugar) {
    // Parented to pai, which deletes it along with itself.
    auto* c = new Controle(pai);
    c->setObjectName(QString::fromLatin1(nome));
    c->setGeometry(lugar);
    return c;
}

// The song stays dark on light, like the printed page it becomes.
const char* const kEstiloMemo =
    "QPlainTextEdit { background: #f7f7f4; color: #17191d; border: 1px solid #0b0c0e; border-radius: 4px;"
    " selection-background-color: #f4a62a; selection-color: #15171b; }"
    "QPlainTextEdit:focus { border: 2px solid #f4a62a; }";

}  // namespace

TformImportarCifra::TformImportarCifra(QWidget* pai)
    : DialogoSemBorda(pai, "fmImportarCifra", QSize(kLargura, kAltura)) {
    setObjectName(QStringLiteral("formImportarCifra"));
    // It stays open beside the main window, which goes on working.
    setModal(false);
    criarControles();
    aplicarTextos();
    cifraAtual = this;
}

TformImportarCifra::~TformImportarCifra() {
    if (cifraAtual == this) cifraAtual = nullptr;
}

TformImportarCifra* TformImportarCifra::atual() { return cifraAtual; }

void TformImportarCifra::criarControles() {
    QWidget* c = corpo();
    titulo = criarTitulo();
    fecharBotao = criarBotaoFechar();
    minimizarBotao = criarBotao(c, "btnMinimizar", "imgBtnMinimizar");
    // Minimize sits 28 pixels left of close, and help 28 pixels left of minimize, on the same row.
    minimizarBotao->move(fecharBotao->x() - 28, fecharBotao->y());
    ajudaBotao = criarBotao(c, "btnAjuda", "imgBtnAjuda");
    ajudaBotao->move(minimizarBotao->x() - 28, fecharBotao->y());

    memo = new QPlainTextEdit(c);
    memo->setObjectName(QStringLiteral("memoTextoCifra"));
    memo->setGeometry(kMargem, kTopoMemo, kLargura - 2 * kMargem, kAlturaMemo);
    memo->setStyleSheet(QString::fromLatin1(kEstiloMemo));
    memo->setFont(fonteCifra());
    // Never wrapped: a chord stays over its syllable on screen as on paper; long lines scroll sideways.
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Tab moves on to the buttons: a chord sheet lines its chords up with blanks.
    memo->setTabChangesFocus(true);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    // How the sheet is shown, and how transposed chords are spelt.
    const int yFormato = kTopoMemo + kAlturaMemo + 6;
    formatoRotulo = new QLabel(c);
    formatoRotulo->setObjectName(QStringLiteral("lblFormato"));
    formatoRotulo->setGeometry(kMargem + 2, yFormato, 92, 24);
    formatoCombo = new QComboBox(c);
    formatoCombo->setObjectName(QStringLiteral("comboFormato"));
    formatoCombo->setGeometry(kMargem + 96, yFormato, 150, 24);
    grafiaTom = new QCheckBox(c);
    grafiaTom->setObjectName(QStringLiteral("chkGrafiaTom"));
    grafiaTom->setGeometry(kMargem + 256, yFormato, kLargura - 2 * kMargem - 256, 24);
    // Checked when transposed chords are spelt by key (Tom) rather than by direction; toggling
    // writes the facade at once.
    grafiaTom->setChecked(Fachada::getInstancia()->getGrafiaTransposicao() == static_cast<int>(GrafiaTransposicao::Tom));
    connect(grafiaTom, &QCheckBox::toggled, this, [](bool marcado) {
        Fachada::getInstancia()->setGrafiaTransposicao(
            static_cast<int>(marcado ? GrafiaTransposicao::Tom : GrafiaTransposicao::Direcao));
    });
    connect(formatoCombo, &QComboBox::activated, this,
            [this](int indice) { mostrarComo(indice == 1 ? FormatoFolha::ChordPro : FormatoFolha::Texto); });
    connect(memo, &QPlainTextEdit::textChanged, this, [this] {
        // The combo's own signals are blocked while its index follows the format detected after
        // each edit.
        const QSignalBlocker bloqueio(formatoCombo);
        formatoCombo->setCurrentIndex(formato() == FormatoFolha::ChordPro ? 1 : 0);
    });

    // The capo of the song: where it is clamped, the chords as shapes or as they sound, a suggestion.
    const int yCapo = yFormato + 64;
    sugerirCapoBotao = criarBotao(c, "btnSugerirCapo", "imgBotaoLargo");
    sugerirCapoBotao->move(kLargura - kMargem - sugerirCapoBotao->width(), yCapo);
    capoRotulo = controle<QLabel>(c, "lblCapo", QRect(kMargem + 2, yCapo, 92, 24));
    capoCombo = controle<QComboBox>(c, "comboCapo", QRect(kMargem + 96, yCapo, 90, 24));
    formasCaixa = controle<QCheckBox>(
        c, "chkFormas", QRect(kMargem + 192, yCapo, sugerirCapoBotao->x() - kMargem - 194, 24));
    // Enabled only once a capo is chosen or the sheet states one, through acompanharCapoDaFolha
    // and mudarCapo.
    formasCaixa->setEnabled(false);
    connect(capoCombo, &QComboBox::activated, this, &TformImportarCifra::mudarCapo);
    connect(formasCaixa, &QCheckBox::clicked, this, &TformImportarCifra::mostrarFormas);
    connect(sugerirCapoBotao, &TVantorButton3D::clicked, this, &TformImportarCifra::sugerirCapo);
    // Every edit rereads the capo the sheet states and updates the combo and the shapes box.
    connect(memo, &QPlainTextEdit::textChanged, this, &TformImportarCifra::acompanharCapoDaFolha);

    // The key change on one row: label, then each arrow with its own label.
    const int yTom = yFormato + 32;
    mudarTom = new QLabel(c);
    mudarTom->setObjectName(QStringLiteral("lblMudarTom"));
    QFont negrito = mudarTom->font();
    negrito.setPixelSize(12);
    negrito.setBold(true);
    mudarTom->setFont(negrito);
    mudarTom->setGeometry(kMargem + 2, yTom, 104, 24);
    acimaBotao = criarBotao(c, "btnTransporAcima", "imgBtnTransporAcima");
    acimaBotao->move(kMargem + 110, yTom);
    acimaRotulo = new QLabel(c);
    acimaRotulo->setObjectName(QStringLiteral("lblTransporAcima"));
    acimaRotulo->setGeometry(acimaBotao->x() + acimaBotao->width() + 6, yTom, 96, 24);
    abaixoBotao = criarBotao(c, "btnTransporAbaixo", "imgBtnTransporAbaixo");
    abaixoBotao->move(acimaRotulo->x() + acimaRotulo->width() + 8, yTom);
    abaixoRotulo = new QLabel(c);
    abaixoRotulo->setObjectName(QStringLiteral("lblTransporAbaixo"));
    abaixoRotulo->setGeometry(abaixoBotao->x() + abaixoBotao->width() + 6, yTom, 96, 24);
    for (QLabel* rotulo : {acimaRotulo, abaixoRotulo}) {
        QFont fonte = rotulo->font();
        fonte.setPixelSize(12);
        rotulo->setFont(fonte);
        rotulo->setCursor(Qt::PointingHandCursor);
        // Clicks on the semitone labels transpose as well, handled in eventFilter.
        rotulo->installEventFilter(this);
    }

    // Paste on the left; what the song is for, import and print, on the right.
    const int yBotoes = kAltura - 16 - 27;
    colarBotao = criarBotao(c, "btnColar", "imgBotao");
    colarBotao->move(kMargem, yBotoes);
    imprimirBotao = criarBotao(c, "btnImprimir", "imgBotao");
    imprimirBotao->move(kLargura - kMargem - imprimirBotao->width(), yBotoes);
    importarBotao = criarBotao(c, "btnImportarCifra", "imgBotaoLargo");
    importarBotao->move(imprimirBotao->x() - 8 - importarBotao->width(), yBotoes);
    // Open and save beside paste: the three ways a song comes in and goes out
    // share the room left of import, in narrower buttons of their short words.
    abrirBotao = criarBotao(c, "btnAbrir", "imgBotao");
    salvarBotao = criarBotao(c, "btnSalvar", "imgBotao");
    {
        constexpr int kEspaco = 6;
        // Three equal widths with two 6-pixel gaps, fitted between the left margin and 8 pixels
        // before import: if import started at x 200, each button would be (200 - 8 - 12 - 12) / 3
        // = 56 pixels wide.
        const int largura = (importarBotao->x() - 8 - kMargem - 2 * kEspaco) / 3;
        const QSize estreito(largura, colarBotao->height());
        int x = kMargem;
        for (TVantorButton3D* b : {colarBotao, abrirBotao, salvarBotao}) {
            redimensionarBotao(b, "imgBotao", estreito);
            b->move(x, yBotoes);
            x += largura + kEspaco;
        }
    }
    // The platform's standard Save and Open key sequences act while this window is active.
    auto* atalhoSalvar = new QShortcut(QKeySequence::Save, this);
    connect(atalhoSalvar, &QShortcut::activated, this, &TformImportarCifra::salvar);
    auto* atalhoAbrir = new QShortcut(QKeySequence::Open, this);
    connect(atalhoAbrir, &QShortcut::activated, this, &TformImportarCifra::abrir);

    connect(minimizarBotao, &TVantorButton3D::clicked, this, &AplicacaoBrelvio::minimizarTudo);
    connect(ajudaBotao, &TVantorButton3D::clicked, this, &TformImportarCifra::abrirAjuda);
    connect(colarBotao, &TVantorButton3D::clicked, this, &TformImportarCifra::colar);
    connect(importarBotao, &TVantorButton3D::clicked, this, &TformImportarCifra::importar);
    connect(imprimirBotao, &TVantorButton3D::clicked, this, &TformImportarCifra::imprimir);
    connect(abrirBotao, &TVantorButton3D::clicked, this, &TformImportarCifra::abrir);
    connect(salvarBotao, &TVantorButton3D::clicked, this, &TformImportarCifra::salvar);
    connect(acimaBotao, &TVantorButton3D::clicked, this, [this] { transpor(kTransporAcima); });
    connect(abaixoBotao, &TVantorButton3D::clicked, this, [this] { transpor(kTransporAbaixo); });
}

void TformImportarCifra::aplicarTextos() {
    // t reads this window's section of the language file, and g reads the shared "geral" section.
    const auto t = [](const char* chave) { return textoQt(texto("fmImportarCifra", chave)); };
    const auto g = [](const char* chave) { return textoQt(texto("geral", chave)); };
    setWindowTitle(t("titulo"));
    titulo->setText(t("titulo"));
    const QString semitom = t("nomeSemitom");
    // The localised semitone name, prefixed with "+1 " and "-1 ".
    acimaRotulo->setText(QStringLiteral("+1 ") + semitom);
    abaixoRotulo->setText(QStringLiteral("-1 ") + semitom);
    mudarTom->setText(t("lblMudarTom"));
    // What to do, shown in the empty sheet; typing replaces it rather than adding to it.
    memo->setPlaceholderText(t("textoMemoCifra"));
    formatoRotulo->setText(t("lblFormato"));
    // Cleared before refilling, so a second call replaces the items instead of doubling them.
    formatoCombo->clear();
    formatoCombo->addItems({t("comboFormatoItem1"), t("comboFormatoItem2")});
    capoRotulo->setText(t("lblCapo"));
    capoCombo->setToolTip(t("hintComboCapo"));
    {
        // Refilled with its signals blocked and the previous choice restored. Before the first
        // fill currentIndex is -1, hence max with 0.
        const QSignalBlocker bloqueio(capoCombo);
        const int escolhido = std::max(0, capoCombo->currentIndex());
        capoCombo->clear();
        capoCombo->addItem(textoQt(texto("fmPrincipal", "comboCapoNenhum")));
        // Item k means a capo at fret k, so the combo index is the capo itself and item 0 means
        // none.
        for (int k = 1; k <= capotraste::kCapoMaximo; ++k) {
            capoCombo->addItem(textoQt(texto("fmPrincipal", "comboCapoCasa")).arg(k));
        }
        capoCombo->setCurrentIndex(escolhido);
    }
    formasCaixa->setText(t("chkFormas"));
    formasCaixa->setToolTip(t("hintChkFormas"));
    sugerirCapoBotao->SetText(t("btnSugerirCapo"));
    sugerirCapoBotao->setToolTip(t("hintBtnSugerirCapo"));
    grafiaTom->setText(t("chkGrafiaTom"));
    grafiaTom->setToolTip(t("hintChkGrafiaTom"));
    memo->setToolTip(t("hintMemoCifra"));
    colarBotao->SetText(t("btnColar"));
    colarBotao->setToolTip(t("hintBtnColar"));
    importarBotao->SetText(t("btnImportarCifra"));
    importarBotao->setToolTip(t("hintBtnImportarCifra"));
    imprimirBotao->SetText(g("btnImprimir"));
    imprimirBotao->setToolTip(t("hintBtnImprimir"));
    acimaBotao->setToolTip(t("hintBtnTransporAcima"));
    acimaRotulo->setToolTip(acimaBotao->toolTip());
    abaixoBotao->setToolTip(t("hintBtnTransporAbaixo"));
    abaixoRotulo->setToolTip(abaixoBotao->toolTip());
    ajudaBotao->setToolTip(g("hintBtnAjuda"));
    minimizarBotao->setToolTip(g("hintBtnMinimizar"));
    abrirBotao->SetText(t("btnAbrir"));
    abrirBotao->setToolTip(t("hintBtnAbrir"));
    salvarBotao->SetText(t("btnSalvar"));
    salvarBotao->setToolTip(t("hintBtnSalvar"));
}

std::vector<std::string> TformImportarCifra::linhas1252() const {
    std::vector<std::string> linhas;
    for (QTextBlock bloco = memo->document()->begin(); bloco.isValid(); bloco = bloco.next()) {
        // One string per text block, each converted to Windows-1252 for the core.
        linhas.push_back(texto1252De(bloco.text()));
    }
    return linhas;
}

std::string TformImportarCifra::folha1252() const {
    std::string folha;
    // Every line ends in '\n', the last one included: lines "C" and "la" give "C\nla\n".
    for (const std::string& linha : linhas1252()) folha += linha + '\n';
    return folha;
}

void TformImportarCifra::trocarFolha(QString texto) {
    // CR LF is replaced first so that each pair becomes one break, not two.
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    texto.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // Tabs become kBrancosPorTabulacao blanks, so chord columns are counted the same way the core
    // counts them.
    texto.replace(QLatin1Char('\t'), QString(folhaCifra::kBrancosPorTabulacao, QLatin1Char(' ')));
    // Through a cursor, so that one undo brings the previous sheet back.
    QTextCursor cursor(memo->document());
    cursor.select(QTextCursor::Document);
    cursor.insertText(texto);
    // Leaves the caret at the end of the new sheet.
    memo->setTextCursor(cursor);
}

void TformImportarCifra::colar() { trocarFolha(QGuiApplication::clipboard()->text()); }

void TformImportarCifra::definirEscolhaArquivo(EscolhaArquivo escolha) {
    // An empty function brings back the system dialogs.
    escolhaArquivo = escolha ? std::move(escolha) : EscolhaArquivo(escolherNoSistema);
}

void TformImportarCifra::avisar(const char* chave) {
    Plataforma::atual().mostrarMensagem(texto("fmImportarCifra", chave), texto("geral", "nomeAplicacao"),
                                        BotoesMensagem::Ok);
}

void TformImportarCifra::salvar() {
    const auto t = [](const char* chave) { return textoQt(texto("fmImportarCifra", chave)); };
    const QString chordPro = t("filtroChordPro");
    const QString cifra = t("filtroTexto");
    const FormatoFolha mostrado = formato();
    // The filter of the format shown is listed first and preselected.
    QString filtro = mostrado == FormatoFolha::ChordPro ? chordPro : cifra;
    const QString filtros = mostrado == FormatoFolha::ChordPro ? chordPro + QStringLiteral(";;") + cifra
                                                               : cifra + QStringLiteral(";;") + chordPro;
    QString arquivo = escolhaArquivo(this, true, t("tituloSalvar"), filtros, &filtro);
    // An empty name means the user cancelled.
    if (arquivo.isEmpty()) return;
    // A name typed without a sheet's extension takes the chosen filter's.
    auto destino = folhaCifra::formatoDoArquivo(texto1252De(arquivo));
    if (!destino) {
        // With no known extension, the chosen filter decides: "song" under the ChordPro filter
        // becomes "song.cho".
        destino = filtro == chordPro ? FormatoFolha::ChordPro : FormatoFolha::Texto;
        arquivo += *destino == FormatoFolha::ChordPro ? QStringLiteral(".cho") : QStringLiteral(".txt");
    }
    QByteArray conteudo;
    if (*destino == mostrado) {
        // As shown, character for character: nothing Windows-1252 lacks is lost.
        conteudo = memo->toPlainText().toUtf8();
    } else {
        // A different format is converted in Windows-1252 and written as UTF-8.
        const std::string convertida = folhaCifra::converter(texto1252De(memo->toPlainText()), mostrado, *destino);
        conteudo = QByteArray::fromStdString(texto1252::paraUtf8(convertida));
    }
    // A non-empty file always ends with a line break, and an empty sheet writes an empty file.
    if (!conteudo.isEmpty() && !conteudo.endsWith('\n')) conteudo += '\n';
    try {
        // Busy cursor while writing; a write failure arrives as DException and is reported in a
        // message.
        const CursorOcupado ocupado;
        Plataforma::atual().escreverArquivo(QFile::encodeName(arquivo).toStdString(), conteudo.toStdString());
    } catch (const DException&) {
        avisar("erroSalvar");
    }
}

void TformImportarCifra::abrir() {
    const auto t = [](const char* chave) { return textoQt(texto("fmImportarCifra", chave)); };
    QString filtro = t("filtroFolhas");
    const QString arquivo =
        escolhaArquivo(this, false, t("tituloAbrir"), filtro + QStringLiteral(";;") + t("filtroTodos"), &filtro);
    if (arquivo.isEmpty()) return;
    const std::string caminho = QFile::encodeName(arquivo).toStdString();
    std::string bytes;
    try {
        const auto tamanho = QFileInfo(arquivo).size();
        // Files over 4 MiB are refused with the not-text message before any byte is read.
        if (tamanho > kMaxBytesFolha) {
            avisar("erroNaoETexto");
            return;
        }
        bytes = Plataforma::atual().lerArquivo(caminho);
    } catch (const DException&) {
        avisar("erroAbrir");
        return;
    }
    // A NUL byte means the file is not a text sheet.
    if (bytes.find('\0') != std::string::npos) {
        avisar("erroNaoETexto");
        return;
    }
    // A UTF-8 byte-order mark is dropped before decoding.
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.erase(0, 3);
    // UTF-8 when it reads as UTF-8 (every character kept); otherwise Windows-1252, which reads any byte.
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString folha = utf8.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    // Any invalid UTF-8 sequence makes the whole file read as Windows-1252.
    if (utf8.hasError()) folha = textoQt(bytes);
    trocarFolha(folha);
}

void TformImportarCifra::transpor(DirecaoTransposicao sentido) {
    semitons = 1;
    direcao = sentido;
    // Each line is examined as the core sees it, one Windows-1252 byte per
    // character, and only the chords are rewritten in the widget's own text:
    // characters Windows-1252 lacks stay as they are. Replacing from the right
    // keeps the places of the chords still to come.
    const FormatoFolha forma = formato();
    const std::string folha = folha1252();
    const auto grafia = static_cast<GrafiaTransposicao>(Fachada::getInstancia()->getGrafiaTransposicao());
    // The sheet changed since the last step, or has never been stepped: this text becomes the
    // base, and the count restarts from 0.
    if (folha != folhaDepoisDosPassos) {
        folhaAntesDosPassos = folha;
        passosDados = 0;
    }
    // Net steps from the base: up, up, then down gives +1.
    passosDados += direcao == kTransporAcima ? semitons : -semitons;
    // The accidentals depend on the total shift from the base, not on the single step, so two
    // steps up and one down are spelt as +1.
    const Acidentes acidentes = folhaCifra::acidentesDaTransposicao(
        folhaAntesDosPassos, forma, std::abs(passosDados), passosDados < 0 ? kTransporAbaixo : kTransporAcima, grafia);
    QTextCursor cursor(memo->document());
    // One edit block, so the whole transposition undoes in one step.
    cursor.beginEditBlock();
    for (QTextBlock bloco = memo->document()->begin(); bloco.isValid(); bloco = bloco.next()) {
        const auto substituicoes =
            folhaCifra::substituicoesTransposicao(texto1252De(bloco.text()), forma, semitons, direcao, acidentes);
        for (auto s = substituicoes.rbegin(); s != substituicoes.rend(); ++s) {
            cursor.setPosition(bloco.position() + static_cast<int>(s->inicio));
            cursor.setPosition(bloco.position() + static_cast<int>(s->inicio + s->tamanho), QTextCursor::KeepAnchor);
            cursor.insertText(textoQt(s->texto));
        }
    }
    cursor.endEditBlock();
    // Recorded so that the next step recognises its own result and keeps counting from the same
    // base.
    folhaDepoisDosPassos = folha1252();
}

FormatoFolha TformImportarCifra::formato() const {
    // Detected from the whole text on every call; nothing is cached.
    return folhaCifra::detectarFormato(texto1252De(memo->toPlainText()));
}

void TformImportarCifra::mostrarComo(FormatoFolha destino) {
    const FormatoFolha origem = formato();
    // When the sheet is already in that format, only the combo is set.
    if (origem != destino) {
        const std::string convertida = folhaCifra::converter(texto1252De(memo->toPlainText()), origem, destino);
        // Through a cursor, so that one undo brings the other form back.
        QTextCursor cursor(memo->document());
        cursor.select(QTextCursor::Document);
        cursor.insertText(textoQt(convertida));
    }
    const QSignalBlocker bloqueio(formatoCombo);
    // Blocked, as in the textChanged follower, so setting the index fires nothing.
    formatoCombo->setCurrentIndex(destino == FormatoFolha::ChordPro ? 1 : 0);
}

// -1, before the combo has items, reads as no capo.
int TformImportarCifra::getCapo() const { return std::max(0, capoCombo->currentIndex()); }

void TformImportarCifra::acompanharCapoDaFolha() {
    // A sheet that states its capo (pasted, opened, typed or rewritten here) is written in its shapes.
    const int indicado = capoFolha::capoIndicado(texto1252De(memo->toPlainText()), formato());
    // A sheet naming no capo leaves the combo as it was, but the shapes box is unchecked.
    if (indicado > 0) {
        const QSignalBlocker bloqueio(capoCombo);
        capoCombo->setCurrentIndex(indicado);
    }
    formasCaixa->setChecked(indicado > 0);
    // The box can be used when the sheet states a capo or a capo is chosen.
    formasCaixa->setEnabled(indicado > 0 || getCapo() > 0);
}

void TformImportarCifra::reescreverParaCapo(int capo) {
    const QString atual = memo->toPlainText();
    const FormatoFolha forma = formato();
    // textoReescrito is the last rewrite's own result, so any difference means the user changed
    // the text since.
    if (atual != textoReescrito || textoAntesDoCapo.isNull()) {
        // Edited since the last rewrite, or never rewritten: this text is where to come back to.
        textoAntesDoCapo = atual;
        // The capo the base text states; asking for that capo again restores the base text
        // exactly.
        capoAntes = capoFolha::capoIndicado(texto1252De(atual), forma);
    }
    QTextCursor cursor(memo->document());
    cursor.beginEditBlock();
    // Going back to the base capo restores the saved text instead of rewriting again, so repeated
    // round trips lose nothing.
    if (capo == capoAntes) {
        cursor.select(QTextCursor::Document);
        cursor.insertText(textoAntesDoCapo);
    } else {
        // Each line rewritten where its chords are: characters Windows-1252 lacks stay as they are.
        const capoFolha::Mudanca m = capoFolha::mudanca(folha1252(), forma, capo);
        std::vector<QTextBlock> blocos;
        // Blocks are listed once so that substitution list i applies to line i.
        for (QTextBlock b = memo->document()->begin(); b.isValid(); b = b.next()) blocos.push_back(b);
        for (size_t i = 0; i < blocos.size() && i < m.substituicoes.size(); ++i) {
            const auto& substituicoes = m.substituicoes[i];
            for (auto s = substituicoes.rbegin(); s != substituicoes.rend(); ++s) {
                cursor.setPosition(blocos[i].position() + static_cast<int>(s->inicio));
                cursor.setPosition(blocos[i].position() + static_cast<int>(s->inicio + s->tamanho), QTextCursor::KeepAnchor);
                cursor.insertText(textoQt(s->texto));
            }
        }
        // A removed line goes with the break after it, or, when it is the last line, with the
        // break before it.
        if (m.linhaRemovida && *m.linhaRemovida < blocos.size()) {
            const QTextBlock bloco = blocos[*m.linhaRemovida];
            // The line with the line break after it, or before it for the last line.
            const bool ultima = !bloco.next().isValid();
            // For a last block at position 20 holding 4 characters, length() is 5, so the
            // selection runs from 19 to 24: the break before it and its text.
            cursor.setPosition(ultima && bloco.position() > 0 ? bloco.position() - 1 : bloco.position());
            cursor.setPosition(ultima ? bloco.position() + bloco.length() - 1 : bloco.next().position(),
                               QTextCursor::KeepAnchor);
            cursor.removeSelectedText();
        }
        if (m.linhaInserida) {
            const QString linha = textoQt(m.textoInserido);
            // Within the sheet, the new line goes before that block with its own break; past the
            // end, it is appended after a break.
            if (*m.linhaInserida < blocos.size()) {
                cursor.setPosition(blocos[*m.linhaInserida].position());
                cursor.insertText(linha + QLatin1Char('\n'));
            } else {
                cursor.movePosition(QTextCursor::End);
                cursor.insertText(QLatin1Char('\n') + linha);
            }
        }
    }
    cursor.endEditBlock();
    // Kept so the next call can tell its own result apart from the user's edits.
    textoReescrito = memo->toPlainText();
}

void TformImportarCifra::mudarCapo(int capo) {
    {
        const QSignalBlocker bloqueio(capoCombo);
        // Clamped to 0 to kCapoMaximo, so a value out of range selects the nearest item.
        capoCombo->setCurrentIndex(std::clamp(capo, 0, capotraste::kCapoMaximo));
    }
    // With shapes shown, the text is rewritten for the new capo; otherwise only the box's
    // availability changes.
    if (formasCaixa->isChecked()) {
        reescreverParaCapo(getCapo());
    } else {
        formasCaixa->setEnabled(getCapo() > 0);
    }
}

void TformImportarCifra::mostrarFormas(bool formas) {
    // Shapes need a capo: with none chosen the tick is undone and nothing is rewritten.
    if (formas && getCapo() == 0) {
        formasCaixa->setChecked(false);
        return;
    }
    // Unticking rewrites for capo 0, which gives the sounding chords.
    reescreverParaCapo(formas ? getCapo() : 0);
    // The box follows the text, as for a sheet pasted with its capo line.
    acompanharCapoDaFolha();
}

void TformImportarCifra::sugerirCapo() {
    const FormatoFolha forma = formato();
    // Rated on what the song sounds, whichever capo its shapes are written for.
    const std::string soando = capoFolha::comCapo(folha1252(), forma, 0);
    const Fachada* fachada = Fachada::getInstancia();
    const auto posicoes = sugestaoCapo::avaliar(
        folhaCifra::acordes(soando, forma), [fachada](const std::string& cifra) { return fachada->formaGuardada(cifra); });
    Plataforma& plataforma = Plataforma::atual();
    const std::string titulo = texto("geral", "nomeAplicacao");
    if (posicoes.empty()) {
        plataforma.mostrarMensagem(texto("fmImportarCifra", "msgSugestaoSemAcordes"), titulo, BotoesMensagem::Ok);
        return;
    }
    // The first position in the list is taken as the best.
    const sugestaoCapo::PosicaoCapo& melhor = posicoes.front();
    QStringList formas;
    for (const auto& f : melhor.formas) formas << textoQt(f);
    const QString acordes = formas.join(QLatin1Char(' '));
    // When the best is no capo at all, the user is only told, with the chords and the score; there
    // is nothing to accept.
    if (melhor.capo == 0) {
        plataforma.mostrarMensagem(
            texto1252De(textoQt(texto("fmImportarCifra", "msgSugestaoSemCapo")).arg(acordes).arg(melhor.pontos)), titulo,
            BotoesMensagem::Ok);
        return;
    }
    const auto tom = capoFolha::nomeTom(soando, forma);
    // The key of the shapes under that capo when the sheet's key is known; otherwise the first
    // shape.
    const std::string tomDasFormas = tom ? GerenciadorAcordes::nomeForma(*tom, melhor.capo) : melhor.formas.front();
    const QString pergunta = textoQt(texto("fmImportarCifra", "msgSugestaoCapo"))
                                 .arg(melhor.capo)
                                 .arg(textoQt(tomDasFormas), acordes)
                                 .arg(melhor.pontos);
    // Yes applies the capo through mudarCapo, which rewrites the text only if shapes are shown.
    if (plataforma.mostrarMensagem(texto1252De(pergunta), titulo, BotoesMensagem::SimNao) == RespostaMensagem::Sim) {
        mudarCapo(melhor.capo);
    }
}

// The sounding chords: the sheet rewritten for capo 0, then its chords extracted.
std::vector<std::string> TformImportarCifra::acordesSoando() const {
    const FormatoFolha forma = formato();
    return folhaCifra::acordes(capoFolha::comCapo(folha1252(), forma, 0), forma);
}

void TformImportarCifra::importar() {
    // Without a print list nothing is added; the window closes either way.
    if (OperacoesListaImpressao* lista = OperacoesListaImpressao::atual()) {
        // The sounding chords, each played under the song's capo: the shapes go to the list.
        for (const std::string& acorde : acordesSoando()) lista->adicionarCifraImpressao(acorde, true, getCapo());
    }
    close();
}

void TformImportarCifra::imprimir() {
    TformImpressao* dialogo = TformImpressao::atual();
    OperacoesListaImpressao* lista = OperacoesListaImpressao::atual();
    bool substituir = true;
    if (lista != nullptr) {
        const std::vector<std::string> nomes = lista->nomesListaImpressao();
        // Asks only when the list has entries that differ from what this window put there last;
        // answering No adds to the list instead of replacing it.
        if (!nomes.empty() && nomes != listaDaFolha) {
            substituir = Plataforma::atual().mostrarMensagem(texto("fmImportarCifra", "perguntaSubstituirLista"),
                                                             texto("geral", "nomeAplicacao"),
                                                             BotoesMensagem::SimNao) == RespostaMensagem::Sim;
        }
    }
    {
        const CursorOcupado ocupado(Qt::BusyCursor);
        if (dialogo != nullptr) dialogo->prepararCifra();
        const FormatoFolha forma = formato();
        const std::string folha = folha1252();
        // The page shows chords over lyrics, whatever form the sheet is kept in.
        const std::string pagina = folhaCifra::converter(folha, forma, FormatoFolha::Texto);
        if (lista != nullptr) {
            if (substituir) lista->limparListaImpressao();
            // Not forced: a chord already in the list gets one diagram, however often the song plays it.
            // Under the song's capo the diagrams are its shapes, the capo marked on them.
            for (const std::string& acorde : acordesSoando()) lista->adicionarCifraImpressao(acorde, false, getCapo());
            // Remembered so that printing the same sheet again replaces the list without asking.
            listaDaFolha = lista->nomesListaImpressao();
        }
        Fachada::getInstancia()->setTextoImpressao(pagina);
        // The title is read from the sheet as kept, before conversion.
        Fachada::getInstancia()->setTituloFolha(folhaCifra::titulo(folha, forma));
    }
    // The print dialog opens modally after the busy cursor's scope has ended.
    if (dialogo != nullptr) dialogo->exec();
}

void TformImportarCifra::abrirAjuda() {
    // Opens the general help file at its chord-sheet anchor.
    abrirDocumentoAjuda(Plataforma::atual().diretorioPrograma() + texto("parametros", "caminhoAjuda"),
                        "#telaCifras");
}

bool TformImportarCifra::eventFilter(QObject* objeto, QEvent* evento) {
    // A left-button release on a semitone label acts like its arrow, and the event is consumed.
    if (evento->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton) {
        if (objeto == acimaRotulo) {
            transpor(kTransporAcima);
            return true;
        }
        if (objeto == abaixoRotulo) {
            transpor(kTransporAbaixo);
            return true;
        }
    }
    return DialogoSemBorda::eventFilter(objeto, evento);
}
