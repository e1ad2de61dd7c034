/*
 * Drives the stock dialog and the two stock lists of the product window against a test archive,
 * then checks the screen, the message boxes, the print log and the file. The Giacenza fixture
 * opens the dialog by clicking "+" or "-" on frmMagazzino. The checks for that dialog are queued
 * with PreparaDialogo before the click, so they run on the dialog the click opens. ListeMagazzino
 * applies the same pattern to the list dialogs that a window command opens. Archivio writes the
 * records first, and Record, Contenuto and Scheda read the file back afterwards for comparison.
 */
#include "Programma.h"

#include "archives/Giacenza.h"
#include "archives/Magazzino.h"
#include "archives/Sottoscorta.h"
#include "archives/ValoreTotale.h"
#include "platform/Controlli.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {
// A stored product with every figure a save would write back unchanged.
Campi Articolo(const QByteArray& codice, const QByteArray& giacenza, const QByteArray& costo,
               const QByteArray& valore)
{
    // Valore comes from the caller, so each call keeps it equal to Giacenza × Costo (3 × 2,50 =
    // 7,50 for B). The first test relies on an untouched record staying byte-equal after a save.
    return {{"Codice", codice},        {"Descrizione", "Articolo " + codice},
            {"Giacenza", giacenza},    {"Sottoscorta", "0"},
            {"Costo", costo},          {"Valore", valore},
            {"Prezzo", "0,00"},        {"Prezzo_con_Iva", "0,00"}};
}
}  // namespace

class Giacenza : public ProvaArchivio {
protected:
    // Passes kVersoMagazzino to ProvaArchivio; every test here then works on frmMagazzino.
    Giacenza() : ProvaArchivio(kVersoMagazzino) {}

    // Opens the stock dialog with "+" or "-" and runs `azione` on it.
    void Aggiorna(const char* pulsante, const std::function<void(TfrmGiacenza*)>& azione)
    {
        // The callback is registered first because the click below is what opens the dialog.
        // Making the dialog the active window lets focus changes and typed keys land in its
        // fields.
        PreparaDialogo<TfrmGiacenza>([&](TfrmGiacenza* d) {
            QApplication::setActiveWindow(d);
            azione(d);
        });
        // The button is looked up by object name on frmMagazzino, so `pulsante` is btnAggiungi or
        // btnSottrai.
        Clic(Controllo<QPushButton>(frmMagazzino, pulsante));
    }

    // The user types the quantity in its field and presses a button.
    static void Quantita(TfrmGiacenza* g, const QString& quantita)
    {
        // Digita types key by key into the focused field, so the field's own filtering applies, as
        // the character test below shows; setText would not go through it.
        g->txtAggiunta->setFocus();
        g->txtAggiunta->clear();
        Digita(g->txtAggiunta, quantita);
    }
};

// Product B (stock 3, cost 2,50) goes +5 to 8, then −10 to −2, then an empty quantity leaves −2.
// Each round checks that the dialog received the window's stock, the quantity starts at "0", the
// label names the mode, and the window shows the new stock while Valore stays 7,50. The save then
// writes −2 × 2,50 = −5,00 into record 2 only.
TEST_F(Giacenza, AddingAndSubtractingReachTheFileAtTheNextSaveWithTheValueRecomputed)
{
    Archivio({Articolo("A", "1", "1,00", "1,00"), Articolo("B", "3", "2,50", "7,50")});
    // Record 1 is kept to show that the save leaves the other product alone.
    const QByteArray primo = Record(1);
    // The last record is B, which lblPosizione reports as 2.
    Comando("cmdUltimo");
    struct Passo {
        const char* pulsante;
        const char* quantita;
        // ricevuta is the stock the dialog should receive, modo its label, totale the stock after
        // btnTotale.
        QString ricevuta, modo, totale;
        QByteArray giacenza, valore;
    } passi[] = {
        {"btnAggiungi", "5", "3", QString::fromUtf8("Quantità da aggiungere:"), "8", "8", "20,00"},
        {"btnSottrai", "10", "8", QString::fromUtf8("Quantità da sottrarre:"), "-2", "-2", "-5,00"},
        {"btnAggiungi", "", "-2", QString::fromUtf8("Quantità da aggiungere:"), "-2", "-2", "-5,00"},
    };
    for (const auto& p : passi) {
        QString ricevuta, totale, modo, aggiunta;
        Aggiorna(p.pulsante, [&](TfrmGiacenza* g) {
            ricevuta = g->txtGiacenza->text();
            aggiunta = g->txtAggiunta->text();
            modo = g->lblAggiunta->text();
            // On opening, the total field already shows the received stock.
            EXPECT_EQ(g->txtTotale->text(), ricevuta);
            Quantita(g, p.quantita);
            // btnTotale computes the total from stock and quantity; btnAggiorna then hands it to
            // the window and closes the dialog.
            Clic(g->btnTotale);
            totale = g->txtTotale->text();
            Clic(g->btnAggiorna);
            EXPECT_FALSE(g->isVisible());
        });
        EXPECT_EQ(ricevuta, p.ricevuta) << p.pulsante << p.quantita;
        EXPECT_EQ(aggiunta, "0");
        EXPECT_EQ(modo, p.modo);
        EXPECT_EQ(totale, p.totale) << p.pulsante << p.quantita;
        EXPECT_EQ(frmMagazzino->txtGiacenza->text(), p.totale);
        // The value waits for "Calcola valore" or the save.
        EXPECT_EQ(frmMagazzino->txtValore->text(), "7,50");
        // Updating the stock does not move the window off record 2.
        EXPECT_EQ(frmMagazzino->lblPosizione->text(), "2");
    }
    // Only this save writes; until now the file still held B's original figures.
    Comando("cmdSalva");
    EXPECT_EQ(Record(2), Record({{"Codice", "B"},       {"Descrizione", "Articolo B"},
                                                         {"Giacenza", "-2"},    {"Sottoscorta", "0"},
                                                         {"Costo", "2,50"},     {"Valore", "-5,00"},
                                                         {"Prezzo", "0,00"},    {"Prezzo_con_Iva", "0,00"}}));
    EXPECT_EQ(Record(1), primo);
}

