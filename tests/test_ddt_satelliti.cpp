/*
 * Exercises the satellite dialogs of the DDT window: the search list, the list of undelivered
 * documents, transport data, the spreadsheet export, print, preview and PDF, and the stock pick
 * that fills a row. Each test seeds the archive through the ProvaArchivio base, then queues a
 * script for the dialog, or yes/no answers with seam::PreparaRisposta, before sending the command
 * that opens it. Afterwards it checks what the dialog left behind: the record loaded, fields on
 * screen, recorded prints, message boxes and files in the test folder. PickDDT also writes a stock
 * archive in SetUp and keeps its bytes in prima, so tests can prove that records a pick must not
 * touch are left byte for byte unchanged.
 */
#include "Excel.h"
#include "Programma.h"
#include "Schede.h"

#include "archives/ImportaMagazzino.h"
#include "archives/SchedaArticolo.h"
#include "ddt/DDT.h"
#include "common/FinestraEsportazione.h"
#include "ddt/DatiTrasporto.h"
#include "ddt/SchedaDDT.h"
#include "ddt/SospesiDDT.h"
#include "ddt/StampaDDT.h"
#include "ddt/TrovaDDT.h"
#include "platform/ComboEdit.h"
#include "platform/Controlli.h"

#include <QDateTime>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>

