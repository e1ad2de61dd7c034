#pragma once
#include "common/Archivio.h"

// The record of a contract or a quote: the header, the fifty rows stored column by
// column, the three totals. Contracts and quotes share it; only the file tells them apart.
const TracciatoScheda& SchedaVendita();

inline constexpr int kRigheVendita = 50;

// The row columns in record order: each field of row NN is the column's name and NN.
struct ColonnaVendita {
    const char* campo;   // "Quant": fields Quant01..Quant50, controls txtQuant01..txtQuant50
    int larghezza;
};
inline constexpr ColonnaVendita kColonneVendita[] = {
    {"Quant", 8},       {"DescBene", 250}, {"PrezzoUni", 15}, {"PercSconto", 8},
    {"Imponibile", 15}, {"PercIva", 5},    {"Esenz", 2},      {"PrezzoTot", 15},
};
