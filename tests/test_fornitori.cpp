/*
 * Tests drive the supplier record window through the shared ProvaArchivio fixture: they type into
 * named controls, press commands, and then check the stored record, the search dialog's result
 * list or the printed reports. ArchivioFornitori adds accessors for the province combo and the
 * call-back checkbox. RicercaFornitori builds on it to script the search dialog. Each script is
 * registered before cmdTrova opens the dialog, so the lambda acts on the live dialog. Printed
 * output is read back from StampeRegistrate, which holds one entry per print in the order the
 * prints were made.
 */
#include "Programma.h"

#include "archives/Fornitori.h"
#include "archives/TrovaFornitori.h"
#include "platform/Controlli.h"

#include <QListWidget>

// The supplier window's own rules; what every record window does is in test_finestre_archivio.cpp.
class ArchivioFornitori : public ProvaArchivio {
protected:
    // Passing kVersoFornitori makes the shared fixture open the supplier window, so every test
    // below starts from an empty supplier mask.
    ArchivioFornitori() : ProvaArchivio(kVersoFornitori) {}

    // The province is a ComboEdit rather than a plain line edit; tests type into it through
    // Tastiera("txtProvRes") and read it back through this accessor.
    ComboEdit* Provincia() { return Controllo<ComboEdit>(Maschera(), "txtProvRes"); }
    QCheckBox* Ricontatta() { return Casella("chkRicontatta"); }
};

TEST_F(ArchivioFornitori, ANewSupplierSavedIntoAMissingArchiveIsStoredAsTyped)
{
    // The typed values carry leading spaces, lower case and trailing blanks so the expected record
    // can show which fields are trimmed or upper-cased on save.
    Digita(Campo("txtDitta"), "  Mobili Rossi & C. <srl>");
    Digita(Campo("txtTitolare"), "Mario Rossi");
    Digita(Campo("txtRecapito"), "02 1234567");
    Digita(Campo("txtIndirizzoRes"), "Via Roma, 1");
    Digita(Tastiera("txtProvRes"), "mi");
    Digita(Campo("txtComuneRes"), "Milano");
    Digita(Campo("txtCapRes"), "20100");
    Digita(Campo("txtPagamento"), "Bonifico 30 gg d.f.");
    Digita(Campo("txtFax"), "02 7654321");
    Digita(Campo("txtEmail"), " info@rossi.it");
    Digita(Campo("txtCodFisc"), "01234567890");
    Digita(Campo("txtPartitaIva"), "01234567890");
    Digita(Campo("txtIban"), "it60x0542811101000000123456");
    Digita(Campo("txtArticoli"), "Camere, armadi");
    Digita(Campo("txtOrdine"), "Per e-mail");
    // The expected Note drops the trailing space, and its other characters appear in escaped form
    // in the expected record.
    Digita(Campo("txtNote"), QString::fromUtf8("Perché 5 € [sconto] "));
    Ricontatta()->setChecked(true);
    // The attachment name and description are labels, not inputs, so they are set directly; they
    // come back as File01 and Desc01.
    Etichetta("lblFile01")->setText("listino.pdf");
    Etichetta("lblDesc01")->setText("Listino 2024");
    Comando("cmdSalva");
    // The first record saved into an archive that did not exist before gets position "1".
    EXPECT_EQ(Posizione(), "1");
    EXPECT_EQ(Contenuto(),
              Record({{"Ditta", "Mobili Rossi & C. <srl>"},
                                               {"Titolare", "Mario Rossi"},
                                               {"Recapito", "02 1234567"},
                                               {"IndirizzoRes", "Via Roma, 1"},
                                               {"ProvRes", "MI"},
                                               {"ComuneRes", "Milano"},
                                               {"CapRes", "20100"},
                                               {"Pagamento", "Bonifico 30 gg d.f."},
                                               {"Fax", "02 7654321"},
                                               {"Email", "info@rossi.it"},
                                               {"CodFisc", "01234567890"},
                                               {"PartitaIva", "01234567890"},
                                               {"Iban", "IT60X0542811101000000123456"},
                                               {"Articoli", "Camere, armadi"},
                                               {"Ordine", "Per e-mail"},
                                               {"Note", "Perch\xE9 5 \x80 [sconto]"},
                                               {"Ricontatta", "S\xEC"},
                                               {"File01", "listino.pdf"},
                                               {"Desc01", "Listino 2024"}}));
}

