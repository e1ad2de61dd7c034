/*
 * Tests the warehouse pick dialog, TfrmImportaMagazzino, which fills a document row from an
 * archive article and can lower that article's stock. The Prelievo fixture runs every test for
 * both contracts and quotes. It writes Magazzino.pro with ScriviArchivio and opens the dialog the
 * way the user does: the goods button, paging, then the row's warehouse button. The steps then run
 * inside a PreparaDialogo script while the dialog is modal. Checks compare the whole archive file
 * byte for byte, the recorded boxes and the row's fields. PrelievoRighe builds the dialog
 * directly, with a table that names another window's fields.
 */
#include "Vendite.h"

#include "archives/ImportaMagazzino.h"
#include "archives/SchedaArticolo.h"
#include "common/Registro.h"

#include <QListWidget>

namespace {
// The expected records are "title|text", with the text still holding the "\n\r" pairs as passed;
// the archive message has an empty title.
const std::string kSelezione =
    "Warning|Attenzione: selezionare un articolo dall'elenco prima di premere il pulsante di importazione.";
const std::string kQuantita =
    "Warning|Attenzione: la quantità da scaricare non può essere superiore alla giacenza in magazzino.\n\r\n\r"
    "Indicare una quantità inferiore oppure utilizzare il pulsante per importare l'articolo senza aggiornare la "
    "giacenza.";
const std::string kArchivioMessaggio =
    "|Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\rAccertarsi di possedere i privilegi di "
    "scrittura nella cartella di installazione del programma.";

// A product of the archive by the fields the pick reads; the rest of the record carries
// bytes of its own, so a test sees any byte the pick should not touch.
Campi Articolo(const QByteArray& codice, const QByteArray& giacenza, const QByteArray& costo = "12,50",
               const QByteArray& iva = "22")
{
    // Valore "999,00" is not stock times cost: for stock 10 at 12,50 that product is 125,00. So a
    // test can tell a value the pick recomputed from one it left alone.
    return {{"Codice", codice},       {"Descrizione", "Tavolo " + codice}, {"Prezzo", "150,00"},
            {"PercIva", iva},         {"Giacenza", giacenza},              {"Costo", costo},
            {"Valore", "999,00"},     {"Marca", "Legno & Co"},             {"Note", "nota " + codice},
            {"CartellaDesc", "coda"}, {"Scadenza", "31/12/2030"}};
}

// A single click on a line, as the user makes it.
void ClicRiga(QListWidget* elenco, int riga)
{
    // The click goes to the viewport at the line's centre, so the list's own mouse handling makes
    // the line current.
    const QRect r = elenco->visualItemRect(elenco->item(riga));
    QTest::mouseClick(elenco->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
}

// The line of the list built from the article with that code.
int RigaDi(QListWidget* elenco, const QString& codice)
{
    for (int i = 0; i < elenco->count(); ++i)
        if (elenco->item(i)->text().startsWith(codice + u' '))
            return i;
    ADD_FAILURE() << "no line for " << codice.toStdString();
    return 0;
}
}  // namespace

class Prelievo : public Vendite {
protected:
    QString FileMagazzino() const { return Percorso("Magazzino.pro"); }
    void Magazzino(const std::vector<Campi>& articoli) { ScriviArchivio(FileMagazzino(), SchedaArticolo(), articoli); }
    // Reads the n-th record, counting from 1, as the archive stores it.
    QByteArray Letto(int n) { return LeggiRecord(FileMagazzino(), SchedaArticolo(), n); }

    // The user presses row `riga`'s warehouse button and works the pick with `passi`.
    void Preleva(int riga, const std::function<void(TfrmImportaMagazzino*)>& passi)
    {
        // aperto tells whether the script ran at all, that is, whether the dialog was opened
        // modally.
        bool aperto = false;
        seam::PreparaDialogo([&](QDialog* d) {
            aperto = true;
            auto* pick = qobject_cast<TfrmImportaMagazzino*>(d);
            ASSERT_TRUE(pick);
            // The dialog is made the active window so that focus changes and typed keys in the
            // steps reach it.
            QApplication::setActiveWindow(pick);
            passi(pick);
        });
        Clic(F()->btnBeni);
        // The loop clicks Avanti (riga − 1) / 10 times. For riga 17 that is one click, for riga 50
        // four clicks, and for riga 1 to 10 none. Then the row's own button righe[riga − 1] is on
        // screen.
        for (int p = 1; p < (riga - 1) / 10 + 1; ++p)
            Clic(F()->btnAvanti);
        Clic(F()->righe[riga - 1].impLinea);
        EXPECT_TRUE(aperto);
    }

