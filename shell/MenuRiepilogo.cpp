/*
 * Builds the inventory menu window, where the user types an article type and opens the inventory
 * list, or opens the VAT-rate dialog or the help, or closes the window. Visualizza opens a
 * TfrmRiepilogo modally, and that dialog reads txtTipologia itself through frmMenuRiepilogo when
 * it shows, so the field's text at the moment of the click is the filter. lblAttendere is shown
 * when the button is pressed and hidden by the inventory's FormClose, so the wait message covers
 * the loading. The help topic is one static object, shared with the inventory dialog.
 */
#include "shell/MenuRiepilogo.h"

#include "common/Aspetto.h"
#include "common/Convenzioni.h"
#include "common/Guida.h"
#include "platform/Controlli.h"
#include "shell/AliquoteIva.h"
#include "shell/Riepilogo.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TfrmMenuRiepilogo::TfrmMenuRiepilogo()
    : ModuloConRitorno(QStringLiteral("frmMenuRiepilogo"), Aspetto::TitoloFinestra(QStringLiteral("Inventario Merce")))
{
    auto* pannello = new PannelloCentrato(this, QStringLiteral("panContainer"), QSize(995, 692));
    Aspetto::SfondoPannello(pannello);
    new Immagine(pannello, QStringLiteral("imgTitolo"), Aspetto::ImmagineProgramma("tile_inventario"),
                 QRect(409, 60, 176, 160));

    const QFont carattere = Aspetto::Carattere(12);
    auto* istruzione = new QLabel(
        QStringLiteral("Indicare una tipologia di articoli e premere il pulsante Visualizza."), pannello);
    istruzione->setFont(carattere);
    istruzione->setAlignment(Qt::AlignCenter);
    istruzione->setGeometry(40, 250, 915, 26);

    txtTipologia = new QLineEdit(pannello);
    txtTipologia->setObjectName(QStringLiteral("txtTipologia"));
    txtTipologia->setFont(Aspetto::Carattere(14, true));
    txtTipologia->setGeometry(262, 290, 340, 34);
    CampoLibero(txtTipologia);
    btnVisualizza = CreaPulsante(pannello, QStringLiteral("btnVisualizza"), QStringLiteral("Visualizza"),
                                 QRect(612, 290, 130, 34), 11);

    // Hidden until Visualizza is pressed, so that the wait message is visible before the modal
    // inventory starts reading the archive.
    lblAttendere = new QLabel(QStringLiteral("Caricamento inventario in corso. Attendere..."), pannello);
    lblAttendere->setObjectName(QStringLiteral("lblAttendere"));
    lblAttendere->setFont(Aspetto::Carattere(12, true));
    Aspetto::ColoreTesto(lblAttendere, Aspetto::kTestoAttesa);
    lblAttendere->setAlignment(Qt::AlignCenter);
    lblAttendere->setGeometry(40, 336, 915, 26);
    lblAttendere->hide();

    auto* tutti = new QLabel(QStringLiteral("Per ottenere l'inventario di tutti gli articoli in magazzino, premere il "
                                            "pulsante Visualizza senza indicare alcuna tipologia."),
                             pannello);
    tutti->setFont(carattere);
    tutti->setWordWrap(true);
    tutti->setAlignment(Qt::AlignCenter);
    tutti->setGeometry(140, 380, 715, 52);

    cmdWeb = new Immagine(pannello, QStringLiteral("cmdWeb"), Aspetto::ImmagineProgramma("icona_euro"),
                          QRect(392, 470, 24, 24));
    cmdWeb->RendiCliccabile();
    lnkWeb = new Collegamento(pannello, QStringLiteral("lnkWeb"), QStringLiteral("Impostazione aliquote IVA"),
                              QPoint(424, 470), Aspetto::Carattere(14, false, Aspetto::Faccia::Tahoma));

    imgGuida = new Immagine(pannello, QStringLiteral("imgGuida"), Aspetto::ImmagineProgramma("icona_guida"),
                            QRect(920, 656, 18, 18));
    imgEsci = new Immagine(pannello, QStringLiteral("imgEsci"), Aspetto::ImmagineProgramma("icona_esci"),
                           QRect(960, 656, 17, 18));
    for (Immagine* i : {imgGuida, imgEsci})
        i->RendiCliccabile();

    // pressed fires before clicked, so the wait label is shown first and only then does the click
    // open the inventory, whose FormShow does the loading.
    Collega(btnVisualizza, &QPushButton::pressed, this, [this] { lblAttendere->show(); });
    Collega(btnVisualizza, &QPushButton::clicked, this, [this] { btnVisualizzaClick(); });
    Collega(lnkWeb, &Collegamento::clicked, this, [this] { lnkWebClick(); });
    // Pressing the icon gives the link its pressed look, so icon and link behave as one control;
    // lnkWebClick puts the link back to rest.
    Collega(cmdWeb, &Immagine::pressed, this, [this] { lnkWeb->Premuto(); });
    Collega(cmdWeb, &Immagine::clicked, this, [this] { lnkWebClick(); });
    Collega(imgGuida, &Immagine::clicked, this, [this] { imgGuidaClick(); });
    Collega(imgEsci, &Immagine::clicked, this, [this] { imgEsciClick(); });
}

// Empties the type at every showing, so the menu always starts again from the all-articles case.
void TfrmMenuRiepilogo::FormShow()
{
    txtTipologia->clear();
    txtTipologia->setFocus();
}

void TfrmMenuRiepilogo::btnVisualizzaClick()
{
    // Built on the stack and shown modally: the dialog lives only until MostraModale returns, and
    // a new one is built, and the archive read again, at every click.
    TfrmRiepilogo riepilogo(this);
    MostraModale(&riepilogo);
}

void TfrmMenuRiepilogo::lnkWebClick()
{
    // The link is set back to its resting look before the modal dialog takes over.
    lnkWeb->Riposo();
    TfrmAliquoteIva aliquote(this);
    MostraModale(&aliquote);
}

void TfrmMenuRiepilogo::imgGuidaClick() { MostraGuida(this, Guida()); }

void TfrmMenuRiepilogo::imgEsciClick() { Close(); }

// Built once on the first call and returned by reference, so the same topic object serves this
// menu and the inventory's help icon.
const ArgomentoGuida& TfrmMenuRiepilogo::Guida()
{
    static const ArgomentoGuida argomento{
        QStringLiteral("App Inventario Merce"),
        {
            QStringLiteral("L'app Inventario Merce elenca gli articoli presenti nell'archivio del magazzino con il "
                           "loro valore e calcola il valore totale della merce in giacenza."),
            QStringLiteral("Per ottenere l'inventario di una sola tipologia di articoli, indicarla nel campo "
                           "Tipologia e premere Visualizza: vengono elencati gli articoli la cui tipologia contiene "
                           "il testo indicato, senza distinzione tra maiuscole e minuscole. Premendo Visualizza "
                           "senza indicare alcuna tipologia si ottiene l'inventario di tutti gli articoli."),
            QStringLiteral("Il valore di ogni articolo è quello registrato nella sua scheda di magazzino, cioè il "
                           "costo moltiplicato per la giacenza; il valore totale è la somma dei valori degli articoli "
                           "elencati."),
            QStringLiteral("Il pulsante \"Stampa inventario\" stampa l'elenco con il valore totale. Il collegamento "
                           "\"Impostazione aliquote IVA\" permette di impostare le tre aliquote IVA utilizzate dal "
                           "programma."),
        }};
    return argomento;
}
