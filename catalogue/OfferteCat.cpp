#include "catalogue/OfferteCat.h"

#include "catalogue/RigaCatalogo.h"
#include "catalogue/SchedaCatalogo.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

TfrmOfferteCat::TfrmOfferteCat(QWidget* proprietario, const FamigliaCatalogo& famiglia)
    : FinestraElenco(proprietario, QStringLiteral("frmOfferte_Cat_") + famiglia.Nome(), famiglia.TitoloOfferte(),
                     famiglia.Archivio(), SchedaCatalogo(), famiglia.StampaOfferte(),
                     QStringLiteral("Fare doppio clic su una voce in elenco per richiamare la scheda")),
      m_famiglia(famiglia)
{
    // From the key to the list, then print, find and close.
    setTabOrder(txtTrova, lstRecords);
    setTabOrder(lstRecords, btnStampa);
    setTabOrder(btnStampa, btnTrova);
    setTabOrder(btnTrova, btnChiudi);
}

void TfrmOfferteCat::FormShow()
{
    UltimaRicerca().clear();
    txtTrova->clear();
    // Only "Sì" exactly: "sì", "Si" or an empty flag are not on offer. A failed reading
    // keeps the lines read before it, without a message.
    Elenca([](const Scheda& s) { return s.Campo("Offerta") == QStringLiteral("Sì"); });
    txtTrova->setFocus();
}

QString TfrmOfferteCat::RigaElenco(const Scheda& scheda) const { return RigaCatalogo(scheda); }

void TfrmOfferteCat::Scelta(const Scheda& scheda, int numero) { CaricaInCatalogo(m_famiglia, scheda, numero); }
