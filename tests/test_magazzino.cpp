/*
 * Tests the product window through the ArchivioMagazzino fixture. Fields are filled and left as a
 * user would, commands are run by name, and the archive's fixed-size records are decoded field by
 * field. The tests cover the price-with-VAT and stock-value sums, both from the buttons and on
 * saving. They also cover how figures are normalised or refused, the VAT list from
 * Lunaria_Fisco.ini, the tyre-data, supplier and attachment dialogs, and the printed card.
 * RicercaMagazzino adds the search and export dialogs. A dialog's handling is registered with
 * PreparaDialogo before the command that opens it. Message boxes gather in seam::Boxes and are
 * cleared between cases.
 */
#include "Excel.h"
#include "Programma.h"

#include "archives/DatiPneumatici.h"
#include "archives/ExpMagazzino.h"
#include "archives/Magazzino.h"
#include "archives/TrovaMagazzino.h"
#include "platform/ComboEdit.h"
#include "platform/Cp1252.h"
#include "platform/Controlli.h"
#include "platform/FileIni.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>

namespace {
// Expected when stock, minimum stock or cost cannot be read as a number on saving.
const std::string kAvviso = "Warning|Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\rAccertarsi "
                            "di possedere i privilegi di scrittura nella cartella di installazione del programma.";
// Expected from btnCalcola, and on saving, when the price or the VAT-inclusive price cannot be
// read.
const std::string kCalcola = "Warning|Attenzione: valori non validi.\r\n\r\nInserire correttamente il prezzo e "
                             "l'aliquota IVA prima di premere il pulsante Calcola.";
// Expected when cost times stock has no text that fits an amount, both from btnValore and on
// saving.
const std::string kValoreTroppoLungo =
    "Warning|Attenzione: il valore del campo \"Valore (costo x giacenza)\" è troppo lungo per essere archiviato.";
// Expected from btnScorpora when the VAT rate or the VAT-inclusive price cannot be read.
const std::string kScorpora = "Warning|Attenzione: valori non validi.\r\n\r\nInserire correttamente il prezzo IVA "
                              "inclusa e l'aliquota IVA prima di premere il pulsante Scorpora.";

}  // namespace

// The product window's own rules; what every record window does is in test_finestre_archivio.cpp.
class ArchivioMagazzino : public ProvaArchivio {
protected:
    ArchivioMagazzino() : ProvaArchivio(kVersoMagazzino) {}

    ComboEdit* Iva() { return Controllo<ComboEdit>(Maschera(), "txtPercIva"); }
    QPushButton* Pulsante(const char* nome) { return Controllo<QPushButton>(Maschera(), nome); }
    // The archive's size in bytes. The tests compare it with multiples of Dimensione() to count
    // the stored records.
    qint64 DimensioneFile() { return QFileInfo(File()).size(); }

    // Types into a field and leaves it, as the user does.
    void Compila(QWidget* campo, const QString& testo, bool svuota = true)
    {
        // The field must have focus first; moving focus away at the end is the leaving that
        // triggers normalisation.
        campo->setFocus();
        // Only line edits are cleared. With svuota false the text already there stays, and the new
        // text is typed after it.
        if (auto* e = qobject_cast<QLineEdit*>(campo); e && svuota)
            e->clear();
        Digita(campo, testo);
        Campo("txtNote")->setFocus();
    }
};

// Worked figures: value 250,50 x 4 = 1002,00, and with item 1 of the default list (10,00) the
// VAT-inclusive price is 500 x 1,10 = 550,00. The code loses its trailing space, and à and € are
// stored as single CP1252 bytes.
TEST_F(ArchivioMagazzino, SavingANewProductAppendsItWithItsPriceWithVatAndValueWorkedOut)
{
    Archivio({{{"Codice", "A1"}, {"Descrizione", "Primo"}}});
    Compila(Campo("txtCodice"), "DIV-01 ");
    Compila(Campo("txtTipologia"), "Divano letto");
    Compila(Campo("txtDescrizione"), QString::fromUtf8("Divano è/tre posti"));   // è and / are refused here
    Compila(Campo("txtFornitore"), QString::fromUtf8("Mobili Sàrl"));
    Compila(Campo("txtGiacenza"), "4");
    Compila(Campo("txtSottoscorta"), "1");
    Compila(Campo("txtCosto"), "250,5");
    Compila(Campo("txtPrezzo"), "500");
    Iva()->setItemIndex(1);
    Compila(Campo("txtPrezzo_con_Iva"), "999");   // always recomputed on saving
    Compila(Campo("txtNote"), QString::fromUtf8("5 € "));
    // The tyre expiry memo is saved into Scadenza, and lblFile[1] into File02.
    frmMagazzino->memOnde->setText("12/2027");
    frmMagazzino->lblFile[1]->setText("foto.jpg");
    Comando("cmdSalva");
    EXPECT_EQ(Boxes(), std::vector<std::string>{kSchedaInserita});
    // The new product is appended after the single existing one, so it becomes record 2 and the
    // file holds two records.
    EXPECT_EQ(Posizione(), "2");
    EXPECT_EQ(DimensioneFile(), 2 * Dimensione());
    EXPECT_EQ(Record(2), Record({{"Codice", "DIV-01"},
                                {"Tipologia", "Divano letto"},
                                {"Descrizione", "Divano tre posti"},
                                {"Fornitore", "Mobili S\xE0rl"},
                                {"Giacenza", "4"},
                                {"Sottoscorta", "1"},
                                {"Costo", "250,50"},
                                {"Valore", "1002,00"},
                                {"Prezzo", "500,00"},
                                {"PercIva", "10,00"},
                                {"Prezzo_con_Iva", "550,00"},
                                {"Scadenza", "12/2027"},
                                {"Note", "5 \x80"},
                                {"File02", "foto.jpg"}}));
    // Saving rewrites the figures on screen too.
    EXPECT_EQ(Campo("txtPrezzo_con_Iva")->text(), "550,00");
    EXPECT_EQ(Campo("txtValore")->text(), "1002,00");
}

