#pragma once
#include "common/FinestraEsportazione.h"

// The DDTs of the year open in the DDT window, in a grid and in DDT.xls.
class TfrmExpDDT : public FinestraEsportazione {
    Q_OBJECT
public:
    explicit TfrmExpDDT(QWidget* proprietario);

    static const ArgomentoGuida& Guida();
};
