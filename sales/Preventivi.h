/*
 * Declares the quote window: a sales window opened on kPreventivi.
 */
#pragma once
#include "sales/FinestraVendita.h"

// The quotes, Archivio_Preventivi.pro.
class TfrmPreventivi : public FinestraVendita {
    Q_OBJECT
public:
    TfrmPreventivi() : FinestraVendita(kPreventivi) {}
};
