#pragma once
#include "shell/ModuloConRitorno.h"

class TfrmContratti : public ModuloConRitorno {
    Q_OBJECT
public:
    TfrmContratti();
};
