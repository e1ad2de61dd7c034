/*
 * One dialog class serves three modes, print, preview and PDF, chosen by Uscita, which indexes
 * kModi. On show it reads Logo.bmp. The action button loads the report template, fills each of its
 * texts from the frmDDT control with the same name through testo, then prepares and outputs the
 * report. Any std::exception raised while loading, filling or sending out the report becomes a
 * warning with the mode's failure text. The dialog then closes; it stays open only when the user
 * declines to open the PDF.
 */
#include "ddt/StampaDDT.h"

#include "common/Aspetto.h"
#include "common/Registro.h"
#include "common/Testo.h"
#include "ddt/DDT.h"
#include "platform/Cartella.h"
#include "platform/ComboEdit.h"
#include "platform/Controlli.h"
#include "platform/Foto.h"
#include "platform/Messaggi.h"
#include "platform/Report.h"
#include "platform/Shell.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The template is loaded from the Qt resources each time the action button is pressed.
const QString kModello = QStringLiteral(":/reports/StampaDDT_repDocumento.rep");
// Appended to every failure message.
const QString kConsiglio = QStringLiteral("\n\r\n\rSi consiglia di controllare le impostazioni della stampante.");

// What tells the three dialogs apart.
struct Modo {
    const char* nome;
    const char* titolo;
    const char* pulsante;
    const char* spiegazione;   // the explanatory picture's three lines
    const char* fallimento;
    QSize area;                // the dialog's client area
    int altezzaSfondo;         // of the white panel
    QRect immagine;            // the explanatory picture on it
    // Both buttons share y and width; Annulla sits at x 18 and the action button at xStampa. In
    // print mode they span 18 to 163 and 200 to 345.
    int yPulsanti, larghezzaPulsanti, xStampa;
};
// Indexed by int(uscita), so the rows must follow the order of the Uscita values. Print and
// preview share a 364 by 287 area; the PDF mode is 299 high, with a white panel 223 high.
const Modo kModi[] = {
    {"frmStampaDDT", " Stampa scheda", "Stampa",
     "Stampa del documento\n\nL'operazione stampa il documento con i dati inseriti nei campi di testo.\nPremere "
     "Stampa per avviare la stampa o Annulla per rinunciare.",
     "Attenzione: la stampa della scheda non è andata a buon fine.", QSize(364, 287), 215, QRect(23, 30, 315, 195),
     243, 145, 200},
    {"frmAnteprimaDDT", " Anteprima di stampa", "Mostra anteprima",
     "Anteprima di stampa\n\nL'operazione mostra a video i dati che compariranno in stampa.\nFare clic su Mostra "
     "anteprima per vedere il documento prima di stamparlo.",
     "Attenzione: la visualizzazione dell'anteprima di stampa della scheda non è andata a buon fine.", QSize(364, 287),
     215, QRect(23, 30, 315, 191), 243, 145, 200},
    {"frmCrea_PDF_DDT", " Esporta in PDF", "Crea PDF",
     "Esportazione in PDF\n\nL'operazione esporta in un file PDF il documento con i dati inseriti nei campi di "
     "testo.\nPremere Crea PDF per esportare o Annulla per rinunciare.",
     "Attenzione: l'esportazione della scheda in formato PDF non è andata a buon fine.", QSize(363, 299), 223,
     QRect(23, 26, 317, 209), 254, 137, 208},
};

// Finds the named child of frmDDT and returns its trimmed text, whether it is a line edit, a combo
// or a label. A missing name gives nullptr, fails all three casts and throws; btnStampaClick
// catches that as std::exception and reports a failure.
QString testo(const char* nome)
{
    QWidget* c = Istanza(QStringLiteral("frmDDT"))->findChild<QWidget*>(QLatin1String(nome));
    if (auto* e = qobject_cast<QLineEdit*>(c))
        return Taglia(e->text());
    if (auto* combo = qobject_cast<ComboEdit*>(c))
        return Taglia(combo->text());
    if (auto* l = qobject_cast<QLabel*>(c))
        return Taglia(l->text());
    throw std::logic_error(std::string("no text control ") + nome + " in frmDDT");
}

