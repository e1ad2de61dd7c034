#pragma once
#include "catalogue/Famiglie.h"
#include "shell/ModuloConRitorno.h"

// One catalogue's window; the ten catalogues differ only in their family row.
class TfrmCatalogo : public ModuloConRitorno {
    Q_OBJECT
public:
    explicit TfrmCatalogo(const FamigliaCatalogo& famiglia);

    const FamigliaCatalogo& Famiglia() const { return m_famiglia; }

private:
    const FamigliaCatalogo& m_famiglia;
};
