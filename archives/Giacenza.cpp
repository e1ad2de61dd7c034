/*
 * A modal dialog that adds a typed quantity to a stock figure, or subtracts it, and writes the
 * result into the product window's stock field. The caption of lblAggiunta selects the mode.
 * CalcolaTotale reads both fields and fills the read-only total, and Aggiorna reuses it before
 * writing.
 */
#include "archives/Giacenza.h"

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
const QString kZero = QStringLiteral("0");

// The key rule of the two quantities: digits and the editing keys; a text grown past the
// width of the stock field is dropped at the next key.
void regolaQuantita(QLineEdit* campo, QWidget* successore)
{
    // The limit is the width the article record gives its stock field.
    const int larghezza = SchedaArticolo().Larghezza("Giacenza");
    AlTasto(campo, [campo, larghezza](TastoPremuto& t) {
        // Enter never clears the field. Any other key on a non-blank text longer than the width
        // wipes it: with a width of 8, a nine-digit text is emptied at the next key.
        if (!t.Invio() && !Taglia(campo->text()).isEmpty() && campo->text().size() > larghezza)
            campo->clear();
    });
    FiltroCifre(campo, successore);
    // On leaving, the text is made a whole number, with "0" used when it holds none.
    AllUscita(campo, [campo] { NormalizzaIntero(campo, kZero); });
}
}  // namespace

TfrmGiacenza::TfrmGiacenza(QWidget* proprietario)
    : DialogoModale(proprietario, QStringLiteral("frmGiacenza"), QStringLiteral(" Aggiornamento giacenza"),
                    QSize(390, 250))
{
    ImpostaSfumatura(Aspetto::kSfondoAlto, Aspetto::kSfondoBasso);
    const QFont carattere = Aspetto::Carattere(10);
    const QFont grassetto = Aspetto::Carattere(12, true);
    const auto campo = [&](const char* nome, int y) {
        auto* e = new QLineEdit(kZero, this);
        e->setObjectName(QLatin1String(nome));
        e->setGeometry(230, y, 130, 30);
        e->setFont(grassetto);
        e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return e;
    };
    auto* attuale = new QLabel(QStringLiteral("Giacenza attuale:"), this);
    attuale->setFont(carattere);
    attuale->setGeometry(24, 24, 200, 24);
    txtGiacenza = campo("txtGiacenza", 20);
    // The caption starts in add mode, and its text is what CalcolaTotale reads to choose the sign.
    lblAggiunta = new QLabel(kQuantitaDaAggiungere, this);
    lblAggiunta->setObjectName(QStringLiteral("lblAggiunta"));
    lblAggiunta->setFont(carattere);
    lblAggiunta->setGeometry(24, 68, 200, 24);
    txtAggiunta = campo("txtAggiunta", 64);
    btnTotale =
        CreaPulsante(this, QStringLiteral("btnTotale"), QStringLiteral("Calcola totale"), QRect(24, 110, 190, 30));
    txtTotale = campo("txtTotale", 110);
    txtTotale->setReadOnly(true);
    Aspetto::ColoreTesto(txtTotale, Aspetto::kTestoRisalto);
    std::tie(btnAggiorna, btnChiudi) = Aspetto::ApplicaAnnulla(
        this, {QRect(24, 196, 165, 34), QRect(201, 196, 165, 34), 0, QStringLiteral("btnAggiorna"),
               QStringLiteral("btnChiudi")});

    // The quantity is what the user comes to type: it has the focus first.
    setTabOrder(txtAggiunta, btnTotale);
    setTabOrder(btnTotale, btnAggiorna);
    setTabOrder(btnAggiorna, btnChiudi);
    setTabOrder(btnChiudi, txtGiacenza);
    // Each quantity field is told which control follows it: the stock leads to the quantity, and
    // the quantity leads to the total button.
    regolaQuantita(txtGiacenza, txtAggiunta);
    regolaQuantita(txtAggiunta, btnTotale);
    Collega(btnTotale, &QPushButton::clicked, this, [this] { btnTotaleClick(); });
    Collega(btnAggiorna, &QPushButton::clicked, this, [this] { btnAggiornaClick(); });
    Collega(btnChiudi, &QPushButton::clicked, this, [this] { btnChiudiClick(); });
}

bool TfrmGiacenza::CalcolaTotale()
{
    // Blank fields count as zero: a blank stock with 4 to add gives 4.
    for (QLineEdit* campo : {txtGiacenza, txtAggiunta, txtTotale})
        if (Taglia(campo->text()).isEmpty())
            campo->setText(kZero);
    const auto a = LeggiNumero(txtGiacenza->text());
    const auto b = LeggiNumero(txtAggiunta->text());
    if (!a || !b) {
        for (QLineEdit* campo : {txtGiacenza, txtAggiunta, txtTotale})
            campo->setText(kZero);
        return false;
    }
    // Nothing stops the stock below zero.
    const QString modo = Taglia(lblAggiunta->text());
    // Stock 12 with quantity 5 gives 17 in add mode and 7 in subtract mode. A caption matching
    // neither leaves the total as it was, and the call still returns true.
    if (modo == kQuantitaDaAggiungere)
        txtTotale->setText(TestoNumero(*a + *b));
    else if (modo == kQuantitaDaSottrarre)
        txtTotale->setText(TestoNumero(*a - *b));
    return true;
}

void TfrmGiacenza::btnTotaleClick() { CalcolaTotale(); }

void TfrmGiacenza::btnAggiornaClick()
{
    // The stock reaches the archive only when the user saves the product.
    if (CalcolaTotale())
        Istanza<TfrmMagazzino>(QStringLiteral("frmMagazzino"))->txtGiacenza->setText(Taglia(txtTotale->text()));
    // The dialog closes even when the figures were not numbers, in which case nothing was written.
    Close();
}

void TfrmGiacenza::btnChiudiClick() { Close(); }
