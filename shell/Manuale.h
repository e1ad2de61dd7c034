#pragma once
// The user manual Guida.pdf: every help topic of the program, one after another.
#include "common/Guida.h"

#include <QList>

QList<ArgomentoGuida> ArgomentiManuale();

// Throws ErroreFile when the file cannot be written.
void ScriviManuale(const QString& percorso);
