#pragma once
// What the catalogue's list dialogs share: the result line of an item and the load-back
// of a chosen item into its family's window.
#include "common/Archivio.h"
#include "common/Famiglie.h"

// Name, category, maker and price in fixed columns, then the whole notes.
QString RigaCatalogo(const Scheda& scheda);

// Writes the item into the family's window, as browsing does, then shows its photo.
void CaricaInCatalogo(const FamigliaCatalogo& famiglia, const Scheda& scheda, int numero);
