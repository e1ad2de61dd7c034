/*
 * Search window over the schedule archive. It gives FinestraRicerca the entry layout and ten
 * labelled search boxes, each tied by its third item to one record field, whatever the box's name
 * suggests. The archive path comes from the schedule window, and found entries are listed with
 * RigaScadenza. A chosen entry goes back to the schedule window to be loaded there.
 */
#include "schedule/TrovaScadenzario.h"

#include "common/Registro.h"
#include "schedule/Scadenzario.h"
#include "schedule/SchedaScadenza.h"

TfrmTrovaScadenzario::TfrmTrovaScadenzario(QWidget* proprietario)
    : FinestraRicerca(proprietario, QStringLiteral("frmTrovaScadenzario"),
                      QStringLiteral(" Trova scadenze e appuntamenti in archivio"), QString(), SchedaScadenza(),
                      {
                          {"txtData", "Data scadenza (gg/mm/aaaa):", "Data"},
                          {"txtOra", "Ora appuntamento (HH:MM):", "Ora"},
                          {"txtPagatore", "Cognome e nome contatto:", "NomeContatto"},
                          {"txtCodFisc", "Codice fiscale:", "CodFisc"},
                          {"txtNumTessera", "Comune di residenza:", "ComuneRes"},
                          {"txtCarica", "Questioni in sospeso:", "Questioni"},
                          {"txtAnticipi", "Operatore telefonico:", "OperatoreTelefonico"},
                          {"txtBeneficiario", "Agente incaricato:", "Agente"},
                          {"txtDettagli", "Causale scadenza:", "Causale"},
                          {"txtNote", "Note:", "Note"},
                      },
                      QStringLiteral("Riepilogo scadenze e appuntamenti"),
                      QStringLiteral("Il presente elenco contiene "))
{
}

QString TfrmTrovaScadenzario::PercorsoArchivio() const
{
    // The path is asked of frmScadenzario on every call, so the search always runs on the same
    // archive file that the schedule window reports at that moment.
    return Istanza<TfrmScadenzario>(QStringLiteral("frmScadenzario"))->PercorsoArchivio();
}

QString TfrmTrovaScadenzario::RigaElenco(const Scheda& scheda) const { return RigaScadenza(scheda); }

void TfrmTrovaScadenzario::Consegna(const QString& modo, const Scheda& scheda, int numero)
{
    // Only the "Scadenzario" mode hands the entry and its number to the schedule window for
    // loading. Any other mode is ignored.
    if (modo == QLatin1String("Scadenzario"))
        Istanza<TfrmScadenzario>(QStringLiteral("frmScadenzario"))->CaricaScheda(scheda, numero);
}
