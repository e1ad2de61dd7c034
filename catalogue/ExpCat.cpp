/*
 * Builds the export window for one catalogue family. The constructor hands FinestraEsportazione
 * the family's data path, the shared item layout, the spreadsheet file and sheet, the family's
 * help topic and the fixed list of thirteen columns. The help topic is built only on the first
 * request for a family and then kept, so every export window of that family shares one object.
 */
#include "catalogue/ExpCat.h"

#include "catalogue/SchedaCatalogo.h"
#include "common/Guida.h"
#include "platform/Cartella.h"

#include <map>

namespace {
// The thirteen fields from the name to the offer flag; only materials and notes can be retouched.
std::vector<FinestraEsportazione::Colonna> colonne()
{
    // A pointer to the static Campo, called once per row with the record's own field name, which
    // is sometimes shorter than the heading ("Versioni" for "Versioni disponibili", "Tempi",
    // "Spese", "Offerta").
    const auto campo = &FinestraEsportazione::Campo;
    return {
        {"Nome", 250, true, campo("Nome"), "Nome", 250},
        {"Categoria", 250, true, campo("Categoria"), "Categoria", 250},
        {"Produttore", 250, true, campo("Produttore"), "Produttore", 250},
        {"Composizione", 300, true, campo("Composizione"), "Composizione", 400},
        {"Versioni disponibili", 300, true, campo("Versioni"), "Versioni disponibili", 400},
        {"Materiali", 300, false, campo("Materiali"), "Materiali", 350},
        {"Misure", 300, true, campo("Misure"), "Misure", 350},
        {"Tempi di consegna", 250, true, campo("Tempi"), "Tempi di consegna", 250},
        {"Servizi inclusi", 300, true, campo("Servizi"), "Servizi inclusi", 350},
        {"Spese accessorie", 250, true, campo("Spese"), "Spese accessorie", 250},
        {"Note", 350, false, campo("Note"), "Note", 400},
        {"Prezzo", 150, true, campo("Prezzo"), "Prezzo", 200},
        {"In offerta", 120, true, campo("Offerta"), "Offerta", 180},
    };
}
}  // namespace

// The object name ends with the family's name, so each of the families gets its own export window.
TfrmExpCat::TfrmExpCat(QWidget* proprietario, const FamigliaCatalogo& famiglia)
    : FinestraEsportazione(proprietario, QStringLiteral("frmExpCat_") + famiglia.Nome(), famiglia.TitoloEsporta(),
                           PercorsoDati(famiglia.Archivio()), SchedaCatalogo(), famiglia.FileExcel(),
                           famiglia.Foglio(), Guida(famiglia), colonne())
{
    // An empty catalogue shows, and exports, the ten empty rows of the grid's design.
    RigheVuote(10);
}

// try_emplace inserts an empty topic only when the key is new, and nuova is true just then, so
// ArgomentoEsportazione runs once per family; the returned reference stays valid because std::map
// never moves its entries.
const ArgomentoGuida& TfrmExpCat::Guida(const FamigliaCatalogo& famiglia)
{
    // Built on the first call and kept for the life of the program.
    static std::map<QString, ArgomentoGuida> argomenti;
    auto [voce, nuova] = argomenti.try_emplace(famiglia.Chiave());
    if (nuova)
        voce->second = ArgomentoEsportazione(famiglia.GuidaEsporta(),
                                             QStringLiteral("il catalogo ") + QString::fromUtf8(famiglia.articolo));
    return voce->second;
}
