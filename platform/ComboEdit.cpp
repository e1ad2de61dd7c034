/*
 * An editable combo built from a line edit, an arrow button and a popup list; the items are a
 * string list copied into the popup each time it opens. List clicks, Enter, arrow keys and the
 * wheel go through scegli, which sets index and text and emits itemChosen. setItemIndex is the
 * path for code and emits selectionChanged instead. The edit's textChanged passes through
 * testoCambiato, which drops repeats and also reports a text set by a choice as textEdited.
 */
#include "platform/ComboEdit.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QToolButton>
#include <QWheelEvent>

ComboEdit::ComboEdit(QWidget* genitore) : QWidget(genitore)
{
    m_edit = new QLineEdit(this);
    m_bottone = new QToolButton(this);
    m_bottone->setArrowType(Qt::DownArrow);
    m_bottone->setFocusPolicy(Qt::NoFocus);

    auto* riga = new QHBoxLayout(this);
    riga->setContentsMargins(0, 0, 0, 0);
    riga->setSpacing(0);
    riga->addWidget(m_edit, 1);
    riga->addWidget(m_bottone);

    // Focus given to the combo goes to the edit, and the combo takes the edit's focus policy so it
    // is reached the same way.
    setFocusProxy(m_edit);
    setFocusPolicy(m_edit->focusPolicy());

    m_elenco = new QListWidget(this);
    // A child made a Popup window, so it floats below the combo outside the parent's area; the
    // filter installed on it handles outside presses and keys.
    m_elenco->setWindowFlags(Qt::Popup);
    m_elenco->setSelectionMode(QAbstractItemView::SingleSelection);
    m_elenco->installEventFilter(this);
    m_elenco->hide();

    m_edit->installEventFilter(this);
    // Typing reaches textEdited directly; choices from the list reach it through testoCambiato.
    connect(m_edit, &QLineEdit::textEdited, this, [this] { emit textEdited(m_edit->text()); });
    connect(m_edit, &QLineEdit::textChanged, this, &ComboEdit::testoCambiato);
    connect(m_elenco, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* voce) { scegli(m_elenco->row(voce)); });
    connect(m_bottone, &QToolButton::clicked, this, [this] {
        // The arrow takes no focus itself, so a click on it moves the focus into the text before
        // opening the list.
        if (!m_edit->hasFocus())
            m_edit->setFocus(Qt::MouseFocusReason);
        showPopup();
    });
}

QString ComboEdit::text() const { return m_edit->text(); }

void ComboEdit::setText(const QString& testo)
{
    // An unchanged text is not set again, so no signal fires.
    if (testo != m_edit->text())
        m_edit->setText(testo);
}

void ComboEdit::clearItems()
{
    hidePopup();
    m_voci.clear();
    m_indice = -1;
}

void ComboEdit::addItem(const QString& voce) { m_voci << voce; }

void ComboEdit::setItemIndex(int indice)
{
    // Any index out of range, negative included, becomes -1 and leaves the text as it is;
    // selectionChanged fires either way.
    m_indice = (indice >= 0 && indice < m_voci.size()) ? indice : -1;
    if (m_indice >= 0)
        setText(m_voci[m_indice]);
    emit selectionChanged(m_indice);
}

void ComboEdit::showPopup()
{
    // With no items there is no popup at all.
    if (m_voci.isEmpty())
        return;
    m_elenco->clear();
    m_elenco->addItems(m_voci);
    m_elenco->setFont(font());
    m_elenco->setCurrentRow(m_indice);
    // setCurrentRow(-1) may leave a highlight, so with no index the selection is cleared
    // explicitly.
    if (m_indice < 0)
        m_elenco->clearSelection();
    // At most 10 rows tall, measured on the first row: 25 items of 20 px with a 1 px frame give 10
    // × 20 + 2 = 202 px, and the list scrolls for the rest.
    const int righe = std::min<int>(m_voci.size(), 10);
    const int altezza = righe * m_elenco->sizeHintForRow(0) + 2 * m_elenco->frameWidth();
    // Screen coordinates, because the popup is a separate window: just under the combo, as wide as
    // it is.
    m_elenco->setGeometry(QRect(mapToGlobal(QPoint(0, height())), QSize(width(), altezza)));
    // Focused before it shows, so the combo loses the focus to a popup, not to another control.
    m_elenco->setFocus();
    m_elenco->show();
    if (m_indice >= 0)
        m_elenco->scrollToItem(m_elenco->item(m_indice));
}