// Subtracting 2 from 3 shows 1 in the dialog, but btnChiudi drops it: the window still shows 3 and
// the whole file is byte-identical.
TEST_F(Giacenza, CancellingAfterTheTotalLeavesTheProductAsItWas)
{
    Archivio({Articolo("A", "3", "1,00", "3,00")});
    const QByteArray prima = Contenuto();
    Comando("cmdPrimo");
    Aggiorna("btnSottrai", [](TfrmGiacenza* g) {
        Quantita(g, "2");
        Clic(g->btnTotale);
        EXPECT_EQ(g->txtTotale->text(), "1");
        Clic(g->btnChiudi);
        EXPECT_FALSE(g->isVisible());
    });
    EXPECT_EQ(frmMagazzino->txtGiacenza->text(), "3");
    EXPECT_EQ(Contenuto(), prima);
}

// With a blank stock the dialog receives "0", and the window field also ends up "0" even though
// the dialog was only closed.
TEST_F(Giacenza, AnEmptyStockIsHandedOverAsZero)
{
    frmMagazzino->txtGiacenza->setText("  ");
    QString ricevuta;
    Aggiorna("btnAggiungi", [&](TfrmGiacenza* g) {
        ricevuta = g->txtGiacenza->text();
        Clic(g->btnChiudi);
    });
    EXPECT_EQ(ricevuta, "0");
    EXPECT_EQ(frmMagazzino->txtGiacenza->text(), "0");
}

// Untouched, the stock text counts as given, decimals and sign included: 2,5 + 1 = 3,5, and −3 − 2
// = −5 when subtracting. Once the stock field has had focus and lost it, 2,5 is shown as 3 and 3 +
// 1 = 4, while −3 stays and −3 + 1 = −2. An unknown label leaves the preset 9, and text or an
// empty stock gives 0.
TEST_F(Giacenza, TheStockHandedOverCountsAsItIsUntilTheUserLeavesItsField)
{
    struct Caso {
        QString giacenza;
        bool passaDalCampo;
        QString modo;
        QString quantita;
        QString totale;
        QString giacenzaDopo;
    } casi[] = {
        {"2,5", false, kQuantitaDaAggiungere, "1", "3,5", "2,5"},
        {"-3", false, kQuantitaDaSottrarre, "2", "-5", "-3"},
        {"2,5", true, kQuantitaDaAggiungere, "1", "4", "3"},
        {"-3", true, kQuantitaDaAggiungere, "1", "-2", "-3"},
        {"7", false, QString::fromUtf8("Quantità:"), "1", "9", "7"},
        {"abc", false, kQuantitaDaAggiungere, "1", "0", "0"},
        {"", false, kQuantitaDaAggiungere, "", "0", "0"},
    };
    for (const auto& c : casi) {
        // Built directly rather than through the window, so its label and stock are set by hand.
        TfrmGiacenza g(frmMagazzino);
        g.lblAggiunta->setText(c.modo);
        g.txtGiacenza->setText(c.giacenza);
        // Preset to 9 so a case that leaves the total alone shows up, as the unknown label does.
        g.txtTotale->setText("9");
        g.show();
        QApplication::setActiveWindow(&g);
        // Quantita then moves focus to the quantity field, so the stock field loses focus, which
        // is when its text is reworked.
        if (c.passaDalCampo)
            g.txtGiacenza->setFocus();
        Quantita(&g, c.quantita);
        Clic(g.btnTotale);
        EXPECT_EQ(g.txtTotale->text(), c.totale) << c.giacenza.toStdString() << " " << c.passaDalCampo;
        EXPECT_EQ(g.txtGiacenza->text(), c.giacenzaDopo) << c.giacenza.toStdString();
    }
}

