/*
 * Exercises the search dialog of the sales windows for both kinds of document. Each test writes an
 * archive of fixed-size records and opens TfrmTrovaVendite through a window command. The test then
 * works the dialog from a callback that seam::PreparaDialogo runs once the dialog appears. Cerca
 * ties these steps together, so every search step happens inside that callback and the window's
 * own state is checked after it returns. The tests cover the line layout, the Enter ring of
 * criteria, matching, loading a chosen line back (also after the archive changed), find-next,
 * printing, and importing a stored quote into a contract.
 */
#include "Vendite.h"

#include "archives/ImportaMagazzino.h"
#include "common/Testo.h"
#include "sales/StampaVendita.h"
#include "sales/TrovaVendite.h"
#include "shell/Manuale.h"

#include <QLabel>
#include <QListWidget>

namespace {
// A document by the fields its line shows, and a tag kept in its notes.
Campi Doc(const QByteArray& numero, const QByteArray& cognome, const QByteArray& note = "",
          const QByteArray& data = "01/02/2024")
{
    // Only the number, surname, notes and date vary; name, object and phone are the same for every
    // document, so tests tell records apart by the four varying fields.
    return {{"Numero", numero}, {"Data", data},   {"Cognome", cognome}, {"Nome", "Anna"},
            {"Oggetto", "Cucina"}, {"Note", note}, {"Recapito", "0612345"}};
}
}  // namespace

// The fixture derives from Vendite, so each test also has the sales window, its field helpers and
// the Tipo() parameter at hand.
class TrovaVendite : public Vendite {
protected:
    // Builds the archive file for the current kind from the given field sets, one record each in
    // the given order, which the tests read as positions 1, 2 and so on.
    void Documenti(const std::vector<Campi>& schede) { ScriviArchivio(File(), SchedaVendita(), schede); }

    // The user presses Trova (or, with `importa`, the contract window's import) and works the search.
    void Cerca(const std::function<void(TfrmTrovaVendite*)>& passi, const char* comando = "cmdTrova")
    {
        // Set only from inside the hook, so a command that never shows the dialog fails the final
        // check.
        bool aperto = false;
        // The hook is installed before the command runs, so it is in place when the command shows
        // the dialog, and the steps run while the dialog is up.
        seam::PreparaDialogo([&](QDialog* d) {
            aperto = true;
            auto* trova = qobject_cast<TfrmTrovaVendite*>(d);
            ASSERT_TRUE(trova);
            // Making the dialog the active window lets the steps' hasFocus and
            // QApplication::focusWidget checks see the focus inside it.
            QApplication::setActiveWindow(trova);
            passi(trova);
        });
        // Defaults to the Trova command; the import tests pass cmdImporta to reach the same dialog
        // from the contract window.
        Comando(comando);
        EXPECT_TRUE(aperto);
    }

    static QStringList Righe(const TfrmTrovaVendite* d)
    {
        QStringList r;
        // Texts of the result list in display order, one entry per line.
        for (int i = 0; i < d->lstRecords->count(); ++i)
            r << d->lstRecords->item(i)->text();
        return r;
    }
};

// Every TrovaVendite test runs once for contracts and once for quotes, each instance named after
// the kind's modo string.
INSTANTIATE_TEST_SUITE_P(Tipi, TrovaVendite, ::testing::Values(&kContratti, &kPreventivi),
                         [](const auto& info) { return std::string(info.param->modo); });

TEST_P(TrovaVendite, EachLineShowsNumberDateObjectCustomerCodeAndPhoneInFixedColumns)
{
    // One record with every field the line shows, so each fixed column of the layout is exercised.
    Documenti({{{"Numero", "7"}, {"Data", "05/03/2024"}, {"Oggetto", "Soggiorno in noce"}, {"Cognome", "Rossi"},
                {"Nome", "Mario"}, {"CodFisc", "RSSMRA80A01H501U"}, {"Recapito", "333 1234567"}}});
    Cerca([this](TfrmTrovaVendite* d) {
        Clic(d->btnCerca);
        // Parts of fixed width, then the phone as stored.
        EXPECT_EQ(Righe(d), QStringList{"N. 7           Data: 05/03/2024  Soggiorno in noce" + QString(19, ' ') +
                                        "Cliente: Rossi Mario" + QString(21, ' ') + "CF: RSSMRA80A01H501U  Tel. 333 1234567"});
        EXPECT_EQ(d->lblTrovate->text(), "Il presente riepilogo contiene 1 schede.");
        // The title names the kind of archive searched.
        EXPECT_EQ(d->windowTitle(), &Tipo() == &kContratti ? " Trova contratti di vendita in archivio"
                                                           : " Trova preventivi di vendita in archivio");
    });
}

