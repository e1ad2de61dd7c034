#pragma once
#include "common/ModuloConRitorno.h"

class QLabel;
class QLineEdit;

class TfrmDDT : public ModuloConRitorno {
    Q_OBJECT
public:
    TfrmDDT();

    QLabel* lblFile;      // the open year's archive
    QLineEdit* txtData;   // the document date
};
