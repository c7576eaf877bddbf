/*
 * Runs the main window: a fixed, frameless window with a title bar, the neck view (Braco) and a
 * control bar that switches between chord mode and scale mode. Controls, shortcuts and the event
 * filter send each action to the facade and the neck model, and then refresh the field, lists,
 * counter and view. Chord mode keeps a print list as two parallel sequences, the names in
 * listaImpressaoBox and the positions (each with its capo) in listaImpressao, and every change
 * touches both at the same row. Settings, print, import and the driver wizard are reached through
 * static callbacks set from outside. The window registers itself in its constructor and
 * unregisters in its destructor.
 */
#include "ui/TformPrincipal.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QShortcut>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QTimer>

#include "core/Fachada.h"
#include "instruments/Capotraste.h"
#include "core/base/Excecoes.h"
#include "core/base/GerenciadorIdiomas.h"
#include "core/base/Plataforma.h"
#include "core/base/Texto1252.h"
#include "harmony/Acorde.h"
#include "harmony/biblioteca/GerenciadorAcordes.h"
#include "instruments/InstrumentoCordas.h"
#include "ui/AbrirAjuda.h"
#include "ui/AplicacaoBrelvio.h"
#include "ui/Braco.h"
#include "ui/ConfiguracoesMantidas.h"
#include "ui/TVantorButton3D.h"
#include "ui/TextoQt.h"
#include "ui/TformAviso.h"
#include "ui/modelo/ContadorPosicoes.h"

using Posicao = PosicaoHarmonicaInstrumentoCordas;

