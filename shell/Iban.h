#pragma once
#include "shell/ControlloFiscale.h"

// Tells whether an Italian IBAN of 27 characters passes the remainder test.
class TfrmIban : public DialogoControllo {
    Q_OBJECT
public:
    explicit TfrmIban(QWidget* proprietario);

    QLineEdit* txtIban;

    void btnControllaClick() override;
};