TEST_P(TrovaVendite, EnterRunsRoundTheCriteriaRowByRowShowingOnlyTheFocusedOnesBoxAndNeverSearches)
{
    // Enter moves the focus through the criteria in this order, from number to notes and then back
    // to number.
    const QStringList anello{"Numero", "Data",     "Cognome",   "Nome",    "Ditta",
                             "CodFisc", "IndirizzoRes", "ComuneRes", "Oggetto", "Note"};
    Documenti({Doc("1", "Rossi")});
    Cerca([&](TfrmTrovaVendite* d) {
        // The number criterion's caption uses the kind's own label.
        EXPECT_EQ(d->findChild<QLabel*>("lblCampo01")->text(), QString::fromUtf8(Tipo().etichettaNumero));
        // One step more than the ring's size, so the last Return, pressed on Note, must bring the
        // focus back to Numero.
        for (int passo = 0; passo <= anello.size(); ++passo) {
            const QString nome = anello[passo % anello.size()];
            SCOPED_TRACE(nome.toStdString());
            EXPECT_TRUE(d->CampoCriterio(("txt" + nome).toLatin1().constData())->hasFocus());
            QStringList accesi;
            for (const QString& altro : anello) {
                // Each criterion has its own eff box; at every step only the focused criterion's
                // box may be visible.
                auto* riquadro = d->findChild<QWidget*>("eff" + altro);
                ASSERT_TRUE(riquadro);
                if (riquadro->isVisible())
                    accesi << altro;
            }
            EXPECT_EQ(accesi, QStringList{nome});
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }
        // After a full round of Returns the start panel still shows and the results container
        // never appeared, so Enter started no search.
        EXPECT_TRUE(d->panAvvio->isVisible());
        EXPECT_FALSE(d->panContainer->isVisible());
        // Two to a row in the ring's order: number beside date, surname beside name, and so on.
        for (size_t i = 1; i < d->txtCriteri.size(); ++i) {
            const QRect prima = d->txtCriteri[i - 1]->geometry(), dopo = d->txtCriteri[i]->geometry();
            // Boxes at odd positions share the top of the box before them: 0 and 1 share a row,
            // while 1 and 2 do not.
            EXPECT_EQ(dopo.top() == prima.top(), i % 2 == 1) << i;
        }
        Clic(d->btnAnnulla);
    });
}

TEST_P(TrovaVendite, FilledCriteriaMustAllOccurIgnoringCaseAndBlankOnesAreIgnored)
{
    // The archive holds 1, 10, 2, 21 in that order, with surnames differing in case and length so
    // that partial, case-blind matches can be told apart.
    Documenti({Doc("1", "Rossi", "A"), Doc("10", "rossini", "B"), Doc("2", "Verdi", "C", "03/04/2023"),
               Doc("21", "Bianchi", "D")});
    // A criterion matches anywhere inside its field: "1" finds 1, 10 and 21 but not 2, and "/2023"
    // finds only the document dated 03/04/2023. A criterion of blanks only, such as "   ", is
    // skipped. A criterion with text keeps its spaces, so " rossi" matches nothing.
    struct Caso {
        std::vector<std::pair<const char*, const char*>> criteri;
        QStringList numeri;   // in list order
    } casi[] = {
        {{}, {"1", "10", "2", "21"}},
        {{{"txtNumero", "1"}}, {"1", "10", "21"}},
        {{{"txtData", "/2023"}}, {"2"}},
        {{{"txtCognome", "ROSS"}}, {"1", "10"}},
        {{{"txtCognome", "ross"}, {"txtNome", "   "}}, {"1", "10"}},
        {{{"txtCognome", "ross"}, {"txtNote", "b"}}, {"10"}},
        {{{"txtCognome", " rossi"}}, {}},
    };
    for (const Caso& c : casi) {
        QStringList numeri;
        // Each case runs its own search command and fills only its own criteria.
        Cerca([&](TfrmTrovaVendite* d) {
            for (const auto& [nome, testo] : c.criteri)
                d->CampoCriterio(nome)->setText(testo);
            Clic(d->btnCerca);
            for (const QString& riga : Righe(d))
                numeri << Taglia(riga.mid(3, 10));
        });
        // The number of criteria labels a failing case.
        EXPECT_EQ(numeri, c.numeri) << c.criteri.size();
    }
}

