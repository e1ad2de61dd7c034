#pragma once
#include "common/ModuloConRitorno.h"

class Collegamento;
class Immagine;
class QLabel;
class QLineEdit;
class QPushButton;
struct ArgomentoGuida;

// The inventory menu: the type of article to list, and the VAT-rate setting.
class TfrmMenuRiepilogo : public ModuloConRitorno {
    Q_OBJECT
public:
    TfrmMenuRiepilogo();

    QLineEdit* txtTipologia;
    QPushButton* btnVisualizza;
    QLabel* lblAttendere;
    Collegamento* lnkWeb;
    Immagine* cmdWeb;
    Immagine* imgGuida;
    Immagine* imgEsci;

    void btnVisualizzaClick();
    void lnkWebClick();
    void imgGuidaClick();
    void imgEsciClick();

    // The help topic of the menu and of its list.
    static const ArgomentoGuida& Guida();

protected:
    void FormShow() override;
};
