/*
 * Drives the Inventario Merce menu and its list dialog. SetUp logs in and clicks the inventory
 * image on the main window. Each test writes Magazzino.pro through Archivio, then calls
 * Visualizza, which types a type filter and presses Visualizza with a callback already set to run
 * on the open TfrmRiepilogo. Every callback ends by clicking btnEsci. Leggi builds on Visualizza
 * to collect the title, total, count and lines. The checks cover filtering, the summed total and
 * its rounding, message boxes, printing, find-next and the way back to the main window.
 */
#include "Programma.h"
#include "Schede.h"

#include "archives/SchedaArticolo.h"
#include "platform/Controlli.h"
#include "shell/MenuRiepilogo.h"
#include "shell/Riepilogo.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

// Holds what the list dialog showed, copied while the dialog was still open.
struct Inventario {
    QString titolo, totale, conteggio;
    QStringList righe;
};
}  // namespace

class InventarioMerce : public Programma {
protected:
    void SetUp() override
    {
        Programma::SetUp();
        Accedi();
        Clic(Controllo<Immagine>(frmAvvio, "imgInventario"));
        // Makes the menu the active window, so that its focus, such as the hasFocus check on
        // txtTipologia, is real.
        QApplication::setActiveWindow(frmMenuRiepilogo);
    }

    void Archivio(const std::vector<Campi>& articoli) { ScriviArchivio(Percorso("Magazzino.pro"), SchedaArticolo(), articoli); }

    // Types the type in the menu, presses Visualizza and runs `azione` on the list.
    void Visualizza(const QString& tipologia, const std::function<void(TfrmRiepilogo*)>& azione)
    {
        frmMenuRiepilogo->txtTipologia->setText(tipologia);
        // The callback is set before the click, because the click is what opens the dialog the
        // callback acts on.
        PreparaDialogo<TfrmRiepilogo>([&](TfrmRiepilogo* d) { azione(d); });
        Clic(frmMenuRiepilogo->btnVisualizza);
    }

    Inventario Leggi(const QString& tipologia)
    {
        Inventario r;
        Visualizza(tipologia, [&](TfrmRiepilogo* l) {
            r.titolo = l->titTipologia->text();
            r.totale = l->lblTotale->text();
            r.conteggio = l->panInfo->text();
            for (int i = 0; i < l->lstRecords->count(); ++i)
                r.righe << l->lstRecords->item(i)->text();
            // Closes the dialog, so that Visualizza returns with the collected values in r.
            Clic(l->btnEsci);
        });
        return r;
    }
};

// The lines come sorted by code: A1 comes before L2, though L2 was written first. The code fills
// the first 30 columns, and the total is 100,00 + 0,10 = 100,10. No message box appears.
TEST_F(InventarioMerce, TheMenuStartsEmptyAndTheListShowsTheArticlesWithTheirValues)
{
    EXPECT_EQ(frmMenuRiepilogo->windowTitle(), " Borvale Negozio 3.0 - Inventario Merce");
    EXPECT_TRUE(frmMenuRiepilogo->txtTipologia->text().isEmpty());
    EXPECT_TRUE(frmMenuRiepilogo->txtTipologia->hasFocus());
    Archivio({{{"Codice", "L2"}, {"Marca", "Ferro"}, {"Modello", "Roma"}, {"Costo", "50,00"}, {"Giacenza", "2"},
               {"Valore", "100,00"}},
              {{"Codice", "A1"}, {"Costo", "0,05"}, {"Giacenza", "2"}, {"Valore", "0,10"}}});
    const Inventario i = Leggi("");
    EXPECT_EQ(i.righe, (QStringList{
                           QString::fromUtf8("A1                                                                        "
                                             "Costo: € 0,05          Giacenza: 2             Valore: € 0,10"),
                           QString::fromUtf8("L2                              Ferro Roma                                "
                                             "Costo: € 50,00         Giacenza: 2             Valore: € 100,00"),
                       }));
    EXPECT_EQ(i.titolo, "Tutti gli articoli in magazzino.");
    EXPECT_EQ(i.totale, QString::fromUtf8("€ 100,10"));
    EXPECT_EQ(i.conteggio, "Il presente inventario contiene 2 articoli.");
    EXPECT_TRUE(seam::Boxes().empty());
}

