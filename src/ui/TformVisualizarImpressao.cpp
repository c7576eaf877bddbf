/*
 * Shows the pages that the facade lays out for printing, one at a time, inside a frameless dialog.
 * The dialog registers itself as the facade's preview. The facade then asks it for drawing
 * surfaces (novaPagina) and hands each finished page back through mostrarPagina, which also sets
 * the page count and the spinner's range. Changing the spinner or the zoom list asks the facade
 * for that page again at that zoom. Closing the dialog resets both controls, with their signals
 * blocked, so the next preview starts on page 1 at 100%.
 */
#include "ui/TformVisualizarImpressao.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QSpinBox>

#include "core/Fachada.h"
#include "ui/ImpressoraQt.h"
#include "ui/CursorOcupado.h"
#include "ui/SuperficieQt.h"
#include "ui/TVantorButton3D.h"
#include "ui/TextoQt.h"

namespace {
// Returned by atual(). It is set by the constructor and cleared by the destructor only when it
// still points to the window being destroyed.
TformVisualizarImpressao* visualizacaoAtual = nullptr;

// The bar's height in pixels. The scroll area starts right below it.
constexpr int kAlturaBarra = 40;


// The bar's picture behind its controls; dragging it moves the window.
class BarraSuperior : public QWidget {
public:
    BarraSuperior(QWidget* pai, const QPixmap& figura) : QWidget(pai), figura(figura) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter pintor(this);
        if (figura.isNull()) {
            pintor.fillRect(rect(), QColor(0x26, 0x2a, 0x31));
        } else {
            pintor.drawPixmap(0, 0, figura);
        }
    }

private:
    // A reference to the dialog's own barra pixmap, not a copy, so the bar always paints whatever
    // that member currently holds.
    const QPixmap& figura;
};

}  // namespace

TformVisualizarImpressao::TformVisualizarImpressao(QWidget* pai)
    : DialogoSemBorda(pai, "fmVisualizarImpressao", QSize(365, 509)) {
    setObjectName(QStringLiteral("formVisualizarImpressao"));
    barra = pixmapIdioma("fmVisualizarImpressao", "imgBarraSuperior");

    // Clicks on the bar fall through to the dialog, which drags the window.
    topo = new BarraSuperior(corpo(), barra);
    // barra was loaded in the step above, before this widget took a reference to it.
    topo->setGeometry(0, 0, width(), kAlturaBarra);

    btnImprimirDoc = criarBotao(topo, "btnImprimir", "imgBotaoPequeno", textoQt("fmVisualizarImpressao", "btnImprimir"));
    // The button is centred vertically in the 40-pixel bar, 8 pixels from the left edge.
    btnImprimirDoc->move(8, (kAlturaBarra - btnImprimirDoc->height()) / 2);

    fechar = criarBotaoFechar();
    fechar->raise();

    // (40 - 24) / 2 = 8 is the top that centres the 24-pixel-high spinner, labels and zoom list in
    // the bar.
    const int yControle = (kAlturaBarra - 24) / 2;
    rotuloPagina = new QLabel(textoQt("fmVisualizarImpressao", "lblPagina"), topo);
    rotuloPagina->setObjectName(QStringLiteral("lblPagina"));
    rotuloPagina->setGeometry(92, yControle, 40, 24);
    rotuloPagina->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    spin = new QSpinBox(topo);
    spin->setObjectName(QStringLiteral("spinPagina"));
    spin->setGeometry(136, yControle, 50, 24);
    // The range is 1..1 and the spinner is disabled until mostrarPagina learns how many pages
    // there are.
    spin->setMinimum(1);
    spin->setMaximum(1);
    spin->setEnabled(false);
    // Only the arrows turn the pages.
    if (auto* campo = spin->findChild<QLineEdit*>()) campo->setReadOnly(true);
    rotuloDe = new QLabel(topo);
    rotuloDe->setObjectName(QStringLiteral("lblDe"));
    rotuloDe->setGeometry(192, yControle, 50, 24);
    rotuloDe->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    zoom = new QComboBox(topo);
    zoom->setObjectName(QStringLiteral("comboZoom"));
    // The entries are in the order 100, 200, 300. getZoom reads the number back out of the
    // selected entry's text.
    zoom->addItems({QStringLiteral("100%"), QStringLiteral("200%"), QStringLiteral("300%")});
    // Ends 8 pixels left of the close button: 78 pixels back from its x, minus a width of 70.
    zoom->setGeometry(fechar->x() - 78, yControle, 70, 24);

    for (QWidget* controle : std::initializer_list<QWidget*>{spin, zoom}) pintarEscuro(controle);

    area = new QScrollArea(corpo());
    area->setObjectName(QStringLiteral("areaPagina"));
    area->setGeometry(0, kAlturaBarra, width(), height() - kAlturaBarra);
    area->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    area->setFrameShape(QFrame::NoFrame);
    area->setBackgroundRole(QPalette::Dark);
    // The label has no parent until setWidget, which hands it to the scroll area.
    imagem = new QLabel;
    imagem->setObjectName(QStringLiteral("imageVisualizar"));
    area->setWidget(imagem);

    // Both controls lead to the same redraw of the page at the current page number and zoom.
    connect(spin, &QSpinBox::valueChanged, this, [this] { paginaOuZoomMudou(); });
    connect(zoom, &QComboBox::currentIndexChanged, this, [this] { paginaOuZoomMudou(); });
    connect(btnImprimirDoc, &TVantorButton3D::clicked, this, &TformVisualizarImpressao::imprimir);

    QPalette fundoPagina = area->palette();
    fundoPagina.setColor(QPalette::Dark, QColor(0x3A, 0x3F, 0x47));
    area->setPalette(fundoPagina);

    // From here on the facade sends its pages to this window, and atual() returns it.
    FachadaGUI::getInstancia()->registrarVisualizacao(this);
    visualizacaoAtual = this;
}

