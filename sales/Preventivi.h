#pragma once
#include "common/ModuloConRitorno.h"

class QLineEdit;

class TfrmPreventivi : public ModuloConRitorno {
    Q_OBJECT
public:
    TfrmPreventivi();

    QLineEdit* txtData;   // the document date
};
