#pragma once
#include "platform/Finestre.h"

class QLabel;
class QLineEdit;
class QPushButton;
class Immagine;

// Checks the old password, takes the new one twice and stores it.
class TfrmCambiaPassword : public FinestraModulo {
    Q_OBJECT
public:
    TfrmCambiaPassword();

    Immagine* imgLogo;
    QLineEdit* txtPasswordOld;
    QLineEdit* txtPasswordNew;
    QLineEdit* txtConferma;
    QPushButton* cmdEsci;
    QPushButton* cmdOK;
    QLabel* lblMemory;

    void cmdOKClick();
    void cmdEsciClick();

protected:
    void FormShow() override;
    void FormClose() override;

private:
    void aggiornaOK();
};
