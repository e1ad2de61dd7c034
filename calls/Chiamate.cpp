#include "calls/Chiamate.h"

#include "common/Aspetto.h"

#include <QLabel>

TfrmChiamate::TfrmChiamate()
    : ModuloConRitorno(QStringLiteral("frmChiamate"),
                       Aspetto::TitoloFinestra(QStringLiteral("Registro Chiamate")))
{
    lblFile = new QLabel(this);
    lblFile->setObjectName(QStringLiteral("lblFile"));
    lblFile->hide();
    lblAnnoRit = new QLabel(this);
    lblAnnoRit->setObjectName(QStringLiteral("lblAnnoRit"));
    lblAnnoRit->hide();
}
