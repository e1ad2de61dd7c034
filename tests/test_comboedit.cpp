/*
 * Tests ComboEdit, a line edit paired with a drop-down list. Each test starts from a fresh 400×300
 * window holding one combo with three rates. Signal spies separate textChanged, textEdited,
 * selectionChanged and itemChosen. The tests show that text and selection are kept apart: code
 * that sets the text never reports typing, while a choice made by mouse or key is reported as an
 * edit. Tests that need focus, keys or the mouse first call Mostra so that the window is shown and
 * active.
 */
#include "platform/ComboEdit.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Each test gets its own window and combo. The combo is a child of the window, so it is destroyed
// along with the fixture.
class ComboEditProva : public ::testing::Test {
protected:
    void SetUp() override
    {
        finestra.resize(400, 300);
        combo = new ComboEdit(&finestra);
        combo->setObjectName(QStringLiteral("txtPercIva01"));
        combo->setGeometry(20, 20, 120, 28);
        // The items are "4,00", "10,00" and "22,00", at indexes 0, 1 and 2.
        for (const char* v : {"4,00", "10,00", "22,00"})
            combo->addItem(QString::fromLatin1(v));
    }

    // Shows the window and waits up to 2000 ms for it to become active. Focus, key clicks and
    // mouse clicks are only delivered to an active window; ASSERT ends the test if activation
    // fails.
    void Mostra()
    {
        finestra.show();
        QApplication::setActiveWindow(&finestra);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&finestra, 2000));
    }

    // The popup list is looked up as the combo's child QListWidget.
    QListWidget* Elenco() const { return combo->findChild<QListWidget*>(); }

    QWidget finestra;
    ComboEdit* combo = nullptr;
};

}  // namespace

TEST_F(ComboEditProva, EmptyingAndRefillingTheListKeepsTheTextAndAnnouncesNothing)
{
    combo->setText(QStringLiteral("10,00"));
    combo->setItemIndex(1);
    QSignalSpy testi(combo, &ComboEdit::textChanged);
    QSignalSpy selezioni(combo, &ComboEdit::selectionChanged);

    // Clearing the items drops the selection to -1 but keeps the text and emits no signal.
    // Refilling the list does not touch the text either.
    combo->clearItems();
    EXPECT_EQ(combo->text(), "10,00");
    EXPECT_EQ(combo->count(), 0);
    EXPECT_EQ(combo->itemIndex(), -1);
    combo->addItem(QStringLiteral("5,00"));
    combo->addItem(QStringLiteral("21,00"));
    EXPECT_EQ(combo->text(), "10,00");
    EXPECT_EQ(combo->items(), QStringList({"5,00", "21,00"}));
    EXPECT_EQ(testi.count(), 0);
    EXPECT_EQ(selezioni.count(), 0);
}

TEST_F(ComboEditProva, SettingTheSelectionFromCodeAnnouncesItAndOnlyAnItemChangesTheText)
{
    QSignalSpy testi(combo, &ComboEdit::textChanged);
    QSignalSpy digitati(combo, &ComboEdit::textEdited);
    QSignalSpy selezioni(combo, &ComboEdit::selectionChanged);

    // Selecting index 2 from code copies that item's text and emits one textChanged and one
    // selectionChanged carrying 2.
    combo->setItemIndex(2);
    EXPECT_EQ(combo->text(), "22,00");
    ASSERT_EQ(testi.count(), 1);
    EXPECT_EQ(testi[0][0].toString(), "22,00");
    ASSERT_EQ(selezioni.count(), 1);
    EXPECT_EQ(selezioni[0][0].toInt(), 2);

    // Deselecting keeps the text "22,00". Both calls emit selectionChanged even though the second
    // changes nothing, so the spy holds 2, -1, -1 in that order.
    combo->setItemIndex(-1);
    combo->setItemIndex(-1);
    EXPECT_EQ(combo->text(), "22,00");
    EXPECT_EQ(combo->itemIndex(), -1);
    EXPECT_EQ(selezioni.count(), 3);
    EXPECT_EQ(selezioni[2][0].toInt(), -1);
    EXPECT_EQ(testi.count(), 1);

    // Index 7 is past the three items, so the selection stays at -1. No call from code in this
    // test emits textEdited.
    combo->setItemIndex(7);
    EXPECT_EQ(combo->itemIndex(), -1);
    EXPECT_EQ(digitati.count(), 0);
}

TEST_F(ComboEditProva, TextSetByCodeAnnouncesAChangeOnlyWhenItDiffersAndNeverAsTyping)
{
    QSignalSpy testi(combo, &ComboEdit::textChanged);
    QSignalSpy digitati(combo, &ComboEdit::textEdited);
    // The repeated "4,00" emits nothing, and the empty string emits a second change, so the spy
    // counts 2.
    combo->setText(QStringLiteral("4,00"));
    combo->setText(QStringLiteral("4,00"));
    combo->setText(QString());
    EXPECT_EQ(testi.count(), 2);
    EXPECT_EQ(digitati.count(), 0);
    EXPECT_EQ(combo->itemIndex(), -1) << "a text equal to an item does not select it";
}

TEST_F(ComboEditProva, TypingIsAnnouncedAsEditedAndChanged)
{
    Mostra();
    combo->setFocus();
    QSignalSpy testi(combo, &ComboEdit::textChanged);
    QSignalSpy digitati(combo, &ComboEdit::textEdited);
    // Three keys produce three intermediate texts ("7", "7,", "7,5"), so each signal fires once
    // per key.
    QTest::keyClicks(combo->lineEdit(), QStringLiteral("7,5"));
    EXPECT_EQ(combo->text(), "7,5");
    EXPECT_EQ(digitati.count(), 3);
    EXPECT_EQ(testi.count(), 3);
}

