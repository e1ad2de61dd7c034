/*
 * Lets the user search the warehouse archive, choose an article by clicking a result line, and
 * copy it into a numbered row of a document window. The article goes either as it stands or after
 * a quantity is taken off its stock on file. A click reads the record into visible labels and into
 * hidden ones (cost, value, record number), which the import steps read back later. Both import
 * buttons need a highlighted line and close the dialog when they are done. Consegna delivers the
 * article: it matches the mode text in lblMemory against kDocumenti to find the target window and
 * row.
 */
#include "archives/ImportaMagazzinoDoc.h"

#include "archives/Magazzino.h"
#include "archives/SchedaArticolo.h"
#include "common/Aspetto.h"
#include "common/Convenzioni.h"
#include "common/Registro.h"
#include "common/Testo.h"
#include "platform/Controlli.h"
#include "platform/Messaggi.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

// The rows a mode can fill: the mode is the prefix and the row in two digits ("ddt_art_07"),
// the window holds the row's code, description and price edits, and the row's amount and the
// document's totals that a new price makes stale.
struct RigheDocumento {
    const char* prefisso;
    const char* finestra;
    int righe;
    const char* codice;
    const char* descrizione;
    const char* prezzo;
    const char* importo;
    std::vector<const char*> totali;
};
// Only one document kind is listed, so a mode that does not start with "ddt_art_" fills nothing.
const RigheDocumento kDocumenti[] = {
    {"ddt_art_", "frmDDT", 30, "txtCodice", "txtDesc", "txtPrezzo", "txtImporto",
     {"txtTotImponibile", "txtTotImposta", "txtTotIva", "txtTotEsente", "txtTotFattura"}},
};

// RigaEvidenziata shows this when an import button is pressed and no line is highlighted.
const QString kScegli = QStringLiteral(
    "Attenzione: selezionare un articolo dall'elenco prima di premere il pulsante di importazione.");

}  // namespace

// The search criteria reuse the article window's field table, so each control named here takes its
// record field from TfrmMagazzino::Campi. Only the description entry carries a text of its own.
TfrmImportaMagazzinoDoc::TfrmImportaMagazzinoDoc(QWidget* proprietario)
    : FinestraRicerca(proprietario, QStringLiteral("frmImportaMagazzinoDoc"),
                      QStringLiteral(" Importa articoli da magazzino"), kFileMagazzino, SchedaArticolo(),
                      Criteri(TfrmMagazzino::Campi(),
                              {
                                  {"txtCodice"},
                                  {"txtTipologia"},
                                  {"txtMarca"},
                                  {"txtModello"},
                                  {"txtDescrizione", "Descrizione in fattura:"},
                                  {"txtAccessori"},
                                  {"txtFornitore"},
                                  {"txtDocumento"},
                                  {"txtCollocazione"},
                                  {"txtNote"},
                              }),
                      QStringLiteral("Riepilogo articoli in magazzino"), QStringLiteral("Il presente elenco contiene "))
{
    lblRigo03->setText(QStringLiteral("Richiamare i dati di una scheda selezionandola con un clic."));
    // The list leaves room for the chosen article and the two imports below it.
    lstRecords->setGeometry(20, 80, 822, 250);
    lblRigo03->setGeometry(20, 56, 822, 22);
    lblTrovate->setGeometry(200, 520, 350, 22);
    const struct {
        QLabel** etichetta;
        const char* nome;
        const char* titolo;
        QRect posizione;
    } dettagli[] = {
        {&lblCodice, "lblCodice", "Codice articolo:", QRect(20, 360, 200, 24)},
        {&lblDescrizione, "lblDescrizione", "Descrizione:", QRect(230, 360, 350, 24)},
        {&lblGiacenza, "lblGiacenza", "Giacenza attuale:", QRect(586, 360, 120, 24)},
    };
    for (const auto& d : dettagli) {
        // Each value label gets an unnamed caption label 20 pixels above it, with the same x,
        // width and height.
        EtichettaElenco(panContainer, "", QString::fromUtf8(d.titolo), d.posizione.translated(0, -20));
        *d.etichetta = EtichettaElenco(panContainer, d.nome, QString(), d.posizione);
        (*d.etichetta)->setFont(Aspetto::Carattere(10, true));
    }
    EtichettaElenco(panContainer, "titQuant", QStringLiteral("Quantità da scaricare:"), QRect(710, 340, 140, 20));
    // The quantity starts at "0" and takes at most six characters.
    txtQuant = new QLineEdit(QStringLiteral("0"), panContainer);
    txtQuant->setObjectName(QStringLiteral("txtQuant"));
    txtQuant->setGeometry(710, 360, 100, 26);
    txtQuant->setFont(Aspetto::Carattere(10, true));
    LunghezzaMassima(txtQuant, 6);
    EvidenziaCampo(txtQuant, StileEvidenza::A);
    // These three labels and btnValore are never shown. The labels carry the clicked article's
    // cost, value and record number from the click to the import, and btnAggiornaClick runs
    // btnValoreClick through a click on the hidden button.
    lblCosto = EtichettaElenco(this, "lblCosto", QStringLiteral("0"), QRect());
    lblValore = EtichettaElenco(this, "lblValore", QStringLiteral("0"), QRect());
    lblPosizione = EtichettaElenco(this, "lblPosizione", QStringLiteral("0"), QRect());
    for (QLabel* nascosta : {lblCosto, lblValore, lblPosizione})
        nascosta->hide();
    btnNonAggiornare = CreaPulsante(panContainer, QStringLiteral("btnNonAggiornare"),
                                    QStringLiteral("Importa articolo senza aggiornare giacenza"),
                                    QRect(20, 410, 400, 34), 10);
    btnAggiorna = CreaPulsante(panContainer, QStringLiteral("btnAggiorna"),
                               QStringLiteral("Importa articolo e aggiorna giacenza"), QRect(442, 410, 400, 34), 10);
    btnValore = CreaPulsante(this, QStringLiteral("btnValore"), QString(), QRect());
    btnValore->hide();

    FiltroImporto(txtQuant, btnAggiorna);
    // When the user leaves the quantity, a non-blank entry is rewritten in normalised form, and a
    // blank one stays blank.
    AllUscita(txtQuant, [this] {
        if (!Taglia(txtQuant->text()).isEmpty())
            txtQuant->setText(NormalizzaImportoBreveTesto(txtQuant->text(), QStringLiteral("0")));
    });
    // Only a mouse click on a line fills the labels and lblPosizione, because itemClicked is not
    // emitted when the highlight moves by keyboard.
    Collega(lstRecords, &QListWidget::itemClicked, this, [this] { lstRecordsClick(); });
    Collega(btnAggiorna, &QPushButton::clicked, this, [this] { btnAggiornaClick(); });
    Collega(btnNonAggiornare, &QPushButton::clicked, this, [this] { btnNonAggiornareClick(); });
    Collega(btnValore, &QPushButton::clicked, this, [this] { btnValoreClick(); });
}