TformVisualizarImpressao::~TformVisualizarImpressao() {
    // Clears each registration only if it still names this window, so a preview created later
    // keeps its own.
    if (FachadaGUI::getInstancia()->getVisualizacao() == this) FachadaGUI::getInstancia()->registrarVisualizacao(nullptr);
    if (visualizacaoAtual == this) visualizacaoAtual = nullptr;
}

TformVisualizarImpressao* TformVisualizarImpressao::atual() { return visualizacaoAtual; }

int TformVisualizarImpressao::getZoom() const {
    // For example, "200%" loses its last character and gives 200.
    QString entrada = zoom->currentText();
    entrada.chop(1);  // the percent sign
    return entrada.toInt();
}

void TformVisualizarImpressao::setZoom(int valor) {
    // Blocking the signal stops currentIndexChanged from asking the facade to redraw.
    const QSignalBlocker bloqueio(zoom);
    zoom->setCurrentText(QString::number(valor) + QLatin1Char('%'));
}

std::optional<TamanhoPagina> TformVisualizarImpressao::tamanhoPaginaImpressora() const {
    return ImpressoraQt::paginaImpressoraPadrao();
}

std::unique_ptr<SuperficieDesenho> TformVisualizarImpressao::novaPagina(int largura, int altura) {
    return std::make_unique<PaginaImagemQt>(largura, altura);
}

void TformVisualizarImpressao::mostrarPagina(const SuperficieDesenho& pagina, int paginas, int largura, int altura) {
    {
        const QSignalBlocker bloqueio(spin);
        // Blocked so that narrowing the range, which can clamp the current value, does not start a
        // new redraw while this page is being shown. A count of 0 still gives the range 1..1.
        spin->setRange(1, std::max(1, paginas));
        spin->setEnabled(paginas > 1);
    }
    // The language's word for "of" followed by a space and the page count.
    rotuloDe->setText(textoQt("fmVisualizarImpressao", "lblDe") + QLatin1Char(' ') + QString::number(paginas));
    imagem->setFixedSize(largura, altura);
    QPixmap figura(largura, altura);
    figura.fill(Qt::white);
    // Only a PaginaImagemQt has its picture copied. Any other surface shows up as a blank white
    // page of the given size.
    if (const auto* qt = dynamic_cast<const PaginaImagemQt*>(&pagina)) {
        QPainter pintor(&figura);
        pintor.drawImage(0, 0, qt->imagem());
    }
    imagem->setPixmap(figura);
}

void TformVisualizarImpressao::exibir() {
    // A busy cursor set while the pages were built does not stay over the preview.
    int cursores = 0;
    // Pops every stacked override cursor and counts them. For example, two stacked cursors give
    // cursores = 2.
    while (QApplication::overrideCursor() != nullptr) {
        QApplication::restoreOverrideCursor();
        ++cursores;
    }
    exec();
    // Pushes back as many wait cursors as were removed, whatever shapes they had before.
    for (; cursores > 0; --cursores) QApplication::setOverrideCursor(Qt::WaitCursor);
}

void TformVisualizarImpressao::paginaOuZoomMudou() {
    const CursorOcupado ocupado;
    // Asks the facade for the page in the spinner at the selected zoom, with the busy cursor held
    // for the whole call.
    Fachada::getInstancia()->mostrarPagina(spin->value(), getZoom());
}

void TformVisualizarImpressao::imprimir() { Fachada::getInstancia()->imprimirVisualizacao(); }

// The next preview opens on its first page at full size.
void TformVisualizarImpressao::done(int resultado) {
    // Closes the dialog first. The resets that follow block their signals, so they cause no
    // redraw.
    QDialog::done(resultado);
    const QSignalBlocker bloqueio(spin);
    spin->setValue(1);
    setZoom(100);
}

void TformVisualizarImpressao::showEvent(QShowEvent* evento) {
    DialogoSemBorda::showEvent(evento);
    // Centred on the screen, whatever opened it.
    if (const QScreen* tela = QGuiApplication::primaryScreen()) {
        // The dialog's current size is kept; only its position is moved to the centre of the
        // primary screen's free area.
        QRect area = geometry();
        area.moveCenter(tela->availableGeometry().center());
        move(area.topLeft());
    }
}
