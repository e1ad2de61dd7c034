/*
 * The transport-document window builds header blocks, six pages of goods rows, a totals line and a
 * command bar as named controls bound to the SchedaDDT record, then wires their Enter chains, Tab
 * order and field rules. The issuer block, payment fields and VAT rate are read from the ini file
 * when the window shows and written back when it closes. Row texts flow through Calcola into each
 * row's amount label and the five total labels. Any edit of a row or of the rate clears that row's
 * amount and every total, so a stale figure does not stay in sight.
 */
#include "ddt/DDT.h"

#include "archives/ImportaMagazzino.h"
#include "archives/TrovaClienti.h"
#include "common/Aspetto.h"
#include "common/Convenzioni.h"
#include "common/Guida.h"
#include "common/Province.h"
#include "common/Registro.h"
#include "common/RigheDocumento.h"
#include "common/Testo.h"
#include "ddt/DatiTrasporto.h"
#include "ddt/ExpDDT.h"
#include "ddt/SospesiDDT.h"
#include "ddt/StampaDDT.h"
#include "ddt/TrovaDDT.h"
#include "platform/ComboEdit.h"
#include "platform/Cartella.h"
#include "platform/Controlli.h"
#include "platform/FileIni.h"
#include "platform/Orologio.h"
#include "shell/Calendario.h"
#include "shell/ControlloFiscale.h"
#include "shell/Logo.h"
#include "shell/Numerazione.h"

#include <QCheckBox>
#include <QDate>
#include <QFontMetrics>
#include <QGraphicsColorizeEffect>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>
#include <limits>

namespace {

using Campo = FinestraArchivio::Campo;
using Tasti = FinestraArchivio::Tasti;
using Tipo = FinestraArchivio::Tipo;

// The issuer block is read from and written to this file in the program's data folder, in FormShow
// and FormClose.
const QString kFileIni = QStringLiteral("Quintaro.ini");
const QString kSezioneDitta = QStringLiteral("Ditta Emittente");
// Only its name is used, handed to LeggiInizioNumerazione for the start of the document numbers.
const QString kSezioneNumerazione = QStringLiteral("Numerazione Documenti di Trasporto");

// The issuer block, the payment fields and the VAT rate: the keys of "Ditta Emittente" in
// the order they are read and written, and the control each fills.
const std::pair<const char*, const char*> kChiaviDitta[] = {
    {"Nome", "txtDitta"},           {"Indirizzo", "txtViaDitta"},     {"CAP", "txtCapDitta"},
    {"Comune", "txtCittaDitta"},    {"Provincia", "txtProvDitta"},    {"Partita IVA", "txtIvaDitta"},
    {"Codice Fiscale", "txtCodFiscDitta"}, {"Campo Libero 1", "txtLibero01"}, {"Campo Libero 2", "txtLibero02"},
    {"Pagamento", "txtPagamento"},  {"Banca Appoggio", "txtBanca"},   {"Iban", "txtIban"},
    {"Aliquota Iva", "txtPercIva"},
};

// What a new document empties besides the rows: number, date, customer, references, note.
const char* const kDaPulire[] = {
    "txtNumFatt", "txtData", "txtCliente", "txtViaCliente", "txtCapCliente", "txtCittaCliente", "txtProvCliente",
    "txtIvaCliente", "txtCodFiscCliente", "txtRiferimenti", "txtNote",
};
// The hidden labels of the transport data, in record order.
const char* const kTrasporto[] = {"memVettore", "memDestinazione", "memCausale", "memAspetto",
                                  "memOraPartenza", "memOraConsegna", "memPorto"};

// The header fields in record order, each on its block.
std::vector<Campo> CampiIntestazione()
{
    // Every visible header field is built alike; only its name, record field, caption, block,
    // place, width and kind differ, and the kind defaults to plain text.
    const auto campo = [](const QString& nome, const QString& record, const char* etichetta, const QString& pannello,
                          int x, int y, int larghezza, Tipo tipo = Tipo::Testo) {
        return Campo{nome, record, QString::fromUtf8(etichetta), x, y, larghezza, Tasti::Liberi, tipo, false, pannello};
    };
    // The issuer and the customer share one address block: the same captions in the same places.
    const auto indirizzo = [&](const char* chi, const char* pannello) {
        // One block's six address rows. Each record name is the row name followed by `chi`, and
        // the control name puts "txt" before it: "Via" with "Ditta" gives record ViaDitta and
        // control txtViaDitta.
        const struct {
            const char* campo;
            const char* etichetta;
            int x, y, larghezza;
            Tipo tipo;
        } righe[] = {
            {"Via", "Via e numero civico:", 12, 74, 336, Tipo::Testo},
            {"Cap", "CAP:", 12, 122, 62, Tipo::Testo},
            {"Citta", "Città:", 84, 122, 194, Tipo::Testo},
            {"Prov", "Prov.", 288, 122, 59, Tipo::Combinato},
            {"Iva", "Partita IVA:", 12, 170, 112, Tipo::Testo},
            {"CodFisc", "Codice fiscale:", 164, 170, 152, Tipo::Testo},
        };
        std::vector<Campo> campi;
        for (const auto& r : righe) {
            const QString record = QString::fromLatin1(r.campo) + QLatin1String(chi);
            campi.push_back(campo(QStringLiteral("txt") + record, record, r.etichetta, QLatin1String(pannello), r.x,
                                  r.y, r.larghezza, r.tipo));
        }
        return campi;
    };
    // The groups are joined in this sequence, interleaving single fields with the two address
    // blocks; the payment fields sit on panNumFattura although they come after the customer here.
    std::vector<Campo> campi = FinestraArchivio::Unisci({
        {
            campo("txtNumFatt", "NumFatt", "DDT n.", "panNumFattura", 75, 26, 120),
            campo("txtData", "Data", "Data emissione:", "panNumFattura", 12, 74, 152),
            campo("txtDitta", "Ditta", "Ditta emittente:", "panDitta", 12, 26, 253),
        },
        indirizzo("Ditta", "panDitta"),
        {
            campo("txtLibero01", "Libero01", "Campo libero 1:", "panDitta", 12, 218, 164),
            campo("txtLibero02", "Libero02", "Campo libero 2:", "panDitta", 184, 218, 164),
            campo("txtCliente", "Cliente", "Cognome e nome o ragione sociale cliente:", "panCliente", 12, 26, 306),
        },
        indirizzo("Cliente", "panCliente"),
        {
            campo("txtRiferimenti", "Riferimenti", "Riferimenti:", "panCliente", 12, 218, 213),
            campo("txtPagamento", "Pagamento", "Pagamento:", "panNumFattura", 12, 122, 184),
            campo("txtBanca", "Banca", "Banca d'appoggio:", "panNumFattura", 12, 170, 184),
            campo("txtIban", "Iban", "IBAN:", "panNumFattura", 12, 218, 184),
        },
    });
    // Paired by index with kTrasporto. The loop runs over kTrasporto's size, so both lists must
    // keep the same seven entries in the same order.
    const char* const record[] = {"Vettore", "Destinazione", "Causale", "Aspetto", "OraPartenza", "OraConsegna",
                                  "Porto"};
    // These hidden fields have no place or caption; they carry the transport data the dialog
    // shows.
    for (size_t i = 0; i < std::size(kTrasporto); ++i)
        campi.push_back(Campo::Nascosto(QLatin1String(kTrasporto[i]), QLatin1String(record[i])));
    return campi;
}

// The columns of a goods row on its page: x and width; the amount and the exempt box are
// labels and boxes the table binds and the window places.
struct ColonnaSchermo {
    const char* titolo;
    int x, larghezza;
    Qt::Alignment allineamento;
};
// Indexed by ColonnaRiga. The x and width of the first five place the line edits, the Importo
// entry places the amount label, and the Es entry gives only the box's x. Every title becomes a
// heading on each page.
const ColonnaSchermo kColonneSchermo[] = {
    {"Quant.", 44, 54, Qt::AlignCenter},
    {"Codice articolo:", 108, 142, Qt::AlignLeft | Qt::AlignVCenter},
    {"Descrizione:", 260, 300, Qt::AlignLeft | Qt::AlignVCenter},
    {"Prezzo:", 570, 108, Qt::AlignRight | Qt::AlignVCenter},
    {"% Sc.", 688, 54, Qt::AlignCenter},
    {"Importo tot.", 756, 100, Qt::AlignRight | Qt::AlignVCenter},
    {"Es.", 871, 26, Qt::AlignLeft},
};
// How the warnings name a row's columns, in record order.
const char* const kNomiColonne[] = {"Quant.", "Codice articolo", "Descrizione", "Prezzo", "% Sc.", "Importo tot.",
                                    "Es."};
// The column order shared by kColonneSchermo, kNomiColonne and kColonneDDT; a column added or
// moved here must move in all three.
enum ColonnaRiga { Quant, Codice, Desc, Prezzo, PercSconto, Importo, Es };

// A row's y on its own page: the first row of each page sits at 66 and each next one 32 lower, so
// a page's third row sits at 130.
int yRiga(int riga) { return 66 + 32 * ((riga - 1) % kRighePaginaDDT); }
// Pages count from zero here, while their names are numbered from p + 1.
QString nomePagina(int p) { return Numerato(QStringLiteral("grpPage"), p + 1); }
// The control name of a row cell is a prefix such as "txt" or "chk" placed before the record name
// that CampoRigaDDT builds from the column and the row.
QString controlloRiga(const char* prefisso, ColonnaRiga c, int riga)
{
    return QLatin1String(prefisso) + CampoRigaDDT(kColonneDDT[c].campo, riga);
}

std::vector<Campo> CampiRighe()
{
    std::vector<Campo> campi;
    // Columns are the outer loop and rows the inner, so the field list holds every quantity first,
    // then every code, and so on down to the exempt boxes.
    for (int c = Quant; c <= Es; ++c) {
        for (int r = 1; r <= kRigheDDT; ++r) {
            const QString record = CampoRigaDDT(kColonneDDT[c].campo, r);
            // The amount is a hidden field whose label CreaRighe places, and the exempt box is
            // also placed by CreaRighe. The other cells go on the page their row falls on, (r - 1)
            // / kRighePaginaDDT.
            if (c == Importo) {
                campi.push_back(Campo::Nascosto(QStringLiteral("txt") + record, record));
            } else if (c == Es) {
                campi.push_back({QStringLiteral("chk") + record, record, {}, 0, 0, 0, Tasti::Liberi, Tipo::SiNo,
                                 false});
            } else {
                campi.push_back({QStringLiteral("txt") + record, record, {}, kColonneSchermo[c].x, yRiga(r),
                                 kColonneSchermo[c].larghezza, Tasti::Liberi, Tipo::Testo, false,
                                 nomePagina((r - 1) / kRighePaginaDDT)});
            }
        }
    }
    return campi;
}

// The totals line and the bottom line, in record order.
std::vector<Campo> CampiTotali()
{
    // Only the rate and the note get a place and caption here. The five totals are hidden fields
    // that the constructor lays out as labels, and the record's Consegnato field is bound to the
    // chkSaldata box.
    return {
        Campo::Nascosto(QStringLiteral("txtTotImponibile"), QStringLiteral("TotImponibile")),
        {QStringLiteral("txtPercIva"), QStringLiteral("PercIva"), QStringLiteral("IVA:"), 154, 602, 47},
        Campo::Nascosto(QStringLiteral("txtTotImposta"), QStringLiteral("TotImposta")),
        Campo::Nascosto(QStringLiteral("txtTotIva"), QStringLiteral("TotIvaInclusa")),
        Campo::Nascosto(QStringLiteral("txtTotEsente"), QStringLiteral("TotEsente")),
        Campo::Nascosto(QStringLiteral("txtTotFattura"), QStringLiteral("TotFattura")),
        {QStringLiteral("txtNote"), QStringLiteral("Note"), QString(), 524, 648, 320},
        {QStringLiteral("chkSaldata"), QStringLiteral("Consegnato"), QStringLiteral("Consegnato"), 862, 647, 0,
         Tasti::Liberi, Tipo::SiNo, false},
    };
}

// The five totals: control, caption and place on the totals line.
struct Totale {
    const char* nome;
    const char* titolo;
    int x;
};
// Indexed like `totali` and like the totals Calcola writes: 0 taxable, 1 tax, 2 with VAT, 3
// exempt, 4 grand total. The last entry is drawn larger on a white box, and the captions without
// their colon also name the totals in warnings.
const Totale kTotali[] = {
    {"txtTotImponibile", "Tot. imponibile:", 24},
    {"txtTotImposta", "Tot. imposta:", 232},
    {"txtTotIva", "Tot. IVA inclusa:", 360},
    {"txtTotEsente", "Tot. esente:", 490},
    {"txtTotFattura", "TOTALE DDT:", 728},
};

// One page of rows in sight, the others hidden.
void MostraSolo(const std::array<QWidget*, 6>& pagine, int pagina)
{
    // A page index outside 0 to 5 hides every page.
    for (int k = 0; k < int(pagine.size()); ++k)
        pagine[k]->setVisible(k == pagina);
}

// A control that shows a text (box, combo or label) set to `testo`, each named in turn.
template <typename Nomi>
void ImpostaTesti(const FinestraArchivio& finestra, const Nomi& nomi, const QString& testo)
{
    // Each name is looked up on the window at call time, so the controls must already exist.
    for (const char* nome : nomi)
        ImpostaTestoControllo(finestra.Controllo(QLatin1String(nome)), testo);
}

// The label belongs to `genitore`, which deletes it; by default it is 8 points and not bold.
QLabel* etichetta(QWidget* genitore, const QString& testo, const QRect& r, int punti = 8, bool grassetto = false)
{
    auto* l = new QLabel(testo, genitore);
    l->setFont(Aspetto::Carattere(punti, grassetto));
    l->setGeometry(r);
    return l;
}

}  // namespace

