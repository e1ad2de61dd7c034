#pragma once
#include "common/ModuloConRitorno.h"

class QLineEdit;

class TfrmContratti : public ModuloConRitorno {
    Q_OBJECT
public:
    TfrmContratti();

    QLineEdit* txtData;   // the document date
};
