#include "common/RigheDocumento.h"

#include "common/Testo.h"
#include "platform/Finestre.h"

#include <QLineEdit>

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
    // The program's number reader refuses a lone comma; these fields read it as zero.
    if (Taglia(campo->text()) == QLatin1String(","))
        campo->setText(QStringLiteral("0"));
    if (forma == FormaImporto::Piena)
        NormalizzaImporto(campo, 4, QString());
    else
        NormalizzaImportoBreve(campo, QString());
}