// The order of construction matters: the blocks and pages are created before CreaCampi, whose
// fields name them as their panels. Every Controllo lookup comes after CreaCampi. CreaRighe and
// CreaComandi run before CreaRegole, which chains the controls they set up.
TfrmDDT::TfrmDDT()
    : FinestraAnnuale(QStringLiteral("frmDDT"), Aspetto::TitoloFinestra(QStringLiteral("Archivio Documenti di Trasporto")),
                      SchedaDDT(), QStringLiteral("lblFile"))
{
    // Carries the numbering start as text from the moment cmdNuovoClick reads it into the archive
    // callback that uses it; hidden, starting at "1".
    lblInizio = new QLabel(QStringLiteral("1"), this);
    lblInizio->setObjectName(QStringLiteral("lblInizio"));
    lblInizio->hide();

    // The three blocks and the six pages of rows.
    const std::pair<const char*, QRect> blocchi[] = {
        {"panDitta", QRect(24, 88, 360, 254)},
        {"panCliente", QRect(392, 88, 360, 254)},
        {"panNumFattura", QRect(760, 88, 209, 254)},
    };
    // A block or a page takes the mouse, so that resting over it empties the hint bar.
    const auto sezione = [this](const QString& nome, const QRect& r) {
        auto* s = new Rettangolo(panContainer, nome, r, Aspetto::kSezione, Aspetto::kBordoSezione);
        s->setAttribute(Qt::WA_TransparentForMouseEvents, false);
        s->setMouseTracking(true);
        SvuotaSuggerimentoSopra(s, panInfo);
        return s;
    };
    for (const auto& [nome, r] : blocchi)
        sezione(QLatin1String(nome), r);
    for (int p = 0; p < 6; ++p) {
        // All six pages share one rectangle; only the first starts in sight.
        grpPage[p] = sezione(nomePagina(p), QRect(24, 350, 945, 230));
        grpPage[p]->setVisible(p == 0);
    }

    // Header, rows and totals are joined in that sequence, which is the order of the record's
    // fields.
    CreaCampi(Unisci({CampiIntestazione(), CampiRighe(), CampiTotali()}));

    txtNumFatt = Controllo<QLineEdit>(QStringLiteral("txtNumFatt"));
    txtData = Controllo<QLineEdit>(QStringLiteral("txtData"));
    txtCliente = Controllo<QLineEdit>(QStringLiteral("txtCliente"));
    txtDitta = Controllo<QLineEdit>(QStringLiteral("txtDitta"));
    txtPercIva = Controllo<QLineEdit>(QStringLiteral("txtPercIva"));
    txtNote = Controllo<QLineEdit>(QStringLiteral("txtNote"));
    txtProvDitta = Controllo<ComboEdit>(QStringLiteral("txtProvDitta"));
    txtProvCliente = Controllo<ComboEdit>(QStringLiteral("txtProvCliente"));
    chkSaldata = Controllo<QCheckBox>(QStringLiteral("chkSaldata"));
    for (size_t i = 0; i < std::size(kTotali); ++i) {
        // Each total on its box; the grand total with its caption inside a white one.
        const bool finale = i == std::size(kTotali) - 1;
        const QString nome = QLatin1String(kTotali[i].nome);
        // The box takes the total's name without "txt": txtTotIva gives shpTotIva. The grand
        // total's box runs from 728 to 969 and holds its caption and value side by side.
        new Rettangolo(panContainer, QStringLiteral("shp") + nome.mid(3),
                       finale ? QRect(728, 590, 241, 35) : QRect(kTotali[i].x, 602, 121, 22),
                       finale ? Aspetto::kSfondoBasso : Aspetto::kFondoTotale, Aspetto::kBordoSezione);
        // The labels CreaCampi made for the hidden totals are moved onto the container, placed and
        // shown here.
        totali[i] = Controllo<QLabel>(nome);
        totali[i]->setParent(panContainer);
        totali[i]->setGeometry(finale ? QRect(846, 597, 118, 20) : QRect(kTotali[i].x, 602, 117, 22));
        totali[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        totali[i]->setFont(Aspetto::Carattere(finale ? 12 : 10, true));
        totali[i]->show();
        QLabel* titolo = etichetta(panContainer, QString::fromUtf8(kTotali[i].titolo),
                                   finale ? QRect(736, 597, 108, 20) : QRect(kTotali[i].x, 584, 130, 16),
                                   finale ? 10 : 8, finale);
        if (finale) {
            Aspetto::ColoreTesto(titolo, Aspetto::kTestoRisalto);
            Aspetto::ColoreTesto(totali[i], Aspetto::kTestoValore);
        }
    }
    // The percent sign right after the rate field, which ends at 154 + 47 = 201.
    etichetta(panContainer, QStringLiteral("%"), QRect(204, 604, 20, 20), 11, true);
    txtNumFatt->setAlignment(Qt::AlignCenter);
    txtData->setAlignment(Qt::AlignCenter);
    // Read-only, so the date changes only through code: the calendar, the today button, or
    // Backspace and Delete handled in txtDataKeyDown.
    txtData->setReadOnly(true);
    txtPercIva->setAlignment(Qt::AlignCenter);
    // Both province combos list the same codes, in the order Province() gives them.
    for (ComboEdit* provincia : {txtProvDitta, txtProvCliente})
        for (const QString& sigla : Province())
            provincia->addItem(sigla);
    // The number and the date take ten typed characters although their fields hold more.
    LunghezzaMassima(txtNumFatt, 10);
    LunghezzaMassima(txtData, 10);
    etichetta(panContainer, QStringLiteral("NOTE:"), QRect(474, 650, 48, 20), 10, true);
    chkSaldata->setParent(panContainer);
    // The same spot the field list names for it, now on the container.
    chkSaldata->move(862, 647);
    chkSaldata->show();
    Suggerimento(chkSaldata,
                 QStringLiteral("Spunta questa casella per indicare che il carico è stato consegnato."));

    new Rettangolo(panContainer, QStringLiteral("shpInfo"), QRect(16, 642, 449, 32), Aspetto::kBarraSuggerimenti);
    // Placed inside shpInfo, which spans 16 to 465 across and 642 to 674 down, and raised so that
    // it shows above that rectangle.
    panInfo->setGeometry(22, 647, 440, 22);
    panInfo->setFont(Aspetto::Carattere(9));
    Aspetto::ColoreTesto(panInfo, Aspetto::kTestoChiaro);
    panInfo->raise();
    lblPosizione->setGeometry(528, 32, 57, 24);

    CreaRighe();
    CreaComandi();
    CreaRegole();
    PrimoCampo(txtCliente);
    Obbligatori({
        {txtCliente, QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il nome o la ragione "
                                    "sociale del cliente.")},
        {txtNumFatt, QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il numero del Documento "
                                    "di Trasporto.")},
        {txtData, QStringLiteral("Attenzione: per salvare la scheda è necessario indicare la data del Documento di "
                                 "Trasporto.")},
    });
}

