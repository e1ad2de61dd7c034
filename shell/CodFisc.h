#pragma once
#include "shell/ControlloFiscale.h"

// Tells whether a fiscal code is well formed.
class TfrmCodFisc : public DialogoControllo {
    Q_OBJECT
public:
    explicit TfrmCodFisc(QWidget* proprietario);

    QLineEdit* txtCodFisc;

    void btnControllaClick() override;
};