    // Search with every criterion empty, click the article's line, type the quantity.
    static void Scegli(TfrmImportaMagazzino* d, const QString& codice, const QString& quantita)
    {
        // A search with every criterion empty lists every article.
        Clic(d->btnCerca);
        ClicRiga(d->lstRecords, RigaDi(d->lstRecords, codice));
        // The field is cleared first, so the typed text replaces whatever it held.
        d->txtQuant->clear();
        Digita(d->txtQuant, quantita);
    }

    // A row that holds results, so that a pick shows what it makes stale.
    void RigaCalcolata(int riga)
    {
        // righe is 0-based, so riga 17 is righe[16]. The values look like computed results so that
        // a test sees which ones the pick empties.
        RigaVendita& r = F()->righe[riga - 1];
        r.txtQuant->setText("4,00");
        r.txtImponibile->setText("400,00");
        r.txtPercIva->setText("22");
        r.txtEsenz->setText("");
        r.txtPrezzoTot->setText("488,00");
        F()->lblTotFattura->setText("488,00");
    }
};

// Each test runs once for kContratti and once for kPreventivi, named by the parameter's modo.
INSTANTIATE_TEST_SUITE_P(Tipi, Prelievo, ::testing::Values(&kContratti, &kPreventivi),
                         [](const auto& info) { return std::string(info.param->modo); });

TEST_P(Prelievo, LoweringTheStockRewritesOnlyStockAndValueOfThePickedArticleAndFillsItsRow)
{
    Magazzino({Articolo("A1", "4"), Articolo("B2", "10"), Articolo("C3", "8")});
    const QByteArray prima = LeggiFile(FileMagazzino());
    RigaCalcolata(17);
    Preleva(17, [](TfrmImportaMagazzino* d) {
        // The mode names the target row with two digits after "linea".
        EXPECT_EQ(d->lblMemory->text(), "linea17");
        Scegli(d, "B2", "3");
        EXPECT_EQ(d->lblCodice->text(), "B2");
        EXPECT_EQ(d->lblGiacenza->text(), "10");
        // lblPosizione shows the record number of B2 in the archive, which is 2.
        EXPECT_EQ(d->lblPosizione->text(), "2");
        Clic(d->btnAggiorna);
        EXPECT_FALSE(d->isVisible());
    });
    EXPECT_TRUE(seam::Boxes().empty());

    QByteArray atteso = prima;
    Campi b2 = Articolo("B2", "7");
    b2["Valore"] = "87,50";
    // Records have a fixed length and B2 is the second, so it starts Dimensione bytes in.
    // Replacing one record's worth of bytes there proves that A1 and C3 kept every byte. The new
    // record holds stock 10 − 3 = 7 and value 7 × 12,50 = 87,50.
    atteso.replace(SchedaArticolo().Dimensione(), SchedaArticolo().Dimensione(), RecordAtteso(SchedaArticolo(), b2));
    EXPECT_EQ(LeggiFile(FileMagazzino()), atteso);

    const RigaVendita& r = F()->righe[16];
    EXPECT_EQ(r.txtDescBene->text(), "Tavolo B2");
    EXPECT_EQ(r.txtPrezzoUni->text(), "150,00");
    EXPECT_EQ(r.txtPercIva->text(), "22");
    // The quantity is the document's own; the results are stale whatever the rate.
    EXPECT_EQ(r.txtQuant->text(), "4,00");
    EXPECT_TRUE(r.txtImponibile->text().isEmpty());
    EXPECT_TRUE(r.txtPrezzoTot->text().isEmpty());
    EXPECT_EQ(F()->lblTotFattura->text(), "---");
    // righe is 0-based, so rows 1, 16 and 18, around row 17, stay empty.
    for (int altra : {1, 16, 18})
        EXPECT_TRUE(F()->righe[altra - 1].txtDescBene->text().isEmpty()) << altra;
}

TEST_P(Prelievo, TheNewStockAndValueFollowTheStoredStockAndCost)
{
    // Worked cases. 10 − 2,5 leaves 7,5, worth 7,5 × 12,50 = 93,75. An empty quantity counts as 0.
    // 3 × 0,333 = 0,999 shows as 1,00. A cost that is empty or no number gives 0,00, and so does
    // 1E300 × 1E300, which overflows. A stock of -2 refuses even 0, since 0 exceeds it.
    struct Caso {
        const char* giacenza;
        const char* costo;
        const char* quantita;   // as typed
        const char* nuova;      // stored stock; null: refused with the quantity warning
        const char* valore;
    } casi[] = {
        {"10", "12,50", "3", "7", "87,50"},
        {"10", "12,50", "2,5", "7,5", "93,75"},
        {"5", "12,50", "5", "0", "0,00"},
        {"10", "12,50", "", "10", "125,00"},
        {"3", "0,333", "0", "3", "1,00"},
        {"10", "", "1", "9", "0,00"},
        {"10", "dodici", "1", "9", "0,00"},
        // A value beyond the range of a double has no amount, like a cost that is no number.
        {"10", "1E400", "1", "9", "0,00"},
        {"1E300", "1E300", "0", "1E300", "0,00"},
        {"7,5", "2", "2,5", "5", "10,00"},
        {"5", "12,50", "5,01", nullptr, nullptr},
        {"-2", "12,50", "0", nullptr, nullptr},
    };
    for (const Caso& c : casi) {
        // The trace labels each case's failures with its stock and quantity.
        SCOPED_TRACE(std::string(c.giacenza) + " less " + c.quantita);
        // Boxes recorded by the previous case are cleared, since each case expects its own.
        seam::Boxes().clear();
        Magazzino({Articolo("X", c.giacenza, c.costo)});
        const QByteArray prima = LeggiFile(FileMagazzino());
        Preleva(1, [&](TfrmImportaMagazzino* d) {
            Scegli(d, "X", c.quantita);
            Clic(d->btnAggiorna);
            // Refused: the dialog stays with the quantity as typed.
            EXPECT_EQ(d->isVisible(), c.nuova == nullptr);
            if (!c.nuova)
                EXPECT_EQ(d->txtQuant->text(), c.quantita);
        });
        if (c.nuova) {
            EXPECT_TRUE(seam::Boxes().empty());
            Campi atteso = Articolo("X", c.giacenza, c.costo);
            atteso["Giacenza"] = c.nuova;
            atteso["Valore"] = c.valore;
            // Only the Giacenza and Valore fields differ from the record as written.
            EXPECT_EQ(Letto(1), RecordAtteso(SchedaArticolo(), atteso));
        } else {
            // A refused case records exactly one quantity warning and leaves every byte of the
            // file alone.
            EXPECT_EQ(Boxes(), std::vector<std::string>{kQuantita});
            EXPECT_EQ(LeggiFile(FileMagazzino()), prima);
        }
    }
}

TEST_P(Prelievo, ImportingWithoutUpdateFillsTheRowAndLeavesTheArchiveAlone)
{
    Magazzino({Articolo("A1", "4", "1", "10"), Articolo("B2", "0", "1", "4")});
    const QByteArray prima = LeggiFile(FileMagazzino());
    // The row's rate equals the article's: the rate's own handler does not run.
    F()->righe[49].txtPercIva->setText("4");
    F()->righe[49].txtPrezzoTot->setText("50,00");
    F()->righe[49].txtEsenz->setText("N1");
    Preleva(50, [](TfrmImportaMagazzino* d) {
        Scegli(d, "B2", "99");
        Clic(d->btnNonAggiornare);
        EXPECT_FALSE(d->isVisible());
    });
    // The quantity 99 exceeds stock 0, yet the dialog closes and the file is unchanged: the
    // quantity check belongs only to the lowering path.
    EXPECT_EQ(LeggiFile(FileMagazzino()), prima);
    const RigaVendita& r = F()->righe[49];
    EXPECT_EQ(r.txtDescBene->text(), "Tavolo B2");
    EXPECT_EQ(r.txtPercIva->text(), "4");
    EXPECT_EQ(r.txtEsenz->text(), "N1");
    // The total of the row and of the document are cleared even though the rate is unchanged.
    EXPECT_TRUE(r.txtPrezzoTot->text().isEmpty());
    EXPECT_EQ(F()->lblTotFattura->text(), "---");
}

TEST_P(Prelievo, TwoArticlesWithEqualLinesArePickedByTheLineChosen)
{
    // Same code, description, price and stock: two equal lines, told apart by the rate.
    Magazzino({Articolo("Z", "6", "1", "10"), Articolo("Z", "6", "1", "4")});
    Preleva(2, [](TfrmImportaMagazzino* d) {
        Clic(d->btnCerca);
        ASSERT_EQ(d->lstRecords->count(), 2);
        EXPECT_EQ(d->lstRecords->item(0)->text(), d->lstRecords->item(1)->text());
        // Sorting keeps the archive's order for equal lines: the first line is record 1.
        ClicRiga(d->lstRecords, 0);
        // Record 1 holds rate 10, so the rate written into row 2 shows which record was taken.
        EXPECT_EQ(d->lblPosizione->text(), "1");
        d->txtQuant->setText("1");
        Clic(d->btnAggiorna);
    });
    EXPECT_EQ(F()->righe[1].txtPercIva->text(), "10");
    // Only record 1 is lowered: 6 − 1 = 5, worth 5 × 1 = 5,00.
    EXPECT_EQ(Letto(1), RecordAtteso(SchedaArticolo(), [] {
                  Campi c = Articolo("Z", "5", "1", "10");
                  c["Valore"] = "5,00";
                  return c;
              }()));
    EXPECT_EQ(Letto(2), RecordAtteso(SchedaArticolo(), Articolo("Z", "6", "1", "4")));
}

TEST_P(Prelievo, LoweringTheStockTakesTheHighlightedLineNotTheLastClickedOne)
{
    Magazzino({Articolo("A1", "4"), Articolo("B2", "10")});
    Preleva(3, [](TfrmImportaMagazzino* d) {
        Scegli(d, "A1", "1");
        // Trova matches "b2" regardless of case and moves the highlight away from the clicked A1
        // line.
        d->txtTrova->setText("b2");
        Clic(d->btnTrova);
        Clic(d->btnAggiorna);
        EXPECT_FALSE(d->isVisible());
    });
    // A1 keeps its record. B2 drops 10 − 1 = 9, worth 9 × 12,50 = 112,50.
    EXPECT_EQ(Letto(1), RecordAtteso(SchedaArticolo(), Articolo("A1", "4")));
    Campi b2 = Articolo("B2", "9");
    b2["Valore"] = "112,50";
    EXPECT_EQ(Letto(2), RecordAtteso(SchedaArticolo(), b2));
    EXPECT_EQ(F()->righe[2].txtDescBene->text(), "Tavolo B2");
}

TEST_P(Prelievo, AQuantityBelowZeroIsRefusedLikeOneAboveTheStock)
{
    Magazzino({Articolo("A1", "4")});
    const QByteArray prima = LeggiFile(FileMagazzino());
    Preleva(1, [](TfrmImportaMagazzino* d) {
        Scegli(d, "A1", "1");
        // Typing cannot give a minus; text that reaches the field otherwise is checked all the same.
        d->txtQuant->setText("-1");
        d->btnAggiornaClick();
        EXPECT_TRUE(d->isVisible());
    });
    // A negative quantity gets the same warning as one above the stock, and neither the archive
    // nor row 1 changes.
    EXPECT_EQ(Boxes(), std::vector<std::string>{kQuantita});
    EXPECT_EQ(LeggiFile(FileMagazzino()), prima);
    EXPECT_TRUE(F()->righe[0].txtDescBene->text().isEmpty());
}

TEST_P(Prelievo, NoLineSelectedWarnsAndKeepsTheDialogOpen)
{
    Magazzino({Articolo("A1", "4")});
    Preleva(1, [](TfrmImportaMagazzino* d) {
        Clic(d->btnCerca);
        d->txtQuant->setText("");
        // Each button records its own selection warning, so two presses give two boxes.
        for (QPushButton* b : {d->btnAggiorna, d->btnNonAggiornare}) {
            Clic(b);
            EXPECT_TRUE(d->isVisible());
        }
        // The empty quantity is not normalised by the refused presses.
        EXPECT_TRUE(d->txtQuant->text().isEmpty());
    });
    EXPECT_EQ(Boxes(), (std::vector<std::string>{kSelezione, kSelezione}));
}

// None of these cases writes to the file, fills row 1 or shows a box, with either button. The
// dialog still closes.
TEST_P(Prelievo, AnArticleChangedSinceTheSearchOrAModeOfNoRowWritesNothing)
{
    struct Caso {
        const char* quando;
        const char* modo;
        bool cambiato;
    } casi[] = {
        {"the article's stock changed elsewhere", nullptr, true},
        {"a mode of no row", "linea51", false},
        {"a mode in capitals", "Linea01", false},
        {"a one-digit row", "linea1", false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.quando);
        for (bool aggiorna : {true, false}) {
            Magazzino({Articolo("A1", "4")});
            Preleva(1, [&](TfrmImportaMagazzino* d) {
                if (c.modo)
                    d->lblMemory->setText(c.modo);
                Scegli(d, "A1", "1");
                if (c.cambiato)
                    Magazzino({Articolo("A1", "3")});
                Clic(aggiorna ? d->btnAggiorna : d->btnNonAggiornare);
                EXPECT_FALSE(d->isVisible());
            });
            // When the record changed, it keeps the 3 the test wrote, not 3 − 1 = 2.
            EXPECT_EQ(Letto(1), RecordAtteso(SchedaArticolo(), Articolo("A1", c.cambiato ? "3" : "4")));
            EXPECT_TRUE(F()->righe[0].txtDescBene->text().isEmpty());
            EXPECT_TRUE(seam::Boxes().empty());
        }
    }
}

TEST_P(Prelievo, AFailureShowsTheArchiveMessageWritesNothingAndKeepsTheDialog)
{
    // A stock that is no number, or beyond the range of a double, cannot be lowered; an archive
    // gone read-only cannot be written.
    const struct {
        const char* quando;
        const char* giacenza;
        bool soloLettura;
    } casi[] = {
        {"stock no number", "molti", false},
        {"stock beyond the range of a double", "1E400", false},
        {"read-only archive", "4", true},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.quando);
        // The flag is copied so that the lambda captures a plain bool.
        const bool soloLettura = c.soloLettura;
        seam::Boxes().clear();
        Magazzino({Articolo("A1", c.giacenza)});
        const QByteArray prima = LeggiFile(FileMagazzino());
        std::unique_ptr<SoloLettura> blocco;
        Preleva(1, [&](TfrmImportaMagazzino* d) {
            Scegli(d, "A1", "1");
            if (soloLettura)
                blocco = std::make_unique<SoloLettura>(FileMagazzino());
            Clic(d->btnAggiorna);
            EXPECT_TRUE(d->isVisible());
        });
        if (blocco && !blocco->Attiva())
            continue;   // this file system lets the owner write whatever the permissions
        blocco.reset();
        // Each failure records the archive message alone, keeps the file's bytes and leaves row 1
        // empty.
        EXPECT_EQ(Boxes(), std::vector<std::string>{kArchivioMessaggio});
        EXPECT_EQ(LeggiFile(FileMagazzino()), prima);
        EXPECT_TRUE(F()->righe[0].txtDescBene->text().isEmpty());
    }
}

