#pragma once
#include "common/FinestraRicerca.h"

// The supplier search, also the supplier picker of the product window.
class TfrmTrovaFornitori : public FinestraRicerca {
    Q_OBJECT
public:
    explicit TfrmTrovaFornitori(QWidget* proprietario);

    // The result line of a supplier; the last column is the note (the call-back list shows the open questions).
    static QString Riga(const Scheda& scheda, const char* ultimaColonna = "Note");

protected:
    QString RigaElenco(const Scheda& scheda) const override { return Riga(scheda); }
    void Consegna(const QString& modo, const Scheda& scheda, int numero) override;
};
