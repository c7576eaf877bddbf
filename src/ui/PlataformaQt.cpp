/*
 * Implements the platform services over Qt: where the program lives and its file name, message
 * boxes with the loaded language's button captions, the language chooser, quitting, opening a file
 * or address, waiting, and a steady clock. The program directory is either fixed at construction
 * or read from the running application each time it is asked for. A document is opened in two
 * steps: urlDocumento turns the text into a URL, then the replaceable opener (the desktop services
 * by default) launches it, so definirAbridor can swap the launch alone. Waiting runs a local event
 * loop when an application object exists and sleeps the thread otherwise.
 */
#include "ui/PlataformaQt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QRegularExpression>
#include <QThread>
#include <QTimer>
#include <chrono>

#include "core/base/GerenciadorIdiomas.h"
#include "ui/AplicacaoBrelvio.h"
#include "ui/TextoQt.h"
#include "ui/TformListaIdiomas.h"

PlataformaQt::PlataformaQt(std::optional<std::string> diretorio)
    : diretorio(std::move(diretorio)), abridor([](const QUrl& url) { return QDesktopServices::openUrl(url); }) {
    // A given directory gets exactly one trailing slash so that callers can append a file name; an
    // empty one stays empty and is returned as is, since it is still set.
    if (this->diretorio && !this->diretorio->empty() && this->diretorio->back() != '/') *this->diretorio += '/';
}

std::string PlataformaQt::diretorioPrograma() const {
    if (diretorio) return *diretorio;
    // encodeName gives the path in the local file-system encoding; the slash is added only when it
    // is missing.
    std::string d = QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString();
    if (d.empty() || d.back() != '/') d += '/';
    return d;
}

std::string PlataformaQt::nomeArquivoPrograma() const {
    return QFile::encodeName(QFileInfo(QCoreApplication::applicationFilePath()).fileName()).toStdString();
}

RespostaMensagem PlataformaQt::mostrarMensagem(const std::string& texto, const std::string& titulo,
                                               BotoesMensagem botoes) {
    QMessageBox caixa(QApplication::activeWindow());
    caixa.setIcon(QMessageBox::NoIcon);
    caixa.setTextFormat(Qt::PlainText);
    // A box without a title of its own carries the program's name, not the executable's.
    caixa.setWindowTitle(titulo.empty() ? AplicacaoBrelvio::tituloPrograma() : textoQt(titulo));
    caixa.setText(textoQt(texto));
    switch (botoes) {
        case BotoesMensagem::Ok:
            caixa.setStandardButtons(QMessageBox::Ok);
            caixa.setDefaultButton(QMessageBox::Ok);
            break;
        case BotoesMensagem::SimNao:
            caixa.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            caixa.setDefaultButton(QMessageBox::Yes);
            break;
        case BotoesMensagem::OkCancelar:
            caixa.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
            caixa.setDefaultButton(QMessageBox::Ok);
            break;
    }
    // The toolkit's own captions are English; the language file has the
    // user's. Messages shown before a language is loaded keep the toolkit's.
    if (const GerenciadorIdiomas* idiomas = GerenciadorIdiomas::instanciaExistente()) {
        // Each standard button is paired with its caption key in the "geral" section; a button the
        // box does not have is null and is skipped, and an empty caption leaves the toolkit's own
        // text.
        const std::pair<QMessageBox::StandardButton, const char*> legendas[] = {
            {QMessageBox::Ok, "rotuloBtnOk"},
            {QMessageBox::Cancel, "rotuloBtnCancelar"},
            {QMessageBox::Yes, "rotuloBtnSim"},
            {QMessageBox::No, "rotuloBtnNao"},
        };
        for (const auto& [padrao, chave] : legendas) {
            const std::string legenda = idiomas->getTexto("geral", chave);
            if (QAbstractButton* botao = caixa.button(padrao); botao != nullptr && !legenda.empty())
                botao->setText(textoQt(legenda));
        }
    }
    caixa.exec();
    // Closing the box by its frame or Esc counts as its negative answer.
    switch (caixa.standardButton(caixa.clickedButton())) {
        case QMessageBox::Yes: return RespostaMensagem::Sim;
        case QMessageBox::No: return RespostaMensagem::Nao;
        case QMessageBox::Cancel: return RespostaMensagem::Cancelar;
        case QMessageBox::Ok: return RespostaMensagem::Ok;
        default: break;
    }
    // No standard button was clicked: the answer is the negative one of the box's set, and Ok for
    // a box that has only Ok.
    switch (botoes) {
        case BotoesMensagem::Ok: return RespostaMensagem::Ok;
        case BotoesMensagem::SimNao: return RespostaMensagem::Nao;
        case BotoesMensagem::OkCancelar: return RespostaMensagem::Cancelar;
    }
    return RespostaMensagem::Ok;
}

std::optional<int> PlataformaQt::escolherIdioma(const std::vector<std::string>& nomes) {
    TformListaIdiomas lista(nomes);
    return lista.escolher();
}

void PlataformaQt::pedirEncerramento() {
    // The flag is set even when no application object exists, so a request made before the event
    // loop starts is still recorded.
    encerrar = true;
    if (QCoreApplication::instance() != nullptr) QCoreApplication::exit(0);
}

QUrl PlataformaQt::urlDocumento(const std::string& caminhoOuEndereco) {
    QString texto = QFile::decodeName(QByteArray::fromStdString(caminhoOuEndereco)).trimmed();
    // Surrounding quotes are removed and the inside trimmed again, e.g. a pasted "\" C:/a.pdf \""
    // becomes C:/a.pdf.
    if (texto.size() >= 2 && texto.startsWith(u'"') && texto.endsWith(u'"')) texto = texto.mid(1, texto.size() - 2).trimmed();
    // "C:" alone would be a drive, not a scheme, hence two letters at least.
    static const QRegularExpression esquema(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    if (esquema.match(texto).hasMatch()) return QUrl(texto);
    return QUrl::fromLocalFile(texto);
}

bool PlataformaQt::abrirDocumento(const std::string& caminhoOuEndereco) {
    return abridor(urlDocumento(caminhoOuEndereco));
}

void PlataformaQt::definirAbridor(std::function<bool(const QUrl&)> novo) { abridor = std::move(novo); }

void PlataformaQt::esperar(int milissegundos) {
    // A zero or negative wait returns at once.
    if (milissegundos <= 0) return;
    // Without an application object there is no event loop to run, so the thread sleeps instead.
    if (QCoreApplication::instance() == nullptr) {
        QThread::msleep(static_cast<unsigned long>(milissegundos));
        return;
    }
    // The local loop keeps timers and repainting going while ignoring clicks and keys, so nothing
    // can be started during the wait; the precise single-shot timer ends it.
    QEventLoop laco;
    QTimer::singleShot(std::chrono::milliseconds(milissegundos), Qt::PreciseTimer, &laco, &QEventLoop::quit);
    laco.exec(QEventLoop::ExcludeUserInputEvents);
}

int64_t PlataformaQt::agoraMilissegundos() const {
    using namespace std::chrono;
    // The steady clock is not moved by changes to the wall clock, so only differences between two
    // readings mean anything.
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}