TEST_F(ArchivioFornitori, FieldsFollowTheirInputRules)
{
    // Each case gives the text as typed and the text the control is expected to hold afterwards.
    struct Caso {
        const char* campo;
        QString digitato;
        QString atteso;
    } casi[] = {
        // No refused characters in this window: firm names, notes and postcodes take anything.
        {"txtDitta", QString::fromUtf8("D'Amicò & C/ <srl>"), QString::fromUtf8("D'Amicò & C/ <srl>")},
        {"txtNote", "a|b*c?\"d\"", "a|b*c?\"d\""},
        {"txtCapRes", "2a01b", "2a01b"},
        {"txtCarta", "4111-1111 x", "41111111"},
        {"txtPartitaIva", "IT0123456789012", "01234567890"},
        {"txtCodFisc", " rss mra ", "RSSMRA"},
        {"txtIban", " it60 x ", "IT60X"},
        {"txtEmail", " mario@x.it ", "mario@x.it"},
        {"txtTitolare", "  Mario  ", "  Mario  "},
        {"txtDitta", QString(51, 'x'), QString(50, 'x')},
        {"txtCapRes", "1234567", "12345"},
    };
    // Each field is cleared and focused first, so a field that appears twice (txtDitta, txtCapRes)
    // does not keep text from an earlier case. For example, txtPartitaIva "IT0123456789012" loses
    // its letters and is cut to 11 digits, giving "01234567890". txtCarta keeps only its digits,
    // giving "41111111".
    for (const auto& c : casi) {
        Campo(c.campo)->clear();
        Campo(c.campo)->setFocus();
        Digita(Campo(c.campo), c.digitato);
        EXPECT_EQ(Campo(c.campo)->text(), c.atteso) << c.campo;
    }
    // The province list has 112 entries starting at "AG", but typing is not limited to them. "zz"
    // is kept, and "mil" is cut to two letters and upper-cased to "MI".
    EXPECT_EQ(Provincia()->count(), 112);
    EXPECT_EQ(Provincia()->items().first(), "AG");
    for (const char* digitato : {"mi", "zz", "mil"}) {
        Provincia()->setText("");
        Provincia()->setFocus();
        Digita(Tastiera("txtProvRes"), digitato);
        EXPECT_EQ(Provincia()->text(), QString(digitato).left(2).toUpper()) << digitato;
    }
}

// The call-back flag sits in the tab order between txtQuestioni and txtNote.
TEST_F(ArchivioFornitori, TabVisitsTheFlagBeforeTheNote)
{
    Campo("txtQuestioni")->setFocus();
    QTest::keyClick(Campo("txtQuestioni"), Qt::Key_Tab);
    EXPECT_TRUE(Ricontatta()->hasFocus());
    QTest::keyClick(Ricontatta(), Qt::Key_Tab);
    EXPECT_TRUE(Campo("txtNote")->hasFocus());
}

// The search and the call-back list.

class RicercaFornitori : public ArchivioFornitori {
protected:
    // The dialog script is prepared before cmdTrova is pressed. azione is captured by reference,
    // which holds because the command runs inside this call.
    void Cerca(const std::function<void(TfrmTrovaFornitori*)>& azione)
    {
        PreparaDialogo<TfrmTrovaFornitori>([&](TfrmTrovaFornitori* d) { azione(d); });
        Comando("cmdTrova");
    }
    // A result line as the user reads it: firm, owner and phone in columns of 30, 30 and 20.
    static QString Linea(const QString& ditta, const QString& titolare, const QString& telefono, const QString& ultima)
    {
        // The columns are only padded here and never cut, so the expected lines are right only for
        // values no longer than their columns. Longer values are covered by the Riga test below.
        return ditta.leftJustified(30) + "  " + titolare.leftJustified(30) + "  Tel. " + telefono.leftJustified(20) +
               "  " + ultima;
    }
};

