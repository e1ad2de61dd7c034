#include "common/RigheDocumento.h"

#include "common/Testo.h"

#include <QLineEdit>

void CampoImportoRiga(QLineEdit* campo, int decimali, Azione invalidaRiga)
{
    FiltroImporto(campo, nullptr, std::move(invalidaRiga));
    AllUscita(campo, [campo, decimali] { NormalizzaImporto(campo, decimali, QString()); });
}
