/*
 * Implements the picture button: every state or caption change rebuilds an off-screen image from
 * the released or pressed picture with the caption drawn over it, and painting copies that image
 * and adds the focus ring. Mouse and key events go through MouseDown and MouseUp, which act only
 * when automatic pressing is on and apply the style: in the drop style the button is pressed while
 * held, in the hold style a press latches it and a press on a latched button releases it at the
 * next release. The clicked signal is emitted on release, of the mouse inside the button or of the
 * key that was pressed. An accessibility factory installed once per process exposes each button as
 * a named push button with a press action.
 */
#include "ui/TVantorButton3D.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {

// The keys that act as a click, and only when pressed with no modifier.
bool teclaDeBotao(int tecla) { return tecla == Qt::Key_Space || tecla == Qt::Key_Return || tecla == Qt::Key_Enter; }

// What assistive technology sees: a push button with its name and a press action.
class BotaoAcessivel : public QAccessibleWidget {
public:
    explicit BotaoAcessivel(TVantorButton3D* botao) : QAccessibleWidget(botao, QAccessible::Button) {}
    QString text(QAccessible::Text tipo) const override {
        if (tipo == QAccessible::Name) return static_cast<TVantorButton3D*>(widget())->nomeAcessivel();
        return QAccessibleWidget::text(tipo);
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& acao) override {
        // The press action on a disabled button does nothing; on an enabled one it emits clicked
        // directly, without the pressed look.
        if (acao == pressAction() && widget()->isEnabled()) emit static_cast<TVantorButton3D*>(widget())->clicked();
    }
};

QAccessibleInterface* fabricaAcessivel(const QString& classe, QObject* objeto) {
    // The toolkit asks the factory for each object by class name; any other class gets nullptr and
    // keeps the default interface.
    if (classe == QLatin1String("TVantorButton3D") && objeto != nullptr && objeto->isWidgetType())
        return new BotaoAcessivel(static_cast<TVantorButton3D*>(objeto));
    return nullptr;
}

}  // namespace

TVantorButton3D::TVantorButton3D(QWidget* pai) : QWidget(pai) {
    // The static local's initialiser runs once, at the first button built, so the factory is
    // installed once for all buttons.
    static const bool instalada = [] {
        QAccessible::installFactory(fabricaAcessivel);
        return true;
    }();
    (void)instalada;
    // The default size holds until a released picture sets the button to that picture's size.
    setFixedSize(100, 27);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    // The window background shows through wherever the image stays transparent.
    setAttribute(Qt::WA_TranslucentBackground);
    imagem = QImage(size(), QImage::Format_ARGB32_Premultiplied);
    imagem.fill(Qt::transparent);
}

void TVantorButton3D::SetImagemSolta(const QPixmap& figura) {
    _PictureUp = figura;
    // A null picture keeps the current size; centring is then recomputed for the new size before
    // the released image is drawn.
    if (!figura.isNull()) setFixedSize(figura.size());
    CentralizarCoordenadasTexto();
    SoltarBotao();
    _Pressed = false;
}

void TVantorButton3D::SetImagemPressionada(const QPixmap& figura) {
    _PictureDown = figura;
    // It draws the pressed image and marks the button pressed at once; SetImagemSolta afterwards
    // resets it to released, hence the order the header asks for.
    PressionarBotao();
    _Pressed = true;
}

void TVantorButton3D::SetPressed(bool pressionado) {
    if (pressionado) {
        PressionarBotao();
    } else {
        SoltarBotao();
    }
    _Pressed = pressionado;
}

QString TVantorButton3D::nomeAcessivel() const {
    if (!accessibleName().isEmpty()) return accessibleName();
    return _Text.isEmpty() ? toolTip() : _Text;
}

bool TVantorButton3D::event(QEvent* evento) {
    // Space and Enter press the focused button rather than a window's shortcut.
    if (evento->type() == QEvent::ShortcutOverride) {
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        if (teclaDeBotao(tecla->key()) && tecla->modifiers() == Qt::NoModifier) {
            evento->accept();
            return true;
        }
    }
    // With no caption the hint is the accessible name, so a hint change is announced as a name
    // change.
    if (evento->type() == QEvent::ToolTipChange && _Text.isEmpty() && QAccessible::isActive()) {
        QAccessibleEvent mudanca(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&mudanca);
    }
    return QWidget::event(evento);
}

void TVantorButton3D::SetText(const QString& texto) {
    _Text = texto;
    if (QAccessible::isActive()) {
        QAccessibleEvent mudanca(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&mudanca);
    }
    // Only the axes still centred are recomputed; a fixed coordinate is kept.
    if (_TextCenteredX || _TextCenteredY) CentralizarCoordenadasTexto();
    redesenhar();
}

