/*
 * Drives the DDT window and its year menu through their Qt widgets, then checks the stored record
 * file, the Quintaro.ini settings and the message boxes that seam::Boxes records as "Kind|text".
 * The DDT fixture opens the window through ProvaArchivio on a test folder. MenuDDT logs in and
 * opens the year menu from the start window. Tests act through Comando, ImpostaTesto, typing and
 * clicks, then read back Record, Contenuto and Posizione. The box list builds up across steps, so
 * it is cleared before each step whose boxes are compared. Registrato and Registrati build stored
 * records that Archivio seeds into the file.
 */
#include "Programma.h"
#include "Schede.h"

#include "archives/TrovaClienti.h"
#include "common/Guida.h"
#include "common/Testo.h"
#include "ddt/DDT.h"
#include "ddt/SchedaDDT.h"
#include "platform/ComboEdit.h"
#include "platform/Controlli.h"
#include "shell/Calendario.h"
#include "shell/Numerazione.h"

#include <QClipboard>
#include <QDate>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
// Shared by every archive failure and by a bad numbering start. The "\n\r\n\r" breaks belong to
// the expected text and must match exactly.
const std::string kAccesso = "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\rAccertarsi di "
                             "possedere i privilegi di scrittura nella cartella di installazione del programma.";

// A stored DDT numbered i with its customer, row 1 and totals; the flags are as a save writes them.
Campi Registrato(int i)
{
    const QByteArray n = QByteArray::number(i);
    // The date is "0" plus the number, so only a single-digit i gives a two-digit day, e.g. i=4
    // gives "04/03/2025".
    Campi c{{"NumFatt", n},          {"Data", "0" + n + "/03/2025"}, {"Cliente", "Cliente " + n},
            {"Ditta", "Ditta " + n}, {"PercIva", "22"},             {"Quant01", "1"},
            {"Prezzo01", "10,00"},   {"Importo01", "10,00"},        {"TotFattura", "12,20"},
            {"Consegnato", "No"}};
    // Each of the kRigheDDT rows has its own exempt field; CampoRigaDDT builds the name with two
    // digits, as the "Es05" key in a later test shows.
    for (int r = 1; r <= kRigheDDT; ++r)
        c[CampoRigaDDT("Es", r).toStdString()] = "No";
    return c;
}
// Records run 1..quanti in file order, so record k carries number k; the browsing test reads the
// position back from txtNumFatt on that basis.
std::vector<Campi> Registrati(int quanti)
{
    std::vector<Campi> r;
    for (int i = 1; i <= quanti; ++i)
        r.push_back(Registrato(i));
    return r;
}
}  // namespace

class DDT : public ProvaArchivio {
protected:
    DDT() : ProvaArchivio(kVersoDDT) {}

    // static_cast relies on Maschera() being the DDT window this fixture opened.
    TfrmDDT* F() { return static_cast<TfrmDDT*>(Maschera()); }
    // Row numbers are 1-based as in the field names, so Riga(1) is righe[0].
    RigaDDT& Riga(int r) { return F()->righe[r - 1]; }
    // The label texts in the window's order. Going by the cases, that order is taxable, tax,
    // tax-included, exempt, grand total, e.g. "27,00", "5,94", "32,94", "0,00", "32,94".
    QStringList Totali()
    {
        QStringList t;
        for (QLabel* l : F()->totali)
            t << l->text();
        return t;
    }
    // Built anew on each call over the settings file in the test folder.
    FileIni Ini() { return FileIni(Percorso("Quintaro.ini")); }
};

class MenuDDT : public Programma {
protected:
    // The window is made active after the click so that typed keys and focus checks reach the
    // menu.
    void SetUp() override
    {
        Programma::SetUp();
        Accedi();
        Clic(Controllo<Immagine>(frmAvvio, "imgDDT"));
        QApplication::setActiveWindow(Finestra("frmMenuDDT"));
    }
    QLineEdit* Anno() { return Controllo<QLineEdit>(Finestra("frmMenuDDT"), "txtAnnoPreventivi"); }
    void Apri() { Clic(Controllo<QPushButton>(Finestra("frmMenuDDT"), "btnApriPreventivi")); }
};

// Each entry is either typed or pasted. Typing drops letters, so an entry can end up as four ASCII
// digits, and then nothing more is checked for it. Otherwise opening must raise the warning, leave
// only the menu shown and give the focus back to the year. The last check proves that no refused
// year created a .ddt archive.
TEST_F(MenuDDT, AYearThatIsNotFourAsciiDigitsIsRefusedTypedOrPasted)
{
    const std::string avviso = "Warning|Attenzione: indicare l'anno solare utilizzando quattro cifre.";
    const struct {
        const char* testo;
        bool incolla;
    } casi[] = {{"202", false}, {"20a5", false}, {"2o25", true}, {"\xEF\xBC\x92\xEF\xBC\x90\xEF\xBC\x92\xEF\xBC\x95", true},
                {" 202", true}, {"20255", true}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.testo);
        // Cleared each round because the box list builds up over the cases.
        seam::Boxes().clear();
        Anno()->clear();
        if (c.incolla) {
            QApplication::clipboard()->setText(QString::fromUtf8(c.testo));
            Anno()->paste();
        } else {
            Digita(Anno(), QString::fromUtf8(c.testo));
        }
        Apri();
        if (Anno()->text().size() == 4 && SoloCifre(Anno()->text()))
            continue;   // the edit kept only what it takes
        EXPECT_EQ(Boxes(), std::vector<std::string>{avviso});
        EXPECT_EQ(FinestreVisibili(), QStringList{"frmMenuDDT"});
        EXPECT_TRUE(Anno()->hasFocus());
    }
    EXPECT_TRUE(QDir(CartellaDati()).entryList({"*.ddt"}).isEmpty());
}

// Digita sends one key per character, so the letter, '-' and the space are dropped and "2a0-2 6"
// leaves "2026". Return then only moves the focus to the open button, and the archive window stays
// closed.
TEST_F(MenuDDT, TypingLetsOnlyDigitsInAndEnterOnlyMovesToOpen)
{
    Anno()->clear();
    Digita(Anno(), "2a0-2 6");
    EXPECT_EQ(Anno()->text(), "2026");
    QTest::keyClick(Anno(), Qt::Key_Return);
    EXPECT_EQ(FinestreVisibili(), QStringList{"frmMenuDDT"});
    EXPECT_TRUE(Controllo<QPushButton>(Finestra("frmMenuDDT"), "btnApriPreventivi")->hasFocus());
}

TEST_F(MenuDDT, TheHelpAndTheLogoLinkOpenTheirDialogs)
{
    QString titolo;
    // The handler is registered before the click that opens the dialog, and it closes the dialog
    // itself so that the click returns.
    PreparaDialogo<TfrmGuida>([&](TfrmGuida* d) {
        titolo = d->lblTitolo->text();
        d->close();
    });
    Clic(Controllo<Immagine>(Finestra("frmMenuDDT"), "imgGuida"));
    EXPECT_EQ(titolo, "App Emissione DDT");
    EXPECT_EQ(TfrmDDT::Guida().paragrafi.size(), 7);
    QString logo;
    // This generic form catches any QDialog, so the logo dialog is identified by its object name.
    seam::PreparaDialogo([&](QDialog* d) {
        logo = d->objectName();
        d->close();
    });
    Clic(Controllo<QWidget>(Finestra("frmMenuDDT"), "lnkWeb"));
    EXPECT_EQ(logo, "frmLogo");
}

