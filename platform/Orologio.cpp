#include "platform/Orologio.h"

#include "platform/Seam.h"

#include <QDateTime>

namespace {
QDateTime istante()
{
    if (seam::Attivo() && seam::Orologio().isValid())
        return seam::Orologio();
    return QDateTime::currentDateTime();
}
}  // namespace

QDate Oggi() { return istante().date(); }
QTime Adesso() { return istante().time(); }