// Each page gets headings, arrows and a title; then each row gets its number, its cells, its
// amount frame, its exempt box and its import button on the page it falls on.
void TfrmDDT::CreaRighe()
{
    for (int p = 0; p < 6; ++p) {
        // Every page gets the same seven headings at y 48, each 150 wide from its column's x.
        for (const ColonnaSchermo& c : kColonneSchermo)
            etichetta(grpPage[p], QString::fromUtf8(c.titolo), QRect(c.x, 48, 150, 16), 8, true);
        // Pages are lettered A to F, so p = 0 gives names such as imgIndietro_A and the last page
        // shpAvanti_F.
        const QChar lettera = QLatin1Char(char('A' + p));
        // The arrows on their white frames; the first page's back arrow and the last page's
        // forward arrow are grey and do nothing.
        const struct {
            const char* nome;
            const char* cornice;
            const char* immagine;
            int x;
            int verso;
            const char* suggerimento;
        } frecce[] = {
            {"imgIndietro_", "shpIndietro_", "freccia_indietro", 8, -1, "Visualizza i cinque articoli precedenti."},
            {"imgAvanti_", "shpAvanti_", "freccia_avanti", 887, 1, "Visualizza i prossimi cinque articoli."},
        };
        for (const auto& f : frecce) {
            new Rettangolo(grpPage[p], QLatin1String(f.cornice) + lettera, QRect(f.x, 8, 50, 30), Qt::white);
            auto* freccia = new Immagine(grpPage[p], QLatin1String(f.nome) + lettera,
                                         Aspetto::ImmagineComune(f.immagine), QRect(f.x + 12, 11, 26, 24));
            const int verso = f.verso;
            // Page 0's back arrow and page 5's forward arrow are greyed by a colorize effect and
            // left with no click, hint or handler.
            if (p + verso < 0 || p + verso >= 6) {
                auto* grigio = new QGraphicsColorizeEffect(freccia);
                grigio->setColor(Aspetto::kTestoSpento);
                freccia->setGraphicsEffect(grigio);
                continue;
            }
            freccia->RendiCliccabile();
            Suggerimento(freccia, QString::fromUtf8(f.suggerimento));
            // p and verso are captured by value, so each arrow keeps its own target page.
            Collega(freccia, &Immagine::clicked, this, [this, p, verso] { MostraPagina(p + verso); });
        }
        // The titles count five rows a page: p = 1 reads "articoli da 6 a 10".
        etichetta(grpPage[p], QStringLiteral("Prodotti e servizi: articoli da %1 a %2").arg(p * 5 + 1).arg(p * 5 + 5),
                  QRect(64, 14, 600, 20), 10, true)
            ->setObjectName(QStringLiteral("titProdotti_") + lettera);
    }
    for (int r = 1; r <= kRigheDDT; ++r) {
        RigaDDT& riga = righe[r - 1];
        // Rows are one-based; (r - 1) / kRighePaginaDDT is the page the row lives on.
        QWidget* pagina = grpPage[(r - 1) / kRighePaginaDDT];
        const int y = yRiga(r);
        auto* numero = etichetta(pagina, QString::number(r) + QLatin1Char('.'), QRect(6, y + 2, 30, 18), 10, true);
        numero->setObjectName(Numerato(QStringLiteral("lblNum"), r));
        numero->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Aspetto::ColoreTesto(numero, Aspetto::kTestoValore);
        // These follow ColonnaRiga order from Quant to PercSconto, so c indexes both this array
        // and kColonneSchermo.
        QLineEdit** campi[] = {&riga.txtQuant, &riga.txtCodice, &riga.txtDesc, &riga.txtPrezzo, &riga.txtPercSconto};
        for (int c = Quant; c <= PercSconto; ++c) {
            QLineEdit* e = *campi[c] = Controllo<QLineEdit>(controlloRiga("txt", ColonnaRiga(c), r));
            e->setAlignment(kColonneSchermo[c].allineamento);
            e->setFont(Aspetto::Carattere(10, true));
        }
        // The amount's frame is 108 wide from 752; the label inside it starts at 756 and is 100
        // wide.
        new Rettangolo(pagina, Numerato(QStringLiteral("shpImporto"), r), QRect(752, y, 108, 22),
                       Aspetto::kFondoImporto, Aspetto::kBordoSezione);
        // The amount is the label CreaCampi made from the hidden field, moved onto the row's page.
        riga.txtImporto = Controllo<QLabel>(controlloRiga("txt", Importo, r));
        riga.txtImporto->setParent(pagina);
        riga.txtImporto->setGeometry(kColonneSchermo[Importo].x, y + 2, kColonneSchermo[Importo].larghezza, 18);
        riga.txtImporto->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        riga.txtImporto->setFont(Aspetto::Carattere(10, true));
        riga.txtImporto->show();
        riga.chkEs = Controllo<QCheckBox>(controlloRiga("chk", Es, r));
        riga.chkEs->setParent(pagina);
        riga.chkEs->move(kColonneSchermo[Es].x, y - 1);
        riga.chkEs->setCursor(Qt::PointingHandCursor);
        riga.chkEs->show();
        Suggerimento(riga.chkEs, QStringLiteral("Contrassegna come articolo esente da IVA."));
        riga.impMag = new Immagine(pagina, Numerato(QStringLiteral("impMag"), r), Aspetto::ImmagineComune("importa"),
                                   QRect(910, y, 22, 22));
        riga.impMag->RendiCliccabile();
        Suggerimento(riga.impMag, QStringLiteral("Importa i dati dell'articolo dal magazzino."));
        // r is captured so impMagClick knows which row the picked article fills.
        Collega(riga.impMag, &Immagine::clicked, this, [this, r] { impMagClick(r); });
    }
}

