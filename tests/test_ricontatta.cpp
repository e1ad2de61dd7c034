/*
 * Tests the call-back lists for customers and suppliers. Each test writes an archive of
 * fixed-layout records, then opens the list dialog from the customer or supplier window through
 * the fixture helpers. It checks, from inside the dialog callback, which records are listed, how
 * their lines are laid out, how Find Next moves, and what a double click loads back into the
 * owning window. Expected archive bytes are built with RecordAtteso over the record schema, so the
 * tests and the saved file share one layout. Message boxes are collected by seam::Boxes and
 * compared only after the dialog has closed.
 */
#include "Programma.h"
#include "Schede.h"

#include "archives/Clienti.h"
#include "archives/Fornitori.h"
#include "archives/Ricontatta.h"
#include "archives/RicontattaFor.h"
#include "archives/SchedaCliente.h"
#include "archives/SchedaFornitore.h"
#include "platform/Controlli.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {
// Exact entry Boxes() records when Find Next runs on an empty list; it is compared whole, so the
// leading bar and the wording must match to the character.
const std::string kListaVuota = "|Ricerca non applicabile: la lista non contiene nessuna voce.";

// Only the fields a test varies; questioni and comune default to empty, so a three-value
// initialiser gives a record with no questions and no city.
struct Cliente {
    QByteArray cognome, nome, ricontatta;
    QByteArray questioni = "";
    QByteArray comune = "";
};

// Builds a whole archive by concatenating one record per element in order, so record n of the file
// is element n-1. The Note is derived from the surname, and none of the expected list lines below
// contain it.
QByteArray Clienti(const std::vector<Cliente>& clienti)
{
    // An empty vector yields an empty array, which written out is an empty archive file.
    QByteArray tutto;
    for (const Cliente& c : clienti)
        tutto += RecordAtteso(SchedaCliente(), {{"Cognome", c.cognome},
                                                {"Nome", c.nome},
                                                {"Ricontatta", c.ricontatta},
                                                {"Questioni", c.questioni},
                                                {"ComuneRes", c.comune},
                                                {"Note", "nota di " + c.cognome}});
    return tutto;
}

}  // namespace

class Ricontatta : public Programma {
protected:
    // The steps run in this order: base setup, then login, then the customer image on the start
    // window opens frmClienti, which Clienti_ clicks on.
    void SetUp() override
    {
        Programma::SetUp();
        Accedi();
        Clic(Controllo<Immagine>(frmAvvio, "imgClienti"));
    }

    // Opens the customers' call-back list from the customer window and runs `azione` on it.
    void Clienti_(const std::function<void(TfrmRicontatta*)>& azione)
    {
        // The callback is armed before the click that opens the dialog, because the assertions
        // must run while the dialog is showing; results leave it only through captured variables.
        PreparaDialogo<TfrmRicontatta>([&](TfrmRicontatta* d) { azione(d); });
        Clic(Controllo<Immagine>(frmClienti, "cmdRicontatta"));
    }

    // Same as Clienti_ for suppliers, except the list is opened through ApriRicontattaFornitori on
    // the supplier window.
    void Fornitori_(const std::function<void(TfrmRicontattaFor*)>& azione)
    {
        PreparaDialogo<TfrmRicontattaFor>([&](TfrmRicontattaFor* d) { azione(d); });
        ApriRicontattaFornitori(frmFornitori);
    }
};

