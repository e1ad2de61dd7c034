/*
 * Builds the DDT record layout on the first call and returns the same object after that. It holds
 * 29 header fields, then the seven row columns of thirty fields each, then the eight fields for
 * totals, note and delivered flag: 247 fields in all. The widths given here are those of the
 * record's fields.
 */
#include "ddt/SchedaDDT.h"

const TracciatoScheda& SchedaDDT()
{
    static const TracciatoScheda t = [] {
        std::vector<std::pair<QString, int>> campi{
            {"NumFatt", 30},       {"Data", 20},          {"Ditta", 50},         {"ViaDitta", 50},
            {"CapDitta", 12},      {"CittaDitta", 50},    {"ProvDitta", 2},      {"IvaDitta", 30},
            {"CodFiscDitta", 30},  {"Libero01", 50},      {"Libero02", 50},      {"Cliente", 50},
            {"ViaCliente", 50},    {"CapCliente", 12},    {"CittaCliente", 50},  {"ProvCliente", 2},
            {"IvaCliente", 30},    {"CodFiscCliente", 30}, {"Riferimenti", 50},  {"Pagamento", 50},
            {"Banca", 50},         {"Iban", 50},          {"Vettore", 50},       {"Destinazione", 50},
            {"Causale", 50},       {"Aspetto", 50},       {"OraPartenza", 50},   {"OraConsegna", 50},
            {"Porto", 30},
        };
        // The rows, column by column: all thirty quantities, then all thirty codes, ...
        for (const ColonnaDDT& c : kColonneDDT) {
            // Thirty fields of the column's width, one per row; Quant, for example, adds thirty
            // fields that are 6 wide.
            const auto colonna = CampiRipetuti(QLatin1String(c.campo), c.larghezza, kRigheDDT);
            campi.insert(campi.end(), colonna.begin(), colonna.end());
        }
        campi.insert(campi.end(), {{"TotImponibile", 10}, {"PercIva", 10}, {"TotImposta", 10}, {"TotIvaInclusa", 10},
                                   {"TotEsente", 10}, {"TotFattura", 10}, {"Note", 250}, {"Consegnato", 2}});
        return TracciatoScheda(campi);
    }();
    return t;
}

QString CampoRigaDDT(const char* colonna, int riga) { return Numerato(QLatin1String(colonna), riga); }
