#pragma once
#include "common/FinestraRicerca.h"

// The DDT search over the year open in the DDT window: ten criteria, the sorted result
// list, find-next, print, and the double click that loads the DDT into the window.
class TfrmTrovaDDT : public FinestraRicerca {
    Q_OBJECT
public:
    explicit TfrmTrovaDDT(QWidget* proprietario);

    // The result line of a DDT, also the undelivered list's: number and date, customer, VAT
    // number, reference, grand total.
    static QString Riga(const Scheda& scheda);
    // The year archive the DDT window has open.
    static QString PercorsoAnno();

protected:
    QString RigaElenco(const Scheda& scheda) const override { return Riga(scheda); }
    void Consegna(const QString& modo, const Scheda& scheda, int numero) override;
    QString PercorsoArchivio() const override { return PercorsoAnno(); }
};
