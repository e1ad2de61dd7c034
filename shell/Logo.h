#pragma once
#include "platform/Finestre.h"

class QPushButton;
class Immagine;

// The shop's logo for the printed documents, kept as Logo.bmp in the program's folder.
class TfrmLogo : public DialogoModale {
    Q_OBJECT
public:
    explicit TfrmLogo(QWidget* proprietario);

    Immagine* imgIstruzioni;
    Immagine* imgLogo;
    Immagine* imgTemp;     // the built-in picture, shown whenever a logo cannot be loaded
    Immagine* imgBianco;   // the blank logo
    QPushButton* btnSfoglia;
    Immagine* btnCancLogo;
    Immagine* imgEuro;
    QPushButton* btnApplica;
    QPushButton* btnAnnulla;

    void btnSfogliaClick();
    void btnCancLogoClick();
    void imgEuroClick();
    void btnApplicaClick();
    void btnAnnullaClick();

protected:
    void FormShow() override;

private:
    // The picture of the file, or the built-in one when the file holds none.
    void caricaLogo(const QString& percorso);
};
