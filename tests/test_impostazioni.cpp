/*
 * Drives the start-number dialog and the VAT-rate dialog as a user would, by showing each one,
 * typing into its fields, pressing Enter or clicking a button, then checks the widgets and the
 * exact bytes of the settings file. Each case table runs in a loop under SCOPED_TRACE, and the
 * file is reset before every pass so one case cannot carry into the next. The number tests pick
 * the dialog's mode by writing into the hidden lblMemory label before showing it. The rate tests
 * also compare the dialog with LeggiAliquoteIva, so both are held to the same defaults, and both
 * groups share the refused-write setups in kScrittureRifiutate.
 */
#include "Banco.h"
#include "Schede.h"

#include "shell/AliquoteIva.h"
#include "shell/Numerazione.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <functional>
#include <vector>

namespace {

// The only box entry expected after a refused write, compared whole, including the leading
// Warning| part and both CRLF pairs.
const std::string kNonSalvato =
    "Warning|Attenzione: non è stato possibile salvare le impostazioni.\r\n\r\nAccertarsi di possedere i privilegi "
    "di scrittura nella cartella di installazione del programma.";

// Shows the dialog as its caller would and makes it the active window, so that focus moves
// run the fields' enter and exit work as they do for the user.
void Apri(QDialog& dlg)
{
    dlg.show();
    QApplication::setActiveWindow(&dlg);
    // ASSERT_TRUE inside a helper returns only from the helper, so a window not active within 2000
    // ms records a fatal failure while the calling test keeps running.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg, 2000));
}

// Focuses the field and replaces its text by typing, as the user does.
void Riscrivi(QLineEdit* campo, const QString& testo)
{
    campo->setFocus();
    // Select-all followed by one Backspace clears the text through the key handling, so the
    // field's own editing rules see the deletion just as typed text does.
    campo->selectAll();
    // An empty field gets no Backspace, so no key press is sent for nothing.
    if (!campo->text().isEmpty())
        QTest::keyClick(campo, Qt::Key_Backspace);
    Digita(campo, testo);
}

// The refused writes: the settings file is a folder, or the program's folder is gone.
const std::vector<std::pair<const char*, std::function<void(const QString&)>>> kScrittureRifiutate = {
    {"settings file is a folder", [](const QString& file) { ASSERT_TRUE(QDir().mkpath(file)); }},
    {"program folder is missing",
     [](const QString& file) { ImpostaCartellaDati(QFileInfo(file).dir().filePath("mancante")); }},
};

}  // namespace

// ---------------------------------------------------------------- document numbering

class NumerazioneDocumenti : public Banco {
protected:
    QString Ini() const { return Percorso("Quintaro.ini"); }

    // The three start numbers below an unrelated section, with blank lines between sections.
    static QByteArray Numeri(const char* contratti, const char* preventivi, const char* ddt)
    {
        // An unrelated [Stampa] section comes first and sections are separated by blank CRLF
        // lines, so a byte comparison after a write proves that only one Inizio value changed and
        // that order and spacing survived.
        return QByteArray("[Stampa]\r\nCopie=2\r\n\r\n[Numerazione Contratti di Vendita]\r\nInizio=") + contratti +
               "\r\n\r\n[Numerazione Preventivi]\r\nInizio=" + preventivi +
               "\r\n\r\n[Numerazione Documenti di Trasporto]\r\nInizio=" + ddt + "\r\n";
    }
};

TEST_F(NumerazioneDocumenti, TheDialogOpensWithItsOwnTexts)
{
    TfrmNumerazione dlg(nullptr);
    EXPECT_EQ(dlg.objectName(), "frmNumerazione");
    EXPECT_EQ(dlg.windowTitle(), " Impostazione inizio numerazione");
    EXPECT_EQ(dlg.findChild<QGroupBox*>()->title(), " Inizia numerazione da: ");
    EXPECT_EQ(dlg.txtInizio->text(), "1");
    EXPECT_EQ(dlg.btnApplica->text(), "Applica e chiudi");
    EXPECT_EQ(dlg.btnAnnulla->text(), "Annulla");
    EXPECT_EQ(dlg.lblMemory->text(), "lblMemory");
    EXPECT_FALSE(dlg.lblMemory->isVisibleTo(&dlg));
}

