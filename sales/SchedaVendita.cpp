/*
 * Builds the record layout shared by contracts and quotes, once on the first call. It holds 34
 * header fields with their widths, then each row column repeated fifty times, then the three
 * totals.
 */
#include "sales/SchedaVendita.h"

const TracciatoScheda& SchedaVendita()
{
    // The lambda runs only once, so every caller gets the same layout and the same field indices.
    static const TracciatoScheda t = [] {
        std::vector<std::pair<QString, int>> campi{
            {"Numero", 30},         {"Data", 10},        {"Venditore", 120},   {"IndirizzoVen", 120},
            {"TelVen", 120},        {"Cognome", 50},     {"Nome", 50},         {"Ditta", 50},
            {"Recapito", 50},       {"IndirizzoRes", 50}, {"ProvRes", 2},      {"ComuneRes", 50},
            {"CapRes", 5},          {"CodFisc", 16},     {"Oggetto", 250},     {"Note", 250},
            {"Termine", 120},       {"Luogo", 250},      {"Interno", 30},      {"Piano", 30},
            {"Scala", 30},          {"Pagamento", 250},  {"Prezzo", 15},       {"Acconto", 15},
            {"Saldo", 15},          {"Misure", 250},     {"Progettazione", 250}, {"Disegni", 250},
            {"Trasporto", 250},     {"Lavori", 250},     {"Murarie", 250},     {"Montaggio", 250},
            {"Idrauliche", 250},    {"Elettriche", 250},
        };
        // The rows, column by column: all fifty quantities, then all fifty descriptions, ...
        for (const ColonnaVendita& c : kColonneVendita) {
            // Each column adds fifty fields, for example Quant01 to Quant50 of width 8. The eight
            // columns add 400 fields after the 34 header ones.
            const auto colonna = CampiRipetuti(QLatin1String(c.campo), c.larghezza, kRigheVendita);
            campi.insert(campi.end(), colonna.begin(), colonna.end());
        }
        // The totals come last, 15 wide each, which makes 437 fields in all.
        for (const char* totale : {"AllImponibile", "AllImposta", "TotFattura"})
            campi.emplace_back(QLatin1String(totale), 15);
        return TracciatoScheda(campi);
    }();
    return t;
}
