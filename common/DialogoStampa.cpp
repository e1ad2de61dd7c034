/*
 * Shows the print confirmation: a white panel with a wrapped explanation built around `cosa`, and
 * Annulla and Stampa buttons wired to their click handlers. Stampa loads the template named by
 * m_modello and sets it to portrait. It then lets the subclass write its data through Riempi,
 * prepares the report, uses m_nomeReport as the job's name when that is not empty, and prints. Any
 * std::exception on that path shows kStampaFallita and returns before Close, so only a print that
 * finishes without throwing closes the dialog.
 */
#include "common/DialogoStampa.h"

#include "common/Aspetto.h"
#include "common/Stampe.h"
#include "common/Testo.h"
#include "platform/Controlli.h"
#include "platform/Messaggi.h"
#include "platform/Report.h"

#include <QLabel>
#include <QPushButton>

DialogoStampa::DialogoStampa(QWidget* proprietario, const QString& nome, const QString& titolo,
                             const QString& modello, const QString& cosa, const QString& nomeReport)
    : DialogoModale(proprietario, nome, titolo, QSize(364, 287)), m_modello(modello), m_nomeReport(nomeReport)
{
    ImpostaFormati();
    ImpostaSfumatura(Aspetto::kSfondoMenu, Aspetto::kSfondoBasso);
    new Rettangolo(this, QStringLiteral("shpSfondo"), QRect(18, 18, 326, 215), Qt::white);
    // The explanation is rich text: the <b> and <br> tags render as bold and line breaks, and
    // `cosa` is spliced in between the two fixed parts.
    auto* spiega = new QLabel(QStringLiteral("<b>Stampa documento</b><br><br>L'operazione stampa su carta ") + cosa +
                                  QStringLiteral(" con i dati inseriti nei campi di testo.<br><br>Premere Stampa per "
                                                 "avviare la stampa oppure Annulla per annullare l'operazione."),
                              this);
    spiega->setObjectName(QStringLiteral("imgLogo02"));
    spiega->setGeometry(30, 30, 302, 195);
    spiega->setWordWrap(true);
    spiega->setFont(Aspetto::Carattere(10));
    btnAnnulla = CreaPulsante(this, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"), QRect(18, 243, 137, 28), 10);
    btnStampa = CreaPulsante(this, QStringLiteral("btnStampa"), QStringLiteral("Stampa"), QRect(208, 243, 137, 28), 10);
    for (QPushButton* b : {btnAnnulla, btnStampa})
        b->setCursor(Qt::PointingHandCursor);
    Collega(btnAnnulla, &QPushButton::clicked, this, [this] { btnAnnullaClick(); });
    Collega(btnStampa, &QPushButton::clicked, this, [this] { btnStampaClick(); });
}

void DialogoStampa::CreaImmagini()
{
    imgTemp = new Immagine(this, QStringLiteral("imgTemp"), QString(), QRect(0, 0, 297, 184));
    imgTemp->ImpostaBitmap(ImmagineEuro());
    imgLogo = new Immagine(this, QStringLiteral("imgLogo"), QString(), QRect(0, 0, 297, 184));
    // imgLogo copies imgTemp's bitmap, so imgTemp must already hold the euro picture when this
    // runs.
    imgLogo->ImpostaBitmap(imgTemp->Bitmap());
    imgTemp->hide();
    imgLogo->hide();
}

void DialogoStampa::btnAnnullaClick() { Close(); }

void DialogoStampa::btnStampaClick()
{
    try {
        Report report = Report::Carica(m_modello);
        report.ImpostaOrientamento(Orientamento::Verticale);
        Riempi(report);
        ReportPreparato pronto = report.Prepara();
        if (!m_nomeReport.isEmpty())
            pronto.nome = m_nomeReport;
        pronto.Stampa(this);
    } catch (const std::exception&) {
        // The dialog stays open: the user can try again or leave.
        MostraAvviso(kStampaFallita, TipoAvviso::Avviso);
        return;
    }
    Close();
}
