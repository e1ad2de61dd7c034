#pragma once
#include "common/FinestraElenco.h"

// The DDTs of the open year whose goods are not delivered yet, in archive order.
class TfrmSospesiDDT : public FinestraElenco {
    Q_OBJECT
public:
    explicit TfrmSospesiDDT(QWidget* proprietario);

protected:
    void Scelta(const Scheda& scheda, int numero) override;
    QString PercorsoArchivio() const override;
    QString RigaElenco(const Scheda& scheda) const override;
    void FormShow() override;
};
