#pragma once
#include "common/FinestraRicerca.h"

// The product search.
class TfrmTrovaMagazzino : public FinestraRicerca {
    Q_OBJECT
public:
    explicit TfrmTrovaMagazzino(QWidget* proprietario);

    // The search of the product archive counts its lines in words of its own.

    // The result line of a product, also the line of the under-stock list.
    static QString Riga(const Scheda& scheda);

protected:
    QString RigaElenco(const Scheda& scheda) const override { return Riga(scheda); }
    void Consegna(const QString& modo, const Scheda& scheda, int numero) override;
};