TEST_F(NumerazioneDocumenti, EachModeShowsAndStoresOnlyItsOwnStartNumber)
{
    struct Caso {
        const char* modo;
        const char* mostrato;
        QByteArray dopo;
    };
    // Each case holds the mode placed in lblMemory, the number shown on opening, and the whole
    // file after typing 50 and applying. Blanks around the mode are ignored ("  ddt "), case is
    // not ("Contratti"), and an unknown mode shows 1 and still closes without touching the file.
    const std::vector<Caso> casi = {
        {"contratti", "10", Numeri("50", "20", "30")},
        {"preventivi", "20", Numeri("10", "50", "30")},
        {"ddt", "30", Numeri("10", "20", "50")},
        {"  ddt ", "30", Numeri("10", "20", "50")},
        {"Contratti", "1", Numeri("10", "20", "30")},
        {"fatture", "1", Numeri("10", "20", "30")},
        {"lblMemory", "1", Numeri("10", "20", "30")},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.modo);
        ScriviFile(Ini(), Numeri("10", "20", "30"));
        TfrmNumerazione dlg(nullptr);
        dlg.lblMemory->setText(c.modo);
        Apri(dlg);
        EXPECT_EQ(dlg.txtInizio->text(), c.mostrato);
        EXPECT_EQ(QApplication::focusWidget(), dlg.txtInizio);
        Riscrivi(dlg.txtInizio, "50");
        Clic(dlg.btnApplica);
        EXPECT_EQ(LeggiFile(Ini()), c.dopo);
        EXPECT_FALSE(dlg.isVisible());
    }
    // No box appears in any of the seven passes, not even for the unknown modes.
    EXPECT_TRUE(seam::Boxes().empty());
}

TEST_F(NumerazioneDocumenti, NothingStoredMeansOneForTheDialogAndForTheDocumentWindows)
{
    struct Caso {
        const char* quando;
        QByteArray file;    // empty: no file
        const char* inizio;
    };
    // A missing file, an empty or blanks-only value, a missing Inizio key, or a number stored only
    // under another section all give 1, both in the field and from LeggiInizioNumerazione; only
    // "stored 25" returns a stored value.
    const std::vector<Caso> casi = {
        {"no file", "", "1"},
        {"blank value", "[Numerazione Preventivi]\r\nInizio=\r\n", "1"},
        {"only blanks", "[Numerazione Preventivi]\r\nInizio=   \r\n", "1"},
        {"no key", "[Numerazione Preventivi]\r\nFine=9\r\n", "1"},
        {"other section only", "[Numerazione Contratti di Vendita]\r\nInizio=7\r\n", "1"},
        {"stored 25", "[Numerazione Preventivi]\r\nInizio=25\r\n", "25"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.quando);
        QFile::remove(Ini());
        if (!c.file.isEmpty())
            ScriviFile(Ini(), c.file);
        TfrmNumerazione dlg(nullptr);
        dlg.lblMemory->setText("preventivi");
        Apri(dlg);
        EXPECT_EQ(dlg.txtInizio->text(), c.inizio);
        EXPECT_EQ(LeggiInizioNumerazione("Numerazione Preventivi"), c.inizio);
        Clic(dlg.btnAnnulla);
        if (c.file.isEmpty())
            EXPECT_FALSE(QFile::exists(Ini())) << "reading never creates the file";
    }
}