// The whole life of one record. New creates the file with number 1 and today's date. The filled
// window is saved and compared field by field with the expected record, computed totals included.
// Browsing back reloads it, and a second save rewrites it in place.
TEST_F(DDT, ANewYearIsCreatedFilledSavedBrowsedAndReloaded)
{
    EXPECT_FALSE(QFile::exists(File()));
    EXPECT_TRUE(F()->txtCliente->hasFocus());
    EXPECT_TRUE(Testo("txtNumFatt").isEmpty());
    Comando("cmdNuovo");
    EXPECT_TRUE(QFile::exists(File()));
    EXPECT_EQ(Testo("txtNumFatt"), "1");
    EXPECT_EQ(Testo("txtData"), OggiScritto());
    EXPECT_TRUE(F()->txtCliente->hasFocus());

    ImpostaTesto("txtCliente", "  Rossi Mario  ");
    ImpostaTesto("txtDitta", "Mobili Borvale");
    ImpostaTesto("txtPercIva", "22");
    ImpostaTesto("memVettore", "Corriere");
    // Row 1 is 3 × 10 less 10%, which gives 27,00. Row 30 has only a price, so it gets quantity 1,
    // and being exempt it adds 5,00 to the exempt total. The tax is 22% of 27,00, i.e. 5,94, so
    // the taxed total is 32,94 and the document total is 37,94.
    Riga(1).txtQuant->setText("3");
    Riga(1).txtPrezzo->setText("10");
    Riga(1).txtPercSconto->setText("10");
    Riga(30).txtDesc->setText("Ultima riga");
    Riga(30).txtPrezzo->setText("5,00");
    Riga(30).chkEs->setChecked(true);
    // The ticked box is stored in Consegnato with the same flag text as a ticked exempt row.
    Casella("chkSaldata")->setChecked(true);
    Comando("cmdSalva");
    EXPECT_EQ(Boxes(), std::vector<std::string>{kSchedaInserita});
    EXPECT_EQ(Posizione(), "1");

    Campi atteso{{"NumFatt", "1"},           {"Data", OggiScritto().toLatin1()},  {"Cliente", "Rossi Mario"},
                 {"Ditta", "Mobili Borvale"}, {"PercIva", "22"},           {"Vettore", "Corriere"},
                 {"Quant01", "3"},            {"Prezzo01", "10"},          {"PercSconto01", "10"},
                 {"Importo01", "27,00"},      {"Quant30", "1"},            {"Desc30", "Ultima riga"},
                 {"Prezzo30", "5,00"},        {"Importo30", "5,00"},       {"TotImponibile", "27,00"},
                 {"TotImposta", "5,94"},      {"TotIvaInclusa", "32,94"},  {"TotEsente", "5,00"},
                 {"TotFattura", "37,94"},     {"Consegnato", "S\xEC"}};
    for (int r = 1; r <= kRigheDDT; ++r)
        atteso[CampoRigaDDT("Es", r).toStdString()] = r == 30 ? "S\xEC" : "No";
    // Comparing whole records also checks every field that the map leaves out.
    EXPECT_EQ(Record(1), Record(atteso));

    // The next new one counts the stored one; browsing brings the first back, field by field.
    Comando("cmdNuovo");
    // The number counts the one stored record. New clears the document fields but keeps the issuer
    // block.
    EXPECT_EQ(Testo("txtNumFatt"), "2");
    EXPECT_TRUE(Testo("memVettore").isEmpty());
    EXPECT_FALSE(Riga(30).chkEs->isChecked());
    EXPECT_EQ(Testo("txtDitta"), "Mobili Borvale");
    Comando("cmdIndietro");
    EXPECT_EQ(Posizione(), "1");
    EXPECT_EQ(Testo("txtCliente"), "Rossi Mario");
    EXPECT_EQ(Testo("memVettore"), "Corriere");
    EXPECT_EQ(Testo("txtTotFattura"), "37,94");
    EXPECT_TRUE(Riga(30).chkEs->isChecked());
    EXPECT_TRUE(Casella("chkSaldata")->isChecked());

    // A second save of the loaded DDT rewrites it in place.
    ImpostaTesto("txtNote", "rivisto");
    seam::Boxes().clear();
    Comando("cmdSalva");
    EXPECT_EQ(Boxes(), std::vector<std::string>{kModificheSalvate});
    // 4957 is the length of one stored record, so the file still holds exactly one: the save
    // overwrote the record and did not append.
    EXPECT_EQ(Contenuto().size(), 4957);
    atteso["Note"] = "rivisto";
    EXPECT_EQ(Record(1), Record(atteso));
}

// The new number is the start value from the settings plus the count of stored records. An empty
// start acts as 1 (3 records give 4), and blanks around a start are ignored (" 7 " gives 10). A
// start that is not a number, does not fit, or overflows once the 3 records are added (INT64_MAX
// minus one, plus 3) raises the access error and leaves a blank window.
TEST_F(DDT, TheNumberIsTheStartValuePlusTheRecordsAndABadStartIsAnArchiveError)
{
    Archivio(Registrati(3));
    const struct {
        const char* inizio;
        const char* numero;   // nullptr: the error box, the window blank
    } casi[] = {{"", "4"}, {"100", "103"}, {" 7 ", "10"}, {"abc", nullptr}, {"99999999999999999999", nullptr},
                {"9223372036854775806", nullptr}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.inizio);
        seam::Boxes().clear();
        Ini().ScriviStringa("Numerazione Documenti di Trasporto", "Inizio", c.inizio);
        // Filled before each new, so the check shows that new clears the customer even when
        // numbering fails.
        ImpostaTesto("txtCliente", "da perdere");
        Comando("cmdNuovo");
        EXPECT_TRUE(Testo("txtCliente").isEmpty());
        if (c.numero) {
            EXPECT_EQ(Testo("txtNumFatt"), c.numero);
            EXPECT_TRUE(Boxes().empty());
        } else {
            EXPECT_TRUE(Testo("txtNumFatt").isEmpty());
            EXPECT_EQ(Boxes(), std::vector<std::string>{"Error|" + kAccesso});
        }
    }
}

TEST_F(DDT, TheNumberingCommandOpensTheDialogInItsMode)
{
    // The dialog runs in its "ddt" mode; applying 50 on an empty archive makes the next number 50.
    PreparaDialogo<TfrmNumerazione>([](TfrmNumerazione* n) {
        EXPECT_EQ(n->lblMemory->text(), "ddt");
        EXPECT_EQ(n->windowTitle(), " Impostazione inizio numerazione Documenti di Trasporto");
        n->txtInizio->setText("50");
        Clic(n->btnApplica);
    });
    Comando("cmdNumerazione");
    Comando("cmdNuovo");
    EXPECT_EQ(Testo("txtNumFatt"), "50");
}

