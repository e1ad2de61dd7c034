#include "catalogue/Catalogo.h"

#include <QLabel>

TfrmCatalogo::TfrmCatalogo(const FamigliaCatalogo& famiglia)
    : ModuloConRitorno(famiglia.Istanza(), QString::fromUtf8(famiglia.titolo)), m_famiglia(famiglia)
{
    for (int i = 0; i < 3; ++i) {
        for (auto [etichetta, prefisso] : {std::pair{&lblFile[i], "lblFile0"}, std::pair{&lblDesc[i], "lblDesc0"}}) {
            *etichetta = new QLabel(this);
            (*etichetta)->setObjectName(QLatin1String(prefisso) + QString::number(i + 1));
            (*etichetta)->hide();
        }
    }
}
