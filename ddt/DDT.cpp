#include "ddt/DDT.h"

#include "common/Aspetto.h"

#include <QLabel>
#include <QLineEdit>

TfrmDDT::TfrmDDT()
    : ModuloConRitorno(QStringLiteral("frmDDT"),
                       Aspetto::TitoloFinestra(QStringLiteral("Archivio Documenti di Trasporto")))
{
    lblFile = new QLabel(this);
    lblFile->setObjectName(QStringLiteral("lblFile"));
    lblFile->hide();
    txtData = new QLineEdit(this);
    txtData->setObjectName(QStringLiteral("txtData"));
}
