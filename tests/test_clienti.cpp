#include "Programma.h"
#include "Schede.h"

#include "archives/Clienti.h"
#include "archives/SchedaCliente.h"
#include "platform/ComboEdit.h"
#include "platform/Controlli.h"
#include "shell/CodFisc.h"
#include "common/Guida.h"
#include "shell/PartitaIva.h"

#include <QCheckBox>
#include <QLabel>

namespace {
const std::string kErrore = "Error|Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\rAccertarsi di "
                            "possedere i privilegi di scrittura nella cartella di installazione del programma.";
const std::string kVuoto = "Information|L'archivio non contiene nessuna scheda.";
const std::string kInserita = "Information|La scheda corrente è stata inserita in archivio.";
const std::string kSalvata = "Information|Le modifiche apportate alla scheda corrente sono state salvate in archivio.";
}  // namespace

class ArchivioClienti : public Programma {
protected:
    void SetUp() override
    {
        Programma::SetUp();
        Accedi();
        Clic(Controllo<Immagine>(frmAvvio, "imgClienti"));
        QApplication::setActiveWindow(frmClienti);
    }

    QLineEdit* Campo(const char* nome) { return Controllo<QLineEdit>(frmClienti, nome); }
    QString Posizione() { return frmClienti->lblPosizione->text(); }
    void Comando(const char* nome) { Clic(Controllo<Immagine>(frmClienti, nome)); }

    // A stored archive of customers named Cliente1..ClienteN.
    void Archivio(int quanti)
    {
        QByteArray tutto;
        for (int i = 1; i <= quanti; ++i)
            tutto += RecordAtteso(SchedaCliente(), {{"Cognome", "Cliente" + QByteArray::number(i)}, {"Nome", "N"}});
        ScriviFile(Percorso("Clienti.pro"), tutto);
    }
    QByteArray Record(int n)
    {
        return LeggiFile(Percorso("Clienti.pro")).mid((n - 1) * 3151, 3151);
    }
};

TEST_F(ArchivioClienti, SavingANewCustomerAppendsExactlyTheRecordTyped)
{
    Archivio(7);
    Digita(Campo("txtCognome"), "  Rossi");
    Digita(Campo("txtNome"), QString::fromUtf8("Niccolò "));   // ò is refused in names
    Digita(Campo("txtNote"), QString::fromUtf8("Perché 5 € "));
    Digita(Campo("txtTelCel"), "333 1234567");
    Digita(Campo("txtCodFisc"), "rssmra85t10a562s");
    Controllo<QCheckBox>(frmClienti, "chkRicontatta")->setChecked(true);
    Comando("cmdSalva");
    EXPECT_EQ(Boxes(), std::vector<std::string>{kInserita});
    EXPECT_EQ(Posizione(), "8");
    EXPECT_EQ(QFileInfo(Percorso("Clienti.pro")).size(), 8 * 3151);
    EXPECT_EQ(Record(8), RecordAtteso(SchedaCliente(), {{"Cognome", "Rossi"},
                                                        {"Nome", "Niccol"},
                                                        {"Note", "Perch\xE9 5 \x80"},
                                                        {"TelCel", "333 1234567"},
                                                        {"CodFisc", "RSSMRA85T10A562S"},
                                                        {"Ricontatta", "S\xEC"}}));
    // The flag sits at offset 1642 as length 2, 'S', 0xEC.
    EXPECT_EQ(Record(8).mid(1642, 3), QByteArray("\x02S\xEC", 3));
    // Saving changes nothing on screen but the record number.
    EXPECT_EQ(Campo("txtNote")->text(), QString::fromUtf8("Perché 5 € "));
}

