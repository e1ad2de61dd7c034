#include "catalogue/StampaCat.h"

#include "catalogue/Catalogo.h"
#include "common/Registro.h"
#include "common/Stampe.h"
#include "common/Testo.h"
#include "platform/Controlli.h"
#include "platform/Orologio.h"
#include "platform/Report.h"

#include <QDate>
#include <QLineEdit>
#include <QTime>

namespace {
const QString kModello = QStringLiteral(":/reports/StampaCat_repDocumento.rep");
// The fields printed from the window, by the name they have in both.
const char* const kTesti[] = {"txtNome",   "txtCategoria", "txtProduttore", "txtComposizione",
                              "txtVersioni", "txtMateriali", "txtMisure",     "txtTempi",
                              "txtServizi",  "txtSpese",     "txtNote",       "txtPrezzo"};

}  // namespace

TfrmStampaCat::TfrmStampaCat(QWidget* proprietario, const FamigliaCatalogo& famiglia)
    : DialogoStampa(proprietario, QStringLiteral("frmStampaCat_") + famiglia.Nome(), QStringLiteral(" Stampa scheda"),
                    kModello, QStringLiteral("la scheda")),
      m_famiglia(famiglia)
{
    CreaImmagini();
}

void TfrmStampaCat::FormShow()
{
    // The photo is taken when the dialog opens; without one the euro sign stands in.
    const QImage foto = Istanza<TfrmCatalogo>(m_famiglia.Istanza())->imgFoto->Bitmap();
    imgLogo->ImpostaBitmap(foto.isNull() ? imgTemp->Bitmap() : foto);
}

void TfrmStampaCat::Riempi(Report& report)
{
    // The texts are what the window shows now, saved or not.
    if (!CercaIstanza(m_famiglia.Istanza()))
        throw std::logic_error("no catalogue window");
    report.Immagine(QStringLiteral("imgLogo"))->ImpostaImmagine(imgLogo->Bitmap());
    for (const char* nome : kTesti)
        report.Testo(QLatin1String(nome))
            ->ImpostaTesto(Taglia(IstanzaControllo<QLineEdit>(m_famiglia.Istanza(), QLatin1String(nome))->text()));
    const QDateTime adesso = Istante();
    report.Testo(QStringLiteral("txtCalce"))
        ->ImpostaTesto(QStringLiteral("Stampa eseguita in data ") + ScriviData(adesso.date()) +
                       QStringLiteral(" alle ore ") + adesso.time().toString(QStringLiteral("HH:mm:ss")));
}
