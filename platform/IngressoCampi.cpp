#include "platform/IngressoCampi.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>

namespace {

// Set on an edit that lost the focus to a popup or to another window, still holding its place.
const char* const kSospeso = "ingresso_sospeso";

class IngressoCampi : public QObject {
public:
    explicit IngressoCampi(QObject* genitore) : QObject(genitore)
    {
        // The focus-in handlers of the field (its own and its conventions') run before this
        // signal: a text they set is still selected whole.
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* ora) {
            if (m_daSelezionare && m_daSelezionare == ora && ora->hasFocus())
                m_daSelezionare->selectAll();
            m_daSelezionare = nullptr;
        });
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::FocusIn:
        case QEvent::FocusOut:
        case QEvent::MouseButtonPress:
        case QEvent::MouseMove:
            break;
        case QEvent::MouseButtonRelease:
            // A click that gave the focus but pressed elsewhere (a combo's frame) is over.
            m_clic = nullptr;
            break;
        default:
            return false;
        }
        auto* edit = qobject_cast<QLineEdit*>(o);
        if (!edit)
            return false;
        switch (e->type()) {
        case QEvent::FocusIn:
            entra(edit, static_cast<QFocusEvent*>(e)->reason());
            return false;
        case QEvent::FocusOut: {
            const auto motivo = static_cast<QFocusEvent*>(e)->reason();
            edit->setProperty(kSospeso, motivo == Qt::PopupFocusReason || motivo == Qt::ActiveWindowFocusReason);
            if (edit == m_daSelezionare)
                m_daSelezionare = nullptr;
            if (edit == m_clic)
                m_clic = nullptr;
            if (edit == m_trattenuto)
                m_trattenuto = nullptr;
            return false;
        }
        case QEvent::MouseButtonPress: {
            const bool mangia = edit == m_clic && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton;
            m_clic = nullptr;
            if (mangia)
                m_trattenuto = edit;
            return mangia;
        }
        case QEvent::MouseMove:
            // Dragging on from the eaten press would select from the caret to the pointer.
            return edit == m_trattenuto && (static_cast<QMouseEvent*>(e)->buttons() & Qt::LeftButton);
        default: {
            // The release goes the way of its eaten press: reaching the edit, it would copy the
            // whole text just selected to the window system's selection, in place of what the
            // user last selected elsewhere for the middle button.
            const bool mangia = edit == m_trattenuto && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton;
            if (edit == m_trattenuto)
                m_trattenuto = nullptr;
            return mangia;
        }
        }
    }

private:
    void entra(QLineEdit* edit, Qt::FocusReason motivo)
    {
        const bool sospeso = edit->property(kSospeso).toBool();
        edit->setProperty(kSospeso, false);
        if (motivo == Qt::PopupFocusReason || (motivo == Qt::ActiveWindowFocusReason && sospeso))
            return;
        if (edit->isReadOnly())
            return;
        edit->selectAll();
        m_daSelezionare = edit;
        // The press that gave the focus is still on its way to the edit, which would put the
        // caret under the pointer.
        if (motivo == Qt::MouseFocusReason && (QGuiApplication::mouseButtons() & Qt::LeftButton))
            m_clic = edit;
    }

    QPointer<QLineEdit> m_daSelezionare;
    QPointer<QLineEdit> m_clic;
    QPointer<QLineEdit> m_trattenuto;
};

}  // namespace

void AttivaIngressoCampi()
{
    static QPointer<IngressoCampi> gancio;
    if (gancio || !qApp)
        return;
    gancio = new IngressoCampi(qApp);
    qApp->installEventFilter(gancio);
}
