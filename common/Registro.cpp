/*
 * Keeps one process-wide table from window names to guarded pointers, and reads or writes the text
 * of three kinds of control. QPointer entries become null when their window is destroyed, so
 * CercaIstanza then returns nullptr.
 */
#include "common/Registro.h"

#include "platform/ComboEdit.h"

#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

namespace {
QHash<QString, QPointer<QWidget>>& registro()
{
    // A function-local static, built on the first call.
    static QHash<QString, QPointer<QWidget>> r;
    return r;
}
}  // namespace

// insert replaces any entry of the same name. The name is read now, so renaming the window later
// does not move its entry.
void RegistraIstanza(QWidget* finestra) { registro().insert(finestra->objectName(), finestra); }

QWidget* CercaIstanza(const QString& nome) { return registro().value(nome); }

QString TestoControllo(const QWidget* controllo)
{
    // Each kind is tried in turn, and a control of none of the three kinds throws std::logic_error
    // naming the control.
    if (auto* e = qobject_cast<const QLineEdit*>(controllo))
        return e->text();
    if (auto* c = qobject_cast<const ComboEdit*>(controllo))
        return c->text();
    if (auto* l = qobject_cast<const QLabel*>(controllo))
        return l->text();
    throw std::logic_error("control " + controllo->objectName().toStdString() + " holds no text");
}

void ImpostaTestoControllo(QWidget* controllo, const QString& testo)
{
    if (auto* e = qobject_cast<QLineEdit*>(controllo))
        e->setText(testo);
    else if (auto* c = qobject_cast<ComboEdit*>(controllo))
        c->setText(testo);
    else if (auto* l = qobject_cast<QLabel*>(controllo))
        l->setText(testo);
    else
        throw std::logic_error("control " + controllo->objectName().toStdString() + " holds no text");
}