TEST_F(NumerazioneDocumenti, TheStartNumberTakesFiveDigitsAndIsStoredAsAWholeNumber)
{
    struct Caso {
        QString digitato;
        const char* memorizzato;
    };
    // Only digits are kept, at most five, and the value is stored as a whole number: "12a,-3.+ 4"
    // keeps 1234, "1234567" stops at 12345, "007" becomes 7, "00000" becomes 0, and an empty field
    // is stored as 1.
    const std::vector<Caso> casi = {
        {"0", "0"},
        {"", "1"},
        {"007", "7"},
        {"00000", "0"},
        {"12a,-3.+ 4", "1234"},
        {QString::fromUtf8("9é€8"), "98"},
        {"1234567", "12345"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.digitato.toStdString());
        QFile::remove(Ini());
        TfrmNumerazione dlg(nullptr);
        dlg.lblMemory->setText("contratti");
        Apri(dlg);
        Riscrivi(dlg.txtInizio, c.digitato);
        Clic(dlg.btnApplica);
        // Applying also rewrites the field with the stored form, so the field and the file match.
        EXPECT_EQ(dlg.txtInizio->text(), c.memorizzato);
        // With no file beforehand, the write creates a file holding only this one section.
        EXPECT_EQ(LeggiFile(Ini()),
                  QByteArray("[Numerazione Contratti di Vendita]\r\nInizio=") + c.memorizzato + "\r\n");
        EXPECT_EQ(LeggiInizioNumerazione("Numerazione Contratti di Vendita"), c.memorizzato);
    }
}

TEST_F(NumerazioneDocumenti, EnterLeavesTheFieldForTheApplyButtonAndTheHighlightGoesOff)
{
    TfrmNumerazione dlg(nullptr);
    dlg.lblMemory->setText("ddt");
    Apri(dlg);
    // The effInizio frame is found by object name; it is visible while the start field has focus
    // after opening.
    auto* riquadro = Controllo<QWidget>(&dlg, "effInizio");
    EXPECT_TRUE(riquadro->isVisible());
    Riscrivi(dlg.txtInizio, "040");
    // Return sends focus to the apply button and rewrites 040 as 40, but it neither writes nor
    // closes.
    QTest::keyClick(dlg.txtInizio, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), dlg.btnApplica);
    EXPECT_FALSE(riquadro->isVisible());
    EXPECT_EQ(dlg.txtInizio->text(), "40");
    EXPECT_TRUE(dlg.isVisible()) << "Enter alone applies nothing";
    EXPECT_FALSE(QFile::exists(Ini()));
    // Space on the focused button clicks it, and only that click stores the value and closes the
    // dialog.
    QTest::keyClick(dlg.btnApplica, Qt::Key_Space);
    EXPECT_EQ(LeggiFile(Ini()), "[Numerazione Documenti di Trasporto]\r\nInizio=40\r\n");
    EXPECT_FALSE(dlg.isVisible());
}

TEST_F(NumerazioneDocumenti, CancellingAfterEditingLeavesTheFileAsItWas)
{
    ScriviFile(Ini(), Numeri("10", "20", "30"));
    TfrmNumerazione dlg(nullptr);
    dlg.lblMemory->setText("contratti");
    Apri(dlg);
    Riscrivi(dlg.txtInizio, "999");
    Clic(dlg.btnAnnulla);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(LeggiFile(Ini()), Numeri("10", "20", "30"));
}

TEST_F(NumerazioneDocumenti, ARefusedWriteIsReportedAndTheDialogStaysOpen)
{
    for (const auto& [come, prepara] : kScrittureRifiutate) {
        SCOPED_TRACE(come);
        // Each setup starts from the fixture's own folder, because the second setup points the
        // data folder elsewhere.
        ImpostaCartellaDati(m_cartella.path());
        // removeRecursively clears a folder left by the first setup, and QFile::remove clears a
        // plain file, so every pass starts with nothing at the settings path.
        QDir(Ini()).removeRecursively();
        QFile::remove(Ini());
        seam::Boxes().clear();
        prepara(Ini());
        TfrmNumerazione dlg(nullptr);
        dlg.lblMemory->setText("ddt");
        Apri(dlg);
        // Nothing is readable at the settings path, so the field opens at its default of 1.
        EXPECT_EQ(dlg.txtInizio->text(), "1");
        Riscrivi(dlg.txtInizio, "5");
        Clic(dlg.btnApplica);
        EXPECT_EQ(Boxes(), std::vector<std::string>{kNonSalvato});
        EXPECT_TRUE(dlg.isVisible());
        // The typed 5 is still in the field after the failure, so the user can try again or
        // cancel.
        EXPECT_EQ(dlg.txtInizio->text(), "5");
        Clic(dlg.btnAnnulla);
        EXPECT_FALSE(dlg.isVisible());
    }
}

