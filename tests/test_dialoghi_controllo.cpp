/*
 * These tests drive the four check dialogs (fiscal code, VAT number, credit card, IBAN) through
 * the Banco fixture. Each case opens a dialog, fills or types into its edit, and clicks its
 * buttons. It then compares the message boxes recorded by `seam::Boxes` with expected "kind|text"
 * strings, and checks whether the dialog stays visible and where the focus lands. `FacciaDi` and
 * `Crea` map a `Tipo` to widget object names and to a fresh dialog, so one table of cases can
 * cover all four dialogs. The last two tests go through the caller-side entry points instead. They
 * use `seam::PreparaDialogo` to inspect and drive whichever dialog is opened, and confirm that the
 * caller's field is left as it was.
 */
#include "Banco.h"

#include "platform/Controlli.h"
#include "shell/Carta.h"
#include "shell/CodFisc.h"
#include "shell/ControlloFiscale.h"
#include "shell/Iban.h"
#include "shell/PartitaIva.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <functional>
#include <memory>
#include <vector>

namespace {

// Selects one of the four dialogs under test; the tables and the helpers below switch on it.
enum class Tipo { CodFisc, PartitaIva, Carta, Iban };

// Object names of a dialog's window, its input edit, and the highlight widget that the first test
// finds visible while the edit has focus and hidden once focus moves away.
struct Faccia {
    const char* finestra;
    const char* campo;
    const char* evidenza;
};

// `Iban` breaks out of the switch and takes the final return, so the function returns a value on
// every path without a default label.
Faccia FacciaDi(Tipo t)
{
    switch (t) {
    case Tipo::CodFisc:
        return {"frmCodFisc", "txtCodFisc", "effCodFisc"};
    case Tipo::PartitaIva:
        return {"frmPartitaIva", "txtPartitaIva", "effPartitaIva"};
    case Tipo::Carta:
        return {"frmCarta", "txtNumero", "effNumero"};
    case Tipo::Iban:
        break;
    }
    return {"frmIban", "txtIban", "effIban"};
}

// Each dialog is created without a parent, so the returned `unique_ptr` alone owns it and destroys
// it at the end of each loop iteration.
std::unique_ptr<DialogoControllo> Crea(Tipo t)
{
    switch (t) {
    case Tipo::CodFisc:
        return std::make_unique<TfrmCodFisc>(nullptr);
    case Tipo::PartitaIva:
        return std::make_unique<TfrmPartitaIva>(nullptr);
    case Tipo::Carta:
        return std::make_unique<TfrmCarta>(nullptr);
    case Tipo::Iban:
        break;
    }
    return std::make_unique<TfrmIban>(nullptr);
}

// Lets a test loop over every dialog without writing its own list.
const Tipo kTutti[] = {Tipo::CodFisc, Tipo::PartitaIva, Tipo::Carta, Tipo::Iban};

// Expected message texts have the form "kind|text", with Warning or Information before the bar, in
// the same form in which the fixture records message boxes for comparison.
const char* const kSediciCaratteri =
    "Warning|Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici.";
const char* const kCodiceValido = "Information|Il codice fiscale digitato è VALIDO.";
const char* const kCodiceErrato = "Warning|Attenzione: il codice fiscale digitato è ERRATO.";
const char* const kUndiciCaratteri =
    "Warning|Attenzione: la partita IVA deve essere composta da 11 caratteri numerici.";
const char* const kPartitaErrata =
    "Warning|Attenzione: il numero di partita IVA digitato risulta ERRATO!\r\n\r\nNon è quindi possibile fornire "
    "informazioni relative all'Ufficio IVA che lo ha rilasciato.";
const char* const kCartaVuota =
    "Warning|Attenzione: immettere il numero di carta di credito prima di premere il pulsante di controllo.";
const char* const kCartaErrata =
    "Warning|Attenzione: il numero digitato risulta ERRATO!\r\n\r\nNon è quindi possibile fornire informazioni "
    "relative al tipo di carta di credito.";
const char* const kVentisetteCaratteri =
    "Warning|Attenzione: l'IBAN deve essere composto da 27 caratteri alfanumerici.";
const char* const kIbanValido = "Information|L'IBAN digitato è VALIDO.";
const char* const kIbanErrato = "Warning|Attenzione: l'IBAN digitato è ERRATO!";

// Builds the valid-VAT verdict naming the issuing office. With an empty office, as in case
// 98765430008, the text ends "del Comune di ." with nothing between the words and the full stop.
std::string PartitaValida(const char* ufficio)
{
    return std::string("Information|Il numero di partita IVA digitato risulta VALIDO.\r\n\r\nE' stato rilasciato "
                       "dall'Ufficio IVA del Comune di ") +
           ufficio + ".";
}

// The number is echoed exactly as it was written into the edit, spaces included, so "4111 1111
// 1111 1111" appears with its blanks.
std::string CartaValida(const char* numero, const char* marca)
{
    return std::string("Information|Il numero di carta di credito ") + numero +
           " risulta valido.\r\n\r\nLa carta di credito è del tipo " + marca + ".";
}

// Fixture for the check-dialog tests; its helpers open a dialog as a user would see it and find
// its input edit.
class DialoghiControllo : public Banco {
protected:
    // The dialog on screen and active, with the focus where it opens.
    std::unique_ptr<DialogoControllo> Apri(Tipo t)
    {
        auto dlg = Crea(t);
        dlg->show();
        // The dialog is made the active window so that the focus it gives its edit on opening is
        // real focus, which the focus assertions compare against.
        QApplication::setActiveWindow(dlg.get());
        // Delivers the pending show, activation and focus events before returning, so callers see
        // the dialog in its settled opening state.
        QApplication::processEvents();
        return dlg;
    }
    // Looks the edit up by its object name rather than a member, which keeps the lookup the same
    // for all four dialog classes.
    static QLineEdit* Campo(Tipo t, DialogoControllo* dlg) { return Controllo<QLineEdit>(dlg, FacciaDi(t).campo); }
};

}  // namespace

