#pragma once
// Small controls the windows are drawn with: pictures (also used as buttons) and plain rectangles.
#include <QColor>
#include <QFont>
#include <QString>
#include <QLabel>
#include <QWidget>

// A picture drawn to fill its box, from a resource (SVG or bitmap) or from a
// bitmap given at run time; it can carry a caption and act as a button.
class Immagine : public QWidget {
    Q_OBJECT
public:
    Immagine(QWidget* genitore, const QString& nome, const QString& risorsa, const QRect& geometria);

    void ImpostaRisorsa(const QString& risorsa);
    void ImpostaBitmap(const QImage& bitmap);
    QImage Bitmap() const { return m_bitmap; }
    const QString& Risorsa() const { return m_risorsa; }

    // A caption drawn over the picture, centred.
    void ImpostaDidascalia(const QString& testo, const QFont& carattere, const QColor& colore = Qt::white);
    QString Didascalia() const { return m_didascalia; }
    const QFont& CarattereDidascalia() const { return m_carattere; }

    // The hand cursor, as every picture that acts as a button.
    void RendiCliccabile();

    // A photo box: a bitmap larger than the box is reduced to fit with its proportions kept,
    // a smaller one keeps its own size; either is centred, never enlarged.
    void AdattaSenzaIngrandire();
    // Where a bitmap is drawn in the box.
    QRect AreaBitmap() const;

signals:
    void pressed();
    void clicked();
    void mouseMoved();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    QString m_risorsa;
    QImage m_bitmap;
    QString m_didascalia;
    QFont m_carattere;
    QColor m_coloreDidascalia;
    bool m_premuto = false;
    bool m_adatta = false;
    QImage m_ridotta;   // the fitted copy of a large bitmap, made once per bitmap and size
};

// A filled rectangle with an optional border.
class Rettangolo : public QWidget {
    Q_OBJECT
public:
    Rettangolo(QWidget* genitore, const QString& nome, const QRect& geometria, const QColor& riempimento,
               const QColor& bordo = QColor(), int spessore = 1);

    // The width of the border, 0 for none.
    int Bordo() const { return m_bordo.isValid() ? m_spessore : 0; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor m_riempimento, m_bordo;
    int m_spessore;
};

class QPushButton;

// The program's rule for a command button. Enter or the keypad's Enter on it, while it has
// the focus, presses it as Space does. It is never a default button, so Enter in a field
// presses nothing. Reached by the keyboard or by an Enter chain, not by a click, it shows
// that it has the focus.
void RegolaPulsante(QPushButton* pulsante);

// A push button of a window: named and placed, under RegolaPulsante.
// `punti` > 0 sets a Verdana face of that size.
QPushButton* CreaPulsante(QWidget* genitore, const QString& nome, const QString& testo, const QRect& posizione,
                          int punti = 0);

// A text link: underlined, dark blue at rest, orange while the mouse button is held on it.
class Collegamento : public QLabel {
    Q_OBJECT
public:
    Collegamento(QWidget* genitore, const QString& nome, const QString& testo, const QPoint& posizione,
                 const QFont& carattere);

    // The colour at rest, given back by the click handler.
    void Riposo();
    // The pressed look, also for the icon beside the link.
    void Premuto();

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
};
