#pragma once
#include "common/Famiglie.h"
#include "platform/Finestre.h"

class Immagine;
class QPushButton;

// The item on screen in a family's window, saved or not, printed on one A4 sheet with its photo.
class TfrmStampaCat : public DialogoModale {
    Q_OBJECT
public:
    TfrmStampaCat(QWidget* proprietario, const FamigliaCatalogo& famiglia);

    QPushButton* btnAnnulla;
    QPushButton* btnStampa;
    Immagine* imgLogo;   // the photo to print, copied when the dialog is shown
    Immagine* imgTemp;   // what is printed when there is no photo to copy

    void btnAnnullaClick();
    void btnStampaClick();

protected:
    void FormShow() override;

private:
    const FamigliaCatalogo& m_famiglia;
};
