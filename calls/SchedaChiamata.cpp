/*
 * Defines the call record's field layout, the one-line summary used by the search, and the grid
 * columns of the views and of the register export. ColonneChiamate turns sixteen fixed rows into
 * columns. From each row's two-element width arrays it picks the entry given by the
 * GrigliaChiamate value, so those arrays follow that enum's order.
 */
#include "calls/SchedaChiamata.h"

#include "common/ElencoRisultati.h"

const TracciatoScheda& SchedaChiamata()
{
    // Field names with their lengths. The whole date and time are kept beside their parts, and the
    // views filter on Giorno, Mese and Anno.
    static const TracciatoScheda t{
        {"Giorno", 2},      {"Mese", 10},       {"Anno", 4},        {"Data", 10},        {"Ore", 2},
        {"Minuti", 2},      {"Ora", 5},         {"Oggetto", 250},   {"Prodotti", 250},   {"Risposta", 120},
        {"Grado", 50},      {"Conclusioni", 120}, {"Durata", 50},   {"Cliente", 50},     {"CodFisc", 16},
        {"ComuneRes", 50},  {"Recapito", 50},   {"TelCel", 30},     {"Email", 50},       {"Note", 250},
        {"Operatore", 120},
    };
    return t;
}

QString RigaChiamata(const Scheda& s)
{
    // Each value is given a fixed column width of 10, 5, 30, 30 and 16 so that the lines of the
    // result list align; the contact comes last and is not padded.
    return QStringLiteral("Data: ") + Colonna(s.Campo("Data"), 10) + QStringLiteral("  Ora: ") +
           Colonna(s.Campo("Ora"), 5) + QStringLiteral("  Oggetto: ") + Colonna(s.Campo("Oggetto"), 30) +
           QStringLiteral("  Cliente: ") + Colonna(s.Campo("Cliente"), 30) + QStringLiteral("  CF: ") +
           Colonna(s.Campo("CodFisc"), 16) + QStringLiteral("  Tel. ") + s.Campo("Recapito");
}

std::vector<FinestraEsportazione::Colonna> ColonneChiamate(GrigliaChiamate griglia)
{
    struct Riga {
        const char* intestazione;
        const char* campo;
        // This flag is inverted when the column is built, so the column's third value is true for
        // the rows not marked here.
        bool modificabile;
        int schermo[2];   // on screen: the views, the register
        int file[2];      // in the file
        const char* intestazioneFile;
    };
    static const Riga righe[] = {
        {"Data chiamata", "Data", false, {150, 150}, {150, 150}, nullptr},
        {"Ora chiamata", "Ora", true, {150, 150}, {150, 150}, nullptr},
        {"Oggetto della chiamata", "Oggetto", false, {300, 300}, {350, 350}, nullptr},
        {"Prodotti e servizi proposti", "Prodotti", false, {300, 300}, {350, 350}, nullptr},
        {"Risposta del cliente", "Risposta", false, {250, 300}, {250, 300}, nullptr},
        {"Grado di interesse", "Grado", false, {250, 200}, {250, 200}, nullptr},
        {"Conclusioni", "Conclusioni", false, {300, 250}, {300, 300}, nullptr},
        {"Durata", "Durata", false, {200, 180}, {250, 180}, nullptr},
        {"Cognome e nome cliente", "Cliente", false, {250, 250}, {250, 250}, nullptr},
        {"Codice fiscale", "CodFisc", false, {180, 180}, {200, 200}, nullptr},
        {"Comune di residenza", "ComuneRes", false, {250, 250}, {250, 250}, nullptr},
        {"Recapito preferenziale", "Recapito", false, {220, 220}, {200, 200}, nullptr},
        {"Tel. cellulare", "TelCel", true, {220, 220}, {200, 200}, nullptr},
        {"Indirizzo e-mail", "Email", false, {250, 250}, {250, 250}, nullptr},
        {"Note", "Note", true, {300, 300}, {300, 300}, nullptr},
        {"Operatore / Agente", "Operatore", true, {250, 250}, {250, 250}, "Operatore o agente"},
    };
    // k is 0 for Riepilogo and 1 for Registro. For example, the Risposta column is 250 wide in the
    // views and 300 in the register export.
    const int k = int(griglia);
    std::vector<FinestraEsportazione::Colonna> colonne;
    for (const Riga& r : righe) {
        const QString testo = QString::fromUtf8(r.intestazione);
        // A row without intestazioneFile reuses its screen heading in the file; only the operator
        // row has its own, "Operatore o agente".
        colonne.push_back({testo, r.schermo[k], !r.modificabile, FinestraEsportazione::Campo(r.campo),
                           r.intestazioneFile ? QString::fromUtf8(r.intestazioneFile) : testo, r.file[k]});
    }
    return colonne;
}