TEST_F(ArchivioMagazzino, ABlankProductShowsZeroFigures)
{
    Archivio({{{"Codice", "C1"}, {"Descrizione", "D"}, {"Costo", "5,00"}, {"Giacenza", "2"}}});
    Comando("cmdUltimo");
    Comando("cmdEsci");
    // The window is left and opened again, and it is expected to show a blank card. Empty amounts
    // appear as 0,00 and empty counts as 0.
    Apri();
    for (const char* nome : {"txtCosto", "txtValore", "txtPrezzo", "txtPrezzo_con_Iva"})
        EXPECT_EQ(Campo(nome)->text(), "0,00") << nome;
    for (const char* nome : {"txtGiacenza", "txtSottoscorta"})
        EXPECT_EQ(Campo(nome)->text(), "0") << nome;
}

TEST_F(ArchivioMagazzino, TheCalculationButtonsWorkOutPricesAndValue)
{
    struct Caso {
        const char* pulsante;
        QString prezzo, aliquota, ivato, costo, giacenza;
        QString prezzoDopo, aliquotaDopo, ivatoDopo, costoDopo, giacenzaDopo, valoreDopo;
        std::vector<std::string> boxes;
    } casi[] = {
        {"btnCalcola", "100,00", "22,00", "0,00", "", "", "100,00", "22,00", "122,00", "", "", "", {}},
        {"btnCalcola", "100,00", "", "7,00", "", "", "100,00", "", "100,00", "", "", "", {}},
        {"btnCalcola", "", "22,00", "", "", "", "0,00", "22,00", "0,00", "", "", "", {}},
        {"btnCalcola", "19,99", "10,00", "", "", "", "19,99", "10,00", "21,99", "", "", "", {}},
        {"btnCalcola", "1.000", "22,00", "5,00", "", "", "0,00", "", "0,00", "", "", "", {kCalcola}},
        {"btnCalcola", "10,00", "22,00", "abc", "", "", "0,00", "", "0,00", "", "", "", {kCalcola}},
        {"btnScorpora", "", "22,00", "122,00", "", "", "100,00", "22,00", "122,00", "", "", "", {}},
        {"btnScorpora", "", "22,00", "10,01", "", "", "8,20", "22,00", "10,01", "", "", "", {}},
        {"btnScorpora", "5,00", "", "", "", "", "0,00", "", "0,00", "", "", "", {}},
        {"btnScorpora", "5,00", "x", "10,00", "", "", "0,00", "", "0,00", "", "", "", {kScorpora}},
        {"btnValore", "", "", "", "2,50", "3", "", "", "", "2,50", "3", "7,50", {}},
        {"btnValore", "", "", "", "10,00", "-3", "", "", "", "10,00", "-3", "-30,00", {}},
        {"btnValore", "", "", "", "", "", "", "", "", "0,00", "0", "0,00", {}},
        {"btnValore", "", "", "", "2,5x", "3", "", "", "", "0,00", "0", "0,00", {}},
    };
    for (const auto& c : casi) {
        seam::Boxes().clear();
        // The buttons work on the texts as they stand, with no field being left on the way.
        Campo("txtNote")->setFocus();
        Campo("txtPrezzo")->setText(c.prezzo);
        Iva()->setText(c.aliquota);
        Campo("txtPrezzo_con_Iva")->setText(c.ivato);
        Campo("txtCosto")->setText(c.costo);
        Campo("txtGiacenza")->setText(c.giacenza);
        Campo("txtValore")->setText("");
        Clic(Pulsante(c.pulsante));
        // A short label made of the button and inputs, so a failing row can be told apart in the
        // output.
        const std::string caso = std::string(c.pulsante) + " " + c.prezzo.toStdString() + "/" +
                                 c.ivato.toStdString() + "/" + c.costo.toStdString();
        if (QString(c.pulsante) == "btnValore") {
            EXPECT_EQ(Campo("txtCosto")->text(), c.costoDopo) << caso;
            EXPECT_EQ(Campo("txtGiacenza")->text(), c.giacenzaDopo) << caso;
            EXPECT_EQ(Campo("txtValore")->text(), c.valoreDopo) << caso;
        } else {
            EXPECT_EQ(Campo("txtPrezzo")->text(), c.prezzoDopo) << caso;
            EXPECT_EQ(Iva()->text(), c.aliquotaDopo) << caso;
            EXPECT_EQ(Campo("txtPrezzo_con_Iva")->text(), c.ivatoDopo) << caso;
        }
        EXPECT_EQ(Boxes(), c.boxes) << caso;
        // After either warning, focus is expected on the VAT-inclusive price field, whichever
        // button raised it.
        if (!c.boxes.empty())
            EXPECT_TRUE(Campo("txtPrezzo_con_Iva")->hasFocus()) << caso;
    }
}

