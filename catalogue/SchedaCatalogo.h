#pragma once
#include "common/Archivio.h"

// The item record of every catalogue archive Catalogo_<Famiglia>.pro: one layout for the ten families.
const TracciatoScheda& SchedaCatalogo();
