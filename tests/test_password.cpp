/*
 * Exercises the login window, the password change window and the password scrambling functions.
 * Login compares the typed text with the scrambled value read from the password file, as a
 * "Valore" string under "Accesso". The change window rewrites that value and returns to the login
 * window. The Crypt tests check that scrambling writes two uppercase hexadecimal digits per
 * character and that unscrambling inverts it. Message boxes are compared as "title|text", and
 * login boxes carry an empty title.
 */
#include "Programma.h"

#include "shell/CambiaPassword.h"

#include <QFile>
#include <QLabel>
#include <QRegularExpression>

// Shortcuts to the login window's password field and OK button.
class Accesso : public Programma {
protected:
    QLineEdit* campo() { return Controllo<QLineEdit>(frmPassword, "txtPassword"); }
    QPushButton* ok() { return Controllo<QPushButton>(frmPassword, "cmdOK"); }
};

TEST_F(Accesso, TheStoredPasswordIsAcceptedWhateverTheCaseAndBlanksAround)
{
    // Case and surrounding blanks do not matter: all three spellings match the stored password.
    for (const char* digitata : {"  FerroviaLibera ", "ferrovialibera", "FERROVIALIBERA"}) {
        SCOPED_TRACE(digitata);
        // A successful login leaves the main window up, so each pass puts the login window back
        // before trying the next spelling.
        frmAvvio->Hide();
        frmPassword->Show();
        Accedi(QString::fromUtf8(digitata));
        EXPECT_EQ(FinestreVisibili(), QStringList{"frmAvvio"});
        EXPECT_TRUE(seam::Boxes().empty());
    }
}

TEST_F(Accesso, AWrongPasswordIsRefusedAndTheFieldEmptied)
{
    Accedi("ferrovia");
    EXPECT_EQ(Boxes(), std::vector<std::string>{"|Attenzione: password errata."});
    EXPECT_EQ(FinestreVisibili(), QStringList{"frmPassword"});
    EXPECT_TRUE(campo()->text().isEmpty());
    // The field is emptied after a refusal, so OK is disabled again and lblMemory stays blank.
    EXPECT_FALSE(ok()->isEnabled());
    EXPECT_TRUE(Controllo<QLabel>(frmPassword, "lblMemory")->text().isEmpty());
}

TEST_F(Accesso, AccentedLettersAreNotFolded)
{
    // Case folding reaches only the plain letters. With CAFFè stored, caffè is accepted, but caffÈ
    // is refused because è and È are kept distinct.
    ScriviPassword(QString::fromUtf8("CAFFè"));
    Accedi(QString::fromUtf8("caffÈ"));
    EXPECT_EQ(FinestreVisibili(), QStringList{"frmPassword"});
    seam::Boxes().clear();
    Accedi(QString::fromUtf8("caffè"));
    EXPECT_EQ(FinestreVisibili(), QStringList{"frmAvvio"});
}

TEST_F(Accesso, OKIsEnabledOnlyForAPasswordThatIsNotBlank)
{
    EXPECT_FALSE(ok()->isEnabled());
    QTest::keyClicks(campo(), "   ");
    EXPECT_FALSE(ok()->isEnabled());
    // Enter with a blank field neither logs in nor shows a box.
    QTest::keyClick(campo(), Qt::Key_Return);
    EXPECT_TRUE(seam::Boxes().empty());
    EXPECT_EQ(FinestreVisibili(), QStringList{"frmPassword"});
    QTest::keyClicks(campo(), "x");
    EXPECT_TRUE(ok()->isEnabled());
}

TEST_F(Accesso, EnterInThePasswordFieldLogsIn)
{
    QTest::keyClicks(campo(), "ferrovialibera");
    QTest::keyClick(campo(), Qt::Key_Return);
    EXPECT_EQ(FinestreVisibili(), QStringList{"frmAvvio"});
}

TEST_F(Accesso, WithoutAPasswordFileEveryPasswordIsWrong)
{
    QFile::remove(Percorso("unins000.dll"));
    Accedi();
    EXPECT_EQ(Boxes(), std::vector<std::string>{"|Attenzione: password errata."});
    // A login attempt without the password file must refuse the password and must not recreate the
    // file.
    EXPECT_FALSE(QFile::exists(Percorso("unins000.dll")));
}

TEST_F(Accesso, AStoredValueThatIsNotHexadecimalIsAReadError)
{
    // A stored value with a non-hexadecimal pair cannot be unscrambled. This gives the read-error
    // box instead of the wrong-password box.
    FileIni(Percorso("unins000.dll")).ScriviStringa("Accesso", "Valore", "ZZ12");
    Accedi();
    EXPECT_EQ(Boxes(), std::vector<std::string>{
                           "|Attenzione: si è verificato un errore durante la procedura di lettura della password. "
                           "Si consiglia di reinstallare il software."});
    EXPECT_EQ(FinestreVisibili(), QStringList{"frmPassword"});
}

