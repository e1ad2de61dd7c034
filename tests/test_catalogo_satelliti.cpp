/*
 * Tests the search, offers, export and print dialogs that the catalogue window opens from its
 * commands, once for the "camere" family and once for "uffici". Most tests write an archive with
 * Archivio, register a script with PreparaDialogo (or the Trova and Offerte helpers), then press
 * the window command that shows the dialog, so the script runs while the dialog is up. The script
 * copies what it reads into locals captured by reference, and the checks on them run after the
 * dialog is gone. Message boxes, print jobs and file openings are read back afterwards through
 * Boxes, StampeRegistrate and seam::Aperture.
 */
#include "Excel.h"
#include "test_catalogo.h"

#include "catalogue/ExpCat.h"
#include "catalogue/OfferteCat.h"
#include "catalogue/StampaCat.h"
#include "catalogue/TrovaCat.h"
#include "common/ElencoRisultati.h"
#include "platform/Report.h"

#include <QDate>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>

namespace {
// Text recorded for the message box when the archive path is a directory and cannot be read as a
// file.
const std::string kErrore = "|Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\rAccertarsi di "
                            "possedere i privilegi di scrittura nella cartella di installazione del programma.";
// Text recorded when btnTrova is pressed on a list with no lines; a search that finds nothing
// raises no box by itself.
const std::string kListaVuota = "|Ricerca non applicabile: la lista non contiene nessuna voce.";

// The names at the start of each line, in list order.
QStringList Nomi(const QListWidget* elenco)
{
    // The name column is 26 characters wide and padded with blanks, so cutting and trimming gives
    // the name: "Solo" padded to 26 comes back as "Solo", and a 40-character name comes back as
    // its first 26.
    QStringList nomi;
    for (const QString& riga : RigheElenco(elenco))
        nomi << riga.left(26).trimmed();
    return nomi;
}
}  // namespace

// The dialogs opened from the window's commands, for two families.
class SatellitiCatalogo : public BancoCatalogo, public ::testing::WithParamInterface<const char*> {
protected:
    // The base SetUp must run first so the program is ready before Apri drives the main window.
    void SetUp() override
    {
        BancoCatalogo::SetUp();
        // GetParam gives a family key; Famiglia throws std::out_of_range for a key that is not in
        // kFamiglie.
        Apri(Famiglia(GetParam()));
    }

    // Opens the search from the window and runs `copione` on it while it is shown.
    void Trova(const std::function<void(TfrmTrovaCat*)>& copione)
    {
        // The script must be registered before Comando, because the command opens the dialog and
        // the script runs only while the dialog is shown.
        PreparaDialogo<TfrmTrovaCat>([&](TfrmTrovaCat* d) { copione(d); });
        Comando("cmdTrova");
    }
    // Works the same way as Trova, for the offers dialog and the cmdOfferte command.
    void Offerte(const std::function<void(TfrmOfferteCat*)>& copione)
    {
        PreparaDialogo<TfrmOfferteCat>([&](TfrmOfferteCat* d) { copione(d); });
        Comando("cmdOfferte");
    }
    // A search with some criteria typed in; the result lines.
    static QStringList Cerca(TfrmTrovaCat* d, const std::map<const char*, QString>& criteri)
    {
        // Each key is a criterion control's name. An empty map leaves every criterion blank, which
        // lists every record.
        for (const auto& [nome, testo] : criteri)
            d->CampoCriterio(nome)->setText(testo);
        Clic(d->btnCerca);
        return Nomi(d->lstRecords);
    }
};

// Each TEST_P below runs once per family key.
INSTANTIATE_TEST_SUITE_P(Famiglie, SatellitiCatalogo, ::testing::Values("camere", "uffici"));

