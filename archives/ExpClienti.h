#pragma once
#include "common/FinestraEsportazione.h"

// The customer archive exported as Clienti.xls.
class TfrmExpClienti : public FinestraEsportazione {
    Q_OBJECT
public:
    explicit TfrmExpClienti(QWidget* proprietario);

    static const ArgomentoGuida& Guida();
};
