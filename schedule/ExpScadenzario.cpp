/*
 * Exports the schedule archive of the year open in the schedule window to the Excel sheet
 * Scadenze_e_Appuntamenti.xls, with the ColonneScadenze columns.
 */
#include "schedule/ExpScadenzario.h"

#include "common/Guida.h"
#include "common/Registro.h"
#include "schedule/Scadenzario.h"
#include "schedule/SchedaScadenza.h"

// The archive path is read here for the base, and read again on each showing to fill the grid.
TfrmExpScadenzario::TfrmExpScadenzario(QWidget* proprietario)
    : FinestraEsportazione(proprietario, QStringLiteral("frmExpScadenzario"),
                           QStringLiteral(" Esporta archivio Scadenzario e appuntamenti"),
                           Istanza<TfrmScadenzario>(QStringLiteral("frmScadenzario"))->PercorsoArchivio(),
                           SchedaScadenza(), QStringLiteral("Scadenze_e_Appuntamenti.xls"),
                           QStringLiteral("Scadenze e Appuntamenti"), Guida(), ColonneScadenze())
{
    // The grid starts with ten blank rows.
    RigheVuote(10);
}

// An empty archive keeps the ten empty rows the grid is built with; a failed reading is
// never exported.
void TfrmExpScadenzario::FormShow() { Riempi(Istanza<TfrmScadenzario>(QStringLiteral("frmScadenzario"))->PercorsoArchivio()); }

const ArgomentoGuida& TfrmExpScadenzario::Guida()
{
    // Built once; the shared export help text describes the whole calendar year's entries.
    static const ArgomentoGuida argomento = ArgomentoEsportazione(
        QStringLiteral("Esportazione Scadenzario e appuntamenti in Microsoft Excel"),
        QStringLiteral("tutte le schede dello Scadenzario registrate in un anno solare"));
    return argomento;
}
