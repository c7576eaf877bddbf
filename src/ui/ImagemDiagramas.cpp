#include "ui/ImagemDiagramas.h"

#include <QImage>
#include <QPainter>
#include <QPicture>
#include <QSaveFile>
#include <QSvgGenerator>
#include <algorithm>
#include <cmath>
#include <string>

#include "core/base/Excecoes.h"
#include "printing/GerenciadorImpressao.h"
#include "printing/Impressora.h"
#include "ui/SuperficieQt.h"

namespace {

// Every size of the layout follows from the page width; at the width its
// proportions were drawn for, pens and fonts look as on paper.
constexpr int kLarguraPagina = GerenciadorImpressao::kLarguraReferencia;
// Tall enough that no list of chords needs a second page.
constexpr int kAlturaPagina = 1000000;
// Scale 1: half the printed size.
constexpr double kEscalaBase = 0.5;

// Draws as the printer's surface does and keeps the rectangle of all it drew:
// a recorded picture's own bounds leave out part of the texts.
class SuperficieMedida : public SuperficieQt {
public:
    void setLarguraCaneta(int largura) override {
        caneta = std::max(1, largura);
        SuperficieQt::setLarguraCaneta(largura);
    }
    void escreverTexto(int x, int y, const std::string& texto) override {
        if (!texto.empty()) incluir(QRect(x, y, larguraTexto(texto), alturaTexto(texto)), 0);
        SuperficieQt::escreverTexto(x, y, texto);
    }
    void linha(int x1, int y1, int x2, int y2) override {
        incluir(QRect(QPoint(x1, y1), QPoint(x2, y2)).normalized(), caneta);
        SuperficieQt::linha(x1, y1, x2, y2);
    }
    void retangulo(int esquerda, int topo, int direita, int base) override {
        incluir(QRect(QPoint(esquerda, topo), QPoint(direita, base)).normalized(), caneta);
        SuperficieQt::retangulo(esquerda, topo, direita, base);
    }
    void elipse(int esquerda, int topo, int direita, int base) override {
        incluir(QRect(QPoint(esquerda, topo), QPoint(direita, base)).normalized(), caneta);
        SuperficieQt::elipse(esquerda, topo, direita, base);
    }

    const QRect& getLimites() const { return limites; }

private:
    void incluir(const QRect& r, int largura) {
        const int meia = (largura + 1) / 2;
        limites = limites.united(r.adjusted(-meia, -meia, meia, meia));
    }

    int caneta = 1;
    QRect limites;
};

// One endless page recorded as a vector picture, to be cut and replayed.
class ImpressoraFigura : public Impressora {
public:
    int larguraPagina() const override { return kLarguraPagina; }
    int alturaPagina() const override { return kAlturaPagina; }
    void iniciarDocumento() override {
        pintor.begin(&figura);
        pintor.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        desenho.usarPintor(&pintor);
    }
    void novaPagina() override {}
    void terminarDocumento() override { pintor.end(); }
    SuperficieDesenho& superficie() override { return desenho; }

    const QPicture& getFigura() const { return figura; }
    const QRect& getLimites() const { return desenho.getLimites(); }

private:
    QPicture figura;
    QPainter pintor;
    SuperficieMedida desenho;
};

void gravar(QSaveFile& arquivo) {
    if (!arquivo.commit()) {
        throw DException("N\xE3o foi poss\xEDvel gravar " + arquivo.fileName().toLocal8Bit().toStdString());
    }
}

}  // namespace

std::optional<FormatoImagem> formatoPeloNome(const QString& arquivo) {
    if (arquivo.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) return FormatoImagem::Svg;
    if (arquivo.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive)) return FormatoImagem::Png;
    return std::nullopt;
}

void salvarImagemDiagramas(const QString& arquivo, FormatoImagem formato, double escala, int rotulo,
                           const InstrumentoCordas& instrumento, const ListaImpressao& lista) {
    ImpressoraFigura impressora;
    // No title or address: the picture is the diagrams alone.
    GerenciadorImpressao("", "").imprimirEm(impressora, GerenciadorImpressao::kDiagramas, rotulo, "", instrumento,
                                            lista);
    const QPicture& figura = impressora.getFigura();
    // A little white around the drawing, as much as between two diagrams' parts.
    const int borda = kLarguraPagina / 100;
    const QRect recorte = impressora.getLimites().adjusted(-borda, -borda, borda, borda);
    const double fator = kEscalaBase * escala;
    const QSize tamanho(std::max(1, static_cast<int>(std::lround(recorte.width() * fator))),
                        std::max(1, static_cast<int>(std::lround(recorte.height() * fator))));

    QSaveFile saida(arquivo);
    if (!saida.open(QIODevice::WriteOnly)) gravar(saida);
    const auto desenhar = [&](QPainter& pintor) {
        pintor.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        pintor.fillRect(QRect(QPoint(0, 0), tamanho), Qt::white);
        pintor.scale(fator, fator);
        pintor.translate(-recorte.topLeft());
        pintor.drawPicture(0, 0, figura);
    };
    if (formato == FormatoImagem::Svg) {
        QSvgGenerator svg;
        svg.setOutputDevice(&saida);
        // At a browser's 96 dots per inch the picture is as many pixels as the PNG.
        svg.setResolution(96);
        svg.setSize(tamanho);
        svg.setViewBox(QRect(QPoint(0, 0), tamanho));
        svg.setTitle(QStringLiteral("Brelvio"));
        QPainter pintor(&svg);
        desenhar(pintor);
    } else {
        QImage imagem(tamanho, QImage::Format_RGB32);
        QPainter pintor(&imagem);
        desenhar(pintor);
        pintor.end();
        if (!imagem.save(&saida, "PNG")) saida.cancelWriting();
    }
    gravar(saida);
}
