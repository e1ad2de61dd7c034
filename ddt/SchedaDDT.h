#pragma once
#include "common/Archivio.h"

#include <QString>

// The transport document record of the yearly <yyyy>.ddt files: the header, the thirty
// rows stored column by column, the totals, the note and the delivered flag.
const TracciatoScheda& SchedaDDT();

inline constexpr int kRigheDDT = 30;
inline constexpr int kRighePaginaDDT = 5;

// The row columns in record order: each field of row NN is the column's name and NN, and
// so is its control after "txt" ("chk" for the exempt flag).
struct ColonnaDDT {
    const char* campo;   // "Quant": fields Quant01..Quant30
    int larghezza;
};
inline constexpr ColonnaDDT kColonneDDT[] = {
    {"Quant", 6}, {"Codice", 20}, {"Desc", 55}, {"Prezzo", 10}, {"PercSconto", 6}, {"Importo", 10}, {"Es", 2},
};

// The record field of a column's row: ("Quant", 7) is "Quant07".
QString CampoRigaDDT(const char* colonna, int riga);
