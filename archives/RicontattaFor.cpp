/*
 * Supplier call-back list: Fornitori.pro is read with the supplier layout, each flagged record is
 * drawn as a supplier search line ending in Questioni, and the chosen record is loaded by number
 * into the supplier window.
 */
#include "archives/RicontattaFor.h"

#include "archives/Fornitori.h"
#include "archives/SchedaFornitore.h"
#include "archives/TrovaFornitori.h"
#include "common/Registro.h"

TfrmRicontattaFor::TfrmRicontattaFor(QWidget* proprietario)
    : ElencoRicontatti(proprietario, QStringLiteral("frmRicontattaFor"),
                       QStringLiteral(" Riepilogo fornitori da ricontattare"), kFileFornitori, SchedaFornitore(),
                       QStringLiteral("Riepilogo fornitori da ricontattare"))
{
}

QString TfrmRicontattaFor::RigaElenco(const Scheda& scheda) const
{
    return TfrmTrovaFornitori::Riga(scheda, "Questioni");
}

void TfrmRicontattaFor::Scelta(const Scheda& scheda, int numero) {
    Istanza<TfrmFornitori>(QStringLiteral("frmFornitori"))->CaricaScheda(scheda, numero);
}

void ApriRicontattaFornitori(QWidget* proprietario)
{
    // The dialog lives on the stack, so it is destroyed as soon as the modal run returns.
    TfrmRicontattaFor dlg(proprietario);
    MostraModale(&dlg);
}
