/*
 * Drives the program through its windows by clicking the same controls a user would, then checks
 * which windows are visible and what the seam recorded: whether the program ended, which message
 * boxes appeared and which addresses were opened. Every test starts from the login window alone
 * and calls Accedi first when it needs the main window. Tiles open modules or menus. Closing a
 * module or menu in any way, whether by its close box, its exit icon or a remembered menu choice,
 * is expected to land on the main window, or on the catalogue family named by that choice. The
 * year menus also hand a four-digit year to their window.
 */
#include "Programma.h"

#include "platform/Controlli.h"
#include "shell/Avvio.h"

#include <QLabel>

namespace {

// One main-window tile: the suffix shared by its picture and its caption button, and the window
// the tile must open. The window name need not match the suffix, since Inventario opens
// frmMenuRiepilogo.
struct Riquadro {
    const char* comando;
    const char* finestra;
};

// Every tile of the main window, picture and caption button alike.
const Riquadro kRiquadri[] = {
    {"Clienti", "frmClienti"},         {"Fornitori", "frmFornitori"},     {"Magazzino", "frmMagazzino"},
    {"Inventario", "frmMenuRiepilogo"}, {"Catalogo", "frmMenuCatalogo"},  {"Chiamate", "frmMenuChiamate"},
    {"Preventivi", "frmPreventivi"},   {"Contratti", "frmContratti"},     {"Scadenzario", "frmScadenzario"},
    {"DDT", "frmMenuDDT"},
};

}  // namespace

class Navigazione : public Programma {};

TEST_F(Navigazione, StartingShowsOnlyTheLoginWindow)
{
    EXPECT_EQ(FinestreVisibili(), QStringList{"frmPassword"});
    EXPECT_EQ(frmPassword->windowTitle(), " Borvale Negozio 3.0 - Autenticazione");
}

TEST_F(Navigazione, EveryTileOpensItsWindowAndClosingItReturnsToTheMainWindow)
{
    Accedi();
    ASSERT_EQ(FinestreVisibili(), QStringList{"frmAvvio"});
    // Each tile is clicked twice, once as "img" plus the suffix and once as "btn" plus the suffix.
    // Twenty clicks in all, and each must open the same window.
    for (const auto& r : kRiquadri) {
        for (const char* prefisso : {"img", "btn"}) {
            SCOPED_TRACE(std::string(prefisso) + r.comando);
            Clic(Controllo<Immagine>(frmAvvio, (std::string(prefisso) + r.comando).c_str()));
            EXPECT_EQ(FinestreVisibili(), QStringList{r.finestra});
            Finestra(r.finestra)->close();   // the title bar's close box
            EXPECT_EQ(FinestreVisibili(), QStringList{"frmAvvio"});
        }
    }
    // No tile and no closed module may end the program; only the exit icon and closing the main
    // window do.
    EXPECT_FALSE(seam::ProgrammaTerminato());
}

TEST_F(Navigazione, TheExitIconEndsTheProgram)
{
    Accedi();
    Clic(Controllo<Immagine>(frmAvvio, "imgEsci"));
    EXPECT_TRUE(seam::ProgrammaTerminato());
}

TEST_F(Navigazione, ClosingTheMainWindowByItsTitleBarEndsTheProgram)
{
    Accedi();
    Finestra("frmAvvio")->close();
    EXPECT_TRUE(seam::ProgrammaTerminato());
}

TEST_F(Navigazione, TheLoginWindowsExitButtonEndsTheProgram)
{
    Clic(Controllo<QPushButton>(frmPassword, "cmdEsci"));
    EXPECT_TRUE(seam::ProgrammaTerminato());
    EXPECT_TRUE(FinestreVisibili().isEmpty());
}

TEST_F(Navigazione, TheLoginWindowCannotBeClosedByTheWindowManager)
{
    // The close request is ignored: the login window stays up and the program keeps running.
    Finestra("frmPassword")->close();
    EXPECT_EQ(FinestreVisibili(), QStringList{"frmPassword"});
    EXPECT_FALSE(seam::ProgrammaTerminato());
}

TEST_F(Navigazione, ACatalogueReachedThroughTheMenuReturnsToTheMainWindow)
{
    Accedi();
    Clic(Controllo<Immagine>(frmAvvio, "imgCatalogo"));
    auto* menu = Finestra("frmMenuCatalogo");
    // The menu records in lblMemory where it was reached from. Here that is "avvio", the main
    // window.
    EXPECT_EQ(Controllo<QLabel>(menu, "lblMemory")->text(), "avvio");
    Clic(Controllo<Immagine>(menu, "btnBagni"));
    EXPECT_EQ(FinestreVisibili(), QStringList{"frmCat_Bagni"});
    EXPECT_EQ(Finestra("frmCat_Bagni")->windowTitle(), " Borvale Negozio 3.0 - Catalogo bagni");
    Finestra("frmCat_Bagni")->close();
    // Closing a catalogue family returns to the main window, not to the catalogue menu it came
    // through.
    EXPECT_EQ(FinestreVisibili(), QStringList{"frmAvvio"});
}

