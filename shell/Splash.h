/*
 * Declares the modal splash dialog, with its web icon, web link and Close button, and their click
 * handlers.
 */
#pragma once
#include "platform/Finestre.h"

class Collegamento;
class Immagine;
class QPushButton;

class TfrmSplash : public DialogoModale {
    Q_OBJECT
public:
    explicit TfrmSplash(QWidget* proprietario);

    Immagine* imgWeb;
    Collegamento* lnkWeb;
    QPushButton* btnChiudi;

    void btnChiudiClick();
    void lnkWebClick();
};
