#pragma once
#include "sales/FinestraVendita.h"

// The sales contracts, Archivio_Contratti.pro; a stored quote can be imported into one.
class TfrmContratti : public FinestraVendita {
    Q_OBJECT
public:
    TfrmContratti() : FinestraVendita(kContratti) {}
};