// "LETTI" matches "Letti" and "Divani letti" but not "Poltrone letto". A blanks-only filter counts
// as empty. " letti" keeps its leading blank for matching, so only "Divani letti" matches, while
// the title shows it trimmed. "è" does not match the stored non-ASCII byte, because only A to Z
// ignore case.
TEST_F(InventarioMerce, TheTypeFiltersBySubstringIgnoringTheCaseOfAToZ)
{
    Archivio({{{"Codice", "1"}, {"Tipologia", "Letti"}, {"Valore", "1,00"}},
              {{"Codice", "2"}, {"Tipologia", "Divani letti"}, {"Valore", "2,00"}},
              {{"Codice", "3"}, {"Valore", "4,00"}},
              {{"Codice", "4"}, {"Tipologia", "Armadi"}, {"Valore", "8,00"}},
              {{"Codice", "5"}, {"Tipologia", QByteArray("Poltrone letto \xC8")}, {"Valore", "16,00"}}});
    struct Caso {
        QString filtro;
        QStringList codici;
        QString titolo;
        QString totale;
    } casi[] = {
        {"", {"1", "2", "3", "4", "5"}, "Tutti gli articoli in magazzino.", QString::fromUtf8("€ 31,00")},
        {"   ", {"1", "2", "3", "4", "5"}, "Tutti gli articoli in magazzino.", QString::fromUtf8("€ 31,00")},
        {"LETTI", {"1", "2"}, "LETTI", QString::fromUtf8("€ 3,00")},
        {"letto", {"5"}, "letto", QString::fromUtf8("€ 16,00")},
        {" letti", {"2"}, "letti", QString::fromUtf8("€ 2,00")},
        {QString::fromUtf8("è"), {}, QString::fromUtf8("è"), QString::fromUtf8("€ 0,00")},
        {"sedie", {}, "sedie", QString::fromUtf8("€ 0,00")},
    };
    for (const auto& c : casi) {
        const Inventario i = Leggi(c.filtro);
        QStringList codici;
        for (const QString& r : i.righe)
            codici << r.left(30).trimmed();
        EXPECT_EQ(codici, c.codici) << c.filtro.toStdString();
        EXPECT_EQ(i.titolo, c.titolo) << c.filtro.toStdString();
        EXPECT_EQ(i.totale, c.totale) << c.filtro.toStdString();
        EXPECT_EQ(i.conteggio, QString("Il presente inventario contiene %1 articoli.").arg(c.codici.size()));
    }
}

// The last cases cover small values, negatives and empty values. 0,00001 + 0,00004 gives 0,0001 at
// four decimals. 1520,5 is shown with two decimals. A negative sum keeps its sign. An empty value
// adds nothing and raises no warning, as the empty box list at the end shows. An empty archive
// totals 0,00.
TEST_F(InventarioMerce, TotalsAreRoundedToFourDecimalsAndShowAtLeastTwo)
{
    struct Caso {
        std::vector<QByteArray> valori;
        QString totale;
    } casi[] = {
        {{"100,00", "0,10", "0,20"}, QString::fromUtf8("€ 100,30")},
        {{"5,00", "5,00"}, QString::fromUtf8("€ 10,00")},
        {{"1520,5"}, QString::fromUtf8("€ 1520,50")},
        {{"0,00001", "0,00004"}, QString::fromUtf8("€ 0,0001")},
        {{"-30,00", "10,00"}, QString::fromUtf8("€ -20,00")},
        {{"7,00", ""}, QString::fromUtf8("€ 7,00")},
        {{}, QString::fromUtf8("€ 0,00")},
    };
    for (const auto& c : casi) {
        std::vector<Campi> articoli;
        for (const QByteArray& v : c.valori)
            articoli.push_back({{"Codice", "X"}, {"Valore", v}});
        Archivio(articoli);
        const Inventario i = Leggi("");
        EXPECT_EQ(i.totale, c.totale);
        EXPECT_EQ(i.righe.size(), qsizetype(c.valori.size()));
    }
    EXPECT_TRUE(seam::Boxes().empty());
}