// Of the seven records, only the two whose flag equals the bytes S\xEC exactly are listed; every
// near variant, No and empty are dropped. The lines come out Bianchi before Rossi although Rossi
// is first in the file, so the list is sorted by line text. Surname and name are padded to a fixed
// width so the phone, fiscal-code and city columns line up, and the open questions close the line.
TEST_F(Ricontatta, OnlyRecordsFlaggedExactlySiAreListedSortedWithTheirOpenQuestions)
{
    ScriviFile(Percorso("Clienti.pro"),
               Clienti({{"Rossi", "Mario", "S\xEC", "Preventivo divano", "Roma"},
                        {"Verdi", "Luca", "s\xEC"},
                        {"Bianchi", "Anna", "S\xEC", "", "Torino"},
                        {"Neri", "Ugo", "No"},
                        {"Gialli", "Ivo", "Si"},
                        {"Blu", "Eva", "S\xCC"},
                        {"Viola", "Ada", ""}}));
    // Captured inside the callback so the window title and name can be checked after the dialog is
    // gone.
    QString titolo, nome;
    Clienti_([&](TfrmRicontatta* e) {
        titolo = e->windowTitle();
        nome = e->objectName();
        EXPECT_EQ(RigheElenco(e->lstRecords),
                  (QStringList{
                      QString::fromUtf8("Bianchi Anna                    Tel.                   C.F.                   "
                                        "Città: Torino                        "),
                      QString::fromUtf8("Rossi Mario                     Tel.                   C.F.                   "
                                        "Città: Roma                          Preventivo divano"),
                  }));
        EXPECT_EQ(e->lblRigo03->text(), "Fare doppio clic su una voce in elenco per richiamare la scheda");
        // The customer list dialog carries neither a found-count label nor a start panel.
        EXPECT_EQ(e->findChild<QLabel*>("lblTrovate"), nullptr);
        EXPECT_EQ(e->findChild<QWidget*>("panAvvio"), nullptr);
        // The find box holds the focus as soon as the list is shown.
        EXPECT_EQ(e->focusWidget(), e->txtTrova);
        Clic(e->btnChiudi);
        // Closing empties the list before the dialog is dismissed.
        EXPECT_EQ(e->lstRecords->count(), 0);
    });
    EXPECT_EQ(titolo, " Riepilogo clienti da ricontattare");
    EXPECT_EQ(nome, "frmRicontatta");
}

// A supplier line is company, owner and phone, then the open questions; the Note field never
// appears. The record flagged No is skipped. Arredi Srl comes first though stored last, and an
// empty owner still takes its full padded width.
TEST_F(Ricontatta, SupplierLinesEndWithTheOpenQuestionsAfterThePhone)
{
    ScriviFile(Percorso("Fornitori.pro"),
               RecordAtteso(SchedaFornitore(), {{"Ditta", "Legnami Po"}, {"Ricontatta", "S\xEC"}}) +
                   RecordAtteso(SchedaFornitore(), {{"Ditta", "Vetri"}, {"Ricontatta", "No"}}) +
                   RecordAtteso(SchedaFornitore(), {{"Ditta", "Arredi Srl"},
                                                    {"Titolare", "Mario Bianchi"},
                                                    {"Recapito", "011 555"},
                                                    {"Questioni", "Listino 2024"},
                                                    {"Note", "non questa"},
                                                    {"Ricontatta", "S\xEC"}}));
    QString titolo;
    Fornitori_([&](TfrmRicontattaFor* e) {
        titolo = e->windowTitle();
        EXPECT_EQ(RigheElenco(e->lstRecords), (QStringList{
                                "Arredi Srl                      Mario Bianchi                   Tel. 011 555       "
                                "        Listino 2024",
                                "Legnami Po                                                      Tel.               "
                                "        ",
                            }));
        Clic(e->btnChiudi);
    });
    EXPECT_EQ(titolo, " Riepilogo fornitori da ricontattare");
}

// Three ways of having nobody to call back. Each must give an empty list and the same single box
// from Find Next.
TEST_F(Ricontatta, WithNobodyToCallBackTheListIsEmptyAndFindNextSaysSo)
{
    struct Caso {
        const char* perche;
        std::function<void()> prepara;
    } casi[] = {
        {"missing archive", [] {}},
        {"empty archive", [this] { ScriviFile(Percorso("Clienti.pro"), QByteArray()); }},
        {"nobody flagged", [this] { ScriviFile(Percorso("Clienti.pro"), Clienti({{"Rossi", "Mario", "No"}})); }},
    };
    for (const Caso& c : casi) {
        // Removing the file first makes every case start from nothing; the missing-archive case
        // relies on this because its prepara does nothing.
        QFile::remove(Percorso("Clienti.pro"));
        c.prepara();
        // Cleared per case so that only this case's boxes are compared.
        seam::Boxes().clear();
        Clienti_([](TfrmRicontatta* e) {
            EXPECT_EQ(e->lstRecords->count(), 0);
            Clic(e->btnTrova);
            Clic(e->btnChiudi);
        });
        EXPECT_EQ(Boxes(), std::vector<std::string>{kListaVuota}) << c.perche;
        // Opening the list leaves an archive file in place even when there was none before.
        EXPECT_TRUE(QFile::exists(Percorso("Clienti.pro"))) << c.perche;
    }
}

