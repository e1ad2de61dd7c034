/*
 * Gives the current date and time, or the seams' fixed clock when tests set a valid one.
 */
#include "platform/Orologio.h"

#include "platform/Seam.h"

#include <QDateTime>

QDateTime Istante()
{
    if (seam::Attivo() && seam::Orologio().isValid())
        return seam::Orologio();
    return QDateTime::currentDateTime();
}

QDate Oggi() { return Istante().date(); }
QTime Adesso() { return Istante().time(); }
