/*
 * Builds the dialog that prints or previews the call sheet. One class serves both outputs and
 * picks its object name, title, width and button caption from UscitaStampa. On confirmation it
 * copies the texts currently in the call window's controls, saved or not, into the report template
 * keyed by name, and then closes.
 */
#include "calls/StampaChiamata.h"

#include "calls/Chiamate.h"
#include "common/Aspetto.h"
#include "common/Registro.h"
#include "common/Testo.h"
#include "platform/ComboEdit.h"
#include "platform/Controlli.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TfrmStampaChiamata::TfrmStampaChiamata(QWidget* proprietario, UscitaStampa uscita)
    : DialogoModale(proprietario,
                    uscita == UscitaStampa::Anteprima ? QStringLiteral("frmAnteprimaChiamata")
                                                      : QStringLiteral("frmStampaChiamata"),
                    uscita == UscitaStampa::Anteprima ? QStringLiteral(" Anteprima di stampa")
                                                      : QStringLiteral(" Stampa scheda"),
                    QSize(uscita == UscitaStampa::Anteprima ? 355 : 364, 287)),
      m_uscita(uscita)
{
    ImpostaSfumatura(Aspetto::kSfondoAlto, Aspetto::kSfondoBasso);
    new Immagine(this, QString(), QStringLiteral(":/shell/immagini/icona_pdf.svg"), QRect(130, 40, 96, 96));
    btnAnnulla = CreaPulsante(this, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"), QRect(20, 230, 150, 36));
    btnStampa = CreaPulsante(this, QStringLiteral("btnStampa"),
                             uscita == UscitaStampa::Anteprima ? QStringLiteral("Mostra anteprima")
                                                               : QStringLiteral("Stampa"),
                             QRect(185, 230, 150, 36));
    Collega(btnAnnulla, &QPushButton::clicked, this, [this] { Close(); });
    Collega(btnStampa, &QPushButton::clicked, this, [this] { btnStampaClick(); });
}

void TfrmStampaChiamata::btnStampaClick()
{
    auto* f = Istanza<TfrmChiamate>(QStringLiteral("frmChiamate"));
    const auto t = [](const QString& testo) { return Taglia(testo); };
    // Each part is trimmed before joining. The date is the day, month and call-window year
    // separated by spaces; the time joins hours and minutes with a colon, so 9 and 05 give "9:05".
    std::vector<std::pair<QString, QString>> testi{
        {QStringLiteral("txtData"),
         t(f->txtGiornoRit->text()) + ' ' + t(f->txtMeseRit->text()) + ' ' + t(f->lblAnnoRit->text())},
        {QStringLiteral("txtOra"), t(f->txtOreRit->text()) + ':' + t(f->txtMinutiRit->text())},
    };
    for (QLineEdit* e : {f->txtOggetto, f->txtProdotti, f->txtRisposta, f->txtGrado, f->txtConclusioni, f->txtDurata,
                         f->txtCliente, f->txtCodFisc, f->txtZona, f->txtRecapito, f->txtTelCel, f->txtEmail,
                         f->txtNote, f->txtOperatore})
        testi.emplace_back(e->objectName(), t(e->text()));
    StampaDocumento(this, QStringLiteral(":/reports/StampaChiamata_repDocumento.rep"), testi, m_uscita);
    // The dialog closes after handing the texts to StampaDocumento, for preview and print alike.
    Close();
}