// ---------------------------------------------------------------- VAT rates

class Aliquote : public Banco {
protected:
    QString Ini() const { return Percorso("Lunaria_Fisco.ini"); }

    // The three rates in key order with CRLF line ends, which is how the file reads after a write.
    static QByteArray Sezione(const char* a1, const char* a2, const char* a3)
    {
        return QByteArray("[Aliquote IVA]\r\nAliquota 1=") + a1 + "\r\nAliquota 2=" + a2 + "\r\nAliquota 3=" + a3 +
               "\r\n";
    }
    // The vendor block shares the file and must come through every write untouched.
    static QByteArray ConVenditore(const QByteArray& aliquote)
    {
        return "[Dati Venditore]\r\nVenditore=Arredi Rossi\r\nTelefono=0471 123456\r\n\r\n" + aliquote;
    }

    // Campi(dlg)[i] is the field whose value is stored under "Aliquota i+1".
    std::vector<QLineEdit*> Campi(TfrmAliquoteIva& dlg) { return {dlg.txtIva01, dlg.txtIva02, dlg.txtIva03}; }
    std::vector<QString> Testi(TfrmAliquoteIva& dlg)
    {
        std::vector<QString> r;
        for (QLineEdit* c : Campi(dlg))
            r.push_back(c->text());
        return r;
    }
};

TEST_F(Aliquote, TheDialogOpensWithItsOwnTexts)
{
    TfrmAliquoteIva dlg(nullptr);
    EXPECT_EQ(dlg.objectName(), "frmAliquoteIva");
    EXPECT_EQ(dlg.windowTitle(), " Impostazione aliquote IVA");
    // These defaults show before the dialog is opened or any file is read.
    EXPECT_EQ(Testi(dlg), (std::vector<QString>{"22,00", "10,00", "5,00"}));
    EXPECT_EQ(dlg.btnApplica->text(), "Applica e chiudi");
    EXPECT_EQ(dlg.btnAnnulla->text(), "Annulla");
}

TEST_F(Aliquote, BlankAndZeroRatesLoadAsTheirDefaultsInTheDialogAndForEveryReader)
{
    struct Caso {
        const char* quando;
        QByteArray file;   // empty: no file
        std::vector<QString> caricate;
    };
    // A rate that is missing, blank, blanks-only, or exactly 0,00 after trimming loads as the
    // default for its position (22,00, 10,00, 5,00). Other spellings of zero such as 0 or 00,00
    // stay as written, and " 6,00" loads trimmed to 6,00.
    const std::vector<Caso> casi = {
        {"no file", "", {"22,00", "10,00", "5,00"}},
        {"no section", "[Dati Venditore]\r\nVenditore=Arredi\r\n", {"22,00", "10,00", "5,00"}},
        {"22,00 blank 0,00", Sezione("22,00", "", "0,00"), {"22,00", "10,00", "5,00"}},
        {"0,00 everywhere", Sezione("0,00", "0,00", "0,00"), {"22,00", "10,00", "5,00"}},
        {"own rates", Sezione("4,00", "7,50", "21,00"), {"4,00", "7,50", "21,00"}},
        {"zero written otherwise", Sezione("0", "0,0", "00,00"), {"0", "0,0", "00,00"}},
        {"blanks around", "[Aliquote IVA]\r\nAliquota 1=  \r\nAliquota 2= 0,00 \r\nAliquota 3= 6,00\r\n",
         {"22,00", "10,00", "6,00"}},
        {"one key missing", "[Aliquote IVA]\r\nAliquota 2=12,00\r\n", {"22,00", "12,00", "5,00"}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.quando);
        QFile::remove(Ini());
        if (!c.file.isEmpty())
            ScriviFile(Ini(), c.file);
        TfrmAliquoteIva dlg(nullptr);
        Apri(dlg);
        EXPECT_EQ(Testi(dlg), c.caricate);
        const AliquoteIva lette = LeggiAliquoteIva();
        // AliquoteIva is walked in rate order, so the reader and the dialog are compared entry by
        // entry.
        EXPECT_EQ(std::vector<QString>(lette.begin(), lette.end()), c.caricate);
        Clic(dlg.btnAnnulla);
    }
}

