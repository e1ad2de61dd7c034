#pragma once
#include "shell/ModuloConRitorno.h"

class TfrmMenuRiepilogo : public ModuloConRitorno {
    Q_OBJECT
public:
    TfrmMenuRiepilogo();
};
