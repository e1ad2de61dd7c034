#pragma once
#include "common/FinestraArchivio.h"

#include <optional>

class ComboEdit;
class Immagine;
class QLabel;
class QLineEdit;
class QPushButton;
struct ArgomentoGuida;

// The product and service archive, with its prices, VAT and stock.
class TfrmMagazzino : public FinestraArchivio {
    Q_OBJECT
public:
    TfrmMagazzino();

    // The window's fields, also the rows its search and card refer to.
    static const std::vector<Campo>& Campi();

    // The fields the window works its figures with.
    QLineEdit *txtCodice, *txtDescrizione, *txtGiacenza, *txtSottoscorta, *txtCosto, *txtValore, *txtPrezzo;
    ComboEdit* txtPercIva;
    QLineEdit *txtPrezzo_con_Iva, *txtNote;
    // Hidden holders of record fields: the four "Altre informazioni" and the carried folder fields.
    QLabel *memConsumo, *memAderenza, *memRumore, *memOnde, *lblCartella, *lblCartellaDesc;
    // The three VAT rates of the settings, as the pick list was filled.
    QLabel *memIva01, *memIva02, *memIva03;
    QPushButton *btnPneumatici, *btnAggiungi, *btnSottrai, *btnValore, *btnCalcola, *btnScorpora;
    Immagine* impFornitore;

    // Commands in which products differ from the other archives.
    void cmdNuovoClick() override;
    void cmdDuplicaClick() override;
    void cmdTrovaClick() override;
    void cmdFileClick() override;
    void cmdEsportaClick() override;
    void cmdGuidaClick() override;
    void cmdWebClick();
    void cmdSottoscortaClick();
    void impFornitoreClick();
    void btnPneumaticiClick();

    // The stock, value and price section.
    void btnAggiungiClick();
    void btnSottraiClick();
    void btnValoreClick();
    void btnCalcolaClick();
    void btnScorporaClick();

    static const ArgomentoGuida& Guida();

protected:
    QString TitoloScheda() const override { return QStringLiteral("SCHEDA ARTICOLO"); }
    std::vector<RigaScheda> RigheScheda() const override;
    QString FilePdf() const override { return QStringLiteral("Articolo.pdf"); }

    void FormShow() override;
    // Stock and threshold made whole, price with VAT and value worked out again.
    bool PrimaDiSalvare() override;

private:
    void CaricaAliquote();
    void ApriGiacenza(const QString& modo);
    // The recomputed texts; nothing when a text they read is not a number.
    std::optional<QString> PrezzoConIva() const;
    std::optional<QString> PrezzoSenzaIva() const;
    // Cost times the stock `giacenza`, as the value field's text.
    struct Valore {
        std::optional<QString> testo;   // nothing when it cannot be worked out
        bool numeri = true;             // false when cost or stock is not a number
    };
    Valore ValoreMerce(const QString& giacenza) const;
    void AzzeraPrezzi();
};