QString TfrmImportaMagazzinoDoc::Riga(const Scheda& s)
{
    // Colonna gives the code, description and price widths of 30, 45 and 15. The final Taglia
    // trims the end, so an empty stock leaves nothing after "Giacenza:".
    return Taglia(Colonna(s.Campo("Codice"), 30) + QStringLiteral("  ") + Colonna(s.Campo("Descrizione"), 45) +
                  QStringLiteral("  Prezzo: ") + Colonna(s.Campo("Prezzo"), 15) + QStringLiteral("  Giacenza: ") +
                  s.Campo("Giacenza"));
}

bool TfrmImportaMagazzinoDoc::RigaEvidenziata()
{
    // A result of 0 counts as no line highlighted.
    if (NumeroScelto(lstRecords))
        return true;
    MostraAvviso(kScegli, TipoAvviso::Avviso);
    return false;
}

void TfrmImportaMagazzinoDoc::lstRecordsClick()
{
    // The line keeps its record's number: the article chosen is the one the line was built from.
    const int numero = NumeroScelto(lstRecords);
    // A zero number leaves the previous choice in the labels.
    if (!numero)
        return;
    try {
        FileArchivio file = ApriArchivio(kFileMagazzino, SchedaArticolo());
        const Scheda s = file.Leggi(numero);
        lblCodice->setText(s.Campo("Codice"));
        lblDescrizione->setText(s.Campo("Descrizione"));
        lblGiacenza->setText(s.Campo("Giacenza"));
        lblCosto->setText(s.Campo("Costo"));
        lblValore->setText(s.Campo("Valore"));
        // The record number is kept so that Aggiorna rewrites this record even if another line is
        // highlighted by then.
        lblPosizione->setText(QString::number(numero));
    } catch (const std::exception&) {
        // A failed choice ends silently; what was shown stays.
    }
}

void TfrmImportaMagazzinoDoc::btnValoreClick()
{
    // Blank labels become zeros first, so an article with an empty cost is valued at zero instead
    // of being reset.
    for (auto [etichetta, vuoto] : {std::pair{lblCosto, "0,00"}, std::pair{lblGiacenza, "0"},
                                    std::pair{lblValore, "0,00"}})
        if (Taglia(etichetta->text()).isEmpty())
            etichetta->setText(QLatin1String(vuoto));
    const auto costo = LeggiNumero(lblCosto->text());
    const auto giacenza = LeggiNumero(lblGiacenza->text());
    // Any text that is not a number resets all three labels, and Aggiorna then stores "0,00" as
    // the value.
    if (!costo || !giacenza) {
        lblCosto->setText(QStringLiteral("0,00"));
        lblGiacenza->setText(QStringLiteral("0"));
        lblValore->setText(QStringLiteral("0,00"));
        return;
    }
    // For example, a cost of 2,50 and a stock of 4 give 10, shown with two decimals.
    lblValore->setText(TestoImporto(*costo * *giacenza, 2));
}

