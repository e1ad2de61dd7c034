#include "catalogue/TrovaCat.h"

#include "catalogue/RigaCatalogo.h"
#include "catalogue/SchedaCatalogo.h"

namespace {
// In the order they are counted and Enter runs through them.
const std::vector<FinestraRicerca::Criterio>& criteri()
{
    static const std::vector<FinestraRicerca::Criterio> tabella{
        {"txtNome", "Nome:", "Nome"},
        {"txtCategoria", "Categoria:", "Categoria"},
        {"txtProduttore", "Produttore:", "Produttore"},
        {"txtComposizione", "Composizione:", "Composizione"},
        {"txtVersioni", "Versioni disponibili:", "Versioni"},
        {"txtMateriali", "Materiali:", "Materiali"},
        {"txtMisure", "Misure:", "Misure"},
        {"txtTempi", "Tempi di consegna:", "Tempi"},
        {"txtServizi", "Servizi inclusi:", "Servizi"},
        {"txtNote", "Note:", "Note"},
    };
    return tabella;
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
