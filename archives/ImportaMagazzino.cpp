/*
 * A product search dialog for picking an article and loading its data into a numbered row of
 * another window. One import lowers the stored stock by a quantity; the other leaves the archive
 * untouched. RigheArticolo describes the target: the prefix and count of its rows, the window, and
 * the control-to-field pairs. A click keeps the article's record number and line text in a hidden
 * label and m_rigaCliccata. The import buttons re-read the article from these, resolve the target
 * row through Destinazione, and only then write.
 */
#include "archives/ImportaMagazzino.h"

#include "archives/Magazzino.h"
#include "archives/SchedaArticolo.h"
#include "common/Aspetto.h"
#include "common/Convenzioni.h"
#include "common/Guida.h"
#include "common/Registro.h"
#include "common/Testo.h"
#include "platform/Controlli.h"
#include "platform/Messaggi.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <cmath>

namespace {
const QString kSelezione = QStringLiteral(
    "Attenzione: selezionare un articolo dall'elenco prima di premere il pulsante di importazione.");
const QString kQuantita = QStringLiteral(
    "Attenzione: la quantità da scaricare non può essere superiore alla giacenza in magazzino.\n\r\n\rIndicare una "
    "quantità inferiore oppure utilizzare il pulsante per importare l'articolo senza aggiornare la giacenza.");
const QString kZero = QStringLiteral("0");
const QString kZeroImporto = QStringLiteral("0,00");

// The search fields are taken from the product window's list, each with the caption the search
// form shows.
std::vector<FinestraRicerca::Criterio> criteri()
{
    return FinestraRicerca::Criteri(TfrmMagazzino::Campi(),
                                    {{"txtCodice", "Codice articolo:"},
                                     {"txtTipologia", "Tipologia:"},
                                     {"txtMarca", "Marca:"},
                                     {"txtModello", "Modello:"},
                                     {"txtDescrizione", "Descrizione in fattura:"},
                                     {"txtAccessori", "Accessori:"},
                                     {"txtFornitore", "Fornitore:"},
                                     {"txtDocumento", "Estremi documento di acquisto:"},
                                     {"txtCollocazione", "Collocazione in magazzino:"},
                                     {"txtNote", "Note:"}});
}

// Captions are plain at 10 points; the values they title are bold at 11.
QLabel* etichetta(QWidget* genitore, const char* nome, const QString& testo, const QRect& r, bool grassetto)
{
    QLabel* l = EtichettaElenco(genitore, nome, testo, r);
    l->setFont(Aspetto::Carattere(grassetto ? 11 : 10, grassetto));
    return l;
}
}  // namespace

// The mode text must be the prefix plus exactly two digits naming a row from 1 to righe. With
// prefix P and 8 rows, "P07" gives 7, while "P7", "P00" and "P09" give nothing.
std::optional<int> RigheArticolo::Riga(const QString& modo) const
{
    if (modo.size() != prefisso.size() + 2 || !modo.startsWith(prefisso))
        return std::nullopt;
    const QString cifre = modo.right(2);
    if (!SoloCifre(cifre))
        return std::nullopt;
    const int riga = cifre.toInt();
    if (riga < 1 || riga > righe)
        return std::nullopt;
    return riga;
}

QString GiacenzaScaricata(long double giacenza, long double quantita) { return TestoNumero(double(giacenza - quantita)); }

std::optional<QString> ValoreArticolo(const QString& costo, const QString& giacenza)
{
    // A blank cost counts as zero rather than failing; the stock must read as a number.
    const auto c = Taglia(costo).isEmpty() ? std::optional<long double>(0) : LeggiNumeroEsteso(costo);
    const auto g = LeggiNumeroEsteso(giacenza);
    if (!c || !g)
        return std::nullopt;
    // A value beyond the range of a double has no amount, like a cost that is no number.
    try {
        // The product is worked out in double and written with two decimals: cost 2,50 and stock 4
        // give 10 with two decimals.
        return ScriviImporto(double(*c) * double(*g), 2);
    } catch (const ErroreConversione&) {
        return std::nullopt;
    }
}