// btnAggiorna with a non-numeric stock still closes the dialog, and the window keeps 4.
TEST_F(Giacenza, AStockThatIsNotANumberClosesTheDialogWithoutWriting)
{
    frmMagazzino->txtGiacenza->setText("4");
    Aggiorna("btnAggiungi", [](TfrmGiacenza* g) {
        g->txtGiacenza->setText("quattro");
        Clic(g->btnAggiorna);
        EXPECT_FALSE(g->isVisible());
    });
    EXPECT_EQ(frmMagazzino->txtGiacenza->text(), "4");
}

// "-1a2,5 " keeps only its digits, leaving 125; Backspace still deletes. A field at 15 characters
// takes a sixteenth. At 16, a digit replaces the whole text and a non-digit clears it. Seventeen
// blanks are kept and the digit is appended.
TEST_F(Giacenza, TheQuantityFieldsTakeDigitsAndDropATextGrownPastFifteenCharacters)
{
    TfrmGiacenza g(frmMagazzino);
    g.show();
    QApplication::setActiveWindow(&g);
    g.txtAggiunta->setFocus();
    g.txtAggiunta->clear();
    Digita(g.txtAggiunta, "-1a2,5 ");
    EXPECT_EQ(g.txtAggiunta->text(), "125");
    QTest::keyClick(g.txtAggiunta, Qt::Key_Backspace);
    EXPECT_EQ(g.txtAggiunta->text(), "12");

    struct Caso {
        QString prima;
        const char* digitato;
        QString dopo;
    } casi[] = {
        {QString(15, '1'), "2", QString(15, '1') + "2"},   // fifteen is still within the field
        {QString(16, '1'), "2", "2"},
        {QString(16, '1'), "x", ""},
        {"   " + QString(14, ' '), "2", "   " + QString(14, ' ') + "2"},
    };
    for (const auto& c : casi) {
        // Reset each round and checked afterwards, to show that typing in the quantity field never
        // touches the stock.
        g.txtGiacenza->setText("5");
        g.txtAggiunta->setText(c.prima);
        g.txtAggiunta->setFocus();
        // Puts the caret after the text without selecting, so the key is appended instead of
        // replacing a selection.
        g.txtAggiunta->end(false);
        Digita(g.txtAggiunta, c.digitato);
        EXPECT_EQ(g.txtAggiunta->text(), c.dopo) << c.prima.size() << c.digitato;
        EXPECT_EQ(g.txtGiacenza->text(), "5");
    }
    // Enter moves on: the stock to the quantity, the quantity to the total.
    g.txtGiacenza->setFocus();
    QTest::keyClick(g.txtGiacenza, Qt::Key_Return);
    EXPECT_TRUE(g.txtAggiunta->hasFocus());
    QTest::keyClick(g.txtAggiunta, Qt::Key_Return);
    EXPECT_TRUE(g.btnTotale->hasFocus());
}

class ListeMagazzino : public Giacenza {
protected:
    template <typename T>
    void Elenco(const char* comando, const std::function<void(T*)>& azione)
    {
        // Registers the checks for dialog type T, then runs the window command that opens it.
        PreparaDialogo<T>(azione);
        Comando(comando);
    }

};

