#pragma once
// The fields of a document's rows that hold amounts (quantity, unit price, discount), one
// rule for the whole family: every key but Tab first makes the row's results stale, then
// only the digits, the comma, Backspace, Delete, Left and Right get through (Enter and the
// clipboard keys included are swallowed); leaving the field rewrites its text as an amount
// with `decimali` decimals (a pasted sign or exponent read as the totals read them), a blank
// field staying empty and a text that is no number becoming "0,00". Text set by code or
// pasted passes no key rule.
#include "common/Convenzioni.h"

class QLineEdit;

void CampoImportoRiga(QLineEdit* campo, int decimali, Azione invalidaRiga);

// The same family where the rows move on with Enter and keep two forms of text (the
// transport documents): Enter moves to `successore`, a paste makes the row stale like a
// key, and leaving the field rewrites it with four decimals, Piena showing at least two
// (a blank field staying empty, a text that is no number becoming "0,00"), Breve adding no
// zeros (a text that is no number becoming empty); both read the text as the totals do (a
// lone comma is zero, a sign or an exponent is read).
enum class FormaImporto { Piena, Breve };
void CampoImportoRiga(QLineEdit* campo, QWidget* successore, FormaImporto forma, Azione invalidaRiga);
// That exit rule alone, for a field of the same documents outside the rows (the VAT rate).
void NormalizzaImportoRiga(QLineEdit* campo, FormaImporto forma);

// A row's amount: price times quantity less the discount percent, each step worked in 80
// bits and kept as a double, as the stored amounts of every document were computed.
double ImportoNettoRiga(long double prezzo, long double quantita, double percSconto);