TEST_F(Aliquote, ARateIsShownWithTwoDecimalsWhenTheFieldIsLeft)
{
    struct Caso {
        QString digitato;
        const char* mostrato;
    };
    // Leaving a field formats it to two decimals with a comma: 7,125 rounds to 7,13, an empty
    // field or a lone comma gives 0,00, "1,2,3" also gives 0,00, other characters are dropped
    // first (a.-4% becomes 4,00), and input stops at five characters, so 999999 becomes 99999,00.
    const std::vector<Caso> casi = {
        {"4", "4,00"},         {"5,5", "5,50"},     {",", "0,00"},       {"", "0,00"},
        {"7,125", "7,13"},     {"1,2,3", "0,00"},   {"99999", "99999,00"}, {"999999", "99999,00"},
        {"a.-4%", "4,00"},     {"007", "7,00"},
    };
    TfrmAliquoteIva dlg(nullptr);
    Apri(dlg);
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.digitato.toStdString());
        Riscrivi(dlg.txtIva03, c.digitato);
        // Moving focus to another field is what triggers the formatting on txtIva03.
        dlg.txtIva01->setFocus();
        EXPECT_EQ(dlg.txtIva03->text(), c.mostrato);
    }
}

TEST_F(Aliquote, ApplyingStoresThreeDifferentRatesOrElseTheDefaults)
{
    struct Caso {
        std::vector<QString> digitate;
        QByteArray memorizzate;
    };
    // If any two rates are equal after formatting, the whole set is replaced by the defaults, with
    // 5 and 5,00 counting as equal. A 0,00 rate beside two non-zero ones is stored as it is, and
    // an empty field is stored as 0,00. Every case keeps the vendor block ahead of the section
    // byte for byte.
    const std::vector<Caso> casi = {
        {{"4", "10", "22"}, Sezione("4,00", "10,00", "22,00")},
        {{"22,00", "22,00", "4,00"}, Sezione("22,00", "10,00", "5,00")},
        {{"22,00", "10,00", "22,00"}, Sezione("22,00", "10,00", "5,00")},
        {{"4,00", "10,00", "10,00"}, Sezione("22,00", "10,00", "5,00")},
        {{"7", "7", "7"}, Sezione("22,00", "10,00", "5,00")},
        {{"5", "5,00", "6"}, Sezione("22,00", "10,00", "5,00")},
        {{"22,00", "0,00", "4,00"}, Sezione("22,00", "0,00", "4,00")},
        {{"22,00", "", "4,00"}, Sezione("22,00", "0,00", "4,00")},
        {{"99999", "10", "4"}, Sezione("99999,00", "10,00", "4,00")},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.memorizzate.toStdString());
        ScriviFile(Ini(), ConVenditore(Sezione("1,00", "2,00", "3,00")));
        TfrmAliquoteIva dlg(nullptr);
        Apri(dlg);
        for (int i = 0; i < 3; ++i)
            Riscrivi(Campi(dlg)[i], c.digitate[i]);
        Clic(dlg.btnApplica);
        EXPECT_FALSE(dlg.isVisible());
        EXPECT_EQ(LeggiFile(Ini()), ConVenditore(c.memorizzate));
    }
    // Falling back to the defaults shows no message.
    EXPECT_TRUE(seam::Boxes().empty());
}

