/*
 * Builds and runs the article record window of the warehouse archive on top of FinestraArchivio. A
 * field table creates the controls and ties them to record fields; the constructor then fetches by
 * name the controls it computes with, and adds the buttons, commands, exit normalisation and
 * required fields. The VAT rates are loaded into the rate list each time the window is shown.
 * Price with VAT and value are derived figures: Calcola, Scorpora and Calcola valore work them out
 * on demand. PrimaDiSalvare works them out again from price, rate, cost and rounded stock, and
 * returns false to refuse the save when they cannot be computed. The helpers aliquota and importo
 * are shared by all these paths.
 */
#include "archives/Magazzino.h"

#include "archives/AllegaCartella.h"

#include "archives/DatiPneumatici.h"
#include "archives/ExpMagazzino.h"
#include "archives/Giacenza.h"
#include "archives/SchedaArticolo.h"
#include "archives/Sottoscorta.h"
#include "archives/TrovaFornitori.h"
#include "archives/TrovaMagazzino.h"
#include "archives/ValoreTotale.h"
#include "common/Aspetto.h"
#include "common/Convenzioni.h"
#include "common/Testo.h"
#include "platform/ComboEdit.h"
#include "platform/Controlli.h"
#include "shell/AliquoteIva.h"
#include "common/Guida.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

namespace {
// Shown when Calcola or a save cannot work out the price with VAT.
const QString kCalcolaNonValido = QStringLiteral(
    "Attenzione: valori non validi.\r\n\r\nInserire correttamente il prezzo e l'aliquota IVA prima di premere il "
    "pulsante Calcola.");
// Shown when Scorpora cannot work out the net price.
const QString kScorporaNonValido = QStringLiteral(
    "Attenzione: valori non validi.\r\n\r\nInserire correttamente il prezzo IVA inclusa e l'aliquota IVA prima di "
    "premere il pulsante Scorpora.");
// The blank forms of an amount and of a whole count. They fill empty fields and replace fields
// that failed a computation.
const QString kZeroImporto = QStringLiteral("0,00");
const QString kZero = QStringLiteral("0");

// A command of this window's own in the shared command column.
using Gestore = void (FinestraArchivio::*)();
// The command table holds base-class member pointers. static_cast turns a TfrmMagazzino handler
// into one, which is only valid when it is called on a TfrmMagazzino, as this window's own table
// does.
Gestore proprio(void (TfrmMagazzino::*gestore)()) { return static_cast<Gestore>(gestore); }

// Only empty or all-blank text is replaced. Any other text, number or not, is left for the
// caller's own check.
void seVuoto(QLineEdit* campo, const QString& testo)
{
    if (Taglia(campo->text()).isEmpty())
        campo->setText(testo);
}

// A blank rate counts as no VAT.
std::optional<double> aliquota(const QString& testo)
{
    // For example, "" gives 0, "22" gives 22, and text that does not parse gives nothing.
    return Taglia(testo).isEmpty() ? std::optional<double>(0.0) : LeggiNumero(testo);
}

// A computed amount as the fields show it: its general form normalised to two decimals.
// A division by zero or an overflow has no amount.
std::optional<QString> importo(double valore)
{
    // A figure written only in exponent form (10^15 and beyond) is no amount of this window:
    // rewritten as one it would become zero.
    if (!std::isfinite(valore))
        return std::nullopt;
    const QString testo = TestoNumero(valore);
    // The general form is read back to test that it is a plain figure. One the reader rejects has
    // no amount.
    if (!LeggiNumero(testo))
        return std::nullopt;
    // The figure then gets two decimals, with "0,00" as the fallback text.
    return NormalizzaImportoTesto(testo, 2, kZeroImporto);
}
}  // namespace