// ZERO (0 ≤ 0) and SOTTO (−1 ≤ 2) are listed; SOPRA (4 > 3) and DECIMALE (2,5 > 2) are not. Lines
// are sorted by code and laid out in fixed columns: code, brand, cost, stock, notes. Printing
// records one report whose summary has two lines, and no message box appears.
TEST_F(ListeMagazzino, TheUnderStockListShowsStockAtOrBelowItsThreshold)
{
    Archivio({
        {{"Codice", "ZERO"}, {"Giacenza", "0"}, {"Sottoscorta", "0"}, {"Marca", "M"}, {"Note", "n"}},
        {{"Codice", "SOPRA"}, {"Giacenza", "4"}, {"Sottoscorta", "3"}},
        {{"Codice", "SOTTO"}, {"Giacenza", "-1"}, {"Sottoscorta", "2"}, {"Costo", "9,90"}},
        {{"Codice", "DECIMALE"}, {"Giacenza", "2,5"}, {"Sottoscorta", "2"}},
    });
    Elenco<TfrmSottoscorta>("cmdSottoscorta", [](TfrmSottoscorta* s) {
        EXPECT_EQ(s->windowTitle(), " Materiali in esaurimento");
        EXPECT_EQ(RigheElenco(s->lstRecords),
                  (QStringList{
                      "SOTTO                                                                     Costo: 9,90        "
                      "  Giacenza: -1            Note: ",
                      "ZERO                            M                                         Costo:             "
                      "  Giacenza: 0             Note: n",
                  }));
        Clic(s->btnStampa);
        Clic(s->btnChiudi);
    });
    // seam::Boxes collects the message boxes shown; empty means no warning was raised.
    EXPECT_TRUE(seam::Boxes().empty());
    ASSERT_EQ(StampeRegistrate().size(), 1u);
    // Items of the first page of the one recorded print are found by name.
    const PaginaPreparata& p = StampeRegistrate()[0].report.pagine.at(0);
    EXPECT_EQ(p.Voce("txtTitolo")->righe, QStringList{"Materiali in esaurimento"});
    EXPECT_EQ(p.Voce("txtRiepilogo")->righe.size(), 2);
}

// The non-numeric stock of A is still listed and raises one warning box. B (0 ≤ 1) is listed, and
// so is C, whose threshold is empty.
TEST_F(ListeMagazzino, AnArticleWhoseStockIsNotANumberIsListedWithAWarning)
{
    Archivio({{{"Codice", "A"}, {"Giacenza", "tanti"}, {"Sottoscorta", "1"}},
              {{"Codice", "B"}, {"Giacenza", "0"}, {"Sottoscorta", "1"}},
              {{"Codice", "C"}, {"Giacenza", "5"}, {"Sottoscorta", ""}}});
    QStringList codici;
    Elenco<TfrmSottoscorta>("cmdSottoscorta", [&](TfrmSottoscorta* s) {
        for (const QString& r : RigheElenco(s->lstRecords))
            codici << r.left(30).trimmed();
        Clic(s->btnChiudi);
    });
    EXPECT_EQ(codici, (QStringList{"A", "B", "C"}));
    ASSERT_EQ(seam::Boxes().size(), 1u);
    EXPECT_EQ(seam::Boxes()[0].titolo, "Warning");
    EXPECT_TRUE(seam::Boxes()[0].testo.startsWith("Attenzione: "));
}

// SENZA has no value and is left out. A and B show the euro sign before each amount, with missing
// figures left blank. The total, 2,10 + 3,20 = 5,30, reaches both the label and the printed title.
TEST_F(ListeMagazzino, TheValueListTotalsTheArticlesThatHaveAValue)
{
    Archivio({
        {{"Codice", "A"}, {"Descrizione", "Armadio"}, {"Costo", "1,05"}, {"Giacenza", "2"}, {"Valore", "2,10"}},
        {{"Codice", "SENZA"}, {"Descrizione", "Senza valore"}},
        {{"Codice", "B"}, {"Descrizione", "Letto"}, {"Valore", "3,20"}},
    });
    QString totale;
    Elenco<TfrmValoreTotale>("cmdWeb", [&](TfrmValoreTotale* v) {
        EXPECT_EQ(v->windowTitle(), " Inventario articoli in magazzino");
        EXPECT_EQ(RigheElenco(v->lstRecords),
                  (QStringList{
                      QString::fromUtf8("A                               Armadio                                   "
                                        "          Costo: € 1,05          Giacenza: 2             Valore: € 2,10"),
                      QString::fromUtf8("B                               Letto                                     "
                                        "          Costo: €               Giacenza:               Valore: € 3,20"),
                  }));
        totale = v->lblTotale->text();
        Clic(v->btnStampa);
        Clic(v->btnChiudi);
    });
    EXPECT_EQ(totale, QString::fromUtf8("€ 5,30"));
    EXPECT_TRUE(seam::Boxes().empty());
    ASSERT_EQ(StampeRegistrate().size(), 1u);
    EXPECT_EQ(StampeRegistrate()[0].report.pagine.at(0).Voce("txtTitolo")->righe,
              QStringList{QString::fromUtf8("Valore totale articoli in giacenza: € 5,30")});
}

