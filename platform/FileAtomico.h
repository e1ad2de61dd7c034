#pragma once
// Replacing a file whole: the bytes go to a temporary file in the same folder, which is
// renamed over the old one only when every byte reached the disk. A failure leaves the
// old file as it was and throws ErroreFile.
#include "platform/ErroreFile.h"

#include <QByteArray>
#include <QString>

void ScriviFileAtomico(const QString& percorso, const QByteArray& dati);