const std::vector<FinestraArchivio::Campo>& TfrmMagazzino::Campi()
{
    // Built on the first call and shared by reference. The constructor creates the controls from
    // it and the import dialog's search builds its criteria from it, so renaming a control or
    // field affects both.
    static const std::vector<Campo> campi = {
        {"txtCodice", "Codice", "Codice articolo:", 80, 30, 220},
        {"txtTipologia", "Tipologia", "Tipologia:", 310, 30, 250},
        {"txtMarca", "Marca", "Marca:", 570, 30, 270},
        {"txtModello", "Modello", "Modello:", 80, 76, 300},
        {"txtDescrizione", "Descrizione", "Descrizione:", 390, 76, 450, Tasti::Vietati},
        {"txtAccessori", "Accessori", "Accessori:", 80, 122, 560},
        {"txtFornitore", "Fornitore", "Fornitore:", 80, 184, 330},
        {"txtRecapiti", "Recapiti", "Telefono preferenziale:", 440, 184, 200},
        {"txtData", "Data", "Data di acquisto:", 650, 184, 190},
        {"txtDocumento", "Documento", "Estremi documento di acquisto:", 80, 230, 370},
        {"txtOrdine", "Ordine", "Modalità di ordine merce:", 460, 230, 380},
        {"txtGiacenza", "Giacenza", "Giacenza:", 80, 300, 100, Tasti::Cifre},
        {"txtSottoscorta", "Sottoscorta", "Avviso sottoscorta n.", 266, 300, 80, Tasti::Cifre},
        {"txtCosto", "Costo", "Costo:", 460, 300, 120, Tasti::Importo},
        {"txtValore", "Valore", "Valore (costo x giacenza):", 590, 300, 130, Tasti::Importo},
        {"txtPrezzo", "Prezzo", "Prezzo:", 80, 356, 130, Tasti::Importo},
        {"txtPercIva", "PercIva", "Perc. IVA:", 220, 356, 90, Tasti::Elenco, Tipo::Combinato},
        {"txtPrezzo_con_Iva", "Prezzo_con_Iva", "Prezzo con IVA:", 340, 356, 130, Tasti::Importo},
        {"txtCollocazione", "Collocazione", "Collocazione in magazzino:", 80, 434, 760},
        {"txtNote", "Note", "Note:", 80, 480, 760},
        // Record fields with no control of their own on screen: the four "Altre informazioni"
        // and the carried folder fields.
        Campo::Nascosto("memConsumo", "Altezza"),
        Campo::Nascosto("memAderenza", "Larghezza"),
        Campo::Nascosto("memRumore", "Lunghezza"),
        Campo::Nascosto("memOnde", "Scadenza"),
        Campo::Nascosto("lblCartella", "Cartella"),
        Campo::Nascosto("lblCartellaDesc", "CartellaDesc"),
    };
    return campi;
}

