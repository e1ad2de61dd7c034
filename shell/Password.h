#pragma once
#include "platform/Finestre.h"

class QLabel;
class QLineEdit;
class QPushButton;
class Immagine;

// The login window, the first the user sees.
class TfrmPassword : public FinestraModulo {
    Q_OBJECT
public:
    TfrmPassword();

    Immagine* imgLogo;
    QLineEdit* txtPassword;
    QPushButton* cmdOK;
    QPushButton* cmdEsci;
    QPushButton* btnCambiaPassword;
    QLabel* lblMemory;

    void cmdOKClick();
    void cmdEsciClick();
    void btnCambiaPasswordClick();

protected:
    void FormShow() override;

private:
    void aggiornaOK();
};

// The stored password, unscrambled and trimmed; throws when the file cannot be read or holds
// no valid value.
QString PasswordMemorizzata(QLabel* memoria);
