#pragma once
#include "common/FinestraElenco.h"

// The three lists of the open year's entries by the state of one flag.
enum class ElencoScadenze { DaConfermare, DaEffettuare, Effettuati };

class TfrmElencoScadenze : public FinestraElenco {
    Q_OBJECT
public:
    TfrmElencoScadenze(QWidget* proprietario, ElencoScadenze elenco);

protected:
    QString PercorsoArchivio() const override;
    QString RigaElenco(const Scheda& scheda) const override;
    void Scelta(const Scheda& scheda, int numero) override;
    void FormShow() override;

private:
    const char* m_campo;   // the flag
    QString m_valore;      // the flag's value listed
};