TEST_F(DialoghiControllo, EachCheckDialogOpensWithItsCaptionHeadingAndTheFocusHighlightedInItsEdit)
{
    struct Caso {
        Tipo tipo;
        const char* titolo;
        const char* intestazione;
        const char* immagine;
    };
    const std::vector<Caso> casi = {
        {Tipo::CodFisc, " Controllo codice fiscale", "Immettere il codice fiscale e premere il pulsante di controllo.",
         ":/shell/immagini/controllo_codfisc.svg"},
        {Tipo::PartitaIva, " Controllo partita IVA",
         "Immettere il numero di partita IVA e premere il pulsante di controllo.",
         ":/shell/immagini/controllo_partitaiva.svg"},
        {Tipo::Carta, " Controllo carta di credito",
         "Immettere il numero di carta di credito e premere il pulsante di controllo.",
         ":/shell/immagini/controllo_carta.svg"},
        {Tipo::Iban, " Controllo IBAN", "Immettere l'IBAN e premere il pulsante di controllo.",
         ":/shell/immagini/controllo_iban.svg"},
    };
    for (const auto& c : casi) {
        const Faccia f = FacciaDi(c.tipo);
        // Tags any failure with the dialog's object name, since all four cases run inside one
        // test.
        SCOPED_TRACE(f.finestra);
        auto dlg = Apri(c.tipo);
        EXPECT_EQ(dlg->objectName(), f.finestra);
        EXPECT_EQ(dlg->windowTitle(), QString::fromUtf8(c.titolo));
        EXPECT_EQ(Controllo<QLabel>(dlg.get(), "lblIntestazione")->text(), QString::fromUtf8(c.intestazione));
        EXPECT_EQ(Controllo<Immagine>(dlg.get(), "imgControllo")->Risorsa(), c.immagine);
        EXPECT_EQ(Controllo<QPushButton>(dlg.get(), "btnControlla")->text(), "Controlla");
        EXPECT_EQ(Controllo<QPushButton>(dlg.get(), "btnChiudi")->text(), "Chiudi");
        EXPECT_EQ(dlg->focusWidget(), Campo(c.tipo, dlg.get()));
        EXPECT_TRUE(Controllo<QWidget>(dlg.get(), f.evidenza)->isVisible());
        // Moving focus from the edit to Controlla must hide the highlight; `processEvents`
        // delivers the focus change before the visibility check.
        dlg->btnControlla->setFocus();
        QApplication::processEvents();
        EXPECT_FALSE(Controllo<QWidget>(dlg.get(), f.evidenza)->isVisible());
    }
}

