/*
 * Customer call-back list, stating the line and the window that the shared list leaves open.
 */
#pragma once
#include "archives/RicontattaElenco.h"

// The customers to call back.
class TfrmRicontatta : public ElencoRicontatti {
    Q_OBJECT
public:
    explicit TfrmRicontatta(QWidget* proprietario);

protected:
    QString RigaElenco(const Scheda& scheda) const override;
    void Scelta(const Scheda& scheda, int numero) override;
};
