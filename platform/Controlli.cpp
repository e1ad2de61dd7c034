/*
 * Implements the small widgets that windows are built from: a picture widget, a filled rectangle,
 * a text link, and the setup that every command button goes through. The picture paints a fitted
 * bitmap, a stretched bitmap, an SVG resource or another resource, tried in that order, then draws
 * an optional centred caption over it. It also reports press, click and move as signals. All
 * buttons share one event filter, created on first use under the application object, which turns
 * Enter into a click.
 */
#include "platform/Controlli.h"

#include "platform/Finestre.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QPainter>
#include <QSvgRenderer>

Immagine::Immagine(QWidget* genitore, const QString& nome, const QString& risorsa, const QRect& geometria)
    : QWidget(genitore), m_risorsa(risorsa)
{
    setObjectName(nome);
    setGeometry(geometria);
    setMouseTracking(true);
}

void Immagine::ImpostaRisorsa(const QString& risorsa)
{
    m_risorsa = risorsa;
    // The bitmap is cleared because paintEvent prefers any bitmap over the resource, so the new
    // resource would otherwise never show.
    m_bitmap = QImage();
    update();
}

void Immagine::ImpostaBitmap(const QImage& bitmap)
{
    m_bitmap = bitmap;
    // The cache is compared only by size, so a new bitmap of the old fitted size would reuse the
    // old copy unless it is dropped here.
    m_ridotta = QImage();
    update();
}

void Immagine::AdattaSenzaIngrandire()
{
    m_adatta = true;
    update();
}

QRect Immagine::AreaBitmap() const
{
    // Without fitting mode, or with no bitmap, the area is the whole box.
    if (!m_adatta || m_bitmap.isNull())
        return rect();
    QSize s = m_bitmap.size();
    // For example, a 4000x3000 bitmap in an 800x800 box becomes 800x600, centred about 100 pixels
    // from the top; a 400x300 bitmap stays 400x300 and is centred.
    if (s.width() > width() || s.height() > height())
        s.scale(size(), Qt::KeepAspectRatio);
    QRect r(QPoint(), s);
    r.moveCenter(rect().center());
    return r;
}

void Immagine::ImpostaDidascalia(const QString& testo, const QFont& carattere, const QColor& colore)
{
    m_didascalia = testo;
    m_carattere = carattere;
    m_coloreDidascalia = colore;
    update();
}

void Immagine::RendiCliccabile() { setCursor(Qt::PointingHandCursor); }

void Immagine::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!m_bitmap.isNull() && m_adatta) {
        // A photo of several megapixels is reduced once, not at every paint.
        const QRect area = AreaBitmap();
        // An area equal to the bitmap's own size needs no scaling, so the original is drawn and no
        // copy is kept.
        if (area.size() == m_bitmap.size()) {
            p.drawImage(area.topLeft(), m_bitmap);
        } else {
            // A resize of the widget changes the area and causes one new scaling.
            // IgnoreAspectRatio is harmless because AreaBitmap has already kept the proportions.
            if (m_ridotta.size() != area.size())
                m_ridotta = m_bitmap.scaled(area.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            p.drawImage(area.topLeft(), m_ridotta);
        }
    } else if (!m_bitmap.isNull()) {
        // Without AdattaSenzaIngrandire the bitmap is stretched over the whole box, whatever its
        // proportions.
        p.drawImage(rect(), m_bitmap);
    } else if (m_risorsa.endsWith(QLatin1String(".svg"))) {
        // SVG is chosen by a case-sensitive ".svg" ending alone, and the file is parsed again at
        // every paint.
        QSvgRenderer svg(m_risorsa);
        svg.render(&p, rect());
    } else if (!m_risorsa.isEmpty()) {
        // Other resources are also loaded from their path at every paint.
        p.drawImage(rect(), QImage(m_risorsa));
    }
    if (!m_didascalia.isEmpty()) {
        p.setFont(m_carattere);
        p.setPen(m_coloreDidascalia);
        p.drawText(rect(), Qt::AlignCenter, m_didascalia);
    }
}

void Immagine::mousePressEvent(QMouseEvent* e)
{
    // Only a left press arms the click, so a release with no press here, or with another button,
    // emits nothing.
    m_premuto = e->button() == Qt::LeftButton;
    if (m_premuto)
        emit pressed();
}

void Immagine::mouseReleaseEvent(QMouseEvent* e)
{
    // A click needs the left press and the release both on this widget; dragging out before
    // releasing cancels it.
    const bool click = m_premuto && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    m_premuto = false;
    if (click)
        emit clicked();
}

void Immagine::mouseMoveEvent(QMouseEvent*) { emit mouseMoved(); }

