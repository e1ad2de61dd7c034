#pragma once
#include "common/FinestraRicerca.h"

// The search of the open year's call register.
class TfrmTrovaChiamate : public FinestraRicerca {
    Q_OBJECT
public:
    explicit TfrmTrovaChiamate(QWidget* proprietario);

protected:
    QString PercorsoArchivio() const override;
    QString RigaElenco(const Scheda& scheda) const override;
    void Consegna(const QString& modo, const Scheda& scheda, int numero) override;
};
