#pragma once
// The call record of the yearly archives <yyyy>.tel and what its readers share: the
// result line and the columns of the views and of the register export.
#include "common/Archivio.h"
#include "common/FinestraEsportazione.h"

#include <QSize>

const TracciatoScheda& SchedaChiamata();
inline const QString kEstensioneChiamate = QStringLiteral(".tel");

// The line of the search: date, time, subject, customer, fiscal code, preferred contact.
QString RigaChiamata(const Scheda& scheda);

// The sixteen fields of the grids, from the date to the operator: the views by day, month
// and year share one set of widths, the register export has its own.
enum class GrigliaChiamate { Riepilogo, Registro };
std::vector<FinestraEsportazione::Colonna> ColonneChiamate(GrigliaChiamate griglia);
// The inside of the views' and the export's window, wider than the other exports.
inline constexpr QSize kFinestraChiamate(953, 620);
