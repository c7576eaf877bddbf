/*
 * Builds a frameless modal notice with a plain-text message, a proceed button, a help button and a
 * close button, and shows it with exec() through the mostrar overloads. A file-scope pointer
 * records the latest notice constructed so that atual() can return it, and the destructor clears
 * the pointer only while it still points at that notice. The help path starts as the general help
 * file. The two-argument mostrar replaces it for one showing, and done() restores it however the
 * dialog closes.
 */
#include "ui/TformAviso.h"

#include <QKeyEvent>
#include <QLabel>

#include "core/base/GerenciadorIdiomas.h"
#include "core/base/Plataforma.h"
#include "ui/AbrirAjuda.h"
#include "ui/TVantorButton3D.h"
#include "ui/TextoQt.h"

namespace {
// The notice created last and still alive, returned by atual().
TformAviso* avisoAtual = nullptr;

}  // namespace

TformAviso::TformAviso(QWidget* pai) : DialogoSemBorda(pai, "fmAviso", QSize(402, 268)) {
    setObjectName(QStringLiteral("formAviso"));

    mensagem = new QLabel(this);
    mensagem->setObjectName(QStringLiteral("lblMensagem"));
    mensagem->setGeometry(28, 56, 346, 150);
    mensagem->setAlignment(Qt::AlignCenter);
    mensagem->setWordWrap(true);
    mensagem->setTextFormat(Qt::PlainText);
    // Clicks on the message drag the window like the background.
    mensagem->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Light lettering on the dark background picture.
    QPalette cores = mensagem->palette();
    cores.setColor(QPalette::WindowText, QColor(0xEE, 0xEE, 0xEE));
    mensagem->setPalette(cores);
    QFont fonteMensagem = mensagem->font();
    fonteMensagem.setPixelSize(14);
    mensagem->setFont(fonteMensagem);

    prosseguir = criarBotao(this, "btnProsseguir", "imgBotao", textoQt(texto("fmAviso", "btnProsseguir")));
    // Centred horizontally and 18 pixels above the bottom edge: in the 402-pixel width, a
    // 100-pixel button gets x = (402 - 100) / 2 = 151.
    prosseguir->move((width() - prosseguir->width()) / 2, height() - prosseguir->height() - 18);

    ajuda = criarBotao(this, "btnAjuda", "imgBtnAjuda");
    ajuda->setToolTip(textoQt(texto("geral", "hintBtnAjuda")));
    fechar = criarBotao(this, "btnFechar", "imgBtnFechar");
    fechar->setToolTip(textoQt(texto("geral", "hintBtnFechar")));
    fechar->move(width() - fechar->width() - 8, 8);
    // The close button sits 8 pixels from the top-right corner, and help sits 4 pixels to its left
    // on the same row.
    ajuda->move(fechar->x() - ajuda->width() - 4, 8);

    connect(prosseguir, &TVantorButton3D::clicked, this, &QDialog::accept);
    connect(fechar, &TVantorButton3D::clicked, this, &QDialog::reject);
    connect(ajuda, &TVantorButton3D::clicked, this, &TformAviso::abrirAjuda);

    caminhoAjuda = caminhoAjudaGeral();
    // Overwrites any earlier notice, so atual() always returns the one built last.
    avisoAtual = this;
}

TformAviso::~TformAviso() {
    if (avisoAtual == this) avisoAtual = nullptr;
}

TformAviso* TformAviso::atual() { return avisoAtual; }

std::string TformAviso::caminhoAjudaGeral() {
    // The program directory followed by the help path read from the language file's "parametros"
    // section.
    return Plataforma::atual().diretorioPrograma() + texto("parametros", "caminhoAjuda");
}

void TformAviso::exibir(const std::string& conteudo) {
    mensagem->setText(textoQt(conteudo));
    // Blocks until the dialog closes; the message text stays as it is until the next showing
    // replaces it.
    exec();
}

void TformAviso::mostrar(const std::string& conteudo) { exibir(conteudo); }

void TformAviso::mostrar(const std::string& conteudo, const std::string& ajudaDocumento) {
    // Only for this showing: done() puts the general help path back when the dialog closes.
    caminhoAjuda = ajudaDocumento;
    exibir(conteudo);
}

void TformAviso::abrirAjuda() { abrirDocumentoAjuda(caminhoAjuda); }

void TformAviso::done(int resultado) {
    // However the dialog closes, the next notice starts from the general help.
    caminhoAjuda = caminhoAjudaGeral();
    QDialog::done(resultado);
}

void TformAviso::keyPressEvent(QKeyEvent* evento) {
    // Return on the main keyboard and Enter on the keypad both accept, just as the proceed button
    // does.
    if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) {
        accept();
        return;
    }
    DialogoSemBorda::keyPressEvent(evento);
}