void TfrmDDT::CreaComandi()
{
    // The command bar: image buttons in five groups along the top.
    const struct {
        const char* nome;
        const char* didascalia;
        QRect posizione;
        const char* suggerimento;
        // The member each button calls, so that one loop can wire them all.
        void (TfrmDDT::*gestore)();
    } comandi[] = {
        {"cmdNuovo", "Nuovo", QRect(24, 26, 44, 39),
         "Prepara la schermata per l'emissione di un nuovo Documento di Trasporto.", &TfrmDDT::cmdNuovoClick},
        {"cmdSalva", "Salva", QRect(71, 26, 44, 39), "Salva o aggiorna il Documento di Trasporto corrente.",
         &TfrmDDT::cmdSalvaClick},
        {"cmdTrova", "Trova", QRect(118, 26, 44, 39), "Trova un Documento di Trasporto in archivio.",
         &TfrmDDT::cmdTrovaClick},
        {"cmdSospese", "Sospesi", QRect(165, 26, 54, 39),
         "Visualizza il riepilogo dei DDT relativi ai carichi non ancora consegnati.", &TfrmDDT::cmdSospeseClick},
        {"cmdAnteprima", "Anteprima", QRect(225, 26, 72, 39),
         "Visualizza l'anteprima di stampa del Documento di Trasporto corrente.", &TfrmDDT::cmdAnteprimaClick},
        {"cmdStampa", "Stampa", QRect(301, 26, 91, 39), "Stampa il Documento di Trasporto corrente.",
         &TfrmDDT::cmdStampaClick},
        {"cmdPDF", "PDF", QRect(396, 26, 37, 39), "Esporta il Documento di Trasporto corrente in formato PDF.",
         &TfrmDDT::cmdPDFClick},
        {"cmdNumerazione", "Numerazione", QRect(682, 26, 148, 39),
         "Imposta il numero iniziale per la numerazione dei Documenti di Trasporto.", &TfrmDDT::cmdNumerazioneClick},
        {"cmdEsporta", "Excel", QRect(836, 26, 44, 39),
         "Esporta i Documenti di Trasporto in archivio in un file di Microsoft Excel.", &TfrmDDT::cmdEsportaClick},
        {"cmdGuida", "?", QRect(892, 26, 37, 39), "Visualizza la pagina della guida sensibile al contesto.",
         &TfrmDDT::cmdGuidaClick},
        {"cmdEsci", "Esci", QRect(932, 26, 37, 39), "Esci da questa schermata di lavoro.", &TfrmDDT::cmdEsciClick},
    };
    // All of one height, on one line; each wide enough for its caption.
    const QFont carattere = Aspetto::Carattere(7, true);
    for (const auto& c : comandi) {
        auto* comando = new Immagine(panContainer, QLatin1String(c.nome), Aspetto::ImmagineComune("comando"),
                                     c.posizione);
        const QString didascalia = QString::fromUtf8(c.didascalia);
        comando->ImpostaDidascalia(didascalia,
                                   Aspetto::CarattereDidascalia(carattere, didascalia, c.posizione.width(), 5));
        comando->RendiCliccabile();
        Suggerimento(comando, QString::fromUtf8(c.suggerimento));
        // The handler pointer is copied into the lambda, so it outlives the local table.
        Collega(comando, &Immagine::clicked, this, [this, g = c.gestore] { (this->*g)(); });
    }
    // The record arrows of the shared window, moved into the bar around lblPosizione, with this
    // window's hints.
    const std::pair<const char*, int> frecce[] = {{"cmdPrimo", 453}, {"cmdIndietro", 493}, {"cmdAvanti", 586},
                                                 {"cmdUltimo", 626}};
    const char* const suggerimenti[] = {
        "Visualizza il primo Documento di Trasporto in archivio.",
        "Visualizza il Documento di Trasporto precedente in archivio.",
        "Visualizza il Documento di Trasporto successivo in archivio.",
        "Visualizza l'ultimo Documento di Trasporto in archivio.",
    };
    for (size_t i = 0; i < std::size(frecce); ++i) {
        // The shared window's record arrows are found by name on the container and moved to y 28,
        // flanking lblPosizione at 528.
        auto* freccia = panContainer->findChild<QWidget*>(QLatin1String(frecce[i].first));
        freccia->move(frecce[i].second, 28);
        Suggerimento(freccia, QString::fromUtf8(suggerimenti[i]));
    }

    // The buttons beside the fields, on their blocks.
    const struct {
        const char* nome;
        const char* immagine;
        const char* blocco;
        QRect posizione;
        const char* suggerimento;
        // A std::function lets actions with different captures share one table; the check buttons
        // look their field up only when clicked.
        std::function<void()> azione;
    } pulsanti[] = {
        {"btnLogo", "sez_ditta", "panDitta", QRect(272, 26, 46, 22), "Carica il logo della Ditta emittente.",
         [this] { btnLogoClick(); }},
        {"btnCancDitta", "freccia_indietro", "panDitta", QRect(325, 26, 22, 22),
         "Cancella i dati della Ditta emittente.", [this] { btnCancDittaClick(); }},
        {"btnIvaDitta", "controlla", "panDitta", QRect(132, 170, 22, 22), "Controlla il numero di partita IVA.",
         [this] { ApriControlloPartitaIva(this, Controllo<QLineEdit>(QStringLiteral("txtIvaDitta"))); }},
        {"btnCodFiscDitta", "controlla", "panDitta", QRect(324, 170, 22, 22), "Controlla il codice fiscale.",
         [this] { ApriControlloFiscale(this, Controllo<QLineEdit>(QStringLiteral("txtCodFiscDitta"))); }},
        {"impCliente", "importa", "panCliente", QRect(325, 26, 22, 22),
         "Importa i dati del cliente dall'archivio anagrafico.", [this] { impClienteClick(); }},
        {"btnIvaCliente", "controlla", "panCliente", QRect(132, 170, 22, 22), "Controlla il numero di partita IVA.",
         [this] { ApriControlloPartitaIva(this, Controllo<QLineEdit>(QStringLiteral("txtIvaCliente"))); }},
        {"btnCodFiscCliente", "controlla", "panCliente", QRect(324, 170, 22, 22), "Controlla il codice fiscale.",
         [this] { ApriControlloFiscale(this, Controllo<QLineEdit>(QStringLiteral("txtCodFiscCliente"))); }},
        {"impOggi", "importa", "panNumFattura", QRect(172, 74, 22, 22), "Inserisci la data corrente.",
         [this] { impOggiClick(); }},
    };
    for (const auto& p : pulsanti) {
        // The parent is the block found by name, so each position counts from that block's corner.
        auto* pulsante = new Immagine(findChild<QWidget*>(QLatin1String(p.blocco)), QLatin1String(p.nome),
                                      Aspetto::ImmagineComune(p.immagine), p.posizione);
        pulsante->RendiCliccabile();
        Suggerimento(pulsante, QString::fromUtf8(p.suggerimento));
        Collega(pulsante, &Immagine::clicked, this, p.azione);
    }

    // On the customer block, to the right of txtRiferimenti, which ends at 12 + 213 = 225.
    cmdDatiTrasporto = CreaPulsante(findChild<QWidget*>(QStringLiteral("panCliente")),
                                    QStringLiteral("cmdDatiTrasporto"), QStringLiteral("Dati trasporto"),
                                    QRect(238, 214, 110, 26));
    Suggerimento(cmdDatiTrasporto, QStringLiteral("Apri la finestra per l'inserimento dei dati del trasporto."));
    Collega(cmdDatiTrasporto, &QPushButton::clicked, this, [this] { cmdDatiTrasportoClick(); });
    cmdCalcola = CreaPulsante(panContainer, QStringLiteral("cmdCalcola"), QStringLiteral("Calcola"),
                              QRect(624, 590, 96, 35));
    Suggerimento(cmdCalcola, QStringLiteral("Effettua il calcolo dei totali."));
    Collega(cmdCalcola, &QPushButton::clicked, this, [this] { cmdCalcolaClick(); });
    // A focus target for the save: the field being edited is left, and its exit rule runs,
    // before anything is read. Out of the Tab order and out of sight.
    btnFocus = CreaPulsante(panContainer, QStringLiteral("btnFocus"), QString(), QRect(0, 0, 1, 1));
    btnFocus->setFocusPolicy(Qt::NoFocus);
    btnFocus->lower();
    // Clicked, it only trims the blanks around the document number.
    Collega(btnFocus, &QPushButton::clicked, this, [this] { txtNumFatt->setText(Taglia(txtNumFatt->text())); });
}