TEST_F(ArchivioMagazzino, SavingRoundsTheStockAndRecomputesFromWhatIsOnScreen)
{
    struct Caso {
        const char* giacenza;
        const char* sottoscorta;
        const char* costo;
        const char* prezzo;
        const char* aliquota;
        const char* ivato;
        QByteArray giacenzaSalvata, sottoscortaSalvata, valoreSalvato, ivatoSalvato;
    } casi[] = {
        {"2,5", "0", "2,00", "0,00", "", "0,00", "3", "0", "6,00", "0,00"},
        {"2,4", "1,5", "2,00", "0,00", "", "0,00", "2", "2", "4,00", "0,00"},
        {"-3", "0", "10,00", "0,00", "", "0,00", "-3", "0", "-30,00", "0,00"},
        {"1", "0", "0,00", "8,20", "22,00", "10,01", "1", "0", "0,00", "10,00"},
        {"1", "0", "0,00", "15,00", "", "99,00", "1", "0", "0,00", "15,00"},
    };
    // Each cmdNuovo plus cmdSalva appends a record, so the n-th case is read back from record n.
    int n = 0;
    for (const auto& c : casi) {
        seam::Boxes().clear();
        Comando("cmdNuovo");
        Campo("txtCodice")->setText("A");
        Campo("txtDescrizione")->setText("B");
        Campo("txtGiacenza")->setText(c.giacenza);
        Campo("txtSottoscorta")->setText(c.sottoscorta);
        Campo("txtCosto")->setText(c.costo);
        Campo("txtPrezzo")->setText(c.prezzo);
        Iva()->setText(c.aliquota);
        Campo("txtPrezzo_con_Iva")->setText(c.ivato);
        Comando("cmdSalva");
        ASSERT_EQ(Boxes(), std::vector<std::string>{kSchedaInserita}) << c.giacenza;
        const Scheda s(SchedaArticolo(), Record(++n).constData());
        // The decoded field is turned back into CP1252 bytes so it can be compared with the
        // expected QByteArray.
        EXPECT_EQ(ACp1252(s.Campo("Giacenza")), c.giacenzaSalvata) << c.giacenza;
        EXPECT_EQ(ACp1252(s.Campo("Sottoscorta")), c.sottoscortaSalvata) << c.giacenza;
        EXPECT_EQ(ACp1252(s.Campo("Valore")), c.valoreSalvato) << c.giacenza;
        EXPECT_EQ(ACp1252(s.Campo("Prezzo_con_Iva")), c.ivatoSalvato) << c.giacenza;
        EXPECT_EQ(Campo("txtGiacenza")->text(), c.giacenzaSalvata) << c.giacenza;
    }
}

