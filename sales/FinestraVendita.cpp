/*
 * Runs the contracts and quotes screen. One window class, set up by a TipoVendita record, builds a
 * header of fields bound to the record, a conditions page, and a goods page of rows spread over
 * five panels of ten. It then wires commands, required fields and tab order. FinestraArchivio
 * creates the controls from the field tables, and this class fetches them back by object name to
 * style and connect them, so the order of construction matters. Editing an amount makes its row's
 * results stale; btnCalcolaTotFatturaClick recomputes every row and the three totals, and
 * PrimaDiSalvare runs it before checking field widths.
 */
#include "sales/FinestraVendita.h"

#include "archives/ImportaMagazzino.h"
#include "archives/TrovaClienti.h"
#include "common/Aspetto.h"
#include "common/Convenzioni.h"
#include "common/Guida.h"
#include "common/PagineRighe.h"
#include "common/RigheDocumento.h"
#include "common/Testo.h"
#include "platform/Cartella.h"
#include "platform/ComboEdit.h"
#include "platform/Controlli.h"
#include "platform/ErroreFile.h"
#include "platform/FileIni.h"
#include "platform/Orologio.h"
#include "sales/ExpVendite.h"
#include "sales/ImpEsenzioneIva.h"
#include "sales/SchedaVendita.h"
#include "sales/StampaVendita.h"
#include "sales/TrovaVendite.h"
#include "shell/AliquoteIva.h"
#include "shell/Calendario.h"
#include "shell/ControlloFiscale.h"
#include "shell/Logo.h"
#include "shell/Numerazione.h"

#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <cmath>

// The contract kind: window name, title, archive file, number label, the two mode strings,
// numbering section and dialog title, the two required-field warnings, the import flag and the
// command and arrow tooltips. Its import flag is true, unlike the quote kind's, and the export
// window tells the two kinds apart by comparing addresses with this object.
const TipoVendita kContratti{
    "frmContratti",
    "Contratti per vendita mobili e beni di arredamento",
    "Archivio_Contratti.pro",
    "Contratto n.",
    "contratti",
    "contratti_data",
    "Numerazione Contratti di Vendita",
    " Impostazione inizio numerazione Contratti di Vendita",
    "Attenzione: è obbligatorio indicare il numero progressivo attribuito al contratto di vendita.",
    "Attenzione: è obbligatorio indicare la data di emissione del contratto di vendita.",
    true,
    "Prepara la schermata per l'emissione di un nuovo contratto di vendita.",
    "Salva in archivio il contratto di vendita corrente.",
    "Trova un contratto di vendita in archivio.",
    "Stampa il fronte del contratto di vendita corrente.",
    "Stampa il retro del contratto di vendita corrente.",
    "Esporta i contratti di vendita in archivio in un file di Microsoft Excel.",
    "Imposta il numero iniziale per la numerazione dei contratti di vendita.",
    {"Visualizza il primo contratto di vendita in archivio.",
     "Visualizza il contratto di vendita precedente in archivio.",
     "Visualizza il contratto di vendita successivo in archivio.",
     "Visualizza l'ultimo contratto di vendita in archivio."},
};

// The same layout for quotes. Its import flag is false, so the quote window has no Importa
// preventivo command.
const TipoVendita kPreventivi{
    "frmPreventivi",
    "Preventivi per vendita mobili e beni di arredamento",
    "Archivio_Preventivi.pro",
    "Preventivo n.",
    "preventivi",
    "preventivi_data",
    "Numerazione Preventivi",
    " Impostazione inizio numerazione preventivi",
    "Attenzione: è obbligatorio indicare il numero progressivo attribuito al preventivo.",
    "Attenzione: è obbligatorio indicare la data di emissione del preventivo.",
    false,
    "Prepara la schermata per l'emissione di un nuovo preventivo.",
    "Salva in archivio il preventivo corrente.",
    "Trova un preventivo in archivio.",
    "Stampa il fronte del preventivo corrente.",
    "Stampa il retro del preventivo corrente.",
    "Esporta i preventivi in archivio in un file di Microsoft Excel.",
    "Imposta il numero iniziale per la numerazione dei preventivi.",
    {"Visualizza il primo preventivo in archivio.", "Visualizza il preventivo precedente in archivio.",
     "Visualizza il preventivo successivo in archivio.", "Visualizza l'ultimo preventivo in archivio."},
};