TEST_F(DialoghiControllo, ControllaGivesAVerdictAndClosesOrWarnsAboutTheInputAndStaysOpen)
{
    struct Caso {
        Tipo tipo;
        const char* testo;     // as the caller writes it into the edit
        std::string box;       // "" for none
        bool restaAperta;
    };
    // Length or emptiness warnings keep the dialog open, while any verdict closes it, whether
    // valid or wrong. `setText` bypasses the typing filters, so spaces, dashes, accents and lower
    // case reach the check unchanged.
    const std::vector<Caso> casi = {
        {Tipo::CodFisc, "", kSediciCaratteri, true},
        {Tipo::CodFisc, "RSSMRA85T10A562", kSediciCaratteri, true},
        {Tipo::CodFisc, "12345678903X", kSediciCaratteri, true},
        {Tipo::CodFisc, "RSSMRA85T10A562S", kCodiceValido, false},
        {Tipo::CodFisc, "rssmra85t10a562s", kCodiceValido, false},   // a caller's lower case counts as capitals
        {Tipo::CodFisc, "BNCLRA90A41F205I", kCodiceValido, false},
        {Tipo::CodFisc, "RSSMRA85T10A562T", kCodiceErrato, false},
        {Tipo::CodFisc, "RSSMRA 5T10A562S", kCodiceErrato, false},
        {Tipo::CodFisc, "RSSMRA-5T10A562S", kCodiceErrato, false},
        {Tipo::CodFisc, "RSSMRÀ85T10A562S", kCodiceErrato, false},
        {Tipo::CodFisc, "RSSMRA85T10A562@", kCodiceErrato, false},

        {Tipo::PartitaIva, "", kUndiciCaratteri, true},
        {Tipo::PartitaIva, "1234567015", kUndiciCaratteri, true},
        {Tipo::PartitaIva, "IT12345670157", kUndiciCaratteri, true},
        {Tipo::PartitaIva, "12345670157", PartitaValida("Milano 1"), false},
        {Tipo::PartitaIva, "12345671205", PartitaValida("Bologna 2"), false},
        {Tipo::PartitaIva, "00000400408", PartitaValida("Forlì"), false},
        {Tipo::PartitaIva, "98765430008", PartitaValida(""), false},
        {Tipo::PartitaIva, "12345670158", kPartitaErrata, false},
        {Tipo::PartitaIva, "1234567015A", kPartitaErrata, false},

        {Tipo::Carta, "", kCartaVuota, true},
        {Tipo::Carta, "   ", kCartaVuota, true},
        {Tipo::Carta, "4111111111111111", CartaValida("4111111111111111", "Visa"), false},
        {Tipo::Carta, "378282246310005", CartaValida("378282246310005", "American Express"), false},
        {Tipo::Carta, "30569309025904", CartaValida("30569309025904", "Diner's Club / Carte Blanche"), false},
        {Tipo::Carta, "3530111333300000", CartaValida("3530111333300000", "JCB"), false},
        {Tipo::Carta, "5555555555554444", CartaValida("5555555555554444", "MasterCard"), false},
        {Tipo::Carta, "6011111111111117", CartaValida("6011111111111117", "Discover"), false},
        {Tipo::Carta, "4111 1111 1111 1111", CartaValida("4111 1111 1111 1111", "Visa"), false},
        {Tipo::Carta, "411111111111111100005", CartaValida("411111111111111100005", "Visa"), false},
        {Tipo::Carta, "3912345678901232", "", false},   // passes, no brand: closes without a word
        {Tipo::Carta, "37 8282246310005", CartaValida("37 8282246310005", "American Express"), false},
        {Tipo::Carta, "3 78282246310005", "", false},   // the brand reads the text's first two characters
        {Tipo::Carta, "4111111111111112", kCartaErrata, false},
        {Tipo::Carta, "2212345678901231", kCartaErrata, false},
        {Tipo::Carta, "7111111111111114", kCartaErrata, false},
        {Tipo::Carta, "8111111111111112", kCartaErrata, false},
        {Tipo::Carta, "9111111111111110", kCartaErrata, false},
        {Tipo::Carta, "0111111111111119", kCartaErrata, false},
        {Tipo::Carta, "1111111111111117", kCartaErrata, false},
        {Tipo::Carta, "5", kCartaErrata, false},
        {Tipo::Carta, "abc", kCartaErrata, false},

        {Tipo::Iban, "", kVentisetteCaratteri, true},
        {Tipo::Iban, "IT60 X054 2811 1010 0000 0123 456", kVentisetteCaratteri, true},
        {Tipo::Iban, "IBANIT60X0542811101000000123456", kVentisetteCaratteri, true},
        {Tipo::Iban, "IT60X0542811101000000123456", kIbanValido, false},
        {Tipo::Iban, "IT66A0306909606100000012345", kIbanValido, false},
        {Tipo::Iban, "it60x0542811101000000123456", kIbanValido, false},
        {Tipo::Iban, "IT60X0542811101000000123465", kIbanErrato, false},
        {Tipo::Iban, "IT60-X054281110100000012345", kIbanErrato, false},
        {Tipo::Iban, "IT60X05428 1101000000123456", kIbanErrato, false},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(FacciaDi(c.tipo).finestra) + " \"" + c.testo + "\"");
        // Clears the recorded boxes so each case compares only the messages its own click
        // produced.
        seam::Boxes().clear();
        auto dlg = Apri(c.tipo);
        QLineEdit* campo = Campo(c.tipo, dlg.get());
        campo->setText(QString::fromUtf8(c.testo));
        // Focus is first put on Chiudi, so a warning case can show that the check moves focus back
        // to the edit.
        dlg->btnChiudi->setFocus();
        Clic(dlg->btnControlla);
        // An empty expected string means the click must show no box at all; otherwise exactly one
        // box is expected.
        const std::vector<std::string> attesi = c.box.empty() ? std::vector<std::string>{}
                                                              : std::vector<std::string>{c.box};
        EXPECT_EQ(Boxes(), attesi);
        EXPECT_EQ(dlg->isVisible(), c.restaAperta);
        if (c.restaAperta)
            EXPECT_EQ(dlg->focusWidget(), campo);
        // The check never rewrites the edit: for example, "rssmra85t10a562s" is judged valid yet
        // stays lower case.
        EXPECT_EQ(campo->text(), QString::fromUtf8(c.testo));
    }
}

