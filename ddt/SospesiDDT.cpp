/*
 * Lists the undelivered DDTs of the year whose archive path TfrmTrovaDDT gives, using
 * TfrmTrovaDDT's row format. Choosing an entry loads that record, with its number, into frmDDT.
 */
#include "ddt/SospesiDDT.h"

#include "common/Registro.h"
#include "ddt/DDT.h"
#include "ddt/SchedaDDT.h"
#include "ddt/TrovaDDT.h"

#include <QLineEdit>

TfrmSospesiDDT::TfrmSospesiDDT(QWidget* proprietario)
    : FinestraElenco(proprietario, QStringLiteral("frmSospesiDDT"), QStringLiteral(" Riepilogo carichi non consegnati"),
                     QString(), SchedaDDT(), QStringLiteral("Riepilogo DDT relativi a carichi non consegnati"),
                     QStringLiteral("Fare doppio clic su una voce in elenco per richiamare la scheda"))
{
}

QString TfrmSospesiDDT::PercorsoArchivio() const { return TfrmTrovaDDT::PercorsoAnno(); }

void TfrmSospesiDDT::FormShow()
{
    // Every show clears the previous search and the search text, so each opening lists all the
    // undelivered records again.
    UltimaRicerca().clear();
    txtTrova->clear();
    // Only a flag reading exactly "No" is a load still to deliver.
    Elenca([](const Scheda& s) { return s.Campo("Consegnato") == QLatin1String("No"); }, false);
    txtTrova->setFocus();
}

QString TfrmSospesiDDT::RigaElenco(const Scheda& scheda) const { return TfrmTrovaDDT::Riga(scheda); }

void TfrmSospesiDDT::Scelta(const Scheda& scheda, int numero)
{
    Istanza<TfrmDDT>(QStringLiteral("frmDDT"))->CaricaScheda(scheda, numero);
}