// The search base builds the list, find box and buttons; the constructor moves them and adds the
// import panel below the list.
TfrmImportaMagazzino::TfrmImportaMagazzino(QWidget* proprietario, RigheArticolo righe)
    : FinestraRicerca(proprietario, QStringLiteral("frmImportaMagazzino"),
                      QStringLiteral(" Importa articoli da magazzino"), kFileMagazzino, SchedaArticolo(), criteri(),
                      QStringLiteral("Riepilogo articoli in magazzino"), QStringLiteral("Il presente elenco contiene ")),
      m_righe(std::move(righe))
{
    // The result panel: the list, the chosen article beside the quantity, the two imports.
    lblRigo03->setText(QStringLiteral("Richiamare i dati di una scheda selezionandola con un clic."));
    Aspetto::ColoreTesto(lblRigo03, Aspetto::kTestoChiaro);
    lblRigo03->setGeometry(20, 52, 822, 22);
    lstRecords->setGeometry(20, 76, 822, 230);

    const struct {
        const char* titolo;
        const char* didascalia;
        const char* nome;
        QRect r;
    } dettagli[] = {
        {"titCodice", "Codice articolo:", "lblCodice", QRect(20, 340, 220, 26)},
        {"titDesc", "Descrizione:", "lblDescrizione", QRect(250, 340, 315, 26)},
        {"titGiacenza", "Giacenza attuale:", "lblGiacenza", QRect(572, 340, 118, 26)},
    };
    QLabel** visibili[] = {&lblCodice, &lblDescrizione, &lblGiacenza};
    // Each detail gets a plain caption 22 pixels higher and 6 shorter than its bold value label:
    // the code's value at (20,340,220,26) has its caption at (20,318,220,20).
    for (int i = 0; i < 3; ++i) {
        const auto& d = dettagli[i];
        etichetta(panContainer, d.titolo, QString::fromUtf8(d.didascalia), d.r.translated(0, -22).adjusted(0, 0, 0, -6),
                  false);
        *visibili[i] = etichetta(panContainer, d.nome, QString(), d.r, true);
    }
    lblGiacenza->setAlignment(Qt::AlignCenter);
    etichetta(panContainer, "titQuant", QStringLiteral("Quantità da scaricare:"), QRect(700, 318, 150, 20), false);
    // The quantity starts at "0" and takes at most 6 characters of what FiltroImporto allows; on
    // leaving it is normalised, with "0" used when empty.
    txtQuant = new QLineEdit(kZero, panContainer);
    txtQuant->setObjectName(QStringLiteral("txtQuant"));
    txtQuant->setGeometry(724, 338, 118, 30);
    txtQuant->setFont(Aspetto::Carattere(12, true));
    txtQuant->setAlignment(Qt::AlignCenter);

    btnNonAggiornare = CreaPulsante(panContainer, QStringLiteral("btnNonAggiornare"),
                                    QStringLiteral("Importa articolo senza aggiornare giacenza"),
                                    QRect(20, 400, 400, 40), 10);
    btnAggiorna = CreaPulsante(panContainer, QStringLiteral("btnAggiorna"),
                               QStringLiteral("Importa articolo e aggiorna giacenza"), QRect(442, 400, 400, 40), 10);
    // btnValore and the three labels below are never shown. They carry the chosen article's cost,
    // value and record number from the click to the import, and btnValoreClick is called directly.
    btnValore = CreaPulsante(panContainer, QStringLiteral("btnValore"), QString(), QRect());
    btnValore->hide();
    lblCosto = EtichettaElenco(panContainer, "lblCosto", kZero, QRect());
    lblValore = EtichettaElenco(panContainer, "lblValore", kZero, QRect());
    lblPosizione = EtichettaElenco(panContainer, "lblPosizione", kZero, QRect());
    for (QLabel* nascosta : {lblCosto, lblValore, lblPosizione})
        nascosta->hide();

    btnChiudi->setGeometry(20, 514, 130, 34);
    lblTrovate->setGeometry(160, 518, 542, 24);
    btnStampa->setGeometry(712, 514, 130, 34);

    EvidenziaCampo(txtQuant, StileEvidenza::A);
    LunghezzaMassima(txtQuant, 6);
    FiltroImporto(txtQuant, btnAggiorna);
    AllUscita(txtQuant, [this] { NormalizzaImportoBreve(txtQuant, kZero); });
    // Tab goes from the find box to the quantity, then to the import that updates the stock.
    setTabOrder(txtTrova, txtQuant);
    setTabOrder(txtQuant, btnAggiorna);
    setTabOrder(btnAggiorna, btnNonAggiornare);

    Collega(lstRecords, &QListWidget::itemClicked, this, [this] { lstRecordsClick(); });
    Collega(btnAggiorna, &QPushButton::clicked, this, [this] { btnAggiornaClick(); });
    Collega(btnNonAggiornare, &QPushButton::clicked, this, [this] { btnNonAggiornareClick(); });
    Collega(btnValore, &QPushButton::clicked, this, [this] { btnValoreClick(); });
}