// Each case starts a new document, sets the rate and rows, computes, and compares each row amount,
// the five totals and the rate text afterwards. An empty rate reads back as "0". A row amount
// keeps up to four decimals and shows at least two.
TEST_F(DDT, TheTotalsFollowTheirPrecisionRulesDigitForDigit)
{
    struct Riga_ {
        int riga;
        const char* quant;
        const char* prezzo;
        const char* sconto;
        bool esente;
        const char* importo;   // shown after the computation
    };
    const struct {
        const char* nome;
        const char* iva;
        std::vector<Riga_> righe;
        QStringList totali;
        const char* ivaDopo;
    } casi[] = {
        {"no rows", "22", {}, {"0,00", "0,00", "0,00", "0,00", "0,00"}, "22"},
        {"empty rate", "", {{1, "1", "100", "", false, "100,00"}}, {"100,00", "0,00", "100,00", "0,00", "100,00"}, "0"},
        {"discount", "22", {{1, "3", "10", "10", false, "27,00"}}, {"27,00", "5,94", "32,94", "0,00", "32,94"}, "22"},
        {"exempt row", "22", {{1, "2", "50", "", false, "100,00"}, {2, "", "50", "", true, "50,00"}},
         {"100,00", "22,00", "122,00", "50,00", "172,00"}, "22"},
        {"four decimals", "22", {{1, "3", "0,3333", "", false, "0,9999"}}, {"1,00", "0,22", "1,22", "0,00", "1,22"}, "22"},
        {"each total rounded alone", "22", {{1, "1", "0,125", "", false, "0,125"}},
         {"0,13", "0,03", "0,15", "0,00", "0,15"}, "22"},
        {"amounts keep their decimals", "22",
         {{1, "1", "2,5", "", false, "2,50"}, {2, "1", "7", "", false, "7,00"}, {3, "1", "12,3456", "", false, "12,3456"}},
         {"21,85", "4,81", "26,65", "0,00", "26,65"}, "22"},
        {"no price", "22", {{4, "4", "", "", false, "0,00"}}, {"0,00", "0,00", "0,00", "0,00", "0,00"}, "22"},
        {"discount above 100", "0", {{1, "1", "10", "150", false, "-5,00"}}, {"-5,00", "0,00", "-5,00", "0,00", "-5,00"}, "0"},
        // An amount below a ten-thousandth goes through a text with an exponent.
        {"amount below a ten-thousandth", "22",
         {{1, "0,5", "0,0001", "", false, "0,0001"}, {2, "1", "10", "", false, "10,00"}},
         {"10,00", "2,20", "12,20", "0,00", "12,20"}, "22"},
    };
    // Each total is rounded on its own. In "each total rounded alone", 0,125 shows 0,13, the tax
    // 0,0275 shows 0,03, and the taxed total 0,1525 shows 0,15, not 0,13 + 0,03.
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        Comando("cmdNuovo");
        ImpostaTesto("txtPercIva", c.iva);
        for (const Riga_& r : c.righe) {
            Riga(r.riga).txtQuant->setText(r.quant);
            Riga(r.riga).txtPrezzo->setText(r.prezzo);
            Riga(r.riga).txtPercSconto->setText(r.sconto);
            Riga(r.riga).chkEs->setChecked(r.esente);
        }
        Clic(F()->cmdCalcola);
        for (const Riga_& r : c.righe)
            EXPECT_EQ(Riga(r.riga).txtImporto->text(), r.importo) << r.riga;
        EXPECT_EQ(Totali(), c.totali);
        EXPECT_EQ(Testo("txtPercIva"), c.ivaDopo);
    }
    // The defaults written back: a price alone gets quantity 1, a quantity alone price 0,00.
    Comando("cmdNuovo");
    Riga(4).txtQuant->setText("4");
    Riga(5).txtPrezzo->setText("50");
    Clic(F()->cmdCalcola);
    EXPECT_EQ(Riga(4).txtPrezzo->text(), "0,00");
    EXPECT_EQ(Riga(5).txtQuant->text(), "1");
    EXPECT_EQ(Riga(5).txtImporto->text(), "50,00");
    // A discount alone leaves the row untouched: no quantity is written and no amount is computed.
    Comando("cmdNuovo");
    Riga(6).txtPercSconto->setText("10");
    Clic(F()->cmdCalcola);
    EXPECT_TRUE(Riga(6).txtQuant->text().isEmpty());
    EXPECT_TRUE(Riga(6).txtImporto->text().isEmpty());
    EXPECT_TRUE(Boxes().empty());
}

// The bad price in row 5 stops the computation there. Rows 1–4 already hold 10,00. Row 5 has
// received its default quantity but keeps its old amount, row 6 is never reached, and every total
// shows 0,00 with no box.
TEST_F(DDT, AComputationStoppedByATextThatIsNoNumberLeavesZeroTotalsSilently)
{
    for (int r = 1; r <= 6; ++r) {
        Riga(r).txtPrezzo->setText("10");
        Riga(r).txtImporto->setText("vecchio");
    }
    Riga(5).txtPrezzo->setText("1,2,3");
    ImpostaTesto("txtPercIva", "22");
    Clic(F()->cmdCalcola);
    for (int r = 1; r <= 4; ++r)
        EXPECT_EQ(Riga(r).txtImporto->text(), "10,00");
    EXPECT_EQ(Riga(5).txtQuant->text(), "1");
    EXPECT_EQ(Riga(5).txtImporto->text(), "vecchio");
    EXPECT_EQ(Riga(6).txtQuant->text(), "");
    EXPECT_EQ(Riga(6).txtImporto->text(), "vecchio");
    EXPECT_EQ(Totali(), QStringList(5, "0,00"));
    EXPECT_TRUE(Boxes().empty());

    // A bad rate: the rows are computed, the totals read 0,00.
    Riga(5).txtPrezzo->setText("10");
    ImpostaTesto("txtPercIva", "2,2,2");
    Clic(F()->cmdCalcola);
    EXPECT_EQ(Riga(6).txtImporto->text(), "10,00");
    EXPECT_EQ(Totali(), QStringList(5, "0,00"));
}