TEST_F(ArchivioClienti, SavingAStoredCustomerOverwritesOnlyItsRecord)
{
    Archivio(5);
    const QByteArray prima = LeggiFile(Percorso("Clienti.pro"));
    Comando("cmdPrimo");
    Comando("cmdAvanti");
    Comando("cmdAvanti");
    ASSERT_EQ(Posizione(), "3");
    EXPECT_EQ(Campo("txtCognome")->text(), "Cliente3");
    Campo("txtNote")->setText("nuova nota");
    Comando("cmdSalva");
    EXPECT_EQ(Boxes(), std::vector<std::string>{kSalvata});
    const QByteArray dopo = LeggiFile(Percorso("Clienti.pro"));
    ASSERT_EQ(dopo.size(), prima.size());
    EXPECT_EQ(dopo.left(2 * 3151), prima.left(2 * 3151));
    EXPECT_EQ(dopo.mid(3 * 3151), prima.mid(3 * 3151));
    EXPECT_EQ(Record(3), RecordAtteso(SchedaCliente(), {{"Cognome", "Cliente3"}, {"Nome", "N"}, {"Note", "nuova nota"}, {"Ricontatta", "No"}}));
}

TEST_F(ArchivioClienti, RequiredFieldsAreTestedInOrderBeforeAnythingIsWritten)
{
    struct Caso {
        const char* cognome;
        const char* nome;
        std::string avviso;
        const char* fuoco;
    } casi[] = {
        {"", "", "Warning|Attenzione: per salvare la scheda è necessario indicare il cognome del cliente.", "txtCognome"},
        {"  ", "Mario", "Warning|Attenzione: per salvare la scheda è necessario indicare il cognome del cliente.",
         "txtCognome"},
        {"Rossi", " ", "Warning|Attenzione: per salvare la scheda è necessario indicare il nome del cliente.", "txtNome"},
    };
    for (const auto& c : casi) {
        seam::Boxes().clear();
        Campo("txtCognome")->setText(c.cognome);
        Campo("txtNome")->setText(c.nome);
        Campo("txtNote")->setFocus();
        Comando("cmdSalva");
        EXPECT_EQ(Boxes(), std::vector<std::string>{c.avviso});
        EXPECT_TRUE(Campo(c.fuoco)->hasFocus()) << c.fuoco;
        EXPECT_FALSE(QFile::exists(Percorso("Clienti.pro")));
    }
}

TEST_F(ArchivioClienti, NavigationFollowsTheRecordNumber)
{
    Archivio(3);
    struct Passo {
        const char* comando;
        const char* posizione;
        const char* cognome;
    } passi[] = {
        {"cmdAvanti", "1", "Cliente1"},   // from a new record, Next shows the first
        {"cmdIndietro", "1", "Cliente1"}, // at the first, Previous does nothing
        {"cmdUltimo", "3", "Cliente3"},   {"cmdAvanti", "3", "Cliente3"}, // at the last, Next does nothing
        {"cmdIndietro", "2", "Cliente2"}, {"cmdPrimo", "1", "Cliente1"},  {"cmdNuovo", "", ""},
        {"cmdIndietro", "1", "Cliente1"}, // from a new record, Previous shows the first too
    };
    for (const auto& p : passi) {
        Comando(p.comando);
        EXPECT_EQ(Posizione(), p.posizione) << p.comando;
        EXPECT_EQ(Campo("txtCognome")->text(), p.cognome) << p.comando;
    }
    EXPECT_TRUE(seam::Boxes().empty());
}

TEST_F(ArchivioClienti, AnEmptyArchiveIsReportedAndAMissingOneCreated)
{
    Comando("cmdPrimo");
    EXPECT_TRUE(QFile::exists(Percorso("Clienti.pro")));
    EXPECT_EQ(QFileInfo(Percorso("Clienti.pro")).size(), 0);
    for (const char* c : {"cmdUltimo", "cmdAvanti", "cmdIndietro"})
        Comando(c);
    EXPECT_EQ(Boxes(), (std::vector<std::string>{kVuoto, kVuoto, kVuoto, kVuoto}));
}

