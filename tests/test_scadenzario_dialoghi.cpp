/*
 * Tests the schedule window's dialogs: the search, the three flag lists, the archive export, the
 * day, month and imminent views, and the case of an archive that cannot be opened. Each test seeds
 * a year's archive with Archivio and Voce, then calls ConDialogo. ConDialogo registers a script
 * that runs while the dialog is on screen, then clicks the command that opens it. Before an
 * export, seam::PreparaRisposta queues the answers to its two boxes in order: first the question,
 * then the offer to open the file. The written .xls is then compared byte for byte with headings
 * and rows built from Intestazione and Riga.
 */
#include "Excel.h"
#include "Scadenze.h"

#include "schedule/ElencoScadenze.h"
#include "schedule/ExpScadenzario.h"
#include "schedule/TrovaScadenzario.h"
#include "schedule/VistaScadenze.h"

#include <QCalendarWidget>
#include <QDir>
#include <QTableView>

namespace {
// First box of every export; the "Confirm|" prefix is the box kind as Boxes() reports it, ahead of
// its text.
const std::string kDomanda = "Confirm|L'esportazione dei dati in Excel può richiedere diversi minuti a seconda del "
                             "numero di schede presenti in archivio.\r\n\r\nSi vuole esportare i dati adesso?";
// Second box, shown only after a write that succeeded; a true answer to it is what opens the file
// (one opening at the check on seam::Aperture).
const std::string kRiuscita =
    "Confirm|Le schede in archivio sono state esportate con successo.\r\n\r\nSi vuole aprire il file di Excel?";

// The nineteen headings of every schedule export, as the file holds them.
const QByteArray kIntestazioni =
    Intestazione("Data scadenza", 150) + Intestazione("Ora appuntamento", 150) +
    Intestazione("Cognome e nome contatto", 250) + Intestazione("Codice fiscale", 200) +
    Intestazione("Comune di residenza", 250) + Intestazione("Questioni in sospeso", 250) +
    Intestazione("Tel. cellulare", 200) + Intestazione("Tel. preferenziale", 200) +
    Intestazione("Operatore telefonico", 250) + Intestazione("Luogo appuntamento", 250) +
    Intestazione("Durata prevista", 200) + Intestazione("Agente incaricato", 250) +
    Intestazione("Causale scadenza", 300) + Intestazione("Modalit\xE0 di pagamento", 300) +
    Intestazione("Importo in euro", 200) + Intestazione("Estremi ricevuta", 250) +
    Intestazione("Appuntamento da confermare", 250) + Intestazione("Pagamento effettuato", 250) +
    Intestazione("Note", 300);

// Builds righe rows of celle default-constructed, so empty, cells: RigheVuote(10, 19) is the grid
// of ten blank rows an empty year exports, nineteen cells each.
QByteArray RigheVuote(int righe, int celle)
{
    QByteArray r;
    for (int i = 0; i < righe; ++i)
        r += Riga(QList<QByteArray>(celle));
    return r;
}

// The cells of a grid row after "N.".
QStringList Celle(QTableView* g, int riga)
{
    QStringList r;
    // Column 0 is included; the tests read it as the "N." number, column 13 as the reason and
    // column 20 as the key.
    for (int c = 0; c < g->model()->columnCount(); ++c)
        r << g->model()->index(riga, c).data().toString();
    return r;
}
}  // namespace

class DialoghiScadenzario : public Scadenze {
protected:
    void SetUp() override
    {
        // Base setup first, so the window is shown only after the fixture's own state exists.
        Scadenze::SetUp();
        MostraScadenzario();
    }

    // Runs a dialog the window opens, with the test's script while it is on screen.
    template <typename T>
    void ConDialogo(const char* comando, std::function<void(T*)> copione, bool immagine = true)
    {
        // The script may run after this call has returned (a dialog the test opens itself): it owns its copy.
        PreparaDialogo<T>([copione = std::move(copione)](T* d) {
            // Runs the test's checks first; the close that follows only ends a dialog the script
            // left open, so its modal run returns.
            copione(d);
            if (d->isVisible())
                d->close();
        });
        // With immagine false nothing is clicked: the test opens the dialog itself, and the
        // registered script runs on it then.
        if (immagine)
            Clic(Controllo<QWidget>(frmScadenzario, comando));
    }
};

