#include "ddt/DDT.h"

#include <QLabel>
#include <QLineEdit>

TfrmDDT::TfrmDDT() : ModuloConRitorno(QStringLiteral("frmDDT"), QStringLiteral(" Borvale Negozio 3.0 - Archivio Documenti di Trasporto"))
{
    lblFile = new QLabel(this);
    lblFile->setObjectName(QStringLiteral("lblFile"));
    lblFile->hide();
    txtData = new QLineEdit(this);
    txtData->setObjectName(QStringLiteral("txtData"));
}
