#include "catalogue/TrovaCat.h"

#include "catalogue/Catalogo.h"
#include "catalogue/RigaCatalogo.h"
#include "catalogue/SchedaCatalogo.h"

namespace {
// In the order they are counted and Enter runs through them; fields and captions are the window's.
std::vector<FinestraRicerca::Criterio> criteri()
{
    return FinestraRicerca::Criteri(TfrmCatalogo::Campi(), {
                                                               {"txtNome"},
                                                               {"txtCategoria"},
                                                               {"txtProduttore"},
                                                               {"txtComposizione"},
                                                               {"txtVersioni"},
                                                               {"txtMateriali"},
                                                               {"txtMisure"},
                                                               {"txtTempi"},
                                                               {"txtServizi"},
                                                               {"txtNote"},
                                                           });
}
}  // namespace

TfrmTrovaCat::TfrmTrovaCat(QWidget* proprietario, const FamigliaCatalogo& famiglia)
    : FinestraRicerca(proprietario, QStringLiteral("frmTrovaCat_") + famiglia.Nome(), famiglia.TitoloTrova(),
                      famiglia.Archivio(), SchedaCatalogo(), criteri(), famiglia.StampaTrova()),
      m_famiglia(famiglia)
{
}

QString TfrmTrovaCat::RigaElenco(const Scheda& scheda) const { return RigaCatalogo(scheda); }

void TfrmTrovaCat::Consegna(const QString& modo, const Scheda& scheda, int numero)
{
    if (modo == m_famiglia.Modo())
        CaricaInCatalogo(m_famiglia, scheda, numero);
}