Rettangolo::Rettangolo(QWidget* genitore, const QString& nome, const QRect& geometria, const QColor& riempimento,
                       const QColor& bordo, int spessore)
    : QWidget(genitore), m_riempimento(riempimento), m_bordo(bordo), m_spessore(spessore)
{
    setObjectName(nome);
    setGeometry(geometria);
    // Mouse events pass through to the widgets beneath, so a rectangle used as a frame or
    // background never takes their clicks.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Rettangolo::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), m_riempimento);
    if (m_bordo.isValid() && m_spessore > 0) {
        QPen penna(m_bordo, m_spessore);
        penna.setJoinStyle(Qt::MiterJoin);
        p.setPen(penna);
        // A pen is centred on its path. With a 4-pixel border on a 100x50 box, the rectangle runs
        // from (2,2) to (98,48), and the border's outer edge lands exactly on the widget edge
        // instead of being half clipped.
        const qreal m = m_spessore / 2.0;
        p.drawRect(QRectF(rect()).adjusted(m, m, -m, -m));
    }
}

namespace {
const QColor kBluScuro(0x00, 0x00, 0x8B);
const QColor kArancio(0xFF, 0xA5, 0x00);
}  // namespace

Collegamento::Collegamento(QWidget* genitore, const QString& nome, const QString& testo, const QPoint& posizione,
                           const QFont& carattere)
    : QLabel(testo, genitore)
{
    setObjectName(nome);
    QFont f = carattere;
    f.setUnderline(true);
    setFont(f);
    move(posizione);
    adjustSize();
    setCursor(Qt::PointingHandCursor);
    // Sets the resting colour through the palette before the first paint.
    Riposo();
}

void Collegamento::Riposo()
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, kBluScuro);
    setPalette(p);
}

void Collegamento::Premuto()
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, kArancio);
    setPalette(p);
}

void Collegamento::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        Premuto();
}

void Collegamento::mouseReleaseEvent(QMouseEvent* e)
{
    // The colour is restored on every release before the click is tested, so the link never stays
    // orange.
    Riposo();
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        emit clicked();
}

namespace {

// Qt presses a focused push button on Enter only when it is autoDefault, and an autoDefault
// button in a dialog becomes the dialog's default, drawn as such even after it loses the
// focus. The buttons stay plain, and this one hook gives them the Enter key.
class TastieraPulsanti : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // Every other event type goes on to the button untouched.
        if (e->type() != QEvent::FocusIn && e->type() != QEvent::KeyPress)
            return false;
        // A button being destroyed is no longer a QPushButton.
        auto* pulsante = qobject_cast<QPushButton*>(o);
        if (!pulsante)
            return false;
        if (e->type() == QEvent::FocusIn) {
            // Fusion draws a button's focus only once the window has seen the keyboard move
            // it, which Qt records for real Tab keys alone; an Enter chain moves it from code.
            const auto motivo = static_cast<QFocusEvent*>(e)->reason();
            // Focus given by the mouse or from code leaves the window attribute as it is.
            if (motivo == Qt::TabFocusReason || motivo == Qt::BacktabFocusReason || motivo == Qt::ShortcutFocusReason)
                pulsante->window()->setAttribute(Qt::WA_KeyboardFocusChange);
            return false;
        }
        auto* k = static_cast<QKeyEvent*>(e);
        // Keypad Enter carries KeypadModifier and is allowed; Shift, Ctrl or any other modifier
        // lets the key through unchanged.
        if ((k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) || (k->modifiers() & ~Qt::KeypadModifier))
            return false;
        // Returning true for repeats as well keeps a held Enter from reaching the button or its
        // window.
        k->accept();
        // Held down, Enter presses once, as Space does.
        if (!k->isAutoRepeat())
            Protetto([pulsante] { pulsante->click(); });
        return true;
    }
};

}  // namespace

void RegolaPulsante(QPushButton* pulsante)
{
    // QPointer becomes null if the filter is destroyed with qApp, so a later call builds a new
    // filter instead of installing a dangling one.
    static QPointer<TastieraPulsanti> gancio;
    if (!gancio)
        gancio = new TastieraPulsanti(qApp);
    pulsante->setAutoDefault(false);
    pulsante->installEventFilter(gancio);
}

QPushButton* CreaPulsante(QWidget* genitore, const QString& nome, const QString& testo, const QRect& posizione,
                          int punti)
{
    auto* b = new QPushButton(testo, genitore);
    b->setObjectName(nome);
    b->setGeometry(posizione);
    RegolaPulsante(b);
    // A value of zero or less leaves the font inherited from the parent.
    if (punti > 0)
        b->setFont(QFont(QStringLiteral("Verdana"), punti));
    return b;
}