// The search for "ARMADI" matches "Armadi" and "Cucine, armadi" regardless of case and leaves out
// Gamma. The results list "beta cucine" before "Mobilificio Alfa". By default each line ends with
// the Note field.
TEST_F(RicercaFornitori, ASupplierIsFoundByItsCriteriaAndADoubleClickLoadsItBack)
{
    Archivio({{{"Ditta", "Mobilificio Alfa"}, {"Titolare", "Anna Bianchi"}, {"Articoli", "Armadi"}},
              {{"Ditta", "beta cucine"}, {"Titolare", "Luca Verdi"}, {"Recapito", "011 555"}, {"Articoli", "Cucine, armadi"},
               {"Note", "Sconto 10%"}, {"Questioni", "Reso"}},
              {{"Ditta", "Gamma"}, {"Articoli", "Bagni"}}});
    Cerca([](TfrmTrovaFornitori* t) {
        EXPECT_EQ(t->windowTitle(), " Trova fornitori in archivio");
        const char* criteri[] = {"txtDitta",        "txtTitolare",  "txtPartitaIva", "txtCodFisc",   "txtIndirizzoRes",
                                 "txtComuneRes",    "txtArticoli",  "txtOfferte",    "txtQuestioni", "txtNote"};
        // There are ten criteria fields, in this order, and focus starts on the firm name.
        ASSERT_EQ(t->txtCriteri.size(), std::size(criteri));
        for (size_t i = 0; i < std::size(criteri); ++i)
            EXPECT_EQ(t->txtCriteri[i]->objectName(), criteri[i]);
        EXPECT_EQ(t->focusWidget(), t->CampoCriterio("txtDitta"));
        t->CampoCriterio("txtArticoli")->setText("ARMADI");
        Clic(t->btnCerca);
        EXPECT_EQ(RigheElenco(t->lstRecords), (QStringList{Linea("beta cucine", "Luca Verdi", "011 555", "Sconto 10%"),
                                         Linea("Mobilificio Alfa", "Anna Bianchi", "", "")}));
        EXPECT_EQ(t->lblTrovate->text(), "Il presente riepilogo contiene 2 schede.");
        // A double click on row 0 closes the dialog and loads that supplier. It was the second
        // record in the archive, so the position becomes "2" and fields such as Questioni are
        // filled back in.
        DoppioClicRiga(t->lstRecords, 0);
        EXPECT_FALSE(t->isVisible());
    });
    EXPECT_EQ(Posizione(), "2");
    EXPECT_EQ(Campo("txtDitta")->text(), "beta cucine");
    EXPECT_EQ(Campo("txtQuestioni")->text(), "Reso");
}

TEST_F(RicercaFornitori, TheResultLineCutsItsColumnsAndEndsWithTheChosenField)
{
    // Riga cuts long values to their columns. The 35-character firm name is cut to 30, and the
    // 24-character phone is cut to its first 20 characters, "0123456789 012345678". The last field
    // is Note unless another field name is passed.
    Scheda s(SchedaFornitore());
    s.ImpostaCampo("Ditta", QString(35, 'D'));
    s.ImpostaCampo("Titolare", "Titolare");
    s.ImpostaCampo("Recapito", "0123456789 0123456789 99");
    s.ImpostaCampo("Note", "nota");
    s.ImpostaCampo("Questioni", "questione aperta");
    const QString testa = QString(30, 'D') + "  " + QString("Titolare").leftJustified(30) + "  Tel. " +
                          "0123456789 012345678" + "  ";
    EXPECT_EQ(TfrmTrovaFornitori::Riga(s), testa + "nota");
    EXPECT_EQ(TfrmTrovaFornitori::Riga(s, "Questioni"), testa + "questione aperta");
}