// The save computes the totals first. Because this price was set by code, the failing field is
// named in a warning. Nothing is written and no position is set. The page holding row 7
// (grpPage[1], five rows to a page) comes into view with the focus on that price.
TEST_F(DDT, ASaveWhoseTotalsCannotBeComputedWritesNothingAndNamesTheField)
{
    Comando("cmdNuovo");
    ImpostaTesto("txtCliente", "Rossi");
    Riga(7).txtPrezzo->setText("1,2,3");   // set by code: no exit rule has run on it
    Comando("cmdSalva");
    EXPECT_EQ(Boxes(), std::vector<std::string>{
                           "Warning|Attenzione: il campo \"Prezzo\" della riga 7 non contiene un numero valido."});
    EXPECT_EQ(Contenuto().size(), 0);
    EXPECT_TRUE(Posizione().isEmpty());
    EXPECT_TRUE(F()->grpPage[1]->isVisible());
    EXPECT_TRUE(Riga(7).txtPrezzo->hasFocus());
    // An amount of 1E15 or more has no plain text: refused in the same way, not stored cut.
    seam::Boxes().clear();
    // 9999999999 × 999999 = 9999989999000001, about 1E16.
    Riga(7).txtPrezzo->setText("9999999999");
    Riga(7).txtQuant->setText("999999");
    Comando("cmdSalva");
    EXPECT_EQ(Boxes(), std::vector<std::string>{"Warning|Attenzione: il campo \"Importo tot.\" della riga 7 non "
                                                "contiene un numero valido."});
    EXPECT_EQ(Contenuto().size(), 0);
    EXPECT_EQ(Totali(), QStringList(5, "0,00"));
}

// Fields are stored cut to their width, and a save is refused when the cut would change the value.
// "123456,7891" has eleven characters, so cutting it to ten would lose a digit.
TEST_F(DDT, ANumberThatTheRecordWouldCutToAnotherValueIsRefused)
{
    Comando("cmdNuovo");
    ImpostaTesto("txtCliente", "Rossi");
    Riga(2).txtQuant->setText("1");
    Riga(2).txtPrezzo->setText("123456,7891");   // the field holds ten characters
    Comando("cmdSalva");
    EXPECT_EQ(Boxes(), std::vector<std::string>{
                           "Warning|Attenzione: il valore del campo \"Prezzo\" della riga 2 è troppo lungo per essere "
                           "archiviato."});
    EXPECT_EQ(Contenuto().size(), 0);
    // A cut that keeps the value is stored: ten digits and ",00".
    seam::Boxes().clear();
    // Cutting this to "1234567890" keeps its value; the amount, 1 × price, is cut the same way.
    Riga(2).txtPrezzo->setText("1234567890,00");
    Comando("cmdSalva");
    EXPECT_EQ(Boxes(), std::vector<std::string>{kSchedaInserita});
    EXPECT_EQ(LeggiCampo(SchedaDDT(), Record(1).constData(), SchedaDDT().Indice("Prezzo02")), "1234567890");
    EXPECT_EQ(LeggiCampo(SchedaDDT(), Record(1).constData(), SchedaDDT().Indice("Importo02")), "1234567890");
    // A computed amount too long for its field is refused as well.
    seam::Boxes().clear();
    // 9999 × 99999,9999 = 999899999,0001, fourteen characters whose first ten mean a different
    // value.
    Riga(2).txtQuant->setText("9999");
    Riga(2).txtPrezzo->setText("99999,9999");
    Comando("cmdSalva");
    EXPECT_EQ(Boxes(), std::vector<std::string>{"Warning|Attenzione: il valore del campo \"Importo tot.\" della riga 2 "
                                                "è troppo lungo per essere archiviato."});
}

// Values beyond a double: a stored amount of 1E400; two amounts of 1E308 whose sum overflows the
// taxable total; a product 1E200 × 1E200; and a price of 1E400. Each warning names the field where
// the overflow appears. Nothing is written, and the totals stay at 0,00.
TEST_F(DDT, FiguresBeyondTheRangeOfADoubleStopTheSaveNamingTheirField)
{
    struct Riga_ {
        int riga;
        const char *quant, *prezzo, *importo;   // the amount stands in a skipped row
    };
    const struct {
        const char* quando;
        std::vector<Riga_> righe;
        std::string campo;   // as the warning names it
    } casi[] = {
        {"a stored amount of 1E400", {{3, "", "", "1E400"}}, "\"Importo tot.\" della riga 3"},
        {"two stored amounts of 1E308", {{3, "", "", "1E308"}, {4, "", "", "1E308"}}, "\"Tot. imponibile\""},
        {"a product beyond the range", {{2, "1E200", "1E200", ""}}, "\"Importo tot.\" della riga 2"},
        {"a price of 1E400", {{2, "1", "1E400", ""}}, "\"Prezzo\" della riga 2"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.quando);
        seam::Boxes().clear();
        Comando("cmdNuovo");
        ImpostaTesto("txtCliente", "Rossi");
        for (const Riga_& r : c.righe) {
            Riga(r.riga).txtQuant->setText(r.quant);
            Riga(r.riga).txtPrezzo->setText(r.prezzo);
            Riga(r.riga).txtImporto->setText(r.importo);
        }
        Comando("cmdSalva");
        EXPECT_EQ(Boxes(), std::vector<std::string>{"Warning|Attenzione: il campo " + c.campo +
                                                    " non contiene un numero valido."});
        EXPECT_EQ(Contenuto().size(), 0);
        EXPECT_EQ(Totali(), QStringList(5, "0,00"));
    }
}

TEST_F(DDT, ARateInExponentFormThatTheRecordWouldCutIsRefused)
{
    // Leaving the rate writes a long pasted figure as 1,23456789012346E16: ten characters of
    // it would be a value a million million times smaller.
    Comando("cmdNuovo");
    ImpostaTesto("txtCliente", "Rossi");
    // Focus goes in first so that the save, by moving the focus away, runs the exit rule that
    // rewrites the rate.
    F()->txtPercIva->setFocus();
    F()->txtPercIva->setText("12345678901234567");
    Comando("cmdSalva");
    EXPECT_EQ(Testo("txtPercIva"), "1,23456789012346E16");
    EXPECT_EQ(Boxes(), std::vector<std::string>{
                           "Warning|Attenzione: il valore del campo \"IVA\" è troppo lungo per essere archiviato."});
    EXPECT_EQ(Contenuto().size(), 0);
    // An exponent form its field holds whole is stored as it is.
    seam::Boxes().clear();
    ImpostaTesto("txtPercIva", "1E16");
    Comando("cmdSalva");
    EXPECT_EQ(Boxes(), std::vector<std::string>{kSchedaInserita});
    EXPECT_EQ(LeggiCampo(SchedaDDT(), Record(1).constData(), SchedaDDT().Indice("PercIva")), "1E16");
}