namespace {

using Campo = FinestraArchivio::Campo;
using Tasti = FinestraArchivio::Tasti;

// The header fields in record order, which is also the tab order. No header field moves the
// focus on Enter; the code fields take digits and letters, the amounts digits and the comma.
std::vector<Campo> CampiIntestazione(const TipoVendita& tipo)
{
    // Numero through TelVen sit on the header panel and the rest on the conditions page. Each x
    // and y is measured inside its panel, which is why y 26 occurs on both.
    const QString testa = QStringLiteral("panIntestazione"), pagina = QStringLiteral("panCondizioni");
    // Every header field gets the Testo type, and only the key mode varies, defaulting to Liberi.
    const auto campo = [](const char* nome, const char* record, const char* etichetta, const QString& pannello,
                          int x, int y, int larghezza, Tasti tasti = Tasti::Liberi) {
        return Campo{QLatin1String(nome), QLatin1String(record), QString::fromUtf8(etichetta), x, y, larghezza,
                     tasti, FinestraArchivio::Tipo::Testo, false, pannello};
    };
    // The constructor slots the two section buttons into the tab chain after the fifth entry
    // (TelVen). Adding or moving entries above that point changes where the buttons land.
    return {
        campo("txtNumero", "Numero", tipo.etichettaNumero, testa, 12, 26, 120, Tasti::Alfanumerico),
        campo("txtData", "Data", "Data emissione:", testa, 142, 26, 110),
        campo("txtVenditore", "Venditore", "Venditore:", testa, 292, 26, 290),
        campo("txtIndirizzoVen", "IndirizzoVen", "Indirizzo:", testa, 12, 72, 360),
        campo("txtTelVen", "TelVen", "Tel.", testa, 382, 72, 200),
        campo("txtCognome", "Cognome", "Cognome:", pagina, 12, 26, 180),
        campo("txtNome", "Nome", "Nome:", pagina, 202, 26, 180),
        campo("txtDitta", "Ditta", "Denominazione Ditta:", pagina, 392, 26, 200),
        campo("txtRecapito", "Recapito", "Telefono preferenziale:", pagina, 628, 26, 200),
        campo("txtIndirizzoRes", "IndirizzoRes", "Residente in Via / Piazza e numero civico:", pagina, 12, 84, 300),
        campo("txtProvRes", "ProvRes", "Prov.", pagina, 322, 84, 44, Tasti::Alfanumerico),
        campo("txtComuneRes", "ComuneRes", "Comune di residenza:", pagina, 376, 84, 200),
        campo("txtCapRes", "CapRes", "CAP:", pagina, 586, 84, 64),
        campo("txtCodFisc", "CodFisc", "Codice fiscale:", pagina, 660, 84, 150, Tasti::Alfanumerico),
        campo("txtOggetto", "Oggetto",
              "Mobili e beni di arredamento oggetto della compravendita (descrizione sintetica):", pagina, 12, 142,
              540),
        campo("txtNote", "Note", "Note:", pagina, 562, 142, 266),
        campo("txtTermine", "Termine", "Termine di consegna concordato:", pagina, 12, 200, 260),
        campo("txtLuogo", "Luogo", "Luogo di consegna:", pagina, 282, 200, 300),
        campo("txtInterno", "Interno", "Interno:", pagina, 592, 200, 70),
        campo("txtPiano", "Piano", "Piano:", pagina, 672, 200, 70),
        campo("txtScala", "Scala", "Scala:", pagina, 752, 200, 76),
        campo("txtPagamento", "Pagamento", "Modalità di pagamento:", pagina, 12, 258, 260),
        campo("txtPrezzo", "Prezzo", "Prezzo totale:", pagina, 282, 258, 110, Tasti::Importo),
        campo("txtAcconto", "Acconto", "Acconto:", pagina, 402, 258, 110, Tasti::Importo),
        campo("txtSaldo", "Saldo", "Saldo:", pagina, 522, 258, 110, Tasti::Importo),
        campo("txtMisure", "Misure", "Misure:", pagina, 642, 258, 186),
        campo("txtProgettazione", "Progettazione", "Progettazione:", pagina, 12, 316, 404),
        campo("txtDisegni", "Disegni", "Disegni e distinte:", pagina, 424, 316, 404),
        campo("txtTrasporto", "Trasporto", "Trasporto:", pagina, 12, 374, 264),
        campo("txtLavori", "Lavori", "Lavori di laboratorio:", pagina, 286, 374, 264),
        campo("txtMurarie", "Murarie", "Opere murarie:", pagina, 560, 374, 268),
        campo("txtMontaggio", "Montaggio", "Montaggio:", pagina, 12, 432, 264),
        campo("txtIdrauliche", "Idrauliche", "Opere idrauliche:", pagina, 286, 432, 264),
        campo("txtElettriche", "Elettriche", "Opere elettriche:", pagina, 560, 432, 268),
    };
}

// The columns of a goods row on screen, in record order; the warehouse button sits
// between the description and the unit price.
struct ColonnaRiga {
    const char* etichetta;   // the heading above the column
    // Offset from the left edge of the row's panel, and width, both in pixels.
    int x, larghezza;
    Qt::Alignment allineamento;
    bool calcolata;          // written by the totals only: read-only
};
// Indexed by CampoRiga and kept in step with kColonneVendita: CampiRighe and CreaRiga walk the two
// tables with the same index c, so the eight entries must stay in record column order.
const ColonnaRiga kColonneRiga[] = {
    {"Quant.", 32, 66, Qt::AlignCenter, false},
    {"Descrizione bene o servizio:", 102, 204, Qt::AlignLeft | Qt::AlignVCenter, false},
    {"Prezzo unitario:", 336, 100, Qt::AlignRight | Qt::AlignVCenter, false},
    {"% Sc.", 440, 50, Qt::AlignCenter, false},
    {"Imponibile:", 494, 100, Qt::AlignRight | Qt::AlignVCenter, true},
    {"% IVA:", 598, 76, Qt::AlignLeft | Qt::AlignVCenter, false},
    {"Esenz.", 678, 40, Qt::AlignCenter, true},
    {"Prezzo totale:", 722, 112, Qt::AlignRight | Qt::AlignVCenter, true},
};
// The warehouse button sits in the gap between the description, which ends at 102 + 204 = 306, and
// the unit price at 336; with width 22 it ends at 332.
constexpr int kXImporta = 310;
constexpr int kRighePagina = 10;
// The area that the conditions page and the goods page both occupy. Only one of them is shown at a
// time.
constexpr QRect kPagina(8, 116, 840, 544);
// Rows restart at the top of each panel: rows 1 and 11 both sit at y 26, and row 10 at 26 + 32 × 9
// = 314.
int yRiga(int riga) { return 26 + 32 * ((riga - 1) % kRighePagina); }

// The column names of the record as the controls carry them.
enum CampoRiga { Quant, DescBene, PrezzoUni, PercSconto, Imponibile, PercIva, Esenz, PrezzoTot };

// The fields of the fifty rows, column by column as the record holds them: binding in this
// order loads each row's VAT rate before its exemption and total.
std::vector<Campo> CampiRighe()
{
    // Each control gets the name "txt" followed by the row-numbered record field name. Row r goes
    // to panel number (r - 1) / 10 + 1, so row 23 lands on the third panel.
    std::vector<Campo> campi;
    for (int c = 0; c < int(std::size(kColonneVendita)); ++c) {
        for (int r = 1; r <= kRigheVendita; ++r) {
            Campo campo{Numerato(QStringLiteral("txt") + QLatin1String(kColonneVendita[c].campo), r),
                        Numerato(QLatin1String(kColonneVendita[c].campo), r), QString(), kColonneRiga[c].x, yRiga(r),
                        kColonneRiga[c].larghezza};
            campo.invio = false;
            campo.pannello = Numerato(QStringLiteral("panLinee"), (r - 1) / kRighePagina + 1);
            // The description uses the Vietati key mode. The VAT rate becomes a combo with the
            // Elenco mode, and it is the one row field that is not a QLineEdit.
            if (c == DescBene)
                campo.tasti = Tasti::Vietati;
            if (c == PercIva) {
                campo.tipo = FinestraArchivio::Tipo::Combinato;
                campo.tasti = Tasti::Elenco;
            }
            campi.push_back(campo);
        }
    }
    // The three totals are bound to the record through hidden labels. CreaBeni later moves the
    // grand total into view.
    for (const char* totale : {"AllImponibile", "AllImposta", "TotFattura"})
        campi.push_back(Campo::Nascosto(QStringLiteral("lbl") + QLatin1String(totale), QLatin1String(totale)));
    return campi;
}

// A column's heading as a message names it: "Prezzo unitario", "Quant.".
QString NomeColonna(CampoRiga c)
{
    // One trailing colon is dropped, so the message and the on-screen heading share one source.
    QString nome = QString::fromUtf8(kColonneRiga[c].etichetta);
    if (nome.endsWith(u':'))
        nome.chop(1);
    return nome;
}

// A row number in the form Numerato gives it with an empty prefix. It is used for object names and
// for the mode strings handed to dialogs.
QString due(int n) { return Numerato(QString(), n); }

// A label at a fixed rectangle, in 8-point regular text unless told otherwise.
QLabel* etichetta(QWidget* genitore, const QString& testo, const QRect& r, int punti = 8, bool grassetto = false)
{
    auto* l = new QLabel(testo, genitore);
    l->setFont(Aspetto::Carattere(punti, grassetto));
    l->setGeometry(r);
    return l;
}

// A hidden label used as storage: other code reads its text, such as the VAT rates and the
// numbering start.
QLabel* nascosta(QWidget* genitore, const char* nome, const QString& testo)
{
    auto* l = new QLabel(testo, genitore);
    l->setObjectName(QLatin1String(nome));
    l->hide();
    return l;
}

// A named panel at r. With sfondo set, a Rettangolo filling the whole panel draws the section
// background behind its fields. The line panels are made without it.
QWidget* pannello(QWidget* genitore, const QString& nome, const QRect& r, QLabel* panInfo, bool sfondo = true)
{
    auto* p = new QWidget(genitore);
    p->setObjectName(nome);
    p->setGeometry(r);
    if (sfondo)
        new Rettangolo(p, QString(), QRect(QPoint(0, 0), r.size()), Aspetto::kSezione, Aspetto::kBordoSezione);
    SvuotaSuggerimentoSopra(p, panInfo);
    return p;
}

// The vendor block shared by contracts and quotes.
const QString kFileFisco = QStringLiteral("Lunaria_Fisco.ini");
// The section of the fiscal ini file that FormShow reads and FormClose writes, under the three
// keys of BloccoVenditore.
const QString kDatiVenditore = QStringLiteral("Dati Venditore");

// A whole number in 64 bits: optional minus, digits; nothing when it is not one or does not fit.
std::optional<qint64> Intero64(const QString& testo)
{
    // The text is trimmed first. An empty text, a lone "-" or any character that is not a digit
    // gives nothing, and "+5" is refused for its plus sign.
    const QString t = Taglia(testo);
    const bool meno = t.startsWith(u'-');
    const QString cifre = meno ? t.mid(1) : t;
    if (cifre.isEmpty() || !SoloCifre(cifre))
        return std::nullopt;
    qint64 n = 0;
    for (QChar c : cifre)
        if (__builtin_mul_overflow(n, 10, &n) || __builtin_add_overflow(n, c.unicode() - u'0', &n))
            return std::nullopt;
    return meno ? -n : n;
}

// A new document's number: the start value of its kind plus the documents already stored, in
// 64 bits; nothing when the start is no whole number or the sum does not fit.
std::optional<qint64> ProssimoNumero(const QString& inizio, int conta)
{
    // A start of "100" with 7 stored documents gives 107, and "1" with none gives 1. If the start
    // is not a whole number or the sum leaves 64 bits, the result is nothing, and cmdNuovoClick
    // then shows the archive error.
    const std::optional<qint64> n = Intero64(inizio);
    qint64 numero = 0;
    if (!n || __builtin_add_overflow(*n, qint64(conta), &numero))
        return std::nullopt;
    return numero;
}

}  // namespace