// Unlike `setText`, typing goes through each edit's rules. The VAT edit keeps only digits, up to
// 11. The card edit keeps only digits, up to 30. The fiscal-code edit keeps any character up to 16
// and capitalises unaccented letters. The IBAN edit drops blanks but keeps dashes, up to 27.
TEST_F(DialoghiControllo, TypingIsUpperCasedTrimmedFilteredAndLimitedAsEachEditRequires)
{
    struct Caso {
        Tipo tipo;
        const char* digitato;
        const char* atteso;
    };
    const std::vector<Caso> casi = {
        {Tipo::CodFisc, "rssmra85t10a562s", "RSSMRA85T10A562S"},
        {Tipo::CodFisc, " rss mra", "RSSMRA"},            // a blank typed at the end disappears
        {Tipo::CodFisc, "caffè-1", "CAFFè-1"},            // not filtered; accents keep their case
        {Tipo::CodFisc, "RSSMRA85T10A562SXYZ", "RSSMRA85T10A562S"},

        {Tipo::PartitaIva, "12a3b-4.5 6", "123456"},
        {Tipo::PartitaIva, "IT0123", "0123"},
        {Tipo::PartitaIva, "123456789012345", "12345678901"},

        {Tipo::Carta, "4111 1111-abcè", "41111111"},
        {Tipo::Carta, "1234567890123456789012345678901234", "123456789012345678901234567890"},

        {Tipo::Iban, "it60 x054", "IT60X054"},
        {Tipo::Iban, "it60-x", "IT60-X"},
        {Tipo::Iban, "it60x0542811101000000123456789", "IT60X0542811101000000123456"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(FacciaDi(c.tipo).finestra) + " \"" + c.digitato + "\"");
        auto dlg = Apri(c.tipo);
        QLineEdit* campo = Campo(c.tipo, dlg.get());
        // Sends the text key by key, so every filter and length limit applies as for a user.
        Digita(campo, QString::fromUtf8(c.digitato));
        EXPECT_EQ(campo->text(), QString::fromUtf8(c.atteso));
        // Neither filtering nor truncation ever raises a message box.
        EXPECT_TRUE(seam::Boxes().empty());
    }
}