TEST_F(ComboEditProva, ThePopupShowsTheSelectedLineOrNone)
{
    Mostra();
    combo->setItemIndex(1);
    // Opening the popup marks the line at the current index. With index -1, no line is marked.
    combo->showPopup();
    ASSERT_TRUE(combo->isPopupVisible());
    EXPECT_EQ(Elenco()->count(), 3);
    ASSERT_EQ(Elenco()->selectedItems().size(), 1);
    EXPECT_EQ(Elenco()->selectedItems()[0]->text(), "10,00");
    combo->hidePopup();

    combo->setItemIndex(-1);
    combo->showPopup();
    EXPECT_TRUE(Elenco()->selectedItems().isEmpty());
    combo->hidePopup();
    EXPECT_FALSE(combo->isPopupVisible());
}

TEST_F(ComboEditProva, ChoosingALineWithTheMouseSetsTheTextAsTheUsersOwnChange)
{
    Mostra();
    combo->setText(QStringLiteral("4,00"));
    QSignalSpy testi(combo, &ComboEdit::textChanged);
    QSignalSpy digitati(combo, &ComboEdit::textEdited);
    QSignalSpy selezioni(combo, &ComboEdit::selectionChanged);

    combo->showPopup();
    QListWidget* elenco = Elenco();
    // The click hits the centre of the third line's rectangle in the list's viewport, as a user's
    // click would.
    QTest::mouseClick(elenco->viewport(), Qt::LeftButton, Qt::NoModifier,
                      elenco->visualItemRect(elenco->item(2)).center());
    EXPECT_FALSE(combo->isPopupVisible());
    EXPECT_EQ(combo->text(), "22,00");
    EXPECT_EQ(combo->itemIndex(), 2);
    ASSERT_EQ(digitati.count(), 1);
    EXPECT_EQ(digitati[0][0].toString(), "22,00");
    EXPECT_EQ(testi.count(), 1);
    // A mouse choice is reported as the user's edit (textEdited "22,00" plus one textChanged), not
    // as a selectionChanged.
    EXPECT_EQ(selezioni.count(), 0);
    // Choosing the line already shown changes no text, and is a choice all the same.
    QSignalSpy scelte(combo, &ComboEdit::itemChosen);
    combo->showPopup();
    QTest::mouseClick(elenco->viewport(), Qt::LeftButton, Qt::NoModifier,
                      elenco->visualItemRect(elenco->item(2)).center());
    EXPECT_EQ(testi.count(), 1);
    ASSERT_EQ(scelte.count(), 1);
    EXPECT_EQ(scelte[0][0].toInt(), 2);
}

TEST_F(ComboEditProva, TheDropDownButtonFocusesTheComboAndOpensItsList)
{
    auto* altro = new QLineEdit(&finestra);
    altro->setGeometry(20, 100, 100, 28);
    Mostra();
    altro->setFocus();
    auto* bottone = combo->findChild<QToolButton*>();
    ASSERT_TRUE(bottone);
    // Focus starts in another line edit. Clicking the button must both open the list and move
    // focus into the combo's own line edit.
    QTest::mouseClick(bottone, Qt::LeftButton);
    EXPECT_TRUE(combo->isPopupVisible());
    combo->hidePopup();
    EXPECT_EQ(QApplication::focusWidget(), combo->lineEdit());
}

TEST_F(ComboEditProva, ArrowKeysStepThroughTheListAndEnterInTheListChooses)
{
    Mostra();
    combo->setFocus();
    QSignalSpy digitati(combo, &ComboEdit::textEdited);
    // With no selection, Down moves to the first item. Three more Downs give 10,00, then 22,00,
    // then stay on the last item without emitting. Up then goes back to 10,00. That makes 4
    // textEdited in all.
    QTest::keyClick(combo->lineEdit(), Qt::Key_Down);
    EXPECT_EQ(combo->text(), "4,00");
    QTest::keyClick(combo->lineEdit(), Qt::Key_Down);
    QTest::keyClick(combo->lineEdit(), Qt::Key_Down);
    QTest::keyClick(combo->lineEdit(), Qt::Key_Down);
    EXPECT_EQ(combo->text(), "22,00");
    QTest::keyClick(combo->lineEdit(), Qt::Key_Up);
    EXPECT_EQ(combo->text(), "10,00");
    EXPECT_EQ(combo->itemIndex(), 1);
    EXPECT_EQ(digitati.count(), 4);

    // F4 opens the list with 10,00 marked. Up inside the list moves to 4,00, and Return chooses it
    // and closes the list.
    QTest::keyClick(combo->lineEdit(), Qt::Key_F4);
    ASSERT_TRUE(combo->isPopupVisible());
    QTest::keyClick(Elenco(), Qt::Key_Up);
    QTest::keyClick(Elenco(), Qt::Key_Return);
    EXPECT_FALSE(combo->isPopupVisible());
    EXPECT_EQ(combo->text(), "4,00");

    // Alt+Down also opens the list. Escape closes it without changing the text.
    QTest::keyClick(combo->lineEdit(), Qt::Key_Down, Qt::AltModifier);
    ASSERT_TRUE(combo->isPopupVisible());
    QTest::keyClick(Elenco(), Qt::Key_Escape);
    EXPECT_FALSE(combo->isPopupVisible());
    EXPECT_EQ(combo->text(), "4,00");
}
