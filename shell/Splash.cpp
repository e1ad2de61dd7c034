/*
 * Builds the modal splash dialog with the program's picture, a web link with its icon, and a Close
 * button. Clicking either the link or the icon opens kSitoWeb through TMisc::Open, after the link
 * has been set back to its resting look. While the icon is held down, the link takes its pressed
 * look.
 */
#include "shell/Splash.h"

#include "common/Aspetto.h"
#include "platform/Controlli.h"
#include "platform/Shell.h"
#include "shell/Contatti.h"

#include <QPushButton>

TfrmSplash::TfrmSplash(QWidget* proprietario)
    : DialogoModale(proprietario, QStringLiteral("frmSplash"),
                    Aspetto::TitoloFinestra(QStringLiteral("© Borvale Software, tutti i diritti riservati")),
                    QSize(661, 467))
{
    ImpostaSfumatura(Aspetto::kSfondoBasso, Aspetto::kSfondoSplash);
    auto* pannello = new PannelloCentrato(this, QStringLiteral("panContainer"), QSize(642, 448));
    new Immagine(pannello, QStringLiteral("imgSplash"), Aspetto::ImmagineProgramma("splash"),
                 QRect(8, 8, 625, 380));
    imgWeb = new Immagine(pannello, QStringLiteral("imgWeb"), Aspetto::ImmagineProgramma("icona_web"),
                          QRect(8, 400, 39, 36));
    imgWeb->RendiCliccabile();
    lnkWeb = new Collegamento(pannello, QStringLiteral("lnkWeb"), QStringLiteral("www.borvale-negozio.example"),
                              QPoint(54, 407), Aspetto::Carattere(14, false, Aspetto::Faccia::Tahoma));
    btnChiudi = CreaPulsante(pannello, QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"), QRect(473, 402, 160, 34));

    Collega(btnChiudi, &QPushButton::clicked, this, [this] { btnChiudiClick(); });
    Collega(lnkWeb, &Collegamento::clicked, this, [this] { lnkWebClick(); });
    Collega(imgWeb, &Immagine::clicked, this, [this] { lnkWebClick(); });
    // Icon and link behave as one control: the icon's press drives the link's pressed look.
    Collega(imgWeb, &Immagine::pressed, this, [this] { lnkWeb->Premuto(); });
}

void TfrmSplash::btnChiudiClick() { Close(); }

void TfrmSplash::lnkWebClick()
{
    lnkWeb->Riposo();
    TMisc::Open(kSitoWeb);
}
