#pragma once
#include "platform/Finestre.h"

// A module window whose closing brings back the main window: it announces Ritorno.
class ModuloConRitorno : public FinestraModulo {
    Q_OBJECT
public:
    ModuloConRitorno(const QString& nome, const QString& titolo);

protected:
    void FormClose() override;
};