void TfrmDDT::CreaRegole()
{
    const auto e = [this](const char* nome) { return Controllo<QLineEdit>(QLatin1String(nome)); };
    // The header's Enter loop: issuer, customer, document, note and back to the issuer.
    QWidget* anello[] = {txtDitta,           e("txtViaDitta"),   e("txtCapDitta"),   e("txtCittaDitta"),
                         txtProvDitta,       e("txtIvaDitta"),   e("txtCodFiscDitta"), e("txtLibero01"),
                         e("txtLibero02"),   txtCliente,         e("txtViaCliente"), e("txtCapCliente"),
                         e("txtCittaCliente"), txtProvCliente,   e("txtIvaCliente"), e("txtCodFiscCliente"),
                         e("txtRiferimenti"), txtNumFatt,        txtData,            e("txtPagamento"),
                         e("txtBanca"),      e("txtIban"),       txtNote};
    // The ring holds twenty-three fields; the modulo sends Enter from txtNote, the last one, back
    // to txtDitta.
    const size_t n = std::size(anello);
    for (size_t i = 0; i < n; ++i) {
        QWidget* campo = anello[i];
        QWidget* successivo = anello[(i + 1) % n];
        const QString nome = campo->objectName();
        // Every ring field gets its Enter rule towards its successor: the two VAT number fields
        // through FiltroCifre, the document number through FiltroAlfanumerico, and every other
        // field through CatenaInvio.
        if (nome == QLatin1String("txtIvaDitta") || nome == QLatin1String("txtIvaCliente"))
            FiltroCifre(campo, successivo);
        else if (campo == txtNumFatt)
            FiltroAlfanumerico(campo, successivo);
        else
            CatenaInvio(campo, successivo);
    }
    // The tax codes, the document number and the IBAN turn to capitals while typing.
    for (const char* nome : {"txtCodFiscDitta", "txtCodFiscCliente", "txtNumFatt", "txtIban"})
        ForzaMaiuscolo(e(nome), Momento::Digitazione);
    for (ComboEdit* provincia : {txtProvDitta, txtProvCliente})
        AzzeraSelezione(provincia);
    // The issuer's province is uppercased when a key is released; the customer's is uppercased
    // then and also when the field is left.
    ForzaMaiuscolo(txtProvDitta, Momento::Rilascio);
    ForzaMaiuscolo(txtProvCliente, Momento::Rilascio | Momento::Uscita);
    // Every key on the date goes to txtDataKeyDown.
    AlTasto(txtData, [this](TastoPremuto& t) { txtDataKeyDown(t); });

    // The VAT rate: any key empties the totals, Enter goes to the note.
    FiltroImporto(txtPercIva, txtNote, [this] { InvalidaTotali(); });
    // textEdited fires for the user's edits, pastes included, but not for setText. So Calcola
    // writing "0" into an empty rate does not clear the totals it has just written.
    Collega(txtPercIva, &QLineEdit::textEdited, this, [this] { InvalidaTotali(); });
    // When the rate field is left, it is rewritten with four decimals at most and no zeros added.
    AllUscita(txtPercIva, [this] { NormalizzaImportoRiga(txtPercIva, FormaImporto::Breve); });

    // The rows: code, description, price, discount, exempt box; the quantity leads to the code.
    for (int r = 1; r <= kRigheDDT; ++r) {
        RigaDDT& riga = righe[r - 1];
        // Clears row r's amount and every total.
        const auto invalida = [this, r] { InvalidaRiga(r); };
        // Enter steps from quantity to code, from price to discount and from discount to the
        // exempt box. The price keeps at least two decimals; quantity and discount get none added.
        CampoImportoRiga(riga.txtQuant, riga.txtCodice, FormaImporto::Breve, invalida);
        CatenaInvio(riga.txtCodice, riga.txtDesc);
        // Enter on the description goes on to the price.
        CaratteriVietati(riga.txtDesc, riga.txtPrezzo, VarianteVietati::SenzaGrado);
        CampoImportoRiga(riga.txtPrezzo, riga.txtPercSconto, FormaImporto::Piena, invalida);
        CampoImportoRiga(riga.txtPercSconto, riga.chkEs, FormaImporto::Breve, invalida);
        // Ticking the box moves the row between the taxable and the exempt total.
        Collega(riga.chkEs, &QCheckBox::clicked, this, invalida);
    }

    // Tab: issuer, customer, "Dati trasporto", document, the first page, the rate, "Calcola",
    // the note, "Consegnato", then the pages after the first (hidden ones are passed over).
    std::vector<QWidget*> ordine(std::begin(anello), std::begin(anello) + 17);
    ordine.push_back(cmdDatiTrasporto);
    ordine.insert(ordine.end(), {txtNumFatt, txtData, e("txtPagamento"), e("txtBanca"), e("txtIban")});
    // Row by row; on the first page the exempt boxes of rows 4 and 5 come after its other fields.
    const auto pagina = [&](int p) {
        std::vector<QWidget*> dopo;
        for (int r = p * kRighePaginaDDT + 1; r <= (p + 1) * kRighePaginaDDT; ++r) {
            const RigaDDT& riga = righe[r - 1];
            ordine.insert(ordine.end(), {riga.txtQuant, riga.txtCodice, riga.txtDesc, riga.txtPrezzo, riga.txtPercSconto});
            (p == 0 && r >= 4 ? dopo : ordine).push_back(riga.chkEs);
        }
        ordine.insert(ordine.end(), dopo.begin(), dopo.end());
    };
    pagina(0);
    // After the first page come the rate, Calcola, the note and Consegnato; pages two to six
    // follow.
    ordine.insert(ordine.end(), {txtPercIva, cmdCalcola, txtNote, chkSaldata});
    for (int p = 1; p < 6; ++p)
        pagina(p);
    // Each consecutive pair becomes one Tab step.
    for (size_t i = 1; i < ordine.size(); ++i)
        setTabOrder(ordine[i - 1], ordine[i]);
}

