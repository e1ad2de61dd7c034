#pragma once
// The search of stored contracts or quotes: one design for both archives. A double click
// loads the chosen document back into its window, or, from the contract window's import
// command, copies a stored quote into the contract on screen.
#include "common/FinestraRicerca.h"

struct ArgomentoGuida;
struct TipoVendita;

class TfrmTrovaVendite : public FinestraRicerca {
    Q_OBJECT
public:
    // `tipo`: the archive searched (kContratti or kPreventivi).
    TfrmTrovaVendite(QWidget* proprietario, const TipoVendita& tipo);

    // The result line of a document.
    static QString Riga(const Scheda& scheda);
    static const ArgomentoGuida& Guida();

protected:
    QString RigaElenco(const Scheda& scheda) const override { return Riga(scheda); }
    void Consegna(const QString& modo, const Scheda& scheda, int numero) override;

private:
    const TipoVendita& m_tipo;
};
