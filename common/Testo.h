#pragma once
#include <QString>
#include <QStringView>
#include <QDate>
#include <optional>
#include <stdexcept>
class QLineEdit;

// Every amount, quantity, rate and date of the program is a text; these are
// the only routines that turn such texts into numbers and dates and back.
// None of them depends on the process or Qt locale.

QString Taglia(const QString& s);          // our trim (codes <= 32 at both ends)
QStringView TagliaVista(QStringView s);    // the same trim, without a copy
QString Maiuscolo(const QString& s);       // a-z -> A-Z only
QString Minuscolo(const QString& s);       // A-Z -> a-z only
bool UgualeSenzaMaiuscole(const QString& a, const QString& b); // compare folding A-Z only

QString Sinistra(const QString& s, int n);
QString Destra(const QString& s, int n);
QString Estrai(const QString& s, int inizio, int conta);   // 1-based start
double Arrotonda(double x, int n);
bool SoloCifre(const QString& s);
bool DataValida(const QString& s);
std::optional<QDate> LeggiData(const QString& s);   // nullopt when not a valid date
QString ScriviData(const QDate& d);                   // "dd/mm/yyyy"

// Thrown by ConvertiNumero; what() holds the Italian message in UTF-8.
struct ErroreConversione : std::runtime_error {
    explicit ErroreConversione(const QString& testo);
};

std::optional<double> LeggiNumero(const QString& s);  // optional minus, digits, one comma
double ConvertiNumero(const QString& s);              // as LeggiNumero, throws ErroreConversione
// The general float text: 15 significant digits, decimal comma, exponent notation below
// 0,0001 and from 1E15 in magnitude ("5E-5", "1,5E15").
QString TestoNumero(double x);
QString TestoImporto(double x, int decimali);         // rounded, at least two decimals
// Whether a number text stored cut to `larghezza` characters would read as another value
// (a cut that only drops trailing zeros keeps it; a text that is no number is not judged).
// Every form the program writes is judged, the exponent form included: "1,52345677641234E15"
// cut to fifteen characters is another value.
bool TaglioAlteraNumero(const QString& testo, int larghezza);

// The number grammar of computed amounts: blanks around, an optional sign, digits with at
// most one comma (a lone comma is zero), an optional exponent ("E-5"); the value in 80 bits,
// rounded to nearest. Nothing for any other text or a value beyond the range.
std::optional<long double> LeggiNumeroEsteso(const QString& s);
// A computed amount as the window shows it: its general float text read back, rounded to
// `decimali` with Arrotonda, written again and completed to at least two decimals. An
// infinity, a NaN or a value whose fifteen-digit text reads back beyond a double throws
// ErroreConversione.
QString ScriviImporto(double valore, int decimali);
// The rounding half of ScriviImporto, on a general float text already written; throws
// ErroreConversione for a text that is no number or no finite double.
QString ArrotondaImporto(const QString& testo, int decimali);

// Pure rewrites of a field's text, used by the field exit handlers:
QString NormalizzaImportoTesto(const QString& testo, int decimali, const QString& vuoto); // failure value "0,00"
QString NormalizzaImportoBreveTesto(const QString& testo, const QString& fallito);     // 4 decimals, none added
QString NormalizzaInteroTesto(const QString& testo, const QString& predefinito);
// The same rewrite for the amounts of sales documents, which read their text with the grammar
// of computed amounts: a sign and an exponent are accepted ("1E3" becomes 1000,00), a value
// beyond a double is no number.
QString NormalizzaImportoDocumentoTesto(const QString& testo, int decimali, const QString& vuoto);
// Field-level forms: set the field's text to the rewrite, only when it differs.
void NormalizzaImporto(QLineEdit* campo, int decimali, const QString& vuoto);
void NormalizzaImportoBreve(QLineEdit* campo, const QString& fallito);
void NormalizzaIntero(QLineEdit* campo, const QString& predefinito);
void NormalizzaImportoDocumento(QLineEdit* campo, int decimali, const QString& vuoto);

void ImpostaFormati();  // program-wide formats: QLocale::setDefault to Italian/Italy
