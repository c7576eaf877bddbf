/*
 * Builds the settings dialog once, with four tabbed pages: neck orientation, instruments, MIDI
 * devices and language. Each non-spontaneous showing reloads their state from the facade, the MIDI
 * output and the kept configuration. New and edited instruments go through one TformInstrumento
 * editor and the facade, and the list is then rebuilt from the facade's names. A removal instead
 * updates nomes, the list, linhaAtual and the kept line in place. The orientation reaches
 * ConfiguracoesMantidas when the user leaves the neck page and again on confirm. confirmar writes
 * the device, the instrument line, the orientation and the language, then calls aplicar().
 */
#include "ui/TformConfiguracoes.h"

#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QShowEvent>
#include <QTabWidget>

#include "core/Fachada.h"
#include "scales/FachadaGUI.h"
#include "core/base/GerenciadorIdiomas.h"
#include "core/base/Plataforma.h"
#include "core/base/Texto1252.h"
#include "harmony/Rotulos.h"
#include "instruments/GerenciadorInstrumentos.h"
#include "instruments/InstrumentoCordas.h"
#include "sound/SaidaMIDI.h"
#include "ui/AssistenteDriver.h"
#include "ui/TVantorButton3D.h"
#include "ui/TextoQt.h"
#include "ui/TformInstrumento.h"

namespace {

// Language-file section for every caption of this dialog, also passed to the base dialog as its
// name.
constexpr const char* kSecao = "fmConfiguracoes";
TformConfiguracoes* configuracoesAtual = nullptr;

// A caption of this dialog's section by key, converted to a QString.
QString legenda(const char* chave) { return textoQt(texto(kSecao, chave)); }

// Orientation order: radio buttons, their captions and their pictures.
constexpr const char* kRadios[4] = {"radioBracoFrente", "radioBracoFrenteI", "radioBracoNormal", "radioBracoNormalI"};
// Indexed by orientation number 0 to 3 in the same order as kRadios, so caption, radio and picture
// of one orientation share an index.
constexpr const char* kImagens[4] = {"imgBracoFrente", "imgBracoFrenteI", "imgBracoNormal", "imgBracoNormalI"};

}  // namespace

TformConfiguracoes::TformConfiguracoes(QWidget* pai) : DialogoSemBorda(pai, kSecao, QSize(440, 384)) {
    setObjectName(QStringLiteral("formConfiguracoes"));
    setWindowTitle(legenda("titulo"));
    QWidget* c = corpo();
    criarTitulo()->setText(legenda("titulo"));
    criarBotaoFechar();

    abas = new QTabWidget(c);
    abas->setObjectName(QStringLiteral("paginas"));
    // Tabs span the width less 12 pixels on each side: 440 - 24 = 416 pixels.
    abas->setGeometry(12, 52, width() - 24, 272);
    // Four page titles side by side, the Portuguese ones too.
    abas->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 6px 8px; }"));
    abas->addTab(criarPaginaBraco(), legenda("tituloPaginaBraco"));
    abas->addTab(criarPaginaInstrumentos(), legenda("tituloPaginaIntrumentos"));
    abas->addTab(criarPaginaDrivers(), legenda("tituloPaginaDrivers"));
    abas->addTab(criarPaginaIdioma(), legenda("tituloPaginaIdioma"));
    connect(abas, &QTabWidget::currentChanged, this, &TformConfiguracoes::paginaTrocada);

    cancelar = criarBotao(c, "btnCancelar", "imgBotao", textoQt(texto("geral", "rotuloBtnCancelar")));
    // Cancel sits 12 pixels from the right edge and 16 from the bottom; OK goes 10 pixels to its
    // left on the same row.
    cancelar->move(width() - 12 - cancelar->width(), height() - 16 - cancelar->height());
    ok = criarBotao(c, "btnOk", "imgBotao", textoQt(texto("geral", "rotuloBtnOk")));
    ok->move(cancelar->x() - 10 - ok->width(), cancelar->y());
    connect(ok, &TVantorButton3D::clicked, this, &TformConfiguracoes::confirmar);
    connect(cancelar, &TVantorButton3D::clicked, this, &TformConfiguracoes::reject);
    // Tab: the pages, then OK before Cancel.
    QWidget::setTabOrder(ok, cancelar);

    // One editor, parented to this dialog, serves every new and edited instrument.
    editor = new TformInstrumento(this);

    // Fills nomes and the list before the dialog registers itself with the kept configuration.
    preencherInstrumentos();
    // The stored device (by now the configured one) and the current
    // instrument's sound; the orientation is not written until the user confirms.
    ConfiguracoesMantidas* mantidas = ConfiguracoesMantidas::getInstancia();
    mantidas->aplicar();
    // Registered as the configuration's SeletorOrientacao; the destructor unregisters it.
    mantidas->registrarSeletor(this);
    configuracoesAtual = this;
}