// Only the fiscal-code and IBAN edits capitalise. The text is checked after each key, so the
// change happens as each key is pressed rather than when the check runs.
TEST_F(DialoghiControllo, LowerCaseTypedShowsAsCapitalsAfterEachKey)
{
    for (Tipo t : {Tipo::CodFisc, Tipo::Iban}) {
        SCOPED_TRACE(FacciaDi(t).finestra);
        auto dlg = Apri(t);
        QLineEdit* campo = Campo(t, dlg.get());
        QTest::keyClick(campo, 'i');
        EXPECT_EQ(campo->text(), "I");
        QTest::keyClick(campo, 't');
        EXPECT_EQ(campo->text(), "IT");
    }
}

// Return in the edit only moves focus to Controlla: the text stays "123", no box appears, and the
// dialog stays open until Chiudi closes it without a message.
TEST_F(DialoghiControllo, EnterInTheEditMovesToControllaWithoutCheckingAndChiudiClosesSilently)
{
    for (Tipo t : kTutti) {
        SCOPED_TRACE(FacciaDi(t).finestra);
        auto dlg = Apri(t);
        QLineEdit* campo = Campo(t, dlg.get());
        campo->setText("123");
        QTest::keyClick(campo, Qt::Key_Return);
        EXPECT_EQ(dlg->focusWidget(), dlg->btnControlla);
        EXPECT_EQ(campo->text(), "123");
        EXPECT_TRUE(dlg->isVisible());
        Clic(dlg->btnChiudi);
        EXPECT_FALSE(dlg->isVisible());
        EXPECT_TRUE(seam::Boxes().empty());
    }
}

// After a too-short code, the warning returns focus to the edit with its whole text selected. The
// user can then append the missing character and get a verdict on the second try.
TEST_F(DialoghiControllo, AfterALengthWarningTheCorrectedCodeGetsItsVerdict)
{
    auto dlg = Apri(Tipo::CodFisc);
    QLineEdit* campo = Campo(Tipo::CodFisc, dlg.get());
    Digita(campo, "rssmra85t10a562");
    Clic(dlg->btnControlla);
    ASSERT_TRUE(dlg->isVisible());
    EXPECT_EQ(campo->selectedText(), campo->text()) << "the focus back on the field selects its text";
    // End clears the selection and puts the cursor at the end, so the typed "s" is appended
    // instead of replacing the whole selected code.
    QTest::keyClick(campo, Qt::Key_End);
    // Typing into whatever has focus also confirms that the focus stayed on the field after the
    // warning.
    Digita(dlg->focusWidget(), "s");
    QTest::keyClick(campo, Qt::Key_Return);
    Clic(dlg->btnControlla);
    // Both boxes are expected in order, because the recorded messages are not cleared between the
    // two clicks.
    EXPECT_EQ(Boxes(), (std::vector<std::string>{kSediciCaratteri, kCodiceValido}));
    EXPECT_FALSE(dlg->isVisible());
}

namespace {

// A window of the program with a field and the button beside it.
struct Chiamante {
    // `finestra` is declared first, so it exists before the edit is parented to it; its
    // destruction then also deletes the child edit.
    QWidget finestra;
    QLineEdit* campo = new QLineEdit(&finestra);
};

}  // namespace

