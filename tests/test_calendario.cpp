/*
 * Tests the date-picker dialog TfrmCalendario. The dialog reads a mode word from its lblMemory
 * label and, on Importa, writes the selected day as dd/MM/yyyy into the date field of the window
 * that mode names, then hides. kDestinazioni ties each accepted mode to its window and field, so
 * most tests loop over all three and check that only the mode's own field changes. The mode must
 * be set on lblMemory after the dialog is built and before Importa is clicked. The program's clock
 * is pinned through seam::FissaOrologio where today's date matters.
 */
#include "Programma.h"

#include "ddt/DDT.h"
#include "sales/Contratti.h"
#include "sales/Preventivi.h"
#include "shell/Calendario.h"

#include <QCalendarWidget>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <vector>

namespace {

// Pairs a mode word with captureless lambdas stored as function pointers. Each call then reads the
// global window as it is at that moment, not as it was when the table was initialized.
struct Destinazione {
    const char* modo;
    QWidget* (*finestra)();
    QLineEdit* (*campo)();
};

// Every mode of the date picker, with the window that opens it and the field it fills.
const Destinazione kDestinazioni[] = {
    {"contratti_data", [] { return static_cast<QWidget*>(frmContratti); }, [] { return frmContratti->txtData; }},
    {"preventivi_data", [] { return static_cast<QWidget*>(frmPreventivi); }, [] { return frmPreventivi->txtData; }},
    {"dataddt", [] { return static_cast<QWidget*>(frmDDT); }, [] { return frmDDT->txtData; }},
};

// Collects the three date fields' texts in table order, so one comparison shows that none of them
// moved.
QStringList DateDeiDocumenti()
{
    QStringList r;
    for (const Destinazione& d : kDestinazioni)
        r << d.campo()->text();
    return r;
}

}  // namespace

class Calendario : public Programma {};

TEST_F(Calendario, TheDialogOpensOnTodayWithItsOwnTexts)
{
    // No mode is written to lblMemory here, so the dialog is only inspected, never used.
    TfrmCalendario dlg(frmContratti);
    EXPECT_EQ(dlg.objectName(), "frmCalendario");
    EXPECT_EQ(dlg.windowTitle(), " Importazione data");
    EXPECT_EQ(dlg.calAppuntamenti->objectName(), "calAppuntamenti");
    EXPECT_EQ(dlg.calAppuntamenti->selectedDate(), QDate::currentDate());
    EXPECT_EQ(dlg.btnImportaData->text(), "Importa");
    EXPECT_EQ(dlg.btnAnnulla->text(), "Annulla");
    // Until a test overwrites it, the mode label holds its own object name. The unknown-mode test
    // shows that this is not an accepted mode.
    EXPECT_EQ(dlg.lblMemory->text(), "lblMemory");
    // The heading is found by its text among every child label, whatever its object name.
    bool intestazione = false;
    for (QLabel* l : dlg.findChildren<QLabel*>())
        intestazione |= l->text() == "Importare una data:";
    EXPECT_TRUE(intestazione);
}

TEST_F(Calendario, ThePickerAndANewDocumentTakeTodayFromTheProgramsClock)
{
    // Pinned one second before midnight on 3 February 2031. The expected "03/02/2031" shows both
    // that the program's clock is read and that the day comes first, zero-padded.
    seam::FissaOrologio(QDateTime(QDate(2031, 2, 3), QTime(23, 59, 59)));
    TfrmCalendario dlg(frmContratti);
    EXPECT_EQ(dlg.calAppuntamenti->selectedDate(), QDate(2031, 2, 3));
    // Contracts and quotes both take today's date from FinestraVendita::cmdNuovoClick; frmDDT
    // takes it from impOggiClick instead.
    for (FinestraVendita* f : {static_cast<FinestraVendita*>(frmContratti), static_cast<FinestraVendita*>(frmPreventivi)}) {
        f->cmdNuovoClick();
        EXPECT_EQ(f->txtData->text(), "03/02/2031") << f->objectName().toStdString();
    }
    frmDDT->impOggiClick();
    EXPECT_EQ(frmDDT->txtData->text(), "03/02/2031");
}

TEST_F(Calendario, ImportingAtOnceWritesTodayIntoTheDateFieldOfTheModesWindowOnly)
{
    for (const Destinazione& d : kDestinazioni) {
        SCOPED_TRACE(d.modo);
        // Every field gets the same sentinel first, so a write into any window other than the
        // mode's own shows up in the final loop.
        for (const Destinazione& altra : kDestinazioni)
            altra.campo()->setText("01/01/2020");
        TfrmCalendario dlg(d.finestra());
        dlg.lblMemory->setText(d.modo);
        // MostraModale blocks while the dialog is open, so the click runs in the callback handed
        // to seam::PreparaDialogo. The dialog must already be hidden when Clic returns.
        seam::PreparaDialogo([](QDialog* finestra) {
            auto* c = static_cast<TfrmCalendario*>(finestra);
            Clic(c->btnImportaData);
            EXPECT_FALSE(c->isVisible());
        });
        MostraModale(&dlg);
        for (const Destinazione& altra : kDestinazioni)
            EXPECT_EQ(altra.campo()->text(), &altra == &d ? OggiScritto() : "01/01/2020") << altra.modo;
    }
}

