/*
 * Drives the customer search dialog TfrmTrovaClienti as a user would. Each test writes a customer
 * archive through ProvaArchivio, then opens the search with the customer window's cmdTrova command
 * and works on the dialog inside a callback handed to PreparaDialogo. Results are read from the
 * list's fixed-width lines, the count label, the customer window's fields after a double click,
 * the message boxes shown and the print records in StampeRegistrate.
 */
#include "Programma.h"
#include "Schede.h"

#include "archives/Clienti.h"
#include "archives/SchedaCliente.h"
#include "archives/TrovaClienti.h"
#include "platform/Controlli.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <stdexcept>
#include <string>

namespace {
struct Cliente {
    QByteArray cognome, nome, note;
    // comune and recapito default to empty, so a customer can be written with three fields only.
    QByteArray comune = "";
    QByteArray recapito = "";
};
}  // namespace

class RicercaClienti : public ProvaArchivio {
protected:
    RicercaClienti() : ProvaArchivio(kVersoClienti) {}

    void Archivio(const std::vector<Cliente>& clienti)
    {
        // Each customer becomes one record with all five fields written, empty or not.
        std::vector<Campi> schede;
        for (const auto& c : clienti)
            schede.push_back(
                {{"Cognome", c.cognome}, {"Nome", c.nome}, {"Note", c.note}, {"ComuneRes", c.comune}, {"Recapito", c.recapito}});
        ProvaArchivio::Archivio(schede);
    }

    // Opens the search from the customer window and runs `azione` on it.
    void Cerca(const std::function<void(TfrmTrovaClienti*)>& azione)
    {
        // The handler is registered first, because the dialog opens while the command runs.
        PreparaDialogo<TfrmTrovaClienti>([&](TfrmTrovaClienti* d) { azione(d); });
        Comando("cmdTrova");
    }

    // Searches with no criteria, prints the list and closes: the one print it sent.
    const ReportPreparato& StampaElencoCompleto()
    {
        Cerca([](TfrmTrovaClienti* t) {
            Clic(t->btnCerca);
            Clic(t->btnStampa);
            Clic(t->btnChiudi);
        });
        // Throws instead of asserting because the function returns a reference. Any count other
        // than one means the list was not printed, or was printed more than once.
        if (StampeRegistrate().size() != 1u)
            throw std::runtime_error("the list was printed " + std::to_string(StampeRegistrate().size()) + " times");
        return StampeRegistrate()[0].report;
    }
};

TEST_F(RicercaClienti, EveryFilledCriterionMustOccurInItsFieldIgnoringTheCaseOfAToZ)
{
    // Each customer carries a tag in its phone column, to tell the lines apart.
    Archivio({{"ROSSI", "", "", "", "A"}, {"Rossi Mario", "", "", "", "B"}, {"Marrossi", "", "", "", "C"},
              {"Verdi", "", "", "", "D"}, {"Mario Rossi", "", "", "", "E"}, {"Per\xE8", "", "", "", "F"},
              {"verdina", "", "x", "", "G"}});
    struct Caso {
        std::vector<std::pair<const char*, QString>> criteri;
        QStringList nomi;   // the tags of the customers listed, sorted
    } casi[] = {
        {{}, {"A", "B", "C", "D", "E", "F", "G"}},
        {{{"txtCognome", "   "}, {"txtNote", "  "}}, {"A", "B", "C", "D", "E", "F", "G"}},
        {{{"txtCognome", "rossi"}}, {"A", "B", "C", "E"}},
        {{{"txtCognome", " rossi"}}, {"E"}},
        {{{"txtCognome", QString::fromUtf8("È")}}, {}},
        {{{"txtCognome", QString::fromUtf8("è")}}, {"F"}},
        {{{"txtCognome", "verdi"}, {"txtNote", "   "}}, {"D", "G"}},
        {{{"txtCognome", "verdi"}, {"txtNote", "x"}}, {"G"}},
    };
    for (const auto& c : casi) {
        QStringList trovati;
        QString conteggio;
        Cerca([&](TfrmTrovaClienti* t) {
            for (const auto& [nome, testo] : c.criteri)
                t->CampoCriterio(nome)->setText(testo);
            Clic(t->btnCerca);
            for (const QString& riga : RigheElenco(t->lstRecords))
                trovati << riga.mid(37, 16).trimmed();
            conteggio = t->lblTrovate->text();
            Clic(t->btnChiudi);
        });
        trovati.sort();
        EXPECT_EQ(trovati, c.nomi) << (c.criteri.empty() ? "" : c.criteri[0].second.toStdString());
        // The count label repeats the number of lines found, 0 included.
        EXPECT_EQ(conteggio, QString("Il presente riepilogo contiene %1 schede.").arg(c.nomi.size()));
    }
}

