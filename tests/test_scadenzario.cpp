/*
 * Tests the deadline schedule at several levels. They cover the pure rule ScadenzaImminente and
 * the window that opens one year file, then edits, saves, duplicates and browses its fixed-size
 * entries. They also cover the dialogs it opens, the warning raised each time it is shown, and the
 * input rules of its fields. FinestraScadenzario shows the window before any year is open, and
 * CampiScadenzario also opens one. AvvisoScadenze shows nothing, so each of its tests sets the
 * clock, the year files and the sound file before calling MostraScadenzario. Archives are written
 * with Archivio and Voce and read back with Record, and hand-checked offsets pin the byte layout.
 */
#include "Scadenze.h"

#include "archives/SchedaCliente.h"
#include "archives/TrovaClienti.h"
#include "common/Guida.h"
#include "platform/Report.h"
#include "shell/CodFisc.h"
#include "shell/PartitaIva.h"

#include <QAudioOutput>
#include <QCalendarWidget>
#include <QEventLoop>
#include <QMediaPlayer>
#include <QTimer>

namespace {
// Exact box entry for a year that is not four digits, compared whole.
const std::string kAnno = "Warning|Attenzione: indicare l'anno solare utilizzando quattro cifre.";
}  // namespace

// An entry is imminent when the days left until its date lie between 0 and its warning days, both
// included. Three days ahead with 3 warning days qualifies, but with 2 it does not, and a past
// date never does. Across February, 27 to 2 March is 3 days in a common year but 4 in a leap year,
// so the same warning of 3 gives opposite answers.
TEST(RegolaScadenze, AnEntryIsImminentFromItsWarningDaysBeforeUpToItsDayBothIncluded)
{
    struct Caso {
        QDate oggi;
        const char* data;
        const char* giorni;
        bool imminente;
    } casi[] = {
        {QDate(2025, 3, 10), "10/03/2025", "0", true},    // the day itself
        {QDate(2025, 3, 10), "13/03/2025", "3", true},    // the first day of the warning
        {QDate(2025, 3, 10), "13/03/2025", "2", false},   // one day before it
        {QDate(2025, 3, 10), "20/03/2025", "5", false},
        {QDate(2025, 3, 10), "09/03/2025", "30", false},  // past: never
        {QDate(2025, 2, 27), "02/03/2025", "3", true},    // across the end of February of a common year
        {QDate(2024, 2, 27), "02/03/2024", "3", false},   // 29 February lies between
        {QDate(2024, 2, 28), "02/03/2024", "3", true},
        {QDate(2024, 12, 30), "03/01/2025", "4", true},   // across the end of the year
        {QDate(2024, 12, 30), "03/01/2025", "3", false},
        {QDate(2025, 3, 10), "10/03/2025", "999", true},
    };
    for (const Caso& c : casi) {
        // The Scheda is built over a single record's bytes, so the rule is tested without any
        // file.
        const Scheda s(SchedaScadenza(), RecordAtteso(SchedaScadenza(), {{"Data", c.data}, {"GiorniAvviso", c.giorni}})
                                             .constData());
        EXPECT_EQ(ScadenzaImminente(s, c.oggi), c.imminente) << c.data << " " << c.giorni << " "
                                                              << c.oggi.toString().toStdString();
    }
    // Empty, non-numeric or negative warning days throw instead of counting as zero.
    for (const char* giorni : {"", "x", "-1"}) {
        const Scheda s(SchedaScadenza(),
                       RecordAtteso(SchedaScadenza(), {{"Data", "10/03/2025"}, {"GiorniAvviso", giorni}}).constData());
        EXPECT_THROW(ScadenzaImminente(s, QDate(2025, 3, 10)), std::exception) << giorni;
    }
}

// Shows the window in SetUp with no year opened yet, so each test starts on the start panel.
class FinestraScadenzario : public Scadenze {
protected:
    void SetUp() override
    {
        Scadenze::SetUp();
        MostraScadenzario();
    }

    // A complete entry on screen, as the user would leave it before saving.
    void Compila(const char* giorno = "05", const char* mese = "Marzo")
    {
        frmScadenzario->txtGiorno->setText(giorno);
        frmScadenzario->txtMese->setText(mese);
        frmScadenzario->txtOreApp->setText("09");
        frmScadenzario->txtMinutiApp->setText("30");
        frmScadenzario->txtAvviso->setText("3");
        frmScadenzario->txtPagatore->setText("Rossi Mario");
        frmScadenzario->txtDettagli->setText("Rata divano");
    }
};

