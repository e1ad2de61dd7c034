/*
 * Defines the field layout of a schedule entry and builds three things on it that the schedule's
 * readers share: the imminence test, the one-line summary, and the grid and export columns. The
 * layout is a function-local static, so every caller gets the same object, and the field indices
 * cached in ScadenzaImminente stay valid for the life of the program.
 */
#include "schedule/SchedaScadenza.h"

#include "common/ElencoRisultati.h"
#include "common/Testo.h"


const TracciatoScheda& SchedaScadenza()
{
    // The fields are listed in archive order, and Indice resolves names against this list. Mese
    // holds a month name, which the calendar views compare lower-cased with NomiMesi. Data holds
    // the whole date as gg/mm/aaaa text, and Giorno, Ore and Minuti repeat its parts.
    static const TracciatoScheda t{
        {"Giorno", 2},           {"Mese", 10},           {"Anno", 4},
        {"Data", 10},            {"Ore", 2},             {"Minuti", 2},
        {"Ora", 5},              {"GiorniAvviso", 3},    {"NomeContatto", 50},
        {"CodFisc", 16},         {"ComuneRes", 50},      {"Questioni", 50},
        {"TelCel", 30},          {"Recapito", 50},       {"OperatoreTelefonico", 120},
        {"LuogoAppuntamento", 50}, {"DurataPrevista", 120}, {"Agente", 50},
        {"Causale", 250},        {"Pagamento", 150},     {"Importo", 15},
        {"EstremiRicevuta", 50}, {"Note", 250},          {"DaConfermare", 2},
        {"PagamentoEffettuato", 2},
    };
    return t;
}

bool ScadenzaImminente(const Scheda& scheda, const QDate& oggi)
{
    // Both indices are looked up only on the first call and then kept in statics, so a renamed
    // field in the layout changes what they find for every later call.
    static const int data = SchedaScadenza().Indice("Data");
    static const int avviso = SchedaScadenza().Indice("GiorniAvviso");
    const auto scadenza = LeggiData(scheda.Campo(data));
    const QString giorni = scheda.Campo(avviso);
    // An unreadable date, or warning days that are empty or not all digits, make the entry
    // unusable. The exception carries the text that failed: the days if the date was read,
    // otherwise the date.
    if (!scadenza || giorni.isEmpty() || !SoloCifre(giorni))
        throw ErroreConversione(scadenza ? giorni : scheda.Campo(data));
    // The window is inclusive at both ends. With a date of the 20th and 7 warning days, the window
    // runs from the 13th to the 20th: the 12th and the 21st give false. With 0 warning days, only
    // the day itself counts.
    return scadenza->addDays(-giorni.toInt()) <= oggi && oggi <= *scadenza;
}

QString RigaScadenza(const Scheda& s)
{
    // Causale, date, time, contact and agent are fitted to widths of 35, 10, 5, 24 and 24, so
    // successive lines line up in a list. The amount comes last and is not fitted.
    return Colonna(s.Campo("Causale"), 35) + QStringLiteral("  Data: ") + Colonna(s.Campo("Data"), 10) +
           QStringLiteral("  Ora: ") + Colonna(s.Campo("Ora"), 5) + QStringLiteral("  Contatto: ") +
           Colonna(s.Campo("NomeContatto"), 24) + QStringLiteral("  Agente:  ") + Colonna(s.Campo("Agente"), 24) +
           QStringLiteral("  € ") + s.Campo("Importo");
}

std::vector<FinestraEsportazione::Colonna> ColonneScadenze()
{
    // Each row describes one column: its on-screen header and width, whether the user may edit it,
    // the record field it shows, and its width in the exported file.
    struct Riga {
        const char* intestazione;
        int larghezza;
        bool modificabile;
        const char* campo;
        int larghezzaFile;
    };
    static const Riga righe[] = {
        {"Data scadenza", 150, false, "Data", 150},
        {"Ora appuntamento", 150, false, "Ora", 150},
        {"Cognome e nome contatto", 250, false, "NomeContatto", 250},
        {"Codice fiscale", 180, false, "CodFisc", 200},
        {"Comune di residenza", 250, false, "ComuneRes", 250},
        {"Questioni in sospeso", 250, false, "Questioni", 250},
        {"Tel. cellulare", 200, false, "TelCel", 200},
        {"Tel. preferenziale", 200, false, "Recapito", 200},
        {"Operatore telefonico", 250, false, "OperatoreTelefonico", 250},
        {"Luogo appuntamento", 250, false, "LuogoAppuntamento", 250},
        {"Durata prevista", 200, false, "DurataPrevista", 200},
        {"Agente incaricato", 250, false, "Agente", 250},
        {"Causale scadenza", 300, false, "Causale", 300},
        {"Modalità di pagamento", 300, true, "Pagamento", 300},
        {"Importo in euro", 200, true, "Importo", 200},
        {"Estremi ricevuta", 250, true, "EstremiRicevuta", 250},
        {"Appuntamento da confermare", 200, true, "DaConfermare", 250},
        {"Pagamento effettuato", 200, true, "PagamentoEffettuato", 250},
        {"Note", 300, false, "Note", 300},
    };
    std::vector<FinestraEsportazione::Colonna> colonne;
    for (const Riga& r : righe) {
        const QString testo = QString::fromUtf8(r.intestazione);
        // The editable flag is passed negated, because the column takes the opposite sense. The
        // header is passed twice, once for the grid and once for the export. Only the five payment
        // and confirmation fields are editable.
        colonne.push_back({testo, r.larghezza, !r.modificabile, FinestraEsportazione::Campo(r.campo), testo,
                           r.larghezzaFile});
    }
    return colonne;
}