TEST_P(SatellitiCatalogo, ARecordIsListedOnlyWhenEveryFilledCriterionIsFoundInItsField)
{
    // The word "tavolo" appears in several fields and cases, so each case shows which field a
    // criterion reads and how letters are compared.
    Archivio({
        {{"Nome", "Tavolo allungabile"}, {"Categoria", "Legno"}, {"Note", "rovere"}},
        {{"Nome", "TAVOLO basso"}, {"Categoria", "Vetro"}},
        {{"Nome", "Sedia"}, {"Note", "abbinata al tavolo"}, {"Spese", "tavolo"}},
        {{"Nome", "Com\xF2 antico"}, {"Materiali", "noce"}},
        {{"Nome", "COM\xD2 moderno"}},
        {{"Nome", "Mobile tavolo"}},
    });
    // Each case gives the criteria to type and the names expected, in list order.
    const struct {
        std::map<const char*, QString> criteri;
        QStringList nomi;
    } casi[] = {
        {{}, {"COMÒ moderno", "Comò antico", "Mobile tavolo", "Sedia", "Tavolo allungabile", "TAVOLO basso"}},
        {{{"txtNome", "tavolo"}}, {"Mobile tavolo", "Tavolo allungabile", "TAVOLO basso"}},
        {{{"txtNome", QString::fromUtf8("comò")}}, {"Comò antico"}},
        {{{"txtNome", "tavolo"}, {"txtCategoria", "LEGNO"}}, {"Tavolo allungabile"}},
        {{{"txtNome", "  "}}, {"COMÒ moderno", "Comò antico", "Mobile tavolo", "Sedia", "Tavolo allungabile",
                               "TAVOLO basso"}},
        // A blank criterion takes no part, even beside a filled one.
        {{{"txtNome", "tavolo"}, {"txtNote", " "}}, {"Mobile tavolo", "Tavolo allungabile", "TAVOLO basso"}},
        // Blanks typed around a word are part of it.
        {{{"txtNome", "tavolo "}}, {"Tavolo allungabile", "TAVOLO basso"}},
        {{{"txtMateriali", "NOCE"}, {"txtNote", ""}}, {"Comò antico"}},
        {{{"txtNote", "tavolo"}}, {"Sedia"}},
        {{{"txtServizi", "tavolo"}}, {}},
    };
    // Every case opens a fresh search dialog and closes it with btnChiudi, so no criterion carries
    // over to the next case.
    for (const auto& c : casi) {
        QStringList nomi;
        QString conteggio;
        Trova([&](TfrmTrovaCat* d) {
            nomi = Cerca(d, c.criteri);
            conteggio = d->lblTrovate->text();
            Clic(d->btnChiudi);
        });
        QStringList attesi;
        for (const QString& n : c.nomi)
            attesi << QString::fromUtf8(n.toUtf8());
        // Joining with "|" shows the whole list when the check fails. The first criterion's text
        // marks which case failed.
        EXPECT_EQ(nomi.join("|").toStdString(), attesi.join("|").toStdString())
            << (c.criteri.empty() ? "" : c.criteri.begin()->second.toStdString());
        // The count label must match the expected lines, for example 6 when no criterion is
        // filled.
        EXPECT_EQ(conteggio, QStringLiteral("Il presente riepilogo contiene %1 schede.").arg(attesi.size()));
    }
    // No case raises a box, not even the last one, which lists nothing.
    EXPECT_TRUE(Boxes().empty());
}

