#pragma once
// The warehouse pick of a document row: the product search, a click that chooses an article,
// the quantity to unload, and the two imports, one lowering the stock in Magazzino.pro at
// once. Each mode names the row it fills; the documents' modes are a table.
#include "common/FinestraRicerca.h"

class QLabel;
class QLineEdit;
class QPushButton;

class TfrmImportaMagazzinoDoc : public FinestraRicerca {
    Q_OBJECT
public:
    explicit TfrmImportaMagazzinoDoc(QWidget* proprietario);

    QLabel *lblCodice, *lblDescrizione, *lblGiacenza;   // the chosen article
    QLabel *lblCosto, *lblValore, *lblPosizione;        // hidden: its cost, value and record number
    QLineEdit* txtQuant;                                // the quantity to unload
    QPushButton *btnAggiorna, *btnNonAggiornare, *btnValore;

    void lstRecordsClick();
    void btnAggiornaClick();
    void btnNonAggiornareClick();
    void btnValoreClick();

    // "CODICE ... DESCRIZIONE ...  Prezzo: ...  Giacenza: ..."
    static QString Riga(const Scheda& scheda);

protected:
    QString RigaElenco(const Scheda& scheda) const override { return Riga(scheda); }
    void Consegna(const QString& modo, const Scheda& scheda, int numero) override;

private:
    bool RigaEvidenziata();
};
