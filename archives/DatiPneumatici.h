#pragma once
#include "platform/Finestre.h"

class QLabel;
class QLineEdit;
class QPushButton;

// "Altre informazioni" of a product: height, width, length and expiry, handed back
// to the product window on screen only.
class TfrmDatiPneumatici : public DialogoModale {
    Q_OBJECT
public:
    explicit TfrmDatiPneumatici(QWidget* proprietario);

    QLabel* lblIstruzioni;
    QLineEdit* txtConsumo;
    QLineEdit* txtAderenza;
    QLineEdit* txtRumore;
    QLineEdit* txtOnde;
    QPushButton* btnApplica;
    QPushButton* btnAnnulla;

    void btnApplicaClick();
    void btnAnnullaClick();

protected:
    void FormShow() override;
};