// A label and the value after it, or nothing at all when the value is empty.
QString seNonVuoto(const char* etichetta, const QString& valore)
{
    // seNonVuoto("C.F. ", "") gives an empty string, so the report shows nothing where it would
    // otherwise show a bare "C.F. ".
    return valore.isEmpty() ? QString() : QString::fromUtf8(etichetta) + valore;
}

}  // namespace

// The initializers read kModi through uscita, because m_uscita is not set yet.
DialogoStampaDDT::DialogoStampaDDT(QWidget* proprietario, Uscita uscita)
    : DialogoModale(proprietario, QLatin1String(kModi[int(uscita)].nome),
                    QString::fromUtf8(kModi[int(uscita)].titolo), kModi[int(uscita)].area),
      m_uscita(uscita)
{
    const Modo& m = kModi[int(uscita)];
    ImpostaFormati();
    ImpostaSfumatura(Aspetto::kSfondoAlto, Aspetto::kSfondoBasso);
    // A white panel 326 wide at (18, 18); its height depends on the mode.
    new Rettangolo(this, QStringLiteral("shpSfondo"), QRect(18, 18, 326, m.altezzaSfondo), Qt::white);
    // The explanation in place of a picture: its heading and two sentences.
    auto* spiegazione = new QLabel(QString::fromUtf8(m.spiegazione), this);
    spiegazione->setObjectName(QStringLiteral("imgLogo02"));
    spiegazione->setWordWrap(true);
    spiegazione->setAlignment(Qt::AlignCenter);
    spiegazione->setFont(Aspetto::Carattere(9));
    // The text is inset 6 pixels on each side: the print rectangle spanning x 23 to 338 becomes 29
    // to 332.
    spiegazione->setGeometry(m.immagine.adjusted(6, 0, -6, 0));
    btnAnnulla = CreaPulsante(this, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"),
                              QRect(18, m.yPulsanti, m.larghezzaPulsanti, 28));
    btnStampa = CreaPulsante(this, QStringLiteral("btnStampa"), QString::fromUtf8(m.pulsante),
                             QRect(m.xStampa, m.yPulsanti, m.larghezzaPulsanti, 28));
    for (QPushButton* b : {btnAnnulla, btnStampa})
        b->setCursor(Qt::PointingHandCursor);
    Collega(btnAnnulla, &QPushButton::clicked, this, [this] { btnAnnullaClick(); });
    Collega(btnStampa, &QPushButton::clicked, this, [this] { btnStampaClick(); });
}

// The logo is read at every show, so a logo changed between openings is the one used.
void DialogoStampaDDT::FormShow()
{
    // A logo that cannot be read is no failure: the template's own picture prints instead.
    imgLogo = LeggiFoto(PercorsoDati(QStringLiteral("Logo.bmp")));
}

void DialogoStampaDDT::btnAnnullaClick() { Close(); }