FinestraVendita::FinestraVendita(const TipoVendita& tipo)
    : FinestraArchivio(QLatin1String(tipo.finestra), Aspetto::TitoloFinestra(QString::fromUtf8(tipo.titolo)),
                       QLatin1String(tipo.file), SchedaVendita(), TipoAvviso::Errore),
      m_tipo(tipo)
{
    // The panels first: the field table places its fields in them.
    panIntestazione = pannello(panContainer, QStringLiteral("panIntestazione"), QRect(8, 8, 612, 100), panInfo);
    // Both pages take kPagina. The goods page starts hidden, so the conditions page is on view
    // first, matching the disabled Condizioni button.
    panCondizioni = pannello(panContainer, QStringLiteral("panCondizioni"), kPagina, panInfo);
    panBeni = pannello(panContainer, QStringLiteral("panBeni"), kPagina, panInfo);
    panBeni->hide();
    // Five line panels inside the goods page, each holding ten rows. Only the first is visible
    // until PagineRighe switches pages.
    for (int p = 0; p < 5; ++p) {
        panLinee[p] = pannello(panBeni, Numerato(QStringLiteral("panLinee"), p + 1),
                               QRect(0, 0, kPagina.width(), 350), panInfo, false);
        panLinee[p]->setVisible(p == 0);
    }

    // The header table is kept because CreaIntestazione and the tab chain below walk it again.
    const std::vector<Campo> intestazione = CampiIntestazione(tipo);
    // Header fields are created with the B highlight style. The style is then reset, so the row
    // fields get none.
    StileCampi(StileEvidenza::B);
    CreaCampi(intestazione);
    StileCampi(std::nullopt);
    CreaCampi(CampiRighe());
    // The number field's caption is renamed after creation, so later lookups by that name find it.
    Didascalia(QStringLiteral("txtNumero"))->setObjectName(QStringLiteral("lblCampo001"));
    // These three fetch created controls by name, so they must follow both CreaCampi calls.
    // CreaBeni also needs the line panels made above.
    CreaIntestazione(intestazione);
    CreaCondizioni();
    CreaBeni();

    // Three hidden labels hold the VAT rates offered in every row's list. FormShow fills them and
    // CaricaAliquoteIva copies them into the combos.
    memIva = {nascosta(this, "memIva01", QStringLiteral("0,00")), nascosta(this, "memIva02", QStringLiteral("0,00")),
              nascosta(this, "memIva03", QStringLiteral("0,00"))};
    // Holds the numbering start that cmdNuovoClick reads back.
    lblInizio = nascosta(this, "lblInizio", QStringLiteral("1"));
    // Never seen, yet able to take the focus: a hidden widget cannot.
    btnFocus = CreaPulsante(panContainer, QStringLiteral("btnFocus"), QString(), QRect(0, 0, 0, 0));
    // With ClickFocus, tabbing never stops on the button, yet setFocus still works; cmdSalvaClick
    // relies on that.
    btnFocus->setFocusPolicy(Qt::ClickFocus);

    // The command column.
    using G = void (FinestraArchivio::*)();
    // Command order is button order: Nuovo, Salva and Trova, then the optional import, then print
    // front, print back, export, numbering, help and exit. The static_cast gives a FinestraVendita
    // member the base's member-pointer type, and it is only ever called on this object.
    std::vector<Comando> comandi{
        {"cmdNuovo", "Nuovo", tipo.suggNuovo, &FinestraArchivio::cmdNuovoClick},
        {"cmdSalva", "Salva", tipo.suggSalva, &FinestraArchivio::cmdSalvaClick},
        {"cmdTrova", "Trova", tipo.suggTrova, &FinestraArchivio::cmdTrovaClick},
    };
    // Only a kind with the import flag set, the contracts, gets the import command, placed right
    // after Trova.
    if (tipo.importa)
        comandi.push_back({"cmdImporta", "Importa preventivo", "Importa i dati da un preventivo di vendita.",
                           static_cast<G>(&FinestraVendita::cmdImportaClick)});
    comandi.insert(comandi.end(),
                   {
                       {"cmdStampaFronte", "Stampa fronte", tipo.suggStampaFronte,
                        static_cast<G>(&FinestraVendita::cmdStampaFronteClick)},
                       {"cmdStampaRetro", "Stampa retro", tipo.suggStampaRetro,
                        static_cast<G>(&FinestraVendita::cmdStampaRetroClick)},
                       {"cmdEsporta", "Esporta archivio", tipo.suggEsporta, &FinestraArchivio::cmdEsportaClick},
                       {"cmdNumerazione", "N. Numerazione", tipo.suggNumerazione,
                        static_cast<G>(&FinestraVendita::cmdNumerazioneClick)},
                       {"cmdGuida", "Guida", "Visualizza la guida in linea.", &FinestraArchivio::cmdGuidaClick},
                       {"cmdEsci", "Esci", "Esci da questa schermata di lavoro.", &FinestraArchivio::cmdEsciClick},
                   });
    Comandi(comandi);
    // The arrow buttons come from the base class and are found by name. Their tooltips are taken
    // from the kind in first, previous, next, last order.
    const char* frecce[] = {"cmdPrimo", "cmdIndietro", "cmdAvanti", "cmdUltimo"};
    for (int i = 0; i < 4; ++i)
        Suggerimento(findChild<QWidget*>(QLatin1String(frecce[i])), QString::fromUtf8(tipo.suggFrecce[i]));

    PrimoCampo(txtCognome);
    // The third member of an entry reveals the field before the warning sends the user to it. The
    // customer fields bring back the conditions page, and the first row's fields show goods page 0
    // without moving focus. The header fields need none because they stay visible.
    const auto condizioni = [this] { MostraCondizioni(); };
    const auto riga1 = [this] { MostraBeni(0, false); };
    Obbligatori({
        {txtNumero, QString::fromUtf8(tipo.avvisoNumero)},
        {txtData, QString::fromUtf8(tipo.avvisoData)},
        {txtVenditore, QStringLiteral("Attenzione: è obbligatorio indicare il venditore.")},
        {txtCognome, QStringLiteral("Attenzione: è obbligatorio indicare il cognome del cliente."), condizioni},
        {txtNome, QStringLiteral("Attenzione: è obbligatorio indicare il nome del cliente."), condizioni},
        {txtOggetto, QStringLiteral("Attenzione: è obbligatorio indicare l'oggetto della compravendita."), condizioni},
        {righe[0].txtQuant,
         QStringLiteral("Attenzione: è obbligatorio compilare il campo della quantità nella prima linea relativa ai "
                        "beni e servizi forniti."),
         riga1},
        {righe[0].txtDescBene,
         QStringLiteral("Attenzione: è obbligatorio compilare il campo della descrizione nella prima linea relativa "
                        "ai beni e servizi forniti."),
         riga1},
        {righe[0].txtPrezzoUni,
         QStringLiteral("Attenzione: è obbligatorio compilare il campo del prezzo unitario nella prima linea "
                        "relativa ai beni e servizi forniti."),
         riga1},
    });

    // Tab: the header, the page buttons, the conditions, then the rows in screen order.
    std::vector<QWidget*> ordine;
    // Once five header fields are in (Numero through TelVen), the two section buttons are
    // inserted. Tab therefore goes from the header to the section buttons before the conditions.
    for (const Campo& c : intestazione) {
        ordine.push_back(Controllo(c.nome));
        if (ordine.size() == 5)
            ordine.insert(ordine.end(), {btnCondizioni, btnBeni});
    }
    // The rows follow in order, each across its eight fields from left to right, and the paging
    // and total buttons close the chain.
    for (const RigaVendita& r : righe)
        ordine.insert(ordine.end(), {r.txtQuant, r.txtDescBene, r.txtPrezzoUni, r.txtPercSconto, r.txtImponibile,
                                     r.txtPercIva, r.txtEsenz, r.txtPrezzoTot});
    ordine.insert(ordine.end(), {btnIndietro, btnAvanti, btnCalcolaTotFattura});
    // Each pair links a widget to the next one, so the chain has exactly the order of the vector.
    for (size_t i = 1; i < ordine.size(); ++i)
        setTabOrder(ordine[i - 1], ordine[i]);
}

