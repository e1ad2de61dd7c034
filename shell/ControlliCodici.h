#pragma once
// The checks of Italian fiscal codes and VAT numbers, card numbers and IBANs:
// plain routines on texts, apart from the dialogs that show their verdicts.
#include <QString>
#include <QStringView>
#include <span>

// The lengths of the codes the dialogs check, also the widths of the record fields that keep them.
inline constexpr int kLunghezzaCodiceFiscale = 16;
inline constexpr int kLunghezzaPartitaIva = 11;
inline constexpr int kLunghezzaIban = 27;
// A card number: room for its digits and the blanks typed between them.
inline constexpr int kLunghezzaCarta = 30;

// A code of 16 characters, already upper-cased, whose last letter follows the check
// rule; any character outside 0-9 and A-Z makes it wrong.
bool CodiceFiscaleValido(const QString& codice);

// Eleven digits whose last one follows the check rule.
bool PartitaIvaValida(const QString& partitaIva);

// The provincial VAT office that issued a number, keyed by its characters 8 to 10.
struct RigaUfficioIva {
    QStringView chiave;   // three digits
    QStringView nome;
};
extern const std::span<const RigaUfficioIva> UfficiIva;

// The office's name for characters 8 to 10 of the number; "" when the table has no such key.
QString UfficioIva(const QString& partitaIva);

// The digits of the number's first 20 characters under the Luhn check: 0 when they fail
// (or there are none), otherwise the value of their first digit minus 2.
int TipoCarta(const QString& numero);

// The brand the card table names for a TipoCarta result of 1 to 4 and the number's
// trimmed text (its first two characters tell the brands beginning with 3 apart);
// "" when the table names none.
QString MarcaCarta(int tipo, const QString& numeroTagliato);

// The remainder modulo 97 of an IBAN text (first "IBAN" removed, country and check
// moved to the end, letters as numbers); 0 when anything but letters and digits is left.
int Modulo97(const QString& iban);

// The trimmed IBAN text without its blanks passes the remainder test.
bool IbanValido(const QString& iban);