TEST_F(Accesso, TheFocusRectangleShowsWhileThePasswordFieldHasTheFocus)
{
    // Focus changes are only delivered to the active window, and processEvents lets the rectangle
    // react before it is checked.
    QApplication::setActiveWindow(frmPassword);
    auto* rettangolo = Controllo<QWidget>(frmPassword, "effPassword");
    campo()->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(rettangolo->isVisible());
    Controllo<QPushButton>(frmPassword, "cmdEsci")->setFocus();
    QApplication::processEvents();
    EXPECT_FALSE(rettangolo->isVisible());
}

// Each test starts with the change window already open from the login window's button.
class CambioPassword : public Programma {
protected:
    void SetUp() override
    {
        Programma::SetUp();
        Clic(Controllo<QPushButton>(frmPassword, "btnCambiaPassword"));
    }
    QLineEdit* campo(const char* nome) { return Controllo<QLineEdit>(frmCambiaPassword, nome); }
    // Clears and retypes all three fields in order, then presses OK. The fields keep earlier text
    // unless cleared, so clearing is needed.
    void Compila(const QString& vecchia, const QString& nuova, const QString& conferma)
    {
        const std::pair<const char*, QString> valori[] = {
            {"txtPasswordOld", vecchia}, {"txtPasswordNew", nuova}, {"txtConferma", conferma}};
        for (const auto& [nome, testo] : valori) {
            campo(nome)->clear();
            Digita(campo(nome), testo);
        }
        Clic(Controllo<QPushButton>(frmCambiaPassword, "cmdOK"));
    }
    // Reads the scrambled password straight from the file, with an empty default when it is
    // missing.
    QString Valore() { return FileIni(Percorso("unins000.dll")).LeggiStringa("Accesso", "Valore", ""); }
};

TEST_F(CambioPassword, ANewPasswordIsStoredAndThenOpensTheProgram)
{
    EXPECT_EQ(FinestreVisibili(), QStringList{"frmCambiaPassword"});
    Compila("FerroviaLibera", "  Bottega42 ", "Bottega42");
    EXPECT_EQ(Boxes(), std::vector<std::string>{"|Modifica della password completata con successo."});
    EXPECT_EQ(FinestreVisibili(), QStringList{"frmPassword"});
    // The new password is trimmed before storing. Bottega42 has 9 characters, so 18 uppercase hex
    // digits are stored.
    EXPECT_TRUE(QRegularExpression("^[0-9A-F]{18}$").match(Valore()).hasMatch()) << Valore().toStdString();
    seam::Boxes().clear();
    Accedi("ferrovialibera");
    EXPECT_EQ(Boxes(), std::vector<std::string>{"|Attenzione: password errata."});
    Accedi("bottega42");
    EXPECT_EQ(FinestreVisibili(), QStringList{"frmAvvio"});
}

TEST_F(CambioPassword, AWrongOldPasswordKeepsTheNewOnes)
{
    const QString prima = Valore();
    Compila("sbagliata", "nuova", "nuova");
    EXPECT_EQ(Boxes(), std::vector<std::string>{"|Attenzione: vecchia password errata."});
    EXPECT_TRUE(campo("txtPasswordOld")->text().isEmpty());
    EXPECT_EQ(campo("txtPasswordNew")->text(), "nuova");
    EXPECT_EQ(campo("txtConferma")->text(), "nuova");
    // Only the old-password field is emptied, which disables OK, while the new password and its
    // confirmation are kept.
    EXPECT_FALSE(Controllo<QPushButton>(frmCambiaPassword, "cmdOK")->isEnabled());
    EXPECT_EQ(Valore(), prima);
}

TEST_F(CambioPassword, AConfirmationDifferingOnlyInCaseIsRefused)
{
    const QString prima = Valore();
    // The confirmation is compared with case intact, unlike login. Nuova against nuova is refused,
    // and only the two new fields are cleared.
    Compila("ferrovialibera", "Nuova", "nuova");
    EXPECT_EQ(Boxes(), std::vector<std::string>{"|Attenzione: la nuova password non è stata confermata "
                                                "correttamente. E' necessario reinserire entrambi i valori."});
    EXPECT_EQ(campo("txtPasswordOld")->text(), "ferrovialibera");
    EXPECT_TRUE(campo("txtPasswordNew")->text().isEmpty());
    EXPECT_TRUE(campo("txtConferma")->text().isEmpty());
    EXPECT_EQ(Valore(), prima);
}