// Code, description and price go through Colonna with widths 30, 45 and 15; the stock ends the
// line.
QString TfrmImportaMagazzino::Riga(const Scheda& s)
{
    return Colonna(s.Campo("Codice"), 30) + QStringLiteral("  ") + Colonna(s.Campo("Descrizione"), 45) +
           QStringLiteral("  Prezzo: ") + Colonna(s.Campo("Prezzo"), 15) + QStringLiteral("  Giacenza: ") +
           s.Campo("Giacenza");
}

// The target's righeTagliate trims the line built by Riga.
QString TfrmImportaMagazzino::RigaElenco(const Scheda& scheda) const
{
    return m_righe.righeTagliate ? Taglia(Riga(scheda)) : Riga(scheda);
}

const ArgomentoGuida& TfrmImportaMagazzino::Guida()
{
    static const ArgomentoGuida argomento{
        QStringLiteral("Importazione articoli dal magazzino"),
        {
            QStringLiteral("Il pulsante accanto alla descrizione di ogni linea dei beni apre la ricerca degli articoli "
                           "in magazzino. Indicare una o più parole consecutive degli articoli cercati nei campi "
                           "desiderati, lasciando vuoti gli altri, e premere Cerca; senza alcun filtro l'elenco "
                           "riporta tutti gli articoli."),
            QStringLiteral("Con un clic su una voce dell'elenco si richiamano il codice, la descrizione e la giacenza "
                           "attuale dell'articolo. Il pulsante Trova cerca nell'elenco la voce successiva che contiene "
                           "le parole indicate; il pulsante Stampa stampa l'elenco."),
            QStringLiteral("\"Importa articolo e aggiorna giacenza\" scarica dal magazzino la quantità indicata, "
                           "ricalcola il valore della giacenza e riporta nella linea i dati dell'articolo: la "
                           "descrizione, il prezzo unitario e l'aliquota IVA nei preventivi e nei contratti, il "
                           "codice, la descrizione e il prezzo nei documenti di trasporto. La quantità non può superare la giacenza. La giacenza è "
                           "aggiornata subito, anche se il documento non viene salvato."),
            QStringLiteral("\"Importa articolo senza aggiornare giacenza\" riporta gli stessi dati nella linea senza "
                           "modificare il magazzino. La quantità della linea si indica nel documento."),
        }};
    return argomento;
}