TEST_F(ArchivioMagazzino, AFigureThatCannotBeWorkedOutRefusesTheSaveAndWritesNothing)
{
    struct Caso {
        const char* campo;
        const char* testo;
        std::string avviso;
    } casi[] = {
        {"txtGiacenza", "tre", kAvviso},
        {"txtSottoscorta", "1,2,3", kAvviso},
        {"txtPrezzo", "10.50", kCalcola},
        {"txtPrezzo_con_Iva", "12,00 EUR", kCalcola},
        {"txtCosto", "2,50/pz", kAvviso},
        {"txtCosto", "1000000000000000", kValoreTroppoLungo},   // a value of 2E15 would be stored as zero
    };
    Archivio({{{"Codice", "A"}, {"Descrizione", "B"}, {"Costo", "9,00"}, {"Giacenza", "2"}, {"Sottoscorta", "0"},
               {"Valore", "18,00"}, {"Prezzo", "0,00"}, {"Prezzo_con_Iva", "0,00"}}});
    const QByteArray prima = Contenuto();
    for (const auto& c : casi) {
        // Reloading the first record drops the text the previous case left in its field, so each
        // case refuses only its own input.
        Comando("cmdPrimo");
        seam::Boxes().clear();
        Campo(c.campo)->setText(c.testo);
        Comando("cmdSalva");
        EXPECT_EQ(Boxes(), std::vector<std::string>{c.avviso}) << c.campo;
        // A refused save must leave the archive byte-for-byte as it was.
        EXPECT_EQ(Contenuto(), prima) << c.campo;
        // Nothing the user typed is zeroed by the refusal.
        EXPECT_EQ(Campo(c.campo)->text(), c.testo) << c.campo;
    }
}

TEST_F(ArchivioMagazzino, AValueBeyondAnAmountKeepsWhatWasTypedWarnsOnceAndIsNeverStored)
{
    Archivio({{{"Codice", "A"}, {"Descrizione", "B"}, {"Costo", "9,00"}, {"Giacenza", "2"}, {"Sottoscorta", "0"},
               {"Valore", "18,00"}, {"Prezzo", "0,00"}, {"Prezzo_con_Iva", "0,00"}}});
    const QByteArray prima = Contenuto();
    // Both read as numbers; only their product (10^15 and beyond) has no amount's text.
    const struct {
        const char* costo;
        const char* giacenza;
    } casi[] = {
        {"9,5", "123456789012345"},
        {"99999999999999,00", "99999"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.costo) + " x " + c.giacenza);
        Comando("cmdPrimo");
        Campo("txtCosto")->setText(c.costo);
        Campo("txtGiacenza")->setText(c.giacenza);
        seam::Boxes().clear();
        Clic(Pulsante("btnValore"));
        EXPECT_EQ(Boxes(), std::vector<std::string>{kValoreTroppoLungo});
        seam::Boxes().clear();
        Comando("cmdSalva");
        EXPECT_EQ(Boxes(), std::vector<std::string>{kValoreTroppoLungo});
        EXPECT_EQ(Contenuto(), prima);
        EXPECT_EQ(Campo("txtCosto")->text(), c.costo);
        EXPECT_EQ(Campo("txtGiacenza")->text(), c.giacenza);
        // The value field keeps the 18,00 loaded from the record, because neither the button nor
        // the save wrote the oversized product.
        EXPECT_EQ(Campo("txtValore")->text(), "18,00");
    }
}

TEST_F(ArchivioMagazzino, AnAmountItsFieldWouldCutToAnotherValueIsRefusedNamingTheField)
{
    Archivio({{{"Codice", "A"}, {"Descrizione", "B"}, {"Costo", "9,00"}, {"Giacenza", "0"}, {"Sottoscorta", "0"},
               {"Valore", "0,00"}, {"Prezzo", "0,00"}, {"Prezzo_con_Iva", "0,00"}}});
    const QByteArray prima = Contenuto();
    const struct {
        const char* costo;
        bool salvato;
    } casi[] = {
        {"1000000000000000", false},     // sixteen digits: fifteen places would keep a tenth of it
        {"100000000000000,00", true},    // the cut drops only zeros after the comma
    };
    for (const auto& c : casi) {
        Comando("cmdPrimo");
        seam::Boxes().clear();
        Campo("txtCosto")->setText(c.costo);
        Comando("cmdSalva");
        if (c.salvato) {
            EXPECT_EQ(Boxes(), std::vector<std::string>{kModificheSalvate}) << c.costo;
            continue;
        }
        EXPECT_EQ(Boxes(), std::vector<std::string>{"Warning|Attenzione: il valore del campo \"Costo\" è troppo lungo "
                                                    "per essere archiviato."}) << c.costo;
        EXPECT_EQ(Contenuto(), prima) << c.costo;
        EXPECT_TRUE(Campo("txtCosto")->hasFocus()) << c.costo;
    }
}

