/*
 * Every Qt event passes through a try block here, so an exception thrown by any handler ends only
 * that event. A write failure (ErroGravacao) goes to relatarGravacao, which names the file and the
 * reason. Any other exception goes to relatar. That method always prints a line on the standard
 * error, then either hands the error to the relator set through definirRelator or shows the
 * language's general error box. Static helpers minimise all windows, set the dark palette and give
 * the program's title.
 */
#include "ui/AplicacaoBrelvio.h"

#include <QEvent>
#include <QPalette>
#include <QStyleFactory>
#include <QWidget>
#include <cstdio>
#include <utility>
#include <exception>

#include "core/base/Excecoes.h"
#include "core/base/GerenciadorIdiomas.h"
#include "core/base/Plataforma.h"
#include "core/base/ProblemasLeitura.h"
#include "core/base/Texto1252.h"
#include "ui/Inicializacao.h"
#include "ui/TextoQt.h"

AplicacaoBrelvio::AplicacaoBrelvio(int& argc, char** argv) : QApplication(argc, argv) {}

void AplicacaoBrelvio::definirRelator(Relator novo) { relator = std::move(novo); }

bool AplicacaoBrelvio::notify(QObject* destino, QEvent* evento) {
    // Read before dispatch so the catch handlers know whether a paint failed; a failed paint would
    // fail again on every repaint.
    const bool pintura = evento->type() == QEvent::Paint || evento->type() == QEvent::UpdateRequest;
    try {
        // A handler listed later only sees exceptions that the handlers above it did not catch.
        return QApplication::notify(destino, evento);
    } catch (const ErroGravacao& erro) {
        relatarGravacao(erro);
    } catch (const DException& erro) {
        relatar(Inicializacao::nomeClasse(erro), erro.getMessage(), pintura);
    } catch (const std::exception& erro) {
        relatar(Inicializacao::nomeClasse(erro), erro.what(), pintura);
    } catch (...) {
        relatar("unknown", "", pintura);
    }
    // Reached only after a caught exception, so the event counts as not handled.
    return false;
}

void AplicacaoBrelvio::relatar(const std::string& classe, const std::string& mensagem, bool pintura) {
    // This line is written in every case, even when a relator is set or a paint failed.
    std::fprintf(stderr, "brelvio: %s (%s)\n", classe.c_str(), mensagem.c_str());
    // A relator set through definirRelator replaces the box completely, for paint failures too.
    if (relator) {
        relator(classe, mensagem);
        return;
    }
    // A box per failed paint would come back with every repaint; and one box
    // at a time is enough.
    if (pintura || relatando) return;
    relatando = true;
    try {
        const GerenciadorIdiomas* idiomas = GerenciadorIdiomas::getInstancia();
        // Without a loaded language there is no text for the box, so only the standard error line
        // is left.
        if (idiomas->idiomaCarregado()) {
            Plataforma::atual().mostrarMensagem(
                idiomas->getTexto("geral", "erroGeral") + "\n\" " + classe + " (" + mensagem + ")\"",
                idiomas->getTexto("geral", "nomeAplicacao"), BotoesMensagem::Ok);
        }
    } catch (...) {
    }
    // Cleared on every path, because the catch-all above swallows any failure while reading texts
    // or showing the box.
    relatando = false;
}

void AplicacaoBrelvio::relatarGravacao(const ErroGravacao& erro) {
    // A failed write is the machine's doing (a full disk, a read-only folder),
    // not a fault to report: the user is told which file and why, and the old
    // file is still whole.
    try {
        // Without a language, the write failure is reported like any other error: class and
        // message on the standard error.
        if (!GerenciadorIdiomas::getInstancia()->idiomaCarregado()) {
            relatar(Inicializacao::nomeClasse(erro), erro.getMessage(), false);
            return;
        }
        // The text is Windows-1252 like the core's texts; only the terminal line is converted to
        // UTF-8, and the box takes the text unchanged.
        const std::string texto = problemasLeitura::falhaGravacao(erro.path, erro.codigo);
        std::fprintf(stderr, "brelvio: %s\n", texto1252::paraUtf8(texto).c_str());
        Plataforma::atual().mostrarMensagem(texto, GerenciadorIdiomas::getInstancia()->getTexto("geral", "nomeAplicacao"),
                                            BotoesMensagem::Ok);
    } catch (...) {
    }
}

void AplicacaoBrelvio::minimizarTudo() {
    // The list also holds hidden top-level widgets, and showMinimized would show them, so only
    // visible windows are minimised.
    for (QWidget* janela : QApplication::topLevelWidgets()) {
        if (janela->isVisible()) janela->showMinimized();
    }
}

void AplicacaoBrelvio::aplicarVisualEscuro() {
    // Fusion follows the palette everywhere; the desktop's own style may not.
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) QApplication::setStyle(fusion);
    // The colours of the dialogs' pictures and controls (DialogoSemBorda).
    const QColor fundo(0x1B, 0x1D, 0x22), campo(0x11, 0x13, 0x17), texto(0xEE, 0xF0, 0xF3), ambar(0xF4, 0xA6, 0x2A);
    const std::pair<QPalette::ColorRole, QColor> papeis[] = {
        {QPalette::Window, fundo},
        {QPalette::WindowText, texto},
        {QPalette::Base, campo},
        {QPalette::AlternateBase, QColor(0x20, 0x23, 0x2A)},
        {QPalette::Text, texto},
        {QPalette::Button, QColor(0x23, 0x26, 0x2D)},
        {QPalette::ButtonText, texto},
        {QPalette::BrightText, Qt::white},
        {QPalette::ToolTipBase, campo},
        {QPalette::ToolTipText, texto},
        {QPalette::Highlight, ambar},
        {QPalette::HighlightedText, QColor(0x15, 0x17, 0x1B)},
        {QPalette::Link, ambar},
        {QPalette::PlaceholderText, QColor(0x8F, 0x98, 0xA4)},
        {QPalette::Light, QColor(0x3A, 0x40, 0x4B)},
        {QPalette::Midlight, QColor(0x30, 0x34, 0x3C)},
        {QPalette::Mid, QColor(0x2A, 0x2E, 0x35)},
        {QPalette::Dark, QColor(0x0B, 0x0C, 0x0E)},
        {QPalette::Shadow, Qt::black},
    };
    QPalette cores;
    // Roles not listed keep the defaults of a fresh QPalette.
    for (const auto& [papel, cor] : papeis) cores.setColor(papel, cor);
    const QColor apagado(0x6B, 0x72, 0x80);
    // setColor without a group sets every group, so the dimmed text of disabled controls must be
    // set after the loop.
    for (const auto papel : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        cores.setColor(QPalette::Disabled, papel, apagado);
    QApplication::setPalette(cores);
}

QString AplicacaoBrelvio::tituloPrograma() {
    // This accessor may return null (checked), and then the fixed name is used.
    if (const GerenciadorIdiomas* idiomas = GerenciadorIdiomas::instanciaExistente();
        idiomas != nullptr && idiomas->idiomaCarregado()) {
        const std::string nome = idiomas->getTexto("geral", "nomeAplicacao");
        // An empty text in the language file also falls back to the fixed name.
        if (!nome.empty()) return textoQt(nome);
    }
    return QStringLiteral("Brelvio");
}