// Each case fails one check, in this order: customer (blanks alone count as empty), number, date,
// then a date that does not exist. The row amount is cleared before each save and comes back as
// 6,00 (2 × 3), which proves the totals run before any check. No file is created, because every
// save is refused.
TEST_F(DDT, TheSaveChecksCustomerNumberAndDateInOrderAfterTheTotals)
{
    const struct {
        const char* cliente;
        const char* numero;
        const char* data;
        std::string avviso;
        const char* fuoco;
    } casi[] = {
        {"   ", "", "", MancaPerSalvare("il nome o la ragione sociale del cliente"), "txtCliente"},
        {"Rossi", " ", "", MancaPerSalvare("il numero del Documento di Trasporto"), "txtNumFatt"},
        {"Rossi", "1", "", MancaPerSalvare("la data del Documento di Trasporto"), "txtData"},
        {"Rossi", "1", "31/02/2025", "Warning|Attenzione: la data indicata non esiste.\n\r\n\rPer poter salvare la "
                                     "scheda è necessario indicare una data valida nel formato gg/mm/anno.", "txtData"},
    };
    Riga(1).txtQuant->setText("2");
    Riga(1).txtPrezzo->setText("3");
    for (const auto& c : casi) {
        SCOPED_TRACE(c.avviso);
        seam::Boxes().clear();
        ImpostaTesto("txtCliente", QString::fromUtf8(c.cliente));
        ImpostaTesto("txtNumFatt", c.numero);
        ImpostaTesto("txtData", c.data);
        Riga(1).txtImporto->clear();
        Comando("cmdSalva");
        EXPECT_EQ(Boxes(), std::vector<std::string>{c.avviso});
        EXPECT_TRUE(Controllo<QWidget>(Maschera(), c.fuoco)->hasFocus());
        EXPECT_EQ(Riga(1).txtImporto->text(), "6,00");   // the totals ran before the checks
    }
    EXPECT_FALSE(QFile::exists(File()));
}

TEST_F(DDT, BrowsingFollowsTheRecordNumberAndReportsEachCaseInItsBox)
{
    // Missing file: each command creates it and reports the empty archive.
    for (const char* comando : {"cmdPrimo", "cmdIndietro", "cmdAvanti", "cmdUltimo"}) {
        SCOPED_TRACE(comando);
        QFile::remove(File());
        seam::Boxes().clear();
        Comando(comando);
        EXPECT_TRUE(QFile::exists(File()));
        EXPECT_EQ(Boxes(), std::vector<std::string>{kNessunaScheda});
    }
    // Seeded records are numbered by their position, so txtNumFatt must follow Posizione. Next
    // stops at the last record and previous at the first, without a box.
    Archivio(Registrati(5));
    seam::Boxes().clear();
    const struct {
        const char* comando;
        const char* posizione;
    } passi[] = {{"cmdAvanti", "1"}, {"cmdAvanti", "2"}, {"cmdUltimo", "5"}, {"cmdAvanti", "5"},
                 {"cmdIndietro", "4"}, {"cmdPrimo", "1"}, {"cmdIndietro", "1"}};
    for (const auto& p : passi) {
        Comando(p.comando);
        EXPECT_EQ(Posizione(), p.posizione) << p.comando;
        EXPECT_EQ(Testo("txtNumFatt"), p.posizione);
    }
    EXPECT_TRUE(Boxes().empty());
    // An unsaved document leads previous to the first record.
    Comando("cmdNuovo");
    Comando("cmdIndietro");
    EXPECT_EQ(Posizione(), "1");
}

TEST_F(DDT, AFailingArchiveIsReportedInEachCommandsBoxAndChangesNothing)
{
    // A folder with the archive's name makes the file unusable. First reports a Warning, while
    // previous, next, last and new report an Error, all with the access text. The save is refused
    // with a warning and sets no position.
    ASSERT_TRUE(QDir(m_cartella.path()).mkdir("2025.ddt"));
    const std::pair<const char*, const char*> casi[] = {{"cmdPrimo", "Warning"}, {"cmdIndietro", "Error"},
                                                        {"cmdAvanti", "Error"},  {"cmdUltimo", "Error"},
                                                        {"cmdNuovo", "Error"}};
    ImpostaTesto("txtCliente", "resta");
    for (const auto& [comando, tipo] : casi) {
        SCOPED_TRACE(comando);
        seam::Boxes().clear();
        Comando(comando);
        EXPECT_EQ(Boxes(), std::vector<std::string>{std::string(tipo) + "|" + kAccesso});
    }
    ImpostaTesto("txtCliente", "Rossi");
    ImpostaTesto("txtNumFatt", "1");
    ImpostaTesto("txtData", "01/01/2025");
    seam::Boxes().clear();
    Comando("cmdSalva");
    EXPECT_EQ(Boxes(), std::vector<std::string>{"Warning|" + kAccesso});
    EXPECT_TRUE(Posizione().isEmpty());
}

// Two records followed by 100 stray bytes: last reaches record 2, so the partial tail is not
// counted. While the file is read-only, a save is refused with the access warning and the bytes
// stay as they were. The test is skipped where the file system lets this user write a read-only
// file anyway.
TEST_F(DDT, AReadOnlyArchiveIsNeverWrittenAndAPartialTailIsIgnored)
{
    QByteArray tutto;
    for (const Campi& c : Registrati(2))
        tutto += Record(c);
    ScriviFile(File(), tutto + QByteArray(100, 'x'));
    Comando("cmdUltimo");
    EXPECT_EQ(Posizione(), "2");
    {
        // The later save succeeds, so the write block ends with this scope.
        SoloLettura blocco(File());
        if (!blocco.Attiva())
            GTEST_SKIP() << "the file system lets this user write a read-only file";
        ImpostaTesto("txtNote", "mai scritto");
        Comando("cmdSalva");
        EXPECT_EQ(Boxes().back(), "Warning|" + kAccesso);
        EXPECT_EQ(Posizione(), "2");
        EXPECT_EQ(Contenuto(), tutto + QByteArray(100, 'x'));
    }
    // The next new record goes over the fragment.
    Comando("cmdNuovo");
    EXPECT_EQ(Testo("txtNumFatt"), "3");
    ImpostaTesto("txtCliente", "Terzo");
    Comando("cmdSalva");
    EXPECT_EQ(Posizione(), "3");
    // Three full records and nothing more: the third record took the place of the 100-byte tail.
    EXPECT_EQ(Contenuto().size(), 3 * 4957);
}

// A stored customer with blanks loads trimmed, and the stored total shows as it is ("999,9")
// without being recomputed. Es05 holding the tick flag ticks its box. The empty Es06 leaves box 6
// as it was before, and row 7's "No" unticks. Loading keeps row page 3 on view.
TEST_F(DDT, ALoadShowsTheStoredTextsTrimmedAndAnUnknownFlagLeavesItsBox)
{
    Campi c = Registrato(1);
    c["Cliente"] = "  Rossi  ";
    c["Es05"] = "S\xEC";
    c["Es06"] = "";
    c["TotFattura"] = "999,9";
    Archivio({c});
    Riga(6).chkEs->setChecked(true);
    Riga(5).chkEs->setChecked(false);
    F()->MostraPagina(3);
    Comando("cmdPrimo");
    EXPECT_EQ(Testo("txtCliente"), "Rossi");
    EXPECT_TRUE(Riga(5).chkEs->isChecked());
    EXPECT_TRUE(Riga(6).chkEs->isChecked());
    EXPECT_FALSE(Riga(7).chkEs->isChecked());
    EXPECT_EQ(Testo("txtTotFattura"), "999,9");
    EXPECT_TRUE(F()->grpPage[3]->isVisible());
}