TipoAvviso TfrmDDT::TipoErrore(Operazione operazione) const
{
    // Saving and moving to the first record report their failures as warnings; every other
    // operation reports them as errors.
    return operazione == Operazione::Salva || operazione == Operazione::Primo ? TipoAvviso::Avviso
                                                                              : TipoAvviso::Errore;
}

void TfrmDDT::FormShow()
{
    FileIni ini(PercorsoDati(kFileIni));
    // Each issuer key fills its control, and a missing key gives empty text. PulisciScheda, which
    // runs next, does not touch these controls, so the loaded values stay.
    for (const auto& [chiave, controllo] : kChiaviDitta)
        ImpostaTestoControllo(Controllo(QLatin1String(controllo)),
                              ini.LeggiStringa(kSezioneDitta, QLatin1String(chiave), QString()));
    PulisciScheda();
}

void TfrmDDT::FormClose()
{
    std::vector<std::pair<QString, QString>> valori;
    // The values are read from the controls in kChiaviDitta order and written in one call.
    for (const auto& [chiave, controllo] : kChiaviDitta)
        valori.emplace_back(QLatin1String(chiave), Valore(QLatin1String(controllo)));
    try {
        FileIni(PercorsoDati(kFileIni)).ScriviStringhe(kSezioneDitta, valori);
    } catch (const std::exception&) {
        AvvisaImpostazioniNonSalvate();
    }
    // Ritorno is emitted whether or not the settings could be written.
    emit Ritorno();
}

void TfrmDDT::PulisciScheda()
{
    // Blanks the kDaPulire fields and the transport labels; the issuer, payment and rate fields
    // keep their text.
    ImpostaTesti(*this, kDaPulire, QString());
    ImpostaTesti(*this, kTrasporto, QString());
    for (RigaDDT& riga : righe) {
        for (QLineEdit* campo : {riga.txtQuant, riga.txtCodice, riga.txtDesc, riga.txtPrezzo, riga.txtPercSconto})
            campo->clear();
        riga.txtImporto->clear();
        // setChecked emits no clicked, so no invalidation runs here; the totals are cleared just
        // below.
        riga.chkEs->setChecked(false);
    }
    for (QLabel* totale : totali)
        totale->clear();
    MostraSolo(grpPage, 0);
    chkSaldata->setChecked(false);
    // Index -1 leaves no province chosen.
    txtProvDitta->setItemIndex(-1);
    txtProvCliente->setItemIndex(-1);
    lblPosizione->clear();
    txtCliente->setFocus();
}

void TfrmDDT::cmdNuovoClick()
{
    // The start value and the count are read before anything changes; a start value that is
    // no whole number fails like the archive, after the window has been blanked.
    lblInizio->setText(LeggiInizioNumerazione(kSezioneNumerazione));
    ConArchivio(
        [this](FileArchivio& file) {
            // The archive count is read before the window is blanked.
            const int conta = file.Conta();
            PulisciScheda();
            const QString inizio = Taglia(lblInizio->text());
            bool ok = false;
            // The trimmed start must be all digits and must fit once the count is added. A start
            // of "100" with 7 documents gives number 107, and an empty start fails because
            // toLongLong reports it as not converted.
            const qint64 primo = inizio.toLongLong(&ok);
            if (!ok || !SoloCifre(inizio) || primo > std::numeric_limits<qint64>::max() - conta)
                throw std::runtime_error("numbering start is not a whole number");
            txtNumFatt->setText(QString::number(primo + conta));
            // A new document is dated today and the focus goes to the customer.
            txtData->setText(ScriviData(Oggi()));
            txtCliente->setFocus();
        },
        Operazione::Nuovo);
}

void TfrmDDT::cmdSalvaClick()
{
    // The field being edited is left first, so its exit rule has run before anything is read.
    btnFocus->setFocus();
    // A failure names the column and, for a row, its number, as in "il campo "Prezzo" della riga
    // 3"; row 0 gives no row part.
    if (const auto errore = Calcola()) {
        const QString dove = errore->riga ? QStringLiteral(" della riga %1").arg(errore->riga) : QString();
        MostraAvviso(QStringLiteral("Attenzione: il campo \"%1\"%2 non contiene un numero valido.")
                         .arg(errore->nome, dove),
                     TipoAvviso::Avviso);
        // VaiAlCampo brings the field's page into sight before focusing it.
        VaiAlCampo(errore->campo);
        return;
    }
    // Reached only after a calculation with no failure.
    FinestraAnnuale::cmdSalvaClick();
}

