/*
 * Checks the input conventions attached to Qt line edits and combos: key filters, refused
 * characters, Enter chains, text rules run at chosen moments, the length limit, paste and drop
 * handling, whole-text selection on entry, the two highlight styles, entry and exit handlers, and
 * hover hints. The fixture builds one window and stacks fields down it. Each case attaches its
 * conventions first and then calls Mostra, which shows and activates the window. The key helpers
 * send every event to whichever widget has the focus at that moment, so a key that moves the focus
 * redirects the keys after it.
 */
#include "Banco.h"

#include "common/Convenzioni.h"

#include "common/Testo.h"
#include "platform/ComboEdit.h"
#include "platform/Seam.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QDropEvent>
#include <QPushButton>
#include <QShortcut>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <vector>

namespace {

// Every key helper asks for the focus again before each event, so once Enter or Tab moves the
// focus, the following keys reach the new field.
QWidget* Fuoco() { return QApplication::focusWidget(); }

// Types the text into the focused field, one key press and release per character.
void Digita(const QString& testo)
{
    for (QChar c : testo) {
        // The key code is the character's upper-case code point, so 'a' gives Qt::Key_A (0x41)
        // while the text keeps the lower case. Characters such as 'è' or '€' get a code equal to
        // their code point rather than a named key.
        const auto tasto = Qt::Key(c.toUpper().unicode());
        // The target is looked up again for the release as well, so a press that moves the focus
        // sends its release to the new field.
        QTest::sendKeyEvent(QTest::Press, Fuoco(), tasto, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, Fuoco(), tasto, QString(c), Qt::NoModifier);
    }
}

void Premi(Qt::Key tasto, Qt::KeyboardModifiers modificatori = Qt::NoModifier)
{
    // keyClick sends both press and release with the given modifiers, so filters and release rules
    // both see the key.
    QTest::keyClick(Fuoco(), tasto, modificatori);
}

// A text dragged from elsewhere over the field and dropped at `punto`.
void Lascia(QWidget* campo, QPoint punto, const QMimeData& dati)
{
    // The drag-enter comes before the drop, in the same order a real drag would deliver them. No
    // drag-move or drag-leave is sent.
    QDragEnterEvent entra(punto, Qt::CopyAction, &dati, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(campo, &entra);
    QDropEvent lascia(punto, Qt::CopyAction, &dati, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(campo, &lascia);
}

// Renders the widget afresh each time, so the colour reflects its current focus state.
QColor Pixel(QWidget* w, QPoint p) { return w->grab().toImage().pixelColor(p); }

// Gives each case a 700×900 window whose children are fields added one per slot down its left
// side.
class ConvenzioniCampi : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each message passed to the seam callback becomes a non-fatal failure of the running
        // case. TearDown switches the callback off again.
        seam::Attiva([](const QString& cosa) { ADD_FAILURE() << cosa.toStdString(); });
        finestra.setObjectName(QStringLiteral("frmProva"));
        finestra.resize(700, 900);
        // Being created first, this field takes the focus when the window opens; Mostra asserts
        // this, and several cases move the focus back here to leave another field.
        inizio = Campo(QStringLiteral("txtInizio"));  // takes the focus when the window opens
    }
    void TearDown() override { seam::Disattiva(); }

    // Adds a 200×28 edit at y = 20 + 36·n, where n is the slot count. For example, the third field
    // sits at y = 92. The 8 px gap between rows leaves room for a 4 px highlight margin on each
    // side.
    QLineEdit* Campo(const QString& nome)
    {
        auto* e = new QLineEdit(&finestra);
        e->setObjectName(nome);
        // The slot counter is incremented here, so fields and combos share one column and never
        // overlap.
        e->setGeometry(20, 20 + 36 * m_campi++, 200, 28);
        e->show();
        return e;
    }

    // Uses the same slot counter as Campo. The items are added after show().
    ComboEdit* Combo(const QString& nome, const QStringList& voci)
    {
        auto* c = new ComboEdit(&finestra);
        c->setObjectName(nome);
        c->setGeometry(20, 20 + 36 * m_campi++, 200, 28);
        c->show();
        for (const QString& v : voci)
            c->addItem(v);
        return c;
    }

    // Shows the window, activates it and waits up to 2000 ms. It then requires the first field to
    // hold the focus, so every case starts from a known focus.
    void Mostra()
    {
        finestra.show();
        QApplication::setActiveWindow(&finestra);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&finestra, 2000));
        ASSERT_EQ(Fuoco(), inizio);
    }

    // Parent of every field, shortcut and label a case creates, so all of them are destroyed with
    // the fixture.
    QWidget finestra;
    QLineEdit* inizio = nullptr;
    // Number of slots already taken by Campo and Combo.
    int m_campi = 0;
};

// Lets the table rows below name a typing filter; Applica maps each value to its filter function.
enum class Regola { Importo, Cifre, Alfanumerico };

void Applica(Regola r, QLineEdit* campo)
{
    switch (r) {
    case Regola::Importo:
        FiltroImporto(campo);
        break;
    case Regola::Cifre:
        FiltroCifre(campo);
        break;
    case Regola::Alfanumerico:
        FiltroAlfanumerico(campo);
        break;
    }
}

}  // namespace

// A case sets a start text, types characters, presses one key and types again. In the table, the
// Importo filter keeps digits and commas and drops '.', '-', blanks and letters, while the caret
// keys, Backspace, Home and Ctrl+A still work. Ctrl+V, Shift+Insert, Ctrl+Z and Escape are
// swallowed: with start text "12", typing "3" then Ctrl+Z still leaves "123". Shift+Left selects
// the "2", so typing "3" replaces it and gives "13".
TEST_F(ConvenzioniCampi, TypingFiltersLetThroughOnlyTheirKeysAndSwallowedKeysChangeNothing)
{
    struct Caso {
        Regola regola;
        QString inizio;     // set by code, the caret then put at the end
        QString digitato;
        Qt::Key tasto;      // pressed after the typing; Key_unknown for none
        Qt::KeyboardModifiers modificatori;
        QString poi;        // typed after the key
        QString atteso;
    };
    // Key_unknown marks a row that presses no key between the two typed strings.
    const auto nessuno = Qt::Key_unknown;
    const std::vector<Caso> casi = {
        {Regola::Importo, "", "1.5", nessuno, {}, "", "15"},
        {Regola::Importo, "", "-3", nessuno, {}, "", "3"},
        {Regola::Importo, "", "1,2,3", nessuno, {}, "", "1,2,3"},
        {Regola::Importo, "", "7 a+€x", nessuno, {}, "", "7"},
        {Regola::Importo, "12", "", Qt::Key_Backspace, {}, "", "1"},
        {Regola::Importo, "12", "", Qt::Key_Left, {}, "3", "132"},
        {Regola::Importo, "12", "", Qt::Key_Left, Qt::ShiftModifier, "3", "13"},
        {Regola::Importo, "12", "", Qt::Key_Home, {}, "3", "123"},
        {Regola::Importo, "12", "", Qt::Key_A, Qt::ControlModifier, "5", "125"},
        {Regola::Importo, "12", "", Qt::Key_V, Qt::ControlModifier, "", "12"},
        {Regola::Importo, "12", "", Qt::Key_Insert, Qt::ShiftModifier, "", "12"},
        {Regola::Importo, "12", "3", Qt::Key_Z, Qt::ControlModifier, "", "123"},
        {Regola::Importo, "12", "", Qt::Key_Escape, {}, "", "12"},
        {Regola::Cifre, "", "1,5", nessuno, {}, "", "15"},
        {Regola::Cifre, "", "12ab", nessuno, {}, "", "12"},
        {Regola::Cifre, "", QStringLiteral("\u0663"), nessuno, {}, "", ""},
        {Regola::Cifre, "", "", Qt::Key_5, Qt::KeypadModifier, "", "5"},
        {Regola::Cifre, "9", "", Qt::Key_5, Qt::AltModifier, "", "9"},
        {Regola::Cifre, "123", "", Qt::Key_Left, {}, "4", "1243"},
        {Regola::Alfanumerico, "", QStringLiteral("aB3è-_ z"), nessuno, {}, "", "aB3z"},
        {Regola::Alfanumerico, "", QStringLiteral("ÀÃ.9"), nessuno, {}, "", "9"},
        {Regola::Alfanumerico, "AB", "", Qt::Key_Home, {}, "c", "ABc"},
    };
    Mostra();
    // Puts "99" on the clipboard so that the paste rows have a text the filter must refuse.
    QApplication::clipboard()->setText(QStringLiteral("99"));
    for (const Caso& c : casi) {
        // Each row gets a fresh field in the next slot, so no filter stacks on a field that
        // already has one.
        QLineEdit* campo = Campo(QStringLiteral("txtCampo"));
        Applica(c.regola, campo);
        // The text is set before the focus arrives, and entering a field selects its whole text.
        // end(false) then drops that selection and puts the caret after the last character, so
        // typing appends instead of replacing.
        campo->setText(c.inizio);
        campo->setFocus();
        campo->end(false);
        Digita(c.digitato);
        // Rows with no key skip the press, and the second typed string goes straight after the
        // first.
        if (c.tasto != nessuno)
            Premi(c.tasto, c.modificatori);
        Digita(c.poi);
        EXPECT_EQ(campo->text(), c.atteso) << "start " << qPrintable(c.inizio) << ", typed " << qPrintable(c.digitato)
                                           << ", key " << c.tasto << ", then " << qPrintable(c.poi);
    }
}

