#include "ddt/DDT.h"

#include <QLabel>

TfrmDDT::TfrmDDT() : ModuloConRitorno(QStringLiteral("frmDDT"), QStringLiteral(" Borvale Negozio 3.0 - Archivio Documenti di Trasporto"))
{
    lblFile = new QLabel(this);
    lblFile->setObjectName(QStringLiteral("lblFile"));
    lblFile->hide();
}