FinestraVendita::~FinestraVendita() = default;

void FinestraVendita::CreaIntestazione(const std::vector<Campo>& intestazione)
{
    // Alphanumeric fields are turned to capitals as they are typed. Amount fields (Prezzo,
    // Acconto, Saldo) are right-aligned and normalised when the user leaves them, with "0,00"
    // given as the default text.
    for (const Campo& c : intestazione) {
        auto* e = Controllo<QLineEdit>(c.nome);
        if (c.tasti == Tasti::Alfanumerico) {
            ForzaMaiuscolo(e, Momento::Digitazione);
        } else if (c.tasti == Tasti::Importo) {
            e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            AllUscita(e, [e] { NormalizzaImportoDocumento(e, 4, QStringLiteral("0,00")); });
        }
    }
    // Pointers are fetched only now, after CreaCampi has made the controls, because Controllo
    // finds them by object name.
    txtNumero = Controllo<QLineEdit>(QStringLiteral("txtNumero"));
    txtData = Controllo<QLineEdit>(QStringLiteral("txtData"));
    txtVenditore = Controllo<QLineEdit>(QStringLiteral("txtVenditore"));
    txtIndirizzoVen = Controllo<QLineEdit>(QStringLiteral("txtIndirizzoVen"));
    txtTelVen = Controllo<QLineEdit>(QStringLiteral("txtTelVen"));
    txtCognome = Controllo<QLineEdit>(QStringLiteral("txtCognome"));
    txtNome = Controllo<QLineEdit>(QStringLiteral("txtNome"));
    txtOggetto = Controllo<QLineEdit>(QStringLiteral("txtOggetto"));
    txtCodFisc = Controllo<QLineEdit>(QStringLiteral("txtCodFisc"));
    txtNumero->setAlignment(Qt::AlignCenter);
    txtData->setAlignment(Qt::AlignCenter);
    // The date cannot be typed. txtDataKeyDown clears it on Backspace or Delete and opens the
    // calendar on any other key.
    txtData->setReadOnly(true);
    AlTasto(txtData, [this](TastoPremuto& t) { txtDataKeyDown(t); });

    impData = Pulsante(panIntestazione, "impData", QStringLiteral(":/sales/immagini/calendario.svg"),
                       QRect(256, 26, 24, 24), "Seleziona una data dal calendario.", [this] { impDataClick(); });
    btnLogo = Pulsante(panIntestazione, "btnLogo", QStringLiteral(":/sales/immagini/logo.svg"),
                       QRect(586, 26, 24, 24), "Carica il logo della Ditta emittente.", [this] { btnLogoClick(); });

    // The two buttons switch pages. The one for the page on view is disabled, and the conditions
    // page is the one on view at start.
    panSezioni = pannello(panContainer, QStringLiteral("panSezioni"), QRect(628, 8, 220, 100), panInfo);
    btnCondizioni = CreaPulsante(panSezioni, QStringLiteral("btnCondizioni"),
                                 QStringLiteral("Condizioni contrattuali"), QRect(13, 14, 194, 32));
    btnBeni = CreaPulsante(panSezioni, QStringLiteral("btnBeni"), QStringLiteral("Beni e servizi"),
                           QRect(13, 54, 194, 32));
    btnCondizioni->setEnabled(false);
    for (QPushButton* b : {btnCondizioni, btnBeni})
        b->setCursor(Qt::PointingHandCursor);
    Suggerimento(btnCondizioni, QStringLiteral("Visualizza la sezione relativa alle condizioni contrattuali."));
    Suggerimento(btnBeni, QStringLiteral("Visualizza la sezione relativa ai dati dei beni e servizi."));
    Collega(btnCondizioni, &QPushButton::clicked, this, [this] { btnCondizioniClick(); });
    Collega(btnBeni, &QPushButton::clicked, this, [this] { btnBeniClick(); });
}

void FinestraVendita::CreaCondizioni()
{
    // The customer import sits beside the company field at x 596, and the tax code check sits to
    // the right of the tax code.
    impCliente = Pulsante(panCondizioni, "impCliente", Aspetto::ImmagineComune("importa"), QRect(596, 26, 24, 24),
                          "Importa i dati dall'archivio anagrafico dei clienti.", [this] { impClienteClick(); });
    btnCodFisc = Pulsante(panCondizioni, "btnCodFisc", Aspetto::ImmagineComune("controlla"), QRect(814, 84, 24, 24),
                          "Controlla il codice fiscale.", [this] { btnCodFiscClick(); });
}

// A clickable image with a tooltip whose click runs the given action. It is shared by the header,
// conditions and row buttons.
Immagine* FinestraVendita::Pulsante(QWidget* genitore, const char* nome, const QString& risorsa, const QRect& r,
                                    const char* suggerimento, std::function<void()> azione)
{
    auto* b = new Immagine(genitore, QLatin1String(nome), risorsa, r);
    b->RendiCliccabile();
    Suggerimento(b, QString::fromUtf8(suggerimento));
    Collega(b, &Immagine::clicked, this, std::move(azione));
    return b;
}