bool TfrmDDT::PrimaDiSalvare()
{
    // The date must be an existing one in the dd/mm/yyyy form LeggiData reads.
    if (!DataValida(txtData->text())) {
        MostraAvviso(QStringLiteral("Attenzione: la data indicata non esiste.\n\r\n\rPer poter salvare la scheda è "
                                    "necessario indicare una data valida nel formato gg/mm/anno."),
                     TipoAvviso::Avviso);
        txtData->setFocus();
        return false;
    }
    // A number the record would store cut to another value is refused.
    struct Numero {
        QWidget* campo;
        QString testo;
        const char* campoScheda;
        QString nome;
        int riga;
    };
    std::vector<Numero> numeri;
    for (int r = 1; r <= kRigheDDT; ++r) {
        const RigaDDT& riga = righe[r - 1];
        // Each row has four numeric cells. The amount's text comes from its label and the other
        // three from their line edits, which is why the cast is used only when c is not Importo.
        const std::pair<ColonnaRiga, QWidget*> colonne[] = {
            {Quant, riga.txtQuant}, {Prezzo, riga.txtPrezzo}, {PercSconto, riga.txtPercSconto},
            {Importo, riga.txtImporto}};
        for (const auto& [c, campo] : colonne) {
            const QString testo = c == Importo ? riga.txtImporto->text() : static_cast<QLineEdit*>(campo)->text();
            numeri.push_back({campo, testo, kColonneDDT[c].campo, QString::fromUtf8(kNomiColonne[c]), r});
        }
    }
    // Row 0 marks a field outside the rows, whose record name is used as it stands.
    numeri.push_back({txtPercIva, txtPercIva->text(), "PercIva", QStringLiteral("IVA"), 0});
    const char* const campiTotali[] = {"TotImponibile", "TotImposta", "TotIvaInclusa", "TotEsente", "TotFattura"};
    for (size_t i = 0; i < totali.size(); ++i)
        numeri.push_back({totali[i], totali[i]->text(), campiTotali[i],
                          QString::fromUtf8(kTotali[i].titolo).chopped(1), 0});
    for (const Numero& n : numeri) {
        // The record width comes from SchedaDDT, under the row cell's or the field's record name.
        const QString campo = n.riga ? CampoRigaDDT(n.campoScheda, n.riga) : QLatin1String(n.campoScheda);
        // Only a cut that changes the value is refused. "12,3400" cut to five characters reads
        // "12,34", the same value, and passes; a text that fits is not judged at all.
        if (!TaglioAlteraNumero(n.testo, SchedaDDT().Larghezza(campo)))
            continue;
        const QString dove = n.riga ? QStringLiteral(" della riga %1").arg(n.riga) : QString();
        MostraAvviso(QStringLiteral("Attenzione: il valore del campo \"%1\"%2 è troppo lungo per essere archiviato.")
                         .arg(n.nome, dove),
                     TipoAvviso::Avviso);
        // The first offender gets the warning and the focus, taken in row order, then the rate,
        // then the totals.
        VaiAlCampo(n.campo);
        return false;
    }
    return true;
}

std::optional<TfrmDDT::NonNumero> TfrmDDT::Calcola()
{
    // The figures are read in 80 bits, in the grammar of computed amounts (a sign, a lone
    // comma, an exponent): a computed value is written back through its fifteen-digit text,
    // which below 0,0001 carries an exponent. A text beyond the range of a double ("1E400")
    // is no figure either.
    const auto numero = [](QWidget* campo, const QString& testo, ColonnaRiga c, int riga) -> long double {
        // A text that is no figure, or whose value overflows a double, throws NonNumero naming the
        // column and the row.
        const auto v = LeggiNumeroEsteso(testo);
        if (!v || !std::isfinite(double(*v)))
            throw NonNumero{campo, QString::fromUtf8(kNomiColonne[c]), riga};
        return *v;
    };
    // A computed figure's text; an infinity or a NaN has none, and gets the empty text.
    const auto importo = [](double valore, int decimali) {
        // An infinity or a NaN makes ScriviImporto throw. The empty text returned instead is then
        // refused by semplice, since LeggiNumero reads no digits in it.
        try {
            return ScriviImporto(valore, decimali);
        } catch (const ErroreConversione&) {
            return QString();
        }
    };
    // A figure of 1E15 or more has no plain text to store: it stops the computation like a
    // text that is no number, and so does a figure with no text at all.
    const auto semplice = [](const QString& testo, QWidget* campo, const QString& nome, int riga) {
        if (!LeggiNumero(testo))
            throw NonNumero{campo, nome, riga};
        return testo;
    };
    const auto totale = [&](size_t i, const QString& testo) {
        // Writes total i once LeggiNumero accepts its text, naming a failure by the total's
        // caption without its colon.
        totali[i]->setText(semplice(testo, totali[i], QString::fromUtf8(kTotali[i].titolo).chopped(1), 0));
    };
    std::optional<NonNumero> errore;
    try {
        for (int r = 1; r <= kRigheDDT; ++r) {
            const RigaDDT& riga = righe[r - 1];
            QString quant = Taglia(riga.txtQuant->text());
            QString prezzo = Taglia(riga.txtPrezzo->text());
            if (quant.isEmpty() && prezzo.isEmpty())
                continue;   // the row keeps its amount, and it counts below
            // A row with only a price gets quantity "1", and a row with only a quantity gets price
            // "0,00"; both are written into the fields before they are read.
            if (quant.isEmpty()) {
                quant = QStringLiteral("1");
                riga.txtQuant->setText(quant);
            }
            if (prezzo.isEmpty()) {
                prezzo = QStringLiteral("0,00");
                riga.txtPrezzo->setText(prezzo);
            }
            const QString sconto = Taglia(riga.txtPercSconto->text());
            // A blank discount is 0. A typed one is read in 80 bits and then narrowed, since
            // ImportoNettoRiga takes the percent as a double.
            const double percSconto = sconto.isEmpty() ? 0 : double(numero(riga.txtPercSconto, sconto, PercSconto, r));
            const long double p = numero(riga.txtPrezzo, prezzo, Prezzo, r);
            const long double q = numero(riga.txtQuant, quant, Quant, r);
            // Price 10, quantity 3 and discount 10 give 27, written "27,00" after rounding to four
            // decimals. A failure here is laid on the price field under the "Importo tot." name.
            riga.txtImporto->setText(
                semplice(importo(ImportoNettoRiga(p, q, percSconto), 4), riga.txtPrezzo, QString::fromUtf8(kNomiColonne[Importo]), r));
        }
        double imponibile = 0, esente = 0;
        // The second pass sums the amount of every row, including rows skipped above that keep an
        // earlier amount; the exempt box decides which sum takes it.
        for (int r = 1; r <= kRigheDDT; ++r) {
            const RigaDDT& riga = righe[r - 1];
            const QString testo = riga.txtImporto->text();
            const double v = Taglia(testo).isEmpty() ? 0 : double(numero(riga.txtImporto, testo, Importo, r));
            (riga.chkEs->isChecked() ? esente : imponibile) += v;
        }
        // The taxable total shown is rounded to two decimals; the tax and the sums below use the
        // unrounded value.
        totale(0, importo(imponibile, 2));
        // A blank rate is written as "0" and read as zero.
        if (Taglia(txtPercIva->text()).isEmpty())
            txtPercIva->setText(QStringLiteral("0"));
        const auto aliquota = LeggiNumeroEsteso(txtPercIva->text());
        if (!aliquota || !std::isfinite(double(*aliquota)))
            throw NonNumero{txtPercIva, QStringLiteral("IVA"), 0};
        // The tax and the sums are worked in 80 bits: a taxable 27 at rate 22 gives 5,94 and 32,94
        // with VAT, and the grand total adds the exempt sum to that.
        const double imposta = double(*aliquota * imponibile / 100);
        const double conIva = double(static_cast<long double>(imponibile) + imposta);
        totale(1, TestoImporto(imposta, 2));
        totale(2, TestoImporto(conIva, 2));
        totale(3, importo(esente, 2));
        totale(4, TestoImporto(double(static_cast<long double>(conIva) + esente), 2));
        return std::nullopt;
    } catch (const NonNumero& e) {
        errore = e;
    } catch (const std::exception&) {
        errore = NonNumero{txtPercIva, QStringLiteral("IVA"), 0};
    }
    // On failure all five totals read "0,00", while the row amounts already written stay.
    for (QLabel* totale : totali)
        totale->setText(QStringLiteral("0,00"));
    return errore;
}

void TfrmDDT::InvalidaRiga(int riga)
{
    // Rows are one-based here, as everywhere in this window.
    righe[riga - 1].txtImporto->clear();
    InvalidaTotali();
}

void TfrmDDT::InvalidaTotali()
{
    for (QLabel* totale : totali)
        totale->clear();
}

void TfrmDDT::MostraPagina(int p)
{
    // A page outside the six is ignored.
    if (p < 0 || p >= int(grpPage.size()))
        return;
    MostraSolo(grpPage, p);
    // The focus goes to the quantity of the page's first row, index p * kRighePaginaDDT.
    righe[p * kRighePaginaDDT].txtQuant->setFocus();
}

void TfrmDDT::VaiAlCampo(QWidget* campo)
{
    // Shows the page that holds the field; a header field lies on no page and leaves the pages as
    // they are.
    for (int p = 0; p < int(grpPage.size()); ++p)
        if (grpPage[p]->isAncestorOf(campo))
            MostraSolo(grpPage, p);
    campo->setFocus();
}

