#include "platform/FileAtomico.h"

#include <QSaveFile>

void ScriviFileAtomico(const QString& percorso, const QByteArray& dati)
{
    QSaveFile file(percorso);
    // Qt 6.4's commit() renames even when its own final flush wrote only part of the data
    // (a full disk), so the flush is checked first; uncommitted, the temporary file is dropped.
    if (!file.open(QIODevice::WriteOnly) || file.write(dati) != dati.size() || !file.flush() || !file.commit())
        throw ErroreFile(QStringLiteral("Impossibile scrivere il file \"%1\": %2")
                             .arg(percorso, file.errorString())
                             .toStdString());
}