TformConfiguracoes::~TformConfiguracoes() {
    // Only the latest dialog unregisters, so destroying an older one leaves a newer registration
    // in place.
    if (configuracoesAtual == this) {
        configuracoesAtual = nullptr;
        ConfiguracoesMantidas::getInstancia()->registrarSeletor(nullptr);
    }
}

TformConfiguracoes* TformConfiguracoes::atual() { return configuracoesAtual; }

std::string TformConfiguracoes::linhaInstrumento(const InstrumentoCordas& instrumento) {
    std::string linha = instrumento.getName() + " -";
    // Each open string adds a blank and its sharp-spelt note name, in the order getAfinacao
    // returns them.
    for (const int32_t nota : instrumento.getAfinacao()) linha += " " + nomeNotaSustenido(nota);
    return linha;
}

QWidget* TformConfiguracoes::criarPaginaBraco() {
    auto* pagina = new QWidget;
    pagina->setObjectName(QStringLiteral("paginaBraco"));
    // The player's views first: the usual choice.
    const int ordem[4] = {2, 3, 0, 1};
    for (int i = 0; i < 4; ++i) {
        const int orientacao = ordem[i];
        // Two columns 196 pixels apart and two rows 112 apart: slot 3, orientation 1, lands at x
        // 22 + 196 = 218, y 18 + 112 = 130.
        const int x = 22 + (i % 2) * 196;
        const int y = 18 + (i / 2) * 112;
        QRadioButton* radio = new QRadioButton(legenda(kRadios[orientacao]), pagina);
        radio->setObjectName(QString::fromLatin1(kRadios[orientacao]));
        radio->setGeometry(x, y, 186, 24);
        // Stored by orientation rather than by grid slot, so radios[n] and imagens[n] are indexed
        // by the orientation value itself.
        radios[orientacao] = radio;
        auto* imagem = new QLabel(pagina);
        imagem->setObjectName(QString::fromLatin1(kImagens[orientacao]));
        imagem->setPixmap(pixmapIdioma(kSecao, kImagens[orientacao]));
        imagem->setGeometry(x, y + 30, 164, 40);
        imagem->setAlignment(Qt::AlignCenter);
        imagem->setCursor(Qt::PointingHandCursor);
        imagem->setStyleSheet(QStringLiteral("border: 1px solid #3a404b; border-radius: 3px;"));
        // The dialog's eventFilter turns a mouse press on this picture into checking its radio
        // button.
        imagem->installEventFilter(this);
        imagens[orientacao] = imagem;
        // The picture's border follows its radio, orange and 2 pixels when checked and grey
        // otherwise. Radios sharing a parent are auto-exclusive, so unchecking the old radio also
        // restores its grey border.
        connect(radio, &QRadioButton::toggled, imagem, [imagem](bool marcado) {
            imagem->setStyleSheet(marcado ? QStringLiteral("border: 2px solid #f4a62a; border-radius: 3px;")
                                          : QStringLiteral("border: 1px solid #3a404b; border-radius: 3px;"));
        });
    }
    return pagina;
}