void TfrmDDT::txtDataKeyDown(TastoPremuto& tasto)
{
    if (tasto.Invio())
        return;   // the Enter step moves on
    // Every key other than Enter is swallowed: Backspace and Delete empty the date, and any other
    // key opens the calendar in its "dataddt" mode.
    tasto.Ingoia();
    if (tasto.Tasto() == Qt::Key_Backspace || tasto.Tasto() == Qt::Key_Delete) {
        txtData->clear();
        return;
    }
    ApriInModo<TfrmCalendario>(QStringLiteral("dataddt"));
}

void TfrmDDT::impOggiClick() { txtData->setText(ScriviData(Oggi())); }

void TfrmDDT::btnLogoClick() { Apri<TfrmLogo>(); }

void TfrmDDT::btnCancDittaClick()
{
    const char* const ditta[] = {"txtDitta",      "txtViaDitta",     "txtCapDitta", "txtCittaDitta", "txtProvDitta",
                                 "txtIvaDitta",   "txtCodFiscDitta", "txtLibero01", "txtLibero02"};
    // Only the issuer block is cleared; the payment fields and the rate keep their text.
    ImpostaTesti(*this, ditta, QString());
    txtDitta->setFocus();
}

void TfrmDDT::impClienteClick() { ApriInModo<TfrmTrovaClienti>(QStringLiteral("ddt")); }

void TfrmDDT::cmdNumerazioneClick()
{
    ApriNumerazione(this, QStringLiteral("ddt"),
                    QStringLiteral(" Impostazione inizio numerazione Documenti di Trasporto"));
}

void TfrmDDT::cmdGuidaClick() { MostraGuida(this, Guida()); }

void TfrmDDT::cmdTrovaClick() { ApriInModo<TfrmTrovaDDT>(QStringLiteral("ddt")); }
void TfrmDDT::cmdSospeseClick() { Apri<TfrmSospesiDDT>(); }
void TfrmDDT::cmdAnteprimaClick() { Apri<TfrmAnteprimaDDT>(); }
void TfrmDDT::cmdStampaClick() { Apri<TfrmStampaDDT>(); }
void TfrmDDT::cmdPDFClick() { Apri<TfrmCrea_PDF_DDT>(); }
void TfrmDDT::cmdEsportaClick() { Apri<TfrmExpDDT>(); }

void TfrmDDT::cmdDatiTrasportoClick()
{
    // The dialog lives on the stack for its modal run, marked "ddt" and seeded by index with the
    // seven hidden transport labels.
    TfrmDatiTrasporto dati(this);
    dati.lblMemory->setText(QStringLiteral("ddt"));
    for (int i = 0; i < int(std::size(kTrasporto)); ++i)
        dati.ImpostaTesto(i, Valore(QLatin1String(kTrasporto[i])));
    MostraModale(&dati);
}

void TfrmDDT::impMagClick(int riga)
{
    // A picked article gives the row its code, description and price; the row's amount and the
    // totals are then stale, as after a typed price. The stock is lowered for the article last
    // clicked, whatever line is highlighted.
    const QString prefisso = QStringLiteral("ddt_art_");
    // After the picker fills row r, compilata clears that row's amount and the totals; the three
    // row fields are mapped to the article's code, description and price.
    TfrmImportaMagazzino pick(this, {.finestra = objectName(),
                                     .prefisso = prefisso,
                                     .righe = kRigheDDT,
                                     .campi = {{"txtCodice", "Codice"},
                                               {"txtDesc", "Descrizione"},
                                               {"txtPrezzo", "Prezzo"}},
                                     .compilata = [this](int r) { InvalidaRiga(r); },
                                     .sceltaConClic = true,
                                     .righeTagliate = true});
    // lblMemory tells the picker which row to fill: the prefix followed by the row number.
    pick.lblMemory->setText(Numerato(prefisso, riga));
    // A quantity already typed in the row is handed on to the picker.
    const QString quantita = Taglia(righe[riga - 1].txtQuant->text());
    if (!quantita.isEmpty())
        pick.txtQuant->setText(quantita);
    MostraModale(&pick);
}

const ArgomentoGuida& TfrmDDT::Guida()
{
    // Built on the first call and kept for the rest of the run.
    static const ArgomentoGuida argomento{
        QStringLiteral("App Emissione DDT"),
        {
            QStringLiteral(
                "L'app Emissione DDT consente la compilazione e la stampa (su carta o su file PDF) di documenti di "
                "trasporto. La compilazione dei documenti è facilitata dalla possibilità di importare gli articoli "
                "presenti nel magazzino dei prodotti e servizi effettuando, se si desidera, l'aggiornamento della "
                "giacenza. Anche i dati del cliente possono essere importati dal relativo archivio anagrafico. Le "
                "informazioni riguardanti la propria ditta sono salvate in automatico alla chiusura della schermata "
                "di lavoro."),
            QStringLiteral(
                "L'applicazione per l'emissione dei documenti di trasporto fornisce tutto l'occorrente per gestire la "
                "documentazione dei beni viaggianti, permettendo l'archiviazione e la stampa dei DDT. I documenti di "
                "trasporto hanno una loro numerazione progressiva gestita direttamente dal programma. E' possibile "
                "visualizzare l'elenco dei DDT relativi ai carichi non ancora consegnati. Oltre ai dati della Ditta "
                "emittente, del cliente e dei prodotti venduti, nel DDT è possibile indicare le generalità del "
                "vettore, la destinazione della merce, la causale del trasporto, la tipologia di porto (franco o "
                "assegnato), l'aspetto esteriore dei beni, la data e l'ora di inizio trasporto e di consegna. In "
                "calce al DDT sono anche presenti appositi spazi per la firma del vettore e di chi ritira la merce."),
            QStringLiteral(
                "E' possibile utilizzare un logo personalizzato da far apparire nei DDT e si può stabilire da che "
                "numero far partire la numerazione automatica dei documenti. Se l'articolo o servizio indicato nel "
                "documento è esente da IVA, bisogna spuntare la relativa casella."),
            QStringLiteral(
                "Per inserire un nuovo documento in archivio bisogna fare clic sul pulsante Nuovo, compilare i campi "
                "che interessano e premere Salva. Quando si preme il pulsante Nuovo, il software attribuisce al "
                "documento un numero che tiene conto di quanti DDT sono già presenti in archivio, partendo da 1 se "
                "l'archivio è vuoto. Se si vuole far partire la numerazione automatica dei documenti da un numero "
                "superiore, è necessario utilizzare l'apposita funzione accessibile tramite il pulsante dedicato. Per "
                "modificare un documento in archivio, bisogna visualizzarlo nella finestra di lavoro, apportare le "
                "modifiche e premere Salva."),
            QStringLiteral(
                "Il calcolo del totale del documento e dell'ammontare dell'IVA in base all'aliquota specificata è "
                "un'operazione effettuata automaticamente dal programma. Tutti gli importi sono calcolati in euro "
                "con supporto fino a quattro cifre dopo la virgola e arrotondamento del totale ai due centesimi. E' "
                "anche possibile applicare una percentuale di sconto ad ogni articolo riportato nel documento."),
            QStringLiteral(
                "La funzione Trova permette di ottenere riepiloghi dei DDT utilizzando più criteri di ricerca "
                "contemporaneamente. Ad esempio, è possibile ottenere il riepilogo dei DDT emessi in un preciso "
                "giorno dell'anno, intestati a un determinato cliente o a più clienti che vivono in una stessa "
                "città, eccetera."),
            QStringLiteral(
                "Il pulsante con l'icona di Excel consente di esportare tutti i DDT in un foglio di lavoro di "
                "Microsoft Excel."),
        },
    };
    return argomento;
}