// A year must be exactly four ASCII digits. Short, empty, inner-space, trailing-space, full-width
// and lettered inputs all give the same box. They also keep the start panel and leave the file
// label at its placeholder. A valid year then switches panels, sets the labels, the title and the
// defaults 00 and 0,00, and puts the focus on the day combo.
TEST_F(FinestraScadenzario, AYearIsExactlyFourDigitsAndOpeningItTouchesNoFile)
{
    EXPECT_EQ(frmScadenzario->txtAnno->text(), "2025");
    for (const char* anno : {"202", "", "20 4", "2024 ", "２０２４", "20a4"}) {
        seam::Boxes().clear();
        frmScadenzario->txtAnno->setText(QString::fromUtf8(anno));   // pasted: the key filter is passed by
        Clic(frmScadenzario->btnApri);
        EXPECT_EQ(Boxes(), std::vector<std::string>{kAnno}) << anno;
        EXPECT_TRUE(frmScadenzario->panAvvio->isVisible()) << anno;
        EXPECT_EQ(frmScadenzario->lblFile->text(), "FilePath");
    }
    seam::Boxes().clear();
    ApriAnno("2024");
    EXPECT_TRUE(seam::Boxes().empty());
    EXPECT_TRUE(frmScadenzario->panContainer->isVisible());
    EXPECT_FALSE(frmScadenzario->panAvvio->isVisible());
    EXPECT_EQ(frmScadenzario->lblFile->text(), Percorso("2024.sca"));
    EXPECT_EQ(frmScadenzario->lblAnno->text(), "2024");
    EXPECT_EQ(frmScadenzario->windowTitle(), " Borvale Negozio 3.0 - Scadenzario e appuntamenti anno 2024");
    // Opening a year creates no file; only the first save does.
    EXPECT_FALSE(QFile::exists(Percorso("2024.sca")));
    EXPECT_EQ(frmScadenzario->txtOreApp->text(), "00");
    EXPECT_EQ(frmScadenzario->txtCosto->text(), "0,00");
    EXPECT_TRUE(frmScadenzario->txtGiorno->lineEdit()->hasFocus());
}

// The first save appends the entry as record 1 with every field in its slot. A second save of the
// same entry rewrites it in place instead of appending.
TEST_F(FinestraScadenzario, SavingANewEntryWritesEveryFieldAtItsOffsetAndSavingAgainRewritesIt)
{
    ApriAnno("2024");
    Compila("29", "Febbraio");
    // Sixty characters go in, but the stored questions field keeps 50 (see the expected record).
    frmScadenzario->txtCarica->setText(QString(60, 'q'));          // handed over longer than its field
    // The stored note loses its surrounding spaces and is written in the archive's single-byte
    // form.
    frmScadenzario->txtNote->setText(QString::fromUtf8("  Perché 5 € "));
    frmScadenzario->txtCosto->setText("12,50");
    frmScadenzario->chkDaConfermare->setChecked(true);
    Comando("cmdSalva");
    EXPECT_EQ(Boxes(), std::vector<std::string>{kSchedaSalvata});
    EXPECT_EQ(Posizione(), "1");
    // One record makes the whole file, so its size is the record length, 1368 bytes.
    ASSERT_EQ(QFileInfo(Percorso("2024.sca")).size(), 1368);
    const QByteArray r = Record("2024", 1);
    EXPECT_EQ(r, RecordAtteso(SchedaScadenza(), {{"Giorno", "29"},
                                                 {"Mese", "Febbraio"},
                                                 {"Anno", "2024"},
                                                 {"Data", "29/02/2024"},
                                                 {"Ore", "09"},
                                                 {"Minuti", "30"},
                                                 {"Ora", "09:30"},
                                                 {"GiorniAvviso", "3"},
                                                 {"NomeContatto", "Rossi Mario"},
                                                 {"Questioni", QByteArray(50, 'q')},
                                                 {"Causale", "Rata divano"},
                                                 {"Importo", "12,50"},
                                                 {"Note", "Perch\xE9 5 \x80"},
                                                 {"DaConfermare", "S\xEC"},
                                                 {"PagamentoEffettuato", "No"}}));
    // Each field is a length byte followed by its text: at offset 19 the length 10 precedes the
    // ten characters of the date.
    EXPECT_EQ(r.mid(19, 11), QByteArray("\x0a" "29/02/2024"));
    // The last two flags take 3 bytes each (length 2 plus two bytes), filling offsets 1362 to 1367
    // and ending exactly at 1368.
    EXPECT_EQ(r.mid(1362, 6), QByteArray("\x02S\xEC\x02No", 6));

    // Saving again with the paid box ticked keeps the size at 1368, and only the final three bytes
    // change.
    seam::Boxes().clear();
    frmScadenzario->chkEffettuata->setChecked(true);
    Comando("cmdSalva");
    EXPECT_EQ(Boxes(), std::vector<std::string>{kModificheSalvate});
    EXPECT_EQ(QFileInfo(Percorso("2024.sca")).size(), 1368);
    EXPECT_EQ(Record("2024", 1).mid(1365, 3), QByteArray("\x02S\xEC", 3));
}

