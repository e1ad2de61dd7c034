/*
 * Fills report templates with the texts a window supplies and sends the result to the printer, to
 * a preview or to a PDF file. Each entry point loads its template, sets named text objects,
 * prepares the report and outputs it. The document and the card also stamp the footer txtCalce
 * with the moment of filling. Any std::exception raised along the way ends in a warning box
 * instead of leaving the function. The picture helpers give the logo to print, falling back on a
 * drawn euro sign.
 */
#include "common/Stampe.h"

#include "common/Testo.h"
#include "platform/Cartella.h"
#include "platform/Foto.h"
#include "platform/Messaggi.h"
#include "platform/Orologio.h"
#include "platform/Report.h"
#include "platform/Shell.h"

#include <QDate>
#include <QLocale>
#include <QPainter>
#include <QSvgRenderer>
#include <QTime>

// The paragraphs are split by a blank line written as two CR LF pairs; the header declares it
// extern so other code can show the same warning.
const QString kStampaFallita = QStringLiteral(
    "Attenzione: non è stato possibile completare la stampa.\r\n\r\nVerificare che la stampante sia collegata e "
    "pronta.");

namespace {
// Shown instead of kStampaFallita only when the card was being exported to PDF.
const QString kPdfFallito = QStringLiteral(
    "Attenzione: non è stato possibile creare il file PDF.\r\n\r\nAccertarsi che il file non sia aperto in un altro "
    "programma e di possedere i privilegi di scrittura nella cartella di installazione del programma.");

QString testoCalce()
{
    // Date through ScriviData (dd/mm/yyyy) and time as HH:mm:ss, both read when the report is
    // filled.
    return QStringLiteral("Stampa eseguita in data ") + ScriviData(Oggi()) + QStringLiteral(" alle ore ") +
           Adesso().toString(QStringLiteral("HH:mm:ss"));
}
}  // namespace

void StampaDocumento(QWidget* finestra, const QString& modello, const std::vector<std::pair<QString, QString>>& testi,
                     UscitaStampa uscita)
{
    try {
        Report report = Report::Carica(modello);
        report.ImpostaOrientamento(Orientamento::Verticale);
        for (const auto& [nome, testo] : testi)
            report.Testo(nome)->ImpostaTesto(testo);
        // Set after the caller's texts, so a txtCalce pair in `testi` is overwritten.
        report.Testo(QStringLiteral("txtCalce"))->ImpostaTesto(testoCalce());
        const ReportPreparato preparato = report.Prepara();
        // Any output other than Anteprima, Pdf included, goes to the printer.
        if (uscita == UscitaStampa::Anteprima)
            preparato.Anteprima(finestra);
        else
            preparato.Stampa(finestra);
    } catch (const std::exception&) {
        MostraAvviso(kStampaFallita, TipoAvviso::Avviso);
    }
}

void StampaSchedaInformativa(QWidget* finestra, const QString& titolo, const std::vector<RigaScheda>& righe,
                             UscitaStampa uscita, const QString& filePdf)
{
    const QString percorso = CartellaDati() + filePdf;
    try {
        Report report = Report::Carica(kModelloScheda);
        report.ImpostaOrientamento(Orientamento::Verticale);
        report.Testo(QStringLiteral("txtTitolo"))->ImpostaTesto(titolo);
        // All 24 slot pairs are written every time: slots past righe.size() get an empty
        // RigaScheda so the template shows nothing there, and rows past the 24th are not printed.
        // The two-digit suffix makes k = 0 fill titCampo01 and txtCampo01, and k = 23 fill
        // titCampo24.
        for (size_t k = 0; k < 24; ++k) {
            const QString nn = QStringLiteral("%1").arg(k + 1, 2, 10, QLatin1Char('0'));
            const RigaScheda riga = k < righe.size() ? righe[k] : RigaScheda{};
            report.Testo(QStringLiteral("titCampo") + nn)->ImpostaTesto(riga.etichetta);
            report.Testo(QStringLiteral("txtCampo") + nn)->ImpostaTesto(riga.valore);
        }
        report.Testo(QStringLiteral("txtCalce"))->ImpostaTesto(testoCalce());
        const ReportPreparato preparato = report.Prepara();
        // Printing and preview return at once; only the PDF case leaves the try block and reaches
        // the offer to open the file.
        switch (uscita) {
        case UscitaStampa::Stampa:
            preparato.Stampa(finestra);
            return;
        case UscitaStampa::Anteprima:
            preparato.Anteprima(finestra);
            return;
        case UscitaStampa::Pdf:
            preparato.EsportaPdf(percorso, report.Nome());
            break;
        }
    } catch (const std::exception&) {
        // The return skips the offer to open a file that was not written.
        MostraAvviso(uscita == UscitaStampa::Pdf ? kPdfFallito : kStampaFallita, TipoAvviso::Avviso);
        return;
    }
    if (ChiediConferma(QStringLiteral("L'esportazione della scheda in PDF è terminata con successo.\r\n\r\nSi vuole "
                                      "aprire il file?")))
        TMisc::Open(QLatin1Char('"') + percorso + QLatin1Char('"'));
}

void StampaElenco(QWidget* finestra, const QString& titolo, const QStringList& righe)
{
    try {
        Report report = Report::Carica(kModelloElenco);
        report.Testo(QStringLiteral("txtTitolo"))->ImpostaTesto(titolo);
        TestoReport* riepilogo = report.Testo(QStringLiteral("txtRiepilogo"));
        riepilogo->Svuota();
        for (const QString& riga : righe)
            riepilogo->AggiungiRiga(riga);
        // The text object grows by 12.822 units per line before conversion, so 10 lines give
        // 128.22 units. The MasterData band is then sized from that new height plus 10 units,
        // which is why it is read only after the text's height is set.
        riepilogo->ImpostaAltezza(MmDaUnita(righe.size() * 12.822));
        report.Banda(QStringLiteral("MasterData"))->ImpostaAltezza(riepilogo->Posizione().height() + MmDaUnita(10));
        // The list goes straight to the printer; it has no preview path.
        report.Prepara().Stampa(finestra);
    } catch (const std::exception&) {
        MostraAvviso(kStampaFallita, TipoAvviso::Avviso);
    }
}

QImage ImmagineEuro()
{
    // A 297 by 184 white canvas holds the 150 by 150 sign at (74, 17). That leaves 74 pixels on
    // the left and 73 on the right, 17 above and 17 below, so the sign sits centred.
    QImage bitmap(297, 184, QImage::Format_RGB32);
    bitmap.fill(Qt::white);
    QPainter p(&bitmap);
    QSvgRenderer(QStringLiteral(":/reports/immagini/euro.svg")).render(&p, QRectF(74, 17, 150, 150));
    return bitmap;
}

QImage LogoStampa()
{
    const QImage logo = LeggiFoto(PercorsoDati(QStringLiteral("Logo.bmp")));
    // A null image, whatever made the read fail, gives the euro sign instead.
    return logo.isNull() ? ImmagineEuro() : logo;
}
