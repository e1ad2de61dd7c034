#pragma once
// Open and save file choosers; "" when the user cancels.
#include <QString>

class QWidget;

// `nomeProposto`, when given, is the file the chooser offers first.
QString ScegliFileDaAprire(QWidget* proprietario, const QString& titolo, const QString& filtro,
                           const QString& nomeProposto = QString());
QString ScegliFileDaSalvare(QWidget* proprietario, const QString& titolo, const QString& filtro,
                            const QString& nomeProposto);
