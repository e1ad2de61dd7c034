/*
 * Drives the customer archive window through its fixture. Records are pre-written with Archivio,
 * text is typed into named fields with Digita, and toolbar commands are run by name. Results are
 * read back from the position label, the archive file's size, the stored records and the recorded
 * print jobs. The tests cover appending a new customer, each field's input filter, the printed
 * card, and how the province list behaves once a click elsewhere has closed it.
 */
#include "Programma.h"

#include "archives/Clienti.h"
#include "platform/Controlli.h"

#include <QSignalSpy>
#include <QToolButton>

// The customer window's own rules; what every record window does is in test_finestre_archivio.cpp.
class ArchivioClienti : public ProvaArchivio {
protected:
    // The fixture hands kVersoClienti to ProvaArchivio; everything else comes from the shared
    // ProvaArchivio helpers.
    ArchivioClienti() : ProvaArchivio(kVersoClienti) {}
};

TEST_F(ArchivioClienti, SavingANewCustomerAppendsExactlyTheRecordTyped)
{
    // Seven records are already stored, so the new record's number is 8 and the file must then
    // hold exactly 8 × Dimensione() bytes: one record appended and nothing else grown.
    Archivio(std::vector<Campi>(7, {{"Cognome", "Cliente"}, {"Nome", "N"}}));
    // The leading spaces typed here are absent from the stored surname, which is expected as plain
    // "Rossi".
    Digita(Campo("txtCognome"), "  Rossi");
    Digita(Campo("txtNome"), QString::fromUtf8("Niccolò "));   // ò is refused in names
    Digita(Campo("txtNote"), QString::fromUtf8("Perché 5 € "));
    Digita(Campo("txtTelCel"), "333 1234567");
    // The tax code is typed in lower case and must be stored in upper case.
    Digita(Campo("txtCodFisc"), "rssmra85t10a562s");
    // The checkbox has no text of its own; it is stored in the Ricontatta field and compared byte
    // for byte.
    Casella("chkRicontatta")->setChecked(true);
    Comando("cmdSalva");
    EXPECT_EQ(Posizione(), "8");
    EXPECT_EQ(QFileInfo(File()).size(), 8 * Dimensione());
    // The expected record lists only the typed fields, so every other field of record 8 must equal
    // what Record() builds for fields left unset.
    EXPECT_EQ(Record(8), Record({{"Cognome", "Rossi"},
                                 {"Nome", "Niccol"},
                                 {"Note", "Perch\xE9 5 \x80"},
                                 {"TelCel", "333 1234567"},
                                 {"CodFisc", "RSSMRA85T10A562S"},
                                 {"Ricontatta", "S\xEC"}}));
    // Saving changes nothing on screen but the record number.
    EXPECT_EQ(Campo("txtNote")->text(), QString::fromUtf8("Perché 5 € "));
}

// Each case types a string and compares the field's text. For example, "0a01b23" keeps only its
// digits, "00123". "IT0123456789012" drops its letters and keeps the first 11 of its 13 digits,
// "01234567890". "abc1234x" is upper-cased and cut to 7 characters. In the surname, ò, & and / are
// refused but spaces stay, while the company field keeps &.
TEST_F(ArchivioClienti, FieldsFollowTheirInputRules)
{
    struct Caso {
        const char* campo;
        QString digitato;
        QString atteso;
    } casi[] = {
        {"txtCognome", QString::fromUtf8("D'Amicò & C/"), "D'Amic  C"},
        {"txtDitta", QString::fromUtf8("Rossi & Figli"), "Rossi & Figli"},
        {"txtCapRes", "0a01b23", "00123"},
        {"txtCarta", "4111-1111", "41111111"},
        {"txtPartitaIva", "IT0123456789012", "01234567890"},
        {"txtCodFisc", "rss mra", "RSSMRA"},
        {"txtIban", "it60x", "IT60X"},
        {"txtEmail", " mario@x.it ", "mario@x.it"},
        {"txtSesso", "f", "F"},
        {"txtCodiceDest", "abc1234x", "ABC1234"},
    };
    for (const auto& c : casi) {
        // Focus is given to each field before typing, so the keys reach the field that the case
        // names.
        Campo(c.campo)->setFocus();
        Digita(Campo(c.campo), c.digitato);
        EXPECT_EQ(Campo(c.campo)->text(), c.atteso) << c.campo;
    }
    // The province is a ComboEdit, so keys go to its inner line edit. Its lower-case input is
    // upper-cased, and its list must hold 112 entries.
    auto* provincia = Controllo<ComboEdit>(Maschera(), "txtProvRes");
    provincia->setFocus();
    Digita(provincia->lineEdit(), "mi");
    EXPECT_EQ(provincia->text(), "MI");
    EXPECT_EQ(provincia->count(), 112);
}

TEST_F(ArchivioClienti, TheCardShowsSurnameWithNameAndTheCardNumberWithItsExpiry)
{
    // Only the surname and the card number are set. The empty name still leaves the space after
    // "Rossi", and the empty expiry leaves nothing after "Scadenza: ".
    Campo("txtCognome")->setText("Rossi");
    Campo("txtCarta")->setText("4111");
    Comando("cmdStampa");
    // The print command must record exactly one job. Its first page's items are looked up by name
    // and compared line by line.
    ASSERT_EQ(StampeRegistrate().size(), 1u);
    const PaginaPreparata& p = StampeRegistrate()[0].report.pagine.at(0);
    EXPECT_EQ(p.Voce("titCampo01")->righe, QStringList{"Cognome e nome:"});
    EXPECT_EQ(p.Voce("txtCampo01")->righe, QStringList{"Rossi "});
    EXPECT_EQ(p.Voce("txtCampo16")->righe, QStringList{"N. 4111  -  Scadenza: "});
}

TEST_F(ArchivioClienti, AClickElsewhereClosesTheProvinceListWhichThenTakesNoKeys)
{
    auto* provincia = Controllo<ComboEdit>(Maschera(), "txtProvRes");
    auto* elenco = provincia->findChild<QListWidget*>();
    QSignalSpy scelte(provincia, &ComboEdit::itemChosen);
    // Clicking the drop-down button must open the province list before the outside click is tried.
    Clic(provincia->findChild<QToolButton*>());
    ASSERT_TRUE(provincia->isPopupVisible());
    ClicDalDesktop(Campo("txtNome"));
    EXPECT_FALSE(provincia->isPopupVisible());
    // Keys that the open list would have taken, "TO" and Enter to choose it.
    TastiDalDesktop(Maschera(), "to");
    TastoDalDesktop(Maschera(), Qt::Key_Return);
    EXPECT_FALSE(provincia->isPopupVisible());
    // After the list has closed, neither the keys nor Enter may move focus into the list, choose
    // an item or set a selection, which stays at -1.
    EXPECT_NE(QApplication::focusWidget(), elenco);
    EXPECT_EQ(scelte.count(), 0);
    EXPECT_EQ(provincia->itemIndex(), -1);
}
