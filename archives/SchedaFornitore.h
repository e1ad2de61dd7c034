#pragma once
#include "common/Archivio.h"

// The supplier record of Fornitori.pro.
const TracciatoScheda& SchedaFornitore();
inline const QString kFileFornitori = QStringLiteral("Fornitori.pro");