// The issuer block and the rate come from the "Ditta Emittente" section when the window opens, and
// go back there when it closes. That is why the window is closed and reopened around each settings
// change. Keys that the DDT leaves empty are written as empty strings, not left out, since the
// "assente" default never comes back.
TEST_F(DDT, TheIssuerBlockComesFromTheSettingsAndGoesBackOnClosing)
{
    Maschera()->close();
    Ini().ScriviStringa("Ditta Emittente", "Nome", "Borvale srl");
    Ini().ScriviStringa("Ditta Emittente", "Aliquota Iva", "22");
    Apri();
    EXPECT_EQ(Testo("txtDitta"), "Borvale srl");
    EXPECT_EQ(Testo("txtPercIva"), "22");
    // A loaded DDT's issuer becomes the settings; blanks around a value are not kept.
    Archivio({Registrato(4)});
    Comando("cmdPrimo");
    ImpostaTesto("txtIban", "  IT00  ");
    Maschera()->close();
    EXPECT_EQ(FinestreVisibili(), QStringList{"frmAvvio"});
    const std::pair<const char*, const char*> attesi[] = {
        {"Nome", "Ditta 4"}, {"Aliquota Iva", "22"}, {"Iban", "IT00"}, {"Comune", ""}, {"Campo Libero 2", ""}};
    for (const auto& [chiave, valore] : attesi)
        EXPECT_EQ(Ini().LeggiStringaVerificata("Ditta Emittente", chiave, "assente"), valore) << chiave;
    // Clearing the issuer keeps the payment fields and the rate.
    Apri();
    Clic(Controllo<QWidget>(Maschera(), "btnCancDitta"));
    EXPECT_TRUE(Testo("txtDitta").isEmpty());
    EXPECT_TRUE(F()->txtDitta->hasFocus());
    EXPECT_EQ(Testo("txtIban"), "IT00");
    EXPECT_EQ(Testo("txtPercIva"), "22");
}

// Line breaks in stored issuer fields must not reach the settings file as new lines, or the text
// "[Numerazione ...]" would open a section and "Inizio=9" would replace the numbering. After
// closing, the file holds the issuer keys in order and then the numbering section with its single
// key, and the start stays 40. On the one-record archive, the next number is therefore 41.
TEST_F(DDT, AnIssuerHoldingLineBreaksGoesBackToTheSettingsOnOneLineAndTheNumberingStays)
{
    Maschera()->close();
    ScriviFile(Percorso("Quintaro.ini"), "[Ditta Emittente]\r\nNome=Prima\r\n\r\n"
                                         "[Numerazione Documenti di Trasporto]\r\nInizio=40\r\n");
    // A DDT made elsewhere: a numbering header inside the issuer's name, a key inside its town.
    Campi c = Registrato(1);
    c["Ditta"] = "B\r\n[Numerazione Documenti di Trasporto]\nInizio=9";
    c["ViaDitta"] = "Via Po 1";
    c["CittaDitta"] = "Parma\r[Ditta Emittente]\rIban=X";
    c["Iban"] = "IT00";
    Archivio({c});
    Apri();
    Comando("cmdPrimo");
    Maschera()->close();
    EXPECT_TRUE(Boxes().empty());
    QStringList attese{"[Ditta Emittente]"};
    for (const char* chiave : {"Nome", "Indirizzo", "CAP", "Comune", "Provincia", "Partita IVA", "Codice Fiscale",
                               "Campo Libero 1", "Campo Libero 2", "Pagamento", "Banca Appoggio", "Iban", "Aliquota Iva"})
        attese << chiave;
    attese << "[Numerazione Documenti di Trasporto]" << "Inizio";
    EXPECT_EQ(StrutturaIni(LeggiFile(Percorso("Quintaro.ini"))), attese);
    // Every issuer key after the name still reads back, and the numbering is the stored one.
    EXPECT_EQ(Ini().LeggiStringaVerificata("Ditta Emittente", "Indirizzo", "assente"), "Via Po 1");
    EXPECT_EQ(Ini().LeggiStringaVerificata("Ditta Emittente", "Iban", "assente"), "IT00");
    EXPECT_EQ(LeggiInizioNumerazione("Numerazione Documenti di Trasporto"), "40");

    Apri();
    // Each CR and LF became a space, so "\r\n" shows as two spaces.
    EXPECT_EQ(Testo("txtDitta"), "B  [Numerazione Documenti di Trasporto] Inizio=9");
    EXPECT_EQ(Testo("txtViaDitta"), "Via Po 1");
    EXPECT_EQ(Testo("txtCittaDitta"), "Parma [Ditta Emittente] Iban=X");
    EXPECT_EQ(Testo("txtIban"), "IT00");
    Comando("cmdNuovo");
    EXPECT_EQ(Testo("txtNumFatt"), "41");
}

TEST_F(DDT, ASettingsFileThatCannotBeWrittenIsReportedAndTheWindowStillCloses)
{
    // A folder named as the settings file makes it unwritable. Closing reports a single Warning
    // box and still returns to the start window.
    ASSERT_TRUE(QDir(m_cartella.path()).mkdir("Quintaro.ini"));
    Maschera()->close();
    EXPECT_EQ(Boxes().size(), 1u);
    EXPECT_TRUE(Boxes()[0].rfind("Warning|", 0) == 0);
    EXPECT_EQ(FinestreVisibili(), QStringList{"frmAvvio"});
}

