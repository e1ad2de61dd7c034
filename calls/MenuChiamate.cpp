#include "calls/MenuChiamate.h"

#include "calls/Chiamate.h"
#include "common/Aspetto.h"
#include "common/Registro.h"
#include "platform/Cartella.h"

#include <QLabel>

TfrmMenuChiamate::TfrmMenuChiamate()
    : MenuAnno(QStringLiteral("frmMenuChiamate"), Aspetto::TitoloFinestra(QStringLiteral("Registro Chiamate")),
               QStringLiteral("chiamate"))
{
}

void TfrmMenuChiamate::ConsegnaAnno(const QString& anno)
{
    auto* chiamate = Istanza<TfrmChiamate>(QStringLiteral("frmChiamate"));
    chiamate->lblFile->setText(CartellaDati() + anno + QStringLiteral(".tel"));
    chiamate->setWindowTitle(Aspetto::TitoloFinestra(QStringLiteral("Registro chiamate anno ") + anno));
    chiamate->lblAnnoRit->setText(anno);
}

FinestraModulo* TfrmMenuChiamate::Destinazione() { return Istanza<TfrmChiamate>(QStringLiteral("frmChiamate")); }
