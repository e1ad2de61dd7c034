/*
 * Formats an item as one result line and loads a chosen item back into its family's catalogue
 * window, for the catalogue's list and search dialogs.
 */
#include "catalogue/RigaCatalogo.h"

#include "catalogue/Catalogo.h"
#include "common/ElencoRisultati.h"
#include "common/Registro.h"

QString RigaCatalogo(const Scheda& s)
{
    return Colonna(s.Campo("Nome"), 26) + QStringLiteral("  Cat. ") + Colonna(s.Campo("Categoria"), 26) +
           QStringLiteral("  Prod. ") + Colonna(s.Campo("Produttore"), 26) + QStringLiteral("  Prezzo: \u20AC ") +
           Colonna(s.Campo("Prezzo"), 12) + QStringLiteral("  Note: ") + s.Campo("Note");
}

// The photo is read after CaricaScheda, since it belongs to the record whose number the window
// shows.
void CaricaInCatalogo(const FamigliaCatalogo& famiglia, const Scheda& scheda, int numero)
{
    auto* finestra = Istanza<TfrmCatalogo>(famiglia.Istanza());
    finestra->CaricaScheda(scheda, numero);
    finestra->LeggiFotoScheda();
}
