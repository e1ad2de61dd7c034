/*
 * Sets up the base search window for the call register with ten searchable fields. It points the
 * archive path, the result lines and the delivery of a chosen record at the call window.
 */
#include "calls/TrovaChiamate.h"

#include "calls/Chiamate.h"
#include "calls/SchedaChiamata.h"
#include "common/Registro.h"

TfrmTrovaChiamate::TfrmTrovaChiamate(QWidget* proprietario)
    : FinestraRicerca(proprietario, QStringLiteral("frmTrovaChiamate"),
                      QStringLiteral(" Trova scheda in Registro chiamate"), QString(), SchedaChiamata(),
                      {
                          {"txtDataRit", "Data chiamata (gg/mm/aaaa):", "Data"},
                          {"txtMeseRit", "Mese chiamata (in lettere):", "Mese"},
                          {"txtOggetto", "Oggetto della chiamata:", "Oggetto"},
                          {"txtProdotti", "Prodotti e servizi proposti:", "Prodotti"},
                          {"txtRisposta", "Risposta del cliente:", "Risposta"},
                          {"txtOperatore", "Operatore / Agente:", "Operatore"},
                          {"txtCliente", "Cognome e nome cliente:", "Cliente"},
                          {"txtCodFisc", "Codice fiscale:", "CodFisc"},
                          {"txtZona", "Comune di residenza:", "ComuneRes"},
                          {"txtNote", "Note:", "Note"},
                      },
                      QStringLiteral("Riepilogo chiamate"))
{
}

// The archive is always the call window's, so the search follows the year the menu last chose.
QString TfrmTrovaChiamate::PercorsoArchivio() const
{
    return Istanza<TfrmChiamate>(QStringLiteral("frmChiamate"))->PercorsoArchivio();
}

QString TfrmTrovaChiamate::RigaElenco(const Scheda& scheda) const { return RigaChiamata(scheda); }

void TfrmTrovaChiamate::Consegna(const QString& modo, const Scheda& scheda, int numero)
{
    // Only the "chiamate" mode loads the chosen record and its number into the call window; any
    // other mode is ignored.
    if (modo == QLatin1String("chiamate"))
        Istanza<TfrmChiamate>(QStringLiteral("frmChiamate"))->CaricaScheda(scheda, numero);
}