// A Ctrl+S shortcut on the window counts its activations. In the digits field the filter swallows
// the key, so the shortcut does not fire and the text does not change. The plain field carries
// only an Enter chain to the digits field, so Ctrl+S reaches the shortcut there.
TEST_F(ConvenzioniCampi, AKeySwallowedByAFilterTriggersNoShortcutOfTheWindowWhileOtherFieldsLeaveShortcutsAlone)
{
    int salvataggi = 0;
    auto* salva = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), &finestra);
    QObject::connect(salva, &QShortcut::activated, [&] { ++salvataggi; });
    QLineEdit* cifre = Campo(QStringLiteral("txtCifre"));
    FiltroCifre(cifre);
    QLineEdit* libero = Campo(QStringLiteral("txtLibero"));
    CatenaInvio(libero, cifre);
    Mostra();

    cifre->setFocus();
    QSignalSpy cambi(cifre, &QLineEdit::textChanged);
    Premi(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(salvataggi, 0);
    EXPECT_EQ(cambi.count(), 0);

    libero->setFocus();
    Premi(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(salvataggi, 1);
}

// Each row types one character into a fresh field with the given variant. Ditta lets '&' through,
// SenzaGrado lets '°' through, and the '€' sign passes in every variant. Several accented letters
// are refused, while others such as 'Ã', 'Å', 'ß' and 'ø' are accepted.
TEST_F(ConvenzioniCampi, RefusedCharactersDependOnTheVariantAndTheEuroSignAlwaysPasses)
{
    using V = VarianteVietati;
    struct Caso {
        V variante;
        QString carattere;
        bool inserito;
    };
    const std::vector<Caso> casi = {
        {V::Normale, QStringLiteral("è"), false},      {V::Normale, QStringLiteral("€"), true},
        {V::Normale, QStringLiteral("&"), false},      {V::Ditta, QStringLiteral("&"), true},
        {V::SenzaGrado, QStringLiteral("&"), false},   {V::Normale, QStringLiteral("°"), false},
        {V::Ditta, QStringLiteral("°"), false},        {V::SenzaGrado, QStringLiteral("°"), true},
        {V::SenzaGrado, QStringLiteral("è"), false},   {V::Ditta, QStringLiteral("È"), false},
        {V::Normale, QStringLiteral("/"), false},      {V::Normale, QStringLiteral("<"), false},
        {V::Normale, QStringLiteral(">"), false},      {V::Normale, QStringLiteral("£"), false},
        {V::Normale, QStringLiteral("Ö"), false},      {V::Normale, QStringLiteral("ü"), false},
        {V::Normale, QStringLiteral("ñ"), false},      {V::Normale, QStringLiteral("Ç"), false},
        {V::Normale, QStringLiteral("Ã"), true},       {V::Normale, QStringLiteral("Å"), true},
        {V::Normale, QStringLiteral("ß"), true},       {V::Normale, QStringLiteral("ø"), true},
        {V::Normale, QStringLiteral("ÿ"), true},       {V::Normale, QStringLiteral("a"), true},
        {V::Normale, QStringLiteral("'"), true},       {V::Normale, QStringLiteral("\""), true},
        {V::Normale, QStringLiteral("\\"), true},      {V::Normale, QStringLiteral(" "), true},
        {V::Normale, QStringLiteral("§"), true},       {V::Normale, QStringLiteral("Ł"), true},
    };
    Mostra();
    for (const Caso& c : casi) {
        QLineEdit* campo = Campo(QStringLiteral("txtDescrizione"));
        // A null second argument gives the field no Enter successor, so only the refused-character
        // rule applies here.
        CaratteriVietati(campo, nullptr, c.variante);
        campo->setFocus();
        Digita(c.carattere);
        EXPECT_EQ(campo->text(), c.inserito ? c.carattere : QString())
            << qPrintable(c.carattere) << " in variant " << int(c.variante);
    }
}

// Tries every 16-bit code unit against each variant. Normale refuses 51 of them and the highest is
// 252, so every refused code is below 256. Ditta and SenzaGrado each refuse one fewer, 50. 0x80 is
// refused while the euro sign U+20AC is not; a later case relies on this to tell them apart.
TEST(ConvenzioniTabella, TheRefusedListHoldsFiftyOneCodesAllBelow256AndEachVariantDropsOne)
{
    std::vector<int> normale;
    int ditta = 0, senzaGrado = 0;
    for (int u = 0; u <= 0xFFFF; ++u) {
        if (CarattereVietato(QChar(char16_t(u)), VarianteVietati::Normale))
            normale.push_back(u);
        ditta += CarattereVietato(QChar(char16_t(u)), VarianteVietati::Ditta);
        senzaGrado += CarattereVietato(QChar(char16_t(u)), VarianteVietati::SenzaGrado);
    }
    EXPECT_EQ(normale.size(), 51u);
    EXPECT_EQ(ditta, 50);
    EXPECT_EQ(senzaGrado, 50);
    EXPECT_EQ(normale.back(), 252);
    EXPECT_TRUE(CarattereVietato(QChar(0x80), VarianteVietati::Normale));
    EXPECT_FALSE(CarattereVietato(QChar(0x20AC), VarianteVietati::Normale));
}

// An input-method commit delivers text without key events, yet it is filtered character by
// character all the same.
TEST_F(ConvenzioniCampi, CharactersComposedByAnInputMethodMeetTheSameFilters)
{
    QLineEdit* descrizione = Campo(QStringLiteral("txtDescrizione"));
    CaratteriVietati(descrizione, nullptr);
    QLineEdit* cifre = Campo(QStringLiteral("txtCifre"));
    FiltroCifre(cifre);
    Mostra();

    const auto componi = [](QLineEdit* campo, const QString& testo) {
        campo->setFocus();
        QInputMethodEvent e;
        e.setCommitString(testo);
        QApplication::sendEvent(campo, &e);
    };
    componi(descrizione, QStringLiteral("è"));
    EXPECT_EQ(descrizione->text(), "");
    // Of "ã€" followed by 0x80, only 0x80 is refused, so "ã€" stays. This matches the table scan
    // above.
    componi(descrizione, QStringLiteral("ã€") + QChar(0x80));
    EXPECT_EQ(descrizione->text(), QStringLiteral("ã€"));
    // The commit "1a2" loses only its letter under the digits filter.
    componi(cifre, QStringLiteral("1a2"));
    EXPECT_EQ(cifre->text(), "12");
}

// Five fields, each with an Enter successor or none. Return from cognome moves to nome and still
// emits returnPressed once. Keypad Enter from nome reaches prezzo, and prezzo's successor wraps
// back to cognome. With no successor, an amount filter swallows Enter: the focus stays and
// returnPressed is not emitted. The refused-character rule lets Enter through to the edit instead,
// so returnPressed fires although the focus stays.
TEST_F(ConvenzioniCampi, EnterMovesToTheSuccessorEvenFromAnEmptyFieldAndStillReachesTheField)
{
    QLineEdit* cognome = Campo(QStringLiteral("txtCognome"));
    QLineEdit* nome = Campo(QStringLiteral("txtNome"));
    QLineEdit* prezzo = Campo(QStringLiteral("txtPrezzo"));
    QLineEdit* quantita = Campo(QStringLiteral("txtQuant01"));
    QLineEdit* descrizione = Campo(QStringLiteral("txtDescBene01"));
    CatenaInvio(cognome, nome);
    CaratteriVietati(nome, prezzo);
    FiltroImporto(prezzo, cognome);
    FiltroImporto(quantita);
    CaratteriVietati(descrizione, nullptr);
    Mostra();

    QSignalSpy invioCognome(cognome, &QLineEdit::returnPressed);
    cognome->setFocus();
    Premi(Qt::Key_Return);
    EXPECT_EQ(Fuoco(), nome);
    EXPECT_EQ(invioCognome.count(), 1);
    // Keypad Enter must carry KeypadModifier, as a real keypad key does; the chain treats it like
    // Return.
    Premi(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(Fuoco(), prezzo);
    Premi(Qt::Key_Return);
    EXPECT_EQ(Fuoco(), cognome);

    // Without a step a filter swallows Enter; the refused characters let it pass.
    QSignalSpy invioQuantita(quantita, &QLineEdit::returnPressed);
    quantita->setFocus();
    Premi(Qt::Key_Return);
    EXPECT_EQ(Fuoco(), quantita);
    EXPECT_EQ(invioQuantita.count(), 0);
    QSignalSpy invioDescrizione(descrizione, &QLineEdit::returnPressed);
    descrizione->setFocus();
    Premi(Qt::Key_Return);
    EXPECT_EQ(Fuoco(), descrizione);
    EXPECT_EQ(invioDescrizione.count(), 1);
}

// Tab must leave every kind of filtered field, including an amount field with a change callback
// and a combo locked to its list. A combo's focus lands on its inner line edit, which is why the
// expected order holds giorno->lineEdit().
TEST_F(ConvenzioniCampi, TabLeavesEveryFilteredFieldAndShiftTabComesBack)
{
    QLineEdit* cifre = Campo(QStringLiteral("txtCifre"));
    FiltroCifre(cifre);
    QLineEdit* importo = Campo(QStringLiteral("txtImporto"));
    FiltroImporto(importo, nullptr, [] {});
    QLineEdit* codice = Campo(QStringLiteral("txtCodice"));
    FiltroAlfanumerico(codice);
    QLineEdit* nome = Campo(QStringLiteral("txtNome"));
    CaratteriVietati(nome, nullptr);
    ComboEdit* giorno = Combo(QStringLiteral("txtGiorno"), {"01", "02"});
    FiltroSoloElenco(giorno, nullptr, SoloElenco::Bloccato);
    QLineEdit* ultimo = Campo(QStringLiteral("txtUltimo"));
    Mostra();

    const std::vector<QWidget*> ordine = {cifre, importo, codice, nome, giorno->lineEdit(), ultimo};
    cifre->setFocus();
    for (size_t i = 1; i < ordine.size(); ++i) {
        Premi(Qt::Key_Tab);
        EXPECT_EQ(Fuoco(), ordine[i]) << "after Tab number " << i;
    }
    for (size_t i = ordine.size() - 1; i > 0; --i) {
        // Qt delivers Shift+Tab as Key_Backtab with the Shift modifier, so both are sent together.
        Premi(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(Fuoco(), ordine[i - 1]) << "after Shift+Tab from " << i;
    }
}

// Trace of the quantity callback: typing "2" makes 1 call, the swallowed "." makes 2, Return makes
// 3, Home makes 4 and Backspace makes 5. The callback therefore runs on every key press, including
// swallowed ones, and each run empties the total field. The menu key and Tab leave the count at 5.
// On the VAT-rate field, Return runs its callback once and moves to note.
TEST_F(ConvenzioniCampi, ADocumentRowEmptiesItsResultsOnEveryKeyPressButTab)
{
    QLineEdit* quantita = Campo(QStringLiteral("txtQuant01"));
    QLineEdit* totale = Campo(QStringLiteral("txtPrezzoTot01"));
    QLineEdit* percIva = Campo(QStringLiteral("txtPercIva"));
    QLineEdit* note = Campo(QStringLiteral("txtNote"));
    int svuotamenti = 0;
    FiltroImporto(quantita, nullptr, [&] {
        ++svuotamenti;
        totale->clear();
    });
    int totaliVuoti = 0;
    FiltroImporto(percIva, note, [&] { ++totaliVuoti; });
    Mostra();

    quantita->setFocus();
    // The total is refilled before each key so that its emptying can be seen again.
    totale->setText(QStringLiteral("10,00"));
    Digita(QStringLiteral("2"));
    EXPECT_EQ(totale->text(), "");
    totale->setText(QStringLiteral("10,00"));
    Digita(QStringLiteral("."));
    EXPECT_EQ(totale->text(), "");
    Premi(Qt::Key_Return);
    Premi(Qt::Key_Home);
    Premi(Qt::Key_Backspace);
    EXPECT_EQ(svuotamenti, 5);
    EXPECT_EQ(quantita->text(), "");
    // The context-menu key opens the field's menu: no key rule sees it.
    Premi(Qt::Key_Menu);
    EXPECT_EQ(svuotamenti, 5);
    Premi(Qt::Key_Tab);
    EXPECT_EQ(svuotamenti, 5);

    percIva->setFocus();
    Premi(Qt::Key_Return);
    EXPECT_EQ(totaliVuoti, 1);
    EXPECT_EQ(Fuoco(), note);
}

// ForzaMaiuscolo at the typing moment shows each letter as a capital as soon as it is typed, and a
// blank typed at the end disappears: "m r" gives "RSSMR". Two Left presses put the caret between
// "RSS" and "MR". A blank typed there sits inside the text, so it stays, giving "RSS XMR" with the
// caret at 5.
TEST_F(ConvenzioniCampi, LowerCaseLettersTypedIntoAFiscalCodeShowAsCapitalsAtOnceAndEndBlanksVanish)
{
    QLineEdit* codFisc = Campo(QStringLiteral("txtCodFisc"));
    ForzaMaiuscolo(codFisc, Momento::Digitazione);
    Mostra();
    codFisc->setFocus();

    QStringList visti;
    for (QChar c : QStringLiteral("rss")) {
        Digita(QString(c));
        visti << codFisc->text();
    }
    EXPECT_EQ(visti, QStringList({"R", "RS", "RSS"}));
    Digita(QStringLiteral(" "));
    EXPECT_EQ(codFisc->text(), "RSS");
    Digita(QStringLiteral("m r"));
    EXPECT_EQ(codFisc->text(), "RSSMR");

    // A blank typed between two characters stays, and the caret stays where the user typed.
    Premi(Qt::Key_Left);
    Premi(Qt::Key_Left);
    Digita(QStringLiteral(" x"));
    EXPECT_EQ(codFisc->text(), "RSS XMR");
    EXPECT_EQ(codFisc->cursorPosition(), 5);

    // Text set by code is not typing.
    codFisc->setText(QStringLiteral(" abc "));
    EXPECT_EQ(codFisc->text(), " abc ");
}

TEST_F(ConvenzioniCampi, TextRulesRunAtTheMomentsEachFieldNames)
{
    struct Caso {
        const char* storia;
        std::function<void(QLineEdit*)> regola;
        QString perCodice;   // set by code before entering
        QString digitato;
        QString dopoDigitato;
        QString dopoRilascioDiUnaFreccia;
        QString dopoUscita;
    };
    const std::vector<Caso> casi = {
        {"capitals at release only (supplier province, schedule fiscal code)",
         [](QLineEdit* c) { ForzaMaiuscolo(c, Momento::Rilascio); }, " rm", "", " rm", "RM", "RM"},
        {"capitals at release without trimming (customer's sex)",
         [](QLineEdit* c) { ForzaMaiuscolo(c, Momento::Rilascio, false); }, "", " m", " M", " M", " M"},
        {"capitals while typing and on leaving (customer province)",
         [](QLineEdit* c) { ForzaMaiuscolo(c, Momento::Digitazione | Momento::Uscita); }, "mi ", "", "mi ", "mi ",
         "MI"},
        {"blanks trimmed while typing (certified e-mail)", [](QLineEdit* c) { TogliSpazi(c, Momento::Digitazione); },
         "", " a b@c.it ", "ab@c.it", "ab@c.it", "ab@c.it"},
        {"blanks trimmed at release and on leaving (e-mail)",
         [](QLineEdit* c) { TogliSpazi(c, Momento::Rilascio | Momento::Uscita); }, "", " x@y.it", "x@y.it", "x@y.it",
         "x@y.it"},
        {"blanks trimmed on leaving only", [](QLineEdit* c) { TogliSpazi(c, Momento::Uscita); }, " x@y.it ", "", " x@y.it ",
         " x@y.it ", "x@y.it"},
    };
    // A field to move the focus to, so that each rule's leaving moment runs.
    QLineEdit* altrove = Campo(QStringLiteral("txtAltrove"));
    Mostra();
    for (const Caso& c : casi) {
        QLineEdit* campo = Campo(QStringLiteral("txtCampo"));
        // Each row's rule goes on a fresh field, so the rows do not affect one another.
        c.regola(campo);
        campo->setText(c.perCodice);
        campo->setFocus();
        EXPECT_EQ(campo->text(), c.perCodice) << c.storia;
        Digita(c.digitato);
        EXPECT_EQ(campo->text(), c.dopoDigitato) << c.storia;
        Premi(Qt::Key_Right);
        EXPECT_EQ(campo->text(), c.dopoRilascioDiUnaFreccia) << c.storia;
        altrove->setFocus();
        EXPECT_EQ(campo->text(), c.dopoUscita) << c.storia;
    }
}

// With a limit of 5, typing "123456" keeps "12345". A code-set "99999,00" is longer than the limit
// and is kept whole. Typing into it is refused without a textChanged signal, while Backspace may
// still shorten it. Selecting all makes room, so a typed "7" replaces the whole text.
TEST_F(ConvenzioniCampi, TheLengthLimitBindsTypingAndPastingButNeverTextSetByCode)
{
    QLineEdit* prezzo = Campo(QStringLiteral("txtPrezzo"));
    LunghezzaMassima(prezzo, 5);
    QLineEdit* cap = Campo(QStringLiteral("txtCapRes"));
    LunghezzaMassima(cap, 5);
    FiltroCifre(cap);
    Mostra();

    prezzo->setFocus();
    Digita(QStringLiteral("123456"));
    EXPECT_EQ(prezzo->text(), "12345");

    prezzo->setText(QStringLiteral("99999,00"));
    EXPECT_EQ(prezzo->text(), "99999,00");
    QSignalSpy cambi(prezzo, &QLineEdit::textChanged);
    Digita(QStringLiteral("1"));
    EXPECT_EQ(prezzo->text(), "99999,00");
    EXPECT_EQ(cambi.count(), 0);
    Premi(Qt::Key_Backspace);
    EXPECT_EQ(prezzo->text(), "99999,0");

    // A selection to replace makes room.
    prezzo->setText(QStringLiteral("12345"));
    Premi(Qt::Key_A, Qt::ControlModifier);
    Digita(QStringLiteral("7"));
    EXPECT_EQ(prezzo->text(), "7");

    // A paste that fits goes in whole; one that does not is refused whole, never cut to fit:
    // nothing inserted, the selection gone, the caret and the change handlers left alone.
    struct Caso {
        const char* prima;
        int selezione, lunghezza;   // the caret at selezione when lunghezza is 0
        const char* appunti;
        bool daTastiera;            // Ctrl+V, else the context menu's Paste
        const char* dopo;
        int cursore;
    };
    // Worked rows: "12" with the caret at 2 plus "abc" gives 5 characters, which fits, so the
    // result is "12abc" with the caret at 5. Plus "abcd" it would be 6, so nothing changes and the
    // caret stays at 2. Replacing the selected ",00" of "99999,00" with "abc" would give 8, so the
    // row is refused, yet the selection still disappears and the caret lands at 8. "12345" fully
    // selected plus "abcde" replaces 5 characters with 5, so it fits.
    const Caso casi[] = {
        {"12", 2, 0, "abc", true, "12abc", 5},
        {"12", 1, 0, "abc", false, "1abc2", 4},
        {"12", 2, 0, "abcd", true, "12", 2},
        {"12", 1, 0, "abcd", false, "12", 1},
        {"12345", 0, 5, "abcde", false, "abcde", 5},
        {"12345", 0, 5, "abcdef", true, "12345", 5},
        {"99999,00", 5, 3, "abc", false, "99999,00", 8},
        {"99999,00", 5, 3, "a", true, "99999,00", 8},
        {"1234", 0, 2, "abcd", false, "1234", 2},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.prima) + " + " + c.appunti);
        prezzo->setText(QString::fromUtf8(c.prima));
        // A zero length means a bare caret, as the field comment on lunghezza says.
        if (c.lunghezza)
            prezzo->setSelection(c.selezione, c.lunghezza);
        else
            prezzo->setCursorPosition(c.selezione);
        cambi.clear();
        if (c.daTastiera) {
            QApplication::clipboard()->setText(QString::fromUtf8(c.appunti));
            Premi(Qt::Key_V, Qt::ControlModifier);
        } else {
            IncollaDalMenu(prezzo, QString::fromUtf8(c.appunti));
        }
        EXPECT_EQ(prezzo->text(), c.dopo);
        EXPECT_EQ(prezzo->cursorPosition(), c.cursore);
        EXPECT_FALSE(prezzo->hasSelectedText());
        // A refused paste leaves the text equal to its start value and so must emit no change; an
        // accepted one emits exactly one.
        EXPECT_EQ(cambi.count(), prezzo->text() == c.prima ? 0 : 1);
    }
    // Any other way in (the edit's own paste, a drop) is refused whole as well.
    prezzo->setText(QStringLiteral("12"));
    cambi.clear();
    QApplication::clipboard()->setText(QStringLiteral("abcd"));
    // QLineEdit's own paste() goes around both the key and the menu, and it is refused whole all
    // the same.
    prezzo->paste();
    EXPECT_EQ(prezzo->text(), "12");
    EXPECT_EQ(cambi.count(), 0);

    cap->setFocus();
    // The limit and the digits filter act together: "201001" keeps its first five digits.
    Digita(QStringLiteral("201001"));
    EXPECT_EQ(cap->text(), "20100");
}

// Only the text before the first line break counts. "uno\r\ndue" pasted at caret 1 of "ab" gives
// "aunob" with the caret at 4 and one textChanged. A paste whose first line is empty changes
// nothing here, where there is no selection. Against a limit of 5, "123" fits, while "456" on top
// of it would make 6 and is refused whole.
TEST_F(ConvenzioniCampi, APastedTextKeepsOnlyItsFirstLine)
{
    QLineEdit* note = Campo(QStringLiteral("txtNote"));
    CaratteriVietati(note, nullptr);
    QLineEdit* prezzo = Campo(QStringLiteral("txtPrezzo"));
    LunghezzaMassima(prezzo, 5);
    Mostra();

    note->setFocus();
    note->setText(QStringLiteral("ab"));
    note->setCursorPosition(1);
    QSignalSpy cambi(note, &QLineEdit::textChanged);
    QApplication::clipboard()->setText(QStringLiteral("uno\r\ndue"));
    Premi(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(note->text(), "aunob");
    EXPECT_EQ(note->cursorPosition(), 4);
    EXPECT_EQ(cambi.count(), 1) << "the handlers see the first line only";
    IncollaDalMenu(note, QStringLiteral("\nsotto"));
    EXPECT_EQ(note->text(), "aunob");
    // The limit holds the first line: it fits, or it is refused whole.
    prezzo->setFocus();
    IncollaDalMenu(prezzo, QStringLiteral("123\n45678"));
    EXPECT_EQ(prezzo->text(), "123");
    IncollaDalMenu(prezzo, QStringLiteral("456\r\n7"));
    EXPECT_EQ(prezzo->text(), "123");
    // Text set by code is never cut.
    note->setText(QStringLiteral("a\nb"));
    EXPECT_EQ(note->text(), "a\nb");
}

TEST_F(ConvenzioniCampi, APasteBringsInItsFirstLineAtTheCaretWhateverSurroundsItAndOneUndoTakesItBack)
{
    QLineEdit* note = Campo(QStringLiteral("txtNote"));
    CaratteriVietati(note, nullptr);
    Mostra();
    note->setFocus();
    // The pasted line repeats the characters beside the caret: only the caret and the
    // selection say where it goes.
    struct Caso {
        const char* prima;
        int inizio, lunghezza;   // the caret at inizio when lunghezza is 0
        const char* appunti;
        const char* dopo;
        int cursore;
    };
    // Worked rows: "abcd" with the caret at 2 plus "bc" gives "ab"+"bc"+"cd" = "abbccd" with the
    // caret at 4. Selecting "bca" in "abcabc" and pasting the first line "ca\tb" gives "aca\tbbc"
    // with the caret at 1+4 = 5, so a tab is no line break. With "Rossi" selected, an empty first
    // line removes the selection and leaves "Mario ", unlike an empty paste with no selection.
    const Caso casi[] = {
        {"Mario Rossi", 0, 0, "Mr\n", "MrMario Rossi", 2},
        {"abcd", 2, 0, "bc\nzz", "abbccd", 4},
        {"Roma", 0, 0, "Ro\r\n", "RoRoma", 2},
        {"5", 0, 0, "5\r\n", "55", 1},
        {"5", 1, 0, "5\r\n", "55", 2},
        {"aaaa", 2, 0, "aa\naa", "aaaaaa", 4},
        {"abcabc", 1, 3, "ca\tb\nc", "aca\tbbc", 5},
        {"Mario Rossi", 0, 5, "Maria\r\nBianchi", "Maria Rossi", 5},
        {"Mario Rossi", 6, 5, "\nRossi", "Mario ", 6},
    };
    // Every row runs through both Ctrl+V and the menu's Paste. A single Ctrl+Z must then restore
    // the start text, so each paste is one undo step.
    for (bool daTastiera : {true, false}) {
        for (const Caso& c : casi) {
            SCOPED_TRACE(std::string(daTastiera ? "Ctrl+V: " : "menu: ") + c.prima + " + " + c.appunti);
            note->setText(QString::fromUtf8(c.prima));
            if (c.lunghezza)
                note->setSelection(c.inizio, c.lunghezza);
            else
                note->setCursorPosition(c.inizio);
            QSignalSpy cambi(note, &QLineEdit::textChanged);
            if (daTastiera) {
                QApplication::clipboard()->setText(QString::fromUtf8(c.appunti));
                Premi(Qt::Key_V, Qt::ControlModifier);
            } else {
                IncollaDalMenu(note, QString::fromUtf8(c.appunti));
            }
            EXPECT_EQ(note->text(), QString::fromUtf8(c.dopo));
            EXPECT_EQ(note->cursorPosition(), c.cursore);
            EXPECT_EQ(cambi.count(), 1);
            Premi(Qt::Key_Z, Qt::ControlModifier);
            EXPECT_EQ(note->text(), QString::fromUtf8(c.prima));
        }
    }

    // Typed, pasted, typed again: each undo takes back one of them, the paste on its own.
    note->clear();
    Digita(QStringLiteral("abc"));
    QApplication::clipboard()->setText(QStringLiteral("XY\nZ"));
    Premi(Qt::Key_V, Qt::ControlModifier);
    Digita(QStringLiteral("d"));
    EXPECT_EQ(note->text(), "abcXYd");
    const char* indietro[] = {"abcXY", "abc", ""};
    for (const char* atteso : indietro) {
        Premi(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(note->text(), atteso);
    }
    Premi(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(note->text(), "abc");
}

// A drop lands where the pointer is: 4 px from the right edge means after "ab", so the first line
// "ab" makes "abab". That fits both the free field and the one limited to 6.
TEST_F(ConvenzioniCampi, TheMiddleButtonAndADropBringInTheFirstLineWhereTheyPointAndOnlyThat)
{
    QLineEdit* note = Campo(QStringLiteral("txtNote"));
    CaratteriVietati(note, nullptr);
    QLineEdit* breve = Campo(QStringLiteral("txtBreve"));
    LunghezzaMassima(breve, 6);
    Mostra();
    // The drop lands where the pointer is: at the end of the text.
    for (QLineEdit* e : {note, breve}) {
        e->setText(QStringLiteral("ab"));
        const QPoint fine(e->width() - 4, e->height() / 2);
        QMimeData dati;
        dati.setText(QStringLiteral("ab\r\ncd"));
        Lascia(e, fine, dati);
        EXPECT_EQ(e->text(), "abab") << e->objectName().toStdString();
        Premi(Qt::Key_Z, Qt::ControlModifier);
    }
    // Too long for the field, even as one line: refused whole.
    breve->setText(QStringLiteral("abcde"));
    QMimeData lunghi;
    lunghi.setText(QStringLiteral("xy\nz"));
    Lascia(breve, QPoint(4, 10), lunghi);
    EXPECT_EQ(breve->text(), "abcde");

    // Only platforms with a selection clipboard support the middle-button paste, so elsewhere the
    // case ends here.
    if (!QApplication::clipboard()->supportsSelection())
        return;
    note->setText(QStringLiteral("gamma"));
    QApplication::clipboard()->setText(QStringLiteral("beta\nalpha"), QClipboard::Selection);
    note->setFocus();
    // The middle click at the right end puts the first line "beta" after "gamma".
    QTest::mouseClick(note, Qt::MiddleButton, {}, QPoint(note->width() - 4, note->height() / 2));
    EXPECT_EQ(note->text(), "gammabeta");
}

// Whichever way the focus arrives (Tab, Shift+Tab, setFocus, or a click at a quarter of the
// width), the whole "0,00" becomes selected, so typing "8" replaces it. This holds for a field
// with an amount filter and for one with no convention.
TEST_F(ConvenzioniCampi, EnteringAFieldByAnyWaySelectsItsWholeTextAndComingBackToItDoesNot)
{
    QLineEdit* prezzo = Campo(QStringLiteral("txtPrezzo"));
    FiltroImporto(prezzo, inizio);
    QLineEdit* note = Campo(QStringLiteral("txtNote"));   // no convention of its own
    QLineEdit* totale = Campo(QStringLiteral("txtTotale"));
    totale->setReadOnly(true);
    CatenaInvio(inizio, prezzo);
    Mostra();
    for (QLineEdit* e : {inizio, prezzo, note, totale})
        e->setText(QStringLiteral("0,00"));

    const std::vector<std::pair<const char*, std::function<void(QLineEdit*)>>> vie = {
        {"Tab", [](QLineEdit* e) { e->setFocus(Qt::TabFocusReason); }},
        {"Shift+Tab", [](QLineEdit* e) { e->setFocus(Qt::BacktabFocusReason); }},
        {"the program", [](QLineEdit* e) { e->setFocus(); }},
        {"a click", [](QLineEdit* e) { QTest::mouseClick(e, Qt::LeftButton, {}, QPoint(e->width() / 4, 10)); }},
    };
    for (const auto& [via, entra] : vie) {
        for (QLineEdit* e : {prezzo, note}) {
            SCOPED_TRACE(std::string(via) + ", " + e->objectName().toStdString());
            // Starting from the first field each time makes every entry a real arrival from
            // elsewhere.
            inizio->setFocus();
            entra(e);
            ASSERT_TRUE(e->hasFocus());
            EXPECT_EQ(e->selectedText(), "0,00");
            Digita(QStringLiteral("8"));
            EXPECT_EQ(e->text(), "8");
            e->setText(QStringLiteral("0,00"));
        }
    }
    // The Enter chain.
    inizio->setFocus();
    Premi(Qt::Key_Return);
    ASSERT_TRUE(prezzo->hasFocus());
    EXPECT_EQ(prezzo->selectedText(), "0,00");
    // A click into the field that has the focus only places the caret.
    QTest::mouseClick(prezzo, Qt::LeftButton, {}, QPoint(prezzo->width() - 4, 10));
    EXPECT_FALSE(prezzo->hasSelectedText());
    // Coming back from a context menu or from another window is no entry.
    prezzo->setSelection(1, 2);
    QContextMenuEvent richiesta(QContextMenuEvent::Mouse, QPoint(4, 4), prezzo->mapToGlobal(QPoint(4, 4)));
    QApplication::sendEvent(prezzo, &richiesta);
    ASSERT_TRUE(QApplication::activePopupWidget());
    QApplication::activePopupWidget()->close();
    ASSERT_TRUE(prezzo->hasFocus());
    EXPECT_EQ(prezzo->selectedText(), ",0");
    QWidget altra;
    altra.show();
    QApplication::setActiveWindow(&altra);
    QApplication::setActiveWindow(&finestra);
    ASSERT_TRUE(prezzo->hasFocus());
    EXPECT_EQ(prezzo->selectedText(), ",0");
    // A read-only field is not concerned.
    totale->setFocus();
    EXPECT_FALSE(totale->hasSelectedText());
}

// On entry, AzzeraSelezione sets the item index to -1 while keeping the shown text "22,00". It
// emits selectionChanged once with -1 and no textChanged. Opening the list shows no selected line
// and keeps the style A highlight on, so it is not leaving. Closing the list is not a new entry.
// Leaving and coming back fires the change handler again.
TEST_F(ConvenzioniCampi, EnteringAComboWithSelectionResetKeepsItsTextButShowsNoSelectedLine)
{
    QLineEdit* prima = Campo(QStringLiteral("txtPrezzo"));
    ComboEdit* iva = Combo(QStringLiteral("txtPercIva"), {"4,00", "10,00", "22,00"});
    AzzeraSelezione(iva);
    EvidenziaCampo(iva, StileEvidenza::A);
    Mostra();
    // The highlight of a field named "txtX" is found as "effX"; txtPercIva gives effPercIva.
    auto* effPercIva = finestra.findChild<QWidget*>(QStringLiteral("effPercIva"));
    iva->setItemIndex(2);
    QSignalSpy selezioni(iva, &ComboEdit::selectionChanged);
    QSignalSpy testi(iva, &ComboEdit::textChanged);

    prima->setFocus();
    Premi(Qt::Key_Tab);
    EXPECT_EQ(iva->itemIndex(), -1);
    EXPECT_EQ(iva->text(), "22,00");
    ASSERT_EQ(selezioni.count(), 1);
    EXPECT_EQ(selezioni[0][0].toInt(), -1);
    EXPECT_EQ(testi.count(), 0);

    iva->showPopup();
    auto* elenco = iva->findChild<QListWidget*>();
    ASSERT_TRUE(elenco && elenco->isVisible());
    EXPECT_TRUE(elenco->selectedItems().isEmpty());
    EXPECT_TRUE(effPercIva->isVisible()) << "opening the list is not leaving the combo";
    iva->hidePopup();
    EXPECT_EQ(selezioni.count(), 1) << "closing the list is not entering the combo again";
    EXPECT_TRUE(effPercIva->isVisible());

    // Each entry runs the change handler again.
    prima->setFocus();
    iva->setFocus();
    EXPECT_EQ(selezioni.count(), 2);
}

// In a list-only combo, typed characters, Down and Home are ignored (the caret stays at 2), while
// Left still moves the caret. Backspace or Delete empties the whole text wherever the caret is,
// and Return goes to the successor. The Bloccato mode also ignores Backspace, Delete, Left, Down,
// F4, Return and typing, so the caret stays at 7 after "Gennaio" and the list never opens.
TEST_F(ConvenzioniCampi, ListOnlyComboEmptiesOnBackspaceOrDeleteWhateverTheCaretAndTakesNoOtherKey)
{
    ComboEdit* iva = Combo(QStringLiteral("txtPercIva01"), {"4,00", "10,00", "22,00"});
    QLineEdit* successivo = Campo(QStringLiteral("txtPrezzoTot01"));
    FiltroSoloElenco(iva, successivo);
    ComboEdit* mese = Combo(QStringLiteral("txtMese"), {"Gennaio", "Febbraio"});
    FiltroSoloElenco(mese, nullptr, SoloElenco::Bloccato);
    Mostra();

    iva->setText(QStringLiteral("22,00"));
    iva->setFocus();
    iva->lineEdit()->setCursorPosition(2);
    Digita(QStringLiteral("5a,"));
    Premi(Qt::Key_Down);
    Premi(Qt::Key_Home);
    EXPECT_EQ(iva->text(), "22,00");
    EXPECT_EQ(iva->lineEdit()->cursorPosition(), 2);
    Premi(Qt::Key_Left);
    EXPECT_EQ(iva->lineEdit()->cursorPosition(), 1);
    Premi(Qt::Key_Backspace);
    EXPECT_EQ(iva->text(), "");
    iva->setText(QStringLiteral("10,00"));
    iva->lineEdit()->setCursorPosition(5);
    Premi(Qt::Key_Delete);
    EXPECT_EQ(iva->text(), "");
    Premi(Qt::Key_Return);
    EXPECT_EQ(Fuoco(), successivo);

    mese->setText(QStringLiteral("Gennaio"));
    mese->setFocus();
    for (Qt::Key k : {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Left, Qt::Key_Down, Qt::Key_F4, Qt::Key_Return})
        Premi(k);
    Digita(QStringLiteral("x"));
    EXPECT_EQ(mese->text(), "Gennaio");
    EXPECT_EQ(mese->lineEdit()->cursorPosition(), 7);
    EXPECT_FALSE(mese->isPopupVisible());
}

// Style A adds a sibling widget in the same parent, 4 px larger on each side: a field at (50,60)
// sized 200×28 gets its highlight at (46,56) sized 208×36. It comes before the field in the
// parent's children, so it lies behind the field. It shows only while the field has the focus:
// yellow inside, with a border fading from yellow at the top to near white at the bottom.
TEST_F(ConvenzioniCampi, StyleARectangleLiesBehindTheFieldFourPixelsLargerAndShowsOnlyWhileTheFieldHasTheFocus)
{
    QLineEdit* cognome = Campo(QStringLiteral("txtCognome"));
    // The geometry is set before EvidenziaCampo so the highlight is built around it. The combo
    // later moves after attachment, to check the highlight follows it.
    cognome->setGeometry(50, 60, 200, 28);
    ComboEdit* prov = Combo(QStringLiteral("txtProvRes"), {"AG", "AL"});
    EvidenziaCampo(cognome, StileEvidenza::A);
    EvidenziaCampo(prov, StileEvidenza::A);
    Mostra();

    auto* effCognome = finestra.findChild<QWidget*>(QStringLiteral("effCognome"));
    auto* effProvRes = finestra.findChild<QWidget*>(QStringLiteral("effProvRes"));
    ASSERT_TRUE(effCognome && effProvRes);
    EXPECT_EQ(effCognome->parentWidget(), &finestra);
    EXPECT_EQ(effCognome->geometry(), QRect(46, 56, 208, 36));
    EXPECT_LT(finestra.children().indexOf(effCognome), finestra.children().indexOf(cognome));
    EXPECT_FALSE(effCognome->isVisible());
    EXPECT_FALSE(effProvRes->isVisible());

    cognome->setFocus();
    EXPECT_TRUE(effCognome->isVisible());
    EXPECT_EQ(Pixel(effCognome, QPoint(104, 18)), QColor(Qt::yellow));
    EXPECT_LT(Pixel(effCognome, QPoint(104, 0)).blue(), 20) << "the border is yellow at the top";
    EXPECT_GT(Pixel(effCognome, QPoint(104, 35)).blue(), 200) << "the border fades to white at the bottom";

    Premi(Qt::Key_Tab);
    EXPECT_FALSE(effCognome->isVisible());
    EXPECT_TRUE(effProvRes->isVisible());
    EXPECT_EQ(effProvRes->geometry(), prov->geometry().adjusted(-4, -4, 4, 4));

    // Moving the combo to (300,400) sized 60×30 moves its highlight to (296,396) sized 68×38.
    prov->setGeometry(300, 400, 60, 30);
    EXPECT_EQ(effProvRes->geometry(), QRect(296, 396, 68, 38));
}

// Style B colours the field itself. By default it rests Alice blue with a sky-blue left border; a
// given colour such as white replaces the resting fill. The fill turns yellow while the field has
// the focus, and the border stays sky blue. The points sample the inner fill (150,14) and the left
// edge (0,14).
TEST_F(ConvenzioniCampi, StyleBColoursTheFieldYellowWhileFocusedAndItsRestingColourOtherwise)
{
    QLineEdit* nome = Campo(QStringLiteral("txtNome"));
    QLineEdit* prezzo = Campo(QStringLiteral("txtPrezzo"));
    EvidenziaCampo(nome, StileEvidenza::B);
    EvidenziaCampo(prezzo, StileEvidenza::B, Qt::white);
    Mostra();

    const QColor aliceBlue(0xF0, 0xF8, 0xFF), skyBlue(0x87, 0xCE, 0xEB);
    const QPoint fondo(150, 14), bordo(0, 14);
    EXPECT_EQ(Pixel(nome, fondo), aliceBlue);
    EXPECT_EQ(Pixel(nome, bordo), skyBlue);
    EXPECT_EQ(Pixel(prezzo, fondo), QColor(Qt::white));

    nome->setFocus();
    EXPECT_EQ(Pixel(nome, fondo), QColor(Qt::yellow));
    EXPECT_EQ(Pixel(nome, bordo), skyBlue);
    prezzo->setFocus();
    EXPECT_EQ(Pixel(nome, fondo), aliceBlue);
    EXPECT_EQ(Pixel(prezzo, fondo), QColor(Qt::yellow));
    nome->setFocus();
    EXPECT_EQ(Pixel(prezzo, fondo), QColor(Qt::white));
}

// The entry handler sees the highlight already on. The exit handlers see it already off and run in
// the order attached, so the normalisation of "12,5" to "12,50" comes before the last handler logs
// the text.
TEST_F(ConvenzioniCampi, ExitWorkRunsAfterTheHighlightIsOffInTheOrderAttached)
{
    QLineEdit* prezzo = Campo(QStringLiteral("txtPrezzo"));
    QLineEdit* altro = Campo(QStringLiteral("txtAltro"));
    EvidenziaCampo(prezzo, StileEvidenza::A);
    auto* effPrezzo = finestra.findChild<QWidget*>(QStringLiteral("effPrezzo"));
    ASSERT_TRUE(effPrezzo);
    QStringList diario;
    AllIngresso(prezzo, [&] { diario << QStringLiteral("ingresso, evidenza %1").arg(int(effPrezzo->isVisible())); });
    AllUscita(prezzo, [&] { diario << QStringLiteral("uscita, evidenza %1").arg(int(effPrezzo->isVisible())); });
    AllUscita(prezzo, [&] { NormalizzaImporto(prezzo, 4, QStringLiteral("0,00")); });
    AllUscita(prezzo, [&] { diario << QStringLiteral("poi %1").arg(prezzo->text()); });
    Mostra();

    prezzo->setFocus();
    Digita(QStringLiteral("12,5"));
    altro->setFocus();
    EXPECT_EQ(diario, QStringList({"ingresso, evidenza 1", "uscita, evidenza 0", "poi 12,50"}));
    EXPECT_EQ(prezzo->text(), "12,50");
}

// The key handler throws on each of the two presses of "1x", yet the digits filter still keeps "1"
// and drops "x". On leaving, the first exit handler throws, but the next one still runs, the focus
// still moves and the highlight still goes off. That gives three boxes in all, the last titled
// "Error" and ending with the thrown message.
TEST_F(ConvenzioniCampi, AFailingHandlerIsReportedAndTheFollowingWorkStillRuns)
{
    QLineEdit* prezzo = Campo(QStringLiteral("txtPrezzo"));
    QLineEdit* altro = Campo(QStringLiteral("txtAltro"));
    EvidenziaCampo(prezzo, StileEvidenza::A);
    AllUscita(prezzo, [] { throw std::runtime_error("disco pieno"); });
    bool poi = false;
    AllUscita(prezzo, [&] { poi = true; });
    AlTasto(prezzo, [](TastoPremuto&) { throw std::runtime_error("tasto"); });
    FiltroCifre(prezzo);
    Mostra();

    prezzo->setFocus();
    Digita(QStringLiteral("1x"));
    EXPECT_EQ(prezzo->text(), "1");
    altro->setFocus();
    EXPECT_TRUE(poi);
    EXPECT_EQ(Fuoco(), altro);
    EXPECT_FALSE(finestra.findChild<QWidget*>(QStringLiteral("effPrezzo"))->isVisible());
    ASSERT_EQ(seam::Boxes().size(), 3u);  // two keys pressed, each failing; then the exit
    EXPECT_EQ(seam::Boxes().back().titolo, "Error");
    EXPECT_TRUE(seam::Boxes().back().testo.endsWith("disco pieno"));
    seam::Boxes().clear();
}

// Switching to another window and back runs no exit or entry and leaves the highlight on. If code
// moves the focus to another field while the window is in the background, coming back counts as
// leaving the old field and entering the new one. That gives one exit, a second entry, and the
// highlights swapped.
TEST_F(ConvenzioniCampi, SwitchingToAnotherWindowIsNeitherLeavingNorEnteringTheField)
{
    QLineEdit* cognome = Campo(QStringLiteral("txtCognome"));
    QLineEdit* nome = Campo(QStringLiteral("txtNome"));
    int uscite = 0, ingressi = 0;
    for (QLineEdit* c : {cognome, nome}) {
        EvidenziaCampo(c, StileEvidenza::A);
        AllUscita(c, [&] { ++uscite; });
        AllIngresso(c, [&] { ++ingressi; });
    }
    auto* effCognome = finestra.findChild<QWidget*>(QStringLiteral("effCognome"));
    auto* effNome = finestra.findChild<QWidget*>(QStringLiteral("effNome"));
    Mostra();
    cognome->setFocus();
    ASSERT_EQ(ingressi, 1);

    QWidget altra;
    altra.resize(200, 100);
    // Shows and activates the given window, then waits up to 2000 ms for it to become active; the
    // result is asserted by the caller.
    const auto attiva = [](QWidget* w) {
        w->show();
        w->activateWindow();
        return QTest::qWaitForWindowActive(w, 2000);
    };
    ASSERT_TRUE(attiva(&altra));
    EXPECT_EQ(uscite, 0);
    EXPECT_TRUE(effCognome->isVisible());
    ASSERT_TRUE(attiva(&finestra));
    EXPECT_EQ(ingressi, 1);

    // The focus moved by code while the window was in the background: coming back leaves the old field.
    ASSERT_TRUE(attiva(&altra));
    nome->setFocus();
    ASSERT_TRUE(attiva(&finestra));
    EXPECT_EQ(uscite, 1);
    EXPECT_EQ(ingressi, 2);
    EXPECT_FALSE(effCognome->isVisible());
    EXPECT_TRUE(effNome->isVisible());
}

// The field's own key handler runs before anything else. Here it lets Enter through and clears on
// Backspace or Delete. It counts and swallows every other key, so "3" and Home leave the date
// alone with the count at 2. The release handler still runs for swallowed keys: the releases of
// "3", Home and Delete make 3. Return then follows the Enter chain without being counted.
TEST_F(ConvenzioniCampi, TheFieldsOwnKeyHandlersRunFirstAndMaySwallowAKey)
{
    QLineEdit* data = Campo(QStringLiteral("txtData"));
    QLineEdit* pagamento = Campo(QStringLiteral("txtPagamento"));
    CatenaInvio(data, pagamento);
    int calendari = 0, rilasci = 0;
    AlTasto(data, [&](TastoPremuto& t) {
        if (t.Invio())
            return;
        if (t.Tasto() == Qt::Key_Backspace || t.Tasto() == Qt::Key_Delete)
            data->clear();
        else
            ++calendari;
        t.Ingoia();
    });
    AlRilascio(data, [&] { ++rilasci; });
    Mostra();

    data->setText(QStringLiteral("01/02/2024"));
    data->setFocus();
    Digita(QStringLiteral("3"));
    Premi(Qt::Key_Home);
    EXPECT_EQ(data->text(), "01/02/2024");
    EXPECT_EQ(calendari, 2);
    Premi(Qt::Key_Delete);
    EXPECT_EQ(data->text(), "");
    EXPECT_EQ(rilasci, 3);
    Premi(Qt::Key_Return);
    EXPECT_EQ(Fuoco(), pagamento);
    EXPECT_EQ(calendari, 2);
}

// Several conventions on one combo: entry drops the item index to -1 while the text stays. With
// the text selected, typing "mèo " gives "MO": the letters are upper-cased, 'è' is refused and the
// trailing blank vanishes, with a limit of 2. Only the accepted characters emit textChanged, so
// the changes are "M" and "MO". Return moves the focus and the highlight to the next field.
TEST_F(ConvenzioniCampi, TheCustomersProvinceComboCarriesAllItsConventionsAtOnce)
{
    ComboEdit* prov = Combo(QStringLiteral("txtProvRes"), {"MI", "MN", "MO"});
    QLineEdit* comune = Campo(QStringLiteral("txtComuneRes"));
    CaratteriVietati(prov, comune);
    ForzaMaiuscolo(prov, Momento::Digitazione | Momento::Uscita);
    AzzeraSelezione(prov);
    EvidenziaCampo(prov, StileEvidenza::A);
    LunghezzaMassima(prov, 2);
    EvidenziaCampo(comune, StileEvidenza::A);
    QStringList cambi;
    QObject::connect(prov, &ComboEdit::textChanged, [&](const QString& t) { cambi << t; });
    Mostra();

    prov->setItemIndex(1);
    cambi.clear();
    prov->setFocus();
    EXPECT_EQ(prov->itemIndex(), -1);
    prov->lineEdit()->selectAll();
    Digita(QStringLiteral("mèo "));
    EXPECT_EQ(prov->text(), "MO");
    EXPECT_EQ(cambi, QStringList({"M", "MO"}));
    Premi(Qt::Key_Return);
    EXPECT_EQ(Fuoco(), comune);
    EXPECT_FALSE(finestra.findChild<QWidget*>(QStringLiteral("effProvRes"))->isVisible());
    EXPECT_TRUE(finestra.findChild<QWidget*>(QStringLiteral("effComuneRes"))->isVisible());
}

// Hovering over a command writes its hint into the info label, and moving within the same command
// keeps it. Moving over the window background empties the label, and so does hovering over a
// disabled command.
TEST_F(ConvenzioniCampi, HintsFollowTheMouseOverCommandsAndTheBackgroundEmptiesThem)
{
    auto* panInfo = new QLabel(QStringLiteral("Pronto per archiviare una nuova scheda..."), &finestra);
    panInfo->setGeometry(10, 850, 400, 20);
    auto* cmdSalva = new QPushButton(QStringLiteral("Salva"), &finestra);
    cmdSalva->setGeometry(400, 20, 100, 30);
    auto* cmdEsci = new QPushButton(QStringLiteral("Esci"), &finestra);
    cmdEsci->setGeometry(400, 80, 100, 30);
    MostraSuggerimento(cmdSalva, panInfo, QStringLiteral("Salva la scheda corrente."));
    MostraSuggerimento(cmdEsci, panInfo, QStringLiteral("Chiude la finestra."));
    SvuotaSuggerimentoSopra(&finestra, panInfo);
    Mostra();

    QTest::mouseMove(cmdSalva, QPoint(50, 15));
    EXPECT_EQ(panInfo->text(), "Salva la scheda corrente.");
    QTest::mouseMove(cmdSalva, QPoint(60, 16));
    EXPECT_EQ(panInfo->text(), "Salva la scheda corrente.");
    QTest::mouseMove(cmdEsci, QPoint(50, 15));
    EXPECT_EQ(panInfo->text(), "Chiude la finestra.");
    QTest::mouseMove(&finestra, QPoint(600, 500));
    EXPECT_EQ(panInfo->text(), "");
    // A disabled command shows no hint and empties the line, as the background beneath it does.
    QTest::mouseMove(cmdSalva, QPoint(50, 15));
    cmdEsci->setEnabled(false);
    QTest::mouseMove(cmdEsci, QPoint(50, 15));
    EXPECT_EQ(panInfo->text(), "");
}
