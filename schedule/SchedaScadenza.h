#pragma once
// The schedule record of the yearly archives <yyyy>.sca and what its readers share:
// the imminence rule, the result line and the columns of the grids and exports.
#include "common/Archivio.h"
#include "common/FinestraEsportazione.h"

#include <QDate>

const TracciatoScheda& SchedaScadenza();
inline const QString kEstensioneScadenzario = QStringLiteral(".sca");

// The entry is imminent when its date less its warning days is not after `oggi` and
// `oggi` is not after its date; its flags play no part. A date or a number of days that
// does not convert throws ErroreConversione.
bool ScadenzaImminente(const Scheda& scheda, const QDate& oggi);

// The line of the search and the lists: reason, date, time, contact, agent, amount.
QString RigaScadenza(const Scheda& scheda);

// The nineteen fields of the grids, from the date to the notes.
std::vector<FinestraEsportazione::Colonna> ColonneScadenze();