TEST_F(DialoghiScadenzario, TheSearchListsTheMatchingEntriesAndLoadsTheChosenRecord)
{
    // Three entries; only the two March ones whose contact contains "rossi" in any case should
    // match the criteria below.
    Archivio("2024", {Voce("05/03/2024", "1", {{"Causale", "Rata divano soggiorno e tavolo allungabile"}, {"Ora", "09:30"},
                                               {"NomeContatto", "Rossi Mario"}, {"Agente", "Verdi"}, {"Importo", "120,00"}}),
                      Voce("06/04/2024", "1", {{"Causale", "Acconto"}, {"NomeContatto", "Bianchi"}}),
                      Voce("07/03/2024", "2", {{"Causale", "Acconto"}, {"NomeContatto", "de rossi anna"},
                                               {"PagamentoEffettuato", "S\xEC"}})});
    ApriAnno("2024");
    ConDialogo<TfrmTrovaScadenzario>("cmdTrova", [](TfrmTrovaScadenzario* d) {
        EXPECT_EQ(d->lblMemory->text(), "Scadenzario");
        // Matching ignores case: "ROSSI" finds both "Rossi Mario" and "de rossi anna".
        d->CampoCriterio("txtPagatore")->setText("ROSSI");
        d->CampoCriterio("txtData")->setText("/03/2024");
        d->CampoCriterio("txtNote")->setText("   ");   // blank: ignored
        Clic(d->btnCerca);
        // Counter and sentence must agree with the list: the 06/04 entry fails the date criterion.
        EXPECT_EQ(d->lblConta->text(), "2");
        EXPECT_EQ(d->lblTrovate->text(), "Il presente elenco contiene 2 schede.");
        ASSERT_EQ(d->lstRecords->count(), 2);
        // Fixed-width columns: the reason is cut to 35 characters ("Rata divano soggiorno e tavolo
        // allu") and padded, so the amount lands at column 140, as checked below.
        EXPECT_EQ(d->lstRecords->item(0)->text(),
                  "Acconto                              Data: 07/03/2024  Ora:        Contatto: de rossi anna           "
                  "  Agente:                            € ");
        EXPECT_EQ(d->lstRecords->item(1)->text(),
                  "Rata divano soggiorno e tavolo allu  Data: 05/03/2024  Ora: 09:30  Contatto: Rossi Mario             "
                  "  Agente:  Verdi                     € 120,00");
        EXPECT_EQ(d->lstRecords->item(1)->text().indexOf("120,00"), 140);
        // Row 0 is the 07/03 entry, the third in the file, so the window moves to record 3 and
        // loads its contact, paid flag and year.
        DoppioClicRiga(d->lstRecords, 0);
    });
    EXPECT_EQ(Posizione(), "3");
    EXPECT_EQ(frmScadenzario->txtPagatore->text(), "de rossi anna");
    EXPECT_TRUE(frmScadenzario->chkEffettuata->isChecked());
    EXPECT_EQ(frmScadenzario->lblAnno->text(), "2024");

    // Another mode writes nothing.
    ConDialogo<TfrmTrovaScadenzario>("", [](TfrmTrovaScadenzario* d) {
        // The mode label must be exactly "Scadenzario"; a different case puts the dialog in
        // another mode.
        d->lblMemory->setText("scadenzario");
        // No criteria set: all three entries are listed.
        Clic(d->btnCerca);
        EXPECT_EQ(d->lstRecords->count(), 3);
        DoppioClicRiga(d->lstRecords, 2);
    }, false);
    // Opened directly with the schedule window as parent; the double click above must leave the
    // window on record 3.
    TfrmTrovaScadenzario altra(frmScadenzario);
    MostraModale(&altra);
    EXPECT_EQ(Posizione(), "3");
}