void TfrmImportaMagazzinoDoc::btnAggiornaClick()
{
    // A highlighted line is required, yet the article written is the one last clicked, taken from
    // lblPosizione.
    if (!RigaEvidenziata())
        return;
    const int numero = Taglia(lblPosizione->text()).toInt();
    const auto quantita = LeggiNumero(txtQuant->text());
    // No article chosen by a click, or no quantity: nothing is written, the dialog closes.
    if (numero < 1 || !quantita) {
        Close();
        return;
    }
    try {
        FileArchivio file = ApriArchivio(kFileMagazzino, SchedaArticolo());
        // The check and the new figures come from the record as it is now, not as it was shown.
        Scheda s = file.Leggi(numero);
        const auto giacenza = LeggiNumero(s.Campo("Giacenza"));
        // If the stock on file is not a number, the dialog closes without writing or delivering.
        if (!giacenza) {
            Close();
            return;
        }
        // With a stock of 5, a quantity of 6 or -1 is refused with a warning and the dialog stays
        // open for another try. A quantity of 5 leaves 0.
        if (*quantita < 0 || *quantita > *giacenza) {
            MostraAvviso(*quantita < 0
                             ? QStringLiteral("Attenzione: la quantità da scaricare non può essere inferiore a zero.")
                             : QStringLiteral("Attenzione: la quantità da scaricare non può essere superiore alla "
                                              "giacenza in magazzino.\n\r\n\rIndicare una quantità inferiore oppure "
                                              "utilizzare il pulsante per importare l'articolo senza aggiornare la "
                                              "giacenza."),
                         TipoAvviso::Avviso);
            return;
        }
        // The new stock is taken before the value is worked out: a cost that is no number
        // resets the labels, not the stock stored.
        const QString nuova = TestoNumero(*giacenza - *quantita);
        s.ImpostaCampo("Giacenza", nuova);
        lblGiacenza->setText(nuova);
        lblCosto->setText(s.Campo("Costo"));
        // The hidden button runs btnValoreClick on the new stock and the record's cost, and the
        // result in lblValore becomes the stored value.
        btnValore->click();
        s.ImpostaCampo("Valore", lblValore->text());
        // The record is rewritten before delivery, so an exception while filling the document
        // still leaves the stock lowered on file.
        file.Riscrivi(numero, s);
        Consegna(Taglia(lblMemory->text()), s, numero);
    } catch (const std::exception&) {
        MostraMessaggio(kErroreArchivio);
    }
    // The dialog closes after a write and after an archive error, but not after the quantity
    // warnings above.
    Close();
}

void TfrmImportaMagazzinoDoc::btnNonAggiornareClick()
{
    // Unlike Aggiorna, this delivers the article of the highlighted line, read from file, whatever
    // was clicked before.
    if (!RigaEvidenziata())
        return;
    try {
        const int numero = NumeroScelto(lstRecords);
        FileArchivio file = ApriArchivio(kFileMagazzino, SchedaArticolo());
        // The stock on file is left as it is, since the record is only read.
        Consegna(Taglia(lblMemory->text()), file.Leggi(numero), numero);
    } catch (const std::exception&) {
        // The dialog closes all the same.
    }
    Close();
}

void TfrmImportaMagazzinoDoc::Consegna(const QString& modo, const Scheda& scheda, int)
{
    for (const RigheDocumento& d : kDocumenti) {
        const QString prefisso = QLatin1String(d.prefisso);
        if (!modo.startsWith(prefisso))
            continue;
        const QString nn = modo.mid(prefisso.size());
        bool ok = false;
        const int riga = nn.toInt(&ok);
        // The suffix must be exactly two digits within 1..righe. "ddt_art_07" fills row 7, while
        // "ddt_art_7", "ddt_art_00" and "ddt_art_31" fill nothing and end the search.
        if (nn.size() != 2 || !SoloCifre(nn) || !ok || riga < 1 || riga > d.righe)
            return;
        const QString finestra = QLatin1String(d.finestra);
        // Each control's name is its base name plus the same two digits, for example
        // "txtCodice07", in the window named by finestra.
        IstanzaControllo<QLineEdit>(finestra, QLatin1String(d.codice) + nn)->setText(scheda.Campo("Codice"));
        IstanzaControllo<QLineEdit>(finestra, QLatin1String(d.descrizione) + nn)->setText(scheda.Campo("Descrizione"));
        IstanzaControllo<QLineEdit>(finestra, QLatin1String(d.prezzo) + nn)->setText(scheda.Campo("Prezzo"));
        // A new price makes the row's amount and the totals stale, as a key typed there would.
        IstanzaControllo<QLabel>(finestra, QLatin1String(d.importo) + nn)->clear();
        for (const char* totale : d.totali)
            IstanzaControllo<QLabel>(finestra, QLatin1String(totale))->clear();
        // The first matching prefix ends the loop. A mode that matches no prefix runs past every
        // entry and fills nothing.
        return;
    }
}
