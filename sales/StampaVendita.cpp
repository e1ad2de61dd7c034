/*
 * Builds the print dialogs for the front and back pages of a contract or quote. Both fill a report
 * from the controls of the sales window named by the TipoVendita. A two-entry table picks names,
 * captions, report names and headings; any type other than kContratti gets the quote entry. The
 * front copies named text boxes, amounts with a trailing blank, the customer's joined name, the
 * logo and the print time. The back copies fifty rows of seven columns and the three totals, and
 * prints "---" for all totals when the window's grand total shows that mark.
 */
#include "sales/StampaVendita.h"

#include "common/Guida.h"
#include "common/Registro.h"
#include "common/Stampe.h"
#include "common/Testo.h"
#include "platform/Controlli.h"
#include "platform/Orologio.h"
#include "platform/Report.h"
#include "sales/FinestraVendita.h"
#include "sales/SchedaVendita.h"

#include <QDate>
#include <QTime>

namespace {

// What tells the contract's pages from the quote's.
struct VarianteStampa {
    const char* chiave;              // "Contratto": frmStampaContratto_Fronte
    const char* documento;           // "contratto": the caption " Stampa contratto (fronte)"
    const char* nomeReport;          // "Contratto di vendita": "... FRONTE", "... RETRO"
    // The caption before the number on the front page, for example "CONTRATTO N.".
    const char* titNumero;
    // The heading printed at the top of the front page.
    const char* txtTipoDocumento;
};

const VarianteStampa& Variante(const TipoVendita& tipo)
{
    static const VarianteStampa varianti[] = {
        {"Contratto", "contratto", "Contratto di vendita", "CONTRATTO N.",
         "CONTRATTO PER ACQUISTO DI MOBILI E BENI DI ARREDAMENTO"},
        {"Preventivo", "preventivo", "Preventivo di vendita", "PREVENTIVO N.",
         "PREVENTIVO PER ACQUISTO MOBILI E BENI DI ARREDAMENTO"},
    };
    // The comparison is by address: only the kContratti object gets the contract entry, and every
    // other type, kPreventivi included, gets the quote entry.
    return &tipo == &kContratti ? varianti[0] : varianti[1];
}

// For example, a contract with "Fronte" gives frmStampaContratto_Fronte, and a quote with "Retro"
// gives frmStampaPreventivo_Retro.
QString Nome(const TipoVendita& tipo, const char* lato)
{
    return QStringLiteral("frmStampa") + QLatin1String(Variante(tipo).chiave) + u'_' + QLatin1String(lato);
}
// For example, a quote's back gives " Stampa preventivo (retro)", with the leading blank kept.
QString Titolo(const TipoVendita& tipo, const char* lato)
{
    return QStringLiteral(" Stampa ") + QLatin1String(Variante(tipo).documento) + QStringLiteral(" (") +
           QLatin1String(lato) + u')';
}
// For example, "Contratto di vendita FRONTE", which is also the print job's title.
QString NomeReport(const TipoVendita& tipo, const char* lato)
{
    return QLatin1String(Variante(tipo).nomeReport) + u' ' + QLatin1String(lato);
}

// The front's fields printed as the window shows them, by the name they have in both.
const char* const kCampiFronte[] = {
    "txtNumero",    "txtData",      "txtVenditore", "txtIndirizzoVen", "txtTelVen",        "txtDitta",
    "txtCodFisc",   "txtRecapito",  "txtIndirizzoRes", "txtComuneRes", "txtCapRes",        "txtProvRes",
    "txtOggetto",   "txtNote",      "txtPagamento", "txtTermine",      "txtMisure",        "txtTrasporto",
    "txtMontaggio", "txtLuogo",     "txtInterno",   "txtPiano",        "txtScala",         "txtProgettazione",
    "txtDisegni",   "txtLavori",    "txtMurarie",   "txtIdrauliche",   "txtElettriche",
};
// Amounts stand one blank away from the right edge of their box.
const char* const kImportiFronte[] = {"txtPrezzo", "txtAcconto", "txtSaldo"};

// The back's columns: each row's control of the column, the amounts one blank from the edge.
struct ColonnaRetro {
    const char* colonna;
    // True for amounts, which get one trailing blank.
    bool importo;
};
// Seven of the eight row columns: Esenz is not printed.
const ColonnaRetro kColonneRetro[] = {
    {"Quant", false},      {"DescBene", false}, {"PrezzoUni", true}, {"PercSconto", false},
    {"Imponibile", true},  {"PercIva", false},  {"PrezzoTot", true},
};

// The text that marks the totals as not computed; it is printed in place of every total.
const QString kNonCalcolato = QStringLiteral("---");

}  // namespace

// Only a reference to tipo is kept, so the referenced type must outlive the dialog.
StampaVendita::StampaVendita(QWidget* proprietario, const TipoVendita& tipo, const QString& nome,
                             const QString& titolo, const QString& modello, const QString& nomeReport)
    : DialogoStampa(proprietario, nome, titolo, modello, QStringLiteral("il documento"), nomeReport), m_tipo(tipo)
{
}

QString StampaVendita::Testo(const QString& controllo) const
{
    // The control is looked up by name in the window named by the type's finestra, so the report
    // fields and the window must use the same names.
    return Taglia(TestoControllo(IstanzaControllo<QWidget>(QLatin1String(m_tipo.finestra), controllo)));
}

