#include "common/RigheDocumento.h"

#include "common/Testo.h"
#include "platform/Finestre.h"

#include <QLineEdit>

#include <cmath>

void CampoImportoRiga(QLineEdit* campo, int decimali, Azione invalidaRiga)
{
    FiltroImporto(campo, nullptr, std::move(invalidaRiga));
    AllUscita(campo, [campo, decimali] { NormalizzaImportoDocumento(campo, decimali, QString()); });
}

void CampoImportoRiga(QLineEdit* campo, QWidget* successore, FormaImporto forma, Azione invalidaRiga)
{
    FiltroImporto(campo, successore, invalidaRiga);
    // A paste by the context menu passes no key filter but changes the figures all the same.
    Collega(campo, &QLineEdit::textEdited, campo, invalidaRiga);
    AllUscita(campo, [campo, forma] { NormalizzaImportoRiga(campo, forma); });
}

void NormalizzaImportoRiga(QLineEdit* campo, FormaImporto forma)
{
    // The grammar the totals read these fields with: a lone comma is zero, a pasted sign or
    // exponent is read.
    if (forma == FormaImporto::Piena) {
        NormalizzaImportoDocumento(campo, 4, QString());
        return;
    }
    const QString testo = campo->text();
    if (Taglia(testo).isEmpty())
        return;
    const std::optional<long double> v = LeggiNumeroEsteso(testo);
    const QString nuovo = !v || std::isinf(double(*v)) ? QString() : TestoNumero(Arrotonda(double(*v), 4));
    if (nuovo != testo)
        campo->setText(nuovo);
}

double ImportoNettoRiga(long double prezzo, long double quantita, double percSconto)
{
    const double lordo = double(prezzo * quantita);
    const double sconto = double(static_cast<long double>(lordo) * percSconto / 100);
    return double(static_cast<long double>(lordo) - sconto);
}
