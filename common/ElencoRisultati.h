#pragma once
// The result list every search and list window shows: fixed-width lines in a
// monospaced font, sorted, each line keeping the number of the record it came from.
#include <QRect>
#include <QString>
#include <QStringList>
#include <vector>

class QListWidget;
class QWidget;

// A line of a list and the record it came from.
struct VoceElenco {
    QString riga;
    int numero;
};

QListWidget* CreaElencoRisultati(QWidget* genitore, const QRect& geometria);

// Fills the list with its lines in list order (PrecedeInElenco), or as given.
void RiempiElenco(QListWidget* elenco, std::vector<VoceElenco> voci, bool ordina = true);
QStringList RigheElenco(const QListWidget* elenco);
// The record number of the selected line; 0 when no line is selected.
int NumeroScelto(const QListWidget* elenco);

// Lines of a result list in their order: A-Z compared without case, the rest by code.
bool PrecedeInElenco(const QString& a, const QString& b);

// A column of a result line: the text (already trimmed by the caller), blank-padded or cut to the width.
QString Colonna(const QString& testo, int larghezza);

// Find-next in a result list: the next line holding `testo` (ignoring the case of
// A-Z), after the selected one when the key is the last one searched, else from the top.
void TrovaSuccessivo(QListWidget* elenco, const QString& testo, QString& ultimaRicerca);
