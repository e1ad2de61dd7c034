#pragma once
#include "common/ModuloConRitorno.h"

class TfrmScadenzario : public ModuloConRitorno {
    Q_OBJECT
public:
    TfrmScadenzario();
};
