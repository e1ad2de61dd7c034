/*
 * Builds the quote window, named frmPreventivi, with its title and a single date box named
 * txtData.
 */
#include "sales/Preventivi.h"

#include "common/Aspetto.h"

#include <QLineEdit>

TfrmPreventivi::TfrmPreventivi()
    : ModuloConRitorno(QStringLiteral("frmPreventivi"),
                       Aspetto::TitoloFinestra(QStringLiteral("Preventivi per vendita mobili e beni di arredamento")))
{
    txtData = new QLineEdit(this);
    txtData->setObjectName(QStringLiteral("txtData"));
}