TEST_F(ArchivioClienti, EveryArchiveCommandReportsAFolderThatCannotBeWritten)
{
    ImpostaCartellaDati(Percorso("cartella-mancante"));
    Campo("txtCognome")->setText("Rossi");
    Campo("txtNome")->setText("Mario");
    for (const char* c : {"cmdSalva", "cmdPrimo", "cmdUltimo", "cmdAvanti", "cmdIndietro"}) {
        seam::Boxes().clear();
        Comando(c);
        EXPECT_EQ(Boxes(), std::vector<std::string>{kErrore}) << c;
    }
    EXPECT_TRUE(Posizione().isEmpty());
}

TEST_F(ArchivioClienti, ARecordNumberThatIsNotANumberIsAnArchiveError)
{
    Archivio(2);
    frmClienti->lblPosizione->setText("x");
    Comando("cmdAvanti");
    EXPECT_EQ(Boxes(), std::vector<std::string>{kErrore});
}

TEST_F(ArchivioClienti, DuplicatingKeepsTheDataDropsTheAttachmentsAndAppendsOnSave)
{
    Archivio(3);
    Comando("cmdUltimo");
    Comando("cmdIndietro");
    frmClienti->lblFile[0]->setText("contratto.pdf");
    frmClienti->lblDesc[0]->setText("Contratto firmato");
    const QByteArray prima = LeggiFile(Percorso("Clienti.pro"));
    Comando("cmdDuplica");
    EXPECT_EQ(Boxes(), std::vector<std::string>{"Information|E' ora possibile apportare le proprie modifiche alla "
                                                "scheda corrente.\n\r\n\rAl termine premere Salva per inserire la "
                                                "scheda in archivio."});
    EXPECT_TRUE(Posizione().isEmpty());
    EXPECT_EQ(Campo("txtCognome")->text(), "Cliente2");
    EXPECT_TRUE(frmClienti->lblFile[0]->text().isEmpty());
    Comando("cmdSalva");
    EXPECT_EQ(Posizione(), "4");
    EXPECT_EQ(LeggiFile(Percorso("Clienti.pro")).left(3 * 3151), prima);
    EXPECT_EQ(Record(4), RecordAtteso(SchedaCliente(), {{"Cognome", "Cliente2"}, {"Nome", "N"}, {"Ricontatta", "No"}}));
}

TEST_F(ArchivioClienti, DuplicatingANewRecordIsRefused)
{
    Campo("txtCognome")->setText("Rossi");
    Comando("cmdDuplica");
    EXPECT_EQ(Boxes(), std::vector<std::string>{"Warning|Attenzione: la duplicazione di una scheda può avvenire "
                                                "soltanto dopo che questa è stata inserita in archivio."});
    EXPECT_EQ(Campo("txtCognome")->text(), "Rossi");
}

TEST_F(ArchivioClienti, LoadingSetsTheFlagOnlyForSiOrNo)
{
    const TracciatoScheda& t = SchedaCliente();
    ScriviFile(Percorso("Clienti.pro"), RecordAtteso(t, {{"Cognome", "A"}, {"Ricontatta", "S\xEC"}}) +
                                            RecordAtteso(t, {{"Cognome", "B"}, {"Ricontatta", "??"}}) +
                                            RecordAtteso(t, {{"Cognome", "C"}, {"Ricontatta", "No"}}));
    auto* flag = Controllo<QCheckBox>(frmClienti, "chkRicontatta");
    const bool attesi[] = {true, true, false};
    for (bool atteso : attesi) {
        Comando("cmdAvanti");
        EXPECT_EQ(flag->isChecked(), atteso) << Posizione().toStdString();
    }
}