TEST_P(TrovaVendite, ADoubleClickLoadsTheDocumentOfThatLineEvenWhenAnotherGivesTheSameLine)
{
    // Records 2 and 3 give the same line; the load-back keeps each line's own record.
    QByteArray archivio = RecordAtteso(SchedaVendita(), Doc("5", "Neri"));
    Campi primo = Doc("9", "Gialli", "prima");
    Campi secondo = Doc("9", "Gialli", "seconda");
    for (Campi* d : {&primo, &secondo}) {
        (*d)["Venditore"] = "Arredi " + (*d)["Note"];
        (*d)["PercIva03"] = "22";
        (*d)["Esenz03"] = "N4";
        (*d)["PrezzoTot03"] = "61,00";
        (*d)["TotFattura"] = "61,00";
    }
    archivio += RecordAtteso(SchedaVendita(), primo) + RecordAtteso(SchedaVendita(), secondo);
    ScriviFile(File(), archivio);
    // Text on screen beforehand shows that the load replaces the vendor with the stored one.
    Campo("txtVenditore")->setText("Chi scrive ora");
    // Each of the two equal lines is picked in turn.
    for (int scelta : {0, 1}) {
        Cerca([&](TfrmTrovaVendite* d) {
            d->CampoCriterio("txtNumero")->setText("9");
            Clic(d->btnCerca);
            ASSERT_EQ(d->lstRecords->count(), 2);
            EXPECT_EQ(d->lstRecords->item(0)->text(), d->lstRecords->item(1)->text());
            DoppioClicRiga(d->lstRecords, scelta);
            EXPECT_FALSE(d->isVisible());
        });
        EXPECT_EQ(Posizione(), scelta == 0 ? "2" : "3");
        EXPECT_EQ(Campo("txtNote")->text(), scelta == 0 ? "prima" : "seconda");
        EXPECT_EQ(Campo("txtVenditore")->text(), scelta == 0 ? "Arredi prima" : "Arredi seconda");
        // The rate's handler runs first; the stored exemption, row total and grand total follow it.
        EXPECT_EQ(Iva(3)->text(), "22");
        EXPECT_EQ(F()->righe[2].txtEsenz->text(), "N4");
        EXPECT_EQ(F()->righe[2].txtPrezzoTot->text(), "61,00");
        EXPECT_EQ(F()->lblTotFattura->text(), "61,00");
    }
    // No message box appeared across both loads.
    EXPECT_TRUE(seam::Boxes().empty());
}

TEST_P(TrovaVendite, ALoadBackThatCannotReadItsRecordChangesNothing)
{
    Documenti({Doc("1", "Rossi"), Doc("2", "Verdi")});
    Campo("txtCognome")->setText("sullo schermo");
    F()->lblPosizione->setText("");
    Cerca([&](TfrmTrovaVendite* d) {
        Clic(d->btnCerca);
        // The archive loses its second record after the search.
        ScriviFile(File(), RecordAtteso(SchedaVendita(), Doc("1", "Rossi")));
        DoppioClicRiga(d->lstRecords, 1);
        EXPECT_FALSE(d->isVisible());
    });
    // The screen, including its empty position, stays as it was, and no message is shown.
    EXPECT_EQ(Campo("txtCognome")->text(), "sullo schermo");
    EXPECT_TRUE(Posizione().isEmpty());
    EXPECT_TRUE(seam::Boxes().empty());
}