TEST_F(CambioPassword, ThePasswordCanBeStoredAgainUnchanged)
{
    const QString prima = Valore();
    Compila("ferrovialibera", "ferrovialibera", "ferrovialibera");
    EXPECT_EQ(Boxes(), std::vector<std::string>{"|Modifica della password completata con successo."});
    // Scrambling the same text twice gives the same stored value.
    EXPECT_EQ(Valore(), prima);
}

TEST_F(CambioPassword, APasswordThatCannotBeStoredWholeIsRefusedAndTheOldKept)
{
    const QString prima = Valore();
    // The round-trip test stops at 255 characters. Both values here must yield a single warning,
    // leave the stored value untouched and keep the window open.
    for (const QString& nuova : {QString(256, 'a'), QString::fromUtf8("città\u0101")}) {
        seam::Boxes().clear();
        Compila("ferrovialibera", nuova, nuova);
        ASSERT_EQ(seam::Boxes().size(), 1u);
        EXPECT_TRUE(seam::Boxes()[0].testo.startsWith("Attenzione: ")) << seam::Boxes()[0].testo.toStdString();
        EXPECT_EQ(Valore(), prima);
        EXPECT_EQ(FinestreVisibili(), QStringList{"frmCambiaPassword"});
    }
}

TEST_F(CambioPassword, AEuroSignIsStoredSoThatItOpensTheProgram)
{
    Compila("ferrovialibera", QString::fromUtf8("prezzo€"), QString::fromUtf8("prezzo€"));
    // The euro sign survives storing and reading back, and login still ignores the letters' case.
    Accedi(QString::fromUtf8("PREZZO€"));
    EXPECT_EQ(FinestreVisibili(), QStringList{"frmAvvio"});
}

TEST_F(CambioPassword, EnterMovesRoundTheFieldsAndNeverPressesOK)
{
    QApplication::setActiveWindow(frmCambiaPassword);
    // The last entry repeats the first because Enter on the confirmation wraps back to the
    // old-password field.
    const char* giro[] = {"txtPasswordOld", "txtPasswordNew", "txtConferma", "txtPasswordOld"};
    for (int i = 0; i < 3; ++i) {
        campo(giro[i])->setFocus();
        QTest::keyClicks(campo(giro[i]), "ferrovialibera");
        QTest::keyClick(campo(giro[i]), Qt::Key_Return);
        EXPECT_TRUE(campo(giro[i + 1])->hasFocus()) << giro[i];
    }
    EXPECT_TRUE(seam::Boxes().empty());
    EXPECT_EQ(FinestreVisibili(), QStringList{"frmCambiaPassword"});
}

TEST_F(CambioPassword, ClosingReturnsToAnEmptyLoginWindow)
{
    // Leaving by the exit button empties the login field. When the change window is reopened, all
    // three of its fields are empty.
    Clic(Controllo<QPushButton>(frmCambiaPassword, "cmdEsci"));
    EXPECT_EQ(FinestreVisibili(), QStringList{"frmPassword"});
    EXPECT_TRUE(Controllo<QLineEdit>(frmPassword, "txtPassword")->text().isEmpty());
    Clic(Controllo<QPushButton>(frmPassword, "btnCambiaPassword"));
    for (const char* nome : {"txtPasswordOld", "txtPasswordNew", "txtConferma"})
        EXPECT_TRUE(campo(nome)->text().isEmpty());
}

TEST(Crypt, ScramblingAndUnscramblingGiveBackTheText)
{
    for (const QString& t : {QString(), QStringLiteral("FERROVIALIBERA"), QString::fromUtf8("CAFFè€ ~"), QString(255, 'Z')}) {
        const QString hex = CodificaPassword(t);
        // Every character becomes exactly two hex digits, so the empty string gives an empty
        // string, and è and € also take one pair each.
        EXPECT_EQ(hex.size(), 2 * t.size());
        EXPECT_EQ(hex, hex.toUpper());
        EXPECT_EQ(DecodificaPassword(hex), t);
        EXPECT_EQ(DecodificaPassword(hex.toLower()), t);
    }
}

TEST(Crypt, ATrailingOddDigitIsIgnoredAndANonHexPairFails)
{
    const QString hex = CodificaPassword("ABC");
    // "ABC" gives six digits. A seventh, unpaired digit is skipped, while a pair with a non-hex
    // digit throws std::invalid_argument.
    EXPECT_EQ(DecodificaPassword(hex + "7"), "ABC");
    EXPECT_THROW(DecodificaPassword("4G"), std::invalid_argument);
}