void FinestraVendita::CreaBeni()
{
    // Each of the five line panels gets its own copy of the headings at y 6, above the first row
    // at y 26.
    for (int p = 0; p < 5; ++p)
        for (const ColonnaRiga& c : kColonneRiga)
            etichetta(panLinee[p], QString::fromUtf8(c.etichetta), QRect(c.x, 6, 200, 16));
    // Rows are finished only after CreaCampi, because CreaRiga fetches each row field by name.
    for (int r = 1; r <= kRigheVendita; ++r)
        CreaRiga(r);

    btnIndietro = CreaPulsante(panBeni, QStringLiteral("btnIndietro"), QStringLiteral("<< Indietro"),
                               QRect(8, 370, 116, 28));
    lblScorri = etichetta(panBeni, QStringLiteral("-----  Linee da 1 a 10  -----"), QRect(128, 370, 220, 28), 9, true);
    lblScorri->setObjectName(QStringLiteral("lblScorri"));
    lblScorri->setAlignment(Qt::AlignCenter);
    btnAvanti = CreaPulsante(panBeni, QStringLiteral("btnAvanti"), QStringLiteral("Avanti >>"),
                             QRect(352, 370, 116, 28));
    btnCalcolaTotFattura = CreaPulsante(panBeni, QStringLiteral("btnCalcolaTotFattura"),
                                        QStringLiteral("Calcola Totale >>"), QRect(478, 370, 150, 28));
    lblAllImponibile = Controllo<QLabel>(QStringLiteral("lblAllImponibile"));
    lblAllImposta = Controllo<QLabel>(QStringLiteral("lblAllImposta"));
    // The grand total is the one total on view, beside its button.
    lblTotFattura = Controllo<QLabel>(QStringLiteral("lblTotFattura"));
    // The label was made hidden by CampiRighe's entry. It is moved into the goods page after its
    // button, which ends at 478 + 150 = 628, while the other two totals stay hidden.
    lblTotFattura->setParent(panBeni);
    // Wide enough for the longest total a record holds.
    lblTotFattura->setGeometry(634, 370, 198, 28);
    lblTotFattura->setFont(Aspetto::Carattere(12, true));
    lblTotFattura->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Aspetto::ColoreTesto(lblTotFattura, Aspetto::kTestoCalcolato);
    lblTotFattura->show();
    // "---" marks a total that has not been computed. Any edit that makes a row stale puts it
    // back.
    for (QLabel* totale : {lblAllImponibile, lblAllImposta, lblTotFattura})
        totale->setText(QStringLiteral("---"));
    // The goods page starts on its first page, which has no previous page.
    btnIndietro->setEnabled(false);
    for (QPushButton* b : {btnIndietro, btnAvanti, btnCalcolaTotFattura})
        b->setCursor(Qt::PointingHandCursor);
    Suggerimento(btnIndietro, QStringLiteral("Visualizza la pagina precedente dell'elenco dei beni e servizi."));
    Suggerimento(btnAvanti, QStringLiteral("Visualizza la pagina successiva dell'elenco dei beni e servizi."));
    Suggerimento(btnCalcolaTotFattura, QStringLiteral("Calcola il totale degli importi in fattura IVA inclusa."));
    Collega(btnIndietro, &QPushButton::clicked, this, [this] { btnIndietroClick(); });
    Collega(btnAvanti, &QPushButton::clicked, this, [this] { btnAvantiClick(); });
    Collega(btnCalcolaTotFattura, &QPushButton::clicked, this, [this] { btnCalcolaTotFatturaClick(); });

    // PagineRighe is given the five panels, the ten rows per page, both paging buttons and the
    // line label. Its callback turns a row number into the field that receives focus: row r's
    // quantity.
    m_pagine = std::make_unique<PagineRighe>(std::vector<QWidget*>(panLinee.begin(), panLinee.end()), kRighePagina,
                                             btnIndietro, btnAvanti, lblScorri,
                                             [this](int riga) { return righe[riga - 1].txtQuant; });
}

// Row r: its number and warehouse button, and the look of the fields the table made.
void FinestraVendita::CreaRiga(int r)
{
    // Row r is righe[r - 1] on panel (r - 1) / 10. Row 15, for example, is on the second panel at
    // y 26 + 32 × 4 = 154.
    RigaVendita& riga = righe[r - 1];
    QWidget* pagina = panLinee[(r - 1) / kRighePagina];
    const int y = yRiga(r);
    const QString nn = due(r);
    // The row number, such as "15.", sits right-aligned in the 28 pixels to the left of the
    // quantity.
    riga.lblRiga = etichetta(pagina, QString::number(r) + QLatin1Char('.'), QRect(2, y + 4, 28, 18), 10, true);
    riga.lblRiga->setObjectName(QStringLiteral("lblRiga") + nn);
    riga.lblRiga->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Aspetto::ColoreTesto(riga.lblRiga, Aspetto::kTestoCalcolato);
    // The lambda captures r, so each row's button imports into its own row.
    riga.impLinea = Pulsante(pagina, ("impLinea" + nn).toLatin1().constData(), Aspetto::ImmagineComune("importa"),
                             QRect(kXImporta, y + 1, 22, 22), "Importa i dati dal magazzino.",
                             [this, r] { impLineaClick(r); });

    // Indexed by CampoRiga. The null slot is the VAT rate, which is a ComboEdit rather than a
    // QLineEdit and is handled apart in the loop.
    QLineEdit** campi[] = {&riga.txtQuant,      &riga.txtDescBene, &riga.txtPrezzoUni, &riga.txtPercSconto,
                           &riga.txtImponibile, nullptr,           &riga.txtEsenz,     &riga.txtPrezzoTot};
    const QFont carattere = Aspetto::Carattere(10, true);
    for (int c = 0; c < int(std::size(kColonneVendita)); ++c) {
        const QString nome = QStringLiteral("txt") + Numerato(QLatin1String(kColonneVendita[c].campo), r);
        if (!campi[c]) {
            riga.txtPercIva = Controllo<ComboEdit>(nome);
            riga.txtPercIva->setFont(carattere);
            continue;
        }
        QLineEdit* e = *campi[c] = Controllo<QLineEdit>(nome);
        e->setFont(carattere);
        e->setAlignment(kColonneRiga[c].allineamento);
        // Columns marked calcolata (taxable amount, exemption, total) cannot be edited by hand.
        e->setReadOnly(kColonneRiga[c].calcolata);
    }
    for (QLineEdit* risultato : {riga.txtImponibile, riga.txtPrezzoTot})
        Aspetto::ColoreTesto(risultato, Aspetto::kTestoCalcolato);
    // The amounts: every key makes the row's results stale, leaving the field normalises it.
    const auto invalida = [this, r] { InvalidaRiga(r); };
    // All three share the row's invalidation. The unit price passes 4 where the quantity and the
    // discount pass 2.
    CampoImportoRiga(riga.txtQuant, 2, invalida);
    CampoImportoRiga(riga.txtPrezzoUni, 4, invalida);
    CampoImportoRiga(riga.txtPercSconto, 2, invalida);
    // The exemption field, read-only, still receives keys, and txtEsenzKeyDown turns them into
    // clearing or into the chooser.
    AlTasto(riga.txtEsenz, [this, r](TastoPremuto& t) { txtEsenzKeyDown(r, t); });
    // A rate is chosen, never typed; its change, by code too, invalidates the row's total. The
    // selection is reset on entering the field and on each press of its arrow.
    AzzeraSelezione(riga.txtPercIva);
    LunghezzaMassima(riga.txtPercIva, -1);   // a rate has no length limit, unlike its record field
    riga.txtPercIva->setWheelChoosing(true);
    Collega(riga.txtPercIva->findChild<QToolButton*>(), &QToolButton::pressed, this,
            [combo = riga.txtPercIva] { combo->setItemIndex(-1); });
    // Typing, selection and picking from the list all run the same handler. A repeated call only
    // clears again.
    Collega(riga.txtPercIva, &ComboEdit::textChanged, this, [this, r] { txtPercIvaChange(r); });
    Collega(riga.txtPercIva, &ComboEdit::selectionChanged, this, [this, r] { txtPercIvaChange(r); });
    Collega(riga.txtPercIva, &ComboEdit::itemChosen, this, [this, r] { txtPercIvaChange(r); });
}

// A rate change clears only the row's total, because the taxable amount does not depend on the
// rate. A rate that is not blank also clears the exemption, while a blank rate leaves it.
void FinestraVendita::txtPercIvaChange(int r)
{
    RigaVendita& riga = righe[r - 1];
    riga.txtPrezzoTot->clear();
    lblTotFattura->setText(QStringLiteral("---"));
    if (!Taglia(riga.txtPercIva->text()).isEmpty())
        riga.txtEsenz->clear();
}