TEST_P(TrovaVendite, ALineAnotherWorkstationChangedAfterTheSearchLoadsNothingAndClosesTheDialog)
{
    Documenti({Doc("1", "Rossi"), Doc("2", "Verdi")});
    const QByteArray altroCliente = RecordAtteso(SchedaVendita(), Doc("2", "Neri", "di un altro cliente"));
    // Another workstation saves over record 2 after the search: a change the line shows, then
    // one it does not show, which still gives the chosen line and is loaded as stored now.
    const struct {
        const char* storia;
        QByteArray record2;
        const char* cognome;
        const char* note;
        const char* posizione;
    } casi[] = {
        {"another customer now", altroCliente, "sullo schermo", "", ""},
        {"the same line, new notes", RecordAtteso(SchedaVendita(), Doc("2", "Verdi", "nota nuova")), "Verdi",
         "nota nuova", "2"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.storia);
        // Each case starts from a blank document with a marker surname, so any load shows as that
        // marker being replaced.
        Comando("cmdNuovo");
        Campo("txtCognome")->setText("sullo schermo");
        Cerca([&](TfrmTrovaVendite* d) {
            d->CampoCriterio("txtNumero")->setText("2");
            Clic(d->btnCerca);
            ASSERT_EQ(d->lstRecords->count(), 1);
            QByteArray archivio = LeggiFile(File());
            // Records are kDim bytes each, so replacing kDim bytes at offset kDim overwrites
            // record 2 alone.
            archivio.replace(kDim, kDim, c.record2);
            ScriviFile(File(), archivio);
            DoppioClicRiga(d->lstRecords, 0);
            EXPECT_FALSE(d->isVisible());
        });
        // In the first case the stored line no longer matches the chosen one, so the marker stays
        // with empty notes and no position. In the second case the record is shown as stored now,
        // at position 2.
        EXPECT_EQ(Campo("txtCognome")->text(), c.cognome);
        EXPECT_EQ(Campo("txtNote")->text(), c.note);
        EXPECT_EQ(Posizione(), c.posizione);
        // Restores the archive for the next case.
        Documenti({Doc("1", "Rossi"), Doc("2", "Verdi")});
    }
    EXPECT_TRUE(seam::Boxes().empty());
}

TEST_P(TrovaVendite, ADoubleClickWhereNoLineIsSelectedClosesAndLoadsNothing)
{
    Campo("txtCognome")->setText("sullo schermo");
    // Runs once with an empty archive and once with one record, whose only line sits at the top
    // and leaves empty space below it.
    for (const std::vector<Campi>& archivio : {std::vector<Campi>{}, std::vector<Campi>{Doc("1", "Rossi")}}) {
        Documenti(archivio);
        Cerca([](TfrmTrovaVendite* d) {
            Clic(d->btnCerca);
            // Clears the current row, so no line is selected when the double click lands.
            d->lstRecords->setCurrentRow(-1);
            // Below the last line, on an empty list anywhere.
            const QPoint sotto(10, d->lstRecords->viewport()->height() - 5);
            QTest::mouseDClick(d->lstRecords->viewport(), Qt::LeftButton, Qt::NoModifier, sotto);
            EXPECT_FALSE(d->isVisible());
        });
        EXPECT_EQ(Campo("txtCognome")->text(), "sullo schermo");
        EXPECT_TRUE(Posizione().isEmpty());
    }
    EXPECT_TRUE(seam::Boxes().empty());
}

TEST_P(TrovaVendite, FindNextWrapsAndAnEmptyListSaysSo)
{
    Documenti({Doc("1", "Rossi"), Doc("2", "Verdi"), Doc("3", "Rossetti")});
    Cerca([](TfrmTrovaVendite* d) {
        Clic(d->btnCerca);
        d->txtTrova->setText("ROSS");
        std::vector<int> righe;
        // Find-next matches case-blind: ROSS finds Rossi at row 0 and Rossetti at row 2, skipping
        // Verdi. The third press wraps back to row 0.
        for (int i = 0; i < 3; ++i) {
            Clic(d->btnTrova);
            righe.push_back(d->lstRecords->currentRow());
        }
        EXPECT_EQ(righe, (std::vector<int>{0, 2, 0}));
    });
    // With an empty archive the search finds nothing, and find-next reports that instead of
    // moving.
    Documenti({});
    Cerca([](TfrmTrovaVendite* d) {
        Clic(d->btnCerca);
        EXPECT_EQ(d->lblTrovate->text(), "Il presente riepilogo contiene 0 schede.");
        Clic(d->btnTrova);
    });
    EXPECT_EQ(Boxes(), std::vector<std::string>{"|Ricerca non applicabile: la lista non contiene nessuna voce."});
}