// The line with "dieci" shows the text as stored. The total is 10,00 + 2,50 = 12,50, and exactly
// one warning box appears.
TEST_F(InventarioMerce, AValueThatIsNotANumberIsListedAndTheWarningSaysTheTotalLeavesItOut)
{
    Archivio({{{"Codice", "A"}, {"Valore", "10,00"}},
              {{"Codice", "B"}, {"Valore", "dieci"}},
              {{"Codice", "C"}, {"Valore", "2,50"}}});
    const Inventario i = Leggi("");
    EXPECT_EQ(i.righe.size(), 3);
    EXPECT_TRUE(i.righe[1].endsWith(QString::fromUtf8("Valore: € dieci")));
    EXPECT_EQ(i.totale, QString::fromUtf8("€ 12,50"));
    EXPECT_EQ(i.conteggio, "Il presente inventario contiene 3 articoli.");
    EXPECT_EQ(Boxes(), std::vector<std::string>{
                           "Warning|Attenzione: il valore di alcuni articoli non è un numero valido.\r\n\r\nTali "
                           "articoli sono riportati nell'elenco ma non sono compresi nel valore totale."});
}

// Two of the articles share code A, and both are listed and counted: 3 × 5,00 = 15,00. Both visits
// press Stampa, so two reports are recorded even though the first list is empty.
TEST_F(InventarioMerce, PrintingAddsTheSeparatorAndTheTotalUnderTheLines)
{
    Archivio({{{"Codice", "B"}, {"Tipologia", "Letti"}, {"Valore", "5,00"}},
              {{"Codice", "A"}, {"Tipologia", "Letti"}, {"Valore", "5,00"}},
              {{"Codice", "A"}, {"Tipologia", "Letti"}, {"Valore", "5,00"}}});
    QStringList mostrate;
    Visualizza(" letti", [&](TfrmRiepilogo* l) {
        for (int i = 0; i < l->lstRecords->count(); ++i)
            mostrate << l->lstRecords->item(i)->text();
        Clic(l->btnStampa);
        Clic(l->btnEsci);
    });
    // " letti" holds a blank the stored types do not: nothing is listed.
    EXPECT_TRUE(mostrate.isEmpty());
    Visualizza("letti", [&](TfrmRiepilogo* l) {
        mostrate.clear();
        for (int i = 0; i < l->lstRecords->count(); ++i)
            mostrate << l->lstRecords->item(i)->text();
        Clic(l->btnStampa);
        Clic(l->btnEsci);
    });
    ASSERT_EQ(StampeRegistrate().size(), 2u);
    // The empty print still has a title, with the type trimmed, and a summary of the separator and
    // a 0,00 total.
    const PaginaPreparata& vuota = StampeRegistrate()[0].report.pagine.at(0);
    EXPECT_EQ(vuota.Voce("txtTitolo")->righe, QStringList{"Inventario merce - Tipologia: letti"});
    EXPECT_EQ(vuota.Voce("txtRiepilogo")->righe,
              (QStringList{"--------------------------", QString::fromUtf8("VALORE TOTALE: € 0,00")}));
    const PaginaPreparata& piena = StampeRegistrate()[1].report.pagine.at(0);
    ASSERT_EQ(mostrate.size(), 3);
    // The printed summary is exactly the lines on screen, followed by the separator and the total
    // line.
    const QStringList attese = mostrate + QStringList{"--------------------------",
                                                      QString::fromUtf8("VALORE TOTALE: € 15,00")};
    EXPECT_EQ(piena.Voce("txtRiepilogo")->righe, attese);
}

