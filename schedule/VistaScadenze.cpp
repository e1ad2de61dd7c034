/*
 * Three list windows over the yearly schedule archive, selected by a VistaScadenze value: the
 * imminent entries of the current year, or the entries of the day or month picked on the
 * schedule's calendar. The value indexes kVarianti for the window name, title, export file and
 * sheet, and it also picks the help topic and the column set. Every view appends a computed key
 * column, and FormShow fills the grid from the right year's file, sorted on that key.
 */
#include "schedule/VistaScadenze.h"

#include "common/ArchivioAnnuale.h"
#include "common/Guida.h"
#include "common/Registro.h"
#include "common/Testo.h"
#include "platform/Orologio.h"
#include "schedule/Scadenzario.h"
#include "schedule/SchedaScadenza.h"

#include <QCalendarWidget>

namespace {
struct Variante {
    const char* nome;
    const char* titolo;
    const char* file;
    const char* foglio;
};
// The rows must follow the enum order, Imminenti, Giorno, Mese, because the constructor indexes
// this table with int(vista).
const Variante kVarianti[] = {
    {"frmExpImminenti", " Scadenze imminenti", "Scadenze_Imminenti.xls", "Scadenze imminenti"},
    {"frmExpGiornaliere", " Scadenze del giorno", "Scadenze_Giornaliere.xls", "Scadenze del giorno"},
    {"frmExpMensili", " Scadenze del mese", "Scadenze_Mensili.xls", "Scadenze del mese"},
};

// The sort key MMDDhhmm: the month of the date, then day, hour and minutes as stored.
QString chiave(const Scheda& s)
{
    // Estrai counts from 1, so taking 2 characters from position 4 of gg/mm/aaaa gives the month.
    // For example, month 03, Giorno 07, Ore 09 and Minuti 30 give 03070930. The year is not part
    // of the key, because each view reads a single year's file.
    return Estrai(s.Campo("Data"), 4, 2) + s.Campo("Giorno") + s.Campo("Ore") + s.Campo("Minuti");
}

std::vector<FinestraEsportazione::Colonna> colonne(VistaScadenze vista)
{
    auto c = ColonneScadenze();
    // The monthly view shows the mobile phone a little narrower.
    for (auto& colonna : c)
        if (vista == VistaScadenze::Mese && colonna.intestazione == QLatin1String("Tel. cellulare"))
            colonna.larghezza = 180;
    // The key column is appended after all the fields and filled by chiave rather than from a
    // stored field. Its position is the one FormShow sorts on.
    c.push_back({QStringLiteral("Codice univoco"), 150, false, chiave, QStringLiteral("Codice univoco"), 150});
    return c;
}
}  // namespace

TfrmVistaScadenze::TfrmVistaScadenze(QWidget* proprietario, VistaScadenze vista)
    : FinestraEsportazione(proprietario, QLatin1String(kVarianti[int(vista)].nome),
                           QLatin1String(kVarianti[int(vista)].titolo), QString(), SchedaScadenza(),
                           QLatin1String(kVarianti[int(vista)].file), QLatin1String(kVarianti[int(vista)].foglio),
                           Guida(vista), colonne(vista)),
      m_vista(vista)
{
    RigheVuote(10);
}

void TfrmVistaScadenze::FormShow()
{
    // The key sits right after the fields from ColonneScadenze, so their count is its index, 19. A
    // field added there moves this index along with it.
    const int ordine = int(ColonneScadenze().size());   // the key, after the nineteen fields
    if (m_vista == VistaScadenze::Imminenti) {
        const QDate oggi = Oggi();
        // Only the current year's file is read. An entry in the following year's archive whose
        // warning window has already begun is therefore not listed.
        Riempi(PercorsoAnnuale(QString::number(oggi.year()), kEstensioneScadenzario),
               [oggi](const Scheda& s) { return ScadenzaImminente(s, oggi); }, ordine);
        return;
    }
    // The day or month chosen on the schedule's calendar, in that date's yearly archive.
    const QString data =
        ScriviData(Istanza<TfrmScadenzario>(QStringLiteral("frmScadenzario"))->calAppuntamenti->selectedDate());
    // From gg/mm/aaaa, position 7 for 4 characters gives the year, and position 4 for 2 gives the
    // month number. The month number less one indexes NomiMesi, where value() returns an empty
    // string for an index out of range.
    const QString anno = Taglia(Estrai(data, 7, 4));
    const QString mese = Minuscolo(NomiMesi().value(Estrai(data, 4, 2).toInt() - 1));
    // The day view compares the whole date text. The month view matches the month name without
    // regard to case, and the year as well, so it relies on both Mese and Anno being filled.
    const auto filtro = m_vista == VistaScadenze::Giorno
                            ? std::function<bool(const Scheda&)>([data](const Scheda& s) { return s.Campo("Data") == data; })
                            : [mese, anno](const Scheda& s) {
                                  return Minuscolo(s.Campo("Mese")) == mese && s.Campo("Anno") == anno;
                              };
    Riempi(PercorsoAnnuale(anno, kEstensioneScadenzario), filtro, ordine);
}

const ArgomentoGuida& TfrmVistaScadenze::Guida(VistaScadenze vista)
{
    static const QStringList paragrafi{
                QStringLiteral("Per visualizzare l'elenco delle scadenze imminenti è sufficiente fare clic sul pulsante OK nell'ambiente Scadenzario e appuntamenti. Tale pulsante diventa attivo solo se sono presenti scadenze imminenti in archivio."),
                QStringLiteral("Si osservi che la lista delle scadenze imminenti tiene conto del numero di giorni di preavviso indicato dall'utente per ciascuna scadenza. Questo significa che tale lista potrebbe visualizzare anche scadenze non proprio prossime se l'utente ha deciso di essere avvisato con notevole anticipo."),
                QStringLiteral("In calce al calendario sono presenti due pulsanti che consentono di richiamare le scadenze relative al giorno o al mese selezionato."),
                QStringLiteral("Le scadenze in elenco sono ordinate in base alla data e all'ora e la loro disposizione cronologica avviene indipendentemente dall'ordine con cui l'utente le ha archiviate."),
                QStringLiteral("E' possibile esportare la lista delle scadenze in un foglio di Microsoft Excel. A tal fine, basta fare clic sulla relativa icona e salvare il file che viene generato in tempo reale."),
    };
    static const ArgomentoGuida imminenti{QStringLiteral("Visualizzazione scadenze o appuntamenti"), paragrafi};
    static const ArgomentoGuida calendario{QStringLiteral("Visualizzazione scadenze e appuntamenti"), paragrafi};
    // The two topics share the same five paragraphs and differ only in their title.
    return vista == VistaScadenze::Imminenti ? imminenti : calendario;
}