TEST_F(ArchivioMagazzino, FiguresAreNormalisedWhenTheFieldIsLeft)
{
    struct Caso {
        const char* campo;
        const char* digitato;
        const char* atteso;
    } casi[] = {
        {"txtPrezzo", "10,5", "10,50"},     {"txtPrezzo", "7", "7,00"},        {"txtPrezzo", "1,2,3", "0,00"},
        {"txtPrezzo", "", "0,00"},          {"txtCosto", "-4a,25", "4,25"},    {"txtValore", "0,005", "0,01"},
        {"txtPrezzo_con_Iva", "12", "12,00"}, {"txtGiacenza", "-12,7", "127"}, {"txtGiacenza", "", "0"},
        {"txtSottoscorta", "05", "5"},
    };
    for (const auto& c : casi) {
        Compila(Campo(c.campo), c.digitato);
        EXPECT_EQ(Campo(c.campo)->text(), c.atteso) << c.campo << " " << c.digitato;
    }
    // A negative stock set by the stock dialog survives the user passing through the field.
    Campo("txtGiacenza")->setText("-3");
    // Nothing is typed; the field is only entered and left, which must not rewrite the negative
    // stock.
    Compila(Campo("txtGiacenza"), "", false);
    EXPECT_EQ(Campo("txtGiacenza")->text(), "-3");
}

TEST_F(ArchivioMagazzino, ACodeCannotBeTypedPastThirtyCharacters)
{
    // Only the first 30 of the 35 typed characters are accepted.
    Compila(Campo("txtCodice"), QString(35, 'K'));
    EXPECT_EQ(Campo("txtCodice")->text(), QString(30, 'K'));
    Campo("txtDescrizione")->setText(QString(260, 'd'));
    Comando("cmdSalva");
    const int descrizione = Tracciato().Posizione(Tracciato().Indice("Descrizione"));
    // The description is stored after a single length byte, with both the length and the text
    // capped at 250. For 260 characters that is the byte 250 followed by 250 'd'.
    EXPECT_EQ(Record(1).mid(descrizione, 1 + 250), QByteArray(1, char(250)) + QByteArray(250, 'd'));
}

TEST_F(ArchivioMagazzino, TheVatListComesFromTheSettingsWithDefaultsForBlankOrZeroRates)
{
    EXPECT_EQ(Iva()->items(), (QStringList{"22,00", "10,00", "5,00"}));
    FileIni ini(Percorso("Lunaria_Fisco.ini"));
    // A zero rate, even with spaces around it, falls back to that position's default (10,00).
    ini.ScriviStringa("Aliquote IVA", "Aliquota 2", " 0,00 ");
    Comando("cmdEsci");
    // The window is closed and opened again so the settings file is read anew.
    Apri();
    EXPECT_EQ(Iva()->items(), (QStringList{"22,00", "10,00", "5,00"}));
    ini.ScriviStringa("Aliquote IVA", "Aliquota 1", "4");
    ini.ScriviStringa("Aliquote IVA", "Aliquota 3", " 21,00 ");
    Comando("cmdEsci");
    Apri();
    // A non-zero rate is kept as written ("4" is not turned into 4,00), and surrounding spaces are
    // trimmed.
    EXPECT_EQ(Iva()->items(), (QStringList{"4", "10,00", "21,00"}));
    EXPECT_EQ(frmMagazzino->memIva01->text(), "4");
}

TEST_F(ArchivioMagazzino, TheVatFieldTakesOnlyAChoiceFromItsList)
{
    Iva()->setFocus();
    Iva()->setItemIndex(0);
    EXPECT_EQ(Iva()->text(), "22,00");
    // Typing a value outside the list leaves the chosen 22,00 in place, while Backspace clears the
    // field completely.
    Digita(Iva()->lineEdit(), "5");
    EXPECT_EQ(Iva()->text(), "22,00");
    QTest::keyClick(Iva()->lineEdit(), Qt::Key_Backspace);
    EXPECT_TRUE(Iva()->text().isEmpty());
    // Return moves on to the VAT-inclusive price field.
    QTest::keyClick(Iva()->lineEdit(), Qt::Key_Return);
    EXPECT_TRUE(Campo("txtPrezzo_con_Iva")->hasFocus());
}

TEST_F(ArchivioMagazzino, OtherInformationReachesTheScreenOnApplyAndTheFileOnSave)
{
    frmMagazzino->memConsumo->setText(" 90 ");
    frmMagazzino->memOnde->setText("2026");
    QString ricevuto;
    PreparaDialogo<TfrmDatiPneumatici>([&](TfrmDatiPneumatici* dati) {
        // The dialog opens with the memo's text already trimmed.
        ricevuto = dati->txtConsumo->text();
        Digita(dati->txtAderenza, "160");
        dati->txtOnde->clear();
        // Annulla leaves every memo as it was, including the Onde field the dialog cleared.
        Clic(dati->btnAnnulla);
    });
    Clic(Pulsante("btnPneumatici"));
    EXPECT_EQ(ricevuto, "90");
    EXPECT_EQ(frmMagazzino->memAderenza->text(), "");
    EXPECT_EQ(frmMagazzino->memOnde->text(), "2026");

    PreparaDialogo<TfrmDatiPneumatici>([&](TfrmDatiPneumatici* dati) {
        Digita(dati->txtAderenza, QString(35, '1'));
        Digita(dati->txtRumore, " 200 ");
        Clic(dati->btnApplica);
    });
    Clic(Pulsante("btnPneumatici"));
    // Aderenza keeps 30 of the 35 characters typed, and Rumore is trimmed.
    EXPECT_EQ(frmMagazzino->memAderenza->text(), QString(30, '1'));
    EXPECT_EQ(frmMagazzino->memRumore->text(), "200");
    // Applying the dialog changes only the screen; nothing reaches the archive until cmdSalva.
    EXPECT_FALSE(QFile::exists(File()));
    Campo("txtCodice")->setText("A");
    Campo("txtDescrizione")->setText("B");
    Comando("cmdSalva");
    const Scheda s(SchedaArticolo(), Record(1).constData());
    // The tyre memos are saved in the product's size fields, Consumo in Altezza and Rumore in
    // Lunghezza.
    EXPECT_EQ(s.Campo("Altezza"), "90");
    EXPECT_EQ(s.Campo("Lunghezza"), "200");
    EXPECT_EQ(s.Campo("Scadenza"), "2026");
}

