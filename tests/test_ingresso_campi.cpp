// Every field of the program, whatever its window, follows the conventions of the edits:
// entering it selects its whole text, so the first key typed replaces it, and leaves the window
// system's selection alone; an insertion that would make it longer than its maximum length is
// refused whole; a paste brings in its first line at the caret, as one undo step.
#include "Programma.h"

#include <QSignalSpy>

namespace {

struct CampoFinestra {
    const char* finestra;
    std::vector<Passo> strada;   // from the main window, and inside the window to the field's page
    const char* da;              // the field the click comes from
    const char* campo;
    const char* prima;           // what the field holds, set by code
    const char* dopo;            // after a click, "850" and Tab
    int massimo;                 // its maximum length
};

void PrintTo(const CampoFinestra& c, std::ostream* os) { *os << c.finestra << "." << c.campo; }

const std::vector<Passo> kVersoDDT = {
    {"frmAvvio", "imgDDT"}, {"frmMenuDDT", "txtAnnoPreventivi", "2025"}, {"frmMenuDDT", "btnApriPreventivi"}};

const CampoFinestra kCampi[] = {
    {"frmClienti", {{"frmAvvio", "imgClienti"}}, "txtCognome", "txtCapRes", "20100", "850", 5},
    {"frmMagazzino", {{"frmAvvio", "imgMagazzino"}}, "txtCosto", "txtPrezzo", "0,00", "850,00", 15},
    {"frmContratti",
     {{"frmAvvio", "imgContratti"}, {"frmContratti", "btnBeni"}},
     "txtQuant01", "txtPrezzoUni01", "12,50", "850,00", 15},
    {"frmDDT", kVersoDDT, "txtQuant01", "txtPrezzo01", "0,00", "850,00", 10},
    {"frmScadenzario", {{"frmAvvio", "imgScadenzario"}, {"frmScadenzario", "btnApri"}}, "txtOfficina", "txtCosto",
     "0,00", "850,00", 15},
    {"frmCat_Camere", {{"frmAvvio", "imgCatalogo"}, {"frmMenuCatalogo", "btnCamere"}}, "txtNome", "txtPrezzo",
     "1.200", "850,00", 15},
};

// Walks the user's way to the window and makes it the active one.
void Raggiungi(const char* nome, const std::vector<Passo>& strada, QWidget*& finestra)
{
    for (const Passo& p : strada) {
        QWidget* w = Finestra(QString::fromLatin1(p.finestra));
        ASSERT_TRUE(w);
        if (p.testo) {
            Controllo<QLineEdit>(w, p.controllo)->setText(QString::fromUtf8(p.testo));
        } else {
            QWidget* c = Controllo<QWidget>(w, p.controllo);
            ASSERT_TRUE(c);
            Clic(c);
        }
    }
    finestra = Finestra(QString::fromLatin1(nome));
    ASSERT_TRUE(finestra);
    QApplication::setActiveWindow(finestra);
    ASSERT_TRUE(QTest::qWaitForWindowActive(finestra, 2000));
}

// The mouse button releases that reach a widget.
class Rilasci : public QObject {
public:
    explicit Rilasci(QWidget* w) : QObject(w) { w->installEventFilter(this); }
    int conta = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonRelease)
            ++conta;
        return false;
    }
};

class IngressoCampi : public Programma, public ::testing::WithParamInterface<CampoFinestra> {
protected:
    void SetUp() override
    {
        Programma::SetUp();
        Accedi();
        Raggiungi(GetParam().finestra, GetParam().strada, finestra);
        ASSERT_FALSE(HasFatalFailure());
        da = Controllo<QLineEdit>(finestra, GetParam().da);
        campo = Controllo<QLineEdit>(finestra, GetParam().campo);
        ASSERT_TRUE(da && campo && campo->isVisible());
    }

    void IncollaDalMenu(const QString& appunti) { ::IncollaDalMenu(campo, appunti); }

    QWidget* finestra = nullptr;
    QLineEdit* da = nullptr;
    QLineEdit* campo = nullptr;
};

}  // namespace