// Enter moves through the fields in the order of the table, which is not the numbering of the
// boxes: txtProduttore shows effCampo09. The eleventh step is back on txtNome, showing that the
// cycle wraps.
TEST_P(SatellitiCatalogo, EnterRunsRoundTheCriteriaShowingOnlyTheFocusedOnesBoxAndNeverSearches)
{
    const struct {
        const char* campo;
        const char* riquadro;
    } anello[] = {
        {"txtNome", "effCampo01"},         {"txtCategoria", "effCampo02"}, {"txtProduttore", "effCampo09"},
        {"txtComposizione", "effCampo10"}, {"txtVersioni", "effCampo05"},  {"txtMateriali", "effCampo06"},
        {"txtMisure", "effCampo07"},       {"txtTempi", "effCampo08"},     {"txtServizi", "effCampo03"},
        {"txtNote", "effCampo04"},         {"txtNome", "effCampo01"},
    };
    Trova([&](TfrmTrovaCat* d) {
        // The dialog must be the active window for hasFocus and the key clicks to act on it.
        QApplication::setActiveWindow(d);
        for (const auto& passo : anello) {
            SCOPED_TRACE(passo.campo);
            EXPECT_TRUE(d->CampoCriterio(passo.campo)->hasFocus());
            QStringList accesi;
            for (int i = 1; i <= 10; ++i) {
                // Width 2 with '0' padding builds "effCampo01" through "effCampo10".
                const QString nome = QStringLiteral("effCampo%1").arg(i, 2, 10, QLatin1Char('0'));
                auto* riquadro = d->findChild<QWidget*>(nome);
                ASSERT_TRUE(riquadro) << nome.toStdString();
                if (riquadro->isVisible())
                    accesi << nome;
            }
            EXPECT_EQ(accesi, QStringList{QLatin1String(passo.riquadro)});
            // Return goes to whichever criterion has focus, which moves focus to the next step of
            // the table.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }
        // The criteria panel is still shown and the result panel hidden, so no Enter started a
        // search.
        EXPECT_TRUE(d->panAvvio->isVisible());
        EXPECT_FALSE(d->panContainer->isVisible());
        // Row by row: each criterion beside the one before it, or on the row below.
        for (size_t i = 1; i < 10; ++i) {
            const QRect prima = d->txtCriteri[i - 1]->geometry(), dopo = d->txtCriteri[i]->geometry();
            // Criteria sit in pairs. For i = 1, txtCriteri[1] shares the top of [0]; for i = 2,
            // [2] starts a new row below [1].
            EXPECT_EQ(dopo.top() == prima.top(), i % 2 == 1) << i;
        }
        // The criteria panel is still shown, so the dialog is closed with Annulla rather than
        // Chiudi.
        d->btnAnnulla->click();
    });
}

// Folding only a-z puts "ZETA" (Z is 0x5A) before '[' (0x5B) and '_' (0x5F); an unfolded 'z'
// (0x7A) would come after them. The stored byte 0xC4 is above all of these, so "Ärmadio" comes
// last.
TEST_P(SatellitiCatalogo, LinesAreSortedWithOnlyTheLettersAToZFolded)
{
    // Stored in this order; listed by character code once a-z are taken as A-Z.
    Archivio({{{"Nome", "zeta"}}, {{"Nome", "\xC4rmadio"}}, {{"Nome", "Alfa"}}, {{"Nome", "_basso"}},
              {{"Nome", "beta"}}, {{"Nome", "[ponte"}}, {{"Nome", "Beta"}}, {{"Nome", "alfabeto"}}});
    QStringList nomi;
    Trova([&](TfrmTrovaCat* d) {
        nomi = Cerca(d, {});
        Clic(d->btnChiudi);
    });
    // The size is checked first so the slices below never index past the end.
    ASSERT_EQ(nomi.size(), 8);
    EXPECT_EQ(nomi.mid(0, 2), (QStringList{"Alfa", "alfabeto"}));
    // "beta" and "Beta" are equal once folded, so the test fixes only that they take slots 2 and
    // 3, not their order.
    EXPECT_EQ(QSet<QString>(nomi.begin() + 2, nomi.begin() + 4), (QSet<QString>{"beta", "Beta"}));
    EXPECT_EQ(nomi.mid(4), (QStringList{"zeta", "[ponte", "_basso", QString::fromUtf8("Ärmadio")}));
}

TEST_P(SatellitiCatalogo, TheLineShowsFixedColumnsAndTheWholeNotes)
{
    const QByteArray nota(250, 'n');
    // A 40-character name, a 16-character price and a 250-character note test where the line cuts
    // a field and where it keeps it whole; " C " tests trimming.
    Archivio({{{"Nome", QByteArray(40, 'N')}, {"Categoria", "Cat"}, {"Prezzo", "1234567890,12345"},
               {"Note", nota}},
              {{"Nome", "Solo"}, {"Categoria", " C "}}});
    QStringList righe;
    Trova([&](TfrmTrovaCat* d) {
        Cerca(d, {});
        righe = RigheElenco(d->lstRecords);
        Clic(d->btnChiudi);
    });
    const QString euro = QString::fromUtf8("  Prezzo: € ");
    ASSERT_EQ(righe.size(), 2);
    // Name cut to 26, "  Cat. " plus 26, "  Prod. " plus 26 blanks when there is no producer, the
    // 12-character price label, the price cut to 12 characters and then the notes uncut.
    EXPECT_EQ(righe[0], QString(26, 'N') + "  Cat. " + QString("Cat").leftJustified(26) + "  Prod. " + QString(26, ' ') +
                            euro + "1234567890,1" + "  Note: " + QString(250, 'n'));
    // 26+7+26+8+26+12+12+8+250 = 375.
    EXPECT_EQ(righe[0].size(), 375);
    // An empty price still takes 12 blanks, and empty notes leave the line ending at "  Note: ".
    EXPECT_EQ(righe[1], QString("Solo").leftJustified(26) + "  Cat. " + QString("C").leftJustified(26) + "  Prod. " +
                            QString(26, ' ') + euro + QString(12, ' ') + "  Note: ");
}

TEST_P(SatellitiCatalogo, EqualLinesLoadTheirOwnRecordsWithTheirPhotos)
{
    // The name is 29 characters, so " bianco" and " nero" change only characters after the 26th
    // and the two lines come out the same.
    const QByteArray lungo = "Armadio a sei ante scorrevoli";   // equal in its first 26 characters
    Archivio({{{"Nome", lungo + " bianco"}, {"Categoria", "C"}, {"Prezzo", "10,00"}, {"Offerta", "S\xEC"}},
              {{"Nome", "Altro"}},
              {{"Nome", lungo + " nero"}, {"Categoria", "C"}, {"Prezzo", "10,00"}, {"Offerta", "No"}}});
    // Photos of different sizes (60x40 for record 1, 90x40 for record 3) show which record's photo
    // was loaded. Record 2 has no category, so the "C" search leaves it out.
    ScriviFoto(1, Immagine_(QSize(60, 40), Qt::white));
    ScriviFoto(3, Immagine_(QSize(90, 40), Qt::black));
    // Each row is opened in turn; Posizione tells which record came back, and the name, photo and
    // offer box must all belong to that record.
    for (int riga : {1, 2}) {
        QStringList righe;
        Trova([&](TfrmTrovaCat* d) {
            Cerca(d, {{"txtCategoria", "C"}});
            righe = RigheElenco(d->lstRecords);
            DoppioClicRiga(d->lstRecords, riga - 1);
        });
        ASSERT_EQ(righe.size(), 2);
        EXPECT_EQ(righe[0], righe[1]);
        const int numero = Posizione().toInt();
        EXPECT_EQ(Campo("txtNome")->text(), lungo + (numero == 1 ? " bianco" : " nero"));
        EXPECT_EQ(Foto().size(), numero == 1 ? QSize(60, 40) : QSize(90, 40));
        EXPECT_EQ(Offerta()->isChecked(), numero == 1);
    }
    // The two lines are two records, one each.
    Trova([&](TfrmTrovaCat* d) {
        Cerca(d, {{"txtCategoria", "C"}});
        DoppioClicRiga(d->lstRecords, 0);
    });
    const QString primo = Posizione();
    Trova([&](TfrmTrovaCat* d) {
        Cerca(d, {{"txtCategoria", "C"}});
        DoppioClicRiga(d->lstRecords, 1);
    });
    EXPECT_NE(Posizione(), primo);
    // The first row and the second row load different records, together records 1 and 3.
    EXPECT_EQ(QSet<QString>({primo, Posizione()}), (QSet<QString>{"1", "3"}));
}

TEST_P(SatellitiCatalogo, ALoadBackInAnotherModeOrWithNoLineChosenLoadsNothing)
{
    // The on-screen name is set without being saved, so a load that did happen would overwrite it.
    Archivio({{{"Nome", "Uno"}, {"Categoria", "C"}}});
    Campo("txtNome")->setText("sullo schermo");
    // None of these texts is taken as the family's mode. The double click closes the dialog but
    // loads nothing, so the name stays and the position stays empty.
    for (const char* modo : {"cat_altro", "CAT_CAMERE", ""}) {
        bool chiusa = false;
        Trova([&](TfrmTrovaCat* d) {
            d->lblMemory->setText(modo);
            Cerca(d, {});
            DoppioClicRiga(d->lstRecords, 0);
            chiusa = !d->isVisible();
        });
        EXPECT_TRUE(chiusa) << modo;
        EXPECT_EQ(Campo("txtNome")->text(), "sullo schermo");
        EXPECT_EQ(Posizione(), "");
    }
    // The dialog starts with the family's own mode and title. With that mode but no line selected,
    // the double-click handler called directly still loads nothing.
    Trova([&](TfrmTrovaCat* d) {
        EXPECT_EQ(d->lblMemory->text(), F().Modo());
        EXPECT_EQ(d->windowTitle(), F().TitoloTrova());
        Cerca(d, {});
        d->lstRecords->clearSelection();
        d->lstRecordsDblClick();
    });
    EXPECT_EQ(Posizione(), "");
}

TEST_P(SatellitiCatalogo, FindNextWrapsRoundTheListAndAnEmptyListSaysSo)
{
    // "ROVERE" appears, in different case, only in rows 0 and 3.
    Archivio({{{"Nome", "A rovere"}}, {{"Nome", "B pino"}}, {{"Nome", "C faggio"}}, {{"Nome", "D Rovere"}}});
    std::vector<int> selezionate;
    Trova([&](TfrmTrovaCat* d) {
        Cerca(d, {});
        d->txtTrova->setText("ROVERE");
        // The first click lands on row 0, the second on row 3, and the third wraps to row 0.
        for (int i = 0; i < 3; ++i) {
            Clic(d->btnTrova);
            selezionate.push_back(d->lstRecords->currentRow());
        }
        // A key found nowhere moves nothing.
        d->txtTrova->setText("abete");
        Clic(d->btnTrova);
        selezionate.push_back(d->lstRecords->currentRow());
        Clic(d->btnChiudi);
    });
    EXPECT_EQ(selezionate, (std::vector<int>{0, 3, 0, 0}));
    // A search that finds nothing shows a count of 0 without a box; only the Trova click on the
    // empty list raises kListaVuota.
    Trova([&](TfrmTrovaCat* d) {
        Cerca(d, {{"txtNome", "quercia"}});
        EXPECT_EQ(d->lblTrovate->text(), "Il presente riepilogo contiene 0 schede.");
        Clic(d->btnTrova);
        Clic(d->btnChiudi);
    });
    EXPECT_EQ(Boxes(), std::vector<std::string>{kListaVuota});
}

TEST_P(SatellitiCatalogo, TheListPrintsWithTheFamilysTitle)
{
    // The printed summary must hold exactly the lines shown in the list, under the family's own
    // print title.
    Archivio({{{"Nome", "Uno"}}, {{"Nome", "Due"}}});
    QStringList righe;
    Trova([&](TfrmTrovaCat* d) {
        Cerca(d, {});
        righe = RigheElenco(d->lstRecords);
        Clic(d->btnStampa);
        Clic(d->btnChiudi);
    });
    ASSERT_EQ(StampeRegistrate().size(), 1u);
    const PaginaPreparata& pagina = StampeRegistrate()[0].report.pagine[0];
    EXPECT_EQ(pagina.Voce("txtTitolo")->righe, QStringList{F().StampaTrova()});
    EXPECT_EQ(pagina.Voce("txtRiepilogo")->righe, righe);
}

TEST_P(SatellitiCatalogo, AnArchiveThatCannotBeReadIsReportedAndTheNoticeGoes)
{
    // A directory at the archive path makes the read fail.
    QDir().mkdir(FileArchivio());
    // Both flags start at the opposite of what is expected, so the checks also fail if the script
    // never ran.
    bool avviso = true, criteri = false;
    Trova([&](TfrmTrovaCat* d) {
        // The wait notice is visible while the button is held. It is hidden again once the click
        // ends, and the criteria panel stays up with an error box.
        QTest::mousePress(d->btnCerca, Qt::LeftButton);
        EXPECT_TRUE(d->lblAttendere->isVisible());
        QTest::mouseRelease(d->btnCerca, Qt::LeftButton);
        avviso = d->lblAttendere->isVisible();
        criteri = d->panAvvio->isVisible();
        Clic(d->btnAnnulla);
    });
    EXPECT_FALSE(avviso);
    EXPECT_TRUE(criteri);
    EXPECT_EQ(Boxes(), std::vector<std::string>{kErrore});
}

TEST_P(SatellitiCatalogo, TheOffersListShowsOnlyItemsStoredAsOnOffer)
{
    // Only offer values of exactly "S\xEC" count: "s\xEC", "Si", "No" and a missing value are all
    // left out. The two "verde" records differ only in price.
    Archivio({{{"Nome", "verde"}, {"Offerta", "S\xEC"}, {"Prezzo", "150,00"}},
              {{"Nome", "Blu"}, {"Offerta", "S\xEC"}},
              {{"Nome", "rosso"}, {"Offerta", "s\xEC"}},
              {{"Nome", "nero"}, {"Offerta", "Si"}},
              {{"Nome", "grigio"}},
              {{"Nome", "bianco"}, {"Offerta", "No"}},
              {{"Nome", "azzurro"}, {"Offerta", "S\xEC"}},
              {{"Nome", "verde"}, {"Offerta", "S\xEC"}, {"Prezzo", "1200,00"}}});
    Offerta()->setChecked(true);   // ticked on screen, never saved: not listed
    QStringList nomi, righe;
    Offerte([&](TfrmOfferteCat* d) {
        EXPECT_EQ(d->windowTitle(), F().TitoloOfferte());
        EXPECT_EQ(d->focusWidget(), d->txtTrova);
        QApplication::setActiveWindow(d);
        // From txtTrova, which has focus on opening, Tab reaches lstRecords, btnStampa, btnTrova
        // and btnChiudi in this order.
        for (QWidget* prossimo : std::initializer_list<QWidget*>{d->lstRecords, d->btnStampa, d->btnTrova, d->btnChiudi}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget(), prossimo) << prossimo->objectName().toStdString();
        }
        nomi = Nomi(d->lstRecords);
        righe = RigheElenco(d->lstRecords);
        Clic(d->btnStampa);
        Clic(d->btnChiudi);
    });
    // Names sort with a-z folded, so "azzurro" comes before "Blu".
    EXPECT_EQ(nomi, (QStringList{"azzurro", "Blu", "verde", "verde"}));
    // The equal names are ordered by line text, and "1200,00" comes before "150,00" because '2' is
    // below '5'.
    EXPECT_TRUE(righe[2].contains(QString::fromUtf8("€ 1200,00")));   // text order, not numbers
    ASSERT_EQ(StampeRegistrate().size(), 1u);
    EXPECT_EQ(StampeRegistrate()[0].report.pagine[0].Voce("txtTitolo")->righe, QStringList{F().StampaOfferte()});
}