TEST_F(Navigazione, EveryCatalogueFamilyHasItsWindow)
{
    Accedi();
    for (const QString& f : kCataloghi) {
        SCOPED_TRACE(f.toStdString());
        // The menu is reopened on every pass, because closing the family window left only the main
        // window visible.
        Clic(Controllo<Immagine>(frmAvvio, "imgCatalogo"));
        Clic(Controllo<Immagine>(Finestra("frmMenuCatalogo"), ("btn" + f).toLatin1().constData()));
        const QString finestra = "frmCat_" + f;
        EXPECT_EQ(FinestreVisibili(), QStringList{finestra});
        Finestra(finestra)->close();
    }
}

TEST_F(Navigazione, LeavingAMenuByItsExitOrCloseBoxShowsTheMainWindow)
{
    Accedi();
    for (const char* menu : {"frmMenuCatalogo", "frmMenuDDT", "frmMenuChiamate"}) {
        for (bool icona : {true, false}) {
            SCOPED_TRACE(std::string(menu) + (icona ? " exit icon" : " close box"));
            const char* riquadro = std::string(menu) == "frmMenuCatalogo" ? "imgCatalogo"
                                   : std::string(menu) == "frmMenuDDT"    ? "imgDDT"
                                                                          : "imgChiamate";
            Clic(Controllo<Immagine>(frmAvvio, riquadro));
            if (icona)
                Clic(Controllo<Immagine>(Finestra(menu), "imgEsci"));
            else
                Finestra(menu)->close();
            EXPECT_EQ(FinestreVisibili(), QStringList{"frmAvvio"});
        }
    }
}

namespace {
// The two year menus: the main window's tile, the menu, the window it opens and that window's archives.
struct MenuAnnuale {
    const char* riquadro;
    const char* menu;
    const char* finestra;
    const char* estensione;
    const char* titolo;   // the window's caption before the year
};
// Both year menus share the field and button names, so one table covers DDT and calls. Only the
// tile, the window, the archive extension and the caption differ.
const MenuAnnuale kMenuAnnuali[] = {
    {"imgDDT", "frmMenuDDT", "frmDDT", ".ddt", " Borvale Negozio 3.0 - Emissione DDT anno "},
    {"imgChiamate", "frmMenuChiamate", "frmChiamate", ".tel", " Borvale Negozio 3.0 - Registro chiamate anno "},
};
}  // namespace

TEST_F(Navigazione, TheYearMenusHandTheChosenYearToTheirWindow)
{
    Accedi();
    for (const auto& c : kMenuAnnuali) {
        SCOPED_TRACE(c.menu);
        Clic(Controllo<Immagine>(frmAvvio, c.riquadro));
        auto* anno = Controllo<QLineEdit>(Finestra(c.menu), "txtAnnoPreventivi");
        // The year field starts at the current year. The test overwrites it so that later checks
        // do not depend on the date.
        EXPECT_EQ(anno->text(), QString::number(QDate::currentDate().year()));
        anno->clear();
        QTest::keyClicks(anno, "2025");
        Clic(Controllo<QPushButton>(Finestra(c.menu), "btnApriPreventivi"));
        EXPECT_EQ(FinestreVisibili(), QStringList{c.finestra});
        // The window receives the year's archive path. Typing 2025 in the DDT menu gives
        // Percorso("2025.ddt").
        EXPECT_EQ(Controllo<QLabel>(Finestra(c.finestra), "lblFile")->text(), Percorso(QString("2025") + c.estensione));
        EXPECT_EQ(Finestra(c.finestra)->windowTitle(), QString(c.titolo) + "2025");
        Finestra(c.finestra)->close();
        EXPECT_EQ(FinestreVisibili(), QStringList{"frmAvvio"});
    }
    // The call register window keeps its year label after being closed, so the same window object
    // is reused rather than rebuilt.
    EXPECT_EQ(Controllo<QLabel>(Finestra("frmChiamate"), "lblAnnoRit")->text(), "2025");
}

TEST_F(Navigazione, AYearMenuRefusesAYearThatIsNotFourDigits)
{
    Accedi();
    Clic(Controllo<Immagine>(frmAvvio, "imgDDT"));
    auto* anno = Controllo<QLineEdit>(Finestra("frmMenuDDT"), "txtAnnoPreventivi");
    anno->clear();
    QTest::keyClicks(anno, "25");
    Clic(Controllo<QPushButton>(Finestra("frmMenuDDT"), "btnApriPreventivi"));
    // A refused year brings up one warning box, shown here as "title|text", and the menu stays
    // open. Two digits are not enough.
    EXPECT_EQ(Boxes(), std::vector<std::string>{"Warning|Attenzione: indicare l'anno solare utilizzando quattro cifre."});
    EXPECT_EQ(FinestreVisibili(), QStringList{"frmMenuDDT"});
}