// Quantity, price and discount all feed the taxable amount, so both results and the grand total
// are cleared. The warehouse import calls this too, for the row it fills.
void FinestraVendita::InvalidaRiga(int r)
{
    righe[r - 1].txtImponibile->clear();
    righe[r - 1].txtPrezzoTot->clear();
    lblTotFattura->setText(QStringLiteral("---"));
}

// Deleting keys clear the field, the arrows are let through, and any other key opens the exemption
// chooser modally. The chooser's memory label carries this kind's mode and the row, as in
// "esenz_contratti_" followed by the row number.
void FinestraVendita::txtEsenzKeyDown(int r, TastoPremuto& tasto)
{
    switch (tasto.Tasto()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        righe[r - 1].txtEsenz->clear();
        break;
    case Qt::Key_Left:
    case Qt::Key_Right:
        break;
    default: {
        TfrmImpEsenzioneIva esenzioni(this);
        esenzioni.lblMemory->setText(QStringLiteral("esenz_") + QLatin1String(m_tipo.modo) + u'_' + due(r));
        MostraModale(&esenzioni);
    }
    }
}

// Every row's list is refilled with the three stored rates, trimmed. This happens when the form
// shows and each time the goods button is pressed.
void FinestraVendita::CaricaAliquoteIva()
{
    for (RigaVendita& riga : righe) {
        riga.txtPercIva->clearItems();
        for (QLabel* aliquota : memIva)
            riga.txtPercIva->addItem(Taglia(aliquota->text()));
    }
}

void FinestraVendita::MostraCondizioni()
{
    btnCondizioni->setEnabled(false);
    btnBeni->setEnabled(true);
    panCondizioni->show();
    panBeni->hide();
}

// conFuoco is passed to PagineRighe::Mostra. Callers that only reveal a field pass false and set
// the focus themselves.
void FinestraVendita::MostraBeni(int pagina, bool conFuoco)
{
    btnCondizioni->setEnabled(true);
    btnBeni->setEnabled(false);
    panCondizioni->hide();
    panBeni->show();
    m_pagine->Mostra(pagina, conFuoco);
}

void FinestraVendita::btnCondizioniClick()
{
    MostraCondizioni();
    txtCognome->setFocus();
}

// The rates are reloaded from the hidden labels before the page shows, so each list matches them.
void FinestraVendita::btnBeniClick()
{
    CaricaAliquoteIva();
    MostraBeni(0, true);
}

void FinestraVendita::btnIndietroClick() { m_pagine->Indietro(); }

void FinestraVendita::btnAvantiClick() { m_pagine->Avanti(); }

// Reveals the page holding a field before focusing it. A row field switches to its panel unless
// that page is already on view, a conditions field shows the conditions page, and a total label
// shows the goods page at its current page. Header fields stay visible and need nothing.
void FinestraVendita::VaiAlCampo(QWidget* campo)
{
    for (int p = 0; p < int(panLinee.size()); ++p)
        if (campo->parentWidget() == panLinee[p] && (panBeni->isHidden() || m_pagine->Pagina() != p))
            MostraBeni(p, false);
    if (campo->parentWidget() == panCondizioni)
        MostraCondizioni();
    // The totals are labels of the goods page.
    if (qobject_cast<QLabel*>(campo) && panBeni->isHidden())
        MostraBeni(m_pagine->Pagina(), false);
    campo->setFocus();
}

// The base clear empties every bound field. The vendor texts are saved first and put back, the
// three amounts restart at "0,00" and the totals at "---".
void FinestraVendita::PulisciScheda()
{
    MostraCondizioni();
    // The vendor block is kept from document to document.
    std::vector<std::pair<QLineEdit*, QString>> venditore;
    for (const auto& [chiave, campo] : BloccoVenditore())
        venditore.emplace_back(campo, campo->text());
    FinestraArchivio::PulisciScheda();
    for (const auto& [campo, testo] : venditore)
        campo->setText(testo);
    for (const char* importo : {"txtPrezzo", "txtAcconto", "txtSaldo"})
        findChild<QLineEdit*>(QLatin1String(importo))->setText(QStringLiteral("0,00"));
    for (QLabel* totale : {lblAllImponibile, lblAllImposta, lblTotFattura})
        totale->setText(QStringLiteral("---"));
}

// Pairs each ini key with its field. The same order serves FormShow, FormClose and PulisciScheda.
std::array<std::pair<QString, QLineEdit*>, 3> FinestraVendita::BloccoVenditore() const
{
    return {{{QStringLiteral("Venditore"), txtVenditore},
             {QStringLiteral("Indirizzo"), txtIndirizzoVen},
             {QStringLiteral("Telefono"), txtTelVen}}};
}

// Vendor fields are read from the vendor section of the fiscal ini file, and a missing key gives
// empty text. The rates are loaded next, then the lists, then a clean sheet, which keeps the
// vendor just loaded.
void FinestraVendita::FormShow()
{
    const FileIni ini(PercorsoDati(kFileFisco));
    for (const auto& [chiave, campo] : BloccoVenditore())
        campo->setText(ini.LeggiStringa(kDatiVenditore, chiave, QString()));
    const AliquoteIva aliquote = LeggiAliquoteIva();
    for (int i = 0; i < 3; ++i)
        // A rate that is no number counts as unset.
        memIva[i]->setText(LeggiNumero(aliquote[i]) ? aliquote[i] : AliquotaPredefinita(i));
    CaricaAliquoteIva();
    PulisciScheda();
}

// Writes back the trimmed vendor texts. A write failure only warns, and the base close runs either
// way.
void FinestraVendita::FormClose()
{
    try {
        FileIni ini(PercorsoDati(kFileFisco));
        for (const auto& [chiave, campo] : BloccoVenditore())
            ini.ScriviStringa(kDatiVenditore, chiave, Taglia(campo->text()));
    } catch (const std::exception&) {
        // The user is never kept in the window: the warning, then the main window.
        AvvisaImpostazioniNonSalvate();
    }
    FinestraArchivio::FormClose();
}

// The start is read again on each press, so a change made through N. Numerazione applies to the
// next document.
void FinestraVendita::cmdNuovoClick()
{
    lblInizio->setText(LeggiInizioNumerazione(QString::fromUtf8(m_tipo.sezioneNumerazione)));
    int conta = -1;
    ConArchivio([&](FileArchivio& file) { conta = file.Conta(); });
    // conta stays -1 when the archive callback does not run, and then the sheet is left untouched.
    if (conta < 0)
        return;
    PulisciScheda();
    // The proposed number is the start plus the stored count: a start of "1" with 12 documents
    // proposes 13. The date is today's.
    const std::optional<qint64> numero = ProssimoNumero(lblInizio->text(), conta);
    if (!numero) {
        MostraAvviso(kErroreArchivio, TipoAvviso::Errore);
        return;
    }
    txtNumero->setText(QString::number(*numero));
    txtData->setText(ScriviData(Oggi()));
    txtCognome->setFocus();
}

void FinestraVendita::cmdSalvaClick()
{
    // The field being edited is left first, so an amount typed last is normalised before it is read.
    btnFocus->setFocus();
    FinestraArchivio::cmdSalvaClick();
}

namespace {

// A field whose text is not a number, or whose value has no finite double, named in the
// warning that stops the totals; `riga` is 0 for a document total.
struct NonNumero {
    // The field to reveal, the column name as the warning shows it, and the row number.
    QWidget* campo;
    QString nome;
    int riga;
};

// Reads through LeggiNumeroEsteso. A text with no value, or whose value is infinite or NaN as a
// double, throws a NonNumero for this field and row, which btnCalcolaTotFatturaClick catches.
long double numero(QWidget* campo, const QString& testo, CampoRiga colonna, int riga)
{
    // A text beyond the range of a double ("1E400") is no amount either.
    const std::optional<long double> v = LeggiNumeroEsteso(testo);
    if (!v || !std::isfinite(double(*v)))
        throw NonNumero{campo, NomeColonna(colonna), riga};
    return *v;
}

// A computed amount's text; an infinity or a NaN stops the computation at the field it was meant for.
QString importo(double valore, int decimali, const NonNumero& dove)
{
    // ScriviImporto's conversion error becomes a NonNumero for the field the amount was meant for.
    try {
        return ScriviImporto(valore, decimali);
    } catch (const ErroreConversione&) {
        throw dove;
    }
}

}  // namespace

