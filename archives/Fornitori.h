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

    QLineEdit* txtDitta;

    void cmdTrovaClick() override;
    void cmdRicontattaClick() override;
    void cmdEsportaClick() override;
    void cmdGuidaClick() override;

    static const ArgomentoGuida& Guida();

protected:
    QString TitoloScheda() const override { return QStringLiteral("SCHEDA ANAGRAFICA FORNITORE"); }
    std::vector<RigaScheda> RigheScheda() const override;
    QString FilePdf() const override { return QStringLiteral("Fornitore.pdf"); }
};
