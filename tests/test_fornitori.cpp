#include "Programma.h"
#include "Schede.h"

#include "archives/Fornitori.h"
#include "archives/SchedaFornitore.h"
#include "archives/TrovaFornitori.h"
#include "platform/ComboEdit.h"
#include "platform/Controlli.h"
#include "common/Guida.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {
const std::string kInserita = "Information|La scheda corrente è stata inserita in archivio.";
const std::string kSalvata = "Information|Le modifiche apportate alla scheda corrente sono state salvate in archivio.";
const std::string kDittaMancante =
    "Warning|Attenzione: per salvare la scheda è necessario indicare la denominazione della Ditta fornitrice.";
constexpr int kDimensione = 3643;
}  // namespace

class ArchivioFornitori : public Programma {
protected:
    void SetUp() override
    {
        Programma::SetUp();
        Accedi();
        Clic(Controllo<Immagine>(frmAvvio, "imgFornitori"));
        QApplication::setActiveWindow(frmFornitori);
    }

    QLineEdit* Campo(const char* nome) { return Controllo<QLineEdit>(frmFornitori, nome); }
    ComboEdit* Provincia() { return Controllo<ComboEdit>(frmFornitori, "txtProvRes"); }
    // Where a field takes its keys: a combo edit takes them in its line edit.
    QWidget* Tastiera(const char* nome)
    {
        QWidget* w = Controllo<QWidget>(frmFornitori, nome);
        auto* combo = qobject_cast<ComboEdit*>(w);
        return combo ? combo->lineEdit() : w;
    }
    QString Posizione() { return frmFornitori->lblPosizione->text(); }
    void Comando(const char* nome) { Clic(Controllo<Immagine>(frmFornitori, nome)); }
    QCheckBox* Ricontatta() { return Controllo<QCheckBox>(frmFornitori, "chkRicontatta"); }

    void Archivio(const std::vector<std::map<std::string, QByteArray>>& schede)
    {
        QByteArray tutto;
        for (const auto& s : schede)
            tutto += RecordAtteso(SchedaFornitore(), s);
        ScriviFile(Percorso("Fornitori.pro"), tutto);
    }
    QByteArray Record(int n) { return LeggiFile(Percorso("Fornitori.pro")).mid((n - 1) * kDimensione, kDimensione); }
};

