#pragma once
#include "platform/Finestre.h"

class Immagine;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// The inventory: the articles of the type chosen in the inventory menu, their values and the total.
class TfrmRiepilogo : public DialogoModale {
    Q_OBJECT
public:
    explicit TfrmRiepilogo(QWidget* proprietario);

    QLabel* lblTipologia;
    QLabel* titTipologia;
    QListWidget* lstRecords;
    QLabel* panInfo;
    QLabel* infValore;
    QLabel* lblTotale;
    QLineEdit* txtTrova;
    QPushButton* btnTrova;
    QPushButton* btnStampa;
    QPushButton* btnEsci;
    Immagine* imgGuida;

    void btnTrovaClick();
    void btnStampaClick();
    void imgGuidaClick();
    void btnEsciClick();

protected:
    void FormShow() override;
    void FormClose() override;
};
