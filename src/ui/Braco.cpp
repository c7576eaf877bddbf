/*
 * A widget that paints each item placed by the fretboard model and carries out the model's
 * observer calls with two one-shot timers. The aviso timer drives the notice, and the som timer
 * drives the playback steps. emReproducao keeps track of whether a run is playing, so
 * reproducaoMudou is emitted only when playback starts or stops. Pictures are decoded once per key
 * and cached; the dot pictures are made round with the mask's grey values used as alpha.
 */
#include "ui/Braco.h"

#include <QBitmap>
#include <QPainter>

#include "instruments/GeometriaBraco.h"
#include "ui/TextoQt.h"

namespace gb = geometriaBraco;

namespace {

// Preto, and any value outside the enumeration, are drawn black.
QColor corQt(CorTexto cor) {
    switch (cor) {
        case CorTexto::Branco: return Qt::white;
        case CorTexto::Amarelo: return QColor(0xFF, 0xD2, 0x3C);
        case CorTexto::Preto: break;
    }
    return Qt::black;
}

}  // namespace

Braco::Braco(QWidget* pai, bool conjuntoBrasileiro, int orientacao) : QWidget(pai) {
    setObjectName(QStringLiteral("Braco"));
    setFixedSize(gb::kLargura, gb::kAltura);
    // The neck picture covers the whole area: nothing behind it to paint.
    setAttribute(Qt::WA_OpaquePaintEvent);
    aviso.setSingleShot(true);
    connect(&aviso, &QTimer::timeout, this, [this] {
        // The model updates its state first, so the repaint that follows shows the changed notice.
        braco->temporizadorDisparou();
        update();
    });
    // The strum's 160 ms steps are heard: a coarse timer would let them drift.
    som.setSingleShot(true);
    som.setTimerType(Qt::PreciseTimer);
    connect(&som, &QTimer::timeout, this, [this] {
        // A step repaints here only on the change from playing to stopped, which clears what was
        // shown while sounding.
        const bool antes = braco->tocando();
        braco->avancarReproducao();
        if (antes && !braco->tocando()) update();
    });
    // The model is built after the timers are set up, so an observer call made from its
    // constructor finds them ready.
    braco = std::make_unique<ModeloBraco>(this, conjuntoBrasileiro, orientacao);
}

Braco::~Braco() = default;

void Braco::iniciarTemporizador(int milissegundos) {
    // Starting a running one-shot timer restarts it with the new delay.
    aviso.start(milissegundos);
    update();
}

// Paints at once, unlike update, which waits for the event loop.
void Braco::repintar() { repaint(); }

void Braco::agendarReproducao(int milissegundos) {
    // The signal fires on the first step of a run only: a chord with three scheduled steps emits
    // reproducaoMudou(true) once.
    const bool comecou = !emReproducao;
    emReproducao = true;
    som.start(milissegundos);
    if (comecou) emit reproducaoMudou(true);
}

void Braco::reproducaoEncerrada() {
    // The timer is stopped even when no run is on; the signal only fires if one was.
    som.stop();
    if (!emReproducao) return;
    emReproducao = false;
    emit reproducaoMudou(false);
}

// Pictures of the pack, decoded once. The dots are JPEG squares: the pack's
// dot mask cuts them round.
const QPixmap& Braco::imagem(const std::string& chave) {
    auto achada = imagens.find(chave);
    // A null picture is cached too, so a key missing from the pack is not looked up again.
    if (achada != imagens.end()) return achada->second;
    QPixmap pixmap = pixmapIdioma(gb::kSecaoImagens, chave);
    if (!pixmap.isNull() && (chave == gb::kImagemBolinhaAzul || chave == gb::kImagemBolinhaVermelha)) {
        const QPixmap mascara = pixmapIdioma(gb::kSecaoImagens, gb::kImagemMascaraBolinha);
        // A missing mask, or one of another size, leaves the dot square.
        if (!mascara.isNull() && mascara.size() == pixmap.size()) {
            // The mask's grey level becomes the alpha: a black mask pixel (0) makes that dot pixel
            // fully transparent, and a white one (255) keeps it opaque.
            QImage comAlfa = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
            const QImage alfa = mascara.toImage().convertToFormat(QImage::Format_Grayscale8);
            for (int y = 0; y < comAlfa.height(); ++y) {
                auto* linha = reinterpret_cast<QRgb*>(comAlfa.scanLine(y));
                const uchar* a = alfa.constScanLine(y);
                for (int x = 0; x < comAlfa.width(); ++x)
                    linha[x] = qRgba(qRed(linha[x]), qGreen(linha[x]), qBlue(linha[x]), a[x]);
            }
            pixmap = QPixmap::fromImage(comAlfa);
        }
    }
    // References into a std::map stay valid when other keys are inserted, so the returned
    // reference outlives later calls.
    return imagens.emplace(chave, pixmap).first->second;
}

void Braco::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    pintor.setRenderHint(QPainter::TextAntialiasing);
    // The open strings' places lie at the very ends of the neck, where a dot
    // would be cut in half by the edge of the window; drawn just inside, it
    // still stands beyond the nut. Clicks keep to the neck's own places.
    QRect visivel = rect();
    // The part of this widget inside its parent, in this widget's own coordinates.
    if (parentWidget() != nullptr) visivel &= parentWidget()->rect().translated(-pos());
    for (const ItemBraco& item : braco->itens()) {
        if (!item.visivel) continue;
        const Retangulo& r = item.retangulo;
        QRect area(r.esquerda, r.topo, r.largura, r.altura);
        // The neck picture is never moved, and an item wider than the visible area is left as
        // placed. For example, a dot whose left edge is at -10 with the visible area starting at 0
        // is drawn from 0.
        if (item.tipo != TipoItemBraco::Braco && area.width() <= visivel.width()) {
            if (area.left() < visivel.left()) area.moveLeft(visivel.left());
            if (area.right() > visivel.right()) area.moveRight(visivel.right());
        }
        if (item.tipo == TipoItemBraco::Capo) {
            pintor.setPen(QColor(0x10, 0x10, 0x10));
            pintor.setBrush(QColor(0x3A, 0x3A, 0x40));
            pintor.drawRoundedRect(area, 3, 3);
            continue;
        }
        if (item.ehImagem()) {
            const QPixmap& figura = imagem(item.imagem);
            if (figura.isNull()) {
                // Only a missing neck picture gets a plain brown fill; other missing pictures are
                // skipped.
                if (item.tipo == TipoItemBraco::Braco) pintor.fillRect(area, QColor(0x2A, 0x1C, 0x12));
                continue;
            }
            // Drawn at the picture's own size from the area's top-left corner, not scaled to the
            // area.
            pintor.drawPixmap(area.topLeft(), figura);
            continue;
        }
        if (item.texto.empty()) continue;
        // A new font for each label, since size and weight vary from item to item.
        QFont fonte(QStringLiteral("Sans Serif"));
        fonte.setStyleHint(QFont::SansSerif);
        fonte.setPixelSize(item.tamanhoFonte);
        fonte.setBold(item.negrito);
        pintor.setFont(fonte);
        pintor.setPen(corQt(item.cor));
        pintor.drawText(area, Qt::AlignCenter, textoQt(item.texto));
    }
}
