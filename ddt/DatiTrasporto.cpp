/*
 * A modal dialog for the transport data, built from the kCampi table: six line edits and a
 * Franco/Assegnato combo, each with its caption above it, chained so that Enter moves to the next
 * field. Two picture buttons stamp the current time into the departure and delivery fields. Testo
 * and ImpostaTesto address the seven fields by index 0 to 6 in Campi order, with index 6 the
 * combo. Applica copies every trimmed text into the frmDDT label named in kCampi, but only when
 * lblMemory reads "ddt", so a caller must set that label first; either button then closes the
 * dialog.
 */
#include "ddt/DatiTrasporto.h"

#include "common/Aspetto.h"
#include "common/Convenzioni.h"
#include "common/Registro.h"
#include "common/Testo.h"
#include "platform/ComboEdit.h"
#include "platform/Controlli.h"
#include "platform/Orologio.h"

#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
// The fields: control, caption, place, and the DDT window's hidden label each one fills.
struct CampoTrasporto {
    // Object name given to the created control, which the DDT print code also looks up.
    const char* nome;
    const char* etichetta;
    QRect posizione;
    // Maximum length handed to LunghezzaMassima.
    int lunghezza;
    // Object name of the QLabel in frmDDT that Applica writes this field into.
    const char* etichettaDDT;
};
// The order must match the member pointers in the constructor and Campi(); the Porto row must stay
// seventh, because every index past the six pointers builds the combo.
const CampoTrasporto kCampi[] = {
    {"txtVettore", "Vettore:", QRect(20, 60, 300, 26), 50, "memVettore"},
    {"txtDestinazione", "Destinazione merce:", QRect(340, 60, 300, 26), 50, "memDestinazione"},
    {"txtCausale", "Causale del trasporto:", QRect(20, 120, 300, 26), 50, "memCausale"},
    {"txtAspetto", "Aspetto esteriore dei beni:", QRect(340, 120, 300, 26), 50, "memAspetto"},
    {"txtOraPartenza", "Ora e data inizio trasporto:", QRect(20, 180, 270, 26), 50, "memOraPartenza"},
    {"txtOraConsegna", "Ora e data consegna:", QRect(340, 180, 270, 26), 50, "memOraConsegna"},
    {"txtPorto", "Porto:", QRect(20, 240, 200, 26), 30, "memPorto"},
};
}  // namespace