const ArgomentoGuida& StampaVendita::Guida()
{
    // Built on the first call and shared by both pages and both document types.
    static const ArgomentoGuida argomento{
        QStringLiteral("Stampa di contratti e preventivi"),
        {
            QStringLiteral("Un contratto o un preventivo si stampa sui due lati di un foglio A4. \"Stampa fronte\" "
                           "stampa il logo della Ditta, i dati del venditore, il numero e la data, i dati "
                           "dell'acquirente, la descrizione sintetica dei beni, le condizioni di consegna e di "
                           "pagamento, i servizi inclusi con il prezzo concordato e gli spazi per le firme."),
            QStringLiteral("\"Stampa retro\" stampa l'elenco dettagliato dei beni e servizi, con quantità, prezzi, "
                           "sconti, aliquote IVA e totali. Se le linee sono state modificate dopo l'ultimo calcolo, i "
                           "totali sono stampati come \"---\": premere prima \"Calcola Totale >>\"."),
            QStringLiteral("Si stampa quanto compare sulla schermata, anche se il documento non è stato salvato. Il "
                           "logo si imposta con il pulsante accanto ai dati del venditore."),
        }};
    return argomento;
}

TfrmStampaFronte::TfrmStampaFronte(QWidget* proprietario, const TipoVendita& tipo)
    : StampaVendita(proprietario, tipo, Nome(tipo, "Fronte"), Titolo(tipo, "fronte"),
                    QStringLiteral(":/reports/StampaFronte_repDocumento.rep"), NomeReport(tipo, "FRONTE"))
{
    // Creates imgLogo before FormShow loads the logo into it.
    CreaImmagini();
}

// The logo is reloaded each time the dialog is shown, and Riempi prints that copy.
void TfrmStampaFronte::FormShow() { imgLogo->ImpostaBitmap(LogoStampa()); }

void TfrmStampaFronte::Riempi(Report& report)
{
    const VarianteStampa& v = Variante(Tipo());
    // Caption and heading come from the variant, so one report model serves contracts and quotes.
    report.Testo(QStringLiteral("txtTipoDocumento"))->ImpostaTesto(QLatin1String(v.txtTipoDocumento));
    report.Testo(QStringLiteral("titNumero"))->ImpostaTesto(QLatin1String(v.titNumero));
    report.Immagine(QStringLiteral("imgLogo"))->ImpostaImmagine(imgLogo->Bitmap());
    // Each name addresses both the window's control and the report's field.
    for (const char* nome : kCampiFronte)
        report.Testo(QLatin1String(nome))->ImpostaTesto(Testo(QLatin1String(nome)));
    // For example, a price shown as "1.200,00" prints as "1.200,00 ".
    for (const char* nome : kImportiFronte)
        report.Testo(QLatin1String(nome))->ImpostaTesto(Testo(QLatin1String(nome)) + u' ');
    // The report has one customer field: surname and name are joined by a blank, so two empty
    // boxes print a single blank.
    report.Testo(QStringLiteral("txtCliente"))
        ->ImpostaTesto(Testo(QStringLiteral("txtCognome")) + u' ' + Testo(QStringLiteral("txtNome")));
    // Read once, so the printed date and time come from the same instant.
    const QDateTime adesso = Istante();
    report.Testo(QStringLiteral("txtOraStampa"))
        ->ImpostaTesto(QStringLiteral("Stampato e sottoscritto in data ") + ScriviData(adesso.date()) +
                       QStringLiteral(" alle ore ") + adesso.time().toString(QStringLiteral("HH:mm:ss")));
}

// The back prints no logo, so it creates no images.
TfrmStampaRetro::TfrmStampaRetro(QWidget* proprietario, const TipoVendita& tipo)
    : StampaVendita(proprietario, tipo, Nome(tipo, "Retro"), Titolo(tipo, "retro"),
                    QStringLiteral(":/reports/StampaRetro_repDocumento.rep"), NomeReport(tipo, "RETRO"))
{
}

void TfrmStampaRetro::Riempi(Report& report)
{
    for (const ColonnaRetro& c : kColonneRetro) {
        for (int r = 1; r <= kRigheVendita; ++r) {
            // Rows run 1 to kRigheVendita inside each column, so the report is filled column by
            // column, like the record.
            const QString nome = Numerato(QStringLiteral("txt") + QLatin1String(c.colonna), r);
            report.Testo(nome)->ImpostaTesto(c.importo ? Testo(nome) + u' ' : Testo(nome));
        }
    }
    // Totals not computed since the rows last changed print as such, all three: never a
    // taxable or VAT figure beside rows it no longer adds up.
    const bool calcolati = Testo(QStringLiteral("lblTotFattura")) != kNonCalcolato;
    // Only lblTotFattura is checked. If it shows "---", all three totals print "---"; otherwise
    // each lbl total goes into its txt field. The trailing blank is added in both cases.
    for (const char* totale : {"AllImponibile", "AllImposta", "TotFattura"})
        report.Testo(QStringLiteral("txt") + QLatin1String(totale))
            ->ImpostaTesto((calcolati ? Testo(QStringLiteral("lbl") + QLatin1String(totale)) : kNonCalcolato) + u' ');
}
