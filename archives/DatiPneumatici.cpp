#include "archives/DatiPneumatici.h"

#include "archives/Magazzino.h"
#include "common/Convenzioni.h"
#include "common/Registro.h"
#include "common/Testo.h"
#include "platform/Controlli.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TfrmDatiPneumatici::TfrmDatiPneumatici(QWidget* proprietario)
    : DialogoModale(proprietario, QStringLiteral("frmDatiPneumatici"), QStringLiteral(" Altre informazioni"),
                    QSize(420, 330))
{
    ImpostaFormati();
    ImpostaSfumatura(QColor(0x46, 0x82, 0xB4), Qt::white);
    new Immagine(this, QString(), QStringLiteral(":/common/immagini/sez_articolo.svg"), QRect(16, 14, 56, 56));
    lblIstruzioni = new QLabel(QStringLiteral("Inserire i dati, fare clic su Applica e chiudi e poi sul pulsante "
                                              "Salva per salvare le modifiche."),
                               this);
    lblIstruzioni->setObjectName(QStringLiteral("lblIstruzioni"));
    lblIstruzioni->setWordWrap(true);
    lblIstruzioni->setFont(QFont(QStringLiteral("Verdana"), 9, QFont::Bold));
    lblIstruzioni->setGeometry(84, 14, 320, 56);

    const struct {
        QLineEdit** campo;
        const char* nome;
        const char* etichetta;
    } campi[] = {
        {&txtConsumo, "txtConsumo", "Altezza:"},
        {&txtAderenza, "txtAderenza", "Larghezza:"},
        {&txtRumore, "txtRumore", "Lunghezza:"},
        {&txtOnde, "txtOnde", "Scadenza:"},
    };
    const QFont carattere(QStringLiteral("Verdana"), 11, QFont::Bold);
    int y = 86;
    for (const auto& c : campi) {
        auto* etichetta = new QLabel(QString::fromUtf8(c.etichetta), this);
        etichetta->setFont(QFont(QStringLiteral("Verdana"), 10));
        etichetta->setGeometry(24, y + 3, 110, 22);
        *c.campo = new QLineEdit(this);
        (*c.campo)->setObjectName(QLatin1String(c.nome));
        (*c.campo)->setFont(carattere);
        (*c.campo)->setGeometry(140, y, 256, 28);
        EvidenziaCampo(*c.campo, StileEvidenza::A);
        LunghezzaMassima(*c.campo, 30);
        y += 44;
    }

    btnApplica = new QPushButton(QStringLiteral("Applica e chiudi"), this);
    btnApplica->setObjectName(QStringLiteral("btnApplica"));
    btnApplica->setGeometry(84, 274, 150, 34);
    btnAnnulla = new QPushButton(QStringLiteral("Annulla"), this);
    btnAnnulla->setObjectName(QStringLiteral("btnAnnulla"));
    btnAnnulla->setGeometry(246, 274, 150, 34);
    for (QPushButton* b : {btnApplica, btnAnnulla})
        b->setAutoDefault(false);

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
    auto* magazzino = Istanza<TfrmMagazzino>(QStringLiteral("frmMagazzino"));
    magazzino->memConsumo->setText(Taglia(txtConsumo->text()));
    magazzino->memAderenza->setText(Taglia(txtAderenza->text()));
    magazzino->memRumore->setText(Taglia(txtRumore->text()));
    magazzino->memOnde->setText(Taglia(txtOnde->text()));
    Close();
}

void TfrmDatiPneumatici::btnAnnullaClick() { Close(); }