std::optional<std::pair<Scheda, int>> TfrmImportaMagazzino::ArticoloScelto(FileArchivio& file, bool cliccato) const
{
    // Without a click, the article comes from the list's current selection through SchedaScelta.
    if (!cliccato)
        return SchedaScelta(file);
    // The article last clicked, read again by its number, while it still gives the line clicked.
    return SchedaDellaRiga(file, Taglia(lblPosizione->text()).toInt(), m_rigaCliccata);
}

std::optional<std::function<void(const Scheda&)>> TfrmImportaMagazzino::Destinazione() const
{
    // lblMemory holds the mode text naming the target row; a text that RigheArticolo::Riga refuses
    // gives no destination.
    const std::optional<int> riga = m_righe.Riga(Taglia(lblMemory->text()));
    if (!riga)
        return std::nullopt;
    // Every control is found first: a row is written whole or not at all.
    std::vector<std::pair<QWidget*, const char*>> campi;
    for (const RigheArticolo::Campo& c : m_righe.campi) {
        // Numerato joins the base control name and the row into the name of that row's control.
        const QString nome = Numerato(QLatin1String(c.controllo), *riga);
        auto* w = IstanzaControllo<QWidget>(m_righe.finestra, nome);
        TestoControllo(w);   // throws for a control that holds no text
        campi.emplace_back(w, c.campo);
    }
    // The closure keeps the controls, the row and compilata by value, so it can run after the
    // archive is let go. When compilata is set, it is told which row was filled.
    return [campi, riga = *riga, compilata = m_righe.compilata](const Scheda& articolo) {
        for (const auto& [w, campo] : campi)
            ImpostaTestoControllo(w, articolo.Campo(campo));
        if (compilata)
            compilata(riga);
    };
}

void TfrmImportaMagazzino::lstRecordsClick()
{
    // A click that selects no line does nothing.
    if (!NumeroScelto(lstRecords))
        return;
    try {
        FileArchivio file = ApriArchivio(kFileMagazzino, SchedaArticolo());
        const auto scelto = ArticoloScelto(file);
        if (!scelto)
            return;
        const Scheda& s = scelto->first;
        lblCodice->setText(s.Campo("Codice"));
        lblDescrizione->setText(s.Campo("Descrizione"));
        lblGiacenza->setText(s.Campo("Giacenza"));
        lblCosto->setText(s.Campo("Costo"));
        lblValore->setText(s.Campo("Valore"));
        // The record number and the clicked line's text let the imports re-read this exact article
        // and check that its line has not changed.
        lblPosizione->setText(QString::number(scelto->second));
        m_rigaCliccata = lstRecords->currentItem()->text();
    } catch (const std::exception&) {
        // A click that cannot read the archive chooses nothing.
    }
}

void TfrmImportaMagazzino::btnValoreClick()
{
    // Blank labels become zeros first, so a blank cost counts as 0,00. If no value can be worked
    // out, the cost, stock and value labels all fall back to zeros.
    if (Taglia(lblCosto->text()).isEmpty())
        lblCosto->setText(kZeroImporto);
    if (Taglia(lblGiacenza->text()).isEmpty())
        lblGiacenza->setText(kZero);
    if (Taglia(lblValore->text()).isEmpty())
        lblValore->setText(kZeroImporto);
    if (const auto valore = ValoreArticolo(lblCosto->text(), lblGiacenza->text())) {
        lblValore->setText(*valore);
    } else {
        lblCosto->setText(kZeroImporto);
        lblGiacenza->setText(kZero);
        lblValore->setText(kZeroImporto);
    }
}

