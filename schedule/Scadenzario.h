#pragma once
#include "shell/ModuloConRitorno.h"

class TfrmScadenzario : public ModuloConRitorno {
    Q_OBJECT
public:
    TfrmScadenzario();
};
