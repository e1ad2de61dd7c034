#pragma once
#include "common/Archivio.h"

// The product and service record of Magazzino.pro.
const TracciatoScheda& SchedaArticolo();
inline const QString kFileMagazzino = QStringLiteral("Magazzino.pro");
