#pragma once
#include "common/FinestraEsportazione.h"

// The product archive exported as Magazzino.xls.
class TfrmExpMagazzino : public FinestraEsportazione {
    Q_OBJECT
public:
    explicit TfrmExpMagazzino(QWidget* proprietario);

    static const ArgomentoGuida& Guida();
};