// Each case breaks one or two fields of a complete entry. With two broken, the box names the one
// checked first: an empty day beats empty minutes, empty minutes beat a one-digit hour, and empty
// warning days beat an empty contact. Month names match at save regardless of case (APRILE is
// April), so 31 April and 29 February of a common year reach the date check. A failed save writes
// no file and leaves the position empty.
TEST_F(FinestraScadenzario, TheSaveChecksRunInOrderAndWriteNothingWhenOneFails)
{
    ApriAnno("2023");
    struct Caso {
        std::function<void(TfrmScadenzario*)> guasta;
        std::string avviso;
        const char* fuoco;
    } casi[] = {
        {[](auto* f) { f->txtGiorno->setText(""); f->txtMinutiApp->setText(""); }, MancaPerSalvare("il giorno della scadenza"), "txtGiorno"},
        {[](auto* f) { f->txtGiorno->setText("7"); }, MancaPerSalvare("il giorno della scadenza usando due cifre"), "txtGiorno"},
        {[](auto* f) { f->txtMese->setText(" "); }, MancaPerSalvare("il mese della scadenza"), "txtMese"},
        {[](auto* f) { f->txtOreApp->setText(""); }, MancaPerSalvare("l'ora dell'appuntamento"), "txtOreApp"},
        {[](auto* f) { f->txtMinutiApp->setText(""); f->txtOreApp->setText("9"); }, MancaPerSalvare("i minuti dell'ora dell'appuntamento"), "txtMinutiApp"},
        {[](auto* f) { f->txtOreApp->setText("9"); }, MancaPerSalvare("l'ora dell'appuntamento usando due cifre"), "txtOreApp"},
        {[](auto* f) { f->txtMinutiApp->setText("5"); }, MancaPerSalvare("i minuti dell'ora dell'appuntamento usando due cifre"), "txtMinutiApp"},
        {[](auto* f) { f->txtAvviso->setText(""); f->txtPagatore->setText(""); }, MancaPerSalvare("i giorni di preavviso"), "txtAvviso"},
        {[](auto* f) { f->txtAvviso->setText("1x"); }, MancaPerSalvare("i giorni di preavviso"), "txtAvviso"},
        {[](auto* f) { f->txtPagatore->setText("  "); }, MancaPerSalvare("il nome del contatto"), "txtPagatore"},
        {[](auto* f) { f->txtDettagli->setText(""); }, MancaPerSalvare("la causale della scadenza"), "txtDettagli"},
        {[](auto* f) { f->txtMese->setText("gennaioo"); },
         "Warning|Attenzione: selezionare il mese dal menu a cascata.\n\r\n\rPer poter salvare la scheda è necessario "
         "indicare una data valida.",
         "txtMese"},
        {[](auto* f) { f->txtGiorno->setText("29"); f->txtMese->setText("Febbraio"); },
         "|Attenzione: la data 29/02/2023 non esiste.\n\r\n\rPer poter salvare la scheda è necessario indicare una "
         "data valida.",
         "txtGiorno"},
        {[](auto* f) { f->txtGiorno->setText("31"); f->txtMese->setText("APRILE"); },
         "|Attenzione: la data 31/04/2023 non esiste.\n\r\n\rPer poter salvare la scheda è necessario indicare una "
         "data valida.",
         "txtGiorno"},
    };
    for (const Caso& c : casi) {
        seam::Boxes().clear();
        Compila();
        // A blank amount comes back as 0,00 even though the save fails, because the amount is
        // normalised before any check.
        frmScadenzario->txtCosto->setText(" ");
        c.guasta(frmScadenzario);
        Comando("cmdSalva");
        EXPECT_EQ(Boxes(), std::vector<std::string>{c.avviso});
        QWidget* fuoco = QApplication::focusWidget();
        // The focus may sit in a combo's inner line edit, hence the check on the parent's name
        // too.
        EXPECT_TRUE(fuoco && (fuoco->objectName() == c.fuoco || fuoco->parentWidget()->objectName() == c.fuoco))
            << c.avviso;
        EXPECT_FALSE(QFile::exists(Percorso("2023.sca"))) << c.avviso;
        EXPECT_EQ(frmScadenzario->txtCosto->text(), "0,00");   // the amount is set before the checks
        EXPECT_EQ(Posizione(), "");
    }
}

