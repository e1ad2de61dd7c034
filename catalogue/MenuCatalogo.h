#pragma once
#include "common/Famiglie.h"
#include "platform/Finestre.h"

class QLabel;
class Immagine;

// The catalogue menu: one tile per family; closing it shows the chosen catalogue.
class TfrmMenuCatalogo : public FinestraModulo {
    Q_OBJECT
public:
    TfrmMenuCatalogo();

    QLabel* lblMemory;   // the choice: "avvio" or a family's key
    Immagine* imgGuida;
    Immagine* imgEsci;

    // The picture and the caption of a family's tile.
    void appFamigliaClick(const FamigliaCatalogo& famiglia);
    void imgGuidaClick();
    void imgEsciClick();

protected:
    void FormShow() override;
    void FormClose() override;
};