void ComboEdit::hidePopup() { m_elenco->hide(); }

bool ComboEdit::isPopupVisible() const { return m_elenco->isVisible(); }

void ComboEdit::scegli(int indice)
{
    hidePopup();
    if (indice < 0 || indice >= m_voci.size())
        return;
    m_indice = indice;
    // The flag is raised only when the text really changes. An unchanged text emits no
    // textChanged, which would leave the flag set, and the next change made by code would then be
    // reported as typed.
    if (m_voci[indice] != m_edit->text()) {
        m_scelta = true;
        m_edit->setText(m_voci[indice]);
    }
    // itemChosen fires even when the chosen item was already shown.
    emit itemChosen(indice);
}

// A QLineEdit repeats textChanged with its old argument when a slot rewrote the
// text meanwhile: announce each text once, as it stands.
void ComboEdit::testoCambiato()
{
    if (m_scelta) {
        m_scelta = false;
        emit textEdited(m_edit->text());
    }
    const QString testo = m_edit->text();
    // A repeated announcement of the same text is dropped, so each text emits textChanged once.
    if (testo == m_ultimo)
        return;
    m_ultimo = testo;
    emit textChanged(testo);
}

void ComboEdit::wheelEvent(QWheelEvent* e)
{
    // With wheel choosing off, the event goes on to QWidget's handling.
    if (!m_rotella) {
        QWidget::wheelEvent(e);
        return;
    }
    e->accept();
    const int passo = e->angleDelta().y();
    // From no selection (-1), a step down chooses item 0; a step up does nothing at the first item
    // or with no selection.
    if (passo < 0 && m_indice + 1 < m_voci.size())
        scegli(m_indice + 1);
    else if (passo > 0 && m_indice > 0)
        scegli(m_indice - 1);
}

// A popup closes on a press outside it only when the press reaches QWidget::mousePressEvent,
// which an item view never lets it: the list closes here itself and chooses nothing. A press
// on the combo's own arrow only closes it: replayed to the arrow, it would open it again.
bool ComboEdit::pressioneSullElenco(const QMouseEvent* e)
{
    // Presses inside the list are left to the list.
    if (m_elenco->rect().contains(e->position().toPoint()))
        return false;
    const QPoint suFreccia = m_bottone->mapFromGlobal(e->globalPosition().toPoint());
    // The replay flag is set only for a press on the arrow, and cleared for any other, each time
    // the list closes.
    m_elenco->setAttribute(Qt::WA_NoMouseReplay, m_bottone->rect().contains(suFreccia));
    hidePopup();
    return true;
}

bool ComboEdit::eventFilter(QObject* o, QEvent* e)
{
    if (o == m_elenco && (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick))
        return pressioneSullElenco(static_cast<QMouseEvent*>(e));
    if (e->type() != QEvent::KeyPress)
        return QWidget::eventFilter(o, e);
    const auto* k = static_cast<QKeyEvent*>(e);
    // The keypad modifier is ignored so keypad arrows behave like the main ones.
    const auto modificatori = k->modifiers() & ~Qt::KeypadModifier;
    if (o == m_elenco) {
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            // With no current row this is -1, which only closes the list.
            scegli(m_elenco->currentRow());
            return true;
        }
        if (k->key() == Qt::Key_Escape) {
            hidePopup();
            return true;
        }
        // Other keys, such as the arrows, go on to the list for moving within it.
        return false;
    }
    // F4 or Alt+Down opens the list from the text, as a combo box does.
    if (k->key() == Qt::Key_F4 || (k->key() == Qt::Key_Down && modificatori == Qt::AltModifier)) {
        showPopup();
        return true;
    }
    if (modificatori == Qt::NoModifier && k->key() == Qt::Key_Down) {
        if (m_indice + 1 < m_voci.size())
            scegli(m_indice + 1);
        // Down and Up are consumed even at the ends of the list, so they never reach the edit.
        return true;
    }
    if (modificatori == Qt::NoModifier && k->key() == Qt::Key_Up) {
        if (m_indice > 0)
            scegli(m_indice - 1);
        return true;
    }
    return false;
}