namespace {

// A stored DDT: its number, date, customer, reference, total and delivered flag.
Campi Ddt(const QByteArray& numero, const QByteArray& cliente, const QByteArray& consegnato = "No",
          const QByteArray& totale = "12,20")
{
    // Data and IvaCliente are fixed, so search lines differ only by number, customer and total.
    // Riferimenti and Note are built from the number, so a loaded "nota 2" shows which record was
    // read.
    return {{"NumFatt", numero},       {"Data", "01/03/2025"}, {"Cliente", cliente},
            {"IvaCliente", "0123"},    {"Riferimenti", "Ord. " + numero}, {"TotFattura", totale},
            {"Consegnato", consegnato}, {"Note", "nota " + numero}};
}

// Runs an external tool, waits for it for up to 20 seconds and returns only its standard output as
// UTF-8. If the tool cannot start, the result is empty and the checks on it fail rather than
// throw.
QString Esegui(const QString& programma, const QStringList& argomenti)
{
    QProcess p;
    p.start(programma, argomenti);
    p.waitForFinished(20000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace

// Passes kVersoDDT to ProvaArchivio. Every test here starts from the DDT window the base opens.
class SatellitiDDT : public ProvaArchivio {
protected:
    SatellitiDDT() : ProvaArchivio(kVersoDDT) {}

    // The static_cast assumes that Maschera() is the DDT window set up by the constructor.
    TfrmDDT* F() { return static_cast<TfrmDDT*>(Maschera()); }

    // Opens a dialog of the DDT window by its command and runs `copione` on it.
    template <typename T>
    void ConDialogo(const char* comando, const std::function<void(T*)>& copione)
    {
        // Set by the hook, so the EXPECT after Comando catches a command that opened no dialog at
        // all.
        bool aperto = false;
        // The hook must be installed before Comando, because the command is what opens the dialog.
        seam::PreparaDialogo([&](QDialog* d) {
            aperto = true;
            // Making the dialog the active window lets the scripts check hasFocus, which stays
            // false in an inactive window.
            QApplication::setActiveWindow(d);
            auto* t = dynamic_cast<T*>(d);
            // A failed ASSERT returns from the lambda only, so the script is skipped. The message
            // names the dialog that actually opened.
            ASSERT_TRUE(t) << d->objectName().toStdString();
            copione(t);
        });
        Comando(comando);
        EXPECT_TRUE(aperto);
    }
};

TEST_F(SatellitiDDT, TheSearchListsSortedLinesAndLoadsTheRecordOfTheLineChosen)
{
    // Records 2 and 4 give the same line; record 3 is delivered; 10 sorts before 2.
    Archivio({Ddt("1", "Rossi Mario"), Ddt("2", "De Rossi"), Ddt("10", "Bianchi", "S\xEC"), Ddt("2", "De Rossi")});
    QStringList righe;
    ConDialogo<TfrmTrovaDDT>("cmdTrova", [&](TfrmTrovaDDT* t) {
        // The dialog's memory label must read "ddt".
        EXPECT_EQ(t->lblMemory->text(), "ddt");
        t->CampoCriterio("txtCliente")->setText("ROSSI");
        t->CampoCriterio("txtNote")->setText("   ");   // blank after trimming: ignored
        Clic(t->btnCerca);
        // Only one criterion counts: the notes field is blank after trimming.
        EXPECT_EQ(t->lblConta->text(), "1");
        // "ROSSI" matches records 1, 2 and 4 without regard to case. Record 3 has another
        // customer.
        EXPECT_EQ(t->lblTrovate->text(), "Il presente elenco contiene 3 schede.");
        // The lines are copied inside the script because the list is gone once the dialog closes.
        righe = RigheElenco(t->lstRecords);
        // Row index 2 is the third line, one of the two identical "DDT n. 2" lines.
        DoppioClicRiga(t->lstRecords, 2);
    });
    // Number and date are padded to 25 characters, customer to 35, VAT number to 11 and reference
    // to 35, with fixed labels between the fields.
    const QString rossi1 = "DDT n. " + QString("1 del 01/03/2025").leftJustified(25) + "  " +
                           QString("Rossi Mario").leftJustified(35) + "  P.I. " + QString("0123").leftJustified(11) +
                           "  Rif. " + QString("Ord. 1").leftJustified(35) + QString::fromUtf8("  Tot. € 12,20");
    ASSERT_EQ(righe.size(), 3);
    EXPECT_EQ(righe[0], rossi1);
    // The total starts at 7 + 25 + 2 + 35 + 7 + 11 + 7 + 35 + 9 = 138, counting "DDT n. ", the
    // padded fields, the separators and "  Tot. € ".
    EXPECT_EQ(righe[0].indexOf("12,20"), 138);
    EXPECT_TRUE(righe[1].startsWith("DDT n. 2 del"));
    // Records 2 and 4 hold the same data, so their lines match character for character.
    EXPECT_EQ(righe[1], righe[2]);
    // The third line is record 4's (equal lines keep their own record): it is the one loaded.
    EXPECT_EQ(Posizione(), "4");
    // The loaded notes confirm that a record numbered 2 is on screen.
    EXPECT_EQ(Testo("txtNote"), "nota 2");
}

TEST_F(SatellitiDDT, TheSearchFindsNextPrintsAndReportsAnUnreadableArchive)
{
    Archivio({Ddt("1", "Rossi"), Ddt("2", "Verdi"), Ddt("3", "Rossi")});
    ConDialogo<TfrmTrovaDDT>("cmdTrova", [&](TfrmTrovaDDT* t) {
        // With no criterion filled in, the search lists all three records.
        Clic(t->btnCerca);
        // Finding is case-insensitive: "rossi" matches "Rossi".
        t->txtTrova->setText("rossi");
        Clic(t->btnTrova);
        EXPECT_EQ(t->lstRecords->currentRow(), 0);
        Clic(t->btnTrova);
        // The next find skips Verdi on row 1 and lands on row 2.
        EXPECT_EQ(t->lstRecords->currentRow(), 2);
        Clic(t->btnTrova);
        // After the last match the find wraps back to the first row.
        EXPECT_EQ(t->lstRecords->currentRow(), 0);
        Clic(t->btnStampa);
        // Closing without a double click loads nothing, so no position is set afterwards.
        Clic(t->btnChiudi);
    });
    // Only the list print is recorded. The title names a summary of issued transport documents.
    ASSERT_EQ(StampeRegistrate().size(), 1u);
    EXPECT_EQ(StampeRegistrate()[0].report.pagine.at(0).Voce("txtTitolo")->righe,
              QStringList{"Riepilogo Documenti di Trasporto emessi"});
    EXPECT_TRUE(Posizione().isEmpty());

    // The archive file is removed and a directory named 2025.ddt is created in the folder, which
    // the search cannot read as a file.
    QFile::remove(File());
    ASSERT_TRUE(QDir(m_cartella.path()).mkdir("2025.ddt"));
    ConDialogo<TfrmTrovaDDT>("cmdTrova", [&](TfrmTrovaDDT* t) {
        Clic(t->btnCerca);
        // The start panel stays up because the search failed.
        EXPECT_TRUE(t->panAvvio->isVisible());
        Clic(t->btnAnnulla);
    });
    // The box is recorded with an empty title before the bar.
    EXPECT_EQ(Boxes().back(), "|Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\rAccertarsi di "
                              "possedere i privilegi di scrittura nella cartella di installazione del programma.");
}

TEST_F(SatellitiDDT, TheUndeliveredListKeepsArchiveOrderAndOnlyFlagsReadingNo)
{
    // Only records 1, 10 and 6 read exactly "No". Record 2 is delivered, record 11 has "no" in
    // lower case and record 12 is empty, so none of these three is listed.
    Archivio({Ddt("1", "Uno"), Ddt("2", "Due", "S\xEC"), Ddt("10", "Dieci"), Ddt("11", "Undici", "no"),
              Ddt("12", "Dodici", ""), Ddt("1", "Uno")});
    QStringList righe;
    ConDialogo<TfrmSospesiDDT>("cmdSospese", [&](TfrmSospesiDDT* s) {
        righe = RigheElenco(s->lstRecords);
        // The find field gets the focus when the dialog opens.
        EXPECT_TRUE(s->txtTrova->hasFocus());
        Clic(s->btnStampa);
        // The double click on row 0 loads the record behind the first line.
        DoppioClicRiga(s->lstRecords, 0);
    });
    // Three lines in archive order 1, 10, 1. This list is not sorted, unlike the search.
    ASSERT_EQ(righe.size(), 3);
    EXPECT_TRUE(righe[0].contains("Uno"));
    EXPECT_TRUE(righe[1].contains("Dieci"));
    // Record 6 copies record 1, so the two lines are equal.
    EXPECT_EQ(righe[2], righe[0]);
    EXPECT_EQ(StampeRegistrate().at(0).report.pagine.at(0).Voce("txtTitolo")->righe,
              QStringList{"Riepilogo DDT relativi a carichi non consegnati"});
    // The first line is record 1's, though record 6 gives the same line.
    EXPECT_EQ(Posizione(), "1");

    // An archive whose only record is delivered gives an empty list.
    Archivio({Ddt("1", "Uno", "S\xEC")});
    ConDialogo<TfrmSospesiDDT>("cmdSospese", [&](TfrmSospesiDDT* s) {
        EXPECT_EQ(s->lstRecords->count(), 0);
        // Finding in an empty list shows a message instead of searching.
        Clic(s->btnTrova);
        Clic(s->btnChiudi);
    });
    // The message box has an empty title, the part before the bar.
    EXPECT_EQ(Boxes().back(), "|Ricerca non applicabile: la lista non contiene nessuna voce.");
}

TEST_F(SatellitiDDT, TheTransportDataGoBackTrimmedOnApplyAndNotOnCancel)
{
    // The transport fields are set on the main window before the dialog reads them.
    ImpostaTesto("memVettore", "Corriere");
    ImpostaTesto("memPorto", "Franco");
    ConDialogo<TfrmDatiTrasporto>("cmdDatiTrasporto", [&](TfrmDatiTrasporto* d) {
        EXPECT_EQ(d->lblMemory->text(), "ddt");
        EXPECT_EQ(d->txtVettore->text(), "Corriere");
        EXPECT_EQ(d->txtPorto->text(), "Franco");
        // The porto combo shows the text without selecting an item from its list.
        EXPECT_EQ(d->txtPorto->itemIndex(), -1);
        d->txtVettore->setText("  Altro vettore ");
        d->txtPorto->setText(" franco ");
        // Cancel throws away both edits. The check below looks at memVettore only.
        Clic(d->btnAnnulla);
    });
    EXPECT_EQ(Testo("memVettore"), "Corriere");
    ConDialogo<TfrmDatiTrasporto>("cmdDatiTrasporto", [&](TfrmDatiTrasporto* d) {
        d->txtVettore->setText("  Altro vettore ");
        d->txtCausale->setText("Vendita");
        d->txtPorto->setText(" franco ");
        d->txtPorto->setFocus();
        // Return in the porto field moves focus to the carrier field instead of applying the
        // dialog.
        QTest::keyClick(d->txtPorto->lineEdit(), Qt::Key_Return);
        EXPECT_TRUE(d->txtVettore->hasFocus());
        // This button writes the current time into the delivery-time field, in the format Timbro
        // produces.
        Clic(d->impOraConsegna);
        EXPECT_TRUE(d->txtOraConsegna->text().startsWith("Ore "));
        // Apply writes the fields back trimmed. Fields left untouched, such as the destination, go
        // back empty.
        Clic(d->btnApplica);
    });
    const std::pair<const char*, const char*> attesi[] = {
        {"memVettore", "Altro vettore"}, {"memCausale", "Vendita"}, {"memPorto", "franco"}, {"memDestinazione", ""}};
    for (const auto& [etichetta, valore] : attesi)
        EXPECT_EQ(Testo(etichetta), valore) << etichetta;
    // "Ore HH:MM del DD/MM/YYYY" has 3 + 1 + 5 + 1 + 3 + 1 + 10 = 24 characters.
    EXPECT_EQ(Testo("memOraConsegna").size(), 24);
    // Hours and minutes are zero-padded and the seconds are dropped: 9:05:59 gives "09:05".
    EXPECT_EQ(TfrmDatiTrasporto::Timbro(QDateTime(QDate(2025, 2, 3), QTime(9, 5, 59))), "Ore 09:05 del 03/02/2025");
}

TEST_F(SatellitiDDT, TheExportWritesTheYearAsTheHandWrittenFile)
{
    // The ampersand and angle brackets in the customer test escaping in the exported HTML.
    Campi c = Ddt("7", "Rossi & <Figli>");
    c["PercIva"] = "22";
    c["TotImponibile"] = "10,00";
    c["Ditta"] = "Borvale";
    Archivio({c});
    // Queues a yes and then a no for the questions the export asks, in that order.
    seam::PreparaRisposta(true);
    seam::PreparaRisposta(false);
    ConDialogo<FinestraEsportazione>("cmdEsporta", [&](FinestraEsportazione* e) {
        // The window title starts with a space.
        EXPECT_EQ(e->windowTitle(), " Esporta archivio Documenti di Trasporto in Microsoft Excel");
        Clic(e->cmdEsporta);
        Clic(e->cmdEsci);
    });
    // The document head is fixed: a one-sheet workbook declared as windows-1252.
    const QByteArray testa =
        "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" xmlns:x=\"urn:schemas-microsoft-com:office:excel\" "
        "xmlns=\"http://www.w3.org/TR/REC-html40\"><head><meta http-equiv=\"Content-Type\" content=\"text/html; "
        "charset=windows-1252\"><!--[if gte mso 9]><xml><x:ExcelWorkbook><x:ExcelWorksheets><x:ExcelWorksheet><x:Name>"
        "Riepilogo DDT</x:Name><x:WorksheetOptions><x:Selected/><x:Panes><x:Pane><x:Number>1</x:Number><x:ActiveRow>3"
        "</x:ActiveRow></x:Pane></x:Panes><x:ProtectContents>False</x:ProtectContents><x:ProtectObjects>False"
        "</x:ProtectObjects><x:ProtectScenarios>False</x:ProtectScenarios></x:WorksheetOptions></x:ExcelWorksheet>"
        "</x:ExcelWorksheets></x:ExcelWorkbook></xml><![endif]--></head><body><table x:str><tr>";
    // Twenty-five heading cells, each given an explicit width.
    const std::pair<const char*, int> intestazioni[] = {
        {"DDT n.", 160}, {"Data emissione", 120}, {"Ditta emittente", 250}, {"Citt\xE0", 250},
        {"Partita IVA", 150}, {"Codice fiscale", 150}, {"Cognome e nome Cliente", 250}, {"Via e numero civico", 250},
        {"CAP", 70}, {"Citt\xE0", 250}, {"Prov.", 50}, {"Partita IVA Cliente", 150}, {"Codice fiscale Cliente", 150},
        {"Riferimenti", 250}, {"Pagamento", 250}, {"Banca d'appoggio", 250}, {"IBAN", 250},
        {"Totale imponibile", 150}, {"% IVA", 100}, {"Totale imposta", 150}, {"Totale IVA inclusa", 150},
        {"Totale esente", 150}, {"TOTALE DDT", 150}, {"Note", 350}, {"Consegnato", 100}};
    QByteArray atteso = testa;
    for (const auto& [testo, larghezza] : intestazioni)
        atteso += "<td style=\"text-align: left; font-weight: bold;\" width=" + QByteArray::number(larghezza) + ">" +
                  testo + "</td>";
    atteso += "</tr><tr>";
    // Fields the record does not set export as empty cells. The customer comes out HTML-escaped.
    const char* celle[] = {"7", "01/03/2025", "Borvale", "", "", "", "Rossi &amp; &lt;Figli&gt;", "", "", "", "",
                           "0123", "", "Ord. 7", "", "", "", "10,00", "22", "", "", "", "12,20", "nota 7", "No"};
    // Columns 17 to 22, from taxable total to document total, use kCellaDestra. The other 19 use
    // kCella.
    for (int i = 0; i < 25; ++i)
        atteso += (i >= 17 && i <= 22 ? kCellaDestra : kCella) +
                  celle[i] + "</td>";
    atteso += "</tr></table></body></html>";
    // The export writes DDT.xls in the test folder.
    EXPECT_EQ(LeggiFile(Percorso("DDT.xls")), atteso);
}

TEST_F(SatellitiDDT, AnEmptyYearExportsTheHeadingAndTenEmptyRows)
{
    seam::PreparaRisposta(true);
    seam::PreparaRisposta(false);
    ConDialogo<FinestraEsportazione>("cmdEsporta", [&](FinestraEsportazione* e) {
        Clic(e->cmdEsporta);
        Clic(e->cmdEsci);
    });
    // The year's archive file exists after exporting, even though it holds no record.
    EXPECT_TRUE(QFile::exists(File()));
    const QByteArray xls = LeggiFile(Percorso("DDT.xls"));
    // One heading row plus ten empty rows gives 11 row openings.
    EXPECT_EQ(xls.count("<tr>"), 11);
    // Each empty row repeats the 19 kCella cells and 6 kCellaDestra cells of a data row.
    EXPECT_EQ(xls.count(kCella + "</td>"), 10 * 19);
    EXPECT_EQ(xls.count(kCellaDestra + "</td>"), 10 * 6);
}

TEST_F(SatellitiDDT, ThePrintFillsTheTemplateFromTheScreenSavedOrNot)
{
    ImpostaTesto("txtNumFatt", "7");
    ImpostaTesto("txtData", "01/03/2025");
    // The spaces around the customer are trimmed when printed.
    ImpostaTesto("txtCliente", " Rossi ");
    ImpostaTesto("txtCapCliente", "00100");
    ImpostaTesto("txtCittaCliente", "Roma");
    ImpostaTesto("txtProvCliente", "RM");
    ImpostaTesto("txtPagamento", "");
    ImpostaTesto("memVettore", "Corriere [1]");
    // Row index 29 is the 30th row, printed as txtDesc30.
    F()->righe[29].txtDesc->setText("Ultima");
    F()->righe[0].txtQuant->setText("2");
    F()->righe[0].txtPrezzo->setText("5");
    // Calcola turns 2 × 5 into the amount "10,00" of row 01.
    Clic(F()->cmdCalcola);
    ConDialogo<DialogoStampaDDT>("cmdStampa", [&](DialogoStampaDDT* d) {
        EXPECT_EQ(d->objectName(), "frmStampaDDT");
        EXPECT_EQ(d->windowTitle(), " Stampa scheda");
        Clic(d->btnStampa);
    });
    ASSERT_EQ(StampeRegistrate().size(), 1u);
    // The print button of the print dialog records the type "stampa".
    EXPECT_EQ(StampeRegistrate()[0].tipo, "stampa");
    const PaginaPreparata& p = StampeRegistrate()[0].report.pagine.at(0);
    const std::pair<const char*, const char*> attesi[] = {
        {"txtNumFatt", "Documento di Trasporto n. 7"},
        {"txtData", "Data emissione:  01/03/2025"},
        {"txtCliente", "Rossi"},
        {"txtCittaCliente", "00100 Roma RM"},
        {"txtIvaDitta", "P.IVA:   C.F. "},
        {"txtPagamento", "Pagamento: "},
        {"txtVettore", "Vettore:  Corriere [1]"},
        {"txtPorto", "Porto:  "},
        {"txtDesc30", "Ultima"},
        {"txtImporto01", "10,00"},
        {"txtPercSconto01", ""},
    };
    for (const auto& [voce, testo] : attesi) {
        ASSERT_TRUE(p.Voce(voce)) << voce;
        EXPECT_EQ(p.Voce(voce)->righe.join("|"), QString::fromUtf8(testo)) << voce;
    }
    // A customer without codes prints empty lines, not the labels alone.
    EXPECT_TRUE(p.Voce("txtCodFiscCliente")->righe.join("").isEmpty());
    EXPECT_TRUE(p.Voce("txtIvaCliente")->righe.join("").isEmpty());
    // No logo file: the stock picture.
    EXPECT_TRUE(p.Voce("imgLogo")->bitmap.isNull());
    EXPECT_FALSE(p.Voce("imgLogo")->risorsa.isEmpty());
    // Printing saves nothing: no .ddt file appears in the folder.
    EXPECT_TRUE(QDir(m_cartella.path()).entryList({"*.ddt"}).isEmpty());

    // With Logo.bmp the logo is printed, in the preview too.
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::red);
    // A 40 × 20 bitmap named Logo.bmp in the folder replaces the stock picture.
    ASSERT_TRUE(logo.save(Percorso("Logo.bmp"), "BMP"));
    ConDialogo<DialogoStampaDDT>("cmdAnteprima", [&](DialogoStampaDDT* d) {
        EXPECT_EQ(d->objectName(), "frmAnteprimaDDT");
        // The preview opens a second dialog, so its hook must be queued before the button that
        // opens it. The hook closes the preview.
        seam::PreparaDialogo([](QDialog* anteprima) { Clic(Controllo<QPushButton>(anteprima, "btnChiudi")); });
        Clic(d->btnStampa);
    });
    ASSERT_EQ(StampeRegistrate().size(), 2u);
    EXPECT_EQ(StampeRegistrate()[1].tipo, "anteprima");
    // The preview shows the logo at its own size.
    EXPECT_EQ(StampeRegistrate()[1].report.pagine.at(0).Voce("imgLogo")->bitmap.size(), QSize(40, 20));
}

TEST_F(SatellitiDDT, ThePdfIsUncompressedTitledAndOverwrittenAndNoKeepsTheDialogOpen)
{
    const QString pdf = Percorso("DDT.pdf");
    // Old content in DDT.pdf shows whether the file is overwritten.
    ScriviFile(pdf, "vecchio");
    ImpostaTesto("txtNumFatt", "42");
    ImpostaTesto("txtCliente", "Cliente Esempio");
    int pressioni = 0;
    // The first press is answered no and leaves the dialog open. The second is answered yes and
    // writes the file.
    seam::PreparaRisposta(false);
    seam::PreparaRisposta(true);
    ConDialogo<DialogoStampaDDT>("cmdPDF", [&](DialogoStampaDDT* d) {
        EXPECT_EQ(d->windowTitle(), " Esporta in PDF");
        Clic(d->btnStampa);
        ++pressioni;
        EXPECT_TRUE(d->isVisible());   // "No": the dialog stays
        Clic(d->btnStampa);
        ++pressioni;
    });
    EXPECT_EQ(pressioni, 2);
    // The written PDF is opened once, by its quoted path.
    EXPECT_EQ(seam::Aperture(), QStringList{"\"" + pdf + "\""});
    const QByteArray dati = LeggiFile(pdf);
    EXPECT_TRUE(dati.startsWith("%PDF-"));
    // No FlateDecode filter means the streams are stored uncompressed, so the text can be checked
    // in the file.
    EXPECT_FALSE(dati.contains("/FlateDecode"));
    const QString info = Esegui("pdfinfo", {pdf});
    EXPECT_TRUE(info.contains(QRegularExpression("Title: +DDT\n"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression("Subject: +DDT\n"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression("Pages: +1\n"))) << info.toStdString();
    // pdftotext writes to standard output because of "-". With -layout the printed labels keep
    // their words together.
    const QString testo = Esegui("pdftotext", {"-layout", pdf, "-"});
    for (const char* atteso : {"Documento di Trasporto n. 42", "Cliente Esempio", "TOT. DDT", "FIRMA VETTORE"})
        EXPECT_TRUE(testo.contains(QLatin1String(atteso))) << atteso;
}

TEST_F(SatellitiDDT, APdfThatCannotBeWrittenIsReportedWithoutTheQuestion)
{
    // A directory named DDT.pdf stops the file from being written.
    ASSERT_TRUE(QDir(m_cartella.path()).mkdir("DDT.pdf"));
    ConDialogo<DialogoStampaDDT>("cmdPDF", [&](DialogoStampaDDT* d) { Clic(d->btnStampa); });
    // Only the warning appears: no question was asked before the failure.
    EXPECT_EQ(Boxes(), std::vector<std::string>{
                           "Warning|Attenzione: l'esportazione della scheda in formato PDF non è andata a buon "
                           "fine.\n\r\n\rSi consiglia di controllare le impostazioni della stampante."});
}

class PickDDT : public SatellitiDDT {
protected:
    void SetUp() override
    {
        SatellitiDDT::SetUp();
        // Records 2 and 3 give the same list line (code, description, price and stock), but differ
        // in cost and value.
        ScriviArchivio(Percorso("Magazzino.pro"), SchedaArticolo(),
                       {{{"Codice", "A1"}, {"Descrizione", "Sedia"}, {"Prezzo", "40,00"}, {"Giacenza", "5"},
                         {"Costo", "20"}, {"Valore", "100,00"}},
                        {{"Codice", "B2"}, {"Descrizione", "Tavolo lungo"}, {"Prezzo", "250,00"}, {"Giacenza", "10"},
                         {"Costo", "12,5"}, {"Valore", "125,00"}, {"Note", "invariato"}},
                        {{"Codice", "B2"}, {"Descrizione", "Tavolo lungo"}, {"Prezzo", "250,00"}, {"Giacenza", "10"},
                         {"Costo", "1"}}});
        // Bytes of the stock archive before any pick, so untouched records can be compared.
        prima = LeggiFile(Percorso("Magazzino.pro"));
        // Row 7 with figures computed, so a pick's new price is seen to make them stale.
        F()->MostraPagina(1);
        F()->righe[6].txtQuant->setText("3");
        F()->righe[6].txtPrezzo->setText("1");
        // Figures are computed now, so the tests can see them cleared when a pick changes the
        // price.
        Clic(F()->cmdCalcola);
    }
    // Opens the pick of row 7, searches every article, then runs the script.
    void Pick(const std::function<void(TfrmImportaMagazzino*)>& copione)
    {
        bool aperto = false;
        PreparaDialogo<TfrmImportaMagazzino>([&](TfrmImportaMagazzino* d) {
            aperto = true;
            auto* p = d;
            // The memory key carries the two-digit row number.
            EXPECT_EQ(p->lblMemory->text(), "ddt_art_07");
            // Search with no criterion lists every article before the script runs.
            Clic(p->btnCerca);
            copione(p);
        });
        Clic(F()->righe[6].impMag);
        EXPECT_TRUE(aperto);
    }
    // n counts from 1: Articolo(1) is compared with the first Dimensione() bytes of prima.
    QByteArray Articolo(int n) { return LeggiRecord(Percorso("Magazzino.pro"), SchedaArticolo(), n); }
    QString Campo(int n, const char* campo)
    {
        return LeggiCampo(SchedaArticolo(), Articolo(n).constData(), SchedaArticolo().Indice(campo));
    }
    QByteArray prima;
};

TEST_F(PickDDT, TakingFromStockRewritesOnlyTheChosenRecordAndFillsTheRow)
{
    Pick([&](TfrmImportaMagazzino* p) {
        // The pick starts from the row's own quantity.
        EXPECT_EQ(p->txtQuant->text(), "3");
        ASSERT_EQ(p->lstRecords->count(), 3);
        // Code is padded to 30, description to 45 and price to 15, with two spaces before each
        // next field.
        EXPECT_EQ(p->lstRecords->item(0)->text(),
                  "A1" + QString(28, ' ') + "  Sedia" + QString(40, ' ') + "  Prezzo: 40,00" + QString(10, ' ') +
                      "  Giacenza: 5");
        // The two equal lines keep their own records: the first of them is record 2.
        QTest::mouseClick(p->lstRecords->viewport(), Qt::LeftButton, Qt::NoModifier,
                          p->lstRecords->visualItemRect(p->lstRecords->item(1)).center());
        EXPECT_EQ(p->lblPosizione->text(), "2");
        EXPECT_EQ(p->lblGiacenza->text(), "10");
        p->txtQuant->setText("2,5");
        // Taking 2,5 of a stock of 10 leaves 7,5, worth 7,5 × cost 12,5 = 93,75.
        Clic(p->btnAggiorna);
    });
    EXPECT_EQ(Campo(2, "Giacenza"), "7,5");
    EXPECT_EQ(Campo(2, "Valore"), "93,75");
    // Fields the pick does not compute keep their old values.
    EXPECT_EQ(Campo(2, "Note"), "invariato");
    EXPECT_EQ(Articolo(1), prima.mid(0, SchedaArticolo().Dimensione()));
    // Records 1 and 3 are byte for byte unchanged: only the chosen record is rewritten.
    EXPECT_EQ(Articolo(3), prima.mid(2 * SchedaArticolo().Dimensione()));
    const RigaDDT& r = F()->righe[6];
    EXPECT_EQ(r.txtCodice->text(), "B2");
    EXPECT_EQ(r.txtDesc->text(), "Tavolo lungo");
    EXPECT_EQ(r.txtPrezzo->text(), "250,00");
    // The row keeps its own quantity of 3, not the 2,5 taken from stock.
    EXPECT_EQ(r.txtQuant->text(), "3");
    EXPECT_TRUE(r.txtImporto->text().isEmpty());
    // The new price makes the row amount and the totals stale, so they are cleared.
    EXPECT_TRUE(F()->totali[4]->text().isEmpty());
    // Row 8 is not touched.
    EXPECT_TRUE(F()->righe[7].txtCodice->text().isEmpty());
}

TEST_F(PickDDT, AQuantityAboveTheStockOrBelowZeroIsRefusedAndAllOfItIsAccepted)
{
    const struct {
        const char* quantita;
        bool accettata;
        const char* giacenza;
        const char* valore;
    } casi[] = {{"5,5", false, "5", "100,00"}, {"-1", false, "5", "100,00"}, {"0", true, "5", "100,00"},
                {"5", true, "0", "0,00"}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.quantita);
        // Boxes are cleared so that each case counts only its own.
        seam::Boxes().clear();
        Pick([&](TfrmImportaMagazzino* p) {
            QTest::mouseClick(p->lstRecords->viewport(), Qt::LeftButton, Qt::NoModifier,
                              p->lstRecords->visualItemRect(p->lstRecords->item(0)).center());
            p->txtQuant->setText(c.quantita);
            Clic(p->btnAggiorna);
            // A refused quantity keeps the dialog open. An accepted one closes it.
            EXPECT_EQ(p->isVisible(), !c.accettata);
            if (!c.accettata)
                Clic(p->btnChiudi);
        });
        EXPECT_EQ(Campo(1, "Giacenza"), c.giacenza);
        EXPECT_EQ(Campo(1, "Valore"), c.valore);
        EXPECT_EQ(Boxes().size(), c.accettata ? 0u : 1u);
        EXPECT_EQ(F()->righe[6].txtCodice->text(), c.accettata ? "A1" : "");
        // The code is cleared so the next case can see whether its pick filled the row.
        F()->righe[6].txtCodice->clear();
    }
}

TEST_F(PickDDT, ImportingWithoutTheStockNeedsOnlyAHighlightAndLeavesTheArchive)
{
    Pick([&](TfrmImportaMagazzino* p) {
        // Without a highlighted line, importing shows a warning and the dialog stays open.
        Clic(p->btnNonAggiornare);
        EXPECT_TRUE(p->isVisible());
        p->txtTrova->setText("sedia");
        Clic(p->btnTrova);
        // A line highlighted by find is enough when the stock is not updated.
        Clic(p->btnNonAggiornare);
    });
    EXPECT_EQ(Boxes(), std::vector<std::string>{"Warning|Attenzione: selezionare un articolo dall'elenco prima di "
                                                "premere il pulsante di importazione."});
    EXPECT_EQ(F()->righe[6].txtCodice->text(), "A1");
    EXPECT_EQ(F()->righe[6].txtPrezzo->text(), "40,00");
    // Importing without the stock leaves the archive unchanged.
    EXPECT_EQ(LeggiFile(Percorso("Magazzino.pro")), prima);
    // A highlight found by "Trova" is no choice: taking from stock then changes nothing. A row
    // without a quantity opens the pick with its own "0".
    F()->righe[6].txtQuant->setText("  ");
    Pick([&](TfrmImportaMagazzino* p) {
        EXPECT_EQ(p->txtQuant->text(), "0");
        p->txtTrova->setText("sedia");
        Clic(p->btnTrova);
        // Only a found line and no click: taking from stock closes the dialog and writes nothing.
        Clic(p->btnAggiorna);
        EXPECT_FALSE(p->isVisible());
    });
    EXPECT_EQ(LeggiFile(Percorso("Magazzino.pro")), prima);
}

TEST_F(PickDDT, TakingFromStockTakesTheArticleLastClickedWhateverLineIsHighlighted)
{
    // The case that changes nothing first, so that the second starts from the same archive.
    for (bool cliccato : {false, true}) {
        SCOPED_TRACE(cliccato ? "Sedia clicked" : "no click");
        Pick([&](TfrmImportaMagazzino* p) {
            if (cliccato)
                QTest::mouseClick(p->lstRecords->viewport(), Qt::LeftButton, Qt::NoModifier,
                                  p->lstRecords->visualItemRect(p->lstRecords->item(0)).center());
            p->txtTrova->setText(cliccato ? "tavolo" : "sedia");
            Clic(p->btnTrova);
            p->txtQuant->setText("1");
            Clic(p->btnAggiorna);
            EXPECT_FALSE(p->isVisible());
        });
        // Only the clicked article loses 1: 5 becomes 4. Without a click nothing is taken.
        EXPECT_EQ(Campo(1, "Giacenza"), cliccato ? "4" : "5");
        // The Tavolo record highlighted last is never written.
        EXPECT_EQ(Articolo(2), prima.mid(SchedaArticolo().Dimensione(), SchedaArticolo().Dimensione()));
        EXPECT_EQ(F()->righe[6].txtCodice->text(), cliccato ? "A1" : "");
        EXPECT_TRUE(seam::Boxes().empty());
    }
}

TEST_F(PickDDT, TheArticleClickedIsTakenOnlyWhileItStillGivesTheLineClicked)
{
    Campi sedia{{"Codice", "A1"}, {"Descrizione", "Sedia"}, {"Prezzo", "40,00"}, {"Giacenza", "5"},
                {"Costo", "20"},  {"Valore", "100,00"}};
    // What another workstation saves over the chosen article between the click and the pick.
    const struct {
        const char* storia;
        const char* campo;
        const char* valore;
        const char* giacenza;   // after the pick
        const char* codice;     // in the row
    } casi[] = {
        {"its stock lowered by another pick", "Giacenza", "4", "4", ""},
        {"its notes changed", "Note", "nuova", "4", "A1"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.storia);
        Campi altra = sedia;
        altra[c.campo] = c.valore;
        // Each case starts again from the snapshot and an empty row code.
        ScriviFile(Percorso("Magazzino.pro"), prima);
        F()->righe[6].txtCodice->clear();
        Pick([&](TfrmImportaMagazzino* p) {
            QTest::mouseClick(p->lstRecords->viewport(), Qt::LeftButton, Qt::NoModifier,
                              p->lstRecords->visualItemRect(p->lstRecords->item(0)).center());
            EXPECT_EQ(p->lblPosizione->text(), "1");
            QByteArray archivio = LeggiFile(Percorso("Magazzino.pro"));
            // Rewrites record 1 on disk between the click and the pick, as a save from elsewhere
            // would.
            archivio.replace(0, SchedaArticolo().Dimensione(), RecordAtteso(SchedaArticolo(), altra));
            ScriviFile(Percorso("Magazzino.pro"), archivio);
            p->txtQuant->setText("1");
            // A lower stock changes the line, so nothing is taken and the stock stays 4. Changed
            // notes leave the line the same, so 5 − 1 = 4 and the row gets A1.
            Clic(p->btnAggiorna);
            EXPECT_FALSE(p->isVisible());
        });
        EXPECT_EQ(Campo(1, "Giacenza"), c.giacenza);
        EXPECT_EQ(F()->righe[6].txtCodice->text(), c.codice);
        EXPECT_TRUE(seam::Boxes().empty());
    }
}

TEST_F(PickDDT, AnArticleWithoutCodeOrStockGivesALineTrimmedWhole)
{
    // The archive is rewritten with a single article that has only a description and a price.
    ScriviArchivio(Percorso("Magazzino.pro"), SchedaArticolo(), {{{"Descrizione", "Sgabello"}, {"Prezzo", "9"}}});
    Pick([&](TfrmImportaMagazzino* p) {
        ASSERT_EQ(p->lstRecords->count(), 1);
        // The empty code field and its separator are trimmed from the start, and the empty stock
        // value from the end.
        EXPECT_EQ(p->lstRecords->item(0)->text(),
                  "Sgabello" + QString(37, ' ') + "  Prezzo: 9" + QString(14, ' ') + "  Giacenza:");
        Clic(p->btnChiudi);
    });
}

TEST_F(PickDDT, AStockThatCannotBeWrittenIsReportedAndNothingChanges)
{
    Pick([&](TfrmImportaMagazzino* p) {
        QTest::mouseClick(p->lstRecords->viewport(), Qt::LeftButton, Qt::NoModifier,
                          p->lstRecords->visualItemRect(p->lstRecords->item(0)).center());
        p->txtQuant->setText("1");
        // Makes the stock file read-only for the rest of the script.
        SoloLettura blocco(Percorso("Magazzino.pro"));
        // If the lock cannot be set here, the dialog is closed and only the unchanged archive and
        // row are checked.
        if (!blocco.Attiva()) {
            Clic(p->btnChiudi);
            return;
        }
        Clic(p->btnAggiorna);
        // The write fails with a message and the dialog writes nothing.
        EXPECT_EQ(Boxes(), std::vector<std::string>{
                               "|Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\rAccertarsi di "
                               "possedere i privilegi di scrittura nella cartella di installazione del programma."});
    });
    EXPECT_EQ(LeggiFile(Percorso("Magazzino.pro")), prima);
    // A failed write also leaves the row empty.
    EXPECT_TRUE(F()->righe[6].txtCodice->text().isEmpty());
}

TEST_F(PickDDT, AnArticleWhoseCostIsNoNumberKeepsItsNewStockAndIsWorthNothing)
{
    // Its cost uses a point, not the comma the other figures use.
    ScriviArchivio(Percorso("Magazzino.pro"), SchedaArticolo(),
                   {{{"Codice", "C3"}, {"Descrizione", "Lampada"}, {"Prezzo", "9,00"}, {"Giacenza", "5"},
                     {"Costo", "12.50"}, {"Valore", "60,00"}}});
    Pick([&](TfrmImportaMagazzino* p) {
        QTest::mouseClick(p->lstRecords->viewport(), Qt::LeftButton, Qt::NoModifier,
                          p->lstRecords->visualItemRect(p->lstRecords->item(0)).center());
        p->txtQuant->setText("2");
        Clic(p->btnAggiorna);
    });
    EXPECT_EQ(Campo(1, "Giacenza"), "3");
    // Stock 5 − 2 = 3 is still written, but the unreadable cost makes the value 0,00.
    EXPECT_EQ(Campo(1, "Valore"), "0,00");
    // The cost itself is kept exactly as typed.
    EXPECT_EQ(Campo(1, "Costo"), "12.50");
    EXPECT_EQ(F()->righe[6].txtCodice->text(), "C3");
}