TEST_P(SatellitiCatalogo, AnOfferLineLoadsTheRecordItWasBuiltFrom)
{
    // A later record not on offer has the same line: the line's own record is loaded.
    Archivio({{{"Nome", "Poltrona"}, {"Categoria", "Relax"}, {"Offerta", "S\xEC"}, {"Tempi", "subito"}},
              {{"Nome", "Poltrona"}, {"Categoria", "Relax"}, {"Offerta", "No"}, {"Tempi", "un mese"}}});
    Offerte([&](TfrmOfferteCat* d) {
        ASSERT_EQ(d->lstRecords->count(), 1);
        DoppioClicRiga(d->lstRecords, 0);
    });
    EXPECT_EQ(Posizione(), "1");
    EXPECT_EQ(Campo("txtTempi")->text(), "subito");
    EXPECT_TRUE(Offerta()->isChecked());
    // A missing archive gives an empty list and is created.
    QFile::remove(FileArchivio());
    Offerte([&](TfrmOfferteCat* d) {
        EXPECT_EQ(d->lstRecords->count(), 0);
        Clic(d->btnTrova);
        Clic(d->btnChiudi);
    });
    EXPECT_TRUE(QFile::exists(FileArchivio()));
    EXPECT_EQ(Boxes(), std::vector<std::string>{kListaVuota});
}

