#pragma once
#include "common/FinestraEsportazione.h"

// The supplier archive exported as Fornitori.xls.
class TfrmExpFornitori : public FinestraEsportazione {
    Q_OBJECT
public:
    explicit TfrmExpFornitori(QWidget* proprietario);

    static const ArgomentoGuida& Guida();
};

// The supplier window's export command: the dialog created, shown modally and destroyed.
void ApriEsportazioneFornitori(QWidget* proprietario);
