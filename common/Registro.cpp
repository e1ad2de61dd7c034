#include "common/Registro.h"

#include <QHash>
#include <QPointer>

namespace {
QHash<QString, QPointer<QWidget>>& registro()
{
    static QHash<QString, QPointer<QWidget>> r;
    return r;
}
}  // namespace

void RegistraIstanza(QWidget* finestra) { registro().insert(finestra->objectName(), finestra); }

QWidget* CercaIstanza(const QString& nome) { return registro().value(nome); }
