/*
 * A modal dialog that edits four product values kept in hidden labels of the product window
 * frmMagazzino. The kVoci table ties each edit to its label; the constructor creates the edits
 * from it, limits each to its record field's width and loads the label text. Applica copies the
 * edits back into the labels and closes, and the record is written only when the product window
 * saves.
 */
#include "archives/DatiPneumatici.h"

#include "archives/Magazzino.h"
#include "archives/SchedaArticolo.h"
#include "common/Aspetto.h"
#include "common/Convenzioni.h"
#include "common/Registro.h"
#include "common/Testo.h"
#include "platform/Controlli.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
// Each edit of the dialog and the hidden label of the product window that keeps its record field.
const struct {
    // A pointer to a member, so one table serves both to create the edits and to read them back.
    QLineEdit* TfrmDatiPneumatici::*campo;
    const char* nome;
    const char* etichetta;
    const char* nascosto;
} kVoci[] = {
    {&TfrmDatiPneumatici::txtConsumo, "txtConsumo", "Altezza:", "memConsumo"},
    {&TfrmDatiPneumatici::txtAderenza, "txtAderenza", "Larghezza:", "memAderenza"},
    {&TfrmDatiPneumatici::txtRumore, "txtRumore", "Lunghezza:", "memRumore"},
    {&TfrmDatiPneumatici::txtOnde, "txtOnde", "Scadenza:", "memOnde"},
};

// Looks up the product window instance on each call; it must exist while the dialog is shown.
QLabel* nascosto(const char* nome)
{
    return Istanza<TfrmMagazzino>(QStringLiteral("frmMagazzino"))->Controllo<QLabel>(QLatin1String(nome));
}
}  // namespace

TfrmDatiPneumatici::TfrmDatiPneumatici(QWidget* proprietario)
    : DialogoModale(proprietario, QStringLiteral("frmDatiPneumatici"), QStringLiteral(" Altre informazioni"),
                    QSize(420, 330))
{
    ImpostaFormati();
    ImpostaSfumatura(Aspetto::kSfondoAlto, Aspetto::kSfondoBasso);
    new Immagine(this, QString(), Aspetto::ImmagineComune("sez_articolo"), QRect(16, 14, 56, 56));
    lblIstruzioni = new QLabel(QStringLiteral("Inserire i dati, fare clic su Applica e chiudi e poi sul pulsante "
                                              "Salva per salvare le modifiche."),
                               this);
    lblIstruzioni->setObjectName(QStringLiteral("lblIstruzioni"));
    lblIstruzioni->setWordWrap(true);
    lblIstruzioni->setFont(Aspetto::Carattere(9, true));
    lblIstruzioni->setGeometry(84, 14, 320, 56);

    int y = 86;
    for (const auto& v : kVoci) {
        auto* etichetta = new QLabel(QString::fromUtf8(v.etichetta), this);
        etichetta->setFont(Aspetto::Carattere(10));
        etichetta->setGeometry(24, y + 3, 110, 22);
        // Stores the new edit in the member this row names and keeps a local copy for the setup
        // below.
        QLineEdit* campo = this->*v.campo = new QLineEdit(this);
        campo->setObjectName(QLatin1String(v.nome));
        campo->setFont(Aspetto::Carattere(11, true));
        campo->setGeometry(140, y, 256, 28);
        EvidenziaCampo(campo, StileEvidenza::A);
        // The hidden label's row in the product table gives the record field, whose width caps
        // what can be typed.
        const auto& riga = FinestraArchivio::CercaCampo(TfrmMagazzino::Campi(), QLatin1String(v.nascosto));
        LunghezzaMassima(campo, SchedaArticolo().Larghezza(riga.campo));
        campo->setText(Taglia(nascosto(v.nascosto)->text()));
        y += 44;
    }
    std::tie(btnApplica, btnAnnulla) = Aspetto::ApplicaAnnulla(this, QRect(84, 274, 312, 34), 12);

    // Enter moves through the four edits in order and ends on Applica.
    CatenaInvio(txtConsumo, txtAderenza);
    CatenaInvio(txtAderenza, txtRumore);
    CatenaInvio(txtRumore, txtOnde);
    CatenaInvio(txtOnde, btnApplica);
    Collega(btnApplica, &QPushButton::clicked, this, [this] { btnApplicaClick(); });
    Collega(btnAnnulla, &QPushButton::clicked, this, [this] { btnAnnullaClick(); });
}

void TfrmDatiPneumatici::FormShow() { txtConsumo->setFocus(); }

void TfrmDatiPneumatici::btnApplicaClick()
{
    // Each edit goes to its own label; Annulla closes without writing, so the labels keep their
    // previous values.
    for (const auto& v : kVoci)
        nascosto(v.nascosto)->setText(Taglia((this->*v.campo)->text()));
    Close();
}

void TfrmDatiPneumatici::btnAnnullaClick() { Close(); }