TEST_P(Prelievo, TheQuantityTakesDigitsAndACommaUpToSixCharactersAndIsNormalisedOnLeaving)
{
    Magazzino({Articolo("A1", "4")});
    Preleva(1, [](TfrmImportaMagazzino* d) {
        Clic(d->btnCerca);
        // Only digits and a comma are taken, at most six characters. Leaving the field normalises
        // the text: "2,50" becomes "2,5", "007" becomes "7", and "," alone becomes "0". "3,14159"
        // stops at its sixth character.
        const struct {
            const char* digitato;
            const char* mostrato;
            const char* uscito;
        } casi[] = {
            {"2,50", "2,50", "2,5"},   {"a-.b 3", "3", "3"}, {"1234567", "123456", "123456"},
            {"007", "007", "7"},       {",", ",", "0"},      {"3,14159", "3,1415", "3,1415"},
        };
        for (const auto& c : casi) {
            SCOPED_TRACE(c.digitato);
            d->txtQuant->setFocus();
            d->txtQuant->clear();
            Digita(d->txtQuant, c.digitato);
            EXPECT_EQ(d->txtQuant->text(), c.mostrato);
            // Moving the focus to txtTrova is what makes the quantity field normalise its text.
            d->txtTrova->setFocus();
            EXPECT_EQ(d->txtQuant->text(), c.uscito);
        }
        // Enter leads to the import that lowers the stock, without pressing it.
        d->txtQuant->setFocus();
        QTest::keyClick(d->txtQuant, Qt::Key_Return);
        EXPECT_TRUE(d->btnAggiorna->hasFocus());
        EXPECT_TRUE(d->isVisible());
    });
}