// Every operation runs in 80 bits and each stored result is rounded to a double, as the
// amounts in the archives were computed; the totals add up the rows' texts as shown.
bool FinestraVendita::btnCalcolaTotFatturaClick()
{
    // Everything is computed before anything is written: a text that is no number, or an
    // amount beyond the range of a double, leaves the rows and the three totals as they were.
    struct Risultato {
        // The texts to write into a row, and whether the row was computed. Only computed rows have
        // their fields written.
        QString imponibile, totale;
        bool calcolata = false;
    };
    // One slot per row, indexed r - 1 like righe.
    std::array<Risultato, kRigheVendita> risultati;
    QString testoTotale, testoImponibile, testoImposta;
    try {
        for (int r = 1; r <= kRigheVendita; ++r) {
            const RigaVendita& riga = righe[r - 1];
            Risultato& esito = risultati[r - 1];
            QString quant = Taglia(riga.txtQuant->text());
            QString prezzo = Taglia(riga.txtPrezzoUni->text());
            if (quant.isEmpty() && prezzo.isEmpty()) {
                // A row left out keeps its results, and they count.
                esito.imponibile = riga.txtImponibile->text();
                esito.totale = riga.txtPrezzoTot->text();
                continue;
            }
            esito.calcolata = true;
            // A row with only one of quantity or price gets the other by default, quantity 1,00 or
            // price 0,00. On success the defaults are also written into the row.
            if (quant.isEmpty())
                quant = QStringLiteral("1,00");
            if (prezzo.isEmpty())
                prezzo = QStringLiteral("0,00");
            const QString sconto = Taglia(riga.txtPercSconto->text());
            // A blank discount is 0. The discount is narrowed to double, while price and quantity
            // reach ImportoNettoRiga as long double.
            const double d = sconto.isEmpty() ? 0 : double(numero(riga.txtPercSconto, sconto, PercSconto, r));
            const long double p = numero(riga.txtPrezzoUni, prezzo, PrezzoUni, r);
            const long double q = numero(riga.txtQuant, quant, Quant, r);
            const double t = ImportoNettoRiga(p, q, d);
            esito.imponibile = importo(t, 4, {riga.txtImponibile, NomeColonna(Imponibile), r});
            const QString aliquota = Taglia(riga.txtPercIva->text());
            const double v = aliquota.isEmpty() ? 0 : double(numero(riga.txtPercIva, aliquota, PercIva, r));
            // VAT is taxable × rate / 100 in long double, then rounded to double. A taxable 100 at
            // rate 22 gives 22 and a row total of 122.
            const double a = double(static_cast<long double>(t) * v / 100);
            esito.totale = importo(double(static_cast<long double>(t) + a), 4,
                                   {riga.txtPrezzoTot, NomeColonna(PrezzoTot), r});
        }

        // The grand total in five sums of ten rows, each sum in 80 bits. A sum beyond a double
        // names the row whose total took it there.
        std::array<double, kRigheVendita> totali{};
        // Row totals are read back from the texts about to be written, so the grand total adds
        // exactly what will be shown. Blank totals count as 0.
        for (int r = 1; r <= kRigheVendita; ++r)
            if (!Taglia(risultati[r - 1].totale).isEmpty())
                totali[r - 1] = double(numero(righe[r - 1].txtPrezzoTot, risultati[r - 1].totale, PrezzoTot, r));
        double totale = 0;
        // The totals are added ten at a time onto the running total in long double, then rounded
        // to double after each group.
        for (int dieci = 0; dieci < kRigheVendita; dieci += 10) {
            long double somma = totale;
            int oltre = 0;
            // oltre keeps the row at which the sum's double value last went out of range, and
            // resets if a later row brings it back. With rows 3 and 4 at 1e308, it becomes 4; a
            // row 5 at -1e308 makes it 0 again. Each group starts from a finite total, so a group
            // that ends out of range always has oltre set.
            for (int k = dieci; k < dieci + 10; ++k) {
                const bool finita = std::isfinite(double(somma));
                somma += totali[k];
                if (finita && !std::isfinite(double(somma)))
                    oltre = k + 1;
                else if (!finita && std::isfinite(double(somma)))
                    oltre = 0;
            }
            totale = double(somma);
            if (!std::isfinite(totale))
                throw NonNumero{righe[oltre - 1].txtPrezzoTot, NomeColonna(PrezzoTot), oltre};
        }
        // Each total is rounded as soon as it is known, so that none is written unless all three can be.
        const auto arrotonda = [this](const QString& testo, const char* nome) {
            try {
                return ArrotondaImporto(testo, 2);
            } catch (const ErroreConversione&) {
                throw NonNumero{lblTotFattura, QString::fromUtf8(nome), 0};
            }
        };
        // The grand total's unrounded text is kept because the VAT is derived from it.
        const QString testoGenerale = TestoNumero(totale);
        testoTotale = arrotonda(testoGenerale, "Totale");
        double imponibile = 0;
        // The taxable sum is built in double, one row at a time. An overflow names the row whose
        // amount caused it.
        for (int r = 1; r <= kRigheVendita; ++r) {
            if (Taglia(risultati[r - 1].imponibile).isEmpty())
                continue;
            imponibile = double(imponibile + numero(righe[r - 1].txtImponibile, risultati[r - 1].imponibile,
                                                    Imponibile, r));
            if (!std::isfinite(imponibile))
                throw NonNumero{righe[r - 1].txtImponibile, NomeColonna(Imponibile), r};
        }
        testoImponibile = arrotonda(TestoNumero(imponibile), "Totale imponibile");
        // The VAT: the grand total through its text, less the taxable sum as a double.
        testoImposta = arrotonda(TestoNumero(double(*LeggiNumeroEsteso(testoGenerale) - imponibile)), "Totale IVA");
    } catch (const NonNumero& e) {
        // The warning names the column and, inside the rows, adds " della linea 7" for row 7. The
        // field is then revealed and focused, and the method reports failure.
        const QString dove = e.riga ? QStringLiteral(" della linea %1").arg(e.riga) : QString();
        MostraAvviso(QStringLiteral("Attenzione: il campo \"%1\"%2 non contiene un numero valido.").arg(e.nome, dove),
                     TipoAvviso::Avviso);
        VaiAlCampo(e.campo);
        return false;
    }
    // Results are written only now. Computed rows get their defaults filled in and both results,
    // and skipped rows keep what they had.
    for (int r = 0; r < kRigheVendita; ++r) {
        if (!risultati[r].calcolata)
            continue;
        if (Taglia(righe[r].txtQuant->text()).isEmpty())
            righe[r].txtQuant->setText(QStringLiteral("1,00"));
        if (Taglia(righe[r].txtPrezzoUni->text()).isEmpty())
            righe[r].txtPrezzoUni->setText(QStringLiteral("0,00"));
        righe[r].txtImponibile->setText(risultati[r].imponibile);
        righe[r].txtPrezzoTot->setText(risultati[r].totale);
    }
    lblAllImponibile->setText(testoImponibile);
    lblAllImposta->setText(testoImposta);
    lblTotFattura->setText(testoTotale);
    return true;
}

