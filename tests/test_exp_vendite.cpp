/*
 * Tests the export of the contract and quote archives to an Excel file, running each test once per
 * sales type. EspVendite picks the expected file and heading by comparing the address of Tipo()
 * with kContratti. Esporta queues a handler for the export dialog before pressing cmdEsporta, so
 * the handler's steps run on the open dialog, which is then closed with cmdEsciClick. Each test
 * then compares the written file byte for byte with the heading, rows and kFine built from the
 * helpers.
 */
#include "Excel.h"
#include "Vendite.h"

#include "common/ModelloGriglia.h"
#include "sales/ExpVendite.h"
#include "shell/Manuale.h"

#include <QTableView>

namespace {
// The file's head and heading row, the same for both archives but for the sheet and the number.
QByteArray TestaVendite(const char* foglio, const char* numero)
{
    // Each heading's text and width in the file's column order; only the first heading differs
    // between the two archives.
    const std::pair<QByteArray, int> intestazioni[] = {
        {numero, 180},
        {"Data emissione", 180},
        {"Cliente", 250},
        {"Denominazione Ditta", 250},
        {"Telefono preferenziale", 200},
        {"Via/Piazza e numero civico", 280},
        {"Comune di residenza", 280},
        {"Codice fiscale", 200},
        {"Mobili e beni di arredo", 400},
        {"Note", 350},
        {"Termine di consegna concordato", 250},
        {"Luogo di consegna", 280},
        {"Modalit\xE0 di pagamento", 250},
        {"Prezzo totale", 180},
        {"Acconto", 180},
        {"Saldo", 180},
        {"Misure", 250},
        {"Progettazione", 250},
        {"Disegni e distinte", 250},
        {"Trasporto", 250},
        {"Lavori di laboratorio", 250},
        {"Opere murarie", 250},
        {"Montaggio", 250},
        {"Opere idrauliche", 250},
        {"Opere elettriche", 250},
    };
    // The sheet name sits between kInizio and kDopoIlFoglio, and the 25 headings then form one
    // table row.
    QByteArray t = kInizio + foglio + kDopoIlFoglio + "<tr>";
    for (const auto& [testo, larghezza] : intestazioni)
        t += Intestazione(testo, larghezza);
    return t + "</tr>";
}
}  // namespace

class EspVendite : public Vendite {
protected:
    QString FileExcel() const { return Percorso(&Tipo() == &kContratti ? "Contratti.xls" : "Preventivi.xls"); }
    QByteArray Testa() const
    {
        return &Tipo() == &kContratti ? TestaVendite("Riepilogo Contratti", "Contratto n.")
                                      : TestaVendite("Riepilogo Preventivi", "Preventivo n.");
    }
    // Opens the export, runs `passi` on it, and leaves.
    void Esporta(const std::function<void(TfrmExpVendite*)>& passi)
    {
        // The handler must be queued before the command that opens the dialog, or the dialog would
        // run without these steps.
        seam::PreparaDialogo([&](QDialog* d) {
            auto* esporta = qobject_cast<TfrmExpVendite*>(d);
            ASSERT_TRUE(esporta);
            passi(esporta);
            esporta->cmdEsciClick();
        });
        Comando("cmdEsporta");
    }
};

// Each instantiation is named after its type's modo.
INSTANTIATE_TEST_SUITE_P(Tipi, EspVendite, ::testing::Values(&kContratti, &kPreventivi),
                         [](const auto& info) { return std::string(info.param->modo); });

