#pragma once
// The program's only ways of talking to the user outside its windows.
#include <QString>

enum class TipoAvviso { Avviso, Errore, Informazione };

// Warning, error or information box with OK and Cancel; the answer is ignored.
void MostraAvviso(const QString& testo, TipoAvviso tipo);
// Yes/No question that must be answered; false only when the answer is No.
bool ChiediConferma(const QString& testo);
// Plain box, no title, OK only.
void MostraMessaggio(const QString& testo);