// Duplicating is refused on a new entry. On a stored one it keeps the contact, cause, amount and
// flags but clears the day and resets the time, and the copy is appended when saved.
TEST_F(FinestraScadenzario, DuplicatingAStoredEntryAppendsACopyWithANewDateAndTime)
{
    QList<QByteArray> voci;
    // arg with width 2 and fill '0' pads the day, so 1 becomes 01.
    for (int i = 1; i <= 7; ++i)
        voci << Voce(QStringLiteral("%1/03/2025").arg(i, 2, 10, QChar('0')), "2",
                     {{"NomeContatto", "Contatto" + QByteArray::number(i)}, {"Causale", "Rata"},
                      {"Ore", "10"}, {"Minuti", "00"}, {"Ora", "10:00"}, {"Importo", "5,00"},
                      {"DaConfermare", "No"}, {"PagamentoEffettuato", "S\xEC"}});
    Archivio("2025", voci);
    ApriAnno("2025");
    Comando("cmdDuplica");
    EXPECT_EQ(Boxes(), std::vector<std::string>{kNonDuplicabile});
    // From a new entry the first Avanti shows entry 1, so four presses reach entry 4.
    for (int i = 0; i < 4; ++i)
        Comando("cmdAvanti");
    ASSERT_EQ(Posizione(), "4");
    seam::Boxes().clear();
    Comando("cmdDuplica");
    EXPECT_EQ(Boxes(), std::vector<std::string>{kDuplicata});
    EXPECT_EQ(Posizione(), "");
    EXPECT_EQ(frmScadenzario->txtGiorno->text(), "");
    EXPECT_EQ(frmScadenzario->txtOreApp->text(), "00");
    EXPECT_EQ(frmScadenzario->txtPagatore->text(), "Contatto4");
    frmScadenzario->txtGiorno->setText("20");
    frmScadenzario->txtMese->setText("Aprile");
    frmScadenzario->txtMinutiApp->setText("45");
    seam::Boxes().clear();
    Comando("cmdSalva");
    EXPECT_EQ(Boxes(), std::vector<std::string>{kSchedaSalvata});
    // The copy lands after the seven stored entries, at 8, with the hour left at its reset 00 and
    // the new minutes 45.
    EXPECT_EQ(Posizione(), "8");
    EXPECT_EQ(Record("2025", 8), Voce("20/04/2025", "2",
                                      {{"NomeContatto", "Contatto4"}, {"Causale", "Rata"}, {"Ore", "00"},
                                       {"Minuti", "45"}, {"Ora", "00:45"}, {"Importo", "5,00"},
                                       {"DaConfermare", "No"}, {"PagamentoEffettuato", "S\xEC"}}));
}

TEST_F(FinestraScadenzario, BrowsingFollowsTheEntryNumberAndLoadsEveryFieldWithItsYear)
{
    Archivio("2025", {Voce("01/03/2025", "1", {{"Causale", "Uno"}, {"Ora", "08:05"}, {"DaConfermare", "S\xEC"}}),
                      Voce("02/03/2025", "2", {{"Causale", "Due"}, {"DaConfermare", "??"}}),
                      Voce("03/03/2025", "3", {{"Causale", "Tre"}, {"DaConfermare", "No"}})});
    ApriAnno("2025");
    struct Passo {
        const char* comando;
        const char* posizione;
        const char* causale;
        bool daConfermare;
    } passi[] = {
        {"cmdIndietro", "1", "Uno", true},   // a new entry: Previous shows the first
        {"cmdAvanti", "2", "Due", true},     // a flag neither "Sì" nor "No" leaves the box
        {"cmdUltimo", "3", "Tre", false},    {"cmdAvanti", "3", "Tre", false},
        {"cmdIndietro", "2", "Due", false},  {"cmdPrimo", "1", "Uno", true},
        {"cmdIndietro", "1", "Uno", true},   {"cmdNuovo", "", "", false},
        {"cmdAvanti", "1", "Uno", true},
    };
    for (const Passo& p : passi) {
        Comando(p.comando);
        EXPECT_EQ(Posizione(), p.posizione) << p.comando;
        EXPECT_EQ(frmScadenzario->txtDettagli->text(), p.causale) << p.comando;
        EXPECT_EQ(frmScadenzario->chkDaConfermare->isChecked(), p.daConfermare) << p.comando;
    }
    EXPECT_TRUE(seam::Boxes().empty());
    // The date and time labels show the entry loaded last, entry 1.
    EXPECT_EQ(frmScadenzario->lblData->text(), "01/03/2025");
    EXPECT_EQ(frmScadenzario->lblOra->text(), "08:05");
    Comando("cmdNuovo");
    // A new entry keeps the year, date and time labels.
    EXPECT_EQ(frmScadenzario->lblAnno->text(), "2025");
    EXPECT_EQ(frmScadenzario->lblData->text(), "01/03/2025");
}

