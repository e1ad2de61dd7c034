#pragma once
#include "archives/RicontattaElenco.h"

// The suppliers to call back.
class TfrmRicontattaFor : public ElencoRicontatti {
    Q_OBJECT
public:
    explicit TfrmRicontattaFor(QWidget* proprietario);

protected:
    QString RigaElenco(const Scheda& scheda) const override;
    void Scelta(const Scheda& scheda, int numero) override;
};

// The supplier window's call-back command: the list created, shown modally and destroyed.
void ApriRicontattaFornitori(QWidget* proprietario);
