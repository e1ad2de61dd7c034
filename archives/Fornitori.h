#pragma once
#include "archives/Anagrafica.h"

class QLineEdit;
struct ArgomentoGuida;

// The supplier archive.
class TfrmFornitori : public FinestraAnagrafica {
    Q_OBJECT
public:
    TfrmFornitori();

    // The window's fields, also the rows its search and card refer to.
    static const std::vector<Campo>& Campi();

    // Fields reached by name from outside the window.
    QLineEdit* txtDitta;

    static const ArgomentoGuida& Guida();

protected:
    std::vector<RigaScheda> RigheScheda() const override;
};