// Picking a customer copies name, fiscal code, city, questions and phones into the contact fields,
// leaves the cause and position alone, and the save truncates the joined name to its field.
TEST_F(FinestraScadenzario, TheCustomerPickerFillsTheContactBlockOnly)
{
    ScriviFile(Percorso("Clienti.pro"),
               RecordAtteso(SchedaCliente(), {{"Cognome", QByteArray(40, 'C')}, {"Nome", QByteArray(20, 'N')},
                                              {"CodFisc", "RSSMRA85T10A562S"}, {"ComuneRes", "Torino"},
                                              {"Questioni", QByteArray(250, 'q')}, {"TelCel", "333"},
                                              {"Recapito", "011"}, {"Email", "x@y.it"}}));
    Archivio("2025", {Voce("01/03/2025", "1", {{"Causale", "Uno"}})});
    ApriAnno("2025");
    Comando("cmdPrimo");
    // The picker is expected to open with its memory label set to scadenzario; the search lists
    // the single customer, and a double click on it returns it.
    PreparaDialogo<TfrmTrovaClienti>([](TfrmTrovaClienti* trova) {
        EXPECT_EQ(trova->lblMemory->text(), "scadenzario");
        Clic(trova->btnCerca);
        DoppioClicRiga(trova->lstRecords, 0);
    });
    Clic(frmScadenzario->impPag);
    // Surname and name are joined with one space: 40 + 1 + 20 = 61 characters on screen.
    EXPECT_EQ(frmScadenzario->txtPagatore->text(), QString(40, 'C') + " " + QString(20, 'N'));
    EXPECT_EQ(frmScadenzario->txtCodFisc->text(), "RSSMRA85T10A562S");
    // The customer's city goes into txtNumTessera.
    EXPECT_EQ(frmScadenzario->txtNumTessera->text(), "Torino");
    EXPECT_EQ(frmScadenzario->txtCarica->text(), QString(250, 'q'));
    EXPECT_EQ(frmScadenzario->txtTelCel->text(), "333");
    EXPECT_EQ(frmScadenzario->txtRecapito->text(), "011");
    EXPECT_EQ(frmScadenzario->txtDettagli->text(), "Uno");
    EXPECT_EQ(Posizione(), "1");
    frmScadenzario->txtOreApp->setText("10");
    frmScadenzario->txtMinutiApp->setText("00");
    Comando("cmdSalva");
    // At offset 46 the length byte reads 50, followed by the 40 C's, the space and only 9 N's,
    // since 40 + 1 + 9 = 50.
    EXPECT_EQ(Record("2025", 1).mid(46, 51), QByteArray(1, 50) + QByteArray(40, 'C') + " " + QByteArray(9, 'N'));
}

// Eleven characters open the VAT-number check; anything else, including an empty text, opens the
// fiscal-code check.
TEST_F(FinestraScadenzario, TheFiscalCodeButtonOpensTheCheckThatFitsTheText)
{
    ApriAnno("2025");
    struct Caso {
        const char* testo;
        bool partitaIva;
    } casi[] = {{"12345678901", true}, {"RSSMRA85T10A562S", false}, {"", false}};
    for (const Caso& c : casi) {
        frmScadenzario->txtCodFisc->setText(c.testo);
        seam::PreparaDialogo([&](QDialog* d) {
            EXPECT_EQ(d->objectName(), c.partitaIva ? "frmPartitaIva" : "frmCodFisc") << c.testo;
            d->close();
        });
        Clic(frmScadenzario->btnCodFisc);
    }
}

// Preview and print both render the screen's current contents without opening the year. They
// register in call order: the preview first, then the print.
TEST_F(FinestraScadenzario, TheSheetPrintsWhatTheScreenShows)
{
    ApriAnno("2026");
    frmScadenzario->txtDettagli->setText("[DATE] rata");
    frmScadenzario->chkEffettuata->setChecked(true);
    seam::PreparaDialogo([](QDialog* d) {
        EXPECT_EQ(d->objectName(), "frmAnteprimaReport");
        d->close();
    });
    Comando("cmdImporta");
    Comando("cmdStampa");
    ASSERT_EQ(StampeRegistrate().size(), 2u);
    EXPECT_EQ(StampeRegistrate()[0].tipo, "anteprima");
    EXPECT_EQ(StampeRegistrate()[1].tipo, "stampa");
    const PaginaPreparata& pagina = StampeRegistrate()[1].report.pagine.at(0);
    const auto testo = [&](const QString& nome) { return pagina.Voce(nome)->righe.join('|'); };
    EXPECT_EQ(testo("txtTitolo"), "SCHEDA SCADENZA O APPUNTAMENTO");
    // With no day or month chosen only the year is left after their separating spaces.
    EXPECT_EQ(testo("txtCampo01"), "  2026");                 // no day and month chosen
    EXPECT_EQ(testo("txtCampo02"), "00:00");
    EXPECT_EQ(testo("titCampo14"), "Causale scadenza:");
    // Bracketed text is printed as typed, not replaced.
    EXPECT_EQ(testo("txtCampo14"), "[DATE] rata");
    EXPECT_EQ(testo("txtCampo16"), "0,00");
    EXPECT_EQ(testo("txtCampo19"), "No");
    EXPECT_EQ(testo("txtCampo20"), "Sì");
    EXPECT_EQ(testo("titCampo21"), " ");
    EXPECT_TRUE(testo("txtCalce").startsWith("Stampa eseguita in data 10/03/2025 alle ore ")) << testo("txtCalce").toStdString();
    EXPECT_FALSE(QFile::exists(Percorso("2026.sca")));   // neither command opens the year
}

// The help image opens the topic dialog, and the manual holds 11 paragraphs for this topic.
TEST_F(FinestraScadenzario, HelpShowsItsTopicAndTheManualHasIt)
{
    PreparaDialogo<TfrmGuida>([](TfrmGuida* d) {
        auto* guida = d;
        EXPECT_EQ(guida->lblTitolo->text(), "App Scadenzario e Appuntamenti");
        d->close();
    });
    Clic(frmScadenzario->imgGuida);
    EXPECT_EQ(TfrmScadenzario::Guida().paragrafi.size(), 11);
}