void TVantorButton3D::SetTextX(int x) {
    _TextCenteredX = false;
    _TextCentered = false;
    _TextX = x;
    redesenhar();
}

void TVantorButton3D::SetTextY(int y) {
    _TextCenteredY = false;
    _TextCentered = false;
    _TextY = y;
    redesenhar();
}

void TVantorButton3D::SetTextDepth(int profundidade) {
    _TextPressedDepth = profundidade;
    redesenhar();
}

void TVantorButton3D::SetTextFont(const QFont& fonte, const QColor& cor) {
    _TextFont = fonte;
    _TextColor = cor;
    // A new font changes the caption's size, so a centred caption moves.
    CentralizarCoordenadasTexto();
    redesenhar();
}

void TVantorButton3D::SetTextFontColor(const QColor& cor) {
    _TextColor = cor;
    redesenhar();
}

void TVantorButton3D::SetTextCentered(bool centrado) {
    _TextCentered = _TextCenteredX = _TextCenteredY = centrado;
    CentralizarCoordenadasTexto();
    redesenhar();
}

void TVantorButton3D::SetTextCenteredX(bool centrado) {
    _TextCenteredX = centrado;
    // The combined flag is true only while both axes are centred.
    _TextCentered = _TextCenteredX && _TextCenteredY;
    CentralizarCoordenadasTexto();
    redesenhar();
}

void TVantorButton3D::SetTextCenteredY(bool centrado) {
    _TextCenteredY = centrado;
    _TextCentered = _TextCenteredX && _TextCenteredY;
    CentralizarCoordenadasTexto();
    redesenhar();
}

void TVantorButton3D::SetTextShaded(bool sombreado) {
    _TextShaded = sombreado;
    redesenhar();
}

void TVantorButton3D::SetTextShadedFont(const QFont& fonte, const QColor& cor) {
    _TextShadedFont = fonte;
    _TextShadedColor = cor;
    redesenhar();
}

void TVantorButton3D::CentralizarCoordenadasTexto() {
    const QFontMetrics medidas(_TextFont);
    // Example: width 100, caption 60 pixels wide, so x is 20; height 27 and font height 15, so y
    // is 6. A caption wider than the button gives a negative x.
    if (_TextCenteredX) _TextX = (width() - medidas.horizontalAdvance(_Text)) / 2;
    if (_TextCenteredY) _TextY = (height() - medidas.height()) / 2;
}

void TVantorButton3D::redesenhar() {
    // Rebuilds the image in the current state, so caption, font or colour changes show without
    // changing the state.
    if (_Pressed) {
        PressionarBotao();
    } else {
        SoltarBotao();
    }
}

void TVantorButton3D::SoltarBotao() {
    // A fresh transparent image at the current size; with no released picture nothing is drawn,
    // caption included.
    imagem = QImage(size(), QImage::Format_ARGB32_Premultiplied);
    imagem.fill(Qt::transparent);
    if (!_PictureUp.isNull()) {
        QPainter pintor(&imagem);
        pintor.drawPixmap(0, 0, _PictureUp);
        ImprimirTexto(pintor, _TextX, _TextY);
    }
    update();
}

void TVantorButton3D::PressionarBotao() {
    imagem = QImage(size(), QImage::Format_ARGB32_Premultiplied);
    imagem.fill(Qt::transparent);
    if (!_PictureDown.isNull()) {
        QPainter pintor(&imagem);
        pintor.drawPixmap(0, 0, _PictureDown);
        // A static caption stays put; otherwise it moves right and down by the depth, e.g. (20, 6)
        // becomes (21, 7) with the default depth 1.
        if (_TextStatic) {
            ImprimirTexto(pintor, _TextX, _TextY);
        } else {
            ImprimirTexto(pintor, _TextX + _TextPressedDepth, _TextY + _TextPressedDepth);
        }
    }
    update();
}

void TVantorButton3D::ImprimirTexto(QPainter& pintor, int x, int y) {
    if (_Text.isEmpty()) return;
    const int alinhamento = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;
    // A single-line box at the caption's measured size plus two pixels of width, anchored at its
    // top left corner.
    const QRect area(x, y, QFontMetrics(_TextFont).horizontalAdvance(_Text) + 2, QFontMetrics(_TextFont).height());
    if (_TextShaded) {
        pintor.setFont(_TextShadedFont);
        pintor.setPen(_TextShadedColor);
        // The shadow is drawn first, one pixel right and down in its own font and colour, so the
        // caption covers it.
        pintor.drawText(area.translated(1, 1), alinhamento, _Text);
    }
    pintor.setFont(_TextFont);
    pintor.setPen(_TextColor);
    pintor.drawText(area, alinhamento, _Text);
}