// In quantity, price and discount, any key at all clears the row amount and blanks the five
// totals. That includes a cursor move, and a '.' or a letter that the field rejects. An amount
// computed before the edit therefore never stays on view.
TEST_F(DDT, KeysInARowsAmountsInvalidateItsAmountAndTheTotalsAndExitNormalises)
{
    const auto calcola = [&] {
        Riga(3).txtQuant->setText("2");
        Riga(3).txtPrezzo->setText("5");
        Riga(3).txtPercSconto->clear();
        Riga(3).chkEs->setChecked(false);
        Clic(F()->cmdCalcola);
        ASSERT_EQ(Riga(3).txtImporto->text(), "10,00");
    };
    // The rejected keys leave the text as it was, yet they still invalidate the row.
    for (QLineEdit* campo : {Riga(3).txtQuant, Riga(3).txtPrezzo, Riga(3).txtPercSconto}) {
        SCOPED_TRACE(campo->objectName().toStdString());
        for (Qt::Key tasto : {Qt::Key_Left, Qt::Key_Period, Qt::Key_A}) {
            calcola();
            campo->setFocus();
            const QString prima = campo->text();
            QTest::keyClick(campo, tasto);
            EXPECT_EQ(campo->text(), prima);
            EXPECT_TRUE(Riga(3).txtImporto->text().isEmpty());
            EXPECT_EQ(Totali(), QStringList(5, ""));
        }
    }
    // A paste, a tick of the exempt box, and any key in the rate do the same.
    calcola();
    Riga(3).txtPercSconto->setFocus();
    QApplication::clipboard()->setText("5");
    Riga(3).txtPercSconto->paste();
    EXPECT_TRUE(Riga(3).txtImporto->text().isEmpty());
    calcola();
    Clic(Riga(3).chkEs);
    EXPECT_TRUE(Riga(3).txtImporto->text().isEmpty());
    EXPECT_EQ(Totali(), QStringList(5, ""));
    calcola();
    F()->txtPercIva->setFocus();
    // Return in the rate blanks only the totals, keeps the row amount, and moves the focus to the
    // notes.
    QTest::keyClick(F()->txtPercIva, Qt::Key_Return);
    EXPECT_EQ(Totali(), QStringList(5, ""));
    EXPECT_EQ(Riga(3).txtImporto->text(), "10,00");
    EXPECT_TRUE(F()->txtNote->hasFocus());

    // Leaving a field rewrites its number. Quantity, discount and rate take the short form, with
    // up to four decimals and no trailing zeros; the price shows at least two decimals. For
    // example, ",5" becomes 0,5 or 0,50, "007" becomes 7 or 7,00, and "1E3" becomes 1000 or
    // 1000,00. "1,2,3" empties the short fields but sets the price to 0,00.
    const struct {
        const char* testo;
        const char* breve;   // quantity and discount
        const char* pieno;   // price
    } uscite[] = {{"", "", ""},           {"12", "12", "12,00"},   {"12,5", "12,5", "12,50"},
                  {"12,50", "12,5", "12,50"}, {",5", "0,5", "0,50"}, {"5,", "5", "5,00"},
                  {",", "0", "0,00"},     {"007", "7", "7,00"},    {"12,34567", "12,3457", "12,3457"},
                  {"1,2,3", "", "0,00"},  {"1E3", "1000", "1000,00"}};
    for (const auto& u : uscite) {
        SCOPED_TRACE(u.testo);
        for (QLineEdit* campo : {Riga(9).txtQuant, Riga(9).txtPrezzo, Riga(9).txtPercSconto}) {
            // Row 9 sits on page 1, which must be visible for its fields to take focus. Moving the
            // focus to the notes is what runs the exit rule.
            F()->MostraPagina(1);
            campo->setText(u.testo);
            campo->setFocus();
            F()->txtNote->setFocus();
            EXPECT_EQ(campo->text(), campo == Riga(9).txtPrezzo ? u.pieno : u.breve);
        }
        F()->txtPercIva->setText(u.testo);
        F()->txtPercIva->setFocus();
        F()->txtNote->setFocus();
        EXPECT_EQ(F()->txtPercIva->text(), u.breve);
    }
}

// Return steps along a row from quantity through code, description, price and discount to the
// exempt box. In the header it loops: notes to issuer, Iban to notes, references to number,
// province to customer VAT.
TEST_F(DDT, EnterFollowsTheRowAndTheHeaderLoop)
{
    const std::pair<QWidget*, QWidget*> passi[] = {
        {Riga(7).txtQuant, Riga(7).txtCodice},   {Riga(7).txtCodice, Riga(7).txtDesc},
        {Riga(7).txtDesc, Riga(7).txtPrezzo},    {Riga(7).txtPrezzo, Riga(7).txtPercSconto},
        {Riga(7).txtPercSconto, Riga(7).chkEs},  {F()->txtNote, F()->txtDitta},
        {Campo("txtIban"), F()->txtNote},        {Campo("txtRiferimenti"), F()->txtNumFatt},
        {F()->txtProvCliente, Campo("txtIvaCliente")},
    };
    F()->MostraPagina(1);
    for (const auto& [da, a] : passi) {
        SCOPED_TRACE(da->objectName().toStdString());
        da->setFocus();
        // The province is a ComboEdit, so the key goes to its inner line edit. A target also
        // counts as reached when one of its children holds the focus.
        QWidget* tasti = qobject_cast<ComboEdit*>(da) ? static_cast<ComboEdit*>(da)->lineEdit() : da;
        QTest::keyClick(tasti, Qt::Key_Return);
        EXPECT_TRUE(a->hasFocus() || a->isAncestorOf(QApplication::focusWidget()));
    }
}

// The filters act on each key. The number is upper-cased and keeps only letters and digits. The
// VAT fields keep digits only. The Iban is upper-cased with its spaces dropped, and the fiscal
// code is upper-cased. The issuer CAP keeps whatever is typed.
TEST_F(DDT, HeaderFieldsFilterAndCapitaliseAsTheyAreTyped)
{
    const struct {
        const char* campo;
        const char* digitato;
        const char* atteso;
    } casi[] = {
        {"txtNumFatt", "ab/1 2", "AB12"}, {"txtIvaDitta", "12ab3", "123"}, {"txtIvaCliente", "x9", "9"},
        {"txtIban", "it60 x ", "IT60X"},  {"txtCodFiscCliente", "rss", "RSS"}, {"txtCapDitta", "ab-1", "ab-1"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.campo);
        Campo(c.campo)->clear();
        Campo(c.campo)->setFocus();
        Digita(Campo(c.campo), QString::fromUtf8(c.digitato));
        EXPECT_EQ(Testo(c.campo), c.atteso);
    }
    // A row description drops "è", "&" and "/" but keeps "€" and "°".
    Riga(1).txtDesc->setFocus();
    Digita(Riga(1).txtDesc, QString::fromUtf8("aè&b€°/"));
    EXPECT_EQ(Riga(1).txtDesc->text(), QString::fromUtf8("ab€°"));
    F()->txtProvCliente->setFocus();
    Digita(F()->txtProvCliente->lineEdit(), "rm");
    EXPECT_EQ(F()->txtProvCliente->text(), "RM");
}

// The date takes text only from the today image, from Backspace (which clears it), or from the
// calendar. Any other key opens the calendar, here '5' in its "dataddt" mode, and importing writes
// today's date. Return then moves to the payment field.
TEST_F(DDT, TheDateTakesTodayTheCalendarOrBackspaceOnly)
{
    Clic(Controllo<QWidget>(Maschera(), "impOggi"));
    EXPECT_EQ(Testo("txtData"), OggiScritto());
    F()->txtData->setFocus();
    QTest::keyClick(F()->txtData, Qt::Key_Backspace);
    EXPECT_TRUE(Testo("txtData").isEmpty());
    QString modo;
    PreparaDialogo<TfrmCalendario>([&](TfrmCalendario* d) {
        modo = d->lblMemory->text();
        Clic(d->btnImportaData);
    });
    QTest::keyClick(F()->txtData, Qt::Key_5);
    EXPECT_EQ(modo, "dataddt");
    EXPECT_EQ(Testo("txtData"), OggiScritto());
    QTest::keyClick(F()->txtData, Qt::Key_Return);
    EXPECT_TRUE(Campo("txtPagamento")->hasFocus());
}

// Each page's forward image is named after its page letter (A for page 0). It shows only the next
// page and puts the focus on that page's first quantity; page p starts at row 5p+1. Back images do
// the reverse, and new returns to page 0.
TEST_F(DDT, TheRowPagesStepOneAtATimeWithTheFocusInTheFirstQuantity)
{
    for (int p = 1; p < 6; ++p) {
        Clic(Controllo<QWidget>(F()->grpPage[p - 1], QString("imgAvanti_%1").arg(QChar('A' + p - 1)).toLatin1()));
        for (int k = 0; k < 6; ++k)
            EXPECT_EQ(F()->grpPage[k]->isVisible(), k == p);
        EXPECT_TRUE(Riga(p * 5 + 1).txtQuant->hasFocus());
    }
    for (int p = 4; p >= 0; --p) {
        Clic(Controllo<QWidget>(F()->grpPage[p + 1], QString("imgIndietro_%1").arg(QChar('A' + p + 1)).toLatin1()));
        EXPECT_TRUE(F()->grpPage[p]->isVisible());
        EXPECT_TRUE(Riga(p * 5 + 1).txtQuant->hasFocus());
    }
    F()->MostraPagina(3);
    Comando("cmdNuovo");
    EXPECT_TRUE(F()->grpPage[0]->isVisible());
    EXPECT_FALSE(F()->grpPage[3]->isVisible());
}

