/*
 * Builds the search window of one catalogue family. Ten of the window's text fields become
 * criteria: Spese and Prezzo are left out. Results are shown as RigaCatalogo lines. A chosen
 * result goes back into the family's window only when the delivery mode is the family's own. After
 * the layout, each criterion's highlight box is renamed to its fixed effCampo name.
 */
#include "catalogue/TrovaCat.h"

#include "catalogue/Catalogo.h"
#include "catalogue/RigaCatalogo.h"
#include "catalogue/SchedaCatalogo.h"

namespace {
// In the order they are counted and Enter runs through them, each with its highlight box;
// fields and captions are the window's.
const struct {
    const char* nome;
    const char* evidenza;
} kCriteri[] = {
    {"txtNome", "effCampo01"},         {"txtCategoria", "effCampo02"}, {"txtProduttore", "effCampo09"},
    {"txtComposizione", "effCampo10"}, {"txtVersioni", "effCampo05"},  {"txtMateriali", "effCampo06"},
    {"txtMisure", "effCampo07"},       {"txtTempi", "effCampo08"},     {"txtServizi", "effCampo03"},
    {"txtNote", "effCampo04"},
};

// Only the field names are listed here; they go, with the catalogue's own field list, to
// FinestraRicerca::Criteri, which returns the criteria.
std::vector<FinestraRicerca::Criterio> criteri()
{
    std::vector<FinestraRicerca::Criterio> elenco;
    for (const auto& c : kCriteri)
        elenco.push_back({QLatin1String(c.nome)});
    return FinestraRicerca::Criteri(TfrmCatalogo::Campi(), elenco);
}
}  // namespace

TfrmTrovaCat::TfrmTrovaCat(QWidget* proprietario, const FamigliaCatalogo& famiglia)
    : FinestraRicerca(proprietario, QStringLiteral("frmTrovaCat_") + famiglia.Nome(), famiglia.TitoloTrova(),
                      famiglia.Archivio(), SchedaCatalogo(), criteri(), famiglia.StampaTrova()),
      m_famiglia(famiglia)
{
    CriteriPerRighe();
    // c.nome + 3 drops "txt", so "txtNome" looks for "effNome" and renames it "effCampo01"; a box
    // that is not found is left as it is.
    for (const auto& c : kCriteri)
        if (auto* riquadro = panAvvio->findChild<QWidget*>(QStringLiteral("eff") + QLatin1String(c.nome + 3)))
            riquadro->setObjectName(QLatin1String(c.evidenza));
}

QString TfrmTrovaCat::RigaElenco(const Scheda& scheda) const { return RigaCatalogo(scheda); }

// Any other mode is ignored, and nothing is loaded.
void TfrmTrovaCat::Consegna(const QString& modo, const Scheda& scheda, int numero)
{
    if (modo == m_famiglia.Modo())
        CaricaInCatalogo(m_famiglia, scheda, numero);
}
