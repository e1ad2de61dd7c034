/*
 * Describes the product archive's export and hands it to the shared export window with the archive
 * path, layout, file name and help topic. The columns are taken from the product window's fields,
 * and one of them gets a heading of its own in the file.
 */
#include "archives/ExpMagazzino.h"

#include "archives/Magazzino.h"
#include "archives/SchedaArticolo.h"
#include "platform/Cartella.h"
#include "common/Guida.h"

namespace {
// The threshold, the attachments and the carried folder fields stay out.
std::vector<FinestraEsportazione::Colonna> colonne()
{
    const auto campo = FinestraEsportazione::ColonneDi(TfrmMagazzino::Campi());
    // Only this column sets intestazioneFile after the maker, so the written file heads it
    // "Estremi documento acquisto" whatever the maker chose.
    FinestraEsportazione::Colonna documento = campo("txtDocumento", 350, true, 350);
    documento.intestazioneFile = QStringLiteral("Estremi documento acquisto");
    // The order follows the product card: codes, purchase, stock and prices. Then come the four
    // mem fields, which hold the height, width, length and expiry of the other-information dialog
    // and so take those titles.
    return {
        campo("txtCodice", 150, true, 250),
        campo("txtTipologia", 150, true, 250),
        campo("txtMarca", 150, true, 250),
        campo("txtModello", 150, true, 250),
        campo("txtDescrizione", 350, true, 400),
        campo("txtAccessori", 350, false, 400),
        campo("txtFornitore", 200, true, 250),
        campo("txtRecapiti", 200, true, 250),
        campo("txtData", 100, true, 200, "Data acquisto"),
        documento,
        campo("txtOrdine", 250, true, 350, "Modalità ordine merce"),
        campo("txtGiacenza", 100, true, 200),
        campo("txtCosto", 100, true, 200),
        campo("txtValore", 100, true, 200, "Valore"),
        campo("txtPrezzo", 100, true, 200, "Prezzo senza IVA"),
        campo("txtPercIva", 100, true, 150),
        campo("txtPrezzo_con_Iva", 100, true, 200),
        campo("txtCollocazione", 300, true, 350),
        campo("memConsumo", 200, false, 200, "Altezza"),
        campo("memAderenza", 200, false, 200, "Larghezza"),
        campo("memRumore", 200, false, 200, "Lunghezza"),
        campo("memOnde", 200, false, 200, "Scadenza"),
        campo("txtNote", 350, true, 400),
    };
}
}  // namespace

TfrmExpMagazzino::TfrmExpMagazzino(QWidget* proprietario)
    : FinestraEsportazione(proprietario, QStringLiteral("frmExpMagazzino"),
                           QStringLiteral(" Esporta archivio prodotti e servizi in Microsoft Excel"),
                           PercorsoDati(kFileMagazzino), SchedaArticolo(), QStringLiteral("Magazzino.xls"),
                           QStringLiteral("Magazzino"), Guida(), colonne())
{
}

// Built once on the first call and shared by reference with every caller.
const ArgomentoGuida& TfrmExpMagazzino::Guida()
{
    static const ArgomentoGuida argomento =
        ArgomentoEsportazione(QStringLiteral("Esportazione archivio prodotti e servizi in Microsoft Excel"),
                              QStringLiteral("i dati di tutti i prodotti e i servizi in magazzino"));
    return argomento;
}