// B's value "cento" is listed, giving three lines, but is not added: 100,00 + 0,5 = 100,50, with
// one warning box.
TEST_F(ListeMagazzino, AValueThatIsNotANumberIsListedButLeftOutOfTheTotalWithAWarning)
{
    Archivio({{{"Codice", "A"}, {"Valore", "100,00"}},
              {{"Codice", "B"}, {"Valore", "cento"}},
              {{"Codice", "C"}, {"Valore", "0,5"}}});
    QString totale;
    int righe = 0;
    Elenco<TfrmValoreTotale>("cmdWeb", [&](TfrmValoreTotale* v) {
        totale = v->lblTotale->text();
        righe = v->lstRecords->count();
        Clic(v->btnChiudi);
    });
    EXPECT_EQ(righe, 3);
    EXPECT_EQ(totale, QString::fromUtf8("€ 100,50"));
    // Boxes() gives each box as title|text.
    EXPECT_EQ(Boxes(), std::vector<std::string>{
                           "Warning|Attenzione: il valore di alcuni articoli non è un numero valido.\r\n\r\nTali "
                           "articoli sono riportati nell'elenco ma non sono compresi nel valore totale."});
}

// With no archive the value list is empty and totals € 0,00, and the archive file exists
// afterwards. Searching an empty list gives one box with an empty title.
TEST_F(ListeMagazzino, AMissingArchiveGivesEmptyListsAndAZeroTotal)
{
    QString totale;
    Elenco<TfrmValoreTotale>("cmdWeb", [&](TfrmValoreTotale* v) {
        totale = v->lblTotale->text();
        EXPECT_EQ(v->lstRecords->count(), 0);
        v->txtTrova->setText("x");
        Clic(v->btnTrova);
        Clic(v->btnChiudi);
    });
    EXPECT_EQ(totale, QString::fromUtf8("€ 0,00"));
    EXPECT_TRUE(QFile::exists(Percorso("Magazzino.pro")));
    EXPECT_EQ(Boxes(), std::vector<std::string>{"|Ricerca non applicabile: la lista non contiene nessuna voce."});
}

// Two identical D records sit at positions 2 and 3. Double-clicking either D line closes the list
// and loads a D into the window, and over the two rows both positions get loaded.
TEST_F(ListeMagazzino, ADoubleClickLoadsTheArticleOfThatLineIntoTheProductWindow)
{
    Archivio({Articolo("X", "0", "1,00", "0,00"), Articolo("D", "0", "2,00", "0,00"),
              Articolo("D", "0", "2,00", "0,00")});
    QStringList caricati;
    for (int riga : {0, 1}) {
        Elenco<TfrmSottoscorta>("cmdSottoscorta", [&](TfrmSottoscorta* s) {
            ASSERT_EQ(s->lstRecords->count(), 3);
            // Sorted: D, D, X; the two D lines are identical.
            DoppioClicRiga(s->lstRecords, riga);
            EXPECT_FALSE(s->isVisible());
        });
        caricati << frmMagazzino->lblPosizione->text();
        EXPECT_EQ(frmMagazzino->txtCodice->text(), "D");
    }
    // Sorted because the test does not fix which identical line maps to which record.
    caricati.sort();
    EXPECT_EQ(caricati, (QStringList{"2", "3"}));
    // Saving after the load-back rewrites that record in place.
    frmMagazzino->txtNote->setText("riordinare");
    Comando("cmdSalva");
    // Still three records of Dimensione bytes: the save rewrote the loaded one instead of
    // appending.
    EXPECT_EQ(Contenuto().size(), 3 * Dimensione());
    // The record at the last loaded position, read with the article layout, carries the new note.
    EXPECT_EQ(Scheda(SchedaArticolo(), Record(caricati.last().toInt()).constData()).Campo("Note"), "riordinare");
}

TEST_F(ListeMagazzino, FindNextMovesThroughTheLinesHoldingTheKey)
{
    Archivio({{{"Codice", "A"}, {"Valore", "1,00"}, {"Descrizione", "rosso"}},
              {{"Codice", "B"}, {"Valore", "1,00"}},
              {{"Codice", "C"}, {"Valore", "1,00"}, {"Descrizione", "ROSSO"}}});
    Elenco<TfrmValoreTotale>("cmdWeb", [](TfrmValoreTotale* v) {
        const struct {
            const char* chiave;
            int riga;
        } passi[] = {{"rosso", 0}, {"rosso", 2}, {"Rosso", 0}, {"b ", 1}};
        for (const auto& p : passi) {
            v->txtTrova->setText(p.chiave);
            Clic(v->btnTrova);
            EXPECT_EQ(v->lstRecords->currentRow(), p.riga) << p.chiave;
        }
        Clic(v->btnChiudi);
    });
}
