#pragma once
// The warehouse pick of a document row: the product search, the result list, the chosen
// article with its stock, the quantity to take, and the two imports, one of which lowers
// the stock in Magazzino.pro at once. The dialog knows no document window: the caller
// gives the table of the rows it fills (RigheArticolo), and the mode in lblMemory names
// one of them.
#include "common/FinestraRicerca.h"

#include <functional>
#include <optional>
#include <vector>

struct ArgomentoGuida;
class QLabel;
class QLineEdit;
class QPushButton;

// The rows of one window that receive a picked article. The mode of row n is the prefix and
// n on two digits ("linea07"); each control of the row is its name and the row's two digits
// ("txtDescBene07") and receives the trimmed article field beside it, in the table's order.
struct RigheArticolo {
    struct Campo {
        const char* controllo;   // "txtDescBene": a line edit or a combo edit
        const char* campo;       // "Descrizione"
    };
    QString finestra;            // "frmContratti"
    QString prefisso;            // "linea"
    int righe = 0;
    std::vector<Campo> campi;
    // After the row got its texts; the window's own reaction (e.g. stale totals). May be empty.
    std::function<void(int riga)> compilata;
    // Lowering the stock takes the article last clicked, whatever line is highlighted, instead
    // of the highlighted line's own article.
    bool sceltaConClic = false;
    // Lines trimmed whole: no leading blanks for an empty code, no blank after an empty stock.
    bool righeTagliate = false;

    // The row a mode names, from 1; nothing for any other text (compared exactly, case included).
    std::optional<int> Riga(const QString& modo) const;
};

// The general number form of a stock less a quantity, in 80 bits: "7", "7,5".
QString GiacenzaScaricata(long double giacenza, long double quantita);
// An article's value: cost times stock rounded to two decimals, at least two decimals shown;
// nothing when either text is not a number (an empty cost counts as zero) or the value is
// beyond the range of a double.
std::optional<QString> ValoreArticolo(const QString& costo, const QString& giacenza);

class TfrmImportaMagazzino : public FinestraRicerca {
    Q_OBJECT
public:
    TfrmImportaMagazzino(QWidget* proprietario, RigheArticolo righe);

    // The result line of an article.
    static QString Riga(const Scheda& scheda);
    static const ArgomentoGuida& Guida();

    // The chosen article and the quantity, on the result panel.
    QLabel *lblCodice, *lblDescrizione, *lblGiacenza;
    QLabel *lblCosto, *lblValore, *lblPosizione;   // hidden
    QLineEdit* txtQuant;
    QPushButton *btnAggiorna, *btnNonAggiornare, *btnValore;

    void lstRecordsClick();
    void btnAggiornaClick();
    void btnNonAggiornareClick();
    // The chosen article's value from lblCosto and lblGiacenza into lblValore.
    void btnValoreClick();
    void lstRecordsDblClick() override {}

protected:
    QString RigaElenco(const Scheda& scheda) const override;
    void Consegna(const QString&, const Scheda&, int) override {}

private:
    // The row the mode names, its controls found before anything is written; nothing for a
    // mode of no row. A missing window or control throws.
    std::optional<std::function<void(const Scheda&)>> Destinazione() const;
    // The article of the highlighted line read again, when it still gives that line; with
    // `cliccato`, the article last clicked, read again, when it still gives the line clicked.
    std::optional<std::pair<Scheda, int>> ArticoloScelto(FileArchivio& file, bool cliccato = false) const;

    RigheArticolo m_righe;
    QString m_rigaCliccata;   // the line of the article in lblPosizione
};