TEST_F(ArchivioMagazzino, TheSupplierButtonOpensTheSupplierPickerForTheProductWindow)
{
    QString nome, modo;
    seam::PreparaDialogo([&](QDialog* d) {
        nome = d->objectName();
        modo = Controllo<QLabel>(d, "lblMemory")->text();
        Clic(Controllo<QPushButton>(d, "btnAnnulla"));
    });
    Clic(Controllo<Immagine>(frmMagazzino, "impFornitore"));
    EXPECT_EQ(nome, "frmTrovaFornitori");
    EXPECT_EQ(modo, "magazzino");
    // Cancelling the picker leaves the card with no record position.
    EXPECT_TRUE(Posizione().isEmpty());
}

TEST_F(ArchivioMagazzino, AChosenSupplierFillsTheSupplierBlockAndTheProductKeepsItsNumber)
{
    // Writes a supplier archive with one record, so the picker's search lists exactly one line.
    ScriviFile(Percorso("Fornitori.pro"),
               RecordAtteso(SchedaFornitore(), {{"Ditta", "Mobili Sud"}, {"Recapito", "080 123"}, {"Ordine", "fax"}}));
    Campo("txtCodice")->setText("A1");
    frmMagazzino->lblPosizione->setText("7");
    seam::PreparaDialogo([&](QDialog* d) {
        Clic(Controllo<QPushButton>(d, "btnCerca"));
        auto* elenco = Controllo<QListWidget>(d, "lstRecords");
        ASSERT_EQ(elenco->count(), 1);
        DoppioClicRiga(elenco, 0);
    });
    Clic(Controllo<Immagine>(frmMagazzino, "impFornitore"));
    EXPECT_EQ(Campo("txtFornitore")->text(), "Mobili Sud");
    EXPECT_EQ(Campo("txtRecapiti")->text(), "080 123");
    EXPECT_EQ(Campo("txtOrdine")->text(), "fax");
    EXPECT_EQ(Campo("txtCodice")->text(), "A1");
    // Choosing a supplier fills only the supplier block; the product's code and record position
    // stay as they were.
    EXPECT_EQ(Posizione(), "7");
}

TEST_F(ArchivioMagazzino, TheAttachCommandOpensTheAttachmentsInProductMode)
{
    frmMagazzino->lblFile[1]->setText("listino.pdf");
    QString modo, secondo;
    seam::PreparaDialogo([&](QDialog* d) {
        modo = Controllo<QLabel>(d, "lblMemory")->text();
        // The attachments dialog is expected to open in product mode, carrying the second
        // attachment name in txtFile02.
        secondo = Controllo<QLineEdit>(d, "txtFile02")->text();
        Clic(Controllo<QPushButton>(d, "btnAnnulla"));
    });
    Comando("cmdFile");
    EXPECT_EQ(modo, "magazzino");
    EXPECT_EQ(secondo, "listino.pdf");
}

TEST_F(ArchivioMagazzino, TheCardShowsEachFieldUnderItsLabel)
{
    Campo("txtCodice")->setText("A1");
    Campo("txtSottoscorta")->setText(" 2 ");
    Iva()->setText("22,00");
    frmMagazzino->memOnde->setText("[mai]");
    Comando("cmdStampa");
    ASSERT_EQ(StampeRegistrate().size(), 1u);
    EXPECT_EQ(StampeRegistrate()[0].tipo, "stampa");
    const PaginaPreparata& p = StampeRegistrate()[0].report.pagine.at(0);
    const std::pair<const char*, QString> attese[] = {
        {"titCampo01", "Codice articolo:"},       {"txtCampo01", "A1"},
        {"titCampo15", "Preavviso sottoscorta:"}, {"txtCampo15", "2 pezzi rimasti"}, {"titCampo17", "Aliquota IVA:"},
        {"txtCampo17", "22,00"},                   {"titCampo23", "Scadenza:"},        {"txtCampo23", "[mai]"},
        {"titCampo24", "Note:"},
    };
    for (const auto& [voce, testo] : attese)
        EXPECT_EQ(p.Voce(voce)->righe, QStringList{testo}) << voce;
}

