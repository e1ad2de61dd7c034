/*
 * Tests the two archive export dialogs, which preview the clients or suppliers archive in a grid
 * and write it to an .xls file. That file is a one-line HTML table in Windows-1252. The
 * Esportazione fixture opens a dialog as a top-level window, queues answers to its yes/no boxes
 * through seam::PreparaRisposta and clicks the export button. Each test then compares the written
 * bytes, the boxes shown (Boxes) and the files opened afterwards (seam::Aperture). Helpers in the
 * anonymous namespace read, check and type into grid cells. The last fixture opens the same
 * dialogs from the running program's archive windows.
 */
#include "Programma.h"
#include "Excel.h"
#include "Schede.h"

#include "archives/Clienti.h"
#include "archives/ExpClienti.h"
#include "archives/ExpFornitori.h"
#include "archives/SchedaCliente.h"
#include "archives/SchedaFornitore.h"
#include "common/FinestraEsportazione.h"
#include "platform/Controlli.h"
#include "common/Guida.h"

#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTableView>
#include <QUrl>
#include <csignal>
#include <memory>
#include <sys/resource.h>

namespace {
// The box texts exactly as Boxes reports them. The part before '|' is "Confirm" for the two yes/no
// questions the tests answer, and it is empty for the two plain notices.
const std::string kDomanda = "Confirm|L'esportazione dei dati in Excel può richiedere diversi minuti a seconda del "
                             "numero di schede presenti in archivio.\r\n\r\nSi vuole esportare i dati adesso?";
const std::string kRiuscita =
    "Confirm|Le schede in archivio sono state esportate con successo.\r\n\r\nSi vuole aprire il file di Excel?";
const std::string kFallita = "|Attenzione: il sistema non permette di esportare i dati.\n\r\n\rAccertarsi che il file "
                             "di Excel non sia già aperto.";
const std::string kArchivioIllegibile = "|Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
                                        "Accertarsi di possedere i privilegi di scrittura nella cartella di "
                                        "installazione del programma.";



// Heading row of the clients file, with one bold cell per exported column. Each width is the
// file's own width, so it can differ from the preview grid; "Sesso" is 150 here but 100 on screen.
// There are 25 cells, which is the cell count every clients data row must match.
const QByteArray kIntestazioniClienti =
    "<tr><td style=\"text-align: left; font-weight: bold;\" width=250>Cliente</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=250>Denominazione Ditta</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=150>Sesso</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=250>Telefono preferenziale</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=300>Indirizzo di residenza</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=250>Comune di residenza</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=180>CAP</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=250>Tel. casa</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=250>Tel. ufficio</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=250>Tel. cellulare</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=250>Indirizzo PEC</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=250>E-mail</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=250>Codice fiscale</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=250>Partita IVA</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=300>Carta di credito n.</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=300>IBAN</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=250>Tipo documento</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=200>Numero documento</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=250>Ente rilascio</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=200>Data rilascio</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=200>Data scadenza</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=350>Prodotti e servizi di interesse</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=350>Questioni in sospeso</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=350>Note</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=200>Codice Destinatario</td></tr>";

// Heading row of the suppliers file: 22 bold cells, matching the 22 cells expected in each
// supplier data row.
const QByteArray kIntestazioniFornitori =
    "<tr><td style=\"text-align: left; font-weight: bold;\" width=250>Denominazione Ditta</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=250>Titolare o responsabile</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=250>Telefono preferenziale</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=300>Indirizzo</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=250>Citt\xE0</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=150>CAP</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=250>Modalit\xE0 di pagamento</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=250>Tel. casa</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=250>Tel. ufficio</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=250>Tel. cellulare</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=250>Fax</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=250>E-mail</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=250>Codice fiscale</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=250>Partita IVA</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=300>Carta di credito n.</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=150>Scadenza</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=300>IBAN</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=300>Articoli forniti</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=300>Offerte e sconti</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=300>Modalit\xE0 di ordine merce</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=300>Questioni in sospeso</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=300>Note</td></tr>";

// Two client records in archive form. The first fills nearly every field and puts markup
// characters in Note to exercise escaping. The second leaves most fields empty and pads Note with
// spaces. Fields with no file column, such as DataNasc, ScadeCarta or File01, must not appear in
// kExcelClienti.
QByteArray Clienti()
{
    return RecordAtteso(SchedaCliente(),
                       {{"Cognome", "Rossi"},
                        {"Nome", "Niccol\xF2"},
                        {"Ditta", "Mobili & Figli"},
                        {"Sesso", "M"},
                        {"Recapito", "333 1234567"},
                        {"IndirizzoRes", "Via Roma 1"},
                        {"ProvRes", "MI"},
                        {"ComuneRes", "Milano"},
                        {"CapRes", "20100"},
                        {"DataNasc", "01/01/1980"},
                        {"ComuneNasc", "Lodi"},
                        {"ProvNasc", "LO"},
                        {"TelCasa", "02 123"},
                        {"Pec", "rossi@pec.it"},
                        {"Email", "rossi@x.it"},
                        {"CodFisc", "RSSNCC80A01F205X"},
                        {"Carta", "4111"},
                        {"ScadeCarta", "12/30"},
                        {"PartitaIva", "12345678901"},
                        {"Iban", "IT60X0542811101000000123456"},
                        {"TipoDoc", "Patente"},
                        {"NumDoc", "AB123"},
                        {"EnteRil", "Motorizzazione"},
                        {"DataRil", "01/02/2020"},
                        {"DataSca", "01/02/2030"},
                        {"ProdottiInteresse", "Divani, tavoli"},
                        {"Questioni", "Consegna a met\xE0 mese"},
                        {"Note", "</td> \"urgente\" & <b>"},
                        {"CodiceDest", "ABC1234"},
                        {"Ricontatta", "S\xEC"},
                        {"File01", "contratto.pdf"}}) +
           RecordAtteso(SchedaCliente(), {{"Cognome", "Bianchi"},
                                          {"Nome", "Anna"},
                                          {"Sesso", "F"},
                                          {"ComuneRes", "Torino"},
                                          {"Questioni", "\x80 5"},
                                          {"Note", "  spazi  "}});
}

// Expected clients file. Cliente joins surname and name ("Rossi" + "Niccolò"), and the town cell
// appends the province ("Milano MI"). '&', '<', '>' and '"' become entities, and cells are
// trimmed. So Bianchi's town without a province is "Torino", and "  spazi  " becomes "spazi".
const QByteArray kExcelClienti =
    kInizio + "Riepilogo Clienti" + kDopoIlFoglio + kIntestazioniClienti +
    Riga({"Rossi Niccol\xF2", "Mobili &amp; Figli", "M", "333 1234567", "Via Roma 1", "Milano MI", "20100", "02 123",
          "", "", "rossi@pec.it", "rossi@x.it", "RSSNCC80A01F205X", "12345678901", "4111",
          "IT60X0542811101000000123456", "Patente", "AB123", "Motorizzazione", "01/02/2020", "01/02/2030",
          "Divani, tavoli", "Consegna a met\xE0 mese", "&lt;/td&gt; &quot;urgente&quot; &amp; &lt;b&gt;", "ABC1234"}) +
    Riga({"Bianchi Anna", "", "F", "", "", "Torino", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
          "\x80 5", "spazi", ""}) +
    kFine;

// Two supplier records: one with most fields set, including '>', '"' and '&' in free text, and one
// with only the firm and town.
QByteArray Fornitori()
{
    return RecordAtteso(SchedaFornitore(), {{"Ditta", "Arredi Citt\xE0 Srl"},
                                            {"Titolare", "Mario Bianchi"},
                                            {"Recapito", "011 555"},
                                            {"IndirizzoRes", "Corso Francia 5"},
                                            {"ProvRes", "TO"},
                                            {"ComuneRes", "Torino"},
                                            {"CapRes", "10100"},
                                            {"Pagamento", "Bonifico 30 gg"},
                                            {"TelUff", "011 556"},
                                            {"TelCel", "347 000"},
                                            {"Fax", "011 557"},
                                            {"Email", "info@arredi.it"},
                                            {"CodFisc", "01234567890"},
                                            {"ScadeCarta", "10/29"},
                                            {"PartitaIva", "01234567890"},
                                            {"Iban", "IT02A0301503200000003517230"},
                                            {"Articoli", "Sedie"},
                                            {"Offerte", "Sconto 10% > 1000 \x80"},
                                            {"Ordine", "E-mail"},
                                            {"Questioni", "Listino \"2024\""},
                                            {"Note", "A&B"},
                                            {"Ricontatta", "S\xEC"},
                                            {"Desc01", "listino"}}) +
           RecordAtteso(SchedaFornitore(), {{"Ditta", "Legnami Po"}, {"ComuneRes", "Pavia"}});
}

// Expected suppliers file. Unlike clients, ScadeCarta here fills the "Scadenza" column, while the
// unset card number stays an empty cell before it.
const QByteArray kExcelFornitori =
    kInizio + "Riepilogo Fornitori" + kDopoIlFoglio + kIntestazioniFornitori +
    Riga({"Arredi Citt\xE0 Srl", "Mario Bianchi", "011 555", "Corso Francia 5", "Torino TO", "10100", "Bonifico 30 gg",
          "", "011 556", "347 000", "011 557", "info@arredi.it", "01234567890", "01234567890", "", "10/29",
          "IT02A0301503200000003517230", "Sedie", "Sconto 10% &gt; 1000 \x80", "E-mail", "Listino &quot;2024&quot;",
          "A&amp;B"}) +
    Riga({"Legnami Po", "", "", "", "Pavia", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", ""}) +
    kFine;

// The preview grid of an export dialog, found by its name.
QTableView* Griglia(QWidget* d) { return Controllo<QTableView>(d, "grdRecords"); }

// Text of one cell as the grid model returns it for the default display role.
QString Cella(QTableView* g, int riga, int colonna) { return g->model()->index(riga, colonna).data().toString(); }

// True when the grid model flags the cell as editable; a delegate editor opens only on such cells.
bool Modificabile(QTableView* g, int riga, int colonna)
{
    return g->model()->flags(g->model()->index(riga, colonna)) & Qt::ItemIsEditable;
}

// The user double-clicks a cell, replaces its text by typing and, when `conferma`, presses Enter.
void ScriviCella(QTableView* g, int riga, int colonna, const QString& testo, bool conferma = true)
{
    // Cell centre in viewport coordinates, where the grid takes mouse events.
    const QRect r = g->visualRect(g->model()->index(riga, colonna));
    // The first click makes the cell current, and the double click then asks the view to open an
    // editor on it.
    QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    QTest::mouseDClick(g->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    // On a read-only cell no editor opens and focus stays on the grid, so nothing is typed and the
    // cell keeps its text.
    QWidget* editor = QApplication::focusWidget();
    if (!editor || editor == g)
        return;
    // Ctrl+A selects the editor's current text, so the typed text replaces it instead of being
    // inserted.
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    Digita(editor, testo);
    // With conferma false the editor stays open. This lets a test check that exporting takes text
    // still being typed.
    if (conferma) {
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();   // the grid takes the text on its next turn
    }
}
}  // namespace

// Fixture for the export dialogs on their own, built on the shared Banco test base.
class Esportazione : public Banco {
protected:
    // Creates the dialog with no parent, shows it and makes it the active window, so simulated
    // clicks and keys reach its widgets. The caller owns the dialog, which is destroyed at the end
    // of the test.
    template <typename T>
    std::unique_ptr<T> Apri()
    {
        auto d = std::make_unique<T>(nullptr);
        d->show();
        QApplication::setActiveWindow(d.get());
        return d;
    }

    // Exports with the given answers to the two questions.
    void Esporta(FinestraEsportazione* d, bool esporta = true, bool apri = false)
    {
        // Answers are consumed in the order the boxes appear: first the "export now?" question,
        // then "open the file?". When the first answer is no, the second question never comes, so
        // only one answer is queued.
        seam::PreparaRisposta(esporta);
        if (esporta)
            seam::PreparaRisposta(apri);
        Clic(d->cmdEsporta);
    }
};

// For each archive, exporting with both answers yes writes the exact expected bytes. It opens the
// file once by its quoted absolute path and shows the question followed by the success box.
TEST_F(Esportazione, BothArchivesAreWrittenAsOneLineOfWindows1252WithTheirOwnSheetAndColumns)
{
    // One row per archive: the archive file name and its content, how to open its dialog, the
    // output file and its expected bytes.
    struct Caso {
        const char* archivio;
        QByteArray schede;
        std::function<std::unique_ptr<FinestraEsportazione>()> apri;
        const char* file;
        QByteArray atteso;
    } casi[] = {
        {"Clienti.pro", Clienti(), [this] { return std::unique_ptr<FinestraEsportazione>(Apri<TfrmExpClienti>()); },
         "Clienti.xls", kExcelClienti},
        {"Fornitori.pro", Fornitori(),
         [this] { return std::unique_ptr<FinestraEsportazione>(Apri<TfrmExpFornitori>()); }, "Fornitori.xls",
         kExcelFornitori},
    };
    // Each case writes its archive before opening the dialog, because the dialog loads the records
    // when it is created.
    for (const Caso& c : casi) {
        ScriviFile(Percorso(c.archivio), c.schede);
        auto d = c.apri();
        Esporta(d.get(), true, true);
        const QByteArray scritto = LeggiFile(Percorso(c.file));
        EXPECT_EQ(scritto, c.atteso) << c.file;
        EXPECT_FALSE(scritto.contains('\n') || scritto.contains('\r'));
        // The file is opened once, with its absolute path wrapped in double quotes.
        EXPECT_EQ(seam::Aperture(), QStringList{"\"" + QDir(Percorso(c.file)).absolutePath() + "\""});
        EXPECT_EQ(Boxes(), (std::vector<std::string>{kDomanda, kRiuscita}));
        // Only the screen copy is read: the archive stays as it was.
        EXPECT_EQ(LeggiFile(Percorso(c.archivio)), c.schede);
        // The recorded openings and boxes are cleared so the second case's checks start from
        // nothing.
        seam::Aperture().clear();
        seam::Boxes().clear();
    }
}

// The preview grid adds a leading "N." column numbered from 1, which gives 26 columns against the
// file's 25. Its town cell is province-joined but untrimmed: "Torino" plus a space and an empty
// province gives "Torino ".
TEST_F(Esportazione, ThePreviewShowsEveryRecordNumberedWithItsProvinceAfterOneBlank)
{
    ScriviFile(Percorso("Clienti.pro"), Clienti());
    auto d = Apri<TfrmExpClienti>();
    QTableView* g = Griglia(d.get());
    // Clienti() holds two records, so two rows are expected.
    ASSERT_EQ(g->model()->rowCount(), 2);
    ASSERT_EQ(g->model()->columnCount(), 26);
    EXPECT_EQ(g->model()->headerData(0, Qt::Horizontal).toString(), "N.");
    EXPECT_EQ(g->columnWidth(0), 60);
    EXPECT_EQ(g->model()->headerData(1, Qt::Horizontal).toString(), "Cliente");
    EXPECT_EQ(g->columnWidth(3), 100);   // "Sesso" is narrower on screen than in the file
    EXPECT_EQ(g->model()->headerData(25, Qt::Horizontal).toString(), "Codice Destinatario");
    EXPECT_EQ(g->verticalHeader()->defaultSectionSize(), 21);
    EXPECT_TRUE(g->alternatingRowColors());
    EXPECT_EQ(Cella(g, 0, 0), "1");
    EXPECT_EQ(Cella(g, 1, 0), "2");
    EXPECT_EQ(Cella(g, 0, 1), QString::fromUtf8("Rossi Niccolò"));
    EXPECT_EQ(Cella(g, 0, 6), "Milano MI");
    // On screen the town keeps the separating space even with no province, while the file cell is
    // trimmed.
    EXPECT_EQ(Cella(g, 1, 6), "Torino ");   // the file cell is trimmed (see the exact file above)
    EXPECT_EQ(Cella(g, 1, 24), "spazi");
    EXPECT_EQ(d->windowTitle(), " Esporta archivio clienti in Microsoft Excel");
    EXPECT_EQ(d->objectName(), "frmExpClienti");
    EXPECT_EQ(d->size(), QSize(862, 560));
    EXPECT_EQ(d->panInfo->text(), "Esportazione archivio in Microsoft Excel.");
}

// For a missing archive and for an empty one, the grid has no rows. The export writes only the
// opening, the sheet name, the heading row and the closing.
TEST_F(Esportazione, AnEmptyOrMissingArchiveGivesNoRowsAndAFileWithTheHeadingRowOnly)
{
    // The false case runs first and removes the archive. The next check shows that opening the
    // dialog creates it again.
    for (bool esiste : {false, true}) {
        if (esiste)
            ScriviFile(Percorso("Fornitori.pro"), QByteArray());
        else
            QFile::remove(Percorso("Fornitori.pro"));
        auto d = Apri<TfrmExpFornitori>();
        EXPECT_EQ(Griglia(d.get())->model()->rowCount(), 0);
        // Opening the dialog leaves an archive file in place even when none existed.
        EXPECT_TRUE(QFile::exists(Percorso("Fornitori.pro")));
        Esporta(d.get());
        EXPECT_EQ(LeggiFile(Percorso("Fornitori.xls")),
                  kInizio + "Riepilogo Fornitori" + kDopoIlFoglio + kIntestazioniFornitori + kFine);
        // Esporta is called with its defaults, answering no to "open the file?", so nothing is
        // opened.
        EXPECT_TRUE(seam::Aperture().isEmpty());
    }
}

// Text typed into editable cells, including an unconfirmed edit, reaches the file. Read-only cells
// ignore double clicks and typing. The archive itself never changes.
TEST_F(Esportazione, TypedEditsInEditableCellsAreExportedAndReadOnlyCellsTakeNoTyping)
{
    ScriviFile(Percorso("Clienti.pro"), Clienti());
    auto d = Apri<TfrmExpClienti>();
    QTableView* g = Griglia(d.get());
    // Note (editable): a character Windows-1252 lacks becomes '?'.
    ScriviCella(g, 1, 24, QString::fromUtf8("Łódź"));
    EXPECT_EQ(Cella(g, 1, 24), QString::fromUtf8("Łódź"));
    // Surname and name (read-only): neither a double click nor typing changes the cell.
    ScriviCella(g, 1, 1, "Verdi");
    // Typing straight onto the current read-only cell, without an editor, must not change it
    // either.
    g->setCurrentIndex(g->model()->index(1, 1));
    QTest::keyClicks(g, "xyz");
    EXPECT_EQ(Cella(g, 1, 1), "Bianchi Anna");
    EXPECT_FALSE(Modificabile(g, 0, 0));
    // Town (editable), still being typed when the export is clicked.
    ScriviCella(g, 0, 6, "Monza MB", false);

    // The town editor is still open here, so exporting has to take its pending text.
    Esporta(d.get());
    const QByteArray file = LeggiFile(Percorso("Clienti.xls"));
    // The letters of the typed note that Windows-1252 cannot hold come out as '?', and the rest
    // keep their single-byte codes.
    EXPECT_TRUE(file.contains(kCella + "?\xF3"
                                       "d?</td>"));
    EXPECT_TRUE(file.contains(kCella + "Monza MB</td>"));
    EXPECT_TRUE(file.contains(kCella + "Bianchi Anna</td>"));
    EXPECT_FALSE(file.contains("Verdi") || file.contains("xyz"));
    EXPECT_EQ(LeggiFile(Percorso("Clienti.pro")), Clienti());
}

// Lists the editable columns of the first row in each preview grid. For clients, column 6 (town)
// is editable, while column 0 (number) and column 1 (name) are not.
TEST_F(Esportazione, ReadOnlyColumnsAreThoseOfTheTables)
{
    ScriviFile(Percorso("Clienti.pro"), Clienti());
    ScriviFile(Percorso("Fornitori.pro"), Fornitori());
    const auto modificabili = [](QWidget* d) {
        QTableView* g = Griglia(d);
        QList<int> r;
        for (int c = 0; c < g->model()->columnCount(); ++c)
            if (Modificabile(g, 0, c))
                r << c;
        return r;
    };
    // Indices count the leading "N." column, so a preview column is one more than its file column.
    EXPECT_EQ(modificabili(Apri<TfrmExpClienti>().get()), (QList<int>{6, 14, 16, 17, 18, 20, 23, 24, 25}));
    EXPECT_EQ(modificabili(Apri<TfrmExpFornitori>().get()), (QList<int>{5, 6, 14, 16, 17, 18, 19, 21, 22}));
}

// A no to the first question leaves an existing file untouched. A yes then a no writes the file
// without opening it.
TEST_F(Esportazione, NoToTheFirstQuestionWritesNothingAndNoToTheSecondLeavesTheFileUnopened)
{
    ScriviFile(Percorso("Clienti.pro"), Clienti());
    ScriviFile(Percorso("Clienti.xls"), "precedente");
    auto d = Apri<TfrmExpClienti>();
    // Only one answer is queued, because a no ends the export before any second question.
    Esporta(d.get(), false);
    EXPECT_EQ(Boxes(), std::vector<std::string>{kDomanda});
    EXPECT_EQ(LeggiFile(Percorso("Clienti.xls")), "precedente");

    // The same dialog is reused, so only the box list is reset before the second export.
    seam::Boxes().clear();
    Esporta(d.get(), true, false);
    EXPECT_EQ(Boxes(), (std::vector<std::string>{kDomanda, kRiuscita}));
    EXPECT_EQ(LeggiFile(Percorso("Clienti.xls")), kExcelClienti);
    EXPECT_TRUE(seam::Aperture().isEmpty());
}

// Three ways the write can fail. In each, the box list must be the question then the failure
// notice, with no "open the file?" question. The dialog must still export once the obstacle is
// removed.
TEST_F(Esportazione, AFailedWriteKeepsTheEarlierFileWholeShowsTheMessageAndAsksNothingMore)
{
    ScriviFile(Percorso("Clienti.pro"), Clienti());
    auto d = Apri<TfrmExpClienti>();
    // Each case sets up a failure, then undoes it and checks what it left behind.
    struct Caso {
        const char* perche;
        std::function<void()> prepara, ripristina;
    } casi[] = {
        {"the file name is a folder", [this] { QDir().mkdir(Percorso("Clienti.xls")); },
         [this] {
             EXPECT_TRUE(QFileInfo(Percorso("Clienti.xls")).isDir());
             QDir().rmdir(Percorso("Clienti.xls"));
         }},
        {"the data folder is gone", [this] { ImpostaCartellaDati(Percorso("assente")); },
         [this] {
             ImpostaCartellaDati(m_cartella.path());
             EXPECT_FALSE(QFile::exists(Percorso("assente")));
         }},
        // The disk fills up halfway: the earlier export must survive whole.
        {"the write is cut short",
         [this] {
             ScriviFile(Percorso("Clienti.xls"), "precedente");
             // Exceeding the file-size limit raises SIGXFSZ, whose default action ends the
             // process. Ignoring the signal makes the write call fail instead.
             std::signal(SIGXFSZ, SIG_IGN);
             rlimit l{};
             getrlimit(RLIMIT_FSIZE, &l);
             // A 1000-byte cap is smaller than the heading row alone, so the new file can never be
             // completed.
             l.rlim_cur = 1000;
             setrlimit(RLIMIT_FSIZE, &l);
         },
         [this] {
             rlimit l{};
             getrlimit(RLIMIT_FSIZE, &l);
             // Lifts the soft limit back to the hard one before any other test writes files.
             l.rlim_cur = l.rlim_max;
             setrlimit(RLIMIT_FSIZE, &l);
             std::signal(SIGXFSZ, SIG_DFL);
             EXPECT_EQ(LeggiFile(Percorso("Clienti.xls")), "precedente");
             // Only Clienti.pro and the earlier Clienti.xls remain, so the failed export left no
             // partial file behind.
             EXPECT_EQ(QDir(m_cartella.path()).entryList(QDir::Files).size(), 2) << "no temporary file is left";
         }},
    };
    // One answer is queued per case, because after a failure no second question is asked.
    for (const Caso& c : casi) {
        seam::Boxes().clear();
        c.prepara();
        seam::PreparaRisposta(true);
        Clic(d->cmdEsporta);
        c.ripristina();
        EXPECT_EQ(Boxes(), (std::vector<std::string>{kDomanda, kFallita})) << c.perche;
        EXPECT_TRUE(seam::Aperture().isEmpty());
    }
    // Once the obstacle is gone the same dialog exports.
    seam::Boxes().clear();
    // After all three failures the obstacles are gone, and a normal export writes the full
    // expected file.
    Esporta(d.get());
    EXPECT_EQ(LeggiFile(Percorso("Clienti.xls")), kExcelClienti);
}

// With a folder in place of the suppliers archive, opening the dialog shows the unreadable-archive
// notice and gives an empty grid. Export shows the notice again without asking the question and
// writes no file.
TEST_F(Esportazione, AnArchiveThatCannotBeReadIsReportedAndNeverExportedHalfRead)
{
    QDir().mkdir(Percorso("Fornitori.pro"));
    auto d = Apri<TfrmExpFornitori>();
    EXPECT_EQ(Boxes(), std::vector<std::string>{kArchivioIllegibile});
    EXPECT_EQ(Griglia(d.get())->model()->rowCount(), 0);
    // Clic is used without queuing an answer, since no question should appear.
    Clic(d->cmdEsporta);
    EXPECT_EQ(Boxes(), (std::vector<std::string>{kArchivioIllegibile, kArchivioIllegibile}));
    EXPECT_FALSE(QFile::exists(Percorso("Fornitori.xls")));
}

// Checks that every data cell, and only data cells, carries the sdnum attribute with the '@' text
// format.
TEST_F(Esportazione, EveryDataCellIsMarkedAsTextForLibreOffice)
{
    struct Caso {
        const char* archivio;
        QByteArray schede;
        std::function<std::unique_ptr<FinestraEsportazione>()> apri;
        const char* file;
        qsizetype celle;
    } casi[] = {
        {"Clienti.pro", Clienti(), [this] { return std::unique_ptr<FinestraEsportazione>(Apri<TfrmExpClienti>()); },
         "Clienti.xls", 2 * 25},
        {"Fornitori.pro", Fornitori(),
         [this] { return std::unique_ptr<FinestraEsportazione>(Apri<TfrmExpFornitori>()); }, "Fornitori.xls", 2 * 22},
    };
    for (const Caso& c : casi) {
        ScriviFile(Percorso(c.archivio), c.schede);
        Esporta(c.apri().get());
        const QByteArray file = LeggiFile(Percorso(c.file));
        // Past the heading row, every cell opens with the text format and nothing else does.
        const QByteArray dati = file.mid(file.indexOf("</tr>"));
        // Two records times the column count: 50 cells for clients, 44 for suppliers.
        EXPECT_EQ(dati.count("<td "), c.celle) << c.file;
        // All data cells share exactly this opening tag, so this count must equal the plain "<td "
        // count above.
        EXPECT_EQ(dati.count("<td style=\"text-align: left;\" sdnum=\"1040;0;@\">"), c.celle) << c.file;
        // The heading row, before the first "</tr>", stays free of the text-format marking.
        EXPECT_FALSE(file.left(file.indexOf("</tr>")).contains("sdnum")) << c.file;
        seam::Boxes().clear();
    }
}

// LibreOffice itself reads the file: codes keep their leading zeros and a formula stays text.
TEST_F(Esportazione, LibreOfficeReadsEveryCellAsTheTextWritten)
{
    // The test is skipped rather than failed when no soffice executable is on the path.
    const QString soffice = QStandardPaths::findExecutable("soffice");
    if (soffice.isEmpty())
        GTEST_SKIP() << "soffice is not installed: LibreOffice's reading of the export is not checked";
    // One client whose postcode, home phone and VAT number have leading zeros, and whose firm name
    // looks like a formula.
    ScriviFile(Percorso("Clienti.pro"),
               RecordAtteso(SchedaCliente(), {{"Cognome", "Esposito"},
                                              {"CapRes", "00184"},
                                              {"TelCasa", "0432123456"},
                                              {"PartitaIva", "01234567890"},
                                              {"Ditta", "=1+1"}}));
    Esporta(Apri<TfrmExpClienti>().get());

    // A throwaway user profile keeps the headless run apart from any installed profile, and the
    // CSV goes to its own folder.
    QTemporaryDir profilo, uscita;
    QProcess p;
    p.start(soffice, {"-env:UserInstallation=" + QUrl::fromLocalFile(profilo.path()).toString(), "--headless",
                      "--convert-to", "csv", "--outdir", uscita.path(), Percorso("Clienti.xls")});
    // The wait is capped at 50 seconds; a hung converter is killed and reaped before the test
    // fails.
    if (!p.waitForFinished(50000)) {
        p.kill();
        p.waitForFinished();
        FAIL() << "soffice did not finish in time";
    }
    const QList<QByteArray> righe = LeggiFile(uscita.filePath("Clienti.csv")).split('\n');
    ASSERT_GE(righe.size(), 2) << p.readAllStandardError().toStdString();
    // The second CSV line is the data row. A plain split on ',' works because none of the test
    // values contain a comma.
    const QList<QByteArray> celle = righe[1].trimmed().split(',');
    // 25 cells, one per file column; index 6 is CAP, 7 is Tel. casa and 13 is Partita IVA.
    ASSERT_EQ(celle.size(), 25) << righe[1].toStdString();
    EXPECT_EQ(celle[0], "Esposito");
    EXPECT_EQ(celle[1], "=1+1");
    EXPECT_EQ(celle[6], "00184");
    EXPECT_EQ(celle[7], "0432123456");
    EXPECT_EQ(celle[13], "01234567890");
}

// Drives DocumentoExcel directly. Markup characters in the sheet name, a heading and a cell come
// out as entities, so they cannot close or open table tags. The padded cell is trimmed.
TEST_F(Esportazione, CellAndHeadingTextsCannotBreakTheTable)
{
    // The first cell tries to close the row and start a new one; the second holds a character the
    // file's code page turns into '?'.
    const QString cella[] = {" </td></tr><tr><td>x & y \"z\" "}, altra[] = {"\xE8 ok"};
    // The constructor takes the output path, the sheet name and one (heading, width) pair per
    // column.
    DocumentoExcel d(Percorso("prova.xls"), "Fogli & \"altro\"", {{"A<B>", 10}});
    d.Riga(cella);
    d.Riga(altra);
    d.Concludi();
    // The heading keeps its given width of 10, and each Riga call adds one data row before
    // Concludi writes the closing.
    EXPECT_EQ(LeggiFile(Percorso("prova.xls")),
              kInizio + "Fogli &amp; &quot;altro&quot;" + kDopoIlFoglio +
                  "<tr><td style=\"text-align: left; font-weight: bold;\" width=10>A&lt;B&gt;</td></tr>" +
                  Riga({"&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;x &amp; y &quot;z&quot;"}) + Riga({"? ok"}) + kFine);
}

// If a DocumentoExcel is destroyed without Concludi, the earlier file stays as it was and no other
// file remains in the folder.
TEST_F(Esportazione, ADocumentNeverConcludedLeavesTheEarlierFileAndNoTemporaryFile)
{
    ScriviFile(Percorso("prova.xls"), "precedente");
    {
        DocumentoExcel d(Percorso("prova.xls"), "Foglio", {{"A", 10}});
        const QString riga[] = {QString(300000, u'x')};   // longer than a block: part of it reaches the disk
        d.Riga(riga);
    }
    // The 300000-character row forced part of the output to disk, yet the earlier content is still
    // intact.
    EXPECT_EQ(LeggiFile(Percorso("prova.xls")), "precedente");
    // prova.xls is the only file in the folder.
    EXPECT_EQ(QDir(m_cartella.path()).entryList(QDir::Files), QStringList{"prova.xls"});
}

// Hovering each control shows its hint in panInfo, and the grid and panels clear it. The help
// button opens a dialog titled for suppliers. The exit button hides the dialog.
TEST_F(Esportazione, HintsFollowTheMouseAndTheHelpShowsTheTopic)
{
    auto d = Apri<TfrmExpFornitori>();
    const struct {
        QWidget* dove;
        const char* testo;
    } passi[] = {
        {d->cmdEsporta, "Esporta l'archivio in formato Microsoft Excel."},
        {d->grdRecords->viewport(), ""},
        {d->cmdGuida, "Visualizza la pagina della guida sensibile al contesto."},
        {d->panContainer, ""},
        {d->cmdEsci, "Esci da questo ambiente di lavoro."},
        {Controllo<QWidget>(d.get(), "shpInfo"), ""},
    };
    // The steps run in order; each empty hint after a non-empty one shows that leaving a button
    // clears the text.
    for (const auto& p : passi) {
        Sorvola(p.dove);
        EXPECT_EQ(d->panInfo->text(), p.testo);
    }

    QString titolo;
    // The callback runs when the help dialog appears and reads its title label before the dialog
    // is closed.
    seam::PreparaDialogo([&](QDialog* g) { titolo = Controllo<QLabel>(g, "lblTitolo")->text(); });
    Clic(d->cmdGuida);
    EXPECT_EQ(titolo, "Esportazione archivio fornitori in Microsoft Excel");
    // The clients dialog's topic is read through the static Guida() without opening it.
    EXPECT_EQ(TfrmExpClienti::Guida().titolo, "Esportazione archivio clienti in Microsoft Excel");

    // Exit only hides the dialog; it stays alive as long as the unique_ptr holds it.
    Clic(d->cmdEsci);
    EXPECT_FALSE(d->isVisible());
}

// Fixture for the whole program, with its start window and archive windows.
class EsportazioneDaArchivio : public Programma {};

TEST_F(EsportazioneDaArchivio, TheArchiveWindowsOpenTheirExportDialog)
{
    // Accedi runs before frmAvvio is used, and clicking imgClienti then opens the clients archive
    // window.
    Accedi();
    Clic(Controllo<Immagine>(frmAvvio, "imgClienti"));
    // The archives are written before either dialog opens, because each dialog loads its records
    // when created.
    ScriviFile(Percorso("Clienti.pro"), Clienti());
    ScriviFile(Percorso("Fornitori.pro"), Fornitori());
    struct Caso {
        std::function<void()> apri;
        const char* nome;
        const char* titolo;
    } casi[] = {
        {[] { Clic(Controllo<Immagine>(frmClienti, "cmdEsporta")); }, "frmExpClienti",
         " Esporta archivio clienti in Microsoft Excel"},
        {[] { ApriEsportazioneFornitori(frmClienti); }, "frmExpFornitori",
         " Esporta archivio Fornitori in Microsoft Excel"},
    };
    for (const Caso& c : casi) {
        QString nome, titolo;
        int righe = -1;
        // The export dialogs are modal here. The callback records the dialog's name, title and row
        // count, then clicks exit so the modal call returns.
        seam::PreparaDialogo([&](QDialog* d) {
            nome = d->objectName();
            titolo = d->windowTitle();
            righe = Griglia(d)->model()->rowCount();
            // The dialog passed in is cast to FinestraEsportazione to reach its exit button.
            Clic(static_cast<FinestraEsportazione*>(d)->cmdEsci);
        });
        c.apri();
        EXPECT_EQ(nome, c.nome);
        EXPECT_EQ(titolo, c.titolo);
        EXPECT_EQ(righe, 2);
    }
}
