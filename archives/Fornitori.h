#pragma once
#include "shell/ModuloConRitorno.h"

class TfrmFornitori : public ModuloConRitorno {
    Q_OBJECT
public:
    TfrmFornitori();
};