TEST_F(DialoghiScadenzario, TheThreeListsShowTheirFlagsStateAndLoadTheRecordOfTheLine)
{
    // Shared flag value: entry C uses a differently cased spelling and must not count as set.
    const QByteArray si = "S\xEC";
    Archivio("2025", {Voce("01/03/2025", "1", {{"Causale", "A"}, {"DaConfermare", si}, {"PagamentoEffettuato", "No"}}),
                      Voce("02/03/2025", "1", {{"Causale", "B"}, {"DaConfermare", "No"}, {"PagamentoEffettuato", si}}),
                      Voce("03/03/2025", "1", {{"Causale", "C"}, {"DaConfermare", "s\xEC"}, {"PagamentoEffettuato", ""}}),
                      Voce("04/03/2025", "1", {{"Causale", "D"}, {"DaConfermare", si}, {"PagamentoEffettuato", "No"}})});
    ApriAnno("2025");
    struct Caso {
        const char* comando;
        const char* nome;
        QStringList causali;
        // File position of the entry on the list's last line.
        const char* posizione;   // after a double click on the last line
    } casi[] = {
        {"cmdDaConfermare", "frmDaConfermare", {"A", "D"}, "4"},
        {"cmdDaEffettuare", "frmConfermati", {"A", "D"}, "4"},
        {"cmdEffettuate", "frmNonConfermati", {"B"}, "2"},
    };
    for (const Caso& c : casi) {
        ConDialogo<TfrmElencoScadenze>(c.comando, [&](TfrmElencoScadenze* d) {
            EXPECT_EQ(d->objectName(), c.nome);
            QStringList causali;
            for (int i = 0; i < d->lstRecords->count(); ++i)
                causali << d->lstRecords->item(i)->text().left(1);
            EXPECT_EQ(causali, c.causali) << c.nome;
            // The last line of each list is D (record 4) or B (record 2), and the window must move
            // there.
            DoppioClicRiga(d->lstRecords, d->lstRecords->count() - 1);
        });
        EXPECT_EQ(Posizione(), c.posizione) << c.nome;
    }
    // An empty list prints its title and no line.
    Archivio("2025", {});
    ConDialogo<TfrmElencoScadenze>("cmdEffettuate", [](TfrmElencoScadenze* d) {
        EXPECT_EQ(d->lstRecords->count(), 0);
        Clic(d->btnStampa);
    });
    ASSERT_EQ(StampeRegistrate().size(), 1u);
    EXPECT_EQ(StampeRegistrate()[0].report.pagine.at(0).Voce("txtTitolo")->righe.join(""),
              "Riepilogo pagamenti effettuati");
}

TEST_F(DialoghiScadenzario, TheArchiveExportWritesTheGridEditsIncludedAndTenEmptyRowsForAnEmptyYear)
{
    ApriAnno("2025");
    // Yes to the export question, no to opening the file.
    seam::PreparaRisposta(true);
    seam::PreparaRisposta(false);
    ConDialogo<TfrmExpScadenzario>("cmdEsporta", [](TfrmExpScadenzario* d) {
        // A year with no entries shows ten blank rows, and these are what gets exported.
        EXPECT_EQ(d->grdRecords->model()->rowCount(), 10);
        Clic(d->cmdEsporta);
    });
    EXPECT_EQ(Boxes(), (std::vector<std::string>{kDomanda, kRiuscita}));
    EXPECT_EQ(LeggiFile(Percorso("Scadenze_e_Appuntamenti.xls")),
              kInizio + "Scadenze e Appuntamenti" + kDopoIlFoglio + "<tr>" + kIntestazioni + "</tr>" +
                  RigheVuote(10, 19) + kFine);

    Archivio("2025", {Voce("05/03/2025", "3", {{"Ora", "09:30"}, {"NomeContatto", "Rossi & figli"},
                                               {"Causale", "Rata <1>"}, {"Importo", "12,50"}, {"Note", "n"},
                                               {"DaConfermare", "No"}, {"PagamentoEffettuato", "S\xEC"}})});
    seam::PreparaRisposta(true);
    seam::PreparaRisposta(true);
    ConDialogo<TfrmExpScadenzario>("cmdEsporta", [](TfrmExpScadenzario* d) {
        ASSERT_EQ(d->grdRecords->model()->rowCount(), 1);
        // The first column is the row's "N.", not written to the file: grid column c is export
        // cell c − 1, so column 15 is the amount (cell 14) and column 13 the reason (cell 12).
        EXPECT_EQ(d->grdRecords->model()->index(0, 0).data().toString(), "1");
        // Edits reach the export only in editable columns: "13,00" is written, while the reason
        // keeps "Rata <1>".
        d->grdRecords->model()->setData(d->grdRecords->model()->index(0, 15), "13,00");   // the amount is editable
        d->grdRecords->model()->setData(d->grdRecords->model()->index(0, 13), "x");       // the reason is not
        Clic(d->cmdEsporta);
    });
    // Cell text is written with &, < and > as entities.
    EXPECT_EQ(LeggiFile(Percorso("Scadenze_e_Appuntamenti.xls")),
              kInizio + "Scadenze e Appuntamenti" + kDopoIlFoglio + "<tr>" + kIntestazioni + "</tr>" +
                  Riga({"05/03/2025", "09:30", "Rossi &amp; figli", "", "", "", "", "", "", "", "", "",
                        "Rata &lt;1&gt;", "", "13,00", "", "No", "S\xEC", "n"}) +
                  kFine);
    // Only the second export answered yes to the open offer.
    EXPECT_EQ(seam::Aperture().size(), 1);
    EXPECT_EQ(LeggiFile(Percorso("2025.sca")).size(), 1368);
}