TEST_F(Navigazione, AYearMenuTakesFourDigitsAndEnterTwiceOpensTheYear)
{
    Accedi();
    for (const auto& c : kMenuAnnuali) {
        SCOPED_TRACE(c.menu);
        Clic(Controllo<Immagine>(frmAvvio, c.riquadro));
        // Keyboard focus only moves inside the active window, so the menu is activated before
        // Enter is sent.
        QApplication::setActiveWindow(Finestra(c.menu));
        auto* anno = Controllo<QLineEdit>(Finestra(c.menu), "txtAnnoPreventivi");
        auto* apri = Controllo<QPushButton>(Finestra(c.menu), "btnApriPreventivi");
        anno->clear();
        QTest::keyClicks(anno, "20267");
        // Typing five digits leaves four: the fifth key is dropped, so 20267 becomes 2026.
        EXPECT_EQ(anno->text(), "2026");
        // Enter in the year reaches the button without opening; Enter on the button opens.
        QTest::keyClick(anno, Qt::Key_Return);
        EXPECT_TRUE(apri->hasFocus());
        EXPECT_EQ(FinestreVisibili(), QStringList{c.menu});
        QTest::keyClick(apri, Qt::Key_Return);
        EXPECT_EQ(FinestreVisibili(), QStringList{c.finestra});
        EXPECT_EQ(Controllo<QLabel>(Finestra(c.finestra), "lblFile")->text(), Percorso(QString("2026") + c.estensione));
        Finestra(c.finestra)->close();
    }
}

TEST_F(Navigazione, OpeningAModuleTwiceShowsTheSameWindowWithWhatItHeld)
{
    Accedi();
    Clic(Controllo<Immagine>(frmAvvio, "imgClienti"));
    QWidget* prima = Finestra("frmClienti");
    // A marker property set on the first window must survive closing it. Reopening through the
    // caption button must return the very same object.
    prima->setProperty("segno", 42);
    prima->close();
    Clic(Controllo<Immagine>(frmAvvio, "btnClienti"));
    EXPECT_EQ(Finestra("frmClienti"), prima);
    EXPECT_EQ(prima->property("segno").toInt(), 42);
}

TEST_F(Navigazione, TheSiteStripOpensTheWebSiteAndTheMainWindowStays)
{
    Accedi();
    Clic(Controllo<Immagine>(frmAvvio, "imgSito"));
    // The site strip opens one address and creates no window.
    EXPECT_EQ(seam::Aperture(), QStringList{"https://www.borvale-negozio.example"});
    EXPECT_EQ(FinestreVisibili(), QStringList{"frmAvvio"});
}

TEST_F(Navigazione, TheMainWindowShowsItsTilesAsCaptionedClickablePictures)
{
    Accedi();
    EXPECT_EQ(frmAvvio->windowTitle(), " Borvale Negozio 3.0");
    EXPECT_EQ(Controllo<Immagine>(frmAvvio, "btnDDT")->Didascalia(), "D.D.T.");
    // Caption buttons alternate like a chessboard, orange first.
    EXPECT_TRUE(Controllo<Immagine>(frmAvvio, "btnClienti")->Risorsa().contains("arancio"));
    EXPECT_TRUE(Controllo<Immagine>(frmAvvio, "btnFornitori")->Risorsa().contains("blu"));
    EXPECT_TRUE(Controllo<Immagine>(frmAvvio, "btnChiamate")->Risorsa().contains("blu"));
    EXPECT_TRUE(Controllo<Immagine>(frmAvvio, "btnPreventivi")->Risorsa().contains("arancio"));
    // Pictures get a pointing-hand cursor to show they are clickable.
    EXPECT_EQ(Controllo<QWidget>(frmAvvio, "imgClienti")->cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(Navigazione, AMenuChoiceNobodyKnowsLeadsBackToTheMainWindow)
{
    Accedi();
    // Each case is tile|menu|text for lblMemory. The text matches no family of that menu, so
    // closing the menu must fall back to the main window.
    for (const char* caso : {"imgCatalogo|frmMenuCatalogo|Camere", "imgDDT|frmMenuDDT|DDT", "imgChiamate|frmMenuChiamate|x"}) {
        const QStringList c = QString(caso).split('|');
        SCOPED_TRACE(caso);
        Clic(Controllo<Immagine>(frmAvvio, c[0].toLatin1().constData()));
        QWidget* menu = Finestra(c[1]);
        Controllo<QLabel>(menu, "lblMemory")->setText(c[2]);
        menu->close();
        EXPECT_EQ(FinestreVisibili(), QStringList{"frmAvvio"});
    }
}

TEST_F(Navigazione, AMenuChoiceIsTrimmedButComparedExactly)
{
    Accedi();
    Clic(Controllo<Immagine>(frmAvvio, "imgCatalogo"));
    // Blanks and tabs around the choice are stripped, so " cucine\t" opens frmCat_Cucine.
    Controllo<QLabel>(Finestra("frmMenuCatalogo"), "lblMemory")->setText(" cucine\t");
    Finestra("frmMenuCatalogo")->close();
    EXPECT_EQ(FinestreVisibili(), QStringList{"frmCat_Cucine"});
}