QWidget* TformConfiguracoes::criarPaginaInstrumentos() {
    auto* pagina = new QWidget;
    pagina->setObjectName(QStringLiteral("paginaInstrumentos"));
    instrumentos = new QListWidget(pagina);
    instrumentos->setObjectName(QStringLiteral("listaInstrumentos"));
    instrumentos->setGeometry(12, 14, 284, 212);
    // A double-click edits the row that is current, and the clicked row normally becomes current
    // first.
    connect(instrumentos, &QListWidget::itemDoubleClicked, this, [this] { editarInstrumento(); });
    novo = criarBotao(pagina, "btnNovoInst", "imgBotao", legenda("btnNovoInst"));
    editar = criarBotao(pagina, "btnEditarInst", "imgBotao", legenda("btnEditarInst"));
    remover = criarBotao(pagina, "btnRemoverInst", "imgBotao", legenda("btnRemoverInst"));
    novo->move(306, 14);
    editar->move(306, 14 + 36);
    remover->move(306, 14 + 72);
    connect(novo, &TVantorButton3D::clicked, this, &TformConfiguracoes::novoInstrumento);
    connect(editar, &TVantorButton3D::clicked, this, &TformConfiguracoes::editarInstrumento);
    connect(remover, &TVantorButton3D::clicked, this, &TformConfiguracoes::removerInstrumento);
    return pagina;
}

QWidget* TformConfiguracoes::criarPaginaDrivers() {
    auto* pagina = new QWidget;
    pagina->setObjectName(QStringLiteral("paginaDrivers"));
    drivers = new QListWidget(pagina);
    drivers->setObjectName(QStringLiteral("listaDrivers"));
    drivers->setGeometry(12, 14, 390, 170);
    assistente = criarBotao(pagina, "btnAssistenteDriver", "imgBotaoLargo", legenda("btnAssistenteDriver"));
    assistente->move(12, 196);
    connect(assistente, &TVantorButton3D::clicked, this, &TformConfiguracoes::executarAssistente);
    return pagina;
}

QWidget* TformConfiguracoes::criarPaginaIdioma() {
    auto* pagina = new QWidget;
    pagina->setObjectName(QStringLiteral("paginaIdioma"));
    auto* rotulo = new QLabel(legenda("lblIdioma"), pagina);
    rotulo->setObjectName(QStringLiteral("lblIdioma"));
    rotulo->setGeometry(12, 14, 390, 20);
    idiomas = new QListWidget(pagina);
    idiomas->setObjectName(QStringLiteral("listaIdiomas"));
    idiomas->setGeometry(12, 40, 284, 110);
    rotulo->setBuddy(idiomas);
    // Display names in GerenciadorIdiomas order; prepararExibicao and confirmar map rows back into
    // the same list by index.
    for (const std::string& nome : GerenciadorIdiomas::getInstancia()->getNomes()) idiomas->addItem(textoQt(nome));
    auto* aviso = new QLabel(legenda("lblIdiomaProximoInicio"), pagina);
    aviso->setObjectName(QStringLiteral("lblIdiomaProximoInicio"));
    aviso->setWordWrap(true);
    aviso->setGeometry(12, 160, 390, 44);
    return pagina;
}

void TformConfiguracoes::preencherInstrumentos() {
    Fachada* fachada = Fachada::getInstancia();
    // Row i of the list shows instrument i of the facade, so rows and nomes stay aligned by index.
    nomes = fachada->getNomesInstrumentos();
    instrumentos->clear();
    for (int i = 0; i < static_cast<int>(nomes.size()); ++i) {
        instrumentos->addItem(textoQt(linhaInstrumento(*fachada->getInstrumento(i))));
    }
}

void TformConfiguracoes::showEvent(QShowEvent* evento) {
    // Spontaneous shows come from the window system, for instance on restoring a minimized window,
    // and keep the user's unsaved choices. Only show() and exec() reload the pages.
    if (!evento->spontaneous()) prepararExibicao();
    DialogoSemBorda::showEvent(evento);
}