TEST_P(IngressoCampi, AClickFromAnotherFieldSelectsTheWholeTextSoTheTypingReplacesIt)
{
    const CampoFinestra& c = GetParam();
    Clic(da);
    ASSERT_TRUE(da->hasFocus());
    campo->setText(QString::fromUtf8(c.prima));
    // Towards the right end: without the selection, the caret would land among the figures.
    QTest::mouseClick(campo, Qt::LeftButton, Qt::NoModifier, QPoint(campo->width() / 3, campo->height() / 2));
    ASSERT_TRUE(campo->hasFocus());
    EXPECT_EQ(campo->selectedText(), QString::fromUtf8(c.prima));
    QTest::keyClicks(campo, QStringLiteral("850"));
    QTest::keyClick(campo, Qt::Key_Tab);
    EXPECT_EQ(campo->text(), QString::fromUtf8(c.dopo));
    EXPECT_FALSE(campo->hasFocus());

    // A second click into the field that has the focus only places the caret.
    Clic(campo);
    EXPECT_EQ(campo->selectedText(), QString::fromUtf8(c.dopo));
    Clic(campo);
    EXPECT_FALSE(campo->hasSelectedText());
    // Tab back into it selects the whole text again, and so does the program moving the focus.
    da->setFocus();
    campo->setFocus();
    EXPECT_EQ(campo->selectedText(), campo->text());
}

TEST_P(IngressoCampi, TheClickThatEntersAFieldKeepsItsReleaseFromTheFieldAndTheSelectionOfTheWindowSystem)
{
    const CampoFinestra& c = GetParam();
    const bool selezione = QApplication::clipboard()->supportsSelection();
    if (selezione)
        QApplication::clipboard()->setText(QStringLiteral("beta"), QClipboard::Selection);
    Clic(da);
    campo->setText(QString::fromUtf8(c.prima));
    const Rilasci rilasci(campo);
    // The release would copy the whole text the click selected to the window system's selection.
    Clic(campo);
    ASSERT_TRUE(campo->hasFocus());
    EXPECT_EQ(campo->selectedText(), QString::fromUtf8(c.prima));
    EXPECT_EQ(rilasci.conta, 0);
    if (selezione)
        EXPECT_EQ(QApplication::clipboard()->text(QClipboard::Selection), "beta");
    // A click into the field that has the focus is the field's own, release and all.
    Clic(campo);
    EXPECT_EQ(rilasci.conta, 1);
    EXPECT_FALSE(campo->hasSelectedText());
}

TEST_P(IngressoCampi, AnInsertionOneCharacterTooLongLeavesTheFieldAsItWas)
{
    const CampoFinestra& c = GetParam();
    const QString pieno(c.massimo, u'9');
    Clic(campo);
    campo->setText(pieno.left(c.massimo - 1));
    campo->setCursorPosition(2);
    QSignalSpy cambi(campo, &QLineEdit::textChanged);

    // Two figures where one more fits: the paste is refused whole, not cut to fit.
    IncollaDalMenu(QStringLiteral("12"));
    EXPECT_EQ(campo->text(), pieno.left(c.massimo - 1));
    EXPECT_EQ(campo->cursorPosition(), 2);
    EXPECT_EQ(cambi.count(), 0);
    // One figure fits.
    IncollaDalMenu(QStringLiteral("1"));
    EXPECT_EQ(campo->text(), pieno.left(2) + "1" + pieno.left(c.massimo - 3));
    EXPECT_EQ(cambi.count(), 1);

    // The field full: a figure typed over one selected figure takes its place...
    campo->setSelection(0, 1);
    QTest::keyClick(campo, Qt::Key_7);
    const QString pieno7 = campo->text();
    EXPECT_EQ(pieno7, "7" + pieno.left(1) + "1" + pieno.left(c.massimo - 3));
    EXPECT_EQ(cambi.count(), 2);
    // ...two pasted over it are refused whole, the selection going; a figure typed at the
    // caret is refused too.
    campo->setSelection(0, 1);
    IncollaDalMenu(QStringLiteral("34"));
    EXPECT_EQ(campo->text(), pieno7);
    EXPECT_FALSE(campo->hasSelectedText());
    QTest::keyClick(campo, Qt::Key_5);
    EXPECT_EQ(campo->text(), pieno7);
    EXPECT_EQ(cambi.count(), 2);

    // A text set by the program is never cut.
    const QString lungo = pieno + QStringLiteral(",00");
    campo->setText(lungo);
    EXPECT_EQ(campo->text(), lungo);
}