void TVantorButton3D::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    pintor.drawImage(0, 0, imagem);
    if (hasFocus()) {
        // Amber on the dark pictures, with a dark edge inside so it reads on light ones too.
        pintor.setRenderHint(QPainter::Antialiasing);
        pintor.setBrush(Qt::NoBrush);
        pintor.setPen(QPen(QColor(0xF4, 0xA6, 0x2A), 2));
        // The outer ring is inset one pixel so its two-pixel pen stays inside the widget; the
        // inner line at 2.5 falls on pixel centres with antialiasing on.
        pintor.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 3, 3);
        pintor.setPen(QPen(QColor(0x10, 0x10, 0x10, 160), 1));
        pintor.drawRoundedRect(QRectF(rect()).adjusted(2.5, 2.5, -2.5, -2.5), 2, 2);
    }
}

void TVantorButton3D::keyPressEvent(QKeyEvent* evento) {
    if (teclaDeBotao(evento->key()) && evento->modifiers() == Qt::NoModifier) {
        // Only the first non-repeated press is recorded; repeats of a held key and a second button
        // key pressed meanwhile do not press again.
        if (!evento->isAutoRepeat() && teclaPressionada == 0) {
            teclaPressionada = evento->key();
            if (_AutoControlPressing) MouseDown();
        }
        // Repeats are accepted too, so they do not reach the parent.
        evento->accept();
        return;
    }
    QWidget::keyPressEvent(evento);
}

void TVantorButton3D::keyReleaseEvent(QKeyEvent* evento) {
    // Only the release of the recorded key ends the press and emits clicked, wherever the pointer
    // is.
    if (evento->key() == teclaPressionada && !evento->isAutoRepeat()) {
        teclaPressionada = 0;
        if (_AutoControlPressing) MouseUp();
        evento->accept();
        emit clicked();
        return;
    }
    QWidget::keyReleaseEvent(evento);
}

void TVantorButton3D::focusInEvent(QFocusEvent* evento) {
    QWidget::focusInEvent(evento);
    // Repaints so the focus ring appears; focusOutEvent repaints to remove it.
    update();
}

void TVantorButton3D::focusOutEvent(QFocusEvent* evento) {
    // A key held while the focus moved away must not leave the button pressed.
    if (teclaPressionada != 0) {
        teclaPressionada = 0;
        if (_AutoControlPressing) MouseUp();
    }
    QWidget::focusOutEvent(evento);
    update();
}

void TVantorButton3D::MouseDown() {
    // Drop style: every press shows pressed and every release shows released.
    if (_ButtonStyle == bsDropWhenPressed) {
        SetPressed(true);
    } else if (_Pressed) {
        soltarNoProximoUp = true;
    } else {
        SetPressed(true);
    }
}

void TVantorButton3D::MouseUp() {
    if (_ButtonStyle == bsDropWhenPressed) {
        SetPressed(false);
    } else if (soltarNoProximoUp) {
        SetPressed(false);
        soltarNoProximoUp = false;
    }
}

void TVantorButton3D::mousePressEvent(QMouseEvent* evento) {
    if (evento->button() == Qt::LeftButton) {
        if (_AutoControlPressing) MouseDown();
        // The release counts as a click only after a press that began on this button.
        cliqueIniciado = true;
    }
    QWidget::mousePressEvent(evento);
}

void TVantorButton3D::mouseDoubleClickEvent(QMouseEvent* evento) {
    // The second press of a double click: pressed look, but one click only
    // is reported for the pair, followed by the double click.
    if (evento->button() == Qt::LeftButton) {
        if (_AutoControlPressing) MouseDown();
        // Clearing the flag is what stops the second release from emitting clicked.
        cliqueIniciado = false;
        emit duploClique();
    }
    evento->accept();
}

void TVantorButton3D::mouseReleaseEvent(QMouseEvent* evento) {
    if (evento->button() == Qt::LeftButton) {
        if (_AutoControlPressing) MouseUp();
        // A release outside the button gives no click, though MouseUp has already run and the look
        // follows the style.
        const bool clicou = cliqueIniciado && rect().contains(evento->position().toPoint());
        cliqueIniciado = false;
        if (clicou) emit clicked();
    }
    QWidget::mouseReleaseEvent(evento);
}
