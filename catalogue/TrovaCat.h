#pragma once
#include "common/Famiglie.h"
#include "common/FinestraRicerca.h"

// The search of one catalogue family by up to ten criteria; a chosen line is loaded into
// the family's window when the dialog was opened in the family's mode.
class TfrmTrovaCat : public FinestraRicerca {
    Q_OBJECT
public:
    TfrmTrovaCat(QWidget* proprietario, const FamigliaCatalogo& famiglia);

protected:
    QString RigaElenco(const Scheda& scheda) const override;
    void Consegna(const QString& modo, const Scheda& scheda, int numero) override;

private:
    const FamigliaCatalogo& m_famiglia;
};
