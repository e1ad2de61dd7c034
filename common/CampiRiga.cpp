#include "common/CampiRiga.h"

#include "common/Testo.h"

#include "platform/Finestre.h"

#include <QLineEdit>

void CampoImportoRiga(QLineEdit* campo, QWidget* successore, FormaImporto forma, Azione invalida)
{
    FiltroImporto(campo, successore, invalida);
    // A paste by the context menu passes no key filter but changes the figures all the same.
    Collega(campo, &QLineEdit::textEdited, campo, invalida);
    AllUscita(campo, [campo, forma] {
        if (forma == FormaImporto::Piena)
            NormalizzaImporto(campo, 4, QString());
        else
            NormalizzaImportoBreve(campo, QString());
    });
}
