#pragma once
#include "platform/Finestre.h"

class QLabel;
class Immagine;

// The catalogue menu: one tile per family; closing it shows the chosen catalogue.
class TfrmMenuCatalogo : public FinestraModulo {
    Q_OBJECT
public:
    TfrmMenuCatalogo();

    QLabel* lblMemory;
    Immagine* imgEsci;

    void imgEsciClick();

protected:
    void FormShow() override;
    void FormClose() override;
};