TEST_F(RicercaFornitori, TheListPrintsUnderItsSupplierTitle)
{
    // The note's brackets are kept as plain text in the printed summary line.
    Archivio({{{"Ditta", "Alfa"}, {"Note", "[urgente]"}}});
    Cerca([](TfrmTrovaFornitori* t) {
        Clic(t->btnCerca);
        Clic(t->btnStampa);
        Clic(t->btnChiudi);
    });
    // Print, then close, yields exactly one registered report. Its first page carries the title
    // and the summary rows.
    ASSERT_EQ(StampeRegistrate().size(), 1u);
    const PaginaPreparata& p = StampeRegistrate()[0].report.pagine.at(0);
    EXPECT_EQ(p.Voce("txtTitolo")->righe, QStringList{"Riepilogo fornitori"});
    EXPECT_TRUE(p.Voce("txtRiepilogo")->righe.value(0).endsWith("[urgente]"));
}

// The record card.

TEST_F(ArchivioFornitori, TheCardShowsEachFieldUnderItsLabelAndTheFlagAsSiOrNo)
{
    // The firm name has spaces around it, and the card prints it trimmed as "Alfa".
    Campo("txtDitta")->setText(" Alfa ");
    Provincia()->setText("TO");
    Campo("txtCarta")->setText("4111");
    Campo("txtScadeCarta")->setText("12/30");
    Campo("txtNote")->setText("[non valutare]");
    Ricontatta()->setChecked(true);
    // The card is printed twice, first with the flag checked and then unchecked, so the two
    // reports show both renderings of the flag.
    Comando("cmdStampa");
    Ricontatta()->setChecked(false);
    Comando("cmdStampa");
    ASSERT_EQ(StampeRegistrate().size(), 2u);
    const PaginaPreparata& p = StampeRegistrate()[0].report.pagine.at(0);
    const char* etichette[] = {
        "Denominazione Ditta:", "Titolare o responsabile:", "Telefono preferenziale:", "Indirizzo:", "Città:",
        "Provincia:", "CAP:", "Modalità pagamento:", "Tel. casa:", "Tel. ufficio:", "Tel. cellulare:", "Fax:",
        "E-mail:", "Codice fiscale:", "Partita IVA:", "Carta di credito n.", "Scadenza carta di credito:", "IBAN:",
        "Articoli forniti:", "Offerte e sconti:", "Modalità di ordine merce:", "Questioni in sospeso:",
        "Da ricontattare:", "Note:",
    };
    // The card has 24 label and value pairs named titCampoNN and txtCampoNN, in the order of the
    // labels list.
    for (int i = 0; i < 24; ++i) {
        // The number is zero-padded to two digits: i = 0 gives "01" and i = 23 gives "24".
        const QString nn = QString::number(i + 1).rightJustified(2, '0');
        EXPECT_EQ(p.Voce("titCampo" + nn)->righe, QStringList{QString::fromUtf8(etichette[i])}) << i + 1;
    }
    const std::pair<const char*, const char*> valori[] = {
        {"txtCampo01", "Alfa"}, {"txtCampo06", "TO"}, {"txtCampo16", "4111"}, {"txtCampo17", "12/30"},
        {"txtCampo23", "Sì"},   {"txtCampo24", "[non valutare]"},
    };
    for (const auto& [voce, valore] : valori)
        EXPECT_EQ(p.Voce(voce)->righe, QStringList{QString::fromUtf8(valore)}) << voce;
    // The second print, made after the flag was cleared, shows "No" in the same slot where the
    // first showed "Sì".
    EXPECT_EQ(StampeRegistrate()[1].report.pagine.at(0).Voce("txtCampo23")->righe, QStringList{"No"});
}

