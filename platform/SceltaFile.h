#pragma once
// Open and save file choosers; "" when the user cancels.
#include <QString>

class QWidget;

// `nomeProposto`, when given, is the file the chooser offers first; `estensione`, when given
// (without the dot), completes a name typed without one.
QString ScegliFileDaAprire(QWidget* proprietario, const QString& titolo, const QString& filtro,
                           const QString& nomeProposto = QString(), const QString& estensione = QString());
QString ScegliFileDaSalvare(QWidget* proprietario, const QString& titolo, const QString& filtro,
                            const QString& nomeProposto, const QString& estensione = QString());