TEST_F(ArchivioFornitori, ANewSupplierSavedIntoAMissingArchiveBecomesRecordOneAndASecondSaveRewritesIt)
{
    EXPECT_EQ(SchedaFornitore().Dimensione(), kDimensione);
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
    Digita(Campo("txtNote"), QString::fromUtf8("Perché 5 € [sconto] "));
    Ricontatta()->setChecked(true);
    frmFornitori->lblFile[0]->setText("listino.pdf");
    frmFornitori->lblDesc[0]->setText("Listino 2024");
    Comando("cmdSalva");
    EXPECT_EQ(Boxes(), std::vector<std::string>{kInserita});
    EXPECT_EQ(Posizione(), "1");
    EXPECT_EQ(LeggiFile(Percorso("Fornitori.pro")),
              RecordAtteso(SchedaFornitore(), {{"Ditta", "Mobili Rossi & C. <srl>"},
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
    // The flag sits at offset 2134 as length 2, 'S', 0xEC.
    EXPECT_EQ(Record(1).mid(2134, 3), QByteArray("\x02S\xEC", 3));

    seam::Boxes().clear();
    Campo("txtNote")->setText("Richiamare");
    Ricontatta()->setChecked(false);
    Comando("cmdSalva");
    EXPECT_EQ(Boxes(), std::vector<std::string>{kSalvata});
    EXPECT_EQ(Posizione(), "1");
    EXPECT_EQ(QFileInfo(Percorso("Fornitori.pro")).size(), kDimensione);
    EXPECT_EQ(Record(1).mid(1883, 12), QByteArray("\x0ARichiamare\0", 12));
    EXPECT_EQ(Record(1).mid(2134, 3), QByteArray("\x02No", 3));
}

TEST_F(ArchivioFornitori, TheFirmNameIsTheOnlyRequiredField)
{
    for (const char* ditta : {"", "   "}) {
        seam::Boxes().clear();
        Campo("txtDitta")->setText(ditta);
        Campo("txtTitolare")->setText("Mario Rossi");
        Campo("txtNote")->setFocus();
        Comando("cmdSalva");
        EXPECT_EQ(Boxes(), std::vector<std::string>{kDittaMancante});
        EXPECT_TRUE(Campo("txtDitta")->hasFocus());
        EXPECT_FALSE(QFile::exists(Percorso("Fornitori.pro")));
    }
    seam::Boxes().clear();
    Campo("txtDitta")->setText("Rossi");
    Campo("txtTitolare")->clear();
    Comando("cmdSalva");
    EXPECT_EQ(Boxes(), std::vector<std::string>{kInserita});
}

TEST_F(ArchivioFornitori, BrowsingLoadsEachRecordAndItsFlagOnlyWhenItIsSiOrNo)
{
    Archivio({{{"Ditta", "Alfa"}, {"ProvRes", "TO"}, {"Ricontatta", "S\xEC"}, {"File02", "b.pdf"}},
              {{"Ditta", "Beta"}, {"Ricontatta", "??"}},
              {{"Ditta", "Gamma"}, {"Ricontatta", "No"}}});
    struct Passo {
        const char* comando;
        const char* posizione;
        const char* ditta;
        bool ricontatta;
    } passi[] = {
        {"cmdAvanti", "1", "Alfa", true},    {"cmdAvanti", "2", "Beta", true},  // "??" keeps the box as it was
        {"cmdUltimo", "3", "Gamma", false},  {"cmdAvanti", "3", "Gamma", false},
        {"cmdIndietro", "2", "Beta", false}, {"cmdPrimo", "1", "Alfa", true},
        {"cmdIndietro", "1", "Alfa", true},
    };
    for (const auto& p : passi) {
        Comando(p.comando);
        EXPECT_EQ(Posizione(), p.posizione) << p.comando;
        EXPECT_EQ(Campo("txtDitta")->text(), p.ditta) << p.comando;
        EXPECT_EQ(Ricontatta()->isChecked(), p.ricontatta) << p.comando << " " << p.posizione;
    }
    EXPECT_EQ(Provincia()->text(), "TO");
    EXPECT_EQ(frmFornitori->lblFile[1]->text(), "b.pdf");
    Comando("cmdNuovo");
    EXPECT_TRUE(Campo("txtDitta")->text().isEmpty());
    EXPECT_TRUE(Provincia()->text().isEmpty());
    EXPECT_FALSE(Ricontatta()->isChecked());
    EXPECT_TRUE(frmFornitori->lblFile[1]->text().isEmpty());
    EXPECT_TRUE(Posizione().isEmpty());
    EXPECT_TRUE(Campo("txtDitta")->hasFocus());
    EXPECT_TRUE(seam::Boxes().empty());
}

TEST_F(ArchivioFornitori, DuplicatingKeepsEveryFieldButTheAttachmentsAndAppendsANewRecord)
{
    Archivio({{{"Ditta", "Alfa"}}, {{"Ditta", "Beta"}, {"Articoli", "Cucine"}, {"File01", "a.pdf"}, {"Desc03", "d"}}});
    const QByteArray prima = LeggiFile(Percorso("Fornitori.pro"));
    Comando("cmdUltimo");
    Comando("cmdDuplica");
    EXPECT_TRUE(Posizione().isEmpty());
    EXPECT_EQ(Campo("txtArticoli")->text(), "Cucine");
    EXPECT_TRUE(frmFornitori->lblFile[0]->text().isEmpty());
    Campo("txtArticoli")->setText("Bagni");
    seam::Boxes().clear();
    Comando("cmdSalva");
    EXPECT_EQ(Boxes(), std::vector<std::string>{kInserita});
    EXPECT_EQ(Posizione(), "3");
    EXPECT_EQ(LeggiFile(Percorso("Fornitori.pro")).left(2 * kDimensione), prima);
    EXPECT_EQ(Record(3),
              RecordAtteso(SchedaFornitore(), {{"Ditta", "Beta"}, {"Articoli", "Bagni"}, {"Ricontatta", "No"}}));
}

TEST_F(ArchivioFornitori, FieldsFollowTheirInputRules)
{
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
    for (const auto& c : casi) {
        Campo(c.campo)->clear();
        Campo(c.campo)->setFocus();
        Digita(Campo(c.campo), c.digitato);
        EXPECT_EQ(Campo(c.campo)->text(), c.atteso) << c.campo;
    }
    EXPECT_EQ(Provincia()->count(), 112);
    EXPECT_EQ(Provincia()->items().first(), "AG");
    for (const char* digitato : {"mi", "zz", "mil"}) {
        Provincia()->setText("");
        Provincia()->setFocus();
        Digita(Tastiera("txtProvRes"), digitato);
        EXPECT_EQ(Provincia()->text(), QString(digitato).left(2).toUpper()) << digitato;
    }
}

TEST_F(ArchivioFornitori, EnterRunsRoundTheFieldsInARingAndTabVisitsTheFlagBeforeTheNote)
{
    const std::pair<const char*, const char*> passi[] = {
        {"txtDitta", "txtTitolare"},   {"txtIndirizzoRes", "txtProvRes"}, {"txtProvRes", "txtComuneRes"},
        {"txtCapRes", "txtPagamento"}, {"txtPagamento", "txtTelCasa"},    {"txtFax", "txtEmail"},
        {"txtEmail", "txtCodFisc"},    {"txtCarta", "txtScadeCarta"},     {"txtPartitaIva", "txtIban"},
        {"txtIban", "txtArticoli"},    {"txtOrdine", "txtQuestioni"},     {"txtQuestioni", "txtNote"},
        {"txtNote", "txtDitta"},
    };
    for (const auto& [da, a] : passi) {
        Tastiera(da)->setFocus();
        QTest::keyClick(Tastiera(da), Qt::Key_Return);
        EXPECT_TRUE(Tastiera(a)->hasFocus()) << da << " -> " << a;
    }
    Campo("txtQuestioni")->setFocus();
    QTest::keyClick(Campo("txtQuestioni"), Qt::Key_Tab);
    EXPECT_TRUE(Ricontatta()->hasFocus());
    QTest::keyClick(Ricontatta(), Qt::Key_Tab);
    EXPECT_TRUE(Campo("txtNote")->hasFocus());
}

TEST_F(ArchivioFornitori, EachCheckButtonOpensItsDialogWithTheTrimmedFieldAndWritesNothingBack)
{
    struct Caso {
        const char* pulsante;
        const char* campo;
        const char* testo;
        const char* dialogo;
        const char* campoDialogo;
    } casi[] = {
        {"btnCodFisc", "txtCodFisc", "", "frmCodFisc", "txtCodFisc"},
        {"btnCodFisc", "txtCodFisc", " RSSMRA85T10A562S ", "frmCodFisc", "txtCodFisc"},
        {"btnCodFisc", "txtCodFisc", " 01234567890 ", "frmPartitaIva", "txtPartitaIva"},
        {"btnPartitaIva", "txtPartitaIva", " 01234567890 ", "frmPartitaIva", "txtPartitaIva"},
        {"btnCarta", "txtCarta", " 4111111111111111 ", "frmCarta", "txtNumero"},
        {"btnIban", "txtIban", " IT60X0542811101000000123456 ", "frmIban", "txtIban"},
    };
    for (const auto& c : casi) {
        Campo(c.campo)->setText(c.testo);
        QString aperto, ricevuto;
        seam::PreparaDialogo([&](QDialog* d) {
            aperto = d->objectName();
            ricevuto = Controllo<QLineEdit>(d, c.campoDialogo)->text();
            Controllo<QLineEdit>(d, c.campoDialogo)->setText("cambiato");
        });
        Clic(Controllo<Immagine>(frmFornitori, c.pulsante));
        EXPECT_EQ(aperto, c.dialogo) << c.pulsante;
        EXPECT_EQ(ricevuto, QString(c.testo).trimmed()) << c.pulsante;
        EXPECT_EQ(Campo(c.campo)->text(), c.testo) << c.pulsante;
    }
}

TEST_F(ArchivioFornitori, TheMailButtonHandsTheDesktopTheQuotedAddressEvenWhenEmpty)
{
    Clic(Controllo<Immagine>(frmFornitori, "btnEmail"));
    Campo("txtEmail")->setText(" ordini@rossi.it ");
    Clic(Controllo<Immagine>(frmFornitori, "btnEmail"));
    EXPECT_EQ(seam::Aperture(), (QStringList{"mailto:", "mailto:ordini@rossi.it"}));
}

TEST_F(ArchivioFornitori, HintsNameSuppliers)
{
    auto* info = Controllo<QLabel>(frmFornitori, "panInfo");
    EXPECT_EQ(info->text(), "Pronto per archiviare una nuova scheda...");
    const std::pair<const char*, const char*> casi[] = {
        {"cmdRicontatta", "Visualizza l'elenco dei fornitori da ricontattare."},
        {"cmdFile", "Allega file alla scheda corrente."},
        {"btnIban", "Controlla l'IBAN."},
        {"chkRicontatta", "Annota che il fornitore è da ricontattare per questioni in sospeso."},
    };
    for (const auto& [controllo, suggerimento] : casi) {
        Sorvola(Controllo<QWidget>(frmFornitori, controllo));
        EXPECT_EQ(info->text(), QString::fromUtf8(suggerimento)) << controllo;
    }
    Sorvola(frmFornitori->panContainer, QPoint(5, 690));
    EXPECT_TRUE(info->text().isEmpty());
}

TEST_F(ArchivioFornitori, TheCommandsOpenTheirDialogsOverTheSupplierWindow)
{
    const std::pair<const char*, const char*> casi[] = {
        {"cmdTrova", "frmTrovaFornitori"},     {"cmdFile", "frmAllegaCartella"},
        {"cmdRicontatta", "frmRicontattaFor"}, {"cmdEsporta", "frmExpFornitori"},
        {"cmdGuida", "frmGuida"},
    };
    for (const auto& [comando, dialogo] : casi) {
        QString aperto;
        QWidget* proprietario = nullptr;
        seam::PreparaDialogo([&](QDialog* d) {
            aperto = d->objectName();
            proprietario = d->parentWidget();
        });
        Comando(comando);
        EXPECT_EQ(aperto, dialogo) << comando;
        EXPECT_EQ(proprietario, frmFornitori) << comando;
    }
}

TEST_F(ArchivioFornitori, TheHelpCommandShowsTheSupplierTopicInTenParagraphs)
{
    QString titolo, testo;
    seam::PreparaDialogo([&](QDialog* d) {
        titolo = Controllo<QLabel>(d, "lblTitolo")->text();
        testo = Controllo<QPlainTextEdit>(d, "txtGuida")->toPlainText();
    });
    Comando("cmdGuida");
    EXPECT_EQ(titolo, "App Anagrafica Fornitori");
    EXPECT_EQ(TfrmFornitori::Guida().paragrafi.size(), 10);
    EXPECT_TRUE(testo.contains("Duplica"));
}

// The search and the call-back list.

class RicercaFornitori : public ArchivioFornitori {
protected:
    void Cerca(const std::function<void(TfrmTrovaFornitori*)>& azione)
    {
        seam::PreparaDialogo([&](QDialog* d) { azione(static_cast<TfrmTrovaFornitori*>(d)); });
        Comando("cmdTrova");
    }
    // A result line as the user reads it: firm, owner and phone in columns of 30, 30 and 20.
    static QString Linea(const QString& ditta, const QString& titolare, const QString& telefono, const QString& ultima)
    {
        return ditta.leftJustified(30) + "  " + titolare.leftJustified(30) + "  Tel. " + telefono.leftJustified(20) +
               "  " + ultima;
    }
};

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
        ASSERT_EQ(t->txtCriteri.size(), std::size(criteri));
        for (size_t i = 0; i < std::size(criteri); ++i)
            EXPECT_EQ(t->txtCriteri[i]->objectName(), criteri[i]);
        EXPECT_EQ(t->focusWidget(), t->CampoCriterio("txtDitta"));
        t->CampoCriterio("txtArticoli")->setText("ARMADI");
        Clic(t->btnCerca);
        EXPECT_EQ(RigheElenco(t->lstRecords), (QStringList{Linea("beta cucine", "Luca Verdi", "011 555", "Sconto 10%"),
                                         Linea("Mobilificio Alfa", "Anna Bianchi", "", "")}));
        EXPECT_EQ(t->lblTrovate->text(), "Il presente riepilogo contiene 2 schede.");
        DoppioClicRiga(t->lstRecords, 0);
        EXPECT_FALSE(t->isVisible());
    });
    EXPECT_EQ(Posizione(), "2");
    EXPECT_EQ(Campo("txtDitta")->text(), "beta cucine");
    EXPECT_EQ(Campo("txtQuestioni")->text(), "Reso");
}

