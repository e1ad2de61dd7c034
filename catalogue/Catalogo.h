#pragma once
#include "common/Famiglie.h"
#include "common/ModuloConRitorno.h"

#include <array>

class QLabel;

// One catalogue's window; the ten catalogues differ only in their family row.
class TfrmCatalogo : public ModuloConRitorno {
    Q_OBJECT
public:
    explicit TfrmCatalogo(const FamigliaCatalogo& famiglia);

    const FamigliaCatalogo& Famiglia() const { return m_famiglia; }

    // The item's attached files, never shown: written by the attachment dialog.
    std::array<QLabel*, 3> lblFile;   // lblFile01..03
    std::array<QLabel*, 3> lblDesc;   // lblDesc01..03

private:
    const FamigliaCatalogo& m_famiglia;
};
