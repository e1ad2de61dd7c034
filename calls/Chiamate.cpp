#include "calls/Chiamate.h"

#include <QLabel>

TfrmChiamate::TfrmChiamate() : ModuloConRitorno(QStringLiteral("frmChiamate"), QStringLiteral(" Borvale Negozio 3.0 - Registro Chiamate"))
{
    lblFile = new QLabel(this);
    lblFile->setObjectName(QStringLiteral("lblFile"));
    lblFile->hide();
    lblAnnoRit = new QLabel(this);
    lblAnnoRit->setObjectName(QStringLiteral("lblAnnoRit"));
    lblAnnoRit->hide();
}