TEST_F(RicercaFornitori, TheResultLineCutsItsColumnsAndEndsWithTheChosenField)
{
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
    Archivio({{{"Ditta", "Alfa"}, {"Note", "[urgente]"}}});
    Cerca([](TfrmTrovaFornitori* t) {
        Clic(t->btnCerca);
        Clic(t->btnStampa);
        Clic(t->btnChiudi);
    });
    ASSERT_EQ(StampeRegistrate().size(), 1u);
    const PaginaPreparata& p = StampeRegistrate()[0].report.pagine.at(0);
    EXPECT_EQ(p.Voce("txtTitolo")->righe, QStringList{"Riepilogo fornitori"});
    EXPECT_TRUE(p.Voce("txtRiepilogo")->righe.value(0).endsWith("[urgente]"));
}

// The record card.

TEST_F(ArchivioFornitori, TheCardPrintsTheTwentyFourRowsOnScreenSavedOrNot)
{
    Campo("txtDitta")->setText(" Alfa ");
    Provincia()->setText("TO");
    Campo("txtCarta")->setText("4111");
    Campo("txtScadeCarta")->setText("12/30");
    Campo("txtNote")->setText("[non valutare]");
    Ricontatta()->setChecked(true);
    Comando("cmdStampa");
    Ricontatta()->setChecked(false);
    Comando("cmdStampa");
    ASSERT_EQ(StampeRegistrate().size(), 2u);
    EXPECT_EQ(StampeRegistrate()[0].tipo, "stampa");
    const PaginaPreparata& p = StampeRegistrate()[0].report.pagine.at(0);
    EXPECT_EQ(p.Voce("txtTitolo")->righe, QStringList{"SCHEDA ANAGRAFICA FORNITORE"});
    const char* etichette[] = {
        "Denominazione Ditta:", "Titolare o responsabile:", "Telefono preferenziale:", "Indirizzo:", "Città:",
        "Provincia:", "CAP:", "Modalità pagamento:", "Tel. casa:", "Tel. ufficio:", "Tel. cellulare:", "Fax:",
        "E-mail:", "Codice fiscale:", "Partita IVA:", "Carta di credito n.", "Scadenza carta di credito:", "IBAN:",
        "Articoli forniti:", "Offerte e sconti:", "Modalità di ordine merce:", "Questioni in sospeso:",
        "Da ricontattare:", "Note:",
    };
    for (int i = 0; i < 24; ++i) {
        const QString nn = QString::number(i + 1).rightJustified(2, '0');
        EXPECT_EQ(p.Voce("titCampo" + nn)->righe, QStringList{QString::fromUtf8(etichette[i])}) << i + 1;
    }
    const std::pair<const char*, const char*> valori[] = {
        {"txtCampo01", "Alfa"}, {"txtCampo06", "TO"}, {"txtCampo16", "4111"}, {"txtCampo17", "12/30"},
        {"txtCampo23", "Sì"},   {"txtCampo24", "[non valutare]"},
    };
    for (const auto& [voce, valore] : valori)
        EXPECT_EQ(p.Voce(voce)->righe, QStringList{QString::fromUtf8(valore)}) << voce;
    EXPECT_EQ(StampeRegistrate()[1].report.pagine.at(0).Voce("txtCampo23")->righe, QStringList{"No"});
    EXPECT_TRUE(p.Voce("txtCalce")->righe.value(0).startsWith(
        "Stampa eseguita in data " + QDate::currentDate().toString("dd/MM/yyyy") + " alle ore "));
}

TEST_F(ArchivioFornitori, ThePdfCardIsWrittenAsFornitorePdfAndOpenedWhenWanted)
{
    Campo("txtDitta")->setText("Alfa");
    seam::PreparaRisposta(true);
    Comando("cmdPDF");
    EXPECT_TRUE(LeggiFile(Percorso("Fornitore.pdf")).startsWith("%PDF-"));
    EXPECT_EQ(seam::Aperture(), QStringList{"\"" + Percorso("Fornitore.pdf") + "\""});
    EXPECT_EQ(Boxes(), std::vector<std::string>{"Confirm|L'esportazione della scheda in PDF è terminata con "
                                                "successo.\r\n\r\nSi vuole aprire il file?"});
}
