#pragma once
#include "shell/ModuloConRitorno.h"

class TfrmMagazzino : public ModuloConRitorno {
    Q_OBJECT
public:
    TfrmMagazzino();
};
