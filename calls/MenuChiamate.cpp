/*
 * Builds the year menu of the call register. The constructor adds a heading, an information line
 * and a help icon to the MenuAnno panel. The two overrides tell the base class which window to
 * open and how to prepare it for the chosen year.
 */
#include "calls/MenuChiamate.h"

#include "calls/Chiamate.h"
#include "common/Aspetto.h"
#include "common/Registro.h"
#include "calls/SchedaChiamata.h"
#include "common/ArchivioAnnuale.h"
#include "common/Guida.h"
#include "platform/Controlli.h"

#include <QLabel>

TfrmMenuChiamate::TfrmMenuChiamate()
    : MenuAnno(QStringLiteral("frmMenuChiamate"), Aspetto::TitoloFinestra(QStringLiteral("Registro Chiamate")),
               QStringLiteral("chiamate"))
{
    auto* pannello = findChild<QWidget*>(QStringLiteral("panContainer"));
    auto* intestazione = new QLabel(QStringLiteral("Registro chiamate:"), pannello);
    intestazione->setObjectName(QStringLiteral("intAnnoChiamate"));
    intestazione->setGeometry(380, 250, 300, 32);
    intestazione->setFont(Aspetto::Carattere(14, true));
    auto* lblInfo = new QLabel(QStringLiteral("In questo ambiente è possibile registrare le chiamate fatte ai propri "
                                              "clienti nell'anno solare."),
                               pannello);
    lblInfo->setObjectName(QStringLiteral("lblInfo"));
    lblInfo->setGeometry(200, 360, 600, 48);
    lblInfo->setWordWrap(true);
    lblInfo->setAlignment(Qt::AlignCenter);
    lblInfo->setFont(Aspetto::Carattere(11));
    imgGuida = new Immagine(pannello, QStringLiteral("imgGuida"), QStringLiteral(":/shell/immagini/icona_guida.svg"),
                            QRect(930, 662, 18, 18));
    imgGuida->RendiCliccabile();
    // The icon opens the call register's own help topic, not a page for the menu.
    Collega(imgGuida, &Immagine::clicked, this, [this] { MostraGuida(this, TfrmChiamate::Guida()); });
}

// The search, the export and the print sheet later read this window's year from lblAnnoRit, so the
// label must be set here before any of them runs.
void TfrmMenuChiamate::ConsegnaAnno(const QString& anno)
{
    auto* chiamate = Istanza<TfrmChiamate>(QStringLiteral("frmChiamate"));
    // The file label is given the yearly path built from the year and the .tel extension.
    chiamate->lblFile->setText(PercorsoAnnuale(anno, kEstensioneChiamate));
    chiamate->setWindowTitle(Aspetto::TitoloFinestra(QStringLiteral("Registro chiamate anno ") + anno));
    chiamate->lblAnnoRit->setText(anno);
}

// The menu always opens the same single call window, whichever year was chosen.
FinestraModulo* TfrmMenuChiamate::Destinazione() { return Istanza<TfrmChiamate>(QStringLiteral("frmChiamate")); }
