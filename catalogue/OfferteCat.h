#pragma once
#include "common/Famiglie.h"
#include "common/FinestraElenco.h"

// The items of one catalogue family stored as on offer; a chosen line is loaded into the family's window.
class TfrmOfferteCat : public FinestraElenco {
    Q_OBJECT
public:
    TfrmOfferteCat(QWidget* proprietario, const FamigliaCatalogo& famiglia);

protected:
    void FormShow() override;
    QString RigaElenco(const Scheda& scheda) const override;
    void Scelta(const Scheda& scheda, int numero) override;

private:
    const FamigliaCatalogo& m_famiglia;
};
