/*
 * Builds the DDT search window on the shared search base. The constructor hands the base the
 * window names, ten criteria and the summary heading. The base then calls back here for each
 * result's line, for the archive path and for the delivery of a chosen record. The path and the
 * delivery both go through the single frmDDT window instance, so results come from, and load into,
 * whatever year that window has open.
 */
#include "ddt/TrovaDDT.h"

#include "common/Registro.h"
#include "common/Testo.h"
#include "ddt/DDT.h"
#include "ddt/SchedaDDT.h"

#include <QLabel>

// Each criterion is a triple: the control's name, its caption, and the field name of the record it
// stands for.
TfrmTrovaDDT::TfrmTrovaDDT(QWidget* proprietario)
    : FinestraRicerca(proprietario, QStringLiteral("frmTrovaDDT"),
                      QStringLiteral(" Trova Documenti di Trasporto in archivio"), QString(), SchedaDDT(),
                      {
                          {"txtNumFatt", "Documento di Trasporto n.", "NumFatt"},
                          {"txtData", "Data emissione (gg/mm/aaaa):", "Data"},
                          {"txtCliente", "Cognome e nome o ragione sociale cliente:", "Cliente"},
                          {"txtViaCliente", "Via e numero civico:", "ViaCliente"},
                          {"txtCittaCliente", QStringLiteral("Città:"), "CittaCliente"},
                          {"txtPagamento", "Pagamento:", "Pagamento"},
                          {"txtIvaCliente", "Partita IVA:", "IvaCliente"},
                          {"txtCodFiscCliente", "Codice fiscale:", "CodFiscCliente"},
                          {"txtRiferimenti", "Riferimenti:", "Riferimenti"},
                          {"txtNote", "Note:", "Note"},
                      },
                      QStringLiteral("Riepilogo Documenti di Trasporto emessi"),
                      QStringLiteral("Il presente elenco contiene "))
{
}

QString TfrmTrovaDDT::Riga(const Scheda& s)
{
    // Colonna gives number with date 25 places, customer 35, VAT number 11 and reference 35, so
    // successive lines stay aligned. The total comes last without a column, and Taglia applies to
    // the whole joined line.
    return Taglia(QStringLiteral("DDT n. ") + Colonna(s.Campo("NumFatt") + QStringLiteral(" del ") + s.Campo("Data"), 25) +
                  QStringLiteral("  ") + Colonna(s.Campo("Cliente"), 35) + QStringLiteral("  P.I. ") +
                  Colonna(s.Campo("IvaCliente"), 11) + QStringLiteral("  Rif. ") + Colonna(s.Campo("Riferimenti"), 35) +
                  QStringLiteral("  Tot. € ") + s.Campo("TotFattura"));
}

QString TfrmTrovaDDT::PercorsoAnno() { return Istanza<TfrmDDT>(QStringLiteral("frmDDT"))->PercorsoArchivio(); }

void TfrmTrovaDDT::Consegna(const QString& modo, const Scheda& scheda, int numero)
{
    // Only the "ddt" mode loads the record into the DDT window; any other mode does nothing here.
    if (modo == QLatin1String("ddt"))
        Istanza<TfrmDDT>(QStringLiteral("frmDDT"))->CaricaScheda(scheda, numero);
}
