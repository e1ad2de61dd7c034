#include "schedule/Scadenzario.h"

#include "common/Aspetto.h"

TfrmScadenzario::TfrmScadenzario()
    : ModuloConRitorno(QStringLiteral("frmScadenzario"),
                       Aspetto::TitoloFinestra(QStringLiteral("Scadenzario e appuntamenti")))
{
}