// The deadline warning each time the window is shown.
class AvvisoScadenze : public Scadenze {};

// Only the current year's file counts. Showing the window lights the indicator, plays the sound
// and enables OK only when some entry is imminent. Paid entries still count, and past unpaid ones
// do not. The 2026 entry would be two days ahead with 5 warning days on 31 December, yet it is
// ignored.
TEST_F(AvvisoScadenze, TheWarningLightsPlaysAndEnablesOKOnlyForImminentEntriesOfTheCurrentYear)
{
    struct Caso {
        const char* nome;
        QDate oggi;
        QList<QByteArray> voci2025;
        bool imminenti;
    } casi[] = {
        {"today, no warning days", QDate(2025, 3, 10), {Voce("10/03/2025", "0")}, true},
        {"three days ahead, three days", QDate(2025, 3, 10), {Voce("13/03/2025", "3")}, true},
        {"three days ahead, two days", QDate(2025, 3, 10), {Voce("13/03/2025", "2")}, false},
        {"yesterday, unpaid", QDate(2025, 3, 10), {Voce("09/03/2025", "9", {{"PagamentoEffettuato", "No"}})}, false},
        {"paid still counts", QDate(2025, 3, 10), {Voce("11/03/2025", "1", {{"PagamentoEffettuato", "S\xEC"}})}, true},
        {"among others", QDate(2025, 3, 10), {Voce("01/01/2025", "0"), Voce("30/03/2025", "20"), Voce("01/12/2025", "1")}, true},
        {"next year's entry on 31 December", QDate(2025, 12, 31), {}, false},
    };
    Archivio("2026", {Voce("02/01/2026", "5")});
    ScriviFile(Percorso("Avviso.mp3"), "ID3");
    for (const Caso& c : casi) {
        // Each case fixes the clock and rewrites the 2025 file before showing, so nothing carries
        // over between cases.
        seam::FissaOrologio(QDateTime(c.oggi, QTime(8, 0)));
        seam::Suoni().clear();
        Archivio("2025", c.voci2025);
        MostraScadenzario();
        EXPECT_EQ(frmScadenzario->imgPresenti->isVisible(), c.imminenti) << c.nome;
        EXPECT_EQ(frmScadenzario->imgAssenti->isVisible(), !c.imminenti) << c.nome;
        EXPECT_EQ(frmScadenzario->btnOK->isEnabled(), c.imminenti) << c.nome;
        EXPECT_EQ(seam::Suoni(), c.imminenti ? QStringList{Percorso("Avviso.mp3")} : QStringList{}) << c.nome;
        // Leaving through the exit image lets the next MostraScadenzario show the window anew.
        Clic(Controllo<Immagine>(frmScadenzario, "imgEsci"));
    }
}

// A missing sound file silences only the sound, and the indicator still lights. Once the file
// exists, every show plays it again, so the count grows by one per show.
TEST_F(AvvisoScadenze, TheSoundPlaysAtEveryShowWhileEntriesAreImminentAndAMissingFileStopsNothing)
{
    Archivio("2025", {Voce("12/03/2025", "5")});
    MostraScadenzario();
    EXPECT_TRUE(seam::Suoni().isEmpty());   // no Avviso.mp3 in the folder
    EXPECT_TRUE(frmScadenzario->imgPresenti->isVisible());
    Clic(Controllo<Immagine>(frmScadenzario, "imgEsci"));
    ScriviFile(Percorso("Avviso.mp3"), "ID3");
    for (int volta = 1; volta <= 2; ++volta) {
        MostraScadenzario();
        EXPECT_EQ(seam::Suoni().size(), volta);
        Clic(Controllo<Immagine>(frmScadenzario, "imgEsci"));
    }
    EXPECT_EQ(seam::Suoni().value(0), Percorso("Avviso.mp3"));
    // Leaving the schedule returns to the start window.
    EXPECT_TRUE(frmAvvio->isVisible());
    // A folder copied from Windows may spell the name in capitals.
    QFile::rename(Percorso("Avviso.mp3"), Percorso("AVVISO.MP3"));
    seam::Suoni().clear();
    MostraScadenzario();
    // The sound file is also found under its upper-case name.
    EXPECT_EQ(seam::Suoni(), QStringList{Percorso("AVVISO.MP3")});
}

