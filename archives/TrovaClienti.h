#pragma once
#include "common/FinestraRicerca.h"

// The customer search, also the customer picker of the documents, schedule and calls.
class TfrmTrovaClienti : public FinestraRicerca {
    Q_OBJECT
public:
    explicit TfrmTrovaClienti(QWidget* proprietario);

    // The result line of a customer; the last column is the note (the call-back list shows the open questions).
    static QString Riga(const Scheda& scheda, const char* ultimaColonna = "Note");

protected:
    QString RigaElenco(const Scheda& scheda) const override { return Riga(scheda); }
    void Consegna(const QString& modo, const Scheda& scheda, int numero) override;
};