INSTANTIATE_TEST_SUITE_P(Finestre, IngressoCampi, ::testing::ValuesIn(kCampi),
                         [](const ::testing::TestParamInfo<CampoFinestra>& i) {
                             return std::string(i.param.finestra + 3) + "_" + (i.param.campo + 3);
                         });

namespace {

// A paste in a window's own text field, the first line of the clipboard going in at the caret.
struct IncollaInFinestra {
    const char* finestra;
    std::vector<Passo> strada;
    const char* campo;
    const char* prima;      // set by code
    const char* digitato;   // then typed, at the end
    int cursore;            // where the caret then stands
    const char* appunti;
    const char* dopo;
    const char* annullato;  // after one Ctrl+Z
};

void PrintTo(const IncollaInFinestra& c, std::ostream* os) { *os << c.finestra << "." << c.campo; }

const IncollaInFinestra kIncolla[] = {
    {"frmClienti", {{"frmAvvio", "imgClienti"}}, "txtNote", "Mario Rossi", "", 0, "Mr\n", "MrMario Rossi",
     "Mario Rossi"},
    {"frmDDT", kVersoDDT, "txtNote", "", "abc", 3, "XY\nZ", "abcXY", "abc"},
};

class IncollaCampi : public Programma, public ::testing::WithParamInterface<IncollaInFinestra> {};

}  // namespace

TEST_P(IncollaCampi, APasteBringsInTheFirstLineAtTheCaretAndCtrlZTakesItBack)
{
    const IncollaInFinestra& c = GetParam();
    Accedi();
    QWidget* finestra = nullptr;
    Raggiungi(c.finestra, c.strada, finestra);
    ASSERT_FALSE(HasFatalFailure());
    auto* campo = Controllo<QLineEdit>(finestra, c.campo);
    ASSERT_TRUE(campo && campo->isVisible());
    Clic(campo);
    campo->setText(QString::fromUtf8(c.prima));
    QTest::keyClicks(campo, QString::fromUtf8(c.digitato));
    campo->setCursorPosition(c.cursore);
    QApplication::clipboard()->setText(QString::fromUtf8(c.appunti));
    QTest::keyClick(campo, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(campo->text(), QString::fromUtf8(c.dopo));
    QTest::keyClick(campo, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(campo->text(), QString::fromUtf8(c.annullato));

    // Where the window system keeps a selection, the middle button pastes its first line where
    // it points, even after a click that entered the field and selected its whole text.
    if (!QApplication::clipboard()->supportsSelection())
        return;
    QWidget* altrove = finestra->focusWidget() == campo ? finestra->nextInFocusChain() : finestra->focusWidget();
    altrove->setFocus();
    QApplication::clipboard()->setText(QStringLiteral("beta\ngamma"), QClipboard::Selection);
    const QString prima = campo->text();
    Clic(campo);
    ASSERT_EQ(campo->selectedText(), prima);
    QTest::keyClick(campo, Qt::Key_End);
    QTest::mouseClick(campo, Qt::MiddleButton, {}, QPoint(campo->width() - 4, campo->height() / 2));
    EXPECT_EQ(campo->text(), prima + "beta");
}

INSTANTIATE_TEST_SUITE_P(Finestre, IncollaCampi, ::testing::ValuesIn(kIncolla),
                         [](const ::testing::TestParamInfo<IncollaInFinestra>& i) {
                             return std::string(i.param.finestra + 3) + "_" + (i.param.campo + 3);
                         });