// Each Find Next looks for the next line containing the key regardless of case and wraps past the
// end. Here "sconto" lands on row 0 and "Sconto" on row 2 (the upper-case SCONTO), and "sconto"
// wraps back to row 0. "beta" matches the name in row 1, and a key found nowhere leaves row 1
// selected without any box.
TEST_F(Ricontatta, FindNextMovesFromHitToHitAndEnterStepsToTheButton)
{
    ScriviFile(Percorso("Clienti.pro"), Clienti({{"Alfa", "x", "S\xEC", "sconto"},
                                                 {"Beta", "x", "S\xEC"},
                                                 {"Gamma", "x", "S\xEC", "SCONTO"}}));
    Clienti_([](TfrmRicontatta* e) {
        // Key clicks reach the focus widget only in the active window.
        QApplication::setActiveWindow(e);
        e->txtTrova->setFocus();
        // Return in the find box moves the focus to the Find button instead of searching.
        QTest::keyClick(e->txtTrova, Qt::Key_Return);
        EXPECT_TRUE(e->btnTrova->hasFocus());
        const struct {
            const char* chiave;
            int riga;
        } passi[] = {{"sconto", 0}, {"Sconto", 2}, {"sconto", 0}, {"beta", 1}, {"nessuno", 1}};
        for (const auto& p : passi) {
            e->txtTrova->setText(p.chiave);
            Clic(e->btnTrova);
            EXPECT_EQ(e->lstRecords->currentRow(), p.riga) << p.chiave;
        }
        Clic(e->btnChiudi);
    });
    EXPECT_TRUE(seam::Boxes().empty());
}

// Printing registers one job whose first page carries the title and one summary line per listed
// record.
TEST_F(Ricontatta, TheListPrintsUnderItsTitle)
{
    ScriviFile(Percorso("Clienti.pro"), Clienti({{"Rossi", "Mario", "S\xEC", "[urgente] richiamare"}}));
    Clienti_([](TfrmRicontatta* e) {
        Clic(e->btnStampa);
        Clic(e->btnChiudi);
    });
    ASSERT_EQ(StampeRegistrate().size(), 1u);
    const ReportPreparato& r = StampeRegistrate()[0].report;
    ASSERT_FALSE(r.pagine.empty());
    // The printed title lacks the leading space of the window title.
    EXPECT_EQ(r.pagine[0].Voce("txtTitolo")->righe, QStringList{"Riepilogo clienti da ricontattare"});
    const QStringList righe = r.pagine[0].Voce("txtRiepilogo")->righe;
    ASSERT_EQ(righe.size(), 1);
    // Text in brackets inside the questions is printed as it stands.
    EXPECT_TRUE(righe[0].endsWith("[urgente] richiamare"));
}

// Records 1 and 3 are byte-identical, so the list shows them as two equal lines, and record 2 is
// not flagged. Each line must still reload its own record by position.
TEST_F(Ricontatta, ADoubleClickLoadsThatLinesOwnRecordAndSavingThereTakesItOffTheList)
{
    // Records 1 and 3 give the same line; each line brings back its own record.
    ScriviFile(Percorso("Clienti.pro"), Clienti({{"Rossi", "Mario", "S\xEC", "richiamare"},
                                                 {"Verdi", "Luca", "No", "richiamare"},
                                                 {"Rossi", "Mario", "S\xEC", "richiamare"}}));
    QStringList posizioni;
    // The list is reopened for each row because a double click closes it.
    for (int riga : {0, 1}) {
        Clienti_([&](TfrmRicontatta* e) {
            ASSERT_EQ(e->lstRecords->count(), 2);
            DoppioClicRiga(e->lstRecords, riga);
            EXPECT_FALSE(e->isVisible());
        });
        EXPECT_EQ(frmClienti->txtCognome->text(), "Rossi");
        EXPECT_EQ(frmClienti->txtQuestioni->text(), "richiamare");
        EXPECT_TRUE(frmClienti->chkRicontatta->isChecked());
        posizioni << frmClienti->lblPosizione->text();
    }
    // Sorted because the order of two identical lines in the list is not fixed; only the set of
    // positions {1, 3} matters.
    posizioni.sort();
    EXPECT_EQ(posizioni, (QStringList{"1", "3"}));

    // Clearing the box of the record on screen and saving rewrites that record in place.
    const int n = frmClienti->lblPosizione->text().toInt();
    frmClienti->chkRicontatta->setChecked(false);
    Clic(Controllo<Immagine>(frmClienti, "cmdSalva"));
    std::vector<Cliente> attesi = {{"Rossi", "Mario", "S\xEC", "richiamare"},
                                   {"Verdi", "Luca", "No", "richiamare"},
                                   {"Rossi", "Mario", "S\xEC", "richiamare"}};
    // Positions count from 1 and at() from 0, so position 3 changes element 2.
    attesi.at(n - 1).ricontatta = "No";
    // Only that record changes; the file keeps its length and the other two records stay byte for
    // byte.
    EXPECT_EQ(LeggiFile(Percorso("Clienti.pro")), Clienti(attesi));
    // With one of the two flags cleared, a single line remains.
    Clienti_([](TfrmRicontatta* e) {
        EXPECT_EQ(e->lstRecords->count(), 1);
        Clic(e->btnChiudi);
    });
}