TEST_P(TrovaVendite, TheListPrintsWithTheArchivesTitle)
{
    // Stored with 2 before 1; the first printed line is still document 1, and the summary has one
    // line per document.
    Documenti({Doc("2", "Verdi"), Doc("1", "Rossi")});
    Cerca([](TfrmTrovaVendite* d) {
        Clic(d->btnCerca);
        Clic(d->btnStampa);
    });
    // Exactly one print was recorded.
    ASSERT_EQ(StampeRegistrate().size(), 1u);
    const PaginaPreparata& pagina = StampeRegistrate()[0].report.pagine.at(0);
    EXPECT_EQ(pagina.Voce("txtTitolo")->righe,
              QStringList{&Tipo() == &kContratti ? "Riepilogo contratti di vendita" : "Riepilogo preventivi di vendita"});
    ASSERT_EQ(pagina.Voce("txtRiepilogo")->righe.size(), 2);
    EXPECT_TRUE(pagina.Voce("txtRiepilogo")->righe[0].startsWith("N. 1 "));
}

// The contract window's import of a stored quote.
class ImportaPreventivo : public TrovaVendite {};
// Only contracts have the import command, so this suite runs for contracts alone.
INSTANTIATE_TEST_SUITE_P(Contratti, ImportaPreventivo, ::testing::Values(&kContratti),
                         [](const auto& info) { return std::string(info.param->modo); });

TEST_P(ImportaPreventivo, AQuoteFillsTheContractButItsNumberDateVendorAndPlace)
{
    // Five contracts are stored and the last one is loaded, so the import lands on record 5 and
    // must keep its number, date and vendor.
    Archivio(5);
    Comando("cmdUltimo");
    ASSERT_EQ(Posizione(), "5");
    Campi preventivo = Doc("P-88", "Azzurri", "dal preventivo", "09/09/2025");
    preventivo["Venditore"] = "Altro venditore";
    preventivo["TelVen"] = "000";
    preventivo["Quant01"] = "3";
    preventivo["DescBene01"] = "Sedia";
    preventivo["PrezzoUni01"] = "30";
    preventivo["PercIva01"] = "22,00";   // the contract's row 1 shows the same rate
    preventivo["Esenz01"] = "N2";
    preventivo["PrezzoTot01"] = "90,00";
    preventivo["Esenz02"] = "N1";
    preventivo["PercIva02"] = "10";
    preventivo["PrezzoTot02"] = "11,00";
    preventivo["AllImponibile"] = "100,00";
    preventivo["TotFattura"] = "101,00";
    preventivo["DescBene50"] = "  ultima  ";
    // The quote archive holds two quotes; the surname criterion below leaves only the second.
    ScriviArchivio(Percorso("Archivio_Preventivi.pro"), SchedaVendita(), {Doc("P-1", "Neri"), preventivo});
    // The contract's own values, captured before the import for the checks that follow.
    const QString numero = Campo("txtNumero")->text(), data = Campo("txtData")->text(),
                  venditore = Campo("txtVenditore")->text();

    Cerca(
        [](TfrmTrovaVendite* d) {
            // The import opens the quote search, told apart from the contract search by its object
            // name.
            EXPECT_EQ(d->objectName(), "frmTrovaPreventivi");
            // A mode text with blanks around it still imports.
            d->lblMemory->setText(" contratti ");
            d->CampoCriterio("txtCognome")->setText("azzurri");
            Clic(d->btnCerca);
            DoppioClicRiga(d->lstRecords, 0);
        },
        "cmdImporta");

    // Number, date and vendor stay the contract's; every other field comes from the quote, with
    // row 50's description trimmed.
    EXPECT_EQ(Campo("txtNumero")->text(), numero);
    EXPECT_EQ(Campo("txtData")->text(), data);
    EXPECT_EQ(Campo("txtVenditore")->text(), venditore);
    EXPECT_EQ(Campo("txtTelVen")->text(), "");   // Documento(5) has none; the quote's "000" stays out
    EXPECT_EQ(Posizione(), "5");
    EXPECT_EQ(Campo("txtCognome")->text(), "Azzurri");
    EXPECT_EQ(Campo("txtNote")->text(), "dal preventivo");
    EXPECT_EQ(Campo("txtDescBene01")->text(), "Sedia");
    EXPECT_EQ(Campo("txtDescBene50")->text(), "ultima");
    EXPECT_EQ(F()->righe[0].txtEsenz->text(), "N2");
    EXPECT_EQ(F()->righe[0].txtPrezzoTot->text(), "90,00");
    EXPECT_EQ(F()->righe[1].txtEsenz->text(), "N1");
    EXPECT_EQ(F()->righe[1].txtPrezzoTot->text(), "11,00");
    EXPECT_EQ(F()->lblAllImponibile->text(), "100,00");
    EXPECT_EQ(F()->lblTotFattura->text(), "101,00");

    // Saving now replaces stored contract 5 with the quote's content under the contract's number.
    Comando("cmdSalva");
    EXPECT_EQ(Boxes(), std::vector<std::string>{kModificheSalvate});
    // Record 5 now carries the contract's number and the quote's customer, and the file still
    // holds five records, so nothing was appended.
    const Scheda salvato(SchedaVendita(), Record(5).constData());
    EXPECT_EQ(salvato.Campo("Numero"), numero);
    EXPECT_EQ(salvato.Campo("Cognome"), "Azzurri");
    EXPECT_EQ(LeggiFile(File()).size(), 5 * kDim);
    seam::Boxes().clear();

    // A mode in capitals writes nothing.
    Campo("txtCognome")->setText("Tocca");
    Cerca(
        [](TfrmTrovaVendite* d) {
            d->lblMemory->setText("Contratti");
            Clic(d->btnCerca);
            DoppioClicRiga(d->lstRecords, 0);
            EXPECT_FALSE(d->isVisible());
        },
        "cmdImporta");
    EXPECT_EQ(Campo("txtCognome")->text(), "Tocca");
}