TEST_F(Aliquote, AStoredZeroRateIsReadAsItsDefault)
{
    TfrmAliquoteIva dlg(nullptr);
    Apri(dlg);
    Riscrivi(dlg.txtIva02, "0");
    Clic(dlg.btnApplica);
    // The zero is written to the file as 0,00, yet reading it back gives the default 10,00 for the
    // second rate.
    EXPECT_EQ(LeggiFile(Ini()), Sezione("22,00", "0,00", "5,00"));
    EXPECT_EQ(LeggiAliquoteIva(), (AliquoteIva{"22,00", "10,00", "5,00"}));
}

TEST_F(Aliquote, EnterGoesRoundTheThreeRatesAndNeverToTheButtons)
{
    TfrmAliquoteIva dlg(nullptr);
    Apri(dlg);
    const auto campi = Campi(dlg);
    // (i + 1) % 3 makes Return on the third field wrap back to the first, and each Return formats
    // the field it leaves, so 1 becomes 1,00.
    for (int i = 0; i < 3; ++i) {
        Riscrivi(campi[i], QString::number(i + 1));
        QTest::keyClick(campi[i], Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), campi[(i + 1) % 3]) << i;
    }
    EXPECT_EQ(Testi(dlg), (std::vector<QString>{"1,00", "2,00", "3,00"}));
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_FALSE(QFile::exists(Ini()));
}

TEST_F(Aliquote, TheRateFieldsTakeDigitsAndTheCommaOnlyFiveAtMost)
{
    TfrmAliquoteIva dlg(nullptr);
    Apri(dlg);
    for (QLineEdit* campo : Campi(dlg)) {
        SCOPED_TRACE(campo->objectName().toStdString());
        // Only digits and the comma get through, five characters at most: "1a.2-€ ,3+45" first
        // leaves "12,345", which is cut to "12,34".
        Riscrivi(campo, QString::fromUtf8("1a.2-€ ,3+45"));
        EXPECT_EQ(campo->text(), "12,34");
    }
}

TEST_F(Aliquote, CancellingAfterEditingLeavesTheFileAsItWas)
{
    const QByteArray prima = ConVenditore(Sezione("4,00", "10,00", "22,00"));
    ScriviFile(Ini(), prima);
    TfrmAliquoteIva dlg(nullptr);
    Apri(dlg);
    Riscrivi(dlg.txtIva01, "8");
    Riscrivi(dlg.txtIva02, "8");
    Clic(dlg.btnAnnulla);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(LeggiFile(Ini()), prima);
}

TEST_F(Aliquote, ARefusedWriteIsReportedAndTheDialogStaysOpen)
{
    for (const auto& [come, prepara] : kScrittureRifiutate) {
        SCOPED_TRACE(come);
        ImpostaCartellaDati(m_cartella.path());
        // Clears any folder left at the settings path by the first setup before the next setup
        // runs.
        QDir(Ini()).removeRecursively();
        seam::Boxes().clear();
        prepara(Ini());
        TfrmAliquoteIva dlg(nullptr);
        Apri(dlg);
        Riscrivi(dlg.txtIva01, "4");
        Clic(dlg.btnApplica);
        EXPECT_EQ(Boxes(), std::vector<std::string>{kNonSalvato});
        EXPECT_TRUE(dlg.isVisible());
        // After the failed write, the edited rate shows formatted and the other two keep their
        // defaults, so the failure resets nothing in the dialog.
        EXPECT_EQ(Testi(dlg), (std::vector<QString>{"4,00", "10,00", "5,00"}));
        Clic(dlg.btnAnnulla);
        EXPECT_FALSE(dlg.isVisible());
    }
}
