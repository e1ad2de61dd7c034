#include "shell/Splash.h"

#include "platform/Controlli.h"
#include "platform/Shell.h"
#include "shell/Contatti.h"

#include <QPushButton>

TfrmSplash::TfrmSplash(QWidget* proprietario)
    : DialogoModale(proprietario, QStringLiteral("frmSplash"),
                    QStringLiteral(" Borvale Negozio 3.0 - © Borvale Software, tutti i diritti riservati"),
                    QSize(661, 467))
{
    ImpostaSfumatura(Qt::white, QColor(0x35, 0x25, 0x25));
    auto* pannello = new PannelloCentrato(this, QStringLiteral("panContainer"), QSize(642, 448));
    new Immagine(pannello, QStringLiteral("imgSplash"), QStringLiteral(":/shell/immagini/splash.svg"),
                 QRect(8, 8, 625, 380));
    imgWeb = new Immagine(pannello, QStringLiteral("imgWeb"), QStringLiteral(":/shell/immagini/icona_web.svg"),
                          QRect(8, 400, 39, 36));
    imgWeb->RendiCliccabile();
    lnkWeb = new Collegamento(pannello, QStringLiteral("lnkWeb"), QStringLiteral("www.borvale-negozio.example"),
                              QPoint(54, 407), QFont(QStringLiteral("Tahoma"), 14));
    btnChiudi = new QPushButton(QStringLiteral("Chiudi"), pannello);
    btnChiudi->setObjectName(QStringLiteral("btnChiudi"));
    btnChiudi->setGeometry(473, 402, 160, 34);
    btnChiudi->setAutoDefault(false);

    Collega(btnChiudi, &QPushButton::clicked, this, [this] { btnChiudiClick(); });
    Collega(lnkWeb, &Collegamento::clicked, this, [this] { lnkWebClick(); });
    Collega(imgWeb, &Immagine::clicked, this, [this] { lnkWebClick(); });
    Collega(imgWeb, &Immagine::pressed, this, [this] { lnkWeb->Premuto(); });
}

void TfrmSplash::btnChiudiClick() { Close(); }

void TfrmSplash::lnkWebClick()
{
    lnkWeb->Riposo();
    TMisc::Open(kSitoWeb);
}