// Showing the window creates a missing current-year file with size 0 and leaves the indicator off.
// A record whose date does not exist ends the check at once: the indicator and OK stay as the
// previous show left them, although the following entry is not imminent.
TEST_F(AvvisoScadenze, AMissingYearIsCreatedEmptyAndABadEntryLeavesTheIndicatorAsItWas)
{
    ScriviFile(Percorso("Avviso.mp3"), "ID3");
    MostraScadenzario();
    EXPECT_EQ(QFileInfo(Percorso("2025.sca")).size(), 0);
    EXPECT_TRUE(frmScadenzario->imgAssenti->isVisible());
    EXPECT_FALSE(frmScadenzario->btnOK->isEnabled());
    Clic(Controllo<Immagine>(frmScadenzario, "imgEsci"));

    Archivio("2025", {Voce("10/03/2025", "1")});
    MostraScadenzario();
    ASSERT_TRUE(frmScadenzario->btnOK->isEnabled());
    Clic(Controllo<Immagine>(frmScadenzario, "imgEsci"));
    // Cleared so that only sounds from the next show are counted.
    seam::Suoni().clear();
    // A date that is no date ends the check: nothing changes, nothing plays.
    Archivio("2025", {RecordAtteso(SchedaScadenza(), {{"Data", "31/02/2025"}, {"GiorniAvviso", "1"}}),
                      Voce("30/06/2025", "0")});
    MostraScadenzario();
    EXPECT_TRUE(frmScadenzario->imgPresenti->isVisible());
    EXPECT_TRUE(frmScadenzario->btnOK->isEnabled());
    EXPECT_TRUE(seam::Suoni().isEmpty());
    EXPECT_TRUE(seam::Boxes().empty());
}

TEST(SuonoAvviso, TheShippedSoundLoadsInTheMediaPlayer)
{
    QFile risorsa(":/schedule/immagini/Avviso.mp3");
    ASSERT_TRUE(risorsa.open(QIODevice::ReadOnly));
    const QByteArray inizio = risorsa.peek(3);
    // Accepts either an ID3 tag or an MPEG frame sync: a 0xFF byte followed by a byte with its top
    // three bits set.
    EXPECT_TRUE(inizio == "ID3" || (quint8(inizio[0]) == 0xFF && (quint8(inizio[1]) & 0xE0) == 0xE0));
    QTemporaryDir cartella;
    const QString percorso = cartella.filePath("Avviso.mp3");
    // The player is given a real file path, copied out of the resources.
    ASSERT_TRUE(risorsa.copy(percorso));
    QMediaPlayer lettore;
    QAudioOutput uscita;
    lettore.setAudioOutput(&uscita);
    if (!lettore.isAvailable())
        GTEST_SKIP() << "no multimedia back end";
    QEventLoop attesa;
    // Both a loaded and an invalid status end the wait; the checks below tell them apart.
    QObject::connect(&lettore, &QMediaPlayer::mediaStatusChanged, &attesa, [&](QMediaPlayer::MediaStatus s) {
        if (s == QMediaPlayer::LoadedMedia || s == QMediaPlayer::InvalidMedia)
            attesa.quit();
    });
    QObject::connect(&lettore, &QMediaPlayer::errorOccurred, &attesa, [&] { attesa.quit(); });
    // Ten-second limit so that a back end which never reports cannot hang the test.
    QTimer::singleShot(10000, &attesa, &QEventLoop::quit);
    lettore.setSource(QUrl::fromLocalFile(percorso));
    // Skips the wait when loading already finished inside setSource.
    if (lettore.mediaStatus() != QMediaPlayer::LoadedMedia)
        attesa.exec();
    // A back end lacking the decoder reports a format error; that is an environment gap, so the
    // test is skipped.
    if (lettore.error() == QMediaPlayer::FormatError && lettore.errorString().contains("not supported", Qt::CaseInsensitive))
        GTEST_SKIP() << lettore.errorString().toStdString();
    // On Debian the player decodes MP3 through gstreamer1.0-plugins-good (scripts/dipendenze.sh).
    EXPECT_EQ(lettore.mediaStatus(), QMediaPlayer::LoadedMedia) << lettore.errorString().toStdString();
    // The duration is in milliseconds and must lie between 0.8 and 3 seconds.
    EXPECT_GT(lettore.duration(), 800);
    EXPECT_LT(lettore.duration(), 3000);
}

// The input rules of the entry's fields.
class CampiScadenzario : public FinestraScadenzario {
protected:
    void SetUp() override
    {
        FinestraScadenzario::SetUp();
        ApriAnno("2025");
    }
    // A combo takes focus through its inner line edit; any other widget is returned unchanged.
    static QWidget* Riceve(QWidget* campo)
    {
        auto* c = qobject_cast<ComboEdit*>(campo);
        return c ? c->lineEdit() : campo;
    }
    // Enters the field, types, leaves it for the notes.
    void Esci(QWidget* campo)
    {
        Riceve(campo)->setFocus();
        frmScadenzario->txtNote->setFocus();
    }
};

// Digits, letters, deletion and arrows are all swallowed by the four combos, so their text only
// changes through the list or code.
TEST_F(CampiScadenzario, NoKeyButEnterActsOnTheDateAndTimeCombos)
{
    for (ComboEdit* c : {frmScadenzario->txtGiorno, frmScadenzario->txtMese, frmScadenzario->txtOreApp,
                         frmScadenzario->txtMinutiApp}) {
        c->setText("01");
        c->lineEdit()->setFocus();
        c->lineEdit()->setCursorPosition(2);
        for (Qt::Key k : {Qt::Key_5, Qt::Key_A, Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Left})
            QTest::keyClick(c->lineEdit(), k);
        EXPECT_EQ(c->text(), "01") << c->objectName().toStdString();
    }
}