TEST_P(Prelievo, TheSearchCountsItsLinesAndFindNextOnlyMovesTheSelection)
{
    Magazzino({Articolo("B2", "4"), Articolo("A1", "7")});
    Preleva(1, [](TfrmImportaMagazzino* d) {
        // "LEGNO" finds "Legno & Co" regardless of case, so both articles are listed.
        d->CampoCriterio("txtMarca")->setText("LEGNO");
        Clic(d->btnCerca);
        EXPECT_EQ(d->lblTrovate->text(), "Il presente elenco contiene 2 schede.");
        // The list is sorted, so A1 comes first although it is stored second.
        EXPECT_EQ(d->lstRecords->item(0)->text(),
                  "A1                              Tavolo A1                                      Prezzo: 150,00    "
                  "       Giacenza: 7");
        d->txtTrova->setText("b2");
        Clic(d->btnTrova);
        EXPECT_EQ(d->lstRecords->currentRow(), 1);
        // Find only moves the current row. The article is not chosen, so position and code stay as
        // they were before.
        EXPECT_EQ(d->lblPosizione->text(), "0");
        EXPECT_TRUE(d->lblCodice->text().isEmpty());
        // A double click is a click: it chooses the article and imports nothing.
        DoppioClicRiga(d->lstRecords, 1);
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(d->lblCodice->text(), "B2");
        // B2 is the first record of the archive, hence position 1.
        EXPECT_EQ(d->lblPosizione->text(), "1");
    });
    EXPECT_TRUE(F()->righe[0].txtDescBene->text().isEmpty());
}

