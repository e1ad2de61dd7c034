/*
 * Provides the base window and modal dialog classes and the helpers they share. Protetto runs a
 * piece of work and turns any exception into an error message; FormShow and FormClose are always
 * called through it. Each class refuses user closes, the fixed window only when its frame is
 * Fissa, unless a flag is set around the code's own close() or done(). When seam::Attivo is true,
 * MostraModale drives a dialog with a function from seam instead of exec, and TerminaProgramma
 * only sets a flag. PannelloCentrato keeps itself centred by filtering its parent's resize and
 * show events.
 */
#include "platform/Finestre.h"

#include "platform/IngressoCampi.h"
#include "platform/Messaggi.h"
#include "platform/Seam.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>
#include <QShowEvent>

void Protetto(const std::function<void()>& lavoro)
{
    try {
        lavoro();
    } catch (const std::exception& e) {
        // The exception text is decoded as UTF-8 and appended after a blank line.
        MostraAvviso(QStringLiteral("Attenzione: si è verificato un errore imprevisto.\r\n\r\n") +
                         QString::fromUtf8(e.what()),
                     TipoAvviso::Errore);
    } catch (...) {
        MostraAvviso(QStringLiteral("Attenzione: si è verificato un errore imprevisto."), TipoAvviso::Errore);
    }
}

namespace {

void dipingiSfumatura(QWidget* w, const QColor& alto, const QColor& basso)
{
    // An invalid top colour means nothing is painted, and the widget keeps its normal background.
    if (!alto.isValid())
        return;
    QPainter p(w);
    QLinearGradient g(0, 0, 0, w->height());
    g.setColorAt(0, alto);
    g.setColorAt(1, basso);
    p.fillRect(w->rect(), g);
}

void centraSulloSchermo(QWidget* w, QWidget* riferimento)
{
    // The area is a visible reference window's frame if there is one, otherwise the screen's
    // available area, otherwise a fixed 1024x768 area when the widget has no screen.
    QRect area = riferimento && riferimento->isVisible() ? riferimento->frameGeometry()
                 : w->screen()                          ? w->screen()->availableGeometry()
                                                        : QRect(0, 0, 1024, 768);
    QRect r = w->frameGeometry();
    r.moveCenter(area.center());
    w->move(r.topLeft());
}

// The title bar is shown without the minimise, maximise and close buttons.
constexpr Qt::WindowFlags kFissa = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;

}  // namespace

FinestraModulo::FinestraModulo(const QString& nome, const QString& titolo, Cornice cornice, QSize area)
    : QWidget(nullptr), m_cornice(cornice)
{
    AttivaIngressoCampi();
    setObjectName(nome);
    setWindowTitle(titolo);
    if (cornice == Cornice::Fissa) {
        setWindowFlags(kFissa);
        setFixedSize(area);
    } else {
        resize(area);
    }
}

void FinestraModulo::Show()
{
    if (m_cornice == Cornice::Massimizzata) {
        showMaximized();
    } else {
        // The window is centred on the screen each time Show is called, not on any other window.
        centraSulloSchermo(this, nullptr);
        show();
    }
    raise();
    activateWindow();
}

void FinestraModulo::Hide() { hide(); }

void FinestraModulo::Close()
{
    // closeEvent runs synchronously inside close(), so the flag covers only this call; resetting
    // it keeps later title-bar closes refused.
    m_chiusuraDaCodice = true;
    close();
    m_chiusuraDaCodice = false;
}

void FinestraModulo::ImpostaSfumatura(const QColor& alto, const QColor& basso)
{
    m_alto = alto;
    m_basso = basso;
    update();
}

void FinestraModulo::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // A window brought back from the task bar is not shown anew.
    if (!e->spontaneous())
        Protetto([this] { FormShow(); });
}

void FinestraModulo::closeEvent(QCloseEvent* e)
{
    // Fixed windows ignore a user's close; every other close runs FormClose and is accepted.
    if (m_cornice == Cornice::Fissa && !m_chiusuraDaCodice) {
        e->ignore();
        return;
    }
    Protetto([this] { FormClose(); });
    e->accept();
}