namespace {
// The spreadsheet file, written out by hand: its head, its heading row, and its end.
QByteArray TestaExcel(const char* foglio)
{
    // Builds the expected file head byte for byte: the sheet name goes into the worksheet name,
    // followed by a heading row of 13 bold cells in the field order of the rows below.
    return QByteArray("<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" "
                      "xmlns:x=\"urn:schemas-microsoft-com:office:excel\" xmlns=\"http://www.w3.org/TR/REC-html40\">"
                      "<head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"
                      "<!--[if gte mso 9]><xml><x:ExcelWorkbook><x:ExcelWorksheets><x:ExcelWorksheet><x:Name>") +
           foglio +
           "</x:Name><x:WorksheetOptions><x:Selected/><x:Panes><x:Pane><x:Number>1</x:Number>"
           "<x:ActiveRow>3</x:ActiveRow></x:Pane></x:Panes><x:ProtectContents>False</x:ProtectContents>"
           "<x:ProtectObjects>False</x:ProtectObjects><x:ProtectScenarios>False</x:ProtectScenarios>"
           "</x:WorksheetOptions></x:ExcelWorksheet></x:ExcelWorksheets></x:ExcelWorkbook></xml><![endif]-->"
           "</head><body><table x:str><tr>"
           "<td style=\"text-align: left; font-weight: bold;\" width=250>Nome</td>"
           "<td style=\"text-align: left; font-weight: bold;\" width=250>Categoria</td>"
           "<td style=\"text-align: left; font-weight: bold;\" width=250>Produttore</td>"
           "<td style=\"text-align: left; font-weight: bold;\" width=400>Composizione</td>"
           "<td style=\"text-align: left; font-weight: bold;\" width=400>Versioni disponibili</td>"
           "<td style=\"text-align: left; font-weight: bold;\" width=350>Materiali</td>"
           "<td style=\"text-align: left; font-weight: bold;\" width=350>Misure</td>"
           "<td style=\"text-align: left; font-weight: bold;\" width=250>Tempi di consegna</td>"
           "<td style=\"text-align: left; font-weight: bold;\" width=350>Servizi inclusi</td>"
           "<td style=\"text-align: left; font-weight: bold;\" width=250>Spese accessorie</td>"
           "<td style=\"text-align: left; font-weight: bold;\" width=400>Note</td>"
           "<td style=\"text-align: left; font-weight: bold;\" width=200>Prezzo</td>"
           "<td style=\"text-align: left; font-weight: bold;\" width=180>Offerta</td></tr>";
}
QByteArray RigaExcel(const std::vector<QByteArray>& celle)
{
    // Each given cell text is written between kCella and a closing cell tag; thirteen empty byte
    // arrays give an empty row.
    QByteArray r = "<tr>";
    for (const QByteArray& c : celle)
        r += kCella + c + "</td>";
    return r + "</tr>";
}
// Closes the table after the last row.
const QByteArray kFineExcel = "</table></body></html>";
}  // namespace