TEST_F(DialoghiScadenzario, TheCalendarViewsListTheirDayOrMonthSortedByTimeAndExportIt)
{
    // Entries with zero warning days whose "Ora" is built from the hour and minutes, so the sort
    // key can be checked against it.
    const auto voce = [](const char* data, const char* ore, const char* minuti, const char* causale) {
        return Voce(data, "0", {{"Ore", ore}, {"Minuti", minuti}, {"Ora", QByteArray(ore) + ":" + minuti},
                                {"Causale", causale}});
    };
    Archivio("2024", {voce("12/03/2024", "18", "00", "sera"), voce("12/03/2024", "09", "30", "mattina"),
                      voce("01/03/2024", "23", "59", "primo"), voce("12/03/2024", "12", "15", "pranzo"),
                      voce("12/04/2024", "08", "00", "aprile")});
    // The views read the year of the calendar date (2024), not the year the window has open.
    ApriAnno("2031");   // the views follow the calendar, not the year open
    frmScadenzario->calAppuntamenti->setSelectedDate(QDate(2024, 3, 12));
    struct Caso {
        const char* comando;
        const char* nome;
        // Key layout, month, day, hour, minutes: 03120930 is 12/03 at 09:30.
        QStringList ordine;   // "N.|reason|key" of each row
        const char* file;
        const char* foglio;
    } casi[] = {
        {"btnGiorno", "frmExpGiornaliere",
         {"2|mattina|03120930", "3|pranzo|03121215", "1|sera|03121800"}, "Scadenze_Giornaliere.xls",
         "Scadenze del giorno"},
        {"btnMese", "frmExpMensili",
         {"3|primo|03012359", "2|mattina|03120930", "4|pranzo|03121215", "1|sera|03121800"}, "Scadenze_Mensili.xls",
         "Scadenze del mese"},
    };
    for (const Caso& c : casi) {
        // Yes to the export, no to opening the file.
        seam::PreparaRisposta(true);
        seam::PreparaRisposta(false);
        ConDialogo<TfrmVistaScadenze>(c.comando, [&](TfrmVistaScadenze* d) {
            EXPECT_EQ(d->objectName(), c.nome);
            QStringList righe;
            for (int r = 0; r < d->grdRecords->model()->rowCount(); ++r) {
                const QStringList celle = Celle(d->grdRecords, r);
                righe << celle[0] + "|" + celle[13] + "|" + celle[20];
            }
            EXPECT_EQ(righe, c.ordine) << c.nome;
            Clic(d->cmdEsporta);
        });
        // The rows as shown, "N." left out, the key last.
        QByteArray righe;
        for (const QString& r : c.ordine) {
            const QStringList p = r.split('|');
            const QByteArray chiave = p[2].toLatin1();
            // Rebuilds the date from the key: 03120930 gives "12/03/2024" and "09:30".
            const QByteArray data = chiave.mid(2, 2) + "/" + chiave.left(2) + "/2024";
            // Export rows are the nineteen archive columns plus the key, under the extra heading
            // "Codice univoco".
            righe += Riga({data, chiave.mid(4, 2) + ":" + chiave.mid(6, 2), "", "", "", "", "", "", "", "", "", "",
                           p[1].toLatin1(), "", "", "", "", "", "", chiave});
        }
        EXPECT_EQ(LeggiFile(Percorso(c.file)), kInizio + c.foglio + kDopoIlFoglio + "<tr>" + kIntestazioni +
                                                   Intestazione("Codice univoco", 150) + "</tr>" + righe + kFine)
            << c.nome;
    }
    // The views read 2024 only, so the open year 2031 gets no archive file.
    EXPECT_FALSE(QFile::exists(Percorso("2031.sca")));

    // A year with no file yet: created empty, ten empty rows exported.
    frmScadenzario->calAppuntamenti->setSelectedDate(QDate(2027, 6, 1));
    seam::PreparaRisposta(true);
    seam::PreparaRisposta(false);
    ConDialogo<TfrmVistaScadenze>("btnMese", [](TfrmVistaScadenze* d) {
        EXPECT_EQ(d->grdRecords->model()->rowCount(), 10);
        Clic(d->cmdEsporta);
    });
    // Selecting a month in a year with no file creates an empty file for it.
    EXPECT_EQ(QFileInfo(Percorso("2027.sca")).size(), 0);
    // One heading row plus ten blank rows.
    EXPECT_EQ(LeggiFile(Percorso("Scadenze_Mensili.xls")).count("<tr>"), 11);
}

