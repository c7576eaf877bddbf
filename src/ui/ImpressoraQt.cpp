/*
 * Adapts a QPrinter to the print layout's Impressora. Page sizes are read at a fixed 300 dpi, and
 * a QPainter opened in iniciarDocumento feeds the Qt drawing surface until terminarDocumento. The
 * expected order is iniciarDocumento, novaPagina between pages, then terminarDocumento; the
 * destructor aborts a document still open. DialogoImpressaoQt keeps one printer and its adapter,
 * handing the adapter out only when the system dialog is accepted.
 */
#include "ui/ImpressoraQt.h"

#include <QPrintDialog>
#include <QPrinterInfo>

#include "core/base/Excecoes.h"
#include "ui/AplicacaoBrelvio.h"

ImpressoraQt::ImpressoraQt(QPrinter& impressora) : impressora(impressora) {}

ImpressoraQt::~ImpressoraQt() {
    // A document left open by an error is dropped, not half printed.
    if (pintor.isActive()) {
        impressora.abort();
        pintor.end();
    }
}

int ImpressoraQt::larguraPagina() const {
    // The resolution is set before each size query, so sizes are always in kResolucao units, about
    // 2500 across a page.
    impressora.setResolution(kResolucao);
    return impressora.width();
}

int ImpressoraQt::alturaPagina() const {
    impressora.setResolution(kResolucao);
    return impressora.height();
}

void ImpressoraQt::iniciarDocumento() {
    impressora.setResolution(kResolucao);
    // A painter that fails to start becomes a DException, with messages in Windows-1252.
    if (!pintor.begin(&impressora)) throw DException("A impressora n\xE3o iniciou o documento");
    pintor.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    desenho.usarPintor(&pintor);
}

void ImpressoraQt::novaPagina() {
    if (!impressora.newPage()) throw DException("A impressora n\xE3o iniciou uma nova p\xE1gina");
}

void ImpressoraQt::terminarDocumento() {
    // Either a failed end or a printer left in its error state counts as a failed document.
    if (!pintor.end() || impressora.printerState() == QPrinter::Error) {
        throw DException("A impressora n\xE3o terminou o documento");
    }
}

std::optional<TamanhoPagina> ImpressoraQt::paginaImpressoraPadrao() {
    const QPrinterInfo padrao = QPrinterInfo::defaultPrinter();
    if (padrao.isNull()) return std::nullopt;
    QPrinter impressora(padrao, QPrinter::HighResolution);
    impressora.setResolution(kResolucao);
    // A default printer that reports no page size is treated as no printer.
    if (impressora.width() <= 0 || impressora.height() <= 0) return std::nullopt;
    return TamanhoPagina{impressora.width(), impressora.height()};
}

DialogoImpressaoQt::DialogoImpressaoQt(QWidget* pai) : pai(pai) {}

Impressora* DialogoImpressaoQt::executar() {
    QPrintDialog dialogo(&impressora, pai);
    dialogo.setObjectName(QStringLiteral("dialogImpressao"));
    dialogo.setWindowTitle(AplicacaoBrelvio::tituloPrograma());
    // Cancel answers null; acceptance answers the same adapter each time, over the printer the
    // dialog just configured.
    if (dialogo.exec() != QDialog::Accepted) return nullptr;
    return &saida;
}
