#include "catalogue/Catalogo.h"

TfrmCatalogo::TfrmCatalogo(const FamigliaCatalogo& famiglia)
    : ModuloConRitorno(famiglia.Istanza(), QString::fromUtf8(famiglia.titolo)), m_famiglia(famiglia)
{
}
