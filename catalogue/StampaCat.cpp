#include "catalogue/StampaCat.h"

#include "catalogue/Catalogo.h"
#include "common/Aspetto.h"
#include "common/Registro.h"
#include "common/Stampe.h"
#include "common/Testo.h"
#include "platform/Controlli.h"
#include "platform/Messaggi.h"
#include "platform/Report.h"

#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSvgRenderer>
#include <QTime>

namespace {
const QString kModello = QStringLiteral(":/reports/StampaCat_repDocumento.rep");
// The fields printed from the window, by the name they have in both.
const char* const kTesti[] = {"txtNome",   "txtCategoria", "txtProduttore", "txtComposizione",
                              "txtVersioni", "txtMateriali", "txtMisure",     "txtTempi",
                              "txtServizi",  "txtSpese",     "txtNote",       "txtPrezzo"};

QImage euro()
{
    QImage bitmap(297, 184, QImage::Format_RGB32);
    bitmap.fill(Qt::white);
    QPainter p(&bitmap);
    QSvgRenderer(QStringLiteral(":/reports/immagini/euro.svg")).render(&p, QRectF(74, 17, 150, 150));
    return bitmap;
}
}  // namespace

TfrmStampaCat::TfrmStampaCat(QWidget* proprietario, const FamigliaCatalogo& famiglia)
    : DialogoModale(proprietario, QStringLiteral("frmStampaCat_") + famiglia.Nome(), QStringLiteral(" Stampa scheda"),
                    QSize(364, 287)),
      m_famiglia(famiglia)
{
    ImpostaFormati();
    ImpostaSfumatura(Aspetto::kSfondoMenu, Aspetto::kSfondoBasso);
    new Rettangolo(this, QStringLiteral("shpSfondo"), QRect(18, 18, 326, 215), Qt::white);
    auto* spiega = new QLabel(QStringLiteral("<b>Stampa documento</b><br><br>L'operazione stampa su carta la scheda "
                                             "con i dati inseriti nei campi di testo.<br><br>Premere Stampa per "
                                             "avviare la stampa oppure Annulla per annullare l'operazione."),
                              this);
    spiega->setObjectName(QStringLiteral("imgLogo02"));
    spiega->setGeometry(30, 30, 302, 195);
    spiega->setWordWrap(true);
    spiega->setFont(Aspetto::Carattere(10));
    btnAnnulla = CreaPulsante(this, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"), QRect(18, 243, 145, 28), 10);
    btnStampa = CreaPulsante(this, QStringLiteral("btnStampa"), QStringLiteral("Stampa"), QRect(200, 243, 145, 28), 10);
    imgTemp = new Immagine(this, QStringLiteral("imgTemp"), QString(), QRect(0, 0, 297, 184));
    imgTemp->ImpostaBitmap(euro());
    imgLogo = new Immagine(this, QStringLiteral("imgLogo"), QString(), QRect(0, 0, 297, 184));
    imgLogo->ImpostaBitmap(imgTemp->Bitmap());
    imgTemp->hide();
    imgLogo->hide();
    Collega(btnAnnulla, &QPushButton::clicked, this, [this] { btnAnnullaClick(); });
    Collega(btnStampa, &QPushButton::clicked, this, [this] { btnStampaClick(); });
}

void TfrmStampaCat::FormShow()
{
    // The photo is taken when the dialog opens; without one the euro sign stands in.
    const QImage foto = Istanza<TfrmCatalogo>(m_famiglia.Istanza())->imgFoto->Bitmap();
    imgLogo->ImpostaBitmap(foto.isNull() ? imgTemp->Bitmap() : foto);
}

void TfrmStampaCat::btnAnnullaClick() { Close(); }

void TfrmStampaCat::btnStampaClick()
{
    // The texts are what the window shows now, saved or not.
    try {
        auto* finestra = CercaIstanza(m_famiglia.Istanza());
        if (!finestra)
            throw std::logic_error("no catalogue window");
        Report report = Report::Carica(kModello);
        report.ImpostaOrientamento(Orientamento::Verticale);
        report.Immagine(QStringLiteral("imgLogo"))->ImpostaImmagine(imgLogo->Bitmap());
        for (const char* nome : kTesti)
            report.Testo(QLatin1String(nome))
                ->ImpostaTesto(Taglia(IstanzaControllo<QLineEdit>(m_famiglia.Istanza(), QLatin1String(nome))->text()));
        report.Testo(QStringLiteral("txtCalce"))
            ->ImpostaTesto(QStringLiteral("Stampa eseguita in data ") + ScriviData(QDate::currentDate()) +
                           QStringLiteral(" alle ore ") + QTime::currentTime().toString(QStringLiteral("HH:mm:ss")));
        report.Prepara().Stampa(this);
    } catch (const std::exception&) {
        // The dialog stays open: the user can try again or leave.
        MostraAvviso(kStampaFallita, TipoAvviso::Avviso);
        return;
    }
    Close();
}
