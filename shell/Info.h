#pragma once
#include "platform/Finestre.h"

class Collegamento;
class Immagine;
class QPushButton;

// What the program is and how to reach its makers.
class TfrmInfo : public DialogoModale {
    Q_OBJECT
public:
    explicit TfrmInfo(QWidget* proprietario);

    Immagine* imgEmail;
    Collegamento* lnkWeb;
    QPushButton* btnChiudi;

    void btnChiudiClick();
    void lnkWebClick();
};