TEST_F(RicercaClienti, AMissingArchiveIsCreatedAndTheListIsEmpty)
{
    Cerca([](TfrmTrovaClienti* t) {
        Clic(t->btnCerca);
        EXPECT_EQ(t->lstRecords->count(), 0);
        EXPECT_EQ(t->lblTrovate->text(), "Il presente riepilogo contiene 0 schede.");
        // After a search the result panel replaces the start panel.
        EXPECT_TRUE(t->panContainer->isVisible());
        EXPECT_FALSE(t->panAvvio->isVisible());
        Clic(t->btnChiudi);
    });
    // The search creates the archive file when it does not exist.
    EXPECT_TRUE(QFile::exists(Percorso("Clienti.pro")));
}

TEST_F(RicercaClienti, ResultLinesHaveFixedColumnsAndSortIgnoringCase)
{
    Archivio({{"bianchi", "Anna", "nota b"},
              {"Abbondanzieri Costantinopoli", "Massimiliano", "lunga", "Roma"},
              {"", "Solo", ""}});
    Cerca([](TfrmTrovaClienti* t) {
        Clic(t->btnCerca);
        // The surname and first name are cut to 30 characters and padded to 32, so "Massimiliano"
        // becomes "M". An empty surname leaves a leading space, which sorts first, and
        // "Abbondanzieri" comes before "bianchi" because case is ignored.
        EXPECT_EQ(RigheElenco(t->lstRecords), (QStringList{
                                " Solo                           Tel.                   C.F.                   Città: "
                                "                              ",
                                "Abbondanzieri Costantinopoli M  Tel.                   C.F.                   Città: "
                                "Roma                          lunga",
                                "bianchi Anna                    Tel.                   C.F.                   Città: "
                                "                              nota b",
                            }));
        Clic(t->btnChiudi);
    });
}

TEST_F(RicercaClienti, ADoubleClickLoadsTheRecordOfThatLine)
{
    Archivio({{"Rossi", "Mario", ""}, {"Verdi", "Luca", ""}, {"Rossi", "Mario", ""}});
    Cerca([](TfrmTrovaClienti* t) {
        t->CampoCriterio("txtCognome")->setText("rossi");
        Clic(t->btnCerca);
        ASSERT_EQ(t->lstRecords->count(), 2);
        DoppioClicRiga(t->lstRecords, 0);
        EXPECT_FALSE(t->isVisible());
    });
    // The double click fills the customer window from the chosen record and closes the search.
    EXPECT_EQ(frmClienti->txtCognome->text(), "Rossi");
    const QString primo = frmClienti->lblPosizione->text();
    Cerca([](TfrmTrovaClienti* t) {
        Clic(t->btnCerca);
        DoppioClicRiga(t->lstRecords, 1);
    });
    // Two identical lines each bring back their own record.
    EXPECT_NE(frmClienti->lblPosizione->text(), primo);
    // The two Rossi Mario lines are the first and third records in the archive, so each line must
    // bring back a different one of those positions.
    EXPECT_TRUE((QStringList{"1", "3"}).contains(primo));
    EXPECT_TRUE((QStringList{"1", "3"}).contains(frmClienti->lblPosizione->text()));
}

