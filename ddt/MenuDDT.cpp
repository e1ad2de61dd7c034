/*
 * The year menu of the DDT module. The constructor dresses the panel named panContainer with a
 * title picture, two logos, a DDT picture, a boxed heading over the year controls and an info
 * text. It also adds a link and an icon that both open the company logo dialog, and a help icon.
 * When a year is chosen, ConsegnaAnno points frmDDT's lblFile at that year's ".ddt" file and puts
 * the year in its title. Destinazione names frmDDT as the window to open. Both reach the same
 * instance, which Istanza looks up by name.
 */
#include "ddt/MenuDDT.h"

#include "common/ArchivioAnnuale.h"
#include "common/Aspetto.h"
#include "common/Guida.h"
#include "common/Registro.h"
#include "ddt/DDT.h"
#include "platform/Controlli.h"
#include "shell/Logo.h"

#include <QLabel>

TfrmMenuDDT::TfrmMenuDDT()
    : MenuAnno(QStringLiteral("frmMenuDDT"), Aspetto::TitoloFinestra(QStringLiteral("Emissione DDT")),
               QStringLiteral("ddt"))
{
    // Every widget below is placed on this panel, found among the window's children by object
    // name.
    QWidget* pannello = findChild<QWidget*>(QStringLiteral("panContainer"));
    // The title between the two logos, the DDT picture under it, then the year's box.
    new Immagine(pannello, QStringLiteral("imgTitolo"), QStringLiteral(":/ddt/immagini/titolo_ddt.svg"),
                 QRect(217, 22, 560, 54));
    new Immagine(pannello, QStringLiteral("imgLogoSx"), Aspetto::ImmagineProgramma("app"), QRect(40, 17, 64, 64));
    new Immagine(pannello, QStringLiteral("imgLogoDx"), Aspetto::ImmagineProgramma("app"), QRect(891, 17, 64, 64));
    new Immagine(pannello, QStringLiteral("imgDDT"), Aspetto::ImmagineProgramma("tile_ddt"), QRect(431, 96, 132, 120));
    auto* riquadro = new Rettangolo(pannello, QStringLiteral("shpAnno"), QRect(356, 236, 318, 110), Aspetto::kSezione,
                                    Aspetto::kBordoSezione);
    // The box goes beneath the widget named titAnnoPreventivi, so that the box does not cover it.
    riquadro->stackUnder(findChild<QWidget*>(QStringLiteral("titAnnoPreventivi")));
    auto* intestazione = new QLabel(QStringLiteral("Emissione DDT:"), pannello);
    intestazione->setObjectName(QStringLiteral("intAnnoDDT"));
    intestazione->setGeometry(380, 250, 280, 32);
    intestazione->setFont(Aspetto::Carattere(14, true));
    auto* info = new QLabel(QStringLiteral("In questo ambiente è possibile archiviare i documenti di trasporto "
                                           "emessi per consegnare la merce ai propri clienti."),
                            pannello);
    info->setObjectName(QStringLiteral("lblInfo"));
    info->setFont(Aspetto::Carattere(11));
    info->setWordWrap(true);
    info->setAlignment(Qt::AlignCenter);
    info->setGeometry(200, 362, 600, 52);

    // Whatever its name, this icon shows "icona_euro" and is a second way to open the logo dialog.
    imgEmail = new Immagine(pannello, QStringLiteral("imgEmail"), Aspetto::ImmagineProgramma("icona_euro"),
                            QRect(392, 430, 24, 24));
    imgEmail->RendiCliccabile();
    lnkWeb = new Collegamento(pannello, QStringLiteral("lnkWeb"), QStringLiteral("Imposta logo Ditta"),
                              QPoint(424, 430), Aspetto::Carattere(14, false, Aspetto::Faccia::Tahoma));
    imgGuida = new Immagine(pannello, QStringLiteral("imgGuida"), Aspetto::ImmagineProgramma("icona_guida"),
                            QRect(920, 662, 18, 18));
    imgGuida->RendiCliccabile();

    Collega(lnkWeb, &Collegamento::clicked, this, [this] { lnkWebClick(); });
    // A press on the icon gives the link its pressed look; the click then opens the logo dialog,
    // just as the link does.
    Collega(imgEmail, &Immagine::pressed, this, [this] { lnkWeb->Premuto(); });
    Collega(imgEmail, &Immagine::clicked, this, [this] { lnkWebClick(); });
    Collega(imgGuida, &Immagine::clicked, this, [this] { imgGuidaClick(); });
}

void TfrmMenuDDT::ConsegnaAnno(const QString& anno)
{
    auto* ddt = Istanza<TfrmDDT>(QStringLiteral("frmDDT"));
    // lblFile is where the DDT window finds its archive; the extension ".ddt" selects the DDT file
    // of the year.
    ddt->lblFile->setText(PercorsoAnnuale(anno, QStringLiteral(".ddt")));
    ddt->setWindowTitle(Aspetto::TitoloFinestra(QStringLiteral("Emissione DDT anno ") + anno));
}

FinestraModulo* TfrmMenuDDT::Destinazione() { return Istanza<TfrmDDT>(QStringLiteral("frmDDT")); }

void TfrmMenuDDT::imgGuidaClick() { MostraGuida(this, TfrmDDT::Guida()); }

void TfrmMenuDDT::lnkWebClick()
{
    // The link goes back to its resting look before the modal dialog runs, since an icon press may
    // have left it pressed.
    lnkWeb->Riposo();
    // The logo dialog lives on the stack: MostraModale runs it, and the dialog is destroyed when
    // this method returns.
    TfrmLogo logo(this);
    MostraModale(&logo);
}
