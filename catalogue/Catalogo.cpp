#include "catalogue/Catalogo.h"

#include "common/Allegati.h"

TfrmCatalogo::TfrmCatalogo(const FamigliaCatalogo& famiglia)
    : ModuloConRitorno(famiglia.Istanza(), famiglia.Titolo()), m_famiglia(famiglia)
{
    CreaEtichetteAllegati(this, lblFile, lblDesc);
}