void FinestraModulo::paintEvent(QPaintEvent*) { dipingiSfumatura(this, m_alto, m_basso); }

DialogoModale::DialogoModale(QWidget* proprietario, const QString& nome, const QString& titolo, QSize area,
                             Cornice cornice)
    : QDialog(proprietario), m_cornice(cornice)
{
    AttivaIngressoCampi();
    setObjectName(nome);
    setWindowTitle(titolo);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    if (cornice == Cornice::Fissa)
        setFixedSize(area);
    else
        resize(area);
}

void DialogoModale::Close()
{
    // FormClose runs before done(), while the dialog is still shown.
    Protetto([this] { FormClose(); });
    m_chiusuraDaCodice = true;
    done(QDialog::Rejected);
    m_chiusuraDaCodice = false;
}

void DialogoModale::ImpostaSfumatura(const QColor& alto, const QColor& basso)
{
    m_alto = alto;
    m_basso = basso;
    update();
}

void DialogoModale::showEvent(QShowEvent* e)
{
    // Positioning happens only for shows started by code, so a dialog restored from the task bar
    // keeps its place.
    if (!e->spontaneous()) {
        if (m_cornice == Cornice::Massimizzata)
            setWindowState(windowState() | Qt::WindowMaximized);
        else
            centraSulloSchermo(this, parentWidget() ? parentWidget()->window() : nullptr);
    }
    QDialog::showEvent(e);
    if (!e->spontaneous())
        Protetto([this] { FormShow(); });
}

void DialogoModale::closeEvent(QCloseEvent* e)
{
    // Only the dialog's own controls close it.
    if (!m_chiusuraDaCodice)
        e->ignore();
}

void DialogoModale::keyPressEvent(QKeyEvent* e)
{
    // No default button on Enter and no cancelling by Escape.
    switch (e->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        e->accept();
        return;
    default:
        QDialog::keyPressEvent(e);
    }
}

void DialogoModale::paintEvent(QPaintEvent*) { dipingiSfumatura(this, m_alto, m_basso); }

void MostraModale(QDialog* dialogo)
{
    if (seam::Attivo()) {
        std::function<void(QDialog*)> copione;
        // The key is the object name followed by the quoted title. When PrendiDialogo refuses, the
        // dialog is never shown.
        if (!seam::PrendiDialogo(dialogo->objectName() + " \"" + dialogo->windowTitle() + "\"", copione))
            return;
        dialogo->show();
        Protetto([&] { copione(dialogo); });
        // The dialog is hidden if the script left it open, so the next call starts from a hidden
        // dialog.
        if (dialogo->isVisible())
            dialogo->hide();
        return;
    }
    // exec blocks in its own event loop until the dialog ends.
    dialogo->exec();
}

void TerminaProgramma()
{
    if (seam::Attivo()) {
        // The event loop keeps running; only the flag records the end of the program.
        seam::ProgrammaTerminato() = true;
        return;
    }
    const auto finestre = QApplication::topLevelWidgets();
    for (QWidget* w : finestre)
        w->hide();
    QCoreApplication::exit(0);
}

PannelloCentrato::PannelloCentrato(QWidget* genitore, const QString& nome, QSize dimensione) : QWidget(genitore)
{
    setObjectName(nome);
    setFixedSize(dimensione);
    // genitore must not be null, since its events drive the centring.
    genitore->installEventFilter(this);
    centra();
}

bool PannelloCentrato::eventFilter(QObject* o, QEvent* e)
{
    if (o == parent() && (e->type() == QEvent::Resize || e->type() == QEvent::Show))
        centra();
    return false;
}

void PannelloCentrato::centra()
{
    QWidget* g = parentWidget();
    // For example, an 800x600 parent and a 400x300 panel give (200,150). A parent narrower than
    // the panel gives 0, so the left and top edges stay visible.
    move(std::max(0, (g->width() - width()) / 2), std::max(0, (g->height() - height()) / 2));
}
