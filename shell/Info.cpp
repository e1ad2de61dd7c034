#include "shell/Info.h"

#include "platform/Controlli.h"
#include "platform/Shell.h"
#include "shell/Contatti.h"

#include <QLabel>
#include <QPushButton>

TfrmInfo::TfrmInfo(QWidget* proprietario)
    : DialogoModale(proprietario, QStringLiteral("frmInfo"), QStringLiteral(" Informazioni su Borvale Negozio 3.0"),
                    QSize(473, 579))
{
    ImpostaSfumatura(QColor(0x46, 0x82, 0xB4), Qt::white);
    auto* pannello = new QWidget(this);
    pannello->setObjectName(QStringLiteral("panContainer"));
    pannello->setGeometry(15, 15, 442, 490);
    new Rettangolo(pannello, QStringLiteral("shpSfondo"), QRect(0, 0, 442, 490), QColor(255, 255, 255, 200));
    new Rettangolo(pannello, QStringLiteral("shpTitolo"), QRect(8, 8, 425, 72), Qt::white, QColor(0x84, 0xAD, 0xD0), 2);
    new Immagine(pannello, QStringLiteral("imgTitolo"), QStringLiteral(":/shell/immagini/info_titolo.svg"),
                 QRect(24, 16, 392, 54));

    auto* testo = new QLabel(pannello);
    testo->setObjectName(QStringLiteral("lblInfo"));
    testo->setWordWrap(true);
    testo->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    testo->setFont(QFont(QStringLiteral("Verdana"), 10));
    testo->setGeometry(16, 96, 410, 380);
    testo->setText(QStringLiteral(
        "<p><b>Borvale Negozio 3.0</b></p>"
        "<p>Gestionale per negozi di mobili per la casa e l'ufficio: anagrafiche di clienti e fornitori, "
        "magazzino prodotti e servizi, cataloghi fotografici, preventivi e contratti di vendita, documenti di "
        "trasporto, scadenzario di pagamenti e appuntamenti, registro delle chiamate.</p>"
        "<p>Tutti gli archivi e le impostazioni si trovano nella cartella del programma: per una copia di "
        "sicurezza basta copiare l'intera cartella.</p>"
        "<p>Per richieste di assistenza o informazioni scrivere all'indirizzo di posta elettronica qui sotto.</p>"));

    btnChiudi = new QPushButton(QStringLiteral("Chiudi"), this);
    btnChiudi->setObjectName(QStringLiteral("btnChiudi"));
    btnChiudi->setFont(QFont(QStringLiteral("Verdana"), 12));
    btnChiudi->setGeometry(280, 520, 161, 41);
    btnChiudi->setAutoDefault(false);

    imgEmail = new Immagine(this, QStringLiteral("imgEmail"), QStringLiteral(":/shell/immagini/icona_email.svg"),
                            QRect(15, 531, 23, 16));
    imgEmail->RendiCliccabile();
    lnkWeb = new Collegamento(this, QStringLiteral("lnkWeb"), kEmailAssistenza, QPoint(46, 526),
                              QFont(QStringLiteral("Tahoma"), 14));

    Collega(btnChiudi, &QPushButton::clicked, this, [this] { btnChiudiClick(); });
    Collega(lnkWeb, &Collegamento::clicked, this, [this] { lnkWebClick(); });
    Collega(imgEmail, &Immagine::clicked, this, [this] { lnkWebClick(); });
    Collega(imgEmail, &Immagine::pressed, this, [this] { lnkWeb->Premuto(); });
}

void TfrmInfo::btnChiudiClick() { Close(); }

void TfrmInfo::lnkWebClick()
{
    lnkWeb->Riposo();
    TMisc::Open(QStringLiteral("\"mailto:") + kEmailAssistenza +
                QStringLiteral("?subject=Software Borvale Negozio 3.0&body=Salve, desidererei avere le seguenti "
                               "informazioni sul software in oggetto:\""));
}
