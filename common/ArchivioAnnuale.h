#pragma once
// What the yearly archives (the schedule's <yyyy>.sca, the calls' <yyyy>.tel) share: the
// year that names a file, the month names of their date combos, the combos' rules and the
// date and time checks of their save.
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

class ComboEdit;
class QLabel;
class QWidget;

// Exactly four ASCII digits, typed or pasted.
bool AnnoValido(const QString& anno);
inline const QString kAnnoNonValido = QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre.");
// The archive of a year in the program's folder: "2024" and ".sca" give <folder>/2024.sca.
QString PercorsoAnnuale(const QString& anno, const QString& estensione);

// "Gennaio" .. "Dicembre", as the month combos show them.
const QStringList& NomiMesi();
// 1..12 for a month name (trimmed, the case of A-Z ignored), 0 for anything else.
int NumeroMese(const QString& nome);
// "01".."n" (or "00".."n-1" from zero): the items of the day, hour and minute combos.
QStringList Numeri(int primo, int ultimo);

// A date and time combo: its items, no key but Enter acts on it (the window's Enter ring
// gives it that rule), and leaving it empties a text that is not one of its items (the
// trimmed text compared exactly); an item with blanks around it stays as it is.
void ComboDataOra(ComboEdit* combo, const QStringList& voci);

// The checks of a dated save, in order: day, day of two digits, month, hour, minutes,
// hour and minutes of two digits, the required fields, a month of the list, a date that
// exists. A failed check shows its warning, puts the focus on its field and returns false.
// `ora` (optional) takes "hh:mm" once the required fields are there; `data` takes the
// date "dd/mm/yyyy" built from day, month and `anno` before it is checked.
struct ControlliDataOra {
    ComboEdit *giorno, *mese, *ore, *minuti;
    QLabel* anno;
    QLabel* data;
    QLabel* ora;
    // What each warning asks for: "il giorno della scadenza", "il mese della scadenza",
    // "l'ora dell'appuntamento", "i minuti dell'ora dell'appuntamento".
    QString fraseGiorno, fraseMese, fraseOra, fraseMinuti;
    // The required fields after the time, each with what its warning asks for; a field of
    // digits is refused with the same warning when it holds anything else.
    struct Obbligatorio {
        QWidget* campo;
        QString frase;
        bool soloCifre = false;
    };
    std::vector<Obbligatorio> obbligatori;
};
bool ControllaDataOra(const ControlliDataOra& c);