TEST_F(RicercaClienti, ADoubleClickWithNoLineSelectedClosesAndWritesNothing)
{
    Archivio({{"Rossi", "Mario", ""}});
    Cerca([](TfrmTrovaClienti* t) {
        Clic(t->btnCerca);
        t->lstRecords->clearSelection();
        t->lstRecords->setCurrentRow(-1);
        emit t->lstRecords->itemDoubleClicked(t->lstRecords->item(0));
        EXPECT_FALSE(t->isVisible());
    });
    // With no line selected, the customer window is left untouched.
    EXPECT_TRUE(frmClienti->lblPosizione->text().isEmpty());
    EXPECT_TRUE(frmClienti->txtCognome->text().isEmpty());
}

TEST_F(RicercaClienti, AModeNobodyKnowsWritesNothing)
{
    Archivio({{"Rossi", "Mario", ""}});
    TfrmTrovaClienti t(frmClienti);
    // The mode label holds a value that the double click does not act on, so the customer window
    // stays empty.
    t.lblMemory->setText("Clienti");
    t.show();
    Clic(t.btnCerca);
    DoppioClicRiga(t.lstRecords, 0);
    EXPECT_TRUE(frmClienti->txtCognome->text().isEmpty());
}

TEST_F(RicercaClienti, FindNextWrapsAroundAndANewKeyStartsFromTheTop)
{
    Archivio({{"Alfa", "x", "rosso"}, {"Beta", "x", ""}, {"Gamma", "x", "ROSSO"}, {"Delta", "x", "rosso"}});
    Cerca([](TfrmTrovaClienti* t) {
        Clic(t->btnCerca);
        // Sorted: Alfa, Beta, Delta, Gamma.
        const struct {
            const char* chiave;
            int riga;
        } passi[] = {{"rosso", 0}, {"Rosso", 2}, {"rosso", 3}, {"ROSSO", 0}, {"beta", 1}, {"nessuno", 1}, {"", 1}};
        for (const auto& p : passi) {
            t->txtTrova->setText(p.chiave);
            Clic(t->btnTrova);
            EXPECT_EQ(t->lstRecords->currentRow(), p.riga) << p.chiave;
        }
        // A key that is not found shows no message box.
        EXPECT_TRUE(seam::Boxes().empty());
        Clic(t->btnChiudi);
    });
}

TEST_F(RicercaClienti, FindNextOnAnEmptyListSaysSo)
{
    Cerca([](TfrmTrovaClienti* t) {
        Clic(t->btnCerca);
        t->txtTrova->setText("x");
        Clic(t->btnTrova);
        Clic(t->btnChiudi);
    });
    // Only an empty list gives a message, and it has no title before the bar.
    EXPECT_EQ(Boxes(), std::vector<std::string>{"|Ricerca non applicabile: la lista non contiene nessuna voce."});
}

TEST_F(RicercaClienti, TheListPrintsEveryLineLiterallyUnderItsTitle)
{
    Archivio({{"Rossi", "Mario", "[urgente] richiamare"}, {"Verdi", "Luca", ""}});
    const ReportPreparato& r = StampaElencoCompleto();
    ASSERT_FALSE(r.pagine.empty());
    EXPECT_EQ(r.pagine[0].Voce("txtTitolo")->righe, QStringList{"Riepilogo clienti"});
    const QStringList righe = r.pagine[0].Voce("txtRiepilogo")->righe;
    ASSERT_EQ(righe.size(), 2);
    // Bracketed note text is printed literally at the end of its line.
    EXPECT_TRUE(righe[0].endsWith("[urgente] richiamare"));
}

TEST_F(RicercaClienti, AnEmptyListPrintsTitleAndFooterOnly)
{
    const ReportPreparato& r = StampaElencoCompleto();
    // With no customers the list still prints one page, carrying both the title and the footer.
    ASSERT_EQ(r.pagine.size(), 1u);
    EXPECT_NE(r.pagine[0].Voce("txtTitolo"), nullptr);
    EXPECT_NE(r.pagine[0].Voce("txtPagina"), nullptr);
}