TEST_F(InventarioMerce, FindNextWorksOnTheListAndAnEmptyListSaysSoInAnInformationBox)
{
    // No archive is written first, so the list is empty and Trova answers with an information box
    // instead of searching.
    Visualizza("", [](TfrmRiepilogo* l) {
        l->txtTrova->setText("x");
        Clic(l->btnTrova);
        Clic(l->btnEsci);
    });
    EXPECT_EQ(Boxes(),
              std::vector<std::string>{"Information|Ricerca non applicabile: la lista non contiene nessuna voce."});
    EXPECT_TRUE(QFile::exists(Percorso("Magazzino.pro")));

    Archivio({{{"Codice", "A"}, {"Note", "x"}, {"Marca", "rossi"}},
              {{"Codice", "B"}},
              {{"Codice", "C"}, {"Modello", "ROSSI"}}});
    Visualizza("", [](TfrmRiepilogo* l) {
        const struct {
            const char* chiave;
            int riga;
        } passi[] = {{"rossi", 0}, {"rossi", 2}, {"ROSSI", 0}, {"b ", 1}, {"nessuno", 1}};
        for (const auto& p : passi) {
            l->txtTrova->setText(p.chiave);
            Clic(l->btnTrova);
            EXPECT_EQ(l->lstRecords->currentRow(), p.riga) << p.chiave;
        }
        Clic(l->btnEsci);
    });
}

// The wait label must be shown while the dialog is open and hidden once it closes. Its text is
// checked after closing, when it is hidden again.
TEST_F(InventarioMerce, TheWaitTextShowsWhileTheListIsOpenAndGoesWithIt)
{
    auto* attendere = frmMenuRiepilogo->lblAttendere;
    EXPECT_TRUE(attendere->isHidden());
    bool durante = false;
    Visualizza("", [&](TfrmRiepilogo* l) {
        durante = !attendere->isHidden();
        Clic(l->btnEsci);
    });
    EXPECT_TRUE(durante);
    EXPECT_TRUE(attendere->isHidden());
    EXPECT_EQ(attendere->text(), "Caricamento inventario in corso. Attendere...");
}

// lnkWeb and cmdWeb both open frmAliquoteIva, and imgGuida opens the help with the inventory
// title. Leaving through imgEsci shows only the main window, and opening the menu again clears the
// type typed before.
TEST_F(InventarioMerce, TheMenuOpensTheVatRatesAndTheHelpAndLeadsBackToTheMainWindow)
{
    QStringList aperti;
    seam::PreparaDialogo([&](QDialog* d) {
        aperti << d->objectName();
        Clic(Controllo<QPushButton>(d, "btnAnnulla"));
    });
    Clic(frmMenuRiepilogo->lnkWeb);
    seam::PreparaDialogo([&](QDialog* d) {
        aperti << d->objectName();
        Clic(Controllo<QPushButton>(d, "btnAnnulla"));
    });
    Clic(frmMenuRiepilogo->cmdWeb);
    QString titolo;
    seam::PreparaDialogo([&](QDialog* d) {
        aperti << d->objectName();
        titolo = Controllo<QLabel>(d, "lblTitolo")->text();
    });
    Clic(frmMenuRiepilogo->imgGuida);
    EXPECT_EQ(aperti, (QStringList{"frmAliquoteIva", "frmAliquoteIva", "frmGuida"}));
    EXPECT_EQ(titolo, "App Inventario Merce");

    frmMenuRiepilogo->txtTipologia->setText("letti");
    Clic(frmMenuRiepilogo->imgEsci);
    EXPECT_EQ(FinestreVisibili(), QStringList{"frmAvvio"});
    Clic(Controllo<Immagine>(frmAvvio, "imgInventario"));
    EXPECT_TRUE(frmMenuRiepilogo->txtTipologia->text().isEmpty());
}
