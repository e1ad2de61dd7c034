#include "ddt/MenuDDT.h"

#include "common/Aspetto.h"
#include "common/Registro.h"
#include "ddt/DDT.h"
#include "platform/Cartella.h"

#include <QLabel>

TfrmMenuDDT::TfrmMenuDDT()
    : MenuAnno(QStringLiteral("frmMenuDDT"), Aspetto::TitoloFinestra(QStringLiteral("Emissione DDT")),
               QStringLiteral("ddt"))
{
}

void TfrmMenuDDT::ConsegnaAnno(const QString& anno)
{
    auto* ddt = Istanza<TfrmDDT>(QStringLiteral("frmDDT"));
    ddt->lblFile->setText(CartellaDati() + anno + QStringLiteral(".ddt"));
    ddt->setWindowTitle(Aspetto::TitoloFinestra(QStringLiteral("Emissione DDT anno ") + anno));
}

FinestraModulo* TfrmMenuDDT::Destinazione() { return Istanza<TfrmDDT>(QStringLiteral("frmDDT")); }