TEST_F(ArchivioClienti, ShowingTheWindowAgainStartsFromABlankRecord)
{
    Archivio(1);
    Comando("cmdPrimo");
    Controllo<QCheckBox>(frmClienti, "chkRicontatta")->setChecked(true);
    frmClienti->lblFile[2]->setText("x.pdf");
    Comando("cmdEsci");
    EXPECT_EQ(FinestreVisibili(), QStringList{"frmAvvio"});
    Clic(Controllo<Immagine>(frmAvvio, "imgClienti"));
    QApplication::setActiveWindow(frmClienti);
    EXPECT_TRUE(Campo("txtCognome")->text().isEmpty());
    EXPECT_TRUE(Posizione().isEmpty());
    EXPECT_FALSE(Controllo<QCheckBox>(frmClienti, "chkRicontatta")->isChecked());
    EXPECT_TRUE(frmClienti->lblFile[2]->text().isEmpty());
    EXPECT_TRUE(Campo("txtCognome")->hasFocus());
}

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
        Campo(c.campo)->setFocus();
        Digita(Campo(c.campo), c.digitato);
        EXPECT_EQ(Campo(c.campo)->text(), c.atteso) << c.campo;
    }
    auto* provincia = Controllo<ComboEdit>(frmClienti, "txtProvRes");
    provincia->setFocus();
    Digita(provincia->lineEdit(), "mi");
    EXPECT_EQ(provincia->text(), "MI");
    EXPECT_EQ(provincia->count(), 112);
}

TEST_F(ArchivioClienti, EnterRunsRoundTheFieldsInARing)
{
    const std::pair<const char*, const char*> passi[] = {
        {"txtCognome", "txtNome"}, {"txtTelCel", "txtPec"}, {"txtIban", "txtTipoPat"}, {"txtCodiceDest", "txtCognome"}};
    for (const auto& [da, a] : passi) {
        Campo(da)->setFocus();
        QTest::keyClick(Campo(da), Qt::Key_Return);
        EXPECT_TRUE(Campo(a)->hasFocus()) << da << " -> " << a;
    }
}

TEST_F(ArchivioClienti, TheFiscalCodeButtonChoosesTheCheckByTheFieldsContent)
{
    struct Caso {
        const char* testo;
        const char* dialogo;
        const char* campo;
    } casi[] = {
        {"", "frmCodFisc", "txtCodFisc"},
        {" 01234567890 ", "frmPartitaIva", "txtPartitaIva"},
        {"01234567890X", "frmCodFisc", "txtCodFisc"},
    };
    for (const auto& c : casi) {
        Campo("txtCodFisc")->setText(c.testo);
        QString aperto, ricevuto;
        seam::PreparaDialogo([&](QDialog* d) {
            aperto = d->objectName();
            ricevuto = Controllo<QLineEdit>(d, c.campo)->text();
        });
        Clic(Controllo<Immagine>(frmClienti, "btnCodFisc"));
        EXPECT_EQ(aperto, c.dialogo);
        EXPECT_EQ(ricevuto, QString(c.testo).trimmed());
    }
}

TEST_F(ArchivioClienti, TheMailButtonHandsTheDesktopTheQuotedAddress)
{
    Clic(Controllo<Immagine>(frmClienti, "btnEmail"));
    Campo("txtEmail")->setText(" mario@rossi.it ");
    Clic(Controllo<Immagine>(frmClienti, "btnEmail"));
    EXPECT_EQ(seam::Aperture(), (QStringList{"mailto:", "mailto:mario@rossi.it"}));
}

TEST_F(ArchivioClienti, HintsFollowTheMouse)
{
    auto* info = Controllo<QLabel>(frmClienti, "panInfo");
    EXPECT_EQ(info->text(), "Pronto per archiviare una nuova scheda...");
    Sorvola(Controllo<Immagine>(frmClienti, "cmdSalva"));
    EXPECT_EQ(info->text(), "Salva la scheda corrente in archivio.");
    Sorvola(Controllo<Immagine>(frmClienti, "cmdUltimo"));
    EXPECT_EQ(info->text(), "Visualizza l'ultima scheda in archivio.");
    Sorvola(frmClienti->panContainer, QPoint(5, 690));
    EXPECT_TRUE(info->text().isEmpty());
}

TEST_F(ArchivioClienti, TheHelpCommandShowsTheCustomerTopic)
{
    QString titolo;
    seam::PreparaDialogo([&](QDialog* d) { titolo = Controllo<QLabel>(d, "lblTitolo")->text(); });
    Comando("cmdGuida");
    EXPECT_EQ(titolo, "App Anagrafica Clienti");
    EXPECT_EQ(TfrmClienti::Guida().paragrafi.size(), 9);
}