TEST_P(EspVendite, EveryStoredDocumentIsOneRowOfItsHeaderInFileOrder)
{
    // The first record fills every exported field plus some that never reach the file (Venditore,
    // Interno, CapRes, DescBene01); the second fills only three, which tests the blanks.
    ScriviArchivio(File(), SchedaVendita(),
                   {{{"Numero", "12"}, {"Data", "05/03/2024"}, {"Venditore", "non esportato"}, {"Cognome", "Rossi"},
                     {"Nome", "Anna"}, {"Ditta", "R & C <srl>"}, {"Recapito", "06 123"}, {"IndirizzoRes", "Via Po 1"},
                     {"ProvRes", "RM"}, {"ComuneRes", "Roma"}, {"CapRes", "00100"}, {"CodFisc", "RSSNNA"},
                     {"Oggetto", "Cucina \"Sole\""}, {"Note", "nota"}, {"Termine", "30 gg"}, {"Luogo", "casa"},
                     {"Interno", "3"}, {"Pagamento", "bonifico"}, {"Prezzo", "1500,00"}, {"Acconto", "500,00"},
                     {"Saldo", "1000,00"}, {"Misure", "Luca"}, {"Progettazione", "p"}, {"Disegni", "d"},
                     {"Trasporto", "t"}, {"Lavori", "l"}, {"Murarie", "m"}, {"Montaggio", "mo"},
                     {"Idrauliche", "i"}, {"Elettriche", "e"}, {"DescBene01", "non esportato"}},
                    {{"Numero", "13"}, {"Nome", "Solo nome"}, {"ComuneRes", "Lodi"}}});
    Esporta([](TfrmExpVendite* d) {
        QAbstractItemModel* griglia = d->grdRecords->model();
        ASSERT_EQ(griglia->rowCount(), 2);
        // The grid's first column counts rows (2 for the second record), so its other columns sit
        // one to the right of the file's: grid column 3 is the file's client cell.
        EXPECT_EQ(griglia->index(1, 0).data().toString(), "2");
        // The grid shows the joining blank; the file's cells are trimmed.
        EXPECT_EQ(griglia->index(1, 3).data().toString(), " Solo nome");
        EXPECT_EQ(griglia->index(1, 7).data().toString(), "Lodi ");
        // A note typed in the grid goes to the file, never to the archive.
        griglia->setData(griglia->index(1, 10), "scritta qui");
        // Two answers for the two boxes the export shows; the second, false, leaves the file
        // unopened, so Aperture stays empty.
        seam::PreparaRisposta(true);
        seam::PreparaRisposta(false);
        Clic(d->cmdEsporta);
    });
    // In the file, & < > and " are escaped. Surname and name join as "Rossi Anna" and town and
    // province as "Roma RM", and a join with a blank half is trimmed to the other.
    EXPECT_EQ(LeggiFile(FileExcel()),
              Testa() +
                  Riga({"12", "05/03/2024", "Rossi Anna", "R &amp; C &lt;srl&gt;", "06 123", "Via Po 1", "Roma RM",
                             "RSSNNA", "Cucina &quot;Sole&quot;", "nota", "30 gg", "casa", "bonifico", "1500,00",
                             "500,00", "1000,00", "Luca", "p", "d", "t", "l", "m", "mo", "i", "e"}) +
                  Riga({"13", "", "Solo nome", "", "", "", "Lodi", "", "", "scritta qui", "", "", "", "", "", "",
                             "", "", "", "", "", "", "", "", ""}) +
                  kFine);
    // The record in the archive still matches what was stored, without the note typed in the grid.
    EXPECT_EQ(Record(2), RecordAtteso(SchedaVendita(), {{"Numero", "13"}, {"Nome", "Solo nome"}, {"ComuneRes", "Lodi"}}));
    EXPECT_EQ(seam::Boxes().size(), 2u);
    EXPECT_TRUE(seam::Aperture().isEmpty());
}

TEST_P(EspVendite, AnEmptyArchiveExportsTheHeadingAndTenEmptyRows)
{
    Esporta([](TfrmExpVendite* d) {
        QAbstractItemModel* griglia = d->grdRecords->model();
        // With no stored document the grid still offers ten blank rows.
        EXPECT_EQ(griglia->rowCount(), 10);
        // The user may type into the town, note, deposit, measures and service columns only.
        QList<int> modificabili;
        for (int c = 0; c < griglia->columnCount(); ++c)
            if (griglia->flags(griglia->index(0, c)) & Qt::ItemIsEditable)
                modificabili << c;
        // These are grid indices, one past the file's: 7 is the town, 10 the note, 15 the deposit.
        EXPECT_EQ(modificabili, (QList<int>{7, 10, 15, 17, 18, 19, 21, 23, 25}));
        seam::PreparaRisposta(true);
        seam::PreparaRisposta(true);
        Clic(d->cmdEsporta);
    });
    QByteArray righe;
    for (int i = 0; i < 10; ++i)
        righe += Riga(QList<QByteArray>(25));
    EXPECT_EQ(LeggiFile(FileExcel()), Testa() + righe + kFine);
    // With both answers yes the file is opened, its path passed in double quotes.
    EXPECT_EQ(seam::Aperture(), QStringList{"\"" + FileExcel() + "\""});
}

TEST_P(EspVendite, TheHelpNamesTheArchiveExported)
{
    const ArgomentoGuida& guida = TfrmExpVendite::Guida(Tipo());
    const QString kind = &Tipo() == &kContratti ? "contratti" : "preventivi";
    EXPECT_EQ(guida.titolo, "Esportazione archivio " + kind + " di vendita in Microsoft Excel");
    bool nelManuale = false;
    for (const ArgomentoGuida& a : ArgomentiManuale())
        nelManuale |= a.titolo == guida.titolo && a.paragrafi == guida.paragrafi;
    EXPECT_TRUE(nelManuale);
    EXPECT_TRUE(guida.paragrafi.value(0).startsWith("Il pulsante Esporta archivio consente di esportare i dati di tutti "
                                                    "i " + kind + " di vendita in un foglio di lavoro"));
}
