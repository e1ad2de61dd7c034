/*
 * Shows the About dialog: a framed panel with the program's title picture and a description, a
 * close button, and a mail icon beside a link carrying the support address. The icon and the link
 * lead to the same handler, which opens a mail message with a ready subject and body through
 * TMisc::Open.
 */
#include "shell/Info.h"

#include "common/Aspetto.h"
#include "platform/Controlli.h"
#include "platform/Shell.h"
#include "shell/Contatti.h"

#include <QLabel>
#include <QPushButton>

TfrmInfo::TfrmInfo(QWidget* proprietario)
    : DialogoModale(proprietario, QStringLiteral("frmInfo"),
                    QStringLiteral(" Informazioni su ") + Aspetto::kNomeProgramma,
                    QSize(473, 579))
{
    ImpostaSfumatura(Aspetto::kSfondoAlto, Aspetto::kSfondoBasso);
    auto* pannello = new QWidget(this);
    pannello->setObjectName(QStringLiteral("panContainer"));
    pannello->setGeometry(15, 15, 442, 490);
    // shpSfondo and shpTitolo are created before the picture and the label, so those later
    // siblings are drawn above them.
    new Rettangolo(pannello, QStringLiteral("shpSfondo"), QRect(0, 0, 442, 490), Aspetto::kVelo);
    new Rettangolo(pannello, QStringLiteral("shpTitolo"), QRect(8, 8, 425, 72), Aspetto::kSfondoBasso,
                   Aspetto::kBordoTitoloInfo, 2);
    new Immagine(pannello, QStringLiteral("imgTitolo"), Aspetto::ImmagineProgramma("info_titolo"),
                 QRect(24, 16, 392, 54));

    auto* testo = new QLabel(pannello);
    testo->setObjectName(QStringLiteral("lblInfo"));
    testo->setWordWrap(true);
    testo->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    testo->setFont(Aspetto::Carattere(10));
    testo->setGeometry(16, 96, 410, 380);
    // The label is given HTML, so the program name goes between bold tags, and the paragraphs are
    // separate <p> blocks that wrap within the 410-pixel width.
    testo->setText(QStringLiteral("<p><b>") + Aspetto::kNomeProgramma + QStringLiteral("</b></p>") + QStringLiteral(
        "<p>Gestionale per negozi di mobili per la casa e l'ufficio: anagrafiche di clienti e fornitori, "
        "magazzino prodotti e servizi, cataloghi fotografici, preventivi e contratti di vendita, documenti di "
        "trasporto, scadenzario di pagamenti e appuntamenti, registro delle chiamate.</p>"
        "<p>Tutti gli archivi e le impostazioni si trovano nella cartella del programma: per una copia di "
        "sicurezza basta copiare l'intera cartella.</p>"
        "<p>Per richieste di assistenza o informazioni scrivere all'indirizzo di posta elettronica qui sotto.</p>"));

    btnChiudi = CreaPulsante(this, QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"), QRect(280, 520, 161, 41), 12);

    imgEmail = new Immagine(this, QStringLiteral("imgEmail"), Aspetto::ImmagineProgramma("icona_email"),
                            QRect(15, 531, 23, 16));
    imgEmail->RendiCliccabile();
    lnkWeb = new Collegamento(this, QStringLiteral("lnkWeb"), kEmailAssistenza, QPoint(46, 526),
                              Aspetto::Carattere(14, false, Aspetto::Faccia::Tahoma));

    Collega(btnChiudi, &QPushButton::clicked, this, [this] { btnChiudiClick(); });
    Collega(lnkWeb, &Collegamento::clicked, this, [this] { lnkWebClick(); });
    Collega(imgEmail, &Immagine::clicked, this, [this] { lnkWebClick(); });
    // The icon's press is passed on to the link through Premuto. The icon's click runs lnkWebClick
    // just as the link's own click does, so the two act as one control.
    Collega(imgEmail, &Immagine::pressed, this, [this] { lnkWeb->Premuto(); });
}

void TfrmInfo::btnChiudiClick() { Close(); }

void TfrmInfo::lnkWebClick()
{
    // Riposo is called on the link first, whether the click came from the link or from the icon.
    lnkWeb->Riposo();
    // The subject and body follow the address as query fields of the mailto text.
    TMisc::Open(QStringLiteral("\"mailto:") + kEmailAssistenza +
                QStringLiteral("?subject=Software ") + Aspetto::kNomeProgramma +
                QStringLiteral("&body=Salve, desidererei avere le seguenti informazioni sul software in oggetto:\""));
}