class RicercaMagazzino : public ArchivioMagazzino {
protected:
    void Cerca(const std::function<void(TfrmTrovaMagazzino*)>& azione)
    {
        // The dialog is registered before cmdTrova so the action runs while the search window is
        // open.
        PreparaDialogo<TfrmTrovaMagazzino>([&](TfrmTrovaMagazzino* d) { azione(d); });
        Comando("cmdTrova");
    }

};

TEST_F(RicercaMagazzino, EveryFilledCriterionMustOccurInItsField)
{
    Archivio({{{"Codice", "A"}, {"Tipologia", "Divano letto"}, {"Fornitore", "Rossi"}},
              {{"Codice", "B"}, {"Tipologia", "LETTO"}, {"Collocazione", "Scaffale 3"}},
              {{"Codice", "C"}, {"Tipologia", "Armadio"}, {"Note", "letto"}}});
    struct Caso {
        std::vector<std::pair<const char*, QString>> criteri;
        QStringList codici;
    } casi[] = {
        {{}, {"A", "B", "C"}},
        {{{"txtTipologia", "letto"}}, {"A", "B"}},
        {{{"txtTipologia", "letto"}, {"txtCollocazione", "scaff"}}, {"B"}},
        {{{"txtNote", "LETTO"}, {"txtFornitore", "  "}}, {"C"}},
        {{{"txtCodice", "Z"}}, {}},
    };
    for (const auto& c : casi) {
        QStringList trovati;
        QString conteggio;
        Cerca([&](TfrmTrovaMagazzino* t) {
            for (const auto& [nome, testo] : c.criteri)
                t->CampoCriterio(nome)->setText(testo);
            Clic(t->btnCerca);
            for (const QString& riga : RigheElenco(t->lstRecords))
                trovati << riga.left(30).trimmed();
            conteggio = t->lblTrovate->text();
            Clic(t->btnChiudi);
        });
        EXPECT_EQ(trovati, c.codici);
        EXPECT_EQ(conteggio, QString("Il presente elenco contiene %1 schede.").arg(c.codici.size()));
    }
}

TEST_F(RicercaMagazzino, ResultLinesHaveFixedColumns)
{
    Archivio({{{"Codice", "A1"}, {"Marca", "Ferro"}, {"Modello", "Roma"}, {"Costo", "150,00"}, {"Giacenza", "3"},
               {"Note", "angolo [x]"}},
              {{"Codice", "B2"}, {"Marca", "Manifattura Artigiana"}, {"Modello", "Collezione Primavera 2025"},
               {"Costo", "123456789012345"}, {"Giacenza", "-2"}}});
    Cerca([](TfrmTrovaMagazzino* t) {
        Clic(t->btnCerca);
        EXPECT_EQ(RigheElenco(t->lstRecords),
                  (QStringList{
                      "A1                              Ferro Roma                                Costo: 150,00      "
                      "  Giacenza: 3             Note: angolo [x]",
                      "B2                              Manifattura Artigiana Collezione Primave  Costo: 123456789012"
                      "  Giacenza: -2            Note: ",
                  }));
        Clic(t->btnStampa);
        Clic(t->btnChiudi);
    });
    ASSERT_EQ(StampeRegistrate().size(), 1u);
    EXPECT_EQ(StampeRegistrate()[0].report.pagine.at(0).Voce("txtTitolo")->righe,
              QStringList{"Riepilogo articoli in magazzino"});
}