TfrmMagazzino::TfrmMagazzino()
    : FinestraArchivio(QStringLiteral("frmMagazzino"),
                       Aspetto::TitoloFinestra(QStringLiteral("Magazzino Prodotti e Servizi")), kFileMagazzino,
                       SchedaArticolo(), TipoAvviso::Avviso)
{
    const std::pair<QRect, const char*> sezioni[] = {
        {QRect(8, 8, 840, 148), "sez_articolo"},   {QRect(8, 162, 840, 104), "sez_acquisto"},
        {QRect(8, 274, 840, 130), "sez_prezzi"},   {QRect(8, 412, 840, 104), "sez_magazzino"},
    };
    for (const auto& [rettangolo, immagine] : sezioni)
        Sezione(rettangolo, QLatin1String(immagine));
    // The controls must exist before the Controllo lookups below, which find them by object name.
    CreaCampi(Campi());
    Allegati();
    const std::pair<QLineEdit**, const char*> testi[] = {
        {&txtCodice, "txtCodice"},           {&txtDescrizione, "txtDescrizione"}, {&txtGiacenza, "txtGiacenza"},
        {&txtSottoscorta, "txtSottoscorta"}, {&txtCosto, "txtCosto"},             {&txtValore, "txtValore"},
        {&txtPrezzo, "txtPrezzo"},           {&txtPrezzo_con_Iva, "txtPrezzo_con_Iva"}, {&txtNote, "txtNote"},
    };
    for (const auto& [campo, nome] : testi)
        *campo = Controllo<QLineEdit>(QLatin1String(nome));
    // The rate is a combo edit, so it is fetched with its own type.
    txtPercIva = Controllo<ComboEdit>("txtPercIva");
    const std::pair<QLabel**, const char*> nascosti[] = {
        {&memConsumo, "memConsumo"}, {&memAderenza, "memAderenza"}, {&memRumore, "memRumore"},
        {&memOnde, "memOnde"},       {&lblCartella, "lblCartella"}, {&lblCartellaDesc, "lblCartellaDesc"},
    };
    for (const auto& [campo, nome] : nascosti)
        *campo = Controllo<QLabel>(QLatin1String(nome));

    // The clickable image beside the supplier field opens the supplier search.
    impFornitore = new Immagine(panContainer, QStringLiteral("impFornitore"), Aspetto::ImmagineComune("importa"),
                                QRect(414, 186, 22, 20));
    const struct {
        QPushButton** pulsante;
        const char* nome;
        const char* testo;
        QRect posizione;
    } pulsanti[] = {
        {&btnPneumatici, "btnPneumatici", "Altre informazioni", QRect(650, 120, 190, 28)},
        {&btnAggiungi, "btnAggiungi", "+", QRect(186, 300, 28, 24)},
        {&btnSottrai, "btnSottrai", "-", QRect(218, 300, 28, 24)},
        {&btnValore, "btnValore", "Calcola valore", QRect(726, 300, 114, 24)},
        {&btnCalcola, "btnCalcola", "Calcola", QRect(480, 356, 100, 24)},
        {&btnScorpora, "btnScorpora", "Scorpora", QRect(590, 356, 100, 24)},
    };
    // The six buttons are created on panContainer in bold nine-point type. The pointers they fill
    // are used by the action table below.
    for (const auto& p : pulsanti) {
        *p.pulsante = CreaPulsante(panContainer, QLatin1String(p.nome), QLatin1String(p.testo), p.posizione);
        (*p.pulsante)->setFont(Aspetto::Carattere(9, true));
    }
    auto* pezzi = new QLabel(QStringLiteral("pezzi rimasti."), panContainer);
    pezzi->setFont(Aspetto::Carattere(8));
    pezzi->setGeometry(352, 304, 100, 16);
    auto* percento = new QLabel(QStringLiteral("%"), panContainer);
    percento->setFont(Aspetto::Carattere(11, true));
    percento->setGeometry(314, 358, 20, 20);
    for (QLineEdit* campo : {txtGiacenza, txtSottoscorta})
        campo->setAlignment(Qt::AlignCenter);
    for (QLineEdit* campo : {txtCosto, txtValore, txtPrezzo, txtPrezzo_con_Iva})
        campo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The rate comes from the list; only its stored text has a width.
    LunghezzaMassima(txtPercIva, -1);

    QLabel** aliquote[] = {&memIva01, &memIva02, &memIva03};
    // Three hidden labels hold the rates that CaricaAliquote reads. They show "0,00" until the
    // window is first shown.
    for (int i = 0; i < 3; ++i) {
        *aliquote[i] = new QLabel(kZeroImporto, this);
        (*aliquote[i])->setObjectName(QStringLiteral("memIva0%1").arg(i + 1));
        (*aliquote[i])->hide();
    }

    impFornitore->RendiCliccabile();
    const struct {
        QWidget* controllo;
        const char* suggerimento;
        std::function<void()> azione;
    } azioni[] = {
        {impFornitore, "Importa i dati dall'archivio anagrafico dei fornitori.", [this] { impFornitoreClick(); }},
        {btnPneumatici, "Registra ulteriori informazioni sul prodotto corrente.", [this] { btnPneumaticiClick(); }},
        {btnAggiungi, "Aggiorna la giacenza aggiungendo una certa quantità.", [this] { btnAggiungiClick(); }},
        {btnSottrai, "Aggiorna la giacenza sottraendo una certa quantità.", [this] { btnSottraiClick(); }},
        {btnValore, "Calcola il valore totale della merce in magazzino moltiplicando il costo per la giacenza.",
         [this] { btnValoreClick(); }},
        {btnCalcola, "Calcola il prezzo IVA inclusa dell'articolo corrente in base all'aliquota indicata.",
         [this] { btnCalcolaClick(); }},
        {btnScorpora,
         "Scorpora il prezzo lordo dell'articolo corrente calcolando l'imponibile in base all'aliquota IVA indicata.",
         [this] { btnScorporaClick(); }},
    };
    for (const auto& a : azioni) {
        Suggerimento(a.controllo, QString::fromUtf8(a.suggerimento));
        // The table mixes the clickable image with push buttons. The image connects through its
        // own clicked signal, and every other entry is cast to QPushButton, so a new entry that is
        // not a button needs its own branch.
        if (auto* immagine = qobject_cast<Immagine*>(a.controllo))
            Collega(immagine, &Immagine::clicked, this, a.azione);
        else
            Collega(static_cast<QPushButton*>(a.controllo), &QPushButton::clicked, this, a.azione);
    }

    // Shared commands come by name from ComandoArchivio. Inventario and Sottoscorta bring their
    // own caption, tip and handler.
    Comandi({
        ComandoArchivio("cmdNuovo"),
        ComandoArchivio("cmdDuplica"),
        ComandoArchivio("cmdFile"),
        ComandoArchivio("cmdSalva"),
        ComandoArchivio("cmdTrova"),
        ComandoArchivio("cmdStampa"),
        ComandoArchivio("cmdPDF"),
        {"cmdWeb", "Inventario",
         "Visualizza l'inventario di magazzino con il valore totale degli articoli in giacenza.",
         proprio(&TfrmMagazzino::cmdWebClick)},
        {"cmdSottoscorta", "Sottoscorta", "Visualizza l'elenco dei materiali in esaurimento.",
         proprio(&TfrmMagazzino::cmdSottoscortaClick)},
        ComandoArchivio("cmdEsporta"),
        ComandoArchivio("cmdGuida"),
        ComandoArchivio("cmdEsci"),
    });

    AzzeraSelezione(txtPercIva);
    // Counts and amounts are normalised when the user leaves them, with "0" and "0,00" as their
    // fallback texts.
    for (QLineEdit* campo : {txtGiacenza, txtSottoscorta})
        AllUscita(campo, [campo] { NormalizzaIntero(campo, kZero); });
    for (QLineEdit* campo : {txtCosto, txtValore, txtPrezzo, txtPrezzo_con_Iva})
        AllUscita(campo, [campo] { NormalizzaImporto(campo, 2, kZeroImporto); });
    // Code and description each have the message shown when a save is attempted while they are
    // empty.
    Obbligatori({
        {txtCodice, QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il codice articolo.")},
        {txtDescrizione,
         QStringLiteral("Attenzione: per salvare la scheda è necessario indicare la descrizione dell'articolo.")},
    });
}

void TfrmMagazzino::FormShow()
{
    // The rates are read again on each show, before a new blank record is set up, so the list
    // follows the current rate settings.
    CaricaAliquote();
    cmdNuovoClick();
}

void TfrmMagazzino::CaricaAliquote()
{
    const AliquoteIva aliquote = LeggiAliquoteIva();
    QLabel* etichette[] = {memIva01, memIva02, memIva03};
    txtPercIva->clearItems();
    // Exactly three rates are taken, by index 0 to 2. The list holds their trimmed texts, and the
    // hidden labels hold them as read.
    for (int i = 0; i < 3; ++i) {
        etichette[i]->setText(aliquote[i]);
        txtPercIva->addItem(Taglia(etichette[i]->text()));
    }
}

void TfrmMagazzino::cmdNuovoClick()
{
    // The base clears the record. The figures then get zeros so that the computing buttons and the
    // save start from numbers.
    FinestraArchivio::cmdNuovoClick();
    for (QLineEdit* campo : {txtCosto, txtValore, txtPrezzo, txtPrezzo_con_Iva})
        campo->setText(kZeroImporto);
    for (QLineEdit* campo : {txtGiacenza, txtSottoscorta})
        campo->setText(kZero);
}

void TfrmMagazzino::cmdDuplicaClick()
{
    // The carried folder fields belong to the record they came with, like its attachments.
    if (!Taglia(lblPosizione->text()).isEmpty()) {
        lblCartella->clear();
        lblCartellaDesc->clear();
    }
    FinestraArchivio::cmdDuplicaClick();
}

bool TfrmMagazzino::PrimaDiSalvare()
{
    // Blank figures become zeros, so an emptied field is saved as zero instead of refusing the
    // save.
    for (QLineEdit* campo : {txtGiacenza, txtSottoscorta})
        seVuoto(campo, kZero);
    for (QLineEdit* campo : {txtCosto, txtValore, txtPrezzo, txtPrezzo_con_Iva})
        seVuoto(campo, kZeroImporto);

    // Stock and threshold are whole numbers on file.
    QString intere[2];
    QLineEdit* const contati[] = {txtGiacenza, txtSottoscorta};
    for (int i = 0; i < 2; ++i) {
        // For example, a stock typed as "7,6" becomes 8. Text that is not a number refuses the
        // save with the archive error.
        const auto v = LeggiNumero(contati[i]->text());
        if (!v) {
            MostraAvviso(kErroreArchivio, TipoAvviso::Avviso);
            return false;
        }
        intere[i] = TestoNumero(Arrotonda(*v, 0));
    }
    // The price with VAT and the value always follow price, rate, cost and stock. A record
    // whose figures cannot be worked out is not written, rather than written with zeros, and
    // every field keeps what the user typed.
    const auto prezzoConIva = PrezzoConIva();
    if (!prezzoConIva) {
        MostraAvviso(kCalcolaNonValido, TipoAvviso::Avviso);
        txtPrezzo_con_Iva->setFocus();
        return false;
    }
    // The value is worked out on the rounded stock that will be stored, not on the text still in
    // the field.
    const Valore valore = ValoreMerce(intere[0]);
    if (!valore.testo) {
        if (valore.numeri)
            AvvisoNonArchiviabile(txtValore);
        else
            MostraAvviso(kErroreArchivio, TipoAvviso::Avviso);
        txtCosto->setFocus();
        return false;
    }
    // Only here, after every check has passed, do the stock, threshold, price with VAT and value
    // get the forms that are stored.
    for (int i = 0; i < 2; ++i)
        contati[i]->setText(intere[i]);
    txtPrezzo_con_Iva->setText(*prezzoConIva);
    txtValore->setText(*valore.testo);
    return true;
}

std::optional<QString> TfrmMagazzino::PrezzoConIva() const
{
    // A price of 100 at 22% gives 22 of VAT and "122,00". A blank rate gives "100,00".
    const auto r = aliquota(txtPercIva->text());
    const auto p = LeggiNumero(txtPrezzo->text());
    // The price with VAT is read only to be sure it is a number: it is always recomputed.
    if (!r || !p || !LeggiNumero(txtPrezzo_con_Iva->text()))
        return std::nullopt;
    const double iva = *p * *r / 100;
    return importo(*p + iva);
}

std::optional<QString> TfrmMagazzino::PrezzoSenzaIva() const
{
    const auto r = aliquota(txtPercIva->text());
    const auto g = LeggiNumero(txtPrezzo_con_Iva->text());
    if (!r || !g)
        return std::nullopt;
    // For example, 122 with VAT at 22% gives 122×100/122 = 100, shown as "100,00". A rate of -100
    // makes the divisor zero, and importo rejects the infinite or undefined result.
    return importo((*g * 100) / (*r + 100));
}

TfrmMagazzino::Valore TfrmMagazzino::ValoreMerce(const QString& giacenza) const
{
    // The stock comes as text, so the save can pass its rounded stock and the button can pass the
    // field as typed.
    const auto costo = LeggiNumero(txtCosto->text());
    const auto pezzi = LeggiNumero(giacenza);
    // This path marks numeri false, which tells callers that the inputs are bad rather than the
    // product.
    if (!costo || !pezzi)
        return {std::nullopt, false};
    return {importo(*costo * *pezzi)};
}

void TfrmMagazzino::AzzeraPrezzi()
{
    // The rate is blanked, which aliquota reads as no VAT, and focus goes to the price with VAT
    // for a fresh entry.
    txtPrezzo->setText(kZeroImporto);
    txtPercIva->setText(QString());
    txtPrezzo_con_Iva->setText(kZeroImporto);
    txtPrezzo_con_Iva->setFocus();
}

void TfrmMagazzino::btnCalcolaClick()
{
    // Blank prices become zero first. The price with VAT must still be a number even though it is
    // overwritten.
    seVuoto(txtPrezzo, kZeroImporto);
    seVuoto(txtPrezzo_con_Iva, kZeroImporto);
    if (const auto g = PrezzoConIva()) {
        txtPrezzo_con_Iva->setText(*g);
        return;
    }
    MostraAvviso(kCalcolaNonValido, TipoAvviso::Avviso);
    AzzeraPrezzi();
}

void TfrmMagazzino::btnScorporaClick()
{
    // Only the price with VAT is filled when blank. The net price is never read here, only
    // overwritten.
    seVuoto(txtPrezzo_con_Iva, kZeroImporto);
    if (const auto p = PrezzoSenzaIva()) {
        txtPrezzo->setText(*p);
        return;
    }
    MostraAvviso(kScorporaNonValido, TipoAvviso::Avviso);
    AzzeraPrezzi();
}

void TfrmMagazzino::btnValoreClick()
{
    seVuoto(txtCosto, kZeroImporto);
    seVuoto(txtGiacenza, kZero);
    seVuoto(txtValore, kZeroImporto);
    // Here the value uses the stock as typed, unrounded, unlike PrimaDiSalvare. For example, 7,5
    // pieces at 2,00 give 15,00 now, but 16,00 once the save rounds the stock to 8.
    const Valore w = ValoreMerce(txtGiacenza->text());
    if (w.testo) {
        txtValore->setText(*w.testo);
        return;
    }
    // Cost and stock are numbers, but their product is no amount the value can hold: what
    // the user typed stays, for the user to mend.
    if (w.numeri) {
        AvvisoNonArchiviabile(txtValore);
        return;
    }
    // Cost or stock is not a number, so all three fields go back to zero.
    txtCosto->setText(kZeroImporto);
    txtGiacenza->setText(kZero);
    txtValore->setText(kZeroImporto);
}

// Both "+" and "-" open the same stock dialog and differ only in the mode text it shows.
void TfrmMagazzino::btnAggiungiClick() { ApriGiacenza(kQuantitaDaAggiungere); }

void TfrmMagazzino::btnSottraiClick() { ApriGiacenza(kQuantitaDaSottrarre); }

void TfrmMagazzino::ApriGiacenza(const QString& modo)
{
    seVuoto(txtGiacenza, kZero);
    // The stock dialog lives on the stack for its modal run. It starts with the current stock,
    // nothing to add, and a total equal to that stock.
    TfrmGiacenza giacenza(this);
    const QString attuale = Taglia(txtGiacenza->text());
    giacenza.lblAggiunta->setText(modo);
    giacenza.txtGiacenza->setText(attuale);
    giacenza.txtAggiunta->setText(kZero);
    giacenza.txtTotale->setText(attuale);
    MostraModale(&giacenza);
}

// The article search and, below, the supplier search are opened in mode "magazzino".
void TfrmMagazzino::cmdTrovaClick() { ApriInModo<TfrmTrovaMagazzino>(QStringLiteral("magazzino")); }
void TfrmMagazzino::cmdEsportaClick() { Apri<TfrmExpMagazzino>(); }
void TfrmMagazzino::cmdWebClick() { Apri<TfrmValoreTotale>(); }
void TfrmMagazzino::cmdSottoscortaClick() { Apri<TfrmSottoscorta>(); }

void TfrmMagazzino::cmdFileClick() { ApriAllegati(this, QStringLiteral("magazzino"), lblFile, lblDesc); }

void TfrmMagazzino::impFornitoreClick() { ApriInModo<TfrmTrovaFornitori>(QStringLiteral("magazzino")); }

// The dialog shows and writes back the hidden fields it stands for.
void TfrmMagazzino::btnPneumaticiClick() { Apri<TfrmDatiPneumatici>(); }

std::vector<RigaScheda> TfrmMagazzino::RigheScheda() const
{
    // Each row pairs an optional caption with a pattern that names controls in braces, as in
    // "{txtSottoscorta} pezzi rimasti". The order differs from the field table, and the four
    // hidden extra fields are printed with their own captions.
    return CompilaScheda({
        {{}, "{txtCodice}"},
        {{}, "{txtTipologia}"},
        {{}, "{txtMarca}"},
        {{}, "{txtModello}"},
        {{}, "{txtDescrizione}"},
        {{}, "{txtAccessori}"},
        {{}, "{txtFornitore}"},
        {{}, "{txtRecapiti}"},
        {"Data acquisto:", "{txtData}"},
        {"Documento acquisto:", "{txtDocumento}"},
        {"Modalità ordine merce:", "{txtOrdine}"},
        {{}, "{txtGiacenza}"},
        {{}, "{txtCosto}"},
        {{}, "{txtValore}"},
        {"Preavviso sottoscorta:", "{txtSottoscorta} pezzi rimasti"},
        {{}, "{txtPrezzo}"},
        {"Aliquota IVA:", "{txtPercIva}"},
        {{}, "{txtPrezzo_con_Iva}"},
        {{}, "{txtCollocazione}"},
        {"Altezza:", "{memConsumo}"},
        {"Larghezza:", "{memAderenza}"},
        {"Lunghezza:", "{memRumore}"},
        {"Scadenza:", "{memOnde}"},
        {{}, "{txtNote}"},
    });
}

void TfrmMagazzino::cmdGuidaClick() { MostraGuida(this, Guida()); }

const ArgomentoGuida& TfrmMagazzino::Guida()
{
    // Built once on the first call and returned by reference on every later call.
    static const ArgomentoGuida argomento{
        QStringLiteral("App Magazzino Prodotti e Servizi"),
        {
            QStringLiteral("L'app Magazzino Prodotti e Servizi raccoglie le schede dei prodotti e dei servizi che il "
                           "negozio vende o tiene in magazzino. Serve anche a velocizzare la compilazione di "
                           "preventivi, contratti e documenti di trasporto, nei quali i dati di un articolo si "
                           "importano con un clic."),
            QStringLiteral("Per inserire una nuova scheda premere Nuovo, compilare i campi (il codice articolo e la "
                           "descrizione sono obbligatori) e premere Salva. Per modificare una scheda, richiamarla con "
                           "le frecce in basso a destra o con il pulsante Trova, apportare le modifiche e premere "
                           "Salva."),
            QStringLiteral("Il pulsante Duplica serve per gli articoli con dati simili: richiamare la scheda già in "
                           "archivio, premere Duplica, modificare i dati che cambiano e premere Salva. La scheda di "
                           "partenza resta invariata."),
            QStringLiteral("Ogni scheda contiene codice, tipologia, marca, modello, descrizione e accessori "
                           "dell'articolo, i dati del fornitore e dell'acquisto, i prezzi, la giacenza, la "
                           "collocazione in magazzino e le note. Il pulsante \"Altre informazioni\" permette di "
                           "registrare altezza, larghezza, lunghezza e scadenza."),
            QStringLiteral("Il campo Giacenza indica la quantità presente in magazzino; i pulsanti \"+\" e \"-\" "
                           "accanto al campo la aggiornano aggiungendo o sottraendo una certa quantità. Anche "
                           "preventivi, contratti e documenti di trasporto aggiornano la giacenza quando vi si "
                           "importa un articolo."),
            QStringLiteral("Il pulsante Calcola ricava il prezzo IVA inclusa dal prezzo e dall'aliquota IVA scelta; "
                           "il pulsante Scorpora ricava il prezzo senza IVA dal prezzo IVA inclusa; il pulsante "
                           "Calcola valore moltiplica il costo per la giacenza. Al salvataggio della scheda il prezzo "
                           "con IVA e il valore vengono ricalcolati."),
            QStringLiteral("Nel campo \"Avviso sottoscorta\" si indica il numero di pezzi al di sotto del quale un "
                           "articolo è in esaurimento: il pulsante Sottoscorta elenca gli articoli la cui giacenza è "
                           "scesa fino a quel numero."),
            QStringLiteral("Il campo Note può contenere parole chiave che aiutano a ritrovare la scheda con la "
                           "ricerca."),
            QStringLiteral("Il pulsante Trova cerca le schede in archivio anche con una parte della chiave, su più "
                           "campi alla volta: vengono elencati gli articoli che soddisfano tutti i filtri compilati. "
                           "L'elenco si può stampare e un doppio clic su una voce richiama la scheda."),
            QStringLiteral("Il pulsante Inventario elenca gli articoli che hanno un valore e mostra il valore totale "
                           "della merce in giacenza; anche questo elenco si può stampare."),
            QStringLiteral("Con il pulsante \"Allega file\" si possono allegare alla scheda fino a tre file di "
                           "qualsiasi tipo, ciascuno con la sua descrizione."),
            QStringLiteral("La scheda si può stampare o salvare in formato PDF, e con il pulsante \"Esporta "
                           "archivio\" l'intero archivio si può esportare in un file di Microsoft Excel."),
        }};
    return argomento;
}