TEST_P(ImportaPreventivo, AQuoteAnotherWorkstationChangedAfterTheSearchIsNotImportedNorSaved)
{
    // One contract is loaded, so its own customer Cliente1 and empty notes are on screen.
    Archivio(1);
    Comando("cmdPrimo");
    const QString preventivi = Percorso("Archivio_Preventivi.pro");
    ScriviArchivio(preventivi, SchedaVendita(), {Doc("P-1", "Azzurri", "preventivo scelto")});
    Cerca(
        [&](TfrmTrovaVendite* d) {
            Clic(d->btnCerca);
            ASSERT_EQ(d->lstRecords->count(), 1);
            // Another workstation stores another customer's quote in its place.
            ScriviArchivio(preventivi, SchedaVendita(), {Doc("P-9", "Neri", "di un altro cliente")});
            // The chosen line no longer matches what is stored, so the import is dropped and the
            // dialog closes.
            DoppioClicRiga(d->lstRecords, 0);
            EXPECT_FALSE(d->isVisible());
        },
        "cmdImporta");
    EXPECT_EQ(Campo("txtCognome")->text(), "Cliente1");
    EXPECT_EQ(Campo("txtNote")->text(), "");
    EXPECT_EQ(Posizione(), "1");
    // The contract on screen is still its own: a save stores it as it was.
    Comando("cmdSalva");
    EXPECT_EQ(Boxes(), std::vector<std::string>{kModificheSalvate});
    // Record 1 keeps the contract's own customer and notes.
    EXPECT_EQ(Scheda(SchedaVendita(), Record(1).constData()).Campo("Cognome"), "Cliente1");
    EXPECT_EQ(Scheda(SchedaVendita(), Record(1).constData()).Campo("Note"), "");
}

// Each of the three help topics appears by title in the manual's topic list and has at least three
// paragraphs.
TEST(ManualeVendite, TheManualExplainsThePickTheSearchAndThePrints)
{
    QStringList titoli;
    for (const ArgomentoGuida& a : ArgomentiManuale())
        titoli << a.titolo;
    for (const ArgomentoGuida* a : {&TfrmImportaMagazzino::Guida(), &TfrmTrovaVendite::Guida(), &StampaVendita::Guida()}) {
        EXPECT_TRUE(titoli.contains(a->titolo)) << a->titolo.toStdString();
        EXPECT_GE(a->paragrafi.size(), 3);
    }
}