TEST_F(RicercaMagazzino, ADoubleClickLoadsTheProductAndASaveRewritesItInPlace)
{
    Archivio({{{"Codice", "A"}, {"Descrizione", "Uno"}, {"Giacenza", "1"}},
              {{"Codice", "B"}, {"Descrizione", "Due"}, {"Altezza", "70"}, {"Cartella", "c"}, {"Giacenza", "1"}},
              {{"Codice", "B"}, {"Descrizione", "Tre"}, {"Giacenza", "1"}}});
    Cerca([](TfrmTrovaMagazzino* t) {
        t->CampoCriterio("txtCodice")->setText("b");
        Clic(t->btnCerca);
        // Two records share the code B, so both are listed, and the search is expected not to care
        // about case.
        ASSERT_EQ(t->lstRecords->count(), 2);
        DoppioClicRiga(t->lstRecords, 0);
        EXPECT_FALSE(t->isVisible());
    });
    const QString primo = Posizione();
    // The test does not fix which of the two records comes first; it only requires one of them.
    EXPECT_TRUE((QStringList{"2", "3"}).contains(primo));
    EXPECT_EQ(Campo("txtDescrizione")->text(), primo == "2" ? "Due" : "Tre");
    // The loaded record's Altezza goes back into the Consumo memo.
    EXPECT_EQ(frmMagazzino->memConsumo->text(), primo == "2" ? "70" : "");
    Cerca([](TfrmTrovaMagazzino* t) {
        t->CampoCriterio("txtCodice")->setText("b");
        Clic(t->btnCerca);
        DoppioClicRiga(t->lstRecords, 1);
    });
    // Two identical lines each bring back their own record.
    EXPECT_NE(Posizione(), primo);

    Campo("txtNote")->setText("ritrovato");
    Comando("cmdSalva");
    // Saving rewrites the loaded record where it stands, so the file still holds three records.
    EXPECT_EQ(DimensioneFile(), 3 * Dimensione());
    const Scheda s(SchedaArticolo(), Record(Posizione().toInt()).constData());
    EXPECT_EQ(s.Campo("Note"), "ritrovato");
}

TEST_F(RicercaMagazzino, TheExportWritesTheGridAsItStandsInFileOrder)
{
    Archivio({{{"Codice", "Z9"}, {"Altezza", "90"}, {"Sottoscorta", "4"}, {"File01", "a.pdf"}},
              {{"Codice", "A1"}, {"Modello", "Roma"}, {"Giacenza", "2"}, {"Costo", "3,00"}},
              {{"Codice", "M5"}, {"Note", "ultimo"}}});
    const QByteArray archivio = Contenuto();
    // Queues a yes and then a no for the questions that come up during the export.
    seam::PreparaRisposta(true);
    seam::PreparaRisposta(false);
    PreparaDialogo<TfrmExpMagazzino>([](TfrmExpMagazzino* e) {
        EXPECT_EQ(e->windowTitle(), " Esporta archivio prodotti e servizi in Microsoft Excel");
        QTableView* g = Controllo<QTableView>(e, "grdRecords");
        const QAbstractItemModel* m = g->model();
        ASSERT_EQ(m->rowCount(), 3);
        // The grid shows every record with 24 columns, and its first column holds the record
        // number.
        ASSERT_EQ(m->columnCount(), 24);
        EXPECT_EQ(m->index(0, 0).data().toString(), "1");
        EXPECT_EQ(m->index(1, 4).data().toString(), "Roma");
        // Only the free columns can be changed before exporting.
        EXPECT_FALSE(m->flags(m->index(0, 1)) & Qt::ItemIsEditable);
        EXPECT_TRUE(m->flags(m->index(0, 19)) & Qt::ItemIsEditable);
        // The user double-clicks the height of the first product and types over it.
        const QModelIndex altezza = m->index(0, 19);
        g->scrollTo(altezza);
        const QPoint centro = g->visualRect(altezza).center();
        QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::NoModifier, centro);
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, Qt::NoModifier, centro);
        auto* editor = g->viewport()->findChild<QLineEdit*>();
        ASSERT_TRUE(editor);
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        Digita(editor, "95");
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();   // the grid takes the text on its next turn
        EXPECT_EQ(altezza.data().toString(), "95");
        Clic(e->cmdEsporta);
        Clic(e->cmdEsci);
    });
    Comando("cmdEsporta");
    const QByteArray xls = LeggiFile(Percorso("Magazzino.xls"));
    EXPECT_TRUE(xls.contains("<x:Name>Magazzino</x:Name>"));
    EXPECT_TRUE(xls.contains("<td style=\"text-align: left; font-weight: bold;\" width=250>Codice articolo</td>"));
    EXPECT_TRUE(xls.contains("width=350>Estremi documento acquisto</td>"));
    EXPECT_TRUE(xls.contains("width=350>Modalit\xE0 ordine merce</td>"));
    // One header row and three product rows, with 23 data cells each, so the 24th grid column is
    // not written to the sheet.
    EXPECT_EQ(xls.count("<tr>"), 4);
    EXPECT_EQ(xls.count(kCella), 3 * 23);
    // Rows follow the file's order (Z9, A1, M5), not the order of the codes.
    EXPECT_LT(xls.indexOf(">Z9<"), xls.indexOf(">A1<"));
    EXPECT_LT(xls.indexOf(">A1<"), xls.indexOf(">M5<"));
    // The edited height reaches the sheet, while the attachment names and the archive itself stay
    // unchanged.
    EXPECT_TRUE(xls.contains(">95<"));
    EXPECT_FALSE(xls.contains("a.pdf"));
    EXPECT_EQ(Contenuto(), archivio);
}
