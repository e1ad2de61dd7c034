#pragma once
#include "common/ModuloConRitorno.h"

class QLabel;

class TfrmChiamate : public ModuloConRitorno {
    Q_OBJECT
public:
    TfrmChiamate();

    QLabel* lblFile;      // the open year's archive
    QLabel* lblAnnoRit;   // the open year
};
