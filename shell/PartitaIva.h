#pragma once
#include "shell/ControlloFiscale.h"

// Tells whether a VAT number is well formed and which office issued it.
class TfrmPartitaIva : public DialogoControllo {
    Q_OBJECT
public:
    explicit TfrmPartitaIva(QWidget* proprietario);

    QLineEdit* txtPartitaIva;

    void btnControllaClick() override;
};
