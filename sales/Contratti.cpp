#include "sales/Contratti.h"

#include <QLineEdit>

TfrmContratti::TfrmContratti() : ModuloConRitorno(QStringLiteral("frmContratti"), QStringLiteral(" Borvale Negozio 3.0 - Contratti per vendita mobili e beni di arredamento"))
{
    txtData = new QLineEdit(this);
    txtData->setObjectName(QStringLiteral("txtData"));
}
