/*
 * Keeps the start number of each numbered document kind in the data file Quintaro.ini, one section
 * per kind under the same key, and provides the dialog that edits it. The caller of
 * ApriNumerazione puts the kind's mode string into the hidden lblMemory before the dialog is
 * shown. FormShow and btnApplicaClick both turn that mode into a section through kNumerazioni. A
 * mode that is not in the table makes the dialog show "1" and close on Apply without writing
 * anything.
 */
#include "shell/Numerazione.h"

#include "common/Aspetto.h"
#include "common/Convenzioni.h"
#include "common/Testo.h"
#include "platform/Cartella.h"
#include "platform/Controlli.h"
#include "platform/ErroreFile.h"
#include "platform/FileIni.h"
#include "platform/Messaggi.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <tuple>

namespace {

const QString kFile = QStringLiteral("Quintaro.ini");
const QString kChiave = QStringLiteral("Inizio");

// The section of the dialog's mode; empty for a mode nobody uses.
QString sezioneDelModo(const QString& modo)
{
    for (const Numerazione& n : kNumerazioni)
        if (modo == QLatin1String(n.modo))
            return QString::fromUtf8(n.sezione);
    return {};
}

}  // namespace

QString LeggiInizioNumerazione(const QString& sezione)
{
    // The value is trimmed before the test, so a stored value made only of blanks counts as
    // nothing stored. Example: a section with no Inizio key gives "", hence "1".
    const QString inizio = Taglia(FileIni(PercorsoDati(kFile)).LeggiStringa(sezione, kChiave, QString()));
    return inizio.isEmpty() ? QStringLiteral("1") : inizio;
}

void AvvisaImpostazioniNonSalvate()
{
    MostraAvviso(QStringLiteral("Attenzione: non è stato possibile salvare le impostazioni.\r\n\r\n"
                                "Accertarsi di possedere i privilegi di scrittura nella cartella di "
                                "installazione del programma."),
                 TipoAvviso::Avviso);
}

TfrmNumerazione::TfrmNumerazione(QWidget* proprietario)
    : DialogoModale(proprietario, QStringLiteral("frmNumerazione"), QStringLiteral(" Impostazione inizio numerazione"),
                    QSize(340, 246))
{
    ImpostaFormati();
    ImpostaSfumatura(Aspetto::kSfondoAlto, Aspetto::kSfondoBasso);

    imgIstruzioni = new Immagine(this, QStringLiteral("imgIstruzioni"),
                                 Aspetto::ImmagineProgramma("istruzioni_numerazione"),
                                 QRect(20, 12, 300, 90));

    auto* gruppo = new QGroupBox(QStringLiteral(" Inizia numerazione da: "), this);
    gruppo->setObjectName(QStringLiteral("grpInizio"));
    gruppo->setGeometry(20, 112, 300, 74);

    // Starts at "1", so the field is never empty even before FormShow loads the stored value.
    txtInizio = new QLineEdit(QStringLiteral("1"), gruppo);
    txtInizio->setObjectName(QStringLiteral("txtInizio"));
    txtInizio->setGeometry(100, 30, 100, 30);
    txtInizio->setAlignment(Qt::AlignCenter);
    txtInizio->setFont(Aspetto::Carattere(12, true));

    std::tie(btnApplica, btnAnnulla) = Aspetto::ApplicaAnnulla(this, QRect(20, 200, 300, 30));

    // Its initial text "lblMemory" matches no mode, so until ApriNumerazione replaces it the
    // dialog reads and writes nothing.
    lblMemory = new QLabel(QStringLiteral("lblMemory"), this);
    lblMemory->setObjectName(QStringLiteral("lblMemory"));
    lblMemory->hide();

    EvidenziaCampo(txtInizio, StileEvidenza::A);
    FiltroCifre(txtInizio, btnApplica);
    // At most five characters, so the start number can go up to 99999.
    LunghezzaMassima(txtInizio, 5);
    AllUscita(txtInizio, [this] { NormalizzaIntero(txtInizio, QStringLiteral("1")); });
    Collega(btnApplica, &QPushButton::clicked, this, [this] { btnApplicaClick(); });
    Collega(btnAnnulla, &QPushButton::clicked, this, [this] { btnAnnullaClick(); });
}

void TfrmNumerazione::FormShow()
{
    const QString sezione = sezioneDelModo(Taglia(lblMemory->text()));
    if (!sezione.isEmpty())
        txtInizio->setText(FileIni(PercorsoDati(kFile)).LeggiStringa(sezione, kChiave, QString()));
    if (Taglia(txtInizio->text()).isEmpty())
        txtInizio->setText(QStringLiteral("1"));
    txtInizio->setFocus();
}

void TfrmNumerazione::btnApplicaClick()
{
    const QString sezione = sezioneDelModo(Taglia(lblMemory->text()));
    if (!sezione.isEmpty()) {
        try {
            // The trimmed text is written. On a failed write the dialog stays open with the user's
            // value, so Apply can be tried again.
            FileIni(PercorsoDati(kFile)).ScriviStringa(sezione, kChiave, Taglia(txtInizio->text()));
        } catch (const ErroreFile&) {
            AvvisaImpostazioniNonSalvate();
            return;
        }
    }
    // Also reached for an unknown mode, which closes without saving.
    Close();
}

void TfrmNumerazione::btnAnnullaClick() { Close(); }

void ApriNumerazione(QWidget* proprietario, const QString& modo, const QString& titolo)
{
    TfrmNumerazione numerazione(proprietario);
    // Must come before MostraModale, because FormShow reads the mode from this label when the
    // dialog appears.
    numerazione.lblMemory->setText(modo);
    numerazione.setWindowTitle(titolo);
    MostraModale(&numerazione);
}