void TformConfiguracoes::prepararExibicao() {
    ConfiguracoesMantidas* mantidas = ConfiguracoesMantidas::getInstancia();
    // Both flags describe only the current showing; Cancel reads them.
    atualRemovido = false;
    atualEditado = false;

    // Opened from the instrument, the dialog starts on the instrument page; otherwise it starts on
    // the neck page.
    abas->setCurrentIndex(FachadaGUI::getInstancia()->configuracoesAbertasPeloInstrumento() ? kPaginaInstrumentos
                                                                                            : kPaginaBraco);
    // Set again after the switch, because the switch's currentChanged may already have run
    // paginaTrocada with the previous showing's page.
    paginaAnterior = abas->currentIndex();

    drivers->clear();
    for (const std::string& nome : SaidaMIDI::getInstancia()->getDispositivos()) drivers->addItem(textoQt(nome));
    // A kept device outside the freshly listed devices becomes -1, leaving no row selected; for
    // example device 3 when only two devices are listed.
    if (mantidas->getDispositivo() < 0 || mantidas->getDispositivo() >= drivers->count()) mantidas->setDispositivo(-1);
    drivers->setCurrentRow(mantidas->getDispositivo());

    const std::string atualNome = Fachada::getInstancia()->getNomeInstrumentoAtual();
    // Stays -1 when the current instrument's name is not in the list, so no row is selected.
    linhaAtual = -1;
    for (int i = 0; i < static_cast<int>(nomes.size()); ++i) {
        if (nomes[static_cast<size_t>(i)] == atualNome) {
            linhaAtual = i;
            break;
        }
    }
    instrumentos->setCurrentRow(linhaAtual);
    // The kept line now matches the row shown, so confirmar asks nothing unless the user picks
    // another row.
    mantidas->setLinhaInstrumento(linhaAtual);

    selecionarOrientacao(Fachada::getInstancia()->getPosicaoBraco());

    // The language the next start will use, which is not always the running one.
    const std::string idiomaGuardado = Fachada::getInstancia()->getIdioma();
    const auto& nomesIdiomas = GerenciadorIdiomas::getInstancia()->getNomes();
    // Cleared first so that a stored language that is not installed leaves no row selected; the
    // match ignores case.
    idiomas->setCurrentRow(-1);
    for (int i = 0; i < static_cast<int>(nomesIdiomas.size()); ++i) {
        if (texto1252::iguaisSemCaixa(nomesIdiomas[static_cast<size_t>(i)], idiomaGuardado)) idiomas->setCurrentRow(i);
    }
}

void TformConfiguracoes::selecionarOrientacao(int orientacao) {
    // Values outside 0 to 3 check nothing and leave the previous radio as it was.
    if (orientacao >= 0 && orientacao < 4) radios[orientacao]->setChecked(true);
}

int TformConfiguracoes::orientacaoSelecionada() const {
    for (int i = 0; i < 4; ++i)
        if (radios[i]->isChecked()) return i;
    // With no radio checked, the kept orientation is returned.
    return ConfiguracoesMantidas::getInstancia()->getOrientacao();
}

void TformConfiguracoes::paginaTrocada(int pagina) {
    // The instrument editor lays its string rows out for the chosen view.
    if (paginaAnterior == kPaginaBraco) ConfiguracoesMantidas::getInstancia()->setOrientacao(orientacaoSelecionada());
    paginaAnterior = pagina;
}

bool TformConfiguracoes::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::MouseButtonPress) {
        for (int i = 0; i < 4; ++i) {
            // Presses on anything else, the radios included, go to the base class.
            if (objeto == imagens[i]) {
                radios[i]->setChecked(true);
                return true;
            }
        }
    }
    return DialogoSemBorda::eventFilter(objeto, evento);
}

void TformConfiguracoes::novoInstrumento() {
    // A cancelled editor changes nothing.
    if (!editor->abrirCriar(nomes)) return;
    preencherInstrumentos();
    // The new instrument is the list's last line.
    instrumentos->setCurrentRow(instrumentos->count() - 1);
}

void TformConfiguracoes::editarInstrumento() {
    const int linha = instrumentos->currentRow();
    // With no line selected there is nothing to edit.
    if (linha < 0) return;
    if (!editor->abrirEditar(nomes, linha)) return;
    const int antes = static_cast<int>(nomes.size());
    preencherInstrumentos();
    // A built-in saved under a new name was added as a new last line.
    const bool acrescentado = static_cast<int>(nomes.size()) > antes;
    instrumentos->setCurrentRow(acrescentado ? instrumentos->count() - 1 : linha);
    // Editing the current instrument in place marks it, so that Cancel still applies the edit.
    if (!acrescentado && linha == linhaAtual) atualEditado = true;
}