namespace {

// The window is 795 by 519 pixels: an 82-pixel title band above the neck and a 115-pixel control
// bar whose top is at y 404.
constexpr int kLargura = 795;
constexpr int kAltura = 519;
constexpr int kAlturaTitulo = 82;
constexpr int kAlturaBarra = 115;
constexpr int kTopoBarra = kAltura - kAlturaBarra;
// The control bar's three panels, as the bar pictures draw them.
constexpr int kXAcordes = 170;
// The x where the print-list panel starts, past the chord panel that starts at kXAcordes.
constexpr int kXLista = 500;

// Set by each constructor; the destructor clears it only while it still points at that window.
TformPrincipal* principalAtual = nullptr;
// The callbacks stay empty until set from outside, and every opener checks before calling them.
std::function<bool()> aberturaConfiguracoes;
std::function<void()> aberturaImpressao;
std::function<void()> aberturaImportacao;
// Returns the chosen device, or -1 when none was chosen.
std::function<int()> assistenteDriver;

Fachada& fachada() { return *Fachada::getInstancia(); }

// Bold, sized in pixels rather than points, so captions keep their width on every screen.
QFont fonteBotao(int pixels = 12) {
    QFont fonte;
    fonte.setPixelSize(pixels);
    fonte.setBold(true);
    return fonte;
}

// A combo box whose closed face shows its choice's short form (its item
// data) when the whole text does not fit; the open list keeps the whole texts.
class CaixaCompacta : public QComboBox {
public:
    using QComboBox::QComboBox;

protected:
    // Draws the frame and arrow first, then the label with its text swapped for the item's data
    // when the whole text is wider than the edit area. A capo item added with a short form shows
    // that short form in a narrow box.
    void paintEvent(QPaintEvent*) override {
        QStylePainter pintor(this);
        pintor.setPen(palette().color(QPalette::Text));
        QStyleOptionComboBox opcao;
        initStyleOption(&opcao);
        pintor.drawComplexControl(QStyle::CC_ComboBox, opcao);
        const QRect texto = style()->subControlRect(QStyle::CC_ComboBox, &opcao, QStyle::SC_ComboBoxEditField, this);
        // Items added without data give an empty string, and those always keep their whole text.
        const QString curto = currentData().toString();
        if (fontMetrics().horizontalAdvance(opcao.currentText) > texto.width() && !curto.isEmpty())
            opcao.currentText = curto;
        pintor.drawControl(QStyle::CE_ComboBoxLabel, opcao);
    }
};

// Loads the "<imagem>Pressionado" and "<imagem>Solto" pictures of the section. With a size given,
// both are stretched to it regardless of aspect ratio; without one they keep their own size.
TVantorButton3D* botao(QWidget* pai, const char* nome, const char* secao, const std::string& imagem, int x, int y,
                       QSize tamanho = QSize()) {
    auto* b = new TVantorButton3D(pai);
    b->setObjectName(QString::fromLatin1(nome));
    QPixmap pressionado = pixmapIdioma(secao, imagem + "Pressionado");
    QPixmap solto = pixmapIdioma(secao, imagem + "Solto");
    if (tamanho.isValid()) {
        pressionado = pressionado.scaled(tamanho, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        solto = solto.scaled(tamanho, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    b->SetImagemPressionada(pressionado);
    b->SetImagemSolta(solto);
    b->SetPressed(false);
    b->SetTextFont(fonteBotao(), Qt::white);
    b->SetTextShadedFont(fonteBotao(), QColor(0x10, 0x10, 0x10));
    b->SetTextShaded(true);
    b->move(x, y);
    return b;
}

// Lists and fields of the dark control bar. Only the window's own controls:
// the dialogs it parents (the system's print dialog among them) keep their look.
const char* const kEstiloControles =
    "#formPrincipal > QComboBox, #formPrincipal > QLineEdit, #formPrincipal > QListWidget {"
    " background: #f4f5f7; color: #15171b; border: 1px solid #0b0c0e; border-radius: 3px; padding: 1px 4px;"
    " selection-background-color: #f4a62a; selection-color: #15171b; }"
    "#formPrincipal > QListWidget { padding: 0px; }"
    "#formPrincipal > QLabel { color: #eef0f3; }"
    // An open list keeps the light field's colours: the dark palette's base
    // under the field's dark text would leave the other choices unreadable.
    "#formPrincipal > QComboBox QAbstractItemView { background: #f4f5f7; color: #15171b;"
    " border: 1px solid #0b0c0e; selection-background-color: #f4a62a; selection-color: #15171b; }"
    // The keyboard's place, plain on the dark bar.
    "#formPrincipal > QComboBox:focus, #formPrincipal > QLineEdit:focus, #formPrincipal > QListWidget:focus {"
    " border: 2px solid #f4a62a; padding: 0px 3px; }"
    "#formPrincipal > QListWidget:focus { padding: 0px; }"
    "#linkVantor:focus { border: 2px solid #f4a62a; border-radius: 3px; }";

// True only for a string-instrument position whose every string is muted (a position with no
// strings counts too); null or any other kind of position gives false.
bool todasCordasSemNota(const PosicaoHarmonica* posicao) {
    const auto* p = dynamic_cast<const Posicao*>(posicao);
    if (p == nullptr) return false;
    for (const int32_t casa : p->getCasas())
        if (casa != Posicao::kCordaAbafada) return false;
    return true;
}

// Trims surrounding whitespace of Qt text; the single-byte version in the other namespace works on
// std::string.
QString aparado(const QString& texto) { return texto.trimmed(); }

}  // namespace

TformPrincipal::TformPrincipal(QWidget* pai) : QWidget(pai, Qt::Window | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("formPrincipal"));
    setFixedSize(kLargura, kAltura);
    // Set first, so atual() already answers while the rest of the constructor runs.
    principalAtual = this;

    // Step 2: a configuration that names no MIDI device asks for the wizard
    // once the window is up; the built-in synthesizer serves until then.
    if (fachada().getDriver() == -1) {
        // Read by showEvent, which queues the driver wizard for after the first showing.
        primeiroUso = true;
        fachada().setDriver(0);
    }

    Plataforma& plataforma = Plataforma::atual();
    std::vector<std::string> instrumentos;
    // Without the instrument file the constructor asks the platform to end and returns before any
    // control or the view is made, leaving vista null.
    try {
        instrumentos = fachada().getNomesInstrumentos();
    } catch (const FileNotFoundException& e) {
        plataforma.mostrarMensagem(texto("exception", "baseInstrumentosNaoEncontrada") + e.item,
                                   std::string(), BotoesMensagem::Ok);
        plataforma.pedirEncerramento();
        vista = nullptr;
        return;
    }
    // Skipped when the file lists no instrument, which leaves no current instrument.
    if (!instrumentos.empty()) fachada().setInstrumento(fachada().getIndiceInstrumentoConfigurado(instrumentos));

    conjuntoBrasileiro = GerenciadorIdiomas::getInstancia()->portuguesBrasil();
    // The controls, their captions and their lists come before the neck, whose model the later
    // steps use.
    criarControles();
    aplicarTextos();
    preencherListas();

    // Lowered under the bar's controls; its mouse presses go through eventFilter to cliqueBraco.
    vista = new Braco(this, conjuntoBrasileiro, fachada().getPosicaoBraco());
    vista->move(0, kAlturaTitulo);
    vista->lower();
    vista->installEventFilter(this);
    connect(vista, &Braco::reproducaoMudou, this, &TformPrincipal::mostrarReproducao);
    vista->setToolTip(textoQt(texto("fmPrincipal", "hintBraco")));
    // A child of the neck that takes the clicks on the strings; tamanharAreaDisparo sizes it from
    // the neck's table.
    areaDisparo = new QWidget(vista);
    areaDisparo->setObjectName(QStringLiteral("areaDisparo"));
    areaDisparo->setToolTip(vista->toolTip());
    areaDisparo->installEventFilter(this);
    // The capo of the last run, before the neck lays its bar.
    const int32_t capo = fachada().getCapo();
    fachada().setCapo(capo);
    // The capo combo's index is the capo number: item 0 is no capo, item k is fret k.
    comboCapo->setCurrentIndex(capo);
    vista->modelo().setOrientacao(fachada().getPosicaoBraco());

    // The labels the user last chose; scale mode turns intervals into fingers.
    const int32_t visual = fachada().getVisualAcordes();
    // A stored mode outside the combo's three items falls back to the first.
    comboModoVisualizacao->setCurrentIndex(visual >= 0 && visual < comboModoVisualizacao->count() ? visual : 0);
    // Starting as true lets entrarModoAcordes run; the scale branch of aplicarModoConfigurado sets
    // it false itself before entering scale mode.
    exibicaoEscalas = true;
    aplicarModoConfigurado();
    aplicarConfiguracoesMantidas();
    // After the mode, so the area matches the neck as it is now laid out.
    tamanharAreaDisparo();

    FachadaGUI::getInstancia()->registrarJanelaPrincipal(this);
    // From here on the other windows reach this window through these registries.
    OperacoesListaImpressao::registrar(this);
}

// Each registry is cleared only while it still names this window, so a newer window's registration
// stays.
TformPrincipal::~TformPrincipal() {
    if (FachadaGUI::getInstancia()->getJanelaPrincipal() == this)
        FachadaGUI::getInstancia()->registrarJanelaPrincipal(nullptr);
    if (OperacoesListaImpressao::atual() == this) OperacoesListaImpressao::registrar(nullptr);
    if (principalAtual == this) principalAtual = nullptr;
}

TformPrincipal* TformPrincipal::atual() { return principalAtual; }

void TformPrincipal::definirAberturaConfiguracoes(std::function<bool()> abrir) {
    aberturaConfiguracoes = std::move(abrir);
}
void TformPrincipal::definirAberturaImpressao(std::function<void()> abrir) { aberturaImpressao = std::move(abrir); }
void TformPrincipal::definirAberturaImportacao(std::function<void()> abrir) { aberturaImportacao = std::move(abrir); }
void TformPrincipal::definirAssistenteDriver(std::function<int()> executar) { assistenteDriver = std::move(executar); }

// Every neck operation goes through the view, which is null after the constructor's early return.
ModeloBraco& TformPrincipal::braco() { return vista->modelo(); }

// Building the window ----------------------------------------------------------

void TformPrincipal::criarControles() {
    // The rules apply to the window's direct children only; see kEstiloControles.
    setStyleSheet(QString::fromLatin1(kEstiloControles));
    // The bar pictures, decoded once: the language does not change while the window lives.
    figuras = {pixmapIdioma("fmPrincipal", "imgBarraSuperior"),
               pixmapIdioma("fmPrincipal", "imgBarraInferior"),
               pixmapIdioma("fmPrincipal", "imgBarraInferiorOpcoes"),
               pixmapIdioma("fmPrincipal", "imgBarraInferiorAcordes"),
               pixmapIdioma("fmPrincipal", "imgBarraInferiorEscalas"),
               pixmapIdioma("fmPrincipal", "imgBarraInferiorListaImpressao")};

    btnConfiguracoes = botao(this, "btnConfiguracoes", "geral", "imgBotao", 14, 46);
    btnImportarCifra = botao(this, "btnImportarCifra", "geral", "imgBotao", 120, 46);
    // The close button sits 8 pixels from the right edge, at x 763; minimize and help follow 28
    // pixels apart to its left.
    btnSair = botao(this, "btnSair", "geral", "imgBtnFechar", kLargura - 8 - 24, 8);
    btnMinimizar = botao(this, "btnMinimizar", "geral", "imgBtnMinimizar", btnSair->x() - 28, 8);
    btnAjuda = botao(this, "btnAjuda", "geral", "imgBtnAjuda", btnMinimizar->x() - 28, 8);
    linkVantor = new QLabel(this);
    linkVantor->setObjectName(QStringLiteral("linkVantor"));
    linkVantor->setPixmap(pixmapIdioma("fmPrincipal", "imgLinkVantor"));
    linkVantor->setGeometry(657, 44, 130, 16);
    linkVantor->setCursor(Qt::PointingHandCursor);
    // Its filter opens the link on a left click, and on Return, Enter or Space.
    linkVantor->installEventFilter(this);

    const int y = kTopoBarra;
    btnBaseAcordes = botao(this, "btnBaseAcordes", "geral", "imgBotaoPequeno", 10, y + 22);
    btnExibicaoEscalas = botao(this, "btnExibicaoEscalas", "geral", "imgBotaoPequeno", 88, y + 22);
    lblModoVisualizacao = new QLabel(this);
    lblModoVisualizacao->setObjectName(QStringLiteral("lblModoVisualizacao"));
    lblModoVisualizacao->setGeometry(14, y + 54, 52, 22);
    comboModoVisualizacao = new QComboBox(this);
    comboModoVisualizacao->setObjectName(QStringLiteral("comboModoVisualizacao"));
    comboModoVisualizacao->setGeometry(66, y + 54, 96, 22);
    btnInstrumento = botao(this, "btnInstrumento", "geral", "imgBotaoLargo", 15, y + 80, QSize(80, 25));
    // A CaixaCompacta so the capo's short forms can show; ajustarLinhaInstrumento sets its final
    // geometry.
    comboCapo = new CaixaCompacta(this);
    comboCapo->setObjectName(QStringLiteral("comboCapo"));
    comboCapo->setGeometry(98, y + 81, 70, 22);

    // The chord panel's fields start at x 184.
    const int xa = kXAcordes + 14;
    editNomeAcorde = new QLineEdit(this);
    editNomeAcorde->setObjectName(QStringLiteral("editNomeAcorde"));
    editNomeAcorde->setGeometry(xa, y + 28, 148, 26);
    // The filter selects the whole text on each click, so a new chord name replaces the old one.
    editNomeAcorde->installEventFilter(this);
    comboBaseAcordes = new QComboBox(this);
    comboBaseAcordes->setObjectName(QStringLiteral("comboBaseAcordes"));
    comboBaseAcordes->setGeometry(xa + 156, y + 28, 146, 26);
    comboBaseAcordes->setMaxVisibleItems(20);
    // The scale widgets share the chord widgets' area; each mode shows its own set and hides the
    // other.
    lblTextoEscalas = new QLabel(this);
    lblTextoEscalas->setObjectName(QStringLiteral("lblTextoEscalas"));
    lblTextoEscalas->setGeometry(xa, y + 22, 200, 16);
    comboNomeEscalas = new QComboBox(this);
    comboNomeEscalas->setObjectName(QStringLiteral("comboNomeEscalas"));
    comboNomeEscalas->setGeometry(xa, y + 40, 200, 26);
    comboNomeEscalas->setMaxVisibleItems(20);
    comboTomEscalas = new QComboBox(this);
    comboTomEscalas->setObjectName(QStringLiteral("comboTomEscalas"));
    comboTomEscalas->setGeometry(xa + 208, y + 40, 94, 26);
    comboTomEscalas->setMaxVisibleItems(12);
    btnAnterior = botao(this, "btnAnterior", "fmPrincipal", "imgBtnAnterior", xa, y + 72);
    btnProximo = botao(this, "btnProximo", "fmPrincipal", "imgBtnProximo", xa + 38, y + 72);
    lblContadorPosicoes = new QLabel(this);
    lblContadorPosicoes->setObjectName(QStringLiteral("lblContadorPosicoes"));
    lblContadorPosicoes->setGeometry(xa, y + 56, 74, 15);
    lblContadorPosicoes->setAlignment(Qt::AlignCenter);
    lblForma = new QLabel(this);
    lblForma->setObjectName(QStringLiteral("lblForma"));
    lblForma->setGeometry(xa + 80, y + 56, 222, 15);
    btnOuvir = botao(this, "btnOuvir", "geral", "imgBotao", xa + 80, y + 72, QSize(100, 27));
    btnLimparBraco = botao(this, "btnLimparBraco", "geral", "imgBotao", xa + 186, y + 72, QSize(116, 27));

    listaImpressaoBox = new QListWidget(this);
    listaImpressaoBox->setObjectName(QStringLiteral("listaImpressao"));
    listaImpressaoBox->setGeometry(kXLista + 12, y + 20, 188, 86);
    // Several rows can be selected, and remover deletes them all.
    listaImpressaoBox->setSelectionMode(QAbstractItemView::ExtendedSelection);
    listaImpressaoBox->setTextElideMode(Qt::ElideRight);
    listaImpressaoBox->installEventFilter(this);
    // The list's four buttons stand in a column at x 706, 22 pixels apart.
    const int xb = kXLista + 206;
    const QSize pequeno(78, 21);
    btnAdicionar = botao(this, "btnAdicionar", "geral", "imgBotaoPequeno", xb, y + 19, pequeno);
    btnSubstituir = botao(this, "btnSubstituir", "geral", "imgBotaoPequeno", xb, y + 41, pequeno);
    btnRemover = botao(this, "btnRemover", "geral", "imgBotaoPequeno", xb, y + 63, pequeno);
    btnImprimir = botao(this, "btnImprimir", "geral", "imgBotaoPequeno", xb, y + 85, pequeno);
    // A pixel smaller than the other buttons, to fit their 78-pixel width.
    for (TVantorButton3D* b : {btnAdicionar, btnSubstituir, btnRemover, btnImprimir}) {
        b->SetTextFont(fonteBotao(11), Qt::white);
        b->SetTextShadedFont(fonteBotao(11), QColor(0x10, 0x10, 0x10));
    }

    mnuBolinha = new QMenu(this);
    mnuBolinha->setObjectName(QStringLiteral("mnuBolinha"));
    // aplicarTextos captions these by position: the root action must stay first and the delete
    // action second.
    QAction* tonica = mnuBolinha->addAction(QString());
    tonica->setObjectName(QStringLiteral("mnuBolinhaTonica"));
    QAction* deletar = mnuBolinha->addAction(QString());
    deletar->setObjectName(QStringLiteral("mnuBolinhaDeletar"));
    connect(tonica, &QAction::triggered, this, &TformPrincipal::escolherTonica);
    connect(deletar, &QAction::triggered, this, &TformPrincipal::deletarBolinha);

    // Goes through closeEvent, which asks before leaving.
    connect(btnSair, &TVantorButton3D::clicked, this, &QWidget::close);
    connect(btnMinimizar, &TVantorButton3D::clicked, this, &AplicacaoBrelvio::minimizarTudo);
    connect(btnAjuda, &TVantorButton3D::clicked, this, &TformPrincipal::abrirAjuda);
    connect(btnConfiguracoes, &TVantorButton3D::clicked, this, [this] { abrirConfiguracoes(false); });
    connect(btnInstrumento, &TVantorButton3D::clicked, this, [this] { abrirConfiguracoes(true); });
    connect(btnImportarCifra, &TVantorButton3D::clicked, this, &TformPrincipal::abrirImportacao);
    connect(btnBaseAcordes, &TVantorButton3D::clicked, this, &TformPrincipal::entrarModoAcordes);
    connect(btnExibicaoEscalas, &TVantorButton3D::clicked, this, &TformPrincipal::entrarModoEscalas);
    connect(editNomeAcorde, &QLineEdit::returnPressed, this, &TformPrincipal::confirmarNomeAcorde);
    // activated fires only on the user's choice, so the setCurrentIndex calls elsewhere never run
    // these handlers again.
    connect(comboBaseAcordes, &QComboBox::activated, this, &TformPrincipal::selecionarAcordeLista);
    connect(comboModoVisualizacao, &QComboBox::activated, this, &TformPrincipal::mudarModoVisualizacao);
    connect(comboCapo, &QComboBox::activated, this, &TformPrincipal::mudarCapo);
    connect(comboNomeEscalas, &QComboBox::activated, this, &TformPrincipal::mudarEscalaOuTom);
    connect(comboTomEscalas, &QComboBox::activated, this, &TformPrincipal::mudarEscalaOuTom);
    // A double click steps again, as a second click would.
    for (auto* seta : {btnProximo, btnAnterior, btnLimparBraco}) {
        auto acao = seta == btnProximo    ? &TformPrincipal::proximo
                    : seta == btnAnterior ? &TformPrincipal::anterior
                                          : &TformPrincipal::limparBraco;
        connect(seta, &TVantorButton3D::clicked, this, acao);
        connect(seta, &TVantorButton3D::duploClique, this, acao);
    }
    connect(btnOuvir, &TVantorButton3D::clicked, this, &TformPrincipal::ouvir);
    connect(btnAdicionar, &TVantorButton3D::clicked, this, &TformPrincipal::adicionar);
    connect(btnRemover, &TVantorButton3D::clicked, this, &TformPrincipal::remover);
    connect(btnSubstituir, &TVantorButton3D::clicked, this, &TformPrincipal::substituir);
    connect(btnImprimir, &TVantorButton3D::clicked, this, &TformPrincipal::abrirImpressao);
    // The row of the clicked item, which is also its index in listaImpressao.
    connect(listaImpressaoBox, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { clicarLinhaImpressao(listaImpressaoBox->row(item)); });
    criarTeclado();
}

// Tab follows the window as it reads, the title bar first, then the control
// bar column by column; hidden controls (the other mode's) are skipped.
void TformPrincipal::criarTeclado() {
    // Lets the link label take focus by Tab and by click, so its focus border can show.
    linkVantor->setFocusPolicy(Qt::StrongFocus);
    const std::initializer_list<QWidget*> ordem = {
        btnConfiguracoes,  btnImportarCifra,  linkVantor,       btnAjuda,         btnMinimizar,
        btnSair,           btnBaseAcordes,    btnExibicaoEscalas, comboModoVisualizacao, btnInstrumento, comboCapo,
        editNomeAcorde,    comboNomeEscalas,  comboBaseAcordes, comboTomEscalas,  btnAnterior,
        btnProximo,        btnOuvir,          btnLimparBraco,   listaImpressaoBox, btnAdicionar,
        btnSubstituir,     btnRemover,        btnImprimir,
    };
    QWidget* anterior = nullptr;
    // Chains each widget after the one before it, in the order listed.
    for (QWidget* w : ordem) {
        if (anterior != nullptr) QWidget::setTabOrder(anterior, w);
        anterior = w;
    }

    const auto atalho = [this](const QKeySequence& teclas, auto acao) {
        auto* a = new QShortcut(teclas, this);
        // Active anywhere in the window, whichever control has focus.
        a->setContext(Qt::WindowShortcut);
        connect(a, &QShortcut::activated, this, acao);
    };
    // A text field keeps its own arrows and Space: it takes them before any shortcut.
    atalho(QKeySequence(Qt::Key_Right), &TformPrincipal::proximo);
    atalho(QKeySequence(Qt::Key_PageDown), &TformPrincipal::proximo);
    atalho(QKeySequence(Qt::Key_Left), &TformPrincipal::anterior);
    atalho(QKeySequence(Qt::Key_PageUp), &TformPrincipal::anterior);
    atalho(QKeySequence(Qt::Key_Space), &TformPrincipal::ouvir);
    atalho(QKeySequence(Qt::Key_F1), &TformPrincipal::abrirAjuda);
    atalho(QKeySequence(Qt::CTRL | Qt::Key_P), &TformPrincipal::abrirImpressao);
    atalho(QKeySequence(Qt::CTRL | Qt::Key_I), &TformPrincipal::abrirImportacao);
}

void TformPrincipal::aplicarTextos() {
    const auto t = [this](const char* chave) { return textoQt(texto("fmPrincipal", chave)); };
    const auto g = [this](const char* chave) { return textoQt(texto("geral", chave)); };
    setWindowTitle(g("nomeAplicacao"));
    btnMinimizar->setToolTip(g("hintBtnMinimizar"));
    btnAjuda->setToolTip(g("hintBtnAjuda"));
    btnSair->setToolTip(t("hintBtnSair"));
    linkVantor->setToolTip(t("hintLinkVantor"));
    linkVantor->setAccessibleName(t("hintLinkVantor"));
    editNomeAcorde->setToolTip(t("hintEditNomeAcorde1"));
    btnOuvir->setToolTip(t("hintBtnOuvirAcorde"));
    btnAnterior->setToolTip(t("hintBtnSetas"));
    btnProximo->setToolTip(t("hintBtnSetas"));
    lblContadorPosicoes->setToolTip(t("hintLblContadorPosicoes"));
    btnAdicionar->setToolTip(t("hintBtnAdicionar"));
    btnRemover->setToolTip(t("hintBtnRemover"));
    btnSubstituir->setToolTip(t("hintBtnSubstituir"));
    btnImprimir->setToolTip(t("hintBtnImprimir"));
    comboBaseAcordes->setToolTip(t("hintComboBaseAcordes"));
    comboModoVisualizacao->setToolTip(t("hintComboModoVisualizacao"));
    btnConfiguracoes->setToolTip(t("hintBtnConfiguracoes"));
    btnImportarCifra->setToolTip(t("hintBtnImportarCifra"));
    editNomeAcorde->setText(t("editNomeAcorde"));
    // By position, matching the order the actions were added in criarControles.
    mnuBolinha->actions()[0]->setText(t("mnuBolinhaTonica"));
    mnuBolinha->actions()[1]->setText(t("mnuBolinhaDeletar"));
    comboCapo->setToolTip(t("hintComboCapo"));
    comboCapo->clear();
    // Item 0 is no capo and item k is a capo at fret k, each with its short form as data, so the
    // index equals the capo number that mudarCapo receives.
    comboCapo->addItem(t("comboCapoNenhum"), t("comboCapoNenhumCurto"));
    for (int k = 1; k <= capotraste::kCapoMaximo; ++k)
        comboCapo->addItem(t("comboCapoCasa").arg(k), t("comboCapoCasaCurto").arg(k));
    comboModoVisualizacao->clear();
    // Three label modes; scale mode removes the third and chord mode puts it back.
    comboModoVisualizacao->addItems(
        {t("comboVisualizacaoItem1"), t("comboVisualizacaoItem2"), t("comboVisualizacaoItem3")});
    const std::pair<TVantorButton3D*, const char*> legendas[] = {
        {btnOuvir, "btnOuvir"},         {btnConfiguracoes, "btnConfiguracoes"},
        {btnImportarCifra, "btnImportarCifra"}, {btnSubstituir, "btnSubstituir"},
        {btnAdicionar, "btnAdicionar"}, {btnRemover, "btnRemover"},
        {btnImprimir, "btnImprimir"},   {btnLimparBraco, "btnLimparBraco"},
        {btnBaseAcordes, "btnBaseAcordes"}, {btnExibicaoEscalas, "btnExibicaoEscalas"},
        {btnInstrumento, "btnInstrumento"},
    };
    for (const auto& [b, chave] : legendas) b->SetText(t(chave));
    // Runs after the instrument button's caption is set, since its width follows from that
    // caption.
    ajustarLinhaInstrumento();
    lblModoVisualizacao->setText(t("lblModoVisualizacao"));
    lblTextoEscalas->setText(t("lblTextoEscalas"));
    comboNomeEscalas->setPlaceholderText(t("comboNomeEscalas"));
    comboTomEscalas->setPlaceholderText(t("comboTomEscalas"));
}

// The instrument button and the capo box share the options panel's last row:
// the button is as wide as its caption in the loaded language (a pixel
// smaller where the box would have too little room), the box takes the rest
// and falls back on its short forms.
void TformPrincipal::ajustarLinhaInstrumento() {
    // The row runs from x 12 to x 163, with 3 pixels between the button and the box.
    constexpr int kEsquerda = 12;
    constexpr int kDireita = 163;
    constexpr int kEntre = 3;
    constexpr int kMargemLegenda = 12;
    constexpr int kAlturaBotao = 25;
    // Room for the box's short forms ("3fr", "3ª") beside its arrow.
    constexpr int kCaixaMinima = 60;
    const int y = kTopoBarra + 80;
    // Caption width in a given pixel size, plus 12 pixels of margin.
    const auto largura = [this](int fonte) {
        return QFontMetrics(fonteBotao(fonte)).horizontalAdvance(btnInstrumento->Text()) + kMargemLegenda;
    };
    int fonte = 12;
    // 148 pixels remain for the button and the box. When the caption at 12 pixels would leave the
    // box under 60, the font drops to 11.
    if (kDireita - kEsquerda - kEntre - largura(fonte) < kCaixaMinima) fonte = 11;
    // Capped at 148 - 60 = 88 pixels, so the box always keeps at least 60.
    const int botao = std::min(largura(fonte), kDireita - kEsquerda - kEntre - kCaixaMinima);
    const QSize tamanho(botao, kAlturaBotao);
    btnInstrumento->SetTextFont(fonteBotao(fonte), Qt::white);
    btnInstrumento->SetTextShadedFont(fonteBotao(fonte), QColor(0x10, 0x10, 0x10));
    btnInstrumento->SetImagemPressionada(pixmapIdioma("geral", "imgBotaoLargoPressionado")
                                             .scaled(tamanho, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    btnInstrumento->SetImagemSolta(
        pixmapIdioma("geral", "imgBotaoLargoSolto").scaled(tamanho, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    btnInstrumento->move(kEsquerda, y);
    // With an 88-pixel button the box starts at x 103 and is 60 pixels wide.
    const int x = kEsquerda + botao + kEntre;
    comboCapo->setGeometry(x, y + 1, kDireita - x, 22);
}

// The chord list as the chord manager has it now (typed chords join it);
// refilled only when it differs, so the user's place in it stays.
void TformPrincipal::preencherListaAcordes() {
    const ListaNomes& nomes = fachada().getNomesAcordes();
    // Compares the count and then each text, stopping at the first difference.
    bool igual = comboBaseAcordes->count() == nomes.tamanho();
    for (int i = 0; igual && i < nomes.tamanho(); ++i) igual = comboBaseAcordes->itemText(i) == textoQt(nomes.get(i));
    if (igual) return;
    comboBaseAcordes->clear();
    for (const std::string& nome : nomes) comboBaseAcordes->addItem(textoQt(nome));
}

void TformPrincipal::preencherListas() {
    preencherListaAcordes();
    comboNomeEscalas->clear();
    for (const std::string& nome : fachada().getNomesEscalas()) comboNomeEscalas->addItem(textoQt(nome));
    comboTomEscalas->clear();
    for (const std::string& nome : fachada().getTons()) comboTomEscalas->addItem(textoQt(nome));
    // All three start with no selection.
    comboBaseAcordes->setCurrentIndex(-1);
    comboNomeEscalas->setCurrentIndex(-1);
    comboTomEscalas->setCurrentIndex(-1);
}

void TformPrincipal::aplicarModoConfigurado() {
    // Any non-zero stored value means scale mode.
    if (fachada().getExibicaoEscalas() != 0) {
        exibicaoEscalas = false;
        entrarModoEscalas();
    } else {
        entrarModoAcordes();
    }
    // Applies the label combo's mode to the neck in either mode.
    mudarModoVisualizacao(comboModoVisualizacao->currentIndex());
}

void TformPrincipal::aplicarConfiguracoesMantidas() {
    try {
        // The second value is always 0 here; a failure leaves the program running without sound.
        ConfiguracoesMantidas::getInstancia()->definirValores(fachada().getDriver(), 0, fachada().getPosicaoBraco());
    } catch (const DException&) {
        // The program runs without sound rather than not at all.
    }
}

void TformPrincipal::tamanharAreaDisparo() {
    // Nothing to size without an instrument or a neck table; the area always spans the neck's
    // whole width.
    if (fachada().getInstrumentoAtual() == nullptr) return;
    if (const geometriaBraco::TabelaBraco* tabela = braco().tabelaAtual())
        areaDisparo->setGeometry(0, tabela->topoAreaClique, vista->width(), tabela->alturaAreaClique);
}

void TformPrincipal::showEvent(QShowEvent* evento) {
    QWidget::showEvent(evento);
    // Centred on the primary screen only when the program itself shows the window, not when the
    // window system restores it.
    if (const QScreen* tela = QGuiApplication::primaryScreen(); tela != nullptr && !evento->spontaneous()) {
        QRect area = frameGeometry();
        area.moveCenter(tela->availableGeometry().center());
        move(area.topLeft());
    }
    // The keyboard starts where a chord is typed or a scale is picked.
    if (!evento->spontaneous() && focusWidget() == nullptr) {
        QWidget* inicio = exibicaoEscalas ? static_cast<QWidget*>(comboNomeEscalas) : editNomeAcorde;
        inicio->setFocus();
    }
    // Queued with a zero delay, so the wizard opens only once the window is on screen.
    if (primeiroUso) QTimer::singleShot(0, this, &TformPrincipal::primeiroUsoAoMostrar);
}

void TformPrincipal::primeiroUsoAoMostrar() {
    // A second queued call finds the flag already cleared and does nothing.
    if (!primeiroUso) return;
    primeiroUso = false;
    const int dispositivo = assistenteDriver ? assistenteDriver() : -1;
    // No wizard or no choice (-1) keeps the built-in synthesizer, device 0.
    fachada().setDriver(dispositivo == -1 ? 0 : dispositivo);
    // Entering the configured mode again needs the other mode first.
    exibicaoEscalas = fachada().getExibicaoEscalas() == 0;
    aplicarModoConfigurado();
    aplicarConfiguracoesMantidas();
}

// Painting and moving ------------------------------------------------------------

void TformPrincipal::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    pintor.fillRect(rect(), QColor(0x1D, 0x20, 0x26));
    pintor.drawPixmap(0, 0, figuras.barraSuperior);
    pintor.drawPixmap(0, kTopoBarra, figuras.barraInferior);
    pintor.drawPixmap(0, kTopoBarra, figuras.opcoes);
    // Scale mode draws only the scale panel over the lower bar; chord mode draws the chord panel
    // and the print-list panel.
    if (exibicaoEscalas) {
        pintor.drawPixmap(kXAcordes, kTopoBarra, figuras.escalas);
    } else {
        pintor.drawPixmap(kXAcordes, kTopoBarra, figuras.acordes);
        pintor.drawPixmap(kXLista, kTopoBarra, figuras.listaImpressao);
    }
}

void TformPrincipal::mousePressEvent(QMouseEvent* evento) {
    // Keeps the press point's offset from the window's top-left corner, so a drag moves the window
    // without a jump.
    if (evento->button() == Qt::LeftButton) inicioArrasto = evento->globalPosition().toPoint() - pos();
    QWidget::mousePressEvent(evento);
}

void TformPrincipal::mouseMoveEvent(QMouseEvent* evento) {
    if (evento->buttons() & Qt::LeftButton) move(evento->globalPosition().toPoint() - inicioArrasto);
    QWidget::mouseMoveEvent(evento);
}

bool TformPrincipal::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::MouseButtonPress) {
        auto* mouse = static_cast<QMouseEvent*>(evento);
        const QPoint global = mouse->globalPosition().toPoint();
        if (objeto == areaDisparo) {
            // Adds the area's position to convert its coordinates into the neck's, the space that
            // cliqueAreaDisparo and the model work in.
            cliqueAreaDisparo(mouse->position().toPoint() + areaDisparo->pos(), mouse->button(), global);
            // Consumed, so the area and the neck never handle the press themselves.
            return true;
        }
        if (objeto == vista) {
            cliqueBraco(mouse->position().toPoint(), mouse->button(), global);
            return true;
        }
        if (objeto == linkVantor && mouse->button() == Qt::LeftButton) {
            linkVantor->setFocus(Qt::MouseFocusReason);
            abrirLink();
            return true;
        }
        // Not consumed: the field still handles the click first.
        if (objeto == editNomeAcorde) {
            // After the field has placed its cursor, so that the selection stays.
            QTimer::singleShot(0, editNomeAcorde, &QLineEdit::selectAll);
        }
    }
    if (evento->type() == QEvent::KeyPress && objeto == linkVantor) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter || tecla == Qt::Key_Space) {
            abrirLink();
            return true;
        }
    }
    // Accepting the override keeps the Space shortcut (ouvir) from taking the key while the link
    // has focus, so the KeyPress above opens the link instead.
    if (evento->type() == QEvent::ShortcutOverride && objeto == linkVantor &&
        static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Space) {
        evento->accept();
        return true;
    }
    if (evento->type() == QEvent::KeyPress && objeto == listaImpressaoBox) {
        // Delete removes every selected row from both lists.
        if (static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Delete) {
            remover();
            return true;
        }
    }
    return QWidget::eventFilter(objeto, evento);
}

// The chord on the neck -------------------------------------------------------------

void TformPrincipal::nomearAcordeBraco() {
    // Names the chord the neck shows. When the facade accepts it, the list is refilled and
    // selected and the field shows the facade's name; the counter is refreshed in every case.
    const Posicao* posicao = braco().getPosicao();
    if (posicao != nullptr && fachada().setAcorde(posicao->getNome().c_str())) {
        preencherListaAcordes();
        comboBaseAcordes->setCurrentIndex(fachada().getIndiceAcorde());
        editNomeAcorde->setText(textoQt(fachada().getNomeAcordeAtual()));
    }
    atualizarContador();
}

void TformPrincipal::selecionarAcordeBraco() {
    // Unlike nomearAcordeBraco, this neither refills the list nor uses the facade's name: it
    // selects the row with exactly the neck's name and shows that name.
    editNomeAcorde->setText(aparado(editNomeAcorde->text()));
    const Posicao* posicao = braco().getPosicao();
    if (posicao == nullptr) return;
    const std::string nome = posicao->getNome();
    if (!fachada().setAcorde(nome.c_str())) return;
    const auto& nomes = fachada().getNomesAcordes();
    for (int i = 0; i < nomes.tamanho(); ++i) {
        if (nomes.get(i) == nome) {
            comboBaseAcordes->setCurrentIndex(i);
            break;
        }
    }
    editNomeAcorde->setText(textoQt(nome));
}

bool TformPrincipal::mostrarPosicaoAtual() {
    // A position with every string muted is refused with a message, and the caller then names the
    // neck's chord instead.
    if (todasCordasSemNota(fachada().getPosicaoAcordeAtual())) {
        FachadaGUI::getInstancia()->confirmar(texto("fmPrincipal", "erroGeracao"));
        return false;
    }
    braco().mostrarPosicaoAtual();
    atualizarContador();
    vista->update();
    return true;
}

void TformPrincipal::mostrarSelecaoAcorde() {
    preencherListaAcordes();
    comboBaseAcordes->setCurrentIndex(fachada().getIndiceAcorde());
    editNomeAcorde->setText(textoQt(fachada().getNomeAcordeAtual()));
}

void TformPrincipal::atualizarContador() {
    // Scale mode shows no counter.
    lblContadorPosicoes->setText(exibicaoEscalas ? QString()
                                                 : textoQt(textoContadorPosicoes(fachada(), braco().getPosicao())));
    // Under a capo: the sounding chord and the shape the fingers make.
    const std::string forma =
        exibicaoEscalas || fachada().getIndiceAcorde() < 0 ? std::string() : fachada().getNomeFormaAtual();
    lblForma->setText(forma.empty() ? QString()
                                    : textoQt(texto("fmPrincipal", "textoForma"))
                                          .arg(textoQt(fachada().getNomeAcordeAtual()), textoQt(forma)));
}

// Stops any sound first; the capo is the combo index, from 0 to kCapoMaximo.
void TformPrincipal::mudarCapo(int capo) {
    braco().pararReproducao();
    fachada().setCapo(capo);
    comboCapo->setCurrentIndex(capo);
    // The neck lays the bar and finds the chord again under the new capo;
    // a scale is laid out again above it.
    braco().setOrientacao(braco().getOrientacao());
    if (exibicaoEscalas && braco().exibindoEscala()) {
        // Deselecting first makes mudarEscalaOuTom select the scale from the combos again under
        // the new capo.
        fachada().desselecionarEscala();
        mudarEscalaOuTom();
    }
    atualizarContador();
    vista->update();
}

void TformPrincipal::garantirPosicaoConhecida() {
    // Adds the neck's position to the facade when unknown, then makes it the current one.
    Posicao* posicao = braco().getPosicao();
    if (!fachada().existePosicao(posicao)) fachada().adicionarPosicao(posicao);
    fachada().encontrarPosicao(posicao);
}

void TformPrincipal::mostrarAviso(const std::string& chave) {
    // Does nothing when no notice window exists.
    if (TformAviso* aviso = TformAviso::atual()) aviso->mostrar(texto("fmPrincipal", chave.c_str()));
}

// Chord mode ----------------------------------------------------------------------

void TformPrincipal::confirmarNomeAcorde() {
    braco().pararReproducao();
    QString digitado = aparado(editNomeAcorde->text());
    // An empty or all-blank entry is ignored without a message.
    if (digitado.isEmpty()) return;
    // Only the first character is raised: "am7" becomes "Am7".
    digitado[0] = digitado[0].toUpper();
    editNomeAcorde->setText(digitado);
    if (!fachada().setAcorde(texto1252De(digitado).c_str())) {
        if (TformAviso* aviso = TformAviso::atual()) {
            // The notice also carries the path of the chord-name help.
            aviso->mostrar(texto("fmPrincipal", "msgErroSintaxe"),
                           Plataforma::atual().diretorioPrograma() + texto("parametros", "caminhoAjudaAcordes"));
        }
        return;
    }
    // A chord that cannot be played leaves the neck's chord selected.
    if (!mostrarPosicaoAtual()) {
        nomearAcordeBraco();
        return;
    }
    // The typed chord may be new to the list: it joins it for this run.
    mostrarSelecaoAcorde();
}

void TformPrincipal::selecionarAcordeLista(int indice) {
    // Ignores -1, the index of an empty selection.
    if (indice < 0) return;
    braco().pararReproducao();
    fachada().setAcorde(indice);
    // An index the facade cannot select leaves the neck as it was.
    if (fachada().getAcordeAtual() == nullptr) return;
    if (!mostrarPosicaoAtual()) {
        nomearAcordeBraco();
        return;
    }
    mostrarSelecaoAcorde();
}

void TformPrincipal::proximo() { passo(true); }

void TformPrincipal::anterior() { passo(false); }

void TformPrincipal::passo(bool adiante) {
    braco().pararReproducao();
    if (exibicaoEscalas) {
        // -1 means no other scale position, and the neck is left as it is.
        const int32_t posicao = adiante ? fachada().proximaPosicaoEscala() : fachada().posicaoAnteriorEscala();
        if (posicao != -1) braco().mostrarEscala();
    } else if (fachada().getIndiceAcorde() != -1) {
        if (adiante) {
            fachada().proximaPosicao();
        } else {
            fachada().posicaoAnterior();
        }
        mostrarPosicaoAtual();
    }
    vista->update();
}

// Play is Stop while something sounds; the sound goes on from the neck's
// timer, so the window keeps answering meanwhile.
void TformPrincipal::ouvir() {
    // Pressing while the neck plays stops it, so one button serves as both Play and Stop.
    if (braco().tocando()) {
        braco().pararReproducao();
        return;
    }
    if (!exibicaoEscalas) {
        try {
            braco().tocarAcorde();
        } catch (const MidiDesabilitadoException&) {
            Plataforma::atual().mostrarMensagem(texto("fmPrincipal", "msgPlacaDesconfigurada"),
                                                texto("geral", "nomeAplicacao"), BotoesMensagem::Ok);
        }
        return;
    }
    braco().tocarEscala();
}

// Connected to the neck's playback signal; the caption and the hint follow each start and stop.
void TformPrincipal::mostrarReproducao(bool tocando) {
    btnOuvir->SetText(textoQt(texto("fmPrincipal", tocando ? "btnParar" : "btnOuvir")));
    btnOuvir->setToolTip(textoQt(texto("fmPrincipal", tocando              ? "hintBtnParar"
                                                      : exibicaoEscalas ? "hintBtnOuvirEscala"
                                                                        : "hintBtnOuvirAcorde")));
}

void TformPrincipal::mudarModoVisualizacao(int indice) {
    if (indice < 0) return;
    // The combo's index is passed to the neck as the label mode, then the neck redraws the labels
    // of whatever it shows.
    braco().setModoVisualizacao(indice);
    if (exibicaoEscalas) {
        braco().desenharRotulosEscala();
    } else {
        braco().desenharPosicao();
    }
    vista->update();
}

void TformPrincipal::cliqueAreaDisparo(QPoint ponto, Qt::MouseButton botao, QPoint global) {
    // Clicks on the strings change nothing in scale mode.
    if (exibicaoEscalas) return;
    if (botao == Qt::RightButton) {
        if (braco().temBolinha(ponto.x(), ponto.y())) {
            // Kept for the dot menu, whose actions work on this point.
            cliqueBolinha = ponto;
            mnuBolinha->popup(global);
        }
        return;
    }
    // When the model reports true, the neck is cleared and redrawn before the chord is named
    // again.
    if (braco().clicar(ponto.x(), ponto.y())) {
        braco().limpar();
        braco().desenharPosicao();
    }
    nomearAcordeBraco();
    vista->update();
}

void TformPrincipal::cliqueBraco(QPoint, Qt::MouseButton botao, QPoint global) {
    if (exibicaoEscalas) return;
    if (botao == Qt::RightButton) {
        // A right click elsewhere on the neck opens the same menu without updating cliqueBolinha,
        // so its actions work on the last dot right-clicked on the strings.
        mnuBolinha->popup(global);
        return;
    }
    nomearAcordeBraco();
}

void TformPrincipal::escolherTonica() {
    // The chord is named again only when the neck changed.
    if (braco().escolherTonica(cliqueBolinha.x(), cliqueBolinha.y())) nomearAcordeBraco();
    vista->update();
}

void TformPrincipal::deletarBolinha() {
    if (braco().deletarBolinha(cliqueBolinha.x(), cliqueBolinha.y())) nomearAcordeBraco();
    vista->update();
}

void TformPrincipal::limparBraco() {
    // Scale mode clears before preparing; chord mode prepares before clearing.
    if (exibicaoEscalas) {
        braco().limpar();
        braco().prepararTroca();
    } else {
        braco().prepararTroca();
        braco().limpar();
    }
    atualizarContador();
    vista->update();
}

// The print list ------------------------------------------------------------------

std::string TformPrincipal::nomeLinhaNova() const {
    // Requires a position on the neck. Without a marked string (-1), the line takes the position's
    // own name; otherwise the facade's current chord name.
    const Posicao* posicao = vista->modelo().getPosicao();
    if (posicao->getCordaMarcada() < 0) return posicao->getNome();
    return fachada().getNomeAcordeAtual();
}

void TformPrincipal::adicionar() {
    ModeloBraco& b = braco();
    // Needs at least one sounding note and a fingering; otherwise nothing is added and nothing is
    // shown.
    if (!b.temNotaSoando() || !b.temDedos()) return;
    try {
        const std::string linha = nomeLinhaNova();
        // A separate entry that records the capo it was added under.
        auto entrada = std::make_unique<Posicao>(*b.getPosicao());
        entrada->setCapo(fachada().getCapo());
        listaImpressao.addElement(std::move(entrada));
        // Appended to both lists, keeping the rows in step.
        listaImpressaoBox->addItem(textoQt(linha));
        garantirPosicaoConhecida();
    } catch (const AcordeNaoSelecionadoException&) {
        mostrarAviso("msgAcordeNaoSelecionado");
    }
}

void TformPrincipal::remover() {
    // From the last selected line up, so that the rows still to go keep their places.
    std::vector<int> linhas;
    for (const QListWidgetItem* item : listaImpressaoBox->selectedItems()) linhas.push_back(listaImpressaoBox->row(item));
    std::sort(linhas.begin(), linhas.end(), std::greater<int>());
    for (const int linha : linhas) {
        delete listaImpressaoBox->takeItem(linha);
        // The same row leaves both lists.
        listaImpressao.removeElement(linha);
    }
}

void TformPrincipal::substituir() {
    ModeloBraco& b = braco();
    const int linha = listaImpressaoBox->currentRow();
    // Needs a non-empty list, a sounding note, a current row and at least one selected row.
    if (listaImpressao.size() == 0 || !b.temNotaSoando() || linha < 0 ||
        listaImpressaoBox->selectedItems().isEmpty())
        return;
    if (!b.temDedos()) {
        // A shape without a fingering is refused with a message, and the neck's chord is selected
        // in its place.
        Plataforma::atual().mostrarMensagem(texto("fmPrincipalAbaAcordes", "msgAcordeInexequivel"),
                                            texto("geral", "tituloAtencao"), BotoesMensagem::Ok);
        selecionarAcordeBraco();
        return;
    }
    try {
        // Returns with no chord selected, before anything is replaced.
        if (fachada().getIndiceAcorde() == -1) return;
        garantirPosicaoConhecida();
        Posicao entrada(*b.getPosicao());
        entrada.setCapo(fachada().getCapo());
        listaImpressao.setElement(linha, &entrada);
        // The row takes the chord list's current text as its name.
        listaImpressaoBox->item(linha)->setText(comboBaseAcordes->currentText());
    } catch (const AcordeNaoSelecionadoException&) {
        mostrarAviso("msgAcordeNaoSelecionado");
    }
}

void TformPrincipal::clicarLinhaImpressao(int linha) {
    // Ignores rows outside the list.
    if (linha < 0 || linha >= listaImpressao.size()) return;
    // The entry is shown as the chord manager knows it, so work on a copy.
    const Posicao entrada(*listaImpressao.getElement(linha));
    // The entry shows under the capo it was added with.
    if (entrada.getCapo() != fachada().getCapo() && entrada.getCapo() <= capotraste::kCapoMaximo)
        mudarCapo(entrada.getCapo());
    // A name the facade no longer accepts leaves the neck as it was.
    if (!fachada().setAcorde(entrada.getNome().c_str())) return;
    Posicao copia(entrada);
    if (!fachada().existePosicao(&copia)) fachada().adicionarPosicao(&copia);
    fachada().encontrarPosicao(&copia);
    // Shows the copy with the current chord's root, then names it as any neck chord.
    braco().mostrarPosicao(&copia, fachada().getClasseRaizAcordeAtual(), false);
    nomearAcordeBraco();
    vista->update();
}

void TformPrincipal::adicionarCifraImpressao(const std::string& cifra, bool forcar, int capo) {
    GerenciadorAcordes& acordes = *GerenciadorAcordes::getInstancia();
    const int capoJanela = fachada().getCapo();
    // kCapoDaJanela stands for the window's current capo; any capo outside 0 to kCapoMaximo is
    // ignored.
    if (capo == kCapoDaJanela) capo = capoJanela;
    if (capo < 0 || capo > capotraste::kCapoMaximo) return;
    // Another capo only while this chord is taken: the window keeps its own.
    struct CapoDeVolta {
        GerenciadorAcordes& acordes;
        int capo;
        // Runs on every exit from this function, the early returns included, and puts the window's
        // capo back.
        ~CapoDeVolta() { acordes.setCapo(capo); }
    } deVolta{acordes, capoJanela};
    acordes.setCapo(capo);
    // The chord is looked up under the requested capo.
    if (!fachada().setAcorde(cifra.c_str())) return;
    preencherListaAcordes();
    try {
        bool adicionar = true;
        // Without forcar, a line with the same name and the same capo blocks the addition: "C" at
        // capo 2 twice adds one line, while "C" at capo 0 and at capo 2 adds two.
        if (!forcar) {
            const std::string nome = fachada().getNomeAcordeAtual();
            // Thrown to skip straight to the catch, which adds nothing.
            if (fachada().getIndiceAcorde() == -1) throw AcordeNaoSelecionadoException();
            for (int i = 0; i < listaImpressaoBox->count() && adicionar; ++i) {
                adicionar = texto1252De(listaImpressaoBox->item(i)->text()) != nome ||
                            listaImpressao.getElement(i)->getCapo() != capo;
            }
        }
        if (adicionar) {
            const auto* posicao = dynamic_cast<const Posicao*>(fachada().getPosicaoAcordeAtual());
            if (posicao != nullptr) {
                auto entrada = std::make_unique<Posicao>(*posicao);
                entrada->setCapo(capo);
                listaImpressao.addElement(std::move(entrada));
                listaImpressaoBox->addItem(textoQt(fachada().getNomeAcordeAtual()));
            }
        }
    } catch (const AcordeNaoSelecionadoException&) {
        // Nothing selected: nothing to add.
    }
    // The chord selection, the field and the chord list are left empty whatever was added.
    acordes.limparSelecao();
    editNomeAcorde->clear();
    comboBaseAcordes->setCurrentIndex(-1);
    atualizarContador();
}

void TformPrincipal::limparListaImpressao() {
    // Both lists are cleared together, keeping them in step.
    listaImpressaoBox->clear();
    listaImpressao.clear();
}

std::vector<std::string> TformPrincipal::nomesListaImpressao() const {
    std::vector<std::string> nomes;
    // In the program's single-byte text, in row order.
    for (int i = 0; i < listaImpressaoBox->count(); ++i) nomes.push_back(texto1252De(listaImpressaoBox->item(i)->text()));
    return nomes;
}

// Modes -------------------------------------------------------------------------

void TformPrincipal::ajustarBotoesModo() {
    // The active mode's caption is yellow. The other is white, or the window colour when that
    // colour is light (lightness above 128).
    const QColor ativo(0xFF, 0xD2, 0x3C);
    const QColor normal = palette().color(QPalette::Window).lightness() > 128 ? palette().color(QPalette::Window)
                                                                               : QColor(Qt::white);
    btnExibicaoEscalas->SetTextFontColor(exibicaoEscalas ? ativo : normal);
    btnBaseAcordes->SetTextFontColor(exibicaoEscalas ? normal : ativo);
}

void TformPrincipal::entrarModoEscalas() {
    // Does nothing when already in scale mode.
    if (exibicaoEscalas) return;
    braco().pararReproducao();
    exibicaoEscalas = true;
    ajustarBotoesModo();
    lblTextoEscalas->show();
    comboNomeEscalas->setCurrentIndex(-1);
    comboTomEscalas->setCurrentIndex(-1);
    comboNomeEscalas->setToolTip(textoQt(texto("fmPrincipal", "hintComboNomeEscalas")));
    comboTomEscalas->setToolTip(textoQt(texto("fmPrincipal", "hintComboTomEscalas")));
    comboNomeEscalas->show();
    comboTomEscalas->show();
    editNomeAcorde->hide();
    btnOuvir->setToolTip(textoQt(texto("fmPrincipal", "hintBtnOuvirEscala")));
    btnAnterior->setToolTip(textoQt(texto("fmPrincipal", "hintBtnSetasEscalas")));
    btnProximo->setToolTip(btnAnterior->toolTip());
    // The third label mode is not offered with scales: when chosen it falls back to the first, and
    // the item is then removed.
    if (comboModoVisualizacao->currentIndex() == 2) {
        comboModoVisualizacao->setCurrentIndex(0);
        braco().setModoVisualizacao(0);
    }
    if (comboModoVisualizacao->count() == 3) comboModoVisualizacao->removeItem(2);
    for (QWidget* w : std::initializer_list<QWidget*>{comboBaseAcordes, listaImpressaoBox, btnAdicionar, btnRemover,
                                                      btnImprimir, btnSubstituir})
        w->hide();

    ModeloBraco& b = braco();
    b.limpar();
    b.limparBraco();
    // The position is read before restaurarEscala and set again afterwards, so the scale reopens
    // where it was.
    const int32_t posicao = fachada().getPosicaoAtual();
    areaDisparo->setCursor(Qt::ArrowCursor);
    b.restaurarEscala();
    try {
        if (const auto escala = fachada().getEscala()) {
            // Selects the facade's scale and key in the combos; a name not found leaves that combo
            // at -1.
            comboNomeEscalas->setCurrentIndex(comboNomeEscalas->findText(textoQt(escala->getNome())));
            comboTomEscalas->setCurrentIndex(comboTomEscalas->findText(textoQt(fachada().getTom())));
        }
    } catch (const DException&) {
        // Nothing to select: the lists stay empty.
    }
    try {
        fachada().setPosicaoAtual(posicao);
    } catch (const DException&) {
    }
    b.mostrarEscala();
    b.desenharRotulosEscala();
    atualizarContador();
    update();
    vista->update();
}

void TformPrincipal::entrarModoAcordes() {
    // Does nothing when already in chord mode.
    if (!exibicaoEscalas) return;
    braco().pararReproducao();
    exibicaoEscalas = false;
    ajustarBotoesModo();
    lblTextoEscalas->hide();
    comboNomeEscalas->hide();
    comboTomEscalas->hide();
    btnOuvir->setToolTip(textoQt(texto("fmPrincipal", "hintBtnOuvirAcorde")));
    btnAnterior->setToolTip(textoQt(texto("fmPrincipal", "hintBtnSetas")));
    btnProximo->setToolTip(btnAnterior->toolTip());

    // A chosen key is passed to the facade before the scale is dropped.
    if (comboTomEscalas->currentIndex() >= 0) {
        fachada().setTom(texto1252De(comboTomEscalas->currentText()));
        try {
            fachada().setPosicaoAtual(fachada().getPosicaoAtual());
        } catch (const DException&) {
        }
    }
    ModeloBraco& b = braco();
    b.limpar();
    b.prepararTroca();
    fachada().desselecionarEscala();
    b.restaurarPosicao();
    b.desenharPosicao();

    editNomeAcorde->setReadOnly(false);
    editNomeAcorde->setText(textoQt(texto("fmPrincipal", "editNomeAcorde")));
    editNomeAcorde->setToolTip(textoQt(texto("fmPrincipal", "hintEditNomeAcorde1")));
    editNomeAcorde->show();
    comboBaseAcordes->setCurrentIndex(-1);
    comboBaseAcordes->setToolTip(textoQt(texto("fmPrincipal", "hintComboBaseAcordes")));
    for (QWidget* w : std::initializer_list<QWidget*>{comboBaseAcordes, btnAnterior, btnProximo, btnAdicionar,
                                                      btnRemover, btnSubstituir, btnImprimir, btnLimparBraco,
                                                      listaImpressaoBox})
        w->show();
    areaDisparo->setCursor(Qt::PointingHandCursor);
    // Puts back the third label mode that scale mode removed.
    if (comboModoVisualizacao->count() == 2)
        comboModoVisualizacao->addItem(textoQt(texto("fmPrincipal", "comboVisualizacaoItem3")));

    // Names the chord the neck shows, then selects it in the list and the field by its exact name.
    nomearAcordeBraco();
    selecionarAcordeBraco();
    // With no selection this clears the chord manager's too: the arrows must not
    // step through a chord that the field and the list no longer show.
    fachada().setAcorde(comboBaseAcordes->currentIndex());
    atualizarContador();
    update();
    vista->update();
}

// Scale mode ----------------------------------------------------------------------

std::string TformPrincipal::getTomSelecionado() const {
    // Empty when the key combo does not exist yet or nothing is chosen in it.
    if (comboTomEscalas == nullptr || comboTomEscalas->currentIndex() < 0) return std::string();
    return texto1252De(comboTomEscalas->currentText());
}

void TformPrincipal::mudarEscalaOuTom() {
    braco().pararReproducao();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Does nothing until both a scale and a key are chosen.
    if (comboNomeEscalas->currentIndex() >= 0 && comboTomEscalas->currentIndex() >= 0) {
        try {
            fachada().selecionarEscala(texto1252De(comboNomeEscalas->currentText()));
            fachada().setPosicaoAtual(fachada().getPosicaoAtual());
            braco().mostrarEscala();
        } catch (const NotFoundException&) {
            braco().limpar();
            Plataforma::atual().mostrarMensagem(texto("exception", "escalaImpossivel"), std::string(),
                                                BotoesMensagem::Ok);
        }
    }
    // Restored on both the success and the not-found path.
    QApplication::restoreOverrideCursor();
    vista->update();
}

// Other windows -------------------------------------------------------------------

void TformPrincipal::abrirConfiguracoes(bool peloInstrumento) {
    braco().pararReproducao();
    // Records whether the settings were opened from the instrument button.
    abertoPeloInstrumento = peloInstrumento;
    if (!aberturaConfiguracoes) return;
    // The callback returns true when something changed; only then is the window brought up to
    // date.
    if (aberturaConfiguracoes()) aposConfiguracoes();
}

void TformPrincipal::aposConfiguracoes() {
    braco().setOrientacao(ConfiguracoesMantidas::getInstancia()->getOrientacao());
    const InstrumentoCordas* atual = fachada().getInstrumentoAtual();
    const InstrumentoCordas* anterior = fachada().getInstrumentoAnterior();
    // The same tuning with at least as many strings and frets keeps the print list as it is; any
    // other change remakes it.
    const bool mesmaAfinacao = atual != nullptr && anterior != nullptr &&
                               atual->getAfinacao() == anterior->getAfinacao() &&
                               atual->getNumeroCordas() >= anterior->getNumeroCordas() &&
                               atual->getNumeroCasas() >= anterior->getNumeroCasas();
    // The print list is remade by tuning, not by instrument name: an edited
    // instrument keeps its name under a new tuning, and an instrument may come
    // back after the list was made on another.
    if (atual != nullptr && !mesmaAfinacao) {
        // Each entry under its own capo; the window's comes back afterwards.
        GerenciadorAcordes& acordes = *GerenciadorAcordes::getInstancia();
        // Each entry is looked up again by name under its own capo and replaced with the new
        // instrument's position; a name the facade rejects keeps its old entry.
        for (int i = 0; i < listaImpressao.size(); ++i) {
            const std::string nome = listaImpressao.getElement(i)->getNome();
            const int capo = listaImpressao.getElement(i)->getCapo();
            acordes.setCapo(capo);
            if (!fachada().setAcorde(nome.c_str())) continue;
            if (const auto* nova = dynamic_cast<const Posicao*>(fachada().getPosicaoAcordeAtual())) {
                Posicao entrada(*nova);
                entrada.setCapo(capo);
                listaImpressao.setElement(i, &entrada);
            }
        }
        // The chord manager's capo goes back to the window's own.
        acordes.setCapo(fachada().getCapo());
    }
    if (exibicaoEscalas) {
        if (braco().exibindoEscala()) {
            fachada().desselecionarEscala();
            mudarEscalaOuTom();
        }
    } else if (braco().temNotaSoando()) {
        selecionarAcordeLista(comboBaseAcordes->currentIndex());
        mostrarPosicaoAtual();
    }
    tamanharAreaDisparo();
    vista->update();
}

void TformPrincipal::abrirImpressao() {
    braco().pararReproducao();
    if (aberturaImpressao) aberturaImpressao();
}

void TformPrincipal::abrirImportacao() {
    braco().pararReproducao();
    if (aberturaImportacao) aberturaImportacao();
}

void TformPrincipal::abrirAjuda() {
    braco().pararReproducao();
    abrirDocumentoAjuda(Plataforma::atual().diretorioPrograma() + texto("parametros", "caminhoAjuda"));
}

void TformPrincipal::abrirLink() {
    Plataforma& plataforma = Plataforma::atual();
    bool aberto = false;
    try {
        // Either a false return or a DException shows the same message.
        aberto = plataforma.abrirDocumento(texto("parametros", "urlVantor"));
    } catch (const DException&) {
        aberto = false;
    }
    if (!aberto)
        plataforma.mostrarMensagem(texto("geral", "erroAbrirNavegador"), texto("geral", "nomeAplicacao"),
                                   BotoesMensagem::Ok);
}

// Closing -------------------------------------------------------------------------

void TformPrincipal::closeEvent(QCloseEvent* evento) {
    braco().pararReproducao();
    // Anything but Yes keeps the window open.
    const RespostaMensagem resposta = Plataforma::atual().mostrarMensagem(
        texto("fmPrincipal", "msgConfirmacaoSaida"), std::string(), BotoesMensagem::SimNao);
    if (resposta != RespostaMensagem::Sim) {
        evento->ignore();
        return;
    }
    // The label mode is stored before saving, so the save includes it.
    fachada().setVisualAcordes(comboModoVisualizacao->currentIndex());
    // A failed save (a full disk, a read-only folder) is told; the user may
    // try again or stay in the program rather than lose the settings unawares.
    while (!fachada().salvarConfiguracao(exibicaoEscalas)) {
        const RespostaMensagem repetir = Plataforma::atual().mostrarMensagem(
            fachada().getFalhaConfiguracao() + "\r\n" + texto("exception", "perguntaRepetir"),
            texto("geral", "nomeAplicacao"), BotoesMensagem::SimNao);
        if (repetir != RespostaMensagem::Sim) {
            evento->ignore();
            return;
        }
    }
    evento->accept();
}
