#pragma once
#include "common/Archivio.h"

// The customer record of Clienti.pro.
const TracciatoScheda& SchedaCliente();
inline const QString kFileClienti = QStringLiteral("Clienti.pro");