bool FinestraVendita::PrimaDiSalvare()
{
    // A failed computation has already warned and focused its field, so saving simply stops.
    if (!btnCalcolaTotFatturaClick())
        return false;
    // A number the record would store cut to another value is refused; a cut that keeps the
    // value (trailing zeros) is the stored field's usual way.
    struct Importo {
        QString controllo;
        QString nome;   // as the warning names it
        int riga;       // 0 outside the rows
    };
    // The checks run in this order and the first refused value is reported: the three conditions
    // amounts, then each row's six numeric fields row by row, then the three totals. Descriptions
    // and exemptions are not checked.
    std::vector<Importo> importi{
        {QStringLiteral("txtPrezzo"), QStringLiteral("Prezzo totale"), 0},
        {QStringLiteral("txtAcconto"), QStringLiteral("Acconto"), 0},
        {QStringLiteral("txtSaldo"), QStringLiteral("Saldo"), 0},
    };
    for (int r = 1; r <= kRigheVendita; ++r)
        for (CampoRiga c : {Quant, PrezzoUni, PercSconto, Imponibile, PercIva, PrezzoTot})
            importi.push_back(
                {QStringLiteral("txt") + Numerato(QLatin1String(kColonneVendita[c].campo), r), NomeColonna(c), r});
    importi.insert(importi.end(), {{QStringLiteral("lblAllImponibile"), QStringLiteral("Totale imponibile"), 0},
                                   {QStringLiteral("lblAllImposta"), QStringLiteral("Totale IVA"), 0},
                                   {QStringLiteral("lblTotFattura"), QStringLiteral("Totale"), 0}});
    for (const Importo& i : importi) {
        // The limit is the record width of the field bound to this control, and the value is the
        // control's current text.
        if (!TaglioAlteraNumero(Valore(i.controllo), SchedaVendita().Larghezza(RigaCampo(i.controllo).campo)))
            continue;
        const QString dove = i.riga ? QStringLiteral(" della linea %1").arg(i.riga) : QString();
        MostraAvviso(QStringLiteral("Attenzione: il valore del campo \"%1\"%2 è troppo lungo per essere archiviato.")
                         .arg(i.nome, dove),
                     TipoAvviso::Avviso);
        VaiAlCampo(Controllo(i.controllo));
        return false;
    }
    return true;
}

void FinestraVendita::txtDataKeyDown(TastoPremuto& tasto)
{
    // Every key is swallowed, so the date changes only by clearing or through the calendar.
    tasto.Ingoia();
    if (tasto.Tasto() == Qt::Key_Backspace || tasto.Tasto() == Qt::Key_Delete)
        txtData->clear();
    else
        impDataClick();
}

// Opens the calendar in this kind's date mode, "contratti_data" or "preventivi_data".
void FinestraVendita::impDataClick() { ApriInModo<TfrmCalendario>(QString::fromUtf8(m_tipo.modoData)); }

void FinestraVendita::cmdNumerazioneClick()
{
    ApriNumerazione(this, QString::fromUtf8(m_tipo.modo), QString::fromUtf8(m_tipo.titoloNumerazione));
}

void FinestraVendita::btnLogoClick() { Apri<TfrmLogo>(); }
void FinestraVendita::impClienteClick() { ApriInModo<TfrmTrovaClienti>(QString::fromUtf8(m_tipo.modo)); }
// The search gets both the mode and the kind, so it looks in this window's own archive.
void FinestraVendita::cmdTrovaClick() { ApriInModo<TfrmTrovaVendite>(QString::fromUtf8(m_tipo.modo), m_tipo); }
void FinestraVendita::cmdEsportaClick() { Apri<TfrmExpVendite>(m_tipo); }
void FinestraVendita::cmdStampaFronteClick() { Apri<TfrmStampaFronte>(m_tipo); }
void FinestraVendita::cmdStampaRetroClick() { Apri<TfrmStampaRetro>(m_tipo); }
// The contract imports a quote: the search runs over the quotes and delivers in this window's mode.
void FinestraVendita::cmdImportaClick() { ApriInModo<TfrmTrovaVendite>(QString::fromUtf8(m_tipo.modo), kPreventivi); }

// The import is told the window name, the "linea" prefix, the row count, which row field takes
// which article field, and the callback that invalidates each row it fills. The memory label then
// names the target row, "linea" followed by the row number.
void FinestraVendita::impLineaClick(int r)
{
    // A picked article gives the row its description, price and rate; the row's results are
    // then stale, as after a typed price.
    TfrmImportaMagazzino pick(this, {QLatin1String(m_tipo.finestra),
                                     QStringLiteral("linea"),
                                     kRigheVendita,
                                     {{"txtDescBene", "Descrizione"}, {"txtPrezzoUni", "Prezzo"}, {"txtPercIva", "PercIva"}},
                                     [this](int riga) { InvalidaRiga(riga); }});
    pick.lblMemory->setText(QStringLiteral("linea") + due(r));
    MostraModale(&pick);
}

void FinestraVendita::btnCodFiscClick() { ApriControlloFiscale(this, txtCodFisc); }

void FinestraVendita::cmdGuidaClick() { MostraGuida(this, Guida()); }

// Built once and shared by both kinds, since the help covers quotes and contracts together.
const ArgomentoGuida& FinestraVendita::Guida()
{
    static const ArgomentoGuida argomento{
        QStringLiteral("App Preventivi e Contratti"),
        {
            QStringLiteral("Le app Preventivi e Contratti servono a compilare e stampare i preventivi e i contratti "
                           "per la vendita di mobili e beni di arredamento. Un preventivo richiesto dal cliente può "
                           "diventare in seguito un contratto: basta importarne i dati nella schermata dei contratti."),
            QStringLiteral("Per emettere un nuovo documento premere Nuovo, che propone il numero e la data, compilare "
                           "i campi e premere Salva. Per modificare un documento già in archivio, richiamarlo con le "
                           "frecce o con Trova, apportare le modifiche e premere Salva. I dati dell'acquirente si "
                           "importano dall'archivio dei clienti con il pulsante accanto alla denominazione della "
                           "ditta; i dati del venditore restano memorizzati quando si esce dalla schermata."),
            QStringLiteral("Il fronte del documento riporta una descrizione sintetica dei mobili e dei beni oggetto "
                           "della compravendita; il retro ne riporta l'elenco dettagliato, con quantità, prezzi, "
                           "sconti, aliquote IVA e totali, compilato nella sezione \"Beni e servizi\"."),
            QStringLiteral("Nei campi si indicano il venditore con indirizzo e telefono, l'acquirente con il telefono "
                           "preferenziale, il codice fiscale, la residenza e il luogo di consegna, l'acconto versato, "
                           "il saldo, il termine di consegna concordato, le modalità di pagamento e le note."),
            QStringLiteral("I campi dei servizi (progettazione, lavori di laboratorio, opere elettriche, murarie e "
                           "idrauliche, trasporto e montaggio) descrivono ciascun servizio con il suo prezzo."),
            QStringLiteral("Nel campo \"Disegni e distinte\" si indicano i disegni e le distinte allegati con il loro "
                           "numero di pagine; nel campo \"Misure\" chi ha rilevato le misure dei locali."),
            QStringLiteral("La stampa occupa i due lati di un foglio A4: sul fronte le condizioni generali di "
                           "vendita, sul retro l'elenco dettagliato dei beni e servizi."),
            QStringLiteral("Il pulsante contrassegnato da \"N.\" imposta il primo numero della numerazione dei "
                           "documenti; i numeri successivi seguono il numero di documenti in archivio."),
            QStringLiteral("Il pulsante Trova cerca i documenti in archivio con uno o più filtri alla volta, per "
                           "esempio tutti i contratti di una data o quelli di certi mobili."),
            QStringLiteral("I documenti in archivio si possono esportare in un file di Microsoft Excel."),
        }};
    return argomento;
}
