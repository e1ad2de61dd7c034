#pragma once
// The data folder: the folder of the executable, where every file of the program lives.
#include <QString>

// The folder, absolute, ending with '/'.
QString CartellaDati();
// Tests point the program at a folder of their own.
void ImpostaCartellaDati(const QString& cartella);

// The path of a file of the data folder ("Clienti.pro", "Documenti_Allegati/x.pdf").
// When no file has the exact name but one differs only in letter case (a folder
// copied from Windows), that file is the one meant.
QString PercorsoDati(const QString& nome);

// The same rule for a path anywhere.
QString TrovaPercorso(const QString& percorso);
