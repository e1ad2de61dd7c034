#pragma once
#include "shell/ControlloFiscale.h"

// Tells whether a credit-card number passes the Luhn check and names its brand.
class TfrmCarta : public DialogoControllo {
    Q_OBJECT
public:
    explicit TfrmCarta(QWidget* proprietario);

    QLineEdit* txtNumero;

    void btnControllaClick() override;
};
