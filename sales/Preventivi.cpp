#include "sales/Preventivi.h"

#include <QLineEdit>

TfrmPreventivi::TfrmPreventivi() : ModuloConRitorno(QStringLiteral("frmPreventivi"), QStringLiteral(" Borvale Negozio 3.0 - Preventivi per vendita mobili e beni di arredamento"))
{
    txtData = new QLineEdit(this);
    txtData->setObjectName(QStringLiteral("txtData"));
}
