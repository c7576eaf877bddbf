/*
 * The print dialog: one list chooses what is printed and another how the diagrams are labelled,
 * and three buttons print, preview, or save the print list's diagrams as an SVG or PNG image. Each
 * window records itself as the live one when built and gives its print dialog back to the facade
 * when destroyed. prepararImpressao sets the content list for a chord sheet or for the print list,
 * and done resets it to the print list after every closing, so any other mode must be set again
 * before each showing. The file chooser is the system's unless definirEscolhaArquivo sets another.
 */
#include "ui/TformImpressao.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>

#include "core/Fachada.h"
#include "scales/FachadaGUI.h"
#include "core/base/Excecoes.h"
#include "core/base/Plataforma.h"
#include "ui/ImagemDiagramas.h"
#include "ui/CursorOcupado.h"
#include "ui/TVantorButton3D.h"
#include "ui/TextoQt.h"

namespace {
// The window built last and not yet destroyed; the destructor clears it only while it still points
// to that window, so destroying an older window leaves a newer one in place.
TformImpressao* impressaoAtual = nullptr;

QString escolherNoSistema(QWidget* pai, const QString& titulo, const QString& filtros, QString* filtroEscolhido) {
    return QFileDialog::getSaveFileName(pai, titulo, QString(), filtros, filtroEscolhido);
}

TformImpressao::EscolhaArquivo escolhaArquivo = escolherNoSistema;


QLabel* criarRotulo(QWidget* pai, const char* nome, const QString& legenda, int pixels, bool negrito) {
    auto* rotulo = new QLabel(legenda, pai);
    rotulo->setObjectName(QString::fromLatin1(nome));
    rotulo->setTextFormat(Qt::PlainText);
    // Clicks on a caption drag the window like the background.
    rotulo->setAttribute(Qt::WA_TransparentForMouseEvents);
    QFont fonte = rotulo->font();
    fonte.setPixelSize(pixels);
    fonte.setBold(negrito);
    rotulo->setFont(fonte);
    return rotulo;
}

}  // namespace

TformImpressao::TformImpressao(QWidget* pai)
    : DialogoSemBorda(pai, "fmImpressao", QSize(272, 256)), dialogImpressao(this) {
    setObjectName(QStringLiteral("formImpressao"));
    QWidget* base = corpo();
    titulo = criarTitulo();
    titulo->setText(textoQt("fmImpressao", "titulo"));

    explicacaoConteudo = criarRotulo(base, "lblExplicacaoConteudo", textoQt("fmImpressao", "lblExplicacaoConteudo"), 12, false);
    explicacaoConteudo->setGeometry(20, 56, 232, 18);
    opcoes = new QComboBox(base);
    opcoes->setObjectName(QStringLiteral("comboOpcoesImpressao"));
    opcoes->setGeometry(20, 76, 232, 28);
    for (const char* chave : {"comboOpcoesImpressaoItem1", "comboOpcoesImpressaoItem2", "comboOpcoesImpressaoItem3"}) {
        opcoes->addItem(textoQt("fmImpressao", chave));
    }

    explicacaoRotulo = criarRotulo(base, "lblExplicacaoRotulo", textoQt("fmImpressao", "lblExplicacaoRotulo"), 12, false);
    explicacaoRotulo->setGeometry(20, 122, 232, 18);
    rotulos = new QComboBox(base);
    rotulos->setObjectName(QStringLiteral("comboRotulo"));
    rotulos->setGeometry(20, 142, 232, 28);
    for (const char* chave : {"comboRotuloItem1", "comboRotuloItem2", "comboRotuloItem3"}) {
        rotulos->addItem(textoQt("fmImpressao", chave));
    }
    opcoes->setCurrentIndex(0);
    rotulos->setCurrentIndex(0);

    for (QComboBox* lista : {opcoes, rotulos}) pintarEscuro(lista);
    btnVisualizar = criarBotao(base, "btnVisualizarImpressao", "imgBotao", textoQt("fmImpressao", "btnVisualizarImpressao"));
    btnImprimirDoc = criarBotao(base, "btnImprimir", "imgBotao", textoQt("fmImpressao", "btnImprimir"));
    // Both buttons sit 24 pixels above the bottom edge, 12 pixels apart around the middle: in a
    // window 272 wide the left one ends at x 130 and the right one starts at 142.
    const int yBotoes = height() - btnImprimirDoc->height() - 24;
    btnVisualizar->move(width() / 2 - btnVisualizar->width() - 6, yBotoes);
    btnImprimirDoc->move(width() / 2 + 6, yBotoes);
    btnImagem = criarBotao(base, "btnSalvarImagem", "imgBotao", textoQt("fmImpressao", "btnSalvarImagem"));
    // As wide as the lists above it, so that its longer caption fits.
    const QSize larga(rotulos->width(), btnImagem->height() - 2);
    redimensionarBotao(btnImagem, "imgBotao", larga);
    // Centred vertically between the bottom of the label list and the top of the button row.
    btnImagem->move(rotulos->x(), (rotulos->geometry().bottom() + yBotoes - btnImagem->height()) / 2);

    fechar = criarBotaoFechar();

    connect(btnImprimirDoc, &TVantorButton3D::clicked, this, &TformImpressao::imprimir);
    connect(btnVisualizar, &TVantorButton3D::clicked, this, &TformImpressao::visualizar);
    connect(btnImagem, &TVantorButton3D::clicked, this, &TformImpressao::salvarImagem);

    // Opens in print-list mode: the content list shows its second item and is locked.
    prepararImpressao(kModoListaImpressao);
    impressaoAtual = this;
}