void TformConfiguracoes::removerInstrumento() {
    const int linha = instrumentos->currentRow();
    // The built-in instruments occupy the first kNumeroInstrumentosPadrao lines and cannot be
    // removed. With no line selected (-1), nothing is shown.
    if (linha < GerenciadorInstrumentos::kNumeroInstrumentosPadrao) {
        if (linha >= 0) {
            Plataforma::atual().mostrarMensagem(texto(kSecao, "msgRemoverInstrumentoPadrao"),
                                                texto("geral", "nomeAplicacao"), BotoesMensagem::Ok);
        }
        return;
    }
    Fachada* fachada = Fachada::getInstancia();
    fachada->delInstrumento(linha);
    // Removed from nomes and the list directly instead of rebuilding, which keeps rows aligned
    // with the facade's list after delInstrumento.
    nomes.erase(nomes.begin() + linha);
    delete instrumentos->takeItem(linha);
    const int acima = linha - 1;
    instrumentos->setCurrentRow(acima);

    ConfiguracoesMantidas* mantidas = ConfiguracoesMantidas::getInstancia();
    if (linha == linhaAtual) {
        // The removed instrument was current, so the one above it becomes current at once, before
        // OK.
        fachada->setInstrumento(acima);
        linhaAtual = acima;
        atualRemovido = true;
        atualEditado = false;
        // Already current: confirming it needs no question.
        mantidas->setLinhaInstrumento(acima);
    } else {
        if (linha < linhaAtual) --linhaAtual;
        if (linha < mantidas->getLinhaInstrumento()) mantidas->setLinhaInstrumento(mantidas->getLinhaInstrumento() - 1);
    }
}

void TformConfiguracoes::executarAssistente() {
    const int dispositivo = executarAssistenteDriver();
    // -1 means the wizard chose no device. Otherwise its row is selected, and it is only written
    // on confirm.
    if (dispositivo != -1) drivers->setCurrentRow(dispositivo);
}

void TformConfiguracoes::confirmar() {
    ConfiguracoesMantidas* mantidas = ConfiguracoesMantidas::getInstancia();
    const int linha = instrumentos->currentRow();
    // Choosing an instrument other than the kept one asks first; answering No keeps the dialog
    // open with nothing written.
    if (linha != mantidas->getLinhaInstrumento() &&
        !FachadaGUI::getInstancia()->perguntar(texto("abaIstrumento", "msgModificacao"),
                                               texto("abaIstrumento", "tituloMsg"))) {
        return;
    }
    mantidas->setDispositivo(drivers->currentRow());
    mantidas->setLinhaInstrumento(linha);
    // After a removal the instrument is current already, and the previous
    // one must stay the removed one, for which the main window's list was made.
    if (!(atualRemovido && linha == linhaAtual)) Fachada::getInstancia()->setInstrumento(linha);
    mantidas->setOrientacao(orientacaoSelecionada());
    mantidas->aplicar();
    const auto& nomesIdiomas = GerenciadorIdiomas::getInstancia()->getNomes();
    // Only a selected row within the installed languages changes the stored language.
    if (const int idioma = idiomas->currentRow(); idioma >= 0 && idioma < static_cast<int>(nomesIdiomas.size()))
        Fachada::getInstancia()->setIdioma(nomesIdiomas[static_cast<size_t>(idioma)]);
    accept();
}

// Runs on Cancel. It keeps the instrument change that has already happened, and takes the
// orientation from the facade instead of from the radios.
void TformConfiguracoes::aplicarInstrumentoSemMudarOResto() {
    ConfiguracoesMantidas* mantidas = ConfiguracoesMantidas::getInstancia();
    // Only an edited current instrument is set again; after a removal the facade already holds the
    // one above.
    if (atualEditado) Fachada::getInstancia()->setInstrumento(linhaAtual);
    mantidas->setLinhaInstrumento(linhaAtual);
    mantidas->setOrientacao(Fachada::getInstancia()->getPosicaoBraco());
    mantidas->aplicar();
}

void TformConfiguracoes::reject() {
    if (atualRemovido || atualEditado) {
        aplicarInstrumentoSemMudarOResto();
        // Ends as Accepted although Cancel was pressed, so the caller redraws for the instrument
        // that changed.
        done(Accepted);
        return;
    }
    DialogoSemBorda::reject();
}

void TformConfiguracoes::keyPressEvent(QKeyEvent* evento) {
    if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) {
        // Return and keypad Enter confirm like OK, including the question when the instrument
        // changes.
        confirmar();
        return;
    }
    DialogoSemBorda::keyPressEvent(evento);
}