// Fills every text of the template by name; the logo replaces the template picture only when the
// image read is not null.
void DialogoStampaDDT::CompilaModelloDDT(Report& report, const QImage& logo)
{
    report.ImpostaOrientamento(Orientamento::Verticale);
    if (!logo.isNull())
        report.Immagine(QStringLiteral("imgLogo"))->ImpostaImmagine(logo);
    const auto metti = [&report](const char* nome, const QString& valore) {
        report.Testo(QLatin1String(nome))->ImpostaTesto(valore);
    };
    const QString spazio = QStringLiteral(" ");
    metti("txtNumFatt", QStringLiteral("Documento di Trasporto n. ") + testo("txtNumFatt"));
    metti("txtData", QStringLiteral("Data emissione:  ") + testo("txtData"));
    for (const char* nome : {"txtDitta", "txtViaDitta"})
        metti(nome, testo(nome));
    // CAP "00100", city "Roma" and province "RM" give "00100 Roma RM"; empty parts leave their
    // spaces in place.
    metti("txtCittaDitta", testo("txtCapDitta") + spazio + testo("txtCittaDitta") + spazio + testo("txtProvDitta"));
    metti("txtIvaDitta", QStringLiteral("P.IVA: ") + testo("txtIvaDitta") + QStringLiteral("  C.F. ") +
                             testo("txtCodFiscDitta"));
    for (const char* nome : {"txtLibero01", "txtLibero02", "txtCliente", "txtViaCliente"})
        metti(nome, testo(nome));
    metti("txtCittaCliente",
          testo("txtCapCliente") + spazio + testo("txtCittaCliente") + spazio + testo("txtProvCliente"));
    metti("txtCodFiscCliente", seNonVuoto("C.F. ", testo("txtCodFiscCliente")));
    metti("txtIvaCliente", seNonVuoto("P.IVA: ", testo("txtIvaCliente")));
    metti("txtRiferimenti", testo("txtRiferimenti"));
    const std::pair<const char*, const char*> etichettati[] = {
        {"txtPagamento", "Pagamento: "}, {"txtBanca", "Banca d'appoggio: "}, {"txtIban", "IBAN: "},
        {"txtNote", "Note: "},
    };
    // These four always carry their label, even when the value is empty, unlike the two tax codes
    // above.
    for (const auto& [nome, etichetta] : etichettati)
        metti(nome, QString::fromUtf8(etichetta) + testo(nome));
    // The rows column by column, as the record keeps them.
    for (const char* colonna : {"txtQuant", "txtCodice", "txtDesc", "txtPrezzo", "txtPercSconto", "txtImporto"})
        for (int r = 1; r <= kRigheDDT; ++r) {
            // Six columns by thirty rows give 180 texts, such as txtQuant01, with the same names
            // in the template and in the window; the Es column is not printed.
            const QString nome = Numerato(QLatin1String(colonna), r);
            // testo takes a char pointer, hence the Latin-1 conversion of the built name.
            report.Testo(nome)->ImpostaTesto(testo(nome.toLatin1().constData()));
        }
    // In the window and the report the total with VAT is txtTotIva, although the record field is
    // TotIvaInclusa.
    for (const char* nome : {"txtTotImponibile", "txtPercIva", "txtTotImposta", "txtTotIva", "txtTotEsente",
                             "txtTotFattura"})
        metti(nome, testo(nome));
    const std::pair<const char*, const char*> trasporto[] = {
        {"txtVettore", "memVettore"},           {"txtDestinazione", "memDestinazione"},
        {"txtCausale", "memCausale"},           {"txtAspetto", "memAspetto"},
        {"txtOraPartenza", "memOraPartenza"},   {"txtOraConsegna", "memOraConsegna"},
        {"txtPorto", "memPorto"},
    };
    // Paired with trasporto by index, so both lists must keep the same seven entries in the same
    // order; the values come from frmDDT's hidden mem labels.
    const char* const etichette[] = {"Vettore:  ", "Destinazione merce:  ", "Causale del trasporto:  ",
                                     "Aspetto esteriore dei beni:  ", "Inizio trasporto:  ", "Consegna:  ",
                                     "Porto:  "};
    for (size_t i = 0; i < std::size(trasporto); ++i)
        metti(trasporto[i].first, QString::fromUtf8(etichette[i]) + testo(trasporto[i].second));
}

void DialogoStampaDDT::btnStampaClick()
{
    // A fixed file name in the data folder, built in every mode but used only for the PDF.
    const QString percorso = CartellaDati() + QStringLiteral("DDT.pdf");
    try {
        Report report = Report::Carica(kModello);
        CompilaModelloDDT(report, imgLogo);
        const ReportPreparato preparato = report.Prepara();
        switch (m_uscita) {
        case Uscita::Stampa:
            preparato.Stampa(this);
            break;
        case Uscita::Anteprima:
            preparato.Anteprima(this);
            break;
        case Uscita::Pdf:
            preparato.EsportaPdf(percorso, QStringLiteral("DDT"));
            // Only "No" keeps the dialog open, for another try or Annulla.
            if (!ChiediConferma(QStringLiteral("L'esportazione della scheda in PDF è terminata con successo.\r\n\r\n"
                                               "Si vuole aprire il file?")))
                return;
            // The quotes keep a path with spaces as a single argument.
            TMisc::Open(QLatin1Char('"') + percorso + QLatin1Char('"'));
            break;
        }
    } catch (const std::exception&) {
        // The mode's failure text plus kConsiglio; control then falls through to Close.
        MostraAvviso(QString::fromUtf8(kModi[int(m_uscita)].fallimento) + kConsiglio, TipoAvviso::Avviso);
    }
    // Reached after success or after a caught failure; only a declined PDF opening returns
    // earlier.
    Close();
}
