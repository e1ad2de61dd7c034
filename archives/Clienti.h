#pragma once
#include "shell/ModuloConRitorno.h"

class TfrmClienti : public ModuloConRitorno {
    Q_OBJECT
public:
    TfrmClienti();
};
