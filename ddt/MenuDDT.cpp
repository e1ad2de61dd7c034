#include "ddt/MenuDDT.h"

#include "ddt/DDT.h"
#include "platform/Cartella.h"
#include "shell/Istanze.h"

#include <QLabel>

TfrmMenuDDT::TfrmMenuDDT()
    : MenuAnno(QStringLiteral("frmMenuDDT"), QStringLiteral(" Borvale Negozio 3.0 - Emissione DDT"), QStringLiteral("ddt"))
{
}

void TfrmMenuDDT::ConsegnaAnno(const QString& anno)
{
    frmDDT->lblFile->setText(CartellaDati() + anno + QStringLiteral(".ddt"));
    frmDDT->setWindowTitle(QStringLiteral(" Borvale Negozio 3.0 - Emissione DDT anno ") + anno);
}

FinestraModulo* TfrmMenuDDT::Destinazione() { return frmDDT; }