TEST_F(DialoghiScadenzario, TheImminentViewReadsTheCurrentYearAndStopsAtAnEntryItCannotRead)
{
    // Today is 10/03/2025.
    Archivio("2025", {Voce("05/03/2025", "9", {{"Ore", "09"}, {"Minuti", "30"}, {"Causale", "ieri"}}),
                      Voce("15/03/2025", "10", {{"Ore", "09"}, {"Minuti", "30"}, {"Causale", "cinque"}}),
                      Voce("10/03/2025", "0", {{"Ore", "18"}, {"Minuti", "00"}, {"Causale", "oggi"},
                                               {"PagamentoEffettuato", "S\xEC"}}),
                      Voce("20/03/2025", "9", {{"Causale", "lontana"}}),
                      Voce("04/03/2025", "6", {{"Ore", "07"}, {"Minuti", "00"}, {"Causale", "passata"}})});
    // Closing and showing the window again makes it read the seeded archive, which is what enables
    // OK.
    Clic(Controllo<Immagine>(frmScadenzario, "imgEsci"));
    MostraScadenzario();
    ASSERT_TRUE(frmScadenzario->btnOK->isEnabled());
    seam::PreparaRisposta(true);
    seam::PreparaRisposta(false);
    // With today at 10/03: "cinque" (15/03 less 10 days is 05/03) and "oggi" (today, 0 days) are
    // due. "lontana" (20/03 less 9 is 11/03) is not yet due, and the past entries are left out.
    ConDialogo<TfrmVistaScadenze>("btnOK", [](TfrmVistaScadenze* d) {
        EXPECT_EQ(d->objectName(), "frmExpImminenti");
        ASSERT_EQ(d->grdRecords->model()->rowCount(), 2);
        EXPECT_EQ(Celle(d->grdRecords, 0)[13], "oggi");
        // Sorted by key, oggi (03101800) comes before cinque (03150930), but "N." keeps their
        // listing order: 2 and 1.
        EXPECT_EQ(Celle(d->grdRecords, 0)[0], "2");
        EXPECT_EQ(Celle(d->grdRecords, 1)[13], "cinque");
        EXPECT_EQ(Celle(d->grdRecords, 1)[0], "1");
        Clic(d->cmdEsporta);
    });
    EXPECT_EQ(LeggiFile(Percorso("Scadenze_Imminenti.xls")),
              kInizio + "Scadenze imminenti" + kDopoIlFoglio + "<tr>" + kIntestazioni +
                  Intestazione("Codice univoco", 150) + "</tr>" +
                  Riga({"10/03/2025", "", "", "", "", "", "", "", "", "", "", "", "oggi", "", "", "", "",
                        "S\xEC", "", "03101800"}) +
                  Riga({"15/03/2025", "", "", "", "", "", "", "", "", "", "", "", "cinque", "", "", "", "", "", "",
                        "03150930"}) +
                  kFine);
    // An entry without warning days ends the filling: the rows before it stay, in file order, and
    // the export writes them as shown.
    Archivio("2025", {Voce("15/03/2025", "10", {{"Ore", "09"}, {"Causale", "cinque"}}),
                      Voce("10/03/2025", "0", {{"Ore", "08"}, {"Causale", "oggi"}}),
                      Voce("11/03/2025", "", {{"Causale", "rotta"}}),
                      Voce("10/03/2025", "0", {{"Causale", "dopo"}})});
    // Cleared so the check below sees only this export's boxes.
    seam::Boxes().clear();
    seam::PreparaRisposta(true);
    seam::PreparaRisposta(false);
    ConDialogo<TfrmVistaScadenze>("btnOK", [](TfrmVistaScadenze* d) {
        // Filling stops at "rotta", whose warning days are empty, so "dopo" is never read.
        ASSERT_EQ(d->grdRecords->model()->rowCount(), 2);
        // The keys are month, day and whatever hour and minutes exist: with no minutes, 15/03 at
        // 09 gives "031509".
        EXPECT_EQ(Celle(d->grdRecords, 0)[0] + Celle(d->grdRecords, 0)[13], "1cinque");
        EXPECT_EQ(Celle(d->grdRecords, 1)[0] + Celle(d->grdRecords, 1)[13], "2oggi");
        Clic(d->cmdEsporta);
    });
    EXPECT_EQ(Boxes(), (std::vector<std::string>{kDomanda, kRiuscita}));
    EXPECT_EQ(LeggiFile(Percorso("Scadenze_Imminenti.xls")),
              kInizio + "Scadenze imminenti" + kDopoIlFoglio + "<tr>" + kIntestazioni +
                  Intestazione("Codice univoco", 150) + "</tr>" +
                  Riga({"15/03/2025", "", "", "", "", "", "", "", "", "", "", "", "cinque", "", "", "", "", "", "",
                        "031509"}) +
                  Riga({"10/03/2025", "", "", "", "", "", "", "", "", "", "", "", "oggi", "", "", "", "", "", "",
                        "031008"}) +
                  kFine);
}