TEST_F(Calendario, TheChosenDayIsWrittenAsDayMonthYear)
{
    // A leap day, the last day of a year, and a single-digit day and month that must be
    // zero-padded.
    const struct {
        QDate data;
        const char* testo;
    } casi[] = {
        {QDate(2024, 2, 29), "29/02/2024"},
        {QDate(2023, 12, 31), "31/12/2023"},
        {QDate(2025, 1, 5), "05/01/2025"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.testo);
        for (const Destinazione& d : kDestinazioni) {
            SCOPED_TRACE(d.modo);
            TfrmCalendario dlg(d.finestra());
            dlg.lblMemory->setText(d.modo);
            // Shown first so that isVisible afterwards tells whether Importa hid it.
            dlg.show();
            dlg.calAppuntamenti->setSelectedDate(c.data);
            Clic(dlg.btnImportaData);
            EXPECT_EQ(d.campo()->text(), c.testo);
            EXPECT_FALSE(dlg.isVisible());
        }
    }
}

TEST_F(Calendario, TheTargetFieldsChangeHandlerRunsBeforeTheDialogCloses)
{
    for (const Destinazione& d : kDestinazioni) {
        SCOPED_TRACE(d.modo);
        d.campo()->clear();
        TfrmCalendario dlg(d.finestra());
        dlg.lblMemory->setText(d.modo);
        dlg.show();
        dlg.calAppuntamenti->setSelectedDate(QDate(2024, 2, 29));
        std::vector<QString> cambi;
        std::vector<bool> dialogoAperto;
        int digitazioni = 0;
        // Each textChanged is logged together with whether the dialog was still visible. Exactly
        // one change seen while visible means the field is written once, before the dialog hides.
        const auto cambio = QObject::connect(d.campo(), &QLineEdit::textChanged, [&](const QString& t) {
            cambi.push_back(t);
            dialogoAperto.push_back(dlg.isVisible());
        });
        // textEdited fires only for user edits, so a count of zero shows the date is set by code
        // rather than typed in.
        const auto digitazione = QObject::connect(d.campo(), &QLineEdit::textEdited, [&] { ++digitazioni; });
        Clic(dlg.btnImportaData);
        // Disconnected before the captured locals go out of scope, because the field outlives this
        // iteration.
        QObject::disconnect(cambio);
        QObject::disconnect(digitazione);
        EXPECT_EQ(cambi, std::vector<QString>{"29/02/2024"});
        EXPECT_EQ(dialogoAperto, std::vector<bool>{true});
        EXPECT_EQ(digitazioni, 0);
    }
}

TEST_F(Calendario, AModeOutsideTheTableWritesNothingAndOnlyAnnullaCloses)
{
    // Near misses of the accepted modes: a padding space, different case, a shortened word, an
    // empty text, and the label's default text. Only an exact match counts.
    const char* modi[] = {"dataddt ", " dataddt", "contratti_data ", "Preventivi_data", "DATADDT",
                          "ddt",      "contratti", "",               "lblMemory"};
    for (const char* modo : modi) {
        SCOPED_TRACE(std::string("\"") + modo + "\"");
        for (const Destinazione& d : kDestinazioni)
            d.campo()->setText("15/06/2022");
        TfrmCalendario dlg(frmDDT);
        dlg.lblMemory->setText(modo);
        dlg.show();
        dlg.calAppuntamenti->setSelectedDate(QDate(2024, 2, 29));
        Clic(dlg.btnImportaData);
        // A second Importa shows that the refusal repeats: the dialog stays open after both
        // clicks.
        Clic(dlg.btnImportaData);
        EXPECT_TRUE(dlg.isVisible());
        EXPECT_EQ(DateDeiDocumenti(), QStringList({"15/06/2022", "15/06/2022", "15/06/2022"}));
        Clic(dlg.btnAnnulla);
        EXPECT_FALSE(dlg.isVisible());
    }
    // An unknown mode raises no message box either.
    EXPECT_TRUE(seam::Boxes().empty());
}

TEST_F(Calendario, AnnullaLeavesTheTargetFieldUnchanged)
{
    for (const Destinazione& d : kDestinazioni) {
        SCOPED_TRACE(d.modo);
        // Both a filled field and an empty field must survive Annulla unchanged.
        for (const QString& prima : {QString("03/03/2021"), QString()}) {
            d.campo()->setText(prima);
            TfrmCalendario dlg(d.finestra());
            dlg.lblMemory->setText(d.modo);
            dlg.show();
            dlg.calAppuntamenti->setSelectedDate(QDate(2024, 2, 29));
            Clic(dlg.btnAnnulla);
            EXPECT_FALSE(dlg.isVisible());
            EXPECT_EQ(d.campo()->text(), prima);
        }
    }
}