TEST_P(SatellitiCatalogo, TheExportWritesTheThirteenFieldsOfEveryItemInFileOrder)
{
    // Record 1 has a File01 value, which is not one of the 13 exported columns. Its name holds <,
    // >, & and " to show they are escaped; the raw bytes in the notes and offer are written as
    // they are.
    Archivio({{{"Nome", "Tavolo <Re> & \"figli\""}, {"Categoria", "Sala"}, {"Produttore", "Rossi"},
               {"Composizione", "piano"}, {"Versioni", "due"}, {"Materiali", "noce"}, {"Misure", "90x200"},
               {"Tempi", "30 gg"}, {"Servizi", "montaggio"}, {"Spese", "trasporto"}, {"Note", "5 \x80"},
               {"Prezzo", "1200,50"}, {"Offerta", "S\xEC"}, {"File01", "x.pdf"}},
              {{"Nome", "Sedia"}, {"Offerta", "No"}}});
    const QString xls = Percorso(F().FileExcel());
    PreparaDialogo<TfrmExpCat>([&](TfrmExpCat* esporta) {
        EXPECT_EQ(esporta->windowTitle(), F().TitoloEsporta());
        EXPECT_EQ(esporta->grdRecords->model()->rowCount(), 2);
        // Notes retouched in the grid go to the file, never to the archive.
        esporta->grdRecords->model()->setData(esporta->grdRecords->model()->index(1, 11), " a mano ");
        // Two answers are queued for the two boxes the export raises. With the second answer
        // false, no file opening is recorded; the next test answers true twice and records one.
        seam::PreparaRisposta(true);
        seam::PreparaRisposta(false);
        Clic(esporta->cmdEsporta);
        // The exit handler is called directly so the dialog closes after the export.
        esporta->cmdEsciClick();
    });
    Comando("cmdEsporta");
    const QByteArray foglio = F().Foglio().toLatin1();
    EXPECT_EQ(LeggiFile(xls),
              TestaExcel(foglio) +
                  RigaExcel({"Tavolo &lt;Re&gt; &amp; &quot;figli&quot;", "Sala", "Rossi", "piano", "due", "noce",
                             "90x200", "30 gg", "montaggio", "trasporto", "5 \x80", "1200,50", "S\xEC"}) +
                  RigaExcel({"Sedia", "", "", "", "", "", "", "", "", "", "a mano", "", "No"}) + kFineExcel);
    EXPECT_EQ(Record(2), RecordAtteso(SchedaCatalogo(), {{"Nome", "Sedia"}, {"Offerta", "No"}}));
    EXPECT_EQ(seam::Boxes().size(), 2u);
    EXPECT_TRUE(seam::Aperture().isEmpty());
}