// The picker runs in "ddt" mode. The customer is found by a search and picked by double-clicking
// the first row. That fills the customer block, with surname and name joined by a space, and
// leaves the loaded number and position as they were.
TEST_F(DDT, TheCustomerPickerFillsTheCustomerBlockAndKeepsTheRecordNumber)
{
    ScriviArchivio(Percorso("Clienti.pro"), SchedaCliente(),
                   {{{"Cognome", "Verdi"}, {"Nome", "Luca"}, {"IndirizzoRes", "Via Po 1"}, {"CapRes", "10100"},
                     {"ComuneRes", "Torino"}, {"ProvRes", "TO"}, {"CodFisc", "VRDLCU"}, {"PartitaIva", "0123"}}});
    Archivio({Registrato(1)});
    Comando("cmdPrimo");
    QString modo;
    PreparaDialogo<TfrmTrovaClienti>([&](TfrmTrovaClienti* trova) {
        modo = trova->lblMemory->text();
        Clic(trova->btnCerca);
        DoppioClicRiga(trova->lstRecords, 0);
    });
    Clic(Controllo<QWidget>(Maschera(), "impCliente"));
    EXPECT_EQ(modo, "ddt");
    const std::pair<const char*, const char*> attesi[] = {
        {"txtCliente", "Verdi Luca"},   {"txtViaCliente", "Via Po 1"}, {"txtCapCliente", "10100"},
        {"txtCittaCliente", "Torino"}, {"txtProvCliente", "TO"},      {"txtCodFiscCliente", "VRDLCU"},
        {"txtIvaCliente", "0123"},     {"txtNumFatt", "1"}};
    for (const auto& [campo, valore] : attesi)
        EXPECT_EQ(Testo(campo), valore) << campo;
    EXPECT_EQ(Posizione(), "1");
}

TEST_F(DDT, TheHintsOfTheCommandsShowInTheStatusLine)
{
    const std::pair<const char*, const char*> casi[] = {
        {"cmdNuovo", "Prepara la schermata per l'emissione di un nuovo Documento di Trasporto."},
        {"cmdAvanti", "Visualizza il Documento di Trasporto successivo in archivio."},
        {"impMag17", "Importa i dati dell'articolo dal magazzino."},
        {"chkEs02", "Contrassegna come articolo esente da IVA."},
    };
    for (const auto& [controllo, suggerimento] : casi) {
        QWidget* w = Controllo<QWidget>(Maschera(), controllo);
        // Row 17's import image is on page 3 (rows 16–20), so that page is shown before hovering.
        // The other controls are on page 0.
        F()->MostraPagina(controllo == std::string("impMag17") ? 3 : 0);
        Sorvola(w);
        EXPECT_EQ(Testo("panInfo"), QString::fromUtf8(suggerimento)) << controllo;
    }
}

// The customer's fiscal-code button opens the VAT check for "12345678901" and the fiscal-code
// check for blanks. The VAT buttons open the VAT check whatever they hold, "abc" included. Each
// dialog gets the field's text trimmed.
TEST_F(DDT, TheCodeButtonsOpenTheCheckThatFitsTheTrimmedText)
{
    const struct {
        const char* pulsante;
        const char* campo;
        const char* testo;
        const char* dialogo;
        const char* atteso;
    } casi[] = {
        {"btnCodFiscCliente", "txtCodFiscCliente", "  12345678901 ", "frmPartitaIva", "12345678901"},
        {"btnCodFiscCliente", "txtCodFiscCliente", "  ", "frmCodFisc", ""},
        {"btnCodFiscDitta", "txtCodFiscDitta", " RSS1 ", "frmCodFisc", "RSS1"},
        {"btnIvaDitta", "txtIvaDitta", "abc", "frmPartitaIva", "abc"},
        {"btnIvaCliente", "txtIvaCliente", " 0123 ", "frmPartitaIva", "0123"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.pulsante + std::string(" ") + c.testo);
        ImpostaTesto(c.campo, c.testo);
        QString aperto, valore;
        seam::PreparaDialogo([&](QDialog* d) {
            aperto = d->objectName();
            valore = d->findChild<QLineEdit*>()->text();
            d->close();
        });
        Clic(Controllo<QWidget>(Maschera(), c.pulsante));
        EXPECT_EQ(aperto, c.dialogo);
        EXPECT_EQ(valore, c.atteso);
    }
}

// Tab moves from the references to the transport-data command, from the Iban to the first quantity
// on page 0, and across a row to its exempt box. From the last exempt box on the page it goes to
// the rate, and from the paid box back to the issuer.
TEST_F(DDT, TabRunsThroughTheBlocksTheVisiblePageAndTheBottomLine)
{
    const std::pair<const char*, const char*> passi[] = {
        {"txtRiferimenti", "cmdDatiTrasporto"}, {"txtIban", "txtQuant01"},  {"txtPercSconto03", "chkEs03"},
        {"txtPercSconto05", "chkEs04"},         {"chkEs05", "txtPercIva"},   {"chkSaldata", "txtDitta"},
    };
    for (const auto& [da, a] : passi) {
        SCOPED_TRACE(da);
        QWidget* w = Controllo<QWidget>(Maschera(), da);
        w->setFocus();
        QTest::keyClick(w, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), a);
    }
    // With another page on view, the bottom line leads into it.
    F()->MostraPagina(1);
    Casella("chkSaldata")->setFocus();
    QTest::keyClick(Casella("chkSaldata"), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "txtQuant06");
}

// Long prices and discounts set by code must stay whole when a key is released in the field,
// checked on rows across three pages.
TEST_F(DDT, NoRowFieldCutsATextSetByTheProgramAtAKeyRelease)
{
    const struct {
        int riga;
        bool prezzo;   // else the discount
        const char* testo;
    } casi[] = {
        {2, true, "1234567890,00"}, {3, true, "1234567890,00"}, {10, false, "1234567"}, {11, false, "1234567"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.riga);
        QLineEdit* campo = c.prezzo ? Riga(c.riga).txtPrezzo : Riga(c.riga).txtPercSconto;
        // Five rows to a page: rows 1–5 are page 0, so row 11 is on page 2.
        F()->MostraPagina((c.riga - 1) / 5);
        campo->setText(c.testo);
        campo->setFocus();
        QTest::keyClick(campo, Qt::Key_Right);
        EXPECT_EQ(campo->text(), c.testo);
    }
}