TformImpressao::~TformImpressao() {
    if (impressaoAtual == this) impressaoAtual = nullptr;
    Fachada::getInstancia()->retirarDialogoImpressao(dialogImpressao);
}

TformImpressao* TformImpressao::atual() { return impressaoAtual; }

void TformImpressao::prepararImpressao(int modo) {
    const bool cifra = modo == kModoCifra;
    // A chord sheet starts on the first item and leaves the list free; any other mode forces the
    // second item and greys out both the list and its caption.
    opcoes->setCurrentIndex(cifra ? 0 : 1);
    opcoes->setEnabled(cifra);
    explicacaoConteudo->setEnabled(cifra);
}

// Both getters return the lists' indices (0 to 2), which are handed unchanged to the facade.
int TformImpressao::getConteudo() const { return opcoes->currentIndex(); }
int TformImpressao::getRotulo() const { return rotulos->currentIndex(); }

void TformImpressao::imprimir() { Fachada::getInstancia()->imprimir(dialogImpressao, getConteudo(), getRotulo()); }

void TformImpressao::visualizar() {
    const CursorOcupado ocupado;
    Fachada::getInstancia()->visualizar(dialogImpressao, getConteudo(), getRotulo(), 1, 300);
}

void TformImpressao::definirEscolhaArquivo(EscolhaArquivo escolha) {
    // An empty function puts the system dialog back, so a test can undo its own chooser.
    escolhaArquivo = escolha ? std::move(escolha) : EscolhaArquivo(escolherNoSistema);
}

void TformImpressao::salvarImagem() {
    const auto aviso = [](const char* chave) {
        Plataforma::atual().mostrarMensagem(Fachada::getInstancia()->getTexto("fmImpressao", chave),
                                            Fachada::getInstancia()->getTexto("geral", "nomeAplicacao"),
                                            BotoesMensagem::Ok);
    };
    // Works on a copy of the print list; an empty list or no current instrument is told before any
    // file name is asked for.
    const auto lista = FachadaGUI::getInstancia()->getCopiaListaImpressao();
    const InstrumentoCordas* instrumento = Fachada::getInstancia()->getInstrumentoAtual();
    if (lista->size() == 0 || instrumento == nullptr) {
        aviso("listaVaziaImagem");
        return;
    }
    const QString svg = textoQt("fmImpressao", "filtroSvg");
    const QString png = textoQt("fmImpressao", "filtroPng");
    QString filtro = svg;
    QString arquivo = escolhaArquivo(this, textoQt("fmImpressao", "tituloSalvarImagem"), svg + QStringLiteral(";;") + png,
                                     &filtro);
    if (arquivo.isEmpty()) return;
    // A name typed without an extension takes the chosen filter's.
    auto formato = formatoPeloNome(arquivo);
    if (!formato) {
        formato = filtro == png ? FormatoImagem::Png : FormatoImagem::Svg;
        arquivo += *formato == FormatoImagem::Png ? QStringLiteral(".png") : QStringLiteral(".svg");
    }
    // The busy cursor lives inside the try block, so it is gone before the failure message
    // appears.
    try {
        const CursorOcupado ocupado;
        salvarImagemDiagramas(arquivo, *formato, 1.0, getRotulo(), *instrumento, *lista);
    } catch (const DException&) {
        aviso("erroSalvarImagem");
    }
}

void TformImpressao::done(int resultado) {
    // QDialog::done closes the window and sets its result first; the reset only follows.
    QDialog::done(resultado);
    // The chord-sheet import prepares each showing of its own; otherwise the
    // dialog prints the main window's print list.
    prepararImpressao(kModoListaImpressao);
}