// With no archive, the grid shows ten empty rows, the export writes ten rows of 13 empty cells,
// and the archive file is created.
TEST_P(SatellitiCatalogo, AMissingCatalogueExportsTheHeadingAndTenEmptyRows)
{
    PreparaDialogo<TfrmExpCat>([&](TfrmExpCat* esporta) {
        EXPECT_EQ(esporta->grdRecords->model()->rowCount(), 10);
        seam::PreparaRisposta(true);
        seam::PreparaRisposta(true);
        Clic(esporta->cmdEsporta);
        esporta->cmdEsciClick();
    });
    Comando("cmdEsporta");
    EXPECT_TRUE(QFile::exists(FileArchivio()));
    QByteArray righe;
    for (int i = 0; i < 10; ++i)
        righe += RigaExcel(std::vector<QByteArray>(13));
    EXPECT_EQ(LeggiFile(Percorso(F().FileExcel())), TestaExcel(F().Foglio().toLatin1()) + righe + kFineExcel);
    // The opening is recorded with the data path of the spreadsheet in double quotes.
    EXPECT_EQ(seam::Aperture(), QStringList{"\"" + PercorsoDati(F().FileExcel()) + "\""});
}

TEST_P(SatellitiCatalogo, AnUnreadableCatalogueIsReportedAndNeverExported)
{
    // The unreadable archive is reported twice and no spreadsheet file is written.
    QDir().mkdir(FileArchivio());
    PreparaDialogo<TfrmExpCat>([&](TfrmExpCat* esporta) {
        Clic(esporta->cmdEsporta);
        esporta->cmdEsciClick();
    });
    Comando("cmdEsporta");
    EXPECT_EQ(Boxes(), (std::vector<std::string>{kErrore, kErrore}));
    EXPECT_FALSE(QFile::exists(Percorso(F().FileExcel())));
}