// The fiscal-code entry point chooses a dialog by the trimmed field text. Digits only, of any
// length such as "123", opens the VAT dialog. Empty, blank, or text containing a letter or an
// inner space opens the fiscal-code dialog. Either way, the chosen dialog receives the trimmed
// text.
TEST_F(DialoghiControllo, TheFiscalCodeButtonChoosesTheDialogByTheFieldsContent)
{
    struct Caso {
        const char* campo;
        const char* dialogo;
        const char* ricevuto;
    };
    const std::vector<Caso> casi = {
        {"", "frmCodFisc", ""},
        {"   ", "frmCodFisc", ""},
        {" 12345670157 ", "frmPartitaIva", "12345670157"},
        {"123", "frmPartitaIva", "123"},
        {"12345670157X", "frmCodFisc", "12345670157X"},
        {"\t rssmra85t10a562s ", "frmCodFisc", "rssmra85t10a562s"},
        {"1234 5670157", "frmCodFisc", "1234 5670157"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.campo);
        Chiamante chiamante;
        chiamante.campo->setText(QString::fromUtf8(c.campo));
        QString aperto, ricevuto;
        QWidget* proprietario = nullptr;
        // The callback receives the dialog the entry point opens. It records the dialog's name,
        // its parent and the text of its edit, and checks the edit has focus, before the entry
        // point returns.
        seam::PreparaDialogo([&](QDialog* d) {
            aperto = d->objectName();
            proprietario = d->parentWidget();
            // Only the two dialogs that `ApriControlloFiscale` can open are expected here, so the
            // edit name follows from the dialog's name.
            const char* nome = aperto == "frmPartitaIva" ? "txtPartitaIva" : "txtCodFisc";
            ricevuto = Controllo<QLineEdit>(d, nome)->text();
            EXPECT_EQ(d->focusWidget(), Controllo<QLineEdit>(d, nome));
        });
        ApriControlloFiscale(&chiamante.finestra, chiamante.campo);
        EXPECT_EQ(aperto, c.dialogo);
        EXPECT_EQ(ricevuto, QString::fromUtf8(c.ricevuto));
        EXPECT_EQ(proprietario, &chiamante.finestra);
        // Opening the dialog leaves the caller's field exactly as it was, surrounding blanks
        // included.
        EXPECT_EQ(chiamante.campo->text(), QString::fromUtf8(c.campo));
    }
}

// Each entry point passes the trimmed field text into its dialog's edit without the typing
// filters. For example, " IT12345670157 " arrives as the 13 characters "IT12345670157" and draws
// the 11-character warning. Clicking Controlla inside the callback runs the check on that received
// text.
TEST_F(DialoghiControllo, EachCheckButtonOpensItsDialogWithTheTrimmedFieldAndNeverWritesBack)
{
    struct Caso {
        // Holds any of the four entry points, all taking the caller window and its field.
        std::function<void(QWidget*, QLineEdit*)> apri;
        const char* campo;
        const char* dialogo;
        const char* edit;
        const char* ricevuto;
        std::string box;
    };
    const std::vector<Caso> casi = {
        {ApriControlloFiscale, "  12345670157", "frmPartitaIva", "txtPartitaIva", "12345670157",
         PartitaValida("Milano 1")},
        {ApriControlloFiscale, "12345670157X", "frmCodFisc", "txtCodFisc", "12345670157X", kSediciCaratteri},
        {ApriControlloFiscale, "", "frmCodFisc", "txtCodFisc", "", kSediciCaratteri},
        {ApriControlloFiscale, " rssmra85t10a562s", "frmCodFisc", "txtCodFisc", "rssmra85t10a562s", kCodiceValido},
        {ApriControlloPartitaIva, " IT12345670157 ", "frmPartitaIva", "txtPartitaIva", "IT12345670157",
         kUndiciCaratteri},
        {ApriControlloCarta, " 5555555555554444 ", "frmCarta", "txtNumero", "5555555555554444",
         CartaValida("5555555555554444", "MasterCard")},
        {ApriControlloIban, " it60x0542811101000000123456\t", "frmIban", "txtIban", "it60x0542811101000000123456",
         kIbanValido},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.campo);
        seam::Boxes().clear();
        Chiamante chiamante;
        chiamante.campo->setText(QString::fromUtf8(c.campo));
        bool aperto = false;
        seam::PreparaDialogo([&](QDialog* d) {
            aperto = true;
            EXPECT_EQ(d->objectName(), c.dialogo);
            EXPECT_EQ(Controllo<QLineEdit>(d, c.edit)->text(), QString::fromUtf8(c.ricevuto));
            Clic(Controllo<QPushButton>(d, "btnControlla"));
        });
        c.apri(&chiamante.finestra, chiamante.campo);
        EXPECT_TRUE(aperto);
        // Every case here expects exactly one box, produced by the click made inside the callback.
        EXPECT_EQ(Boxes(), std::vector<std::string>{c.box});
        EXPECT_EQ(chiamante.campo->text(), QString::fromUtf8(c.campo));
    }
}
