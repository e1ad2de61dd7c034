#pragma once
#include "archives/Anagrafica.h"

class QLineEdit;
struct ArgomentoGuida;

// The customer archive.
class TfrmClienti : public FinestraAnagrafica {
    Q_OBJECT
public:
    TfrmClienti();

    // The window's fields, also the rows its search and card refer to.
    static const std::vector<Campo>& Campi();

    // Fields reached by name from outside the window.
    QLineEdit *txtCognome, *txtNome, *txtCarta, *txtNote;

    static const ArgomentoGuida& Guida();

protected:
    std::vector<RigaScheda> RigheScheda() const override;
};
