#pragma once
#include "shell/ModuloConRitorno.h"

class TfrmPreventivi : public ModuloConRitorno {
    Q_OBJECT
public:
    TfrmPreventivi();
};