TEST_P(SatellitiCatalogo, ThePrintShowsWhatTheWindowShowsSavedOrNotWithItsPhoto)
{
    // Nothing is saved before printing, so the print uses the texts on screen. The name's outer
    // blanks are trimmed while its inner blanks are kept.
    Campo("txtNome")->setText("  Divano   letto ");
    Campo("txtCategoria")->setText("Trasformabili");
    Campo("txtSpese")->setText("[consegna] 50");
    Campo("txtPrezzo")->setText("899,9");
    // The 1200x300 photo is set before the dialog opens. It is swapped for a 10x10 one after
    // opening, and the print still carries 1200x300.
    W()->imgFoto->ImpostaBitmap(QImage(1200, 300, QImage::Format_RGB32));
    bool chiusa = false;
    PreparaDialogo<TfrmStampaCat>([&](TfrmStampaCat* stampa) {
        EXPECT_EQ(stampa->windowTitle(), " Stampa scheda");
        // Notes typed after the dialog opened still appear in the print.
        Campo("txtNote")->setText("scritta dopo");   // texts are taken at Stampa, the photo at opening
        W()->imgFoto->ImpostaBitmap(QImage(10, 10, QImage::Format_RGB32));
        Clic(stampa->btnStampa);
        chiusa = !stampa->isVisible();
    });
    Comando("cmdStampa");
    EXPECT_TRUE(chiusa);
    ASSERT_EQ(StampeRegistrate().size(), 1u);
    const ReportPreparato& r = StampeRegistrate()[0].report;
    EXPECT_EQ(StampeRegistrate()[0].tipo, "stampa");
    EXPECT_EQ(r.nome, "Scheda Articolo");
    ASSERT_EQ(r.pagine.size(), 1u);
    const PaginaPreparata& p = r.pagine[0];
    const std::pair<const char*, const char*> testi[] = {
        {"txtNome", "Divano   letto"}, {"txtCategoria", "Trasformabili"}, {"txtProduttore", ""},
        {"txtSpese", "[consegna] 50"},  {"txtNote", "scritta dopo"},      {"txtPrezzo", "899,9"},
    };
    for (const auto& [nome, testo] : testi)
        EXPECT_EQ(p.Voce(nome)->righe.join(""), testo) << nome;
    EXPECT_EQ(p.Voce("imgLogo")->bitmap.size(), QSize(1200, 300));
    EXPECT_TRUE(p.Voce("txtCalce")->righe.join("").startsWith("Stampa eseguita in data " +
                                                               QDate::currentDate().toString("dd/MM/yyyy") + " alle ore "));
    // Printing saves nothing: there is no position and no archive file.
    EXPECT_EQ(Posizione(), "");
    EXPECT_FALSE(QFile::exists(FileArchivio()));
}

TEST_P(SatellitiCatalogo, CancellingThePrintPrintsNothing)
{
    // Annulla closes the print dialog without registering a print.
    PreparaDialogo<TfrmStampaCat>([&](TfrmStampaCat* d) { Clic(d->btnAnnulla); });
    Comando("cmdStampa");
    EXPECT_TRUE(StampeRegistrate().empty());
}