// The file is rewritten inside the callback after the list was built, so the record at the chosen
// position no longer matches its line. The double click must then load nothing and raise no box.
TEST_F(Ricontatta, ALineAnotherWorkstationChangedAfterTheListWasMadeLoadsNothing)
{
    ScriviFile(Percorso("Clienti.pro"), Clienti({{"Rossi", "Mario", "S\xEC", "richiamare"}}));
    auto* cognome = Controllo<QLineEdit>(frmClienti, "txtCognome");
    // Marks the screen so that any load, wanted or not, would overwrite this text.
    cognome->setText("sullo schermo");
    Clienti_([this](TfrmRicontatta* e) {
        ASSERT_EQ(e->lstRecords->count(), 1);
        ScriviFile(Percorso("Clienti.pro"), Clienti({{"Neri", "Anna", "S\xEC", "richiamare"}}));
        DoppioClicRiga(e->lstRecords, 0);
        EXPECT_FALSE(e->isVisible());
    });
    EXPECT_EQ(cognome->text(), "sullo schermo");
    EXPECT_TRUE(frmClienti->lblPosizione->text().isEmpty());
    EXPECT_TRUE(seam::Boxes().empty());
}

// The position shown is the record's place in the file (2), not its row in the list (0), since the
// unflagged record comes first.
TEST_F(Ricontatta, ASupplierChosenIsLoadedIntoTheSupplierWindowWithItsNumber)
{
    ScriviFile(Percorso("Fornitori.pro"),
               RecordAtteso(SchedaFornitore(), {{"Ditta", "Vetri"}, {"Ricontatta", "No"}}) +
                   RecordAtteso(SchedaFornitore(),
                                {{"Ditta", "Arredi Srl"}, {"Questioni", "Listino"}, {"Ricontatta", "S\xEC"}}));
    Fornitori_([](TfrmRicontattaFor* e) {
        ASSERT_EQ(e->lstRecords->count(), 1);
        DoppioClicRiga(e->lstRecords, 0);
        EXPECT_FALSE(e->isVisible());
    });
    EXPECT_EQ(frmFornitori->lblPosizione->text(), "2");
    EXPECT_EQ(frmFornitori->txtDitta->text(), "Arredi Srl");
    EXPECT_EQ(frmFornitori->txtQuestioni->text(), "Listino");
    EXPECT_TRUE(frmFornitori->chkRicontatta->isChecked());
}

// Two double clicks that must load nothing: one with no current row, one after the archive was
// emptied behind the open list.
TEST_F(Ricontatta, ADoubleClickWithNoLineSelectedOrAVanishedArchiveClosesAndWritesNothing)
{
    ScriviFile(Percorso("Clienti.pro"), Clienti({{"Rossi", "Mario", "S\xEC"}}));
    Clienti_([](TfrmRicontatta* e) {
        e->lstRecords->clearSelection();
        // With the current row at -1, emitting the signal with item 0 tests that the handler goes
        // by the selection and not by the item it is handed.
        e->lstRecords->setCurrentRow(-1);
        emit e->lstRecords->itemDoubleClicked(e->lstRecords->item(0));
        EXPECT_FALSE(e->isVisible());
    });
    Clienti_([this](TfrmRicontatta* e) {
        ScriviFile(Percorso("Clienti.pro"), QByteArray());   // emptied elsewhere meanwhile
        DoppioClicRiga(e->lstRecords, 0);
        EXPECT_FALSE(e->isVisible());
    });
    EXPECT_TRUE(frmClienti->lblPosizione->text().isEmpty());
    EXPECT_TRUE(frmClienti->txtCognome->text().isEmpty());
    EXPECT_TRUE(seam::Boxes().empty());
}
