#pragma once
// The test bench: every test runs the real windows in a fresh data folder of its
// own, with every modal box, dialog and file chooser answered by the test itself.
#include "platform/Cartella.h"
#include "platform/Report.h"
#include "platform/Seam.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDate>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <functional>

class Banco : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_cartella.isValid());
        ImpostaCartellaDati(m_cartella.path());
        seam::Attiva([](const QString& cosa) { ADD_FAILURE() << cosa.toStdString(); });
        StampeRegistrate().clear();
    }

    void TearDown() override
    {
        EXPECT_EQ(seam::RisposteInAttesa(), 0) << "prepared answers left unused";
        EXPECT_EQ(seam::DialoghiInAttesa(), 0) << "prepared dialogs left unused";
        EXPECT_EQ(seam::NomiFileInAttesa(), 0) << "prepared file names left unused";
        seam::Disattiva();
    }

    QString Percorso(const QString& nome) const { return m_cartella.filePath(nome); }

    // The boxes shown so far, as "Title|text".
    static std::vector<std::string> Boxes()
    {
        std::vector<std::string> r;
        for (const auto& b : seam::Boxes())
            r.push_back((b.titolo + "|" + b.testo).toStdString());
        return r;
    }

    QTemporaryDir m_cartella;
};

// Prepares the script of the next modal dialog, which must be a T: any other dialog fails
// the test, naming its class, and is closed without running the script.
template <typename T>
void PreparaDialogo(std::function<void(T*)> copione)
{
    seam::PreparaDialogo([copione = std::move(copione)](QDialog* d) {
        if (T* t = qobject_cast<T*>(d)) {
            copione(t);
            return;
        }
        ADD_FAILURE() << "the dialog " << d->metaObject()->className() << " opened where "
                      << T::staticMetaObject.className() << " was expected";
        d->close();
    });
}

// Today as a date field shows it, read from the system clock. (The program's own Oggi() is
// the clock the seams can fix; a test helper must never share its name.)
inline QString OggiScritto() { return QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")); }

// A named control of a window; fails the test when it is missing.
template <typename T>
T* Controllo(QObject* finestra, const char* nome)
{
    T* c = finestra->findChild<T*>(QString::fromLatin1(nome));
    if (!c)
        ADD_FAILURE() << "no control " << nome << " in " << finestra->objectName().toStdString();
    return c;
}

// A top-level window by its name; fails the test when there is none.
inline QWidget* Finestra(const QString& nome)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == nome)
            return w;
    ADD_FAILURE() << "no window " << nome.toStdString();
    return nullptr;
}

// A click on a control as the user makes it.
inline void Clic(QWidget* w)
{
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
}

// A click on a control delivered as the desktop delivers it, to its window: an open
// popup of the program sees the click first.
inline void ClicDalDesktop(QWidget* w)
{
    QWidget* finestra = w->window();
    QTest::mouseClick(finestra->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      w->mapTo(finestra, w->rect().center()));
}

// Keys typed as the desktop delivers them, to a window: an open popup takes them before
// the window's focused control.
inline void TastiDalDesktop(QWidget* finestra, const QString& testo)
{
    for (QChar c : testo)
        QTest::keyClick(finestra->windowHandle(), char(c.unicode()));
}
inline void TastoDalDesktop(QWidget* finestra, Qt::Key tasto)
{
    QTest::keyClick(finestra->windowHandle(), tasto);
}

// The mouse moving over a control, as a user's mouse does (the first move into a
// window only enters it).
inline void Sorvola(QWidget* w, QPoint punto = QPoint(4, 4))
{
    QTest::mouseMove(w, punto + QPoint(1, 1));
    QTest::mouseMove(w, punto);
}

// Types a text as the user would, accented letters and symbols included
// (QTest's own typing knows only ASCII).
inline void Digita(QWidget* w, const QString& testo)
{
    for (QChar c : testo) {
        if (c.unicode() < 128)
            QTest::keyClick(w, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key(0), QString(c), Qt::NoModifier);
    }
}

// The user clicks a line of a result list, then double-clicks it.
inline void DoppioClicRiga(QListWidget* elenco, int riga)
{
    elenco->setCurrentRow(riga);
    const QRect r = elenco->visualItemRect(elenco->item(riga));
    QTest::mouseClick(elenco->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    QTest::mouseDClick(elenco->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
}

// The named top-level windows now on screen.
inline QStringList FinestreVisibili()
{
    QStringList r;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && !w->objectName().isEmpty())
            r << w->objectName();
    r.sort();
    return r;
}

// The user opens the field's context menu and picks Paste, with that text on the clipboard.
inline void IncollaDalMenu(QLineEdit* campo, const QString& appunti)
{
    QApplication::clipboard()->setText(appunti);
    QContextMenuEvent richiesta(QContextMenuEvent::Mouse, QPoint(4, 4), campo->mapToGlobal(QPoint(4, 4)));
    QApplication::sendEvent(campo, &richiesta);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) {
        ADD_FAILURE() << "no context menu on " << campo->objectName().toStdString();
        return;
    }
    QAction* incolla = nullptr;
    for (QAction* a : menu->actions())
        if (a->text().section(u'\t', 0, 0) == QLineEdit::tr("&Paste"))
            incolla = a;
    menu->close();
    if (!incolla) {
        ADD_FAILURE() << "no Paste in the context menu";
        return;
    }
    incolla->trigger();
}
