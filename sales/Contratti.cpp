/*
 * Builds the frmContratti window with its formatted title and one date field named txtData.
 */
#include "sales/Contratti.h"

#include "common/Aspetto.h"

#include <QLineEdit>

TfrmContratti::TfrmContratti()
    : ModuloConRitorno(QStringLiteral("frmContratti"),
                       Aspetto::TitoloFinestra(QStringLiteral("Contratti per vendita mobili e beni di arredamento")))
{
    txtData = new QLineEdit(this);
    txtData->setObjectName(QStringLiteral("txtData"));
}