void TfrmImportaMagazzino::btnAggiornaClick()
{
    // Without a chosen line the user is warned and the dialog stays open.
    if (!NumeroScelto(lstRecords)) {
        MostraAvviso(kSelezione, TipoAvviso::Avviso);
        return;
    }
    // A blank quantity is read as 0, which passes the check and stores the stock unchanged.
    if (Taglia(txtQuant->text()).isEmpty())
        txtQuant->setText(kZero);
    // The row is known before the stock is touched: a pick for no row lowers nothing.
    const auto destinazione = Destinazione();
    // With no valid target row, the dialog closes without opening the archive.
    if (!destinazione) {
        Close();
        return;
    }
    // Worked out under the archive's lock, shown once it is let go: no box while another
    // workstation waits for it.
    std::optional<Scheda> articolo;
    bool eccessiva = false;
    try {
        FileArchivio file = ApriArchivio(kFileMagazzino, SchedaArticolo());
        // The re-read, the check of its line and the rewrite are one step for the other
        // workstations: a pick of the same article made meanwhile elsewhere has changed its line
        // (the stock is in it), so this one loads nothing and no decrement is lost.
        const FileArchivio::Tenuta tenuta(file);
        // m_righe.sceltaConClic decides whether the article is the one last clicked or the list's
        // current selection.
        auto scelto = ArticoloScelto(file, m_righe.sceltaConClic);
        if (scelto) {
            Scheda& scheda = scelto->first;
            // The stock is the one stored now, not the one the list showed.
            const auto quantita = LeggiNumeroEsteso(txtQuant->text());
            const auto giacenza = LeggiNumeroEsteso(scheda.Campo("Giacenza"));
            // A stock beyond the range of a double has no lowered stock to store.
            if (!quantita || !giacenza || !std::isfinite(double(*giacenza - *quantita)))
                throw std::runtime_error("stock or quantity is no number");
            // Stock 5 allows quantities from 0 to 5, and 5 leaves 0. A quantity of 6, or a
            // negative one, sets eccessiva and writes nothing.
            eccessiva = *quantita < 0 || *quantita > *giacenza;
            if (!eccessiva) {
                lblCodice->setText(scheda.Campo("Codice"));
                lblDescrizione->setText(scheda.Campo("Descrizione"));
                lblCosto->setText(scheda.Campo("Costo"));
                lblValore->setText(scheda.Campo("Valore"));
                lblPosizione->setText(QString::number(scelto->second));
                // A cost that is no number zeroes the labels, never the new stock.
                const QString nuova = GiacenzaScaricata(*giacenza, *quantita);
                lblGiacenza->setText(nuova);
                // Recomputes the value labels for the lowered stock, so the stored Valore matches
                // the new Giacenza.
                btnValoreClick();
                scheda.ImpostaCampo("Giacenza", nuova);
                scheda.ImpostaCampo("Valore", lblValore->text());
                // The record is rewritten at the number it was read from, while the hold is still
                // kept.
                file.Riscrivi(scelto->second, scheda);
                articolo = std::move(scheda);
            }
        }
    } catch (const std::exception&) {
        // The lock and the file were let go as the error left the block.
        MostraMessaggio(kErroreArchivio);
        return;
    }
    // The dialog stays open, so the quantity can be lowered or the other import used.
    if (eccessiva) {
        MostraAvviso(kQuantita, TipoAvviso::Avviso);
        return;
    }
    // An article changed since the list was made loads nothing, and the dialog closes.
    if (articolo)
        (*destinazione)(*articolo);
    Close();
}

void TfrmImportaMagazzino::btnNonAggiornareClick()
{
    if (!NumeroScelto(lstRecords)) {
        MostraAvviso(kSelezione, TipoAvviso::Avviso);
        return;
    }
    // No lock and no rewrite here: the article is only read, and the quantity field is ignored.
    const auto destinazione = Destinazione();
    std::optional<Scheda> articolo;
    // With no valid target row, the archive is not opened and the dialog just closes.
    if (destinazione) {
        try {
            FileArchivio file = ApriArchivio(kFileMagazzino, SchedaArticolo());
            if (auto scelto = ArticoloScelto(file))
                articolo = std::move(scelto->first);
        } catch (const std::exception&) {
            MostraMessaggio(kErroreArchivio);
            return;
        }
    }
    if (articolo)
        (*destinazione)(*articolo);
    Close();
}
