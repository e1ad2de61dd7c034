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

    QLineEdit *txtCognome, *txtNome, *txtCarta, *txtNote;

    void cmdTrovaClick() override;
    void cmdRicontattaClick() override;
    void cmdEsportaClick() override;
    void cmdGuidaClick() override;

    static const ArgomentoGuida& Guida();

protected:
    QString TitoloScheda() const override { return QStringLiteral("SCHEDA ANAGRAFICA CLIENTE"); }
    std::vector<RigaScheda> RigheScheda() const override;
    QString FilePdf() const override { return QStringLiteral("Cliente.pdf"); }
};