TfrmDatiTrasporto::TfrmDatiTrasporto(QWidget* proprietario)
    : DialogoModale(proprietario, QStringLiteral("frmDatiTrasporto"), QStringLiteral(" Dati trasporto"), QSize(660, 330))
{
    ImpostaFormati();
    ImpostaSfumatura(Aspetto::kSfondoAlto, Aspetto::kSfondoBasso);
    auto* istruzioni = new QLabel(QStringLiteral("Inserire i dati, fare clic su Applica e chiudi e poi sul pulsante "
                                                 "Salva per salvare le modifiche."),
                                  this);
    istruzioni->setObjectName(QStringLiteral("lblIstruzioni"));
    istruzioni->setFont(Aspetto::Carattere(9, true));
    istruzioni->setGeometry(20, 10, 630, 22);

    // The six line-edit members in kCampi order; index 6 falls to the combo branch.
    QLineEdit** campi[] = {&txtVettore, &txtDestinazione, &txtCausale, &txtAspetto, &txtOraPartenza, &txtOraConsegna};
    // Sized to match the seven rows of kCampi.
    std::array<QWidget*, 7> ordine{};
    for (size_t i = 0; i < std::size(kCampi); ++i) {
        const CampoTrasporto& c = kCampi[i];
        auto* titolo = new QLabel(QString::fromUtf8(c.etichetta), this);
        titolo->setFont(Aspetto::Carattere(8));
        // The caption sits 18 pixels above its field: txtVettore at y 60 gets a 16-high caption at
        // y 42.
        titolo->setGeometry(c.posizione.x(), c.posizione.y() - 18, c.posizione.width(), 16);
        QWidget* campo;
        if (i < std::size(campi)) {
            campo = *campi[i] = new QLineEdit(this);
        } else {
            txtPorto = new ComboEdit(this);
            txtPorto->addItem(QStringLiteral("Franco"));
            txtPorto->addItem(QStringLiteral("Assegnato"));
            AzzeraSelezione(txtPorto);
            campo = txtPorto;
        }
        campo->setObjectName(QLatin1String(c.nome));
        campo->setGeometry(c.posizione);
        campo->setFont(Aspetto::Carattere(10, true));
        LunghezzaMassima(campo, c.lunghezza);
        EvidenziaCampo(campo, StileEvidenza::A);
        ordine[i] = campo;
    }
    // The modulo closes the loop: txtPorto at i = 6 chains to ordine[(6 + 1) % 7], which is
    // txtVettore.
    for (size_t i = 0; i < ordine.size(); ++i)
        CatenaInvio(ordine[i], ordine[(i + 1) % ordine.size()]);

    impOraPartenza = new Immagine(this, QStringLiteral("impOraPartenza"), Aspetto::ImmagineComune("importa"),
                                  QRect(296, 182, 22, 22));
    impOraConsegna = new Immagine(this, QStringLiteral("impOraConsegna"), Aspetto::ImmagineComune("importa"),
                                  QRect(616, 182, 22, 22));
    // Each stamp button replaces its field's text with Timbro of the clock at the moment of the
    // click.
    for (auto [pulsante, campo] : {std::pair{impOraPartenza, txtOraPartenza}, std::pair{impOraConsegna, txtOraConsegna}}) {
        pulsante->RendiCliccabile();
        Collega(pulsante, &Immagine::clicked, this,
                [campo] { campo->setText(Timbro(Istante())); });
    }

    std::tie(btnApplica, btnAnnulla) = Aspetto::ApplicaAnnulla(
        this, Aspetto::PulsantiApplicaAnnulla{QRect(490, 280, 150, 30), QRect(330, 280, 150, 30)});
    // The label starts out reading "lblMemory", so Applica hands nothing back until a caller sets
    // it to "ddt".
    lblMemory = new QLabel(QStringLiteral("lblMemory"), this);
    lblMemory->setObjectName(QStringLiteral("lblMemory"));
    lblMemory->hide();
    Collega(btnApplica, &QPushButton::clicked, this, [this] { btnApplicaClick(); });
    Collega(btnAnnulla, &QPushButton::clicked, this, [this] { btnAnnullaClick(); });
}

std::array<QWidget*, 7> TfrmDatiTrasporto::Campi() const
{
    return {txtVettore, txtDestinazione, txtCausale, txtAspetto, txtOraPartenza, txtOraConsegna, txtPorto};
}

QString TfrmDatiTrasporto::Testo(int i) const
{
    // The combo is read through its own text(); any other index is cast to QLineEdit, so i must be
    // 0 to 6.
    return i == 6 ? txtPorto->text() : static_cast<QLineEdit*>(Campi()[size_t(i)])->text();
}

void TfrmDatiTrasporto::ImpostaTesto(int i, const QString& testo)
{
    if (i == 6)
        txtPorto->setText(testo);
    else
        static_cast<QLineEdit*>(Campi()[size_t(i)])->setText(testo);
}

QString TfrmDatiTrasporto::Timbro(const QDateTime& adesso)
{
    // At 9:05 this gives "Ore 09:05 del " followed by the date as ScriviData writes it; the
    // minutes always take two digits.
    return QStringLiteral("Ore ") + adesso.time().toString(QStringLiteral("HH:mm")) + QStringLiteral(" del ") +
           ScriviData(adesso.date());
}

void TfrmDatiTrasporto::FormShow()
{
    // Runs on every show: index -1 leaves no Porto item chosen, and the focus starts at the first
    // field.
    txtPorto->setItemIndex(-1);
    txtVettore->setFocus();
}

void TfrmDatiTrasporto::btnApplicaClick()
{
    // Texts go out trimmed, and in kCampi order, so Testo(i) lands in the label kCampi[i] names.
    if (Taglia(lblMemory->text()) == QLatin1String("ddt"))
        for (int i = 0; i < 7; ++i)
            IstanzaControllo<QLabel>(QStringLiteral("frmDDT"), QLatin1String(kCampi[i].etichettaDDT))
                ->setText(Taglia(Testo(i)));
    // The dialog closes whether or not anything was copied.
    Close();
}

void TfrmDatiTrasporto::btnAnnullaClick() { Close(); }
