#pragma once
// Open and save file choosers; "" when the user cancels.
#include <QString>

class QWidget;

QString ScegliFileDaAprire(QWidget* proprietario, const QString& titolo, const QString& filtro);
QString ScegliFileDaSalvare(QWidget* proprietario, const QString& titolo, const QString& filtro,
                            const QString& nomeProposto);