TEST_P(Prelievo, AnArticleWithoutCodeOrStockKeepsTheColumnsOfItsLine)
{
    ScriviArchivio(FileMagazzino(), SchedaArticolo(), {{{"Descrizione", "Sgabello"}, {"Prezzo", "9"}}});
    Preleva(1, [](TfrmImportaMagazzino* d) {
        Clic(d->btnCerca);
        ASSERT_EQ(d->lstRecords->count(), 1);
        EXPECT_EQ(d->lstRecords->item(0)->text(),
                  QString(32, ' ') + "Sgabello" + QString(37, ' ') + "  Prezzo: 9" + QString(14, ' ') + "  Giacenza: ");
    });
}

// The pick serves any window's rows: the table of the caller names them.
class PrelievoRighe : public Banco {};

// The dialog's table names the window, the mode prefix "prova_", the count 3 and the mapping from
// field names to archive fields. Only "prova_02" reaches a row. "prova_04" names a row past the
// three made here, and "prova_2" has one digit.
TEST_F(PrelievoRighe, ATableOfRowsReceivesTheArticleInTheRowTheModeNames)
{
    ScriviArchivio(Percorso("Magazzino.pro"), SchedaArticolo(), {Articolo("K9", "3")});
    QWidget finestra;
    finestra.setObjectName(QStringLiteral("frmProva"));
    for (int r = 1; r <= 3; ++r)
        for (const char* nome : {"txtCodice", "txtDesc"})
            (new QLineEdit(&finestra))->setObjectName(Numerato(QLatin1String(nome), r));
    // The window is registered so that the table's window name can find its fields.
    RegistraIstanza(&finestra);
    for (const char* modo : {"prova_02", "prova_04", "prova_2"}) {
        SCOPED_TRACE(modo);
        // A new dialog for each mode, closed by importing without update.
        TfrmImportaMagazzino pick(nullptr, {QStringLiteral("frmProva"),
                                            QStringLiteral("prova_"),
                                            3,
                                            {{"txtCodice", "Codice"}, {"txtDesc", "Descrizione"}},
                                            {}});
        pick.lblMemory->setText(modo);
        pick.show();
        Clic(pick.btnCerca);
        ClicRiga(pick.lstRecords, 0);
        Clic(pick.btnNonAggiornare);
        EXPECT_FALSE(pick.isVisible());
    }
    QStringList testi;
    for (auto* e : finestra.findChildren<QLineEdit*>())
        testi << e->objectName() + '=' + e->text();
    testi.sort();
    // Only row 2 holds the article; rows 1 and 3 stay empty.
    EXPECT_EQ(testi, (QStringList{"txtCodice01=", "txtCodice02=K9", "txtCodice03=", "txtDesc01=", "txtDesc02=Tavolo K9",
                                  "txtDesc03="}));
    EXPECT_TRUE(seam::Boxes().empty());
}
