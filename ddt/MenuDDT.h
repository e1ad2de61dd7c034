#pragma once
#include "common/MenuAnno.h"

class TfrmMenuDDT : public MenuAnno {
    Q_OBJECT
public:
    TfrmMenuDDT();

protected:
    void ConsegnaAnno(const QString& anno) override;
    FinestraModulo* Destinazione() override;
};