// On leaving, a text that is not an exact list entry is emptied: a one-digit day, 32, a lower-case
// month, 24 hours, 60 minutes. A day with surrounding spaces is kept as typed.
TEST_F(CampiScadenzario, LeavingAComboEmptiesATextOutsideItsList)
{
    struct Caso {
        ComboEdit* combo;
        const char* testo;
        const char* resta;
    } casi[] = {
        {frmScadenzario->txtGiorno, "07", "07"},        {frmScadenzario->txtGiorno, "7", ""},
        {frmScadenzario->txtGiorno, "32", ""},          {frmScadenzario->txtGiorno, " 31 ", " 31 "},
        {frmScadenzario->txtMese, "Gennaio", "Gennaio"}, {frmScadenzario->txtMese, "gennaio", ""},
        {frmScadenzario->txtOreApp, "23", "23"},        {frmScadenzario->txtOreApp, "24", ""},
        {frmScadenzario->txtMinutiApp, "59", "59"},     {frmScadenzario->txtMinutiApp, "60", ""},
    };
    for (const Caso& c : casi) {
        c.combo->setText(c.testo);
        Esci(c.combo);
        EXPECT_EQ(c.combo->text(), c.resta) << c.testo;
    }
    // Written by code, a value outside the list stays until the user leaves the combo.
    frmScadenzario->txtGiorno->setText("5");
    EXPECT_EQ(frmScadenzario->txtGiorno->text(), "5");
}

// On leaving, the amount gets at least two decimals and is rounded to four: 1,23456 becomes
// 1,2346, and 12,345 stays. Leading zeros and extra trailing zeros go, so 0012,300 becomes 12,30.
// Any text with no digits or more than one comma becomes 0,00.
TEST_F(CampiScadenzario, TheAmountIsNormalisedOnLeavingToTwoToFourDecimals)
{
    const std::pair<const char*, const char*> casi[] = {
        {"", "0,00"},        {"7", "7,00"},         {"7,1", "7,10"},         {"1,23456", "1,2346"},
        {"12,345", "12,345"}, {"0012,300", "12,30"}, {",,", "0,00"},         {"1,2,3", "0,00"},
        {"999999999999999", "999999999999999,00"},
    };
    for (const auto& [testo, atteso] : casi) {
        frmScadenzario->txtCosto->setText(testo);
        Esci(frmScadenzario->txtCosto);
        EXPECT_EQ(frmScadenzario->txtCosto->text(), atteso) << testo;
    }
    // Only digits and the comma can be typed.
    frmScadenzario->txtCosto->clear();
    frmScadenzario->txtCosto->setFocus();
    // Letters and dots are refused as typed, so 1a2,.5 keeps 12,5.
    Digita(frmScadenzario->txtCosto, "1a2,.5");
    EXPECT_EQ(frmScadenzario->txtCosto->text(), "12,5");
    frmScadenzario->txtAvviso->setFocus();
    // The warning days accept digits only.
    Digita(frmScadenzario->txtAvviso, "1x0");
    EXPECT_EQ(frmScadenzario->txtAvviso->text(), "10");
}

// Setting the text from code leaves it as it is; only a typed key changes it, after which it is
// upper-cased and the spaces are gone.
TEST_F(CampiScadenzario, TheFiscalCodeIsUpperCasedAtEveryKeyReleaseOnly)
{
    frmScadenzario->txtCodFisc->setText(" rss");
    EXPECT_EQ(frmScadenzario->txtCodFisc->text(), " rss");
    frmScadenzario->txtCodFisc->setFocus();
    // Moves the cursor to the end without selecting, so typing appends instead of replacing the
    // selection the focus made.
    frmScadenzario->txtCodFisc->end(false);   // after the text the focus selected
    Digita(frmScadenzario->txtCodFisc, "m ");
    EXPECT_EQ(frmScadenzario->txtCodFisc->text(), "RSSM");
}

// The year accepts digits only and at most four: in 2a0245 the letter and the fifth digit are
// dropped. The first Return only moves the focus to the Open button.
TEST_F(FinestraScadenzario, EnterInTheYearGoesToOpenWithoutOpeningAndLettersAreRefused)
{
    frmScadenzario->txtAnno->clear();
    frmScadenzario->txtAnno->setFocus();
    Digita(frmScadenzario->txtAnno, "2a0245");
    EXPECT_EQ(frmScadenzario->txtAnno->text(), "2024");
    QTest::keyClick(frmScadenzario->txtAnno, Qt::Key_Return);
    EXPECT_TRUE(frmScadenzario->btnApri->hasFocus());
    EXPECT_TRUE(frmScadenzario->panAvvio->isVisible());
    // A second Enter, now on the button, opens the year.
    QTest::keyClick(frmScadenzario->btnApri, Qt::Key_Return);
    EXPECT_TRUE(frmScadenzario->panContainer->isVisible());
    EXPECT_EQ(frmScadenzario->lblAnno->text(), "2024");
}
