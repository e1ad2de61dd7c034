#include "archives/ExpMagazzino.h"

#include "archives/SchedaArticolo.h"
#include "platform/Cartella.h"
#include "common/Guida.h"

namespace {
// The threshold, the attachments and the carried folder fields stay out.
std::vector<FinestraEsportazione::Colonna> colonne()
{
    const auto campo = &FinestraEsportazione::Campo;
    return {
        {"Codice articolo", 150, true, campo("Codice"), "Codice articolo", 250},
        {"Tipologia", 150, true, campo("Tipologia"), "Tipologia", 250},
        {"Marca", 150, true, campo("Marca"), "Marca", 250},
        {"Modello", 150, true, campo("Modello"), "Modello", 250},
        {"Descrizione", 350, true, campo("Descrizione"), "Descrizione", 400},
        {"Accessori", 350, false, campo("Accessori"), "Accessori", 400},
        {"Fornitore", 200, true, campo("Fornitore"), "Fornitore", 250},
        {"Telefono preferenziale", 200, true, campo("Recapiti"), "Telefono preferenziale", 250},
        {"Data acquisto", 100, true, campo("Data"), "Data acquisto", 200},
        {"Estremi documento di acquisto", 350, true, campo("Documento"), "Estremi documento acquisto", 350},
        {QStringLiteral("Modalità ordine merce"), 250, true, campo("Ordine"), QStringLiteral("Modalità ordine merce"),
         350},
        {"Giacenza", 100, true, campo("Giacenza"), "Giacenza", 200},
        {"Costo", 100, true, campo("Costo"), "Costo", 200},
        {"Valore", 100, true, campo("Valore"), "Valore", 200},
        {"Prezzo senza IVA", 100, true, campo("Prezzo"), "Prezzo senza IVA", 200},
        {"Perc. IVA", 100, true, campo("PercIva"), "Perc. IVA", 150},
        {"Prezzo con IVA", 100, true, campo("Prezzo_con_Iva"), "Prezzo con IVA", 200},
        {"Collocazione in magazzino", 300, true, campo("Collocazione"), "Collocazione in magazzino", 350},
        {"Altezza", 200, false, campo("Altezza"), "Altezza", 200},
        {"Larghezza", 200, false, campo("Larghezza"), "Larghezza", 200},
        {"Lunghezza", 200, false, campo("Lunghezza"), "Lunghezza", 200},
        {"Scadenza", 200, false, campo("Scadenza"), "Scadenza", 200},
        {"Note", 350, true, campo("Note"), "Note", 400},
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

const ArgomentoGuida& TfrmExpMagazzino::Guida()
{
    static const ArgomentoGuida argomento =
        ArgomentoEsportazione(QStringLiteral("Esportazione archivio prodotti e servizi in Microsoft Excel"),
                              QStringLiteral("i dati di tutti i prodotti e i servizi in magazzino"));
    return argomento;
}
