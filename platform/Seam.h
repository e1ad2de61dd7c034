#pragma once
// Test seams of the platform layer. In the program they are off and every call
// reaches the real desktop; a test switches them on, prepares the answers of the
// next boxes, dialogs and file choosers, and reads back what was shown or opened.
// Nothing modal ever blocks while the seams are on: an unprepared modal is
// reported through the callback given to Attiva and then skipped.
#include <QString>
#include <QDateTime>
#include <QStringList>
#include <functional>
#include <vector>

class QDialog;

namespace seam {

struct Box {
    QString titolo;   // "Warning", "Error", "Information", "Confirm" or "" for the plain box
    QString testo;
    QStringList pulsanti;     // what the buttons read, in the user's language, mnemonic marks dropped
    QString titoloFinestra;   // the title the box's window carries to the desktop
};

void Attiva(std::function<void(const QString&)> suImprevisto);
void Disattiva();
bool Attivo();

// Message boxes: every box is recorded; a confirmation takes the next prepared answer.
void PreparaRisposta(bool si);
std::vector<Box>& Boxes();

// Modal dialogs: each one shown runs the next prepared script, with the dialog on screen.
void PreparaDialogo(std::function<void(QDialog*)> copione);

// File choosers: each one returns the next prepared name ("" = the user cancelled).
void PreparaNomeFile(const QString& nome);

// What was handed to the desktop to open (files, web and mail addresses).
QStringList& Aperture();

// Whether the program was asked to end.
bool& ProgrammaTerminato();

// The sounds the program asked to play, by path (a file that does not exist plays nothing).
QStringList& Suoni();

// A fixed clock: the date and time the program reads while the seams are on (invalid: the real clock).
void FissaOrologio(const QDateTime& istante);
QDateTime& Orologio();

// What is still prepared and unused: a test ends with these empty.
int RisposteInAttesa();
int DialoghiInAttesa();
int NomiFileInAttesa();

// Internal to the platform layer.
void Imprevisto(const QString& cosa);
bool PrendiRisposta(const QString& testo, bool& si);
bool PrendiDialogo(const QString& titolo, std::function<void(QDialog*)>& copione);
bool PrendiNomeFile(const QString& titolo, QString& nome);

}  // namespace seam
