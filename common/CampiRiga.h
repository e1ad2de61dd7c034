#pragma once
// The amount fields of a document's goods rows (quantity, price, discount): totals do not
// follow the typing, so every key that reaches such a field, and a paste into it, first
// invalidates what the row's figures gave (the row's amount, the document's totals).
#include "common/Convenzioni.h"

class QLineEdit;

// How the field's text is rewritten when it is left, with four decimals: Piena shows at
// least two decimals, an empty text stays empty and one that is no number becomes "0,00";
// Breve adds no zeros, and a text that is no number becomes empty.
enum class FormaImporto { Piena, Breve };

// Every key (Tab apart) runs `invalida` before anything else; then Enter moves to
// `successore`, and only digits, the comma, Backspace, Delete, Left and Right pass.
void CampoImportoRiga(QLineEdit* campo, QWidget* successore, FormaImporto forma, Azione invalida);
