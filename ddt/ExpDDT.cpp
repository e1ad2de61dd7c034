/*
 * Sets up the Excel export of the DDT archive. The archive path comes from frmDDT when the window
 * is constructed; the record layout is SchedaDDT, and the output is DDT.xls with the sheet
 * "Riepilogo DDT". Each entry of colonne gives, in order: the grid heading and width, a flag, the
 * record field, the heading and width in the file, and, where present, the right-aligned flag.
 * Guida's help topic is built on the first call and then returned by reference.
 */
#include "ddt/ExpDDT.h"

#include "common/Guida.h"
#include "common/Registro.h"
#include "common/Testo.h"
#include "ddt/DDT.h"
#include "ddt/SchedaDDT.h"

#include <QLabel>

namespace {
// The grid's columns after the record number and the file's, in order; the last six take
// typing in the grid, the amounts are right-aligned in the file.
std::vector<FinestraEsportazione::Colonna> colonne()
{
    // A pointer to the static member Campo, so that each entry below can read campo("Name").
    const auto campo = &FinestraEsportazione::Campo;
    return {
        {"DDT n.", 160, true, campo("NumFatt"), "DDT n.", 160},
        {"Data emissione", 120, true, campo("Data"), "Data emissione", 120},
        {"Ditta emittente", 250, true, campo("Ditta"), "Ditta emittente", 250},
        {QStringLiteral("Città"), 250, true, campo("CittaDitta"), QStringLiteral("Città"), 250},
        {"Partita IVA", 150, true, campo("IvaDitta"), "Partita IVA", 150},
        {"Codice fiscale", 150, true, campo("CodFiscDitta"), "Codice fiscale", 150},
        {"Cognome e nome o ragione sociale Cliente", 250, true, campo("Cliente"), "Cognome e nome Cliente", 250},
        {"Via e numero civico", 250, true, campo("ViaCliente"), "Via e numero civico", 250},
        {"CAP", 100, true, campo("CapCliente"), "CAP", 70},
        {QStringLiteral("Città"), 250, true, campo("CittaCliente"), QStringLiteral("Città"), 250},
        {"Prov.", 50, true, campo("ProvCliente"), "Prov.", 50},
        {"Partita IVA Cliente", 150, true, campo("IvaCliente"), "Partita IVA Cliente", 150},
        {"Codice fiscale Cliente", 150, true, campo("CodFiscCliente"), "Codice fiscale Cliente", 150},
        {"Riferimenti", 250, true, campo("Riferimenti"), "Riferimenti", 250},
        {"Pagamento", 250, true, campo("Pagamento"), "Pagamento", 250},
        {"Banca d'appoggio", 250, true, campo("Banca"), "Banca d'appoggio", 250},
        {"IBAN", 250, true, campo("Iban"), "IBAN", 250},
        {"Totale imponibile", 150, true, campo("TotImponibile"), "Totale imponibile", 150, true},
        {"% IVA", 100, true, campo("PercIva"), "% IVA", 100, true},
        {"Totale imposta", 150, false, campo("TotImposta"), "Totale imposta", 150, true},
        {"Totale IVA inclusa", 150, false, campo("TotIvaInclusa"), "Totale IVA inclusa", 150, true},
        {"Totale esente", 150, false, campo("TotEsente"), "Totale esente", 150, true},
        {"TOTALE DDT", 150, false, campo("TotFattura"), "TOTALE DDT", 150, true},
        {"Note", 350, false, campo("Note"), "Note", 350},
        {"Consegnato", 100, false, campo("Consegnato"), "Consegnato", 100},
    };
}
}  // namespace

// The path is read once, here, from whatever year frmDDT holds at construction time.
TfrmExpDDT::TfrmExpDDT(QWidget* proprietario)
    : FinestraEsportazione(proprietario, QStringLiteral("frmExpDDT"),
                           QStringLiteral(" Esporta archivio Documenti di Trasporto in Microsoft Excel"),
                           Istanza<TfrmDDT>(QStringLiteral("frmDDT"))->PercorsoArchivio(), SchedaDDT(),
                           QStringLiteral("DDT.xls"), QStringLiteral("Riepilogo DDT"), Guida(), colonne())
{
    // An empty year shows, and exports, the ten empty rows of the grid.
    RigheVuote(10);
}

// The static local is built on the first call, and the same object is returned after that.
const ArgomentoGuida& TfrmExpDDT::Guida()
{
    static const ArgomentoGuida argomento =
        ArgomentoEsportazione(QStringLiteral("Esportazione archivio Documenti di Trasporto in Microsoft Excel"),
                              QStringLiteral("tutti i Documenti di Trasporto emessi in un anno solare"));
    return argomento;
}
