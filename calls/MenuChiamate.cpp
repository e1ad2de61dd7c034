#include "calls/MenuChiamate.h"

#include "calls/Chiamate.h"
#include "platform/Cartella.h"
#include "shell/Istanze.h"

#include <QLabel>

TfrmMenuChiamate::TfrmMenuChiamate()
    : MenuAnno(QStringLiteral("frmMenuChiamate"), QStringLiteral(" Borvale Negozio 3.0 - Registro Chiamate"),
               QStringLiteral("chiamate"))
{
}

void TfrmMenuChiamate::ConsegnaAnno(const QString& anno)
{
    frmChiamate->lblFile->setText(CartellaDati() + anno + QStringLiteral(".tel"));
    frmChiamate->setWindowTitle(QStringLiteral(" Borvale Negozio 3.0 - Registro chiamate anno ") + anno);
    frmChiamate->lblAnnoRit->setText(anno);
}

FinestraModulo* TfrmMenuChiamate::Destinazione() { return frmChiamate; }
