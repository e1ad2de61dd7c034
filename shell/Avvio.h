#pragma once
#include "platform/Finestre.h"

struct ArgomentoGuida;
class Immagine;
class PannelloCentrato;

// The main window: ten tiles, each showing one module window or menu.
class TfrmAvvio : public FinestraModulo {
    Q_OBJECT
public:
    TfrmAvvio();

    PannelloCentrato* panContainer;
    Immagine* imgInfo;
    Immagine* imgGuida;
    Immagine* imgCopyright;
    Immagine* imgSito;
    Immagine* imgEsci;

    void imgInfoClick();
    void imgGuidaClick();
    void imgCopyrightClick();
    void imgSitoClick();
    void imgEsciClick();

    // The overview help topic.
    static const ArgomentoGuida& Guida();

protected:
    void FormClose() override;

private:
    void FormCreate();
};