TEST_F(DialoghiScadenzario, AnArchiveThatCannotBeOpenedLeavesTheTenEmptyRowsAndIsNotExported)
{
    // Readable when the window is shown, so that OK is enabled; then a folder takes each file's place.
    Archivio("2025", {Voce("10/03/2025", "0", {{"Causale", "oggi"}})});
    Clic(Controllo<Immagine>(frmScadenzario, "imgEsci"));
    MostraScadenzario();
    ASSERT_TRUE(frmScadenzario->btnOK->isEnabled());
    // Puts the calendar in 2025, so the day and month views read the same archive as the imminent
    // view.
    frmScadenzario->calAppuntamenti->setSelectedDate(QDate(2025, 3, 10));
    // Replaces the archive file with a folder of the same name, so any attempt to open it fails.
    const auto illeggibile = [this](const char* anno) {
        QFile::remove(Percorso(QString(anno) + ".sca"));
        ASSERT_TRUE(QDir().mkdir(Percorso(QString(anno) + ".sca")));
    };
    illeggibile("2025");
    const struct {
        const char* comando;
        const char* file;
    } casi[] = {
        {"btnOK", "Scadenze_Imminenti.xls"},
        {"btnGiorno", "Scadenze_Giornaliere.xls"},
        {"btnMese", "Scadenze_Mensili.xls"},
        {"cmdEsporta", "Scadenze_e_Appuntamenti.xls"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.comando);
        // The archive export reads the open year rather than the calendar's, so 2024 is opened and
        // then made unreadable too.
        if (QLatin1String(c.comando) == QLatin1String("cmdEsporta")) {
            ApriAnno("2024");
            illeggibile("2024");
        }
        seam::Boxes().clear();
        // One dialog type serves all four commands here, each showing grdRecords and cmdEsporta.
        ConDialogo<FinestraEsportazione>(c.comando, [](FinestraEsportazione* d) {
            // The failed read leaves the ten blank rows and shows no box while the dialog opens.
            ASSERT_EQ(d->grdRecords->model()->rowCount(), 10);
            for (int r = 0; r < 10; ++r)
                EXPECT_EQ(Celle(d->grdRecords, r).join(""), "");
            EXPECT_TRUE(seam::Boxes().empty());
            Clic(d->cmdEsporta);
        });
        ASSERT_EQ(seam::Boxes().size(), 1u);   // no question: the grid is not the archive
        EXPECT_TRUE(seam::Boxes()[0].testo.startsWith("Attenzione: il sistema non permette di accedere all'archivio."));
        // No export file is written after the failure.
        EXPECT_FALSE(QFile::exists(Percorso(c.file)));
    }
}
