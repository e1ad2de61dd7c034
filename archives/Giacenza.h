#pragma once
#include "platform/Finestre.h"

class QLabel;
class QLineEdit;
class QPushButton;

// The two captions of the quantity, which are also the dialog's two modes.
inline const QString kQuantitaDaAggiungere = QStringLiteral("Quantità da aggiungere:");
inline const QString kQuantitaDaSottrarre = QStringLiteral("Quantità da sottrarre:");

// Adds a quantity to, or subtracts it from, the stock on screen in the product window.
class TfrmGiacenza : public DialogoModale {
    Q_OBJECT
public:
    explicit TfrmGiacenza(QWidget* proprietario);

    QLineEdit* txtGiacenza;
    QLabel* lblAggiunta;
    QLineEdit* txtAggiunta;
    QPushButton* btnTotale;
    QLineEdit* txtTotale;
    QPushButton* btnAggiorna;
    QPushButton* btnChiudi;

    void btnTotaleClick();
    void btnAggiornaClick();
    void btnChiudiClick();

private:
    // Works out the new stock; false, with the three fields set to "0", when a text is not a number.
    bool CalcolaTotale();
};
