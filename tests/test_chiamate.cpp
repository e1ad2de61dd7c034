/*
 * Drives the call register through its windows as a user would, with the clock fixed at 10 March
 * 2025, 09:07, and checks the screen, the messages and the bytes of each yearly .tel archive. The
 * fixture opens a year from the menu, writes archives of ready records, reads back fixed 1512-byte
 * records, and runs dialog scripts through ConDialogo. ConDialogo registers each script before the
 * command that opens its dialog. The helpers in the anonymous namespace build the expected records
 * and export headings, which the tests compare byte for byte. Messages are read from seam::Boxes,
 * which a test clears where only the next step's messages should count.
 */
#include "Excel.h"
#include "Programma.h"
#include "Schede.h"

#include "archives/SchedaCliente.h"
#include "archives/TrovaClienti.h"
#include "calls/Chiamate.h"
#include "calls/ExpChiamate.h"
#include "calls/MenuChiamate.h"
#include "calls/RiepilogoChiamate.h"
#include "calls/SchedaChiamata.h"
#include "calls/StampaChiamata.h"
#include "calls/TrovaChiamate.h"
#include "common/Guida.h"
#include "platform/ComboEdit.h"
#include "platform/Controlli.h"
#include "platform/Report.h"
#include "shell/Manuale.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace {
// A stored call with the fields a test names; day, month and year follow the date.
QByteArray Chiamata(const QString& data, const Campi& altri = {}) { return RecordDatato(SchedaChiamata(), data, altri); }

// The sixteen headings of the call exports, with the widths of the export at hand.
QByteArray Intestazioni(const std::vector<int>& larghezze)
{
    static const char* testi[] = {"Data chiamata",        "Ora chiamata",          "Oggetto della chiamata",
                                  "Prodotti e servizi proposti", "Risposta del cliente", "Grado di interesse",
                                  "Conclusioni",          "Durata",                "Cognome e nome cliente",
                                  "Codice fiscale",       "Comune di residenza",   "Recapito preferenziale",
                                  "Tel. cellulare",       "Indirizzo e-mail",      "Note",
                                  "Operatore o agente"};
    QByteArray r;
    // There is one heading per width, in list order, so the width list sets both how many headings
    // are written and how wide each one is.
    for (size_t i = 0; i < larghezze.size(); ++i)
        r += Intestazione(testi[i], larghezze[i]);
    return r;
}
}  // namespace

class RegistroChiamate : public Programma {
protected:
    // The fixed clock makes every default predictable: a new call shows day 10, Marzo, 09 and 07,
    // and the menu proposes the year 2025.
    void SetUp() override
    {
        Programma::SetUp();
        seam::FissaOrologio(QDateTime(QDate(2025, 3, 10), QTime(9, 7)));
        Accedi();
    }

    // Opens the register for the typed year and makes it the active window, so the focus and key
    // tests act on it.
    void ApriAnno(const QString& anno)
    {
        Clic(Controllo<Immagine>(frmAvvio, "imgChiamate"));
        frmMenuChiamate->txtAnnoPreventivi->setText(anno);
        Clic(frmMenuChiamate->btnApriPreventivi);
        QApplication::setActiveWindow(frmChiamate);
    }
    void Archivio(const QString& anno, const QList<QByteArray>& chiamate)
    {
        // Writes the records back to back, with no separator, into the archive of that year.
        ScriviFile(Percorso(anno + ".tel"), chiamate.join());
    }
    // Records are a fixed 1512 bytes, so record n starts at (n - 1) * 1512; for n = 3 that is byte
    // 3024.
    QByteArray Record(const QString& anno, int n) { return LeggiFile(Percorso(anno + ".tel")).mid((n - 1) * 1512, 1512); }
    void Comando(const char* nome) { Clic(Controllo<Immagine>(frmChiamate, nome)); }
    QString Posizione() { return frmChiamate->lblPosizione->text(); }

    // The script is registered before the command is clicked because the dialog opens during the
    // click. A dialog still visible after the script is closed, so the command can return.
    template <typename T>
    void ConDialogo(const char* comando, std::function<void(T*)> copione)
    {
        PreparaDialogo<T>([copione = std::move(copione)](T* d) {
            copione(d);
            if (d->isVisible())
                d->close();
        });
        Comando(comando);
    }
};

TEST_F(RegistroChiamate, TheMenuOpensAFourDigitYearOnANewCallOfTodayAndNow)
{
    Clic(Controllo<Immagine>(frmAvvio, "imgChiamate"));
    EXPECT_EQ(frmMenuChiamate->txtAnnoPreventivi->text(), "2025");
    // A three-digit year, a year with a space and full-width digits each get the same warning, and
    // the register stays hidden. Clearing the boxes on each pass makes each check see only that
    // attempt's warning.
    for (const char* anno : {"202", "20 4", "２０２４"}) {
        seam::Boxes().clear();
        frmMenuChiamate->txtAnnoPreventivi->setText(QString::fromUtf8(anno));
        Clic(frmMenuChiamate->btnApriPreventivi);
        EXPECT_EQ(Boxes(), std::vector<std::string>{"Warning|Attenzione: indicare l'anno solare utilizzando quattro "
                                                    "cifre."})
            << anno;
        EXPECT_FALSE(frmChiamate->isVisible());
    }
    frmMenuChiamate->txtAnnoPreventivi->setText("2023");
    Clic(frmMenuChiamate->btnApriPreventivi);
    EXPECT_TRUE(frmChiamate->isVisible());
    EXPECT_EQ(frmChiamate->lblFile->text(), Percorso("2023.tel"));
    EXPECT_EQ(frmChiamate->lblAnnoRit->text(), "2023");
    EXPECT_EQ(frmChiamate->windowTitle(), " Borvale Negozio 3.0 - Registro chiamate anno 2023");
    // The day and time come from the fixed clock, while the year label follows the typed year.
    EXPECT_EQ(frmChiamate->txtGiornoRit->text(), "10");
    EXPECT_EQ(frmChiamate->txtMeseRit->text(), "Marzo");
    EXPECT_EQ(frmChiamate->txtOreRit->text(), "09");
    EXPECT_EQ(frmChiamate->txtMinutiRit->text(), "07");
    EXPECT_EQ(Posizione(), "");
    // Opening a year does not create its archive.
    EXPECT_FALSE(QFile::exists(Percorso("2023.tel")));
    // Leaving the register returns to the start window and hides the menu as well.
    Comando("cmdEsci");
    EXPECT_TRUE(frmAvvio->isVisible());
    EXPECT_FALSE(frmMenuChiamate->isVisible());
}

TEST_F(RegistroChiamate, SavingANewCallStoresItsDateAndTimeBuiltFromTheCombosAndTheYear)
{
    ApriAnno("2024");
    frmChiamate->txtOggetto->setText("Offerta divano");
    // Sixty characters go in, but the stored client field holds 50, as the expected record shows.
    frmChiamate->txtCliente->setText(QString(60, 'C'));
    frmChiamate->txtEmail->setText("m@x.it");
    // The euro sign is expected in the record as the single byte 0x80.
    frmChiamate->txtOperatore->setText(QString::fromUtf8("Laura €"));
    Comando("cmdSalva");
    EXPECT_EQ(Boxes(), std::vector<std::string>{kSchedaSalvata});
    EXPECT_EQ(Posizione(), "1");
    ASSERT_EQ(QFileInfo(Percorso("2024.tel")).size(), 1512);
    // The date is built from the day combo, the month combo turned into 03, and the year label:
    // 10, Marzo and 2024 give 10/03/2024. Ora joins the hour and minute combos with a colon.
    EXPECT_EQ(Record("2024", 1), Chiamata("10/03/2024", {{"Ore", "09"}, {"Minuti", "07"}, {"Ora", "09:07"},
                                                         {"Oggetto", "Offerta divano"},
                                                         {"Cliente", QByteArray(50, 'C')},
                                                         {"Email", "m@x.it"}, {"Operatore", "Laura \x80"}}));
    EXPECT_EQ(frmChiamate->lblDataRit->text(), "10/03/2024");
    EXPECT_EQ(frmChiamate->lblOraRit->text(), "");   // the save leaves it
    seam::Boxes().clear();
    // Changing only the minutes and saving again rewrites record 1 in place: the file stays one
    // record long and the message is the one for edits.
    frmChiamate->txtMinutiRit->setText("45");
    Comando("cmdSalva");
    EXPECT_EQ(Boxes(), std::vector<std::string>{kModificheSalvate});
    EXPECT_EQ(QFileInfo(Percorso("2024.tel")).size(), 1512);
    // Strings are stored after a count byte: at offset 36 comes 0x05, followed by the five
    // characters 09:45.
    EXPECT_EQ(Record("2024", 1).mid(36, 6), QByteArray("\x05" "09:45"));
}

TEST_F(RegistroChiamate, TheSaveChecksRunInTheirOrder)
{
    ApriAnno("2023");
    // Each case starts a new call, fills object and client so they pass, then breaks one thing.
    // Exactly one message and no file show that the save stopped at that check.
    struct Caso {
        std::function<void(TfrmChiamate*)> guasta;
        std::string avviso;
    } casi[] = {
        {[](auto* f) { f->txtGiornoRit->setText(""); f->txtMinutiRit->setText(""); }, MancaPerSalvare("il giorno della chiamata")},
        {[](auto* f) { f->txtGiornoRit->setText("5"); }, MancaPerSalvare("il giorno della chiamata usando due cifre")},
        {[](auto* f) { f->txtMeseRit->setText(""); }, MancaPerSalvare("il mese della data della chiamata")},
        {[](auto* f) { f->txtOreRit->setText(""); }, MancaPerSalvare("l'ora della chiamata")},
        {[](auto* f) { f->txtMinutiRit->setText(""); f->txtOreRit->setText("9"); }, MancaPerSalvare("i minuti dell'ora della chiamata")},
        {[](auto* f) { f->txtOreRit->setText("9"); }, MancaPerSalvare("l'ora della chiamata usando due cifre")},
        {[](auto* f) { f->txtMinutiRit->setText("7"); }, MancaPerSalvare("i minuti dell'ora della chiamata usando due cifre")},
        {[](auto* f) { f->txtOggetto->setText(""); f->txtCliente->setText(""); }, MancaPerSalvare("l'oggetto della chiamata")},
        {[](auto* f) { f->txtCliente->setText(" "); }, MancaPerSalvare("cognome e nome del cliente")},
        {[](auto* f) { f->txtMeseRit->setText("Marzolino"); },
         "Warning|Attenzione: selezionare il mese dal menu a cascata.\n\r\n\rPer poter salvare la scheda è necessario "
         "indicare una data valida."},
        {[](auto* f) { f->txtGiornoRit->setText("29"); f->txtMeseRit->setText("Febbraio"); },
         "|Attenzione: la data 29/02/2023 non esiste.\n\r\n\rPer poter salvare la scheda è necessario indicare una "
         "data valida."},
    };
    // The cases that break two fields show the order. An empty day is reported before empty
    // minutes, empty minutes before a one-digit hour, and an empty object before an empty client.
    // A client made of one space counts as empty, and a month outside the list and the date
    // 29/02/2023 are refused last.
    for (const Caso& c : casi) {
        seam::Boxes().clear();
        // cmdNuovo resets the form to the clock's defaults, so each case breaks a fresh form.
        Comando("cmdNuovo");
        frmChiamate->txtOggetto->setText("Oggetto");
        frmChiamate->txtCliente->setText("Cliente");
        c.guasta(frmChiamate);
        Comando("cmdSalva");
        EXPECT_EQ(Boxes(), std::vector<std::string>{c.avviso});
        EXPECT_FALSE(QFile::exists(Percorso("2023.tel"))) << c.avviso;
    }
    // A leap year takes the 29th of February.
    seam::Boxes().clear();
    // The screen still holds 29 Febbraio from the last case; setting the year label to 2024 is
    // enough to make the date valid.
    frmChiamate->lblAnnoRit->setText("2024");
    Comando("cmdSalva");
    EXPECT_EQ(Boxes(), std::vector<std::string>{kSchedaSalvata});
    // The record lands in 2023.tel, the file of the year that was opened, even though its date is
    // in 2024. Offset 19 holds the count byte 0x0a and the ten date characters.
    EXPECT_EQ(Record("2023", 1).mid(19, 11), QByteArray("\x0a" "29/02/2024"));
}

TEST_F(RegistroChiamate, BrowsingLoadsTheStoredYearAndDuplicateEmptiesOnlyDateAndTime)
{
    Archivio("2025", {Chiamata("01/02/2025", {{"Oggetto", "Uno"}, {"Ore", "08"}, {"Minuti", "00"}, {"Ora", "08:00"}}),
                      Chiamata("02/02/2019", {{"Oggetto", "Due"}, {"Cliente", "Rossi"}, {"Ora", "11:30"}})});
    ApriAnno("2025");
    struct Passo {
        const char* comando;
        const char* posizione;
        const char* oggetto;
        const char* anno;
    } passi[] = {
        {"cmdAvanti", "1", "Uno", "2025"},   {"cmdAvanti", "2", "Due", "2019"}, {"cmdAvanti", "2", "Due", "2019"},
        {"cmdIndietro", "1", "Uno", "2025"}, {"cmdIndietro", "1", "Uno", "2025"}, {"cmdUltimo", "2", "Due", "2019"},
    };
    // Avanti from a blank form loads record 1. Avanti past the last record and Indietro before the
    // first leave the record as it was.
    for (const Passo& p : passi) {
        Comando(p.comando);
        EXPECT_EQ(Posizione(), p.posizione) << p.comando;
        EXPECT_EQ(frmChiamate->txtOggetto->text(), p.oggetto) << p.comando;
        // The year label follows the loaded call, so it shows 2019 for the second record, not the
        // opened 2025.
        EXPECT_EQ(frmChiamate->lblAnnoRit->text(), p.anno) << p.comando;
    }
    EXPECT_EQ(frmChiamate->lblOraRit->text(), "11:30");
    // Duplicate empties the position and the four date and time combos and keeps every other
    // field, such as the client.
    Comando("cmdDuplica");
    EXPECT_EQ(Posizione(), "");
    for (ComboEdit* c : {frmChiamate->txtGiornoRit, frmChiamate->txtMeseRit, frmChiamate->txtOreRit,
                         frmChiamate->txtMinutiRit})
        EXPECT_EQ(c->text(), "");
    EXPECT_EQ(frmChiamate->txtCliente->text(), "Rossi");
    // These two buttons refill the date and the time from the clock. The saved record takes day
    // and month from the clock but keeps the year 2019 still on the label.
    Clic(frmChiamate->impRitiro);
    Clic(frmChiamate->impOraRit);
    seam::Boxes().clear();
    Comando("cmdSalva");
    EXPECT_EQ(Boxes(), std::vector<std::string>{kSchedaSalvata});
    // The copy is appended as the third record.
    EXPECT_EQ(Posizione(), "3");
    // The year of the call loaded last, in the file of the year opened.
    EXPECT_EQ(Record("2025", 3), Chiamata("10/03/2019", {{"Oggetto", "Due"}, {"Cliente", "Rossi"}, {"Ore", "09"},
                                                         {"Minuti", "07"}, {"Ora", "09:07"}}));
}

TEST_F(RegistroChiamate, DuplicatingACallOpensNoFile)
{
    Archivio("2025", {Chiamata("01/02/2025", {{"Oggetto", "Uno"}, {"Ore", "08"}, {"Minuti", "00"}})});
    ApriAnno("2025");
    Comando("cmdPrimo");
    // The archive has become unreachable: the duplicate does not need it.
    QFile::remove(Percorso("2025.tel"));
    // A directory under the archive's name makes opening it fail; the duplicate still reports
    // kDuplicata and clears the date.
    QDir().mkdir(Percorso("2025.tel"));
    seam::Boxes().clear();
    Comando("cmdDuplica");
    EXPECT_EQ(Boxes(), std::vector<std::string>{kDuplicata});
    EXPECT_EQ(Posizione(), "");
    EXPECT_EQ(frmChiamate->txtGiornoRit->text(), "");
    EXPECT_EQ(frmChiamate->txtOggetto->text(), "Uno");
}

TEST_F(RegistroChiamate, TheMailButtonHandsOverOneMailtoAddressAndThePickerFillsTheCustomerBlock)
{
    ScriviFile(Percorso("Clienti.pro"),
               RecordAtteso(SchedaCliente(), {{"Cognome", "Rossi"}, {"Nome", "Anna"}, {"CodFisc", "RSSNNA80A41L219X"},
                                              {"ComuneRes", "Torino"}, {"Email", "anna@rossi.it"},
                                              {"TelCel", "333"}, {"Recapito", "011"}}));
    ApriAnno("2025");
    frmChiamate->txtOggetto->setText("Offerta");
    // The picker is told its caller through lblMemory. A search with no criteria lists the single
    // client, and a double click on row 0 fills the customer block.
    PreparaDialogo<TfrmTrovaClienti>([](TfrmTrovaClienti* trova) {
        EXPECT_EQ(trova->lblMemory->text(), "chiamate");
        Clic(trova->btnCerca);
        DoppioClicRiga(trova->lstRecords, 0);
    });
    Clic(frmChiamate->impCliente);
    // Surname and name are joined with one space in the client field. The object typed earlier
    // stays, and the position stays empty because nothing was saved.
    EXPECT_EQ(frmChiamate->txtCliente->text(), "Rossi Anna");
    EXPECT_EQ(frmChiamate->txtCodFisc->text(), "RSSNNA80A41L219X");
    EXPECT_EQ(frmChiamate->txtZona->text(), "Torino");
    EXPECT_EQ(frmChiamate->txtEmail->text(), "anna@rossi.it");
    EXPECT_EQ(frmChiamate->txtTelCel->text(), "333");
    EXPECT_EQ(frmChiamate->txtRecapito->text(), "011");
    EXPECT_EQ(frmChiamate->txtOggetto->text(), "Offerta");
    EXPECT_EQ(Posizione(), "");

    // There are three clicks: one with the picked address, one with query and quote characters,
    // and one with an empty field. Each click hands over one address.
    Clic(frmChiamate->btnEmail);
    frmChiamate->txtEmail->setText("x@y.it?cc=spia@z.it&body=\"; rm -rf");
    Clic(frmChiamate->btnEmail);
    frmChiamate->txtEmail->clear();
    Clic(frmChiamate->btnEmail);
    ASSERT_EQ(seam::Aperture().size(), 3);
    EXPECT_EQ(seam::Aperture()[0], "mailto:anna@rossi.it");
    // The question mark is percent-encoded as %3F and no quote is left, so the whole text stays
    // the address of a single mailto target. An empty field still yields the bare scheme.
    EXPECT_TRUE(seam::Aperture()[1].startsWith("mailto:x@y.it%3Fcc"));
    EXPECT_FALSE(seam::Aperture()[1].contains('?'));
    EXPECT_FALSE(seam::Aperture()[1].contains('"'));
    EXPECT_EQ(seam::Aperture()[2], "mailto:");
}

TEST_F(RegistroChiamate, TheSearchLinesUpItsColumnsAndLoadsTheChosenCallOnlyInItsMode)
{
    Archivio("2024", {Chiamata("01/03/2024", {{"Ora", "10:15"}, {"Oggetto", "Promozione cucine componibili di marzo"},
                                              {"Cliente", "Bianchi"}, {"CodFisc", "BNC"}, {"Recapito", "011 22"},
                                              {"TelCel", "333"}}),
                      Chiamata("02/01/2024", {{"Oggetto", "Saldi"}, {"Cliente", "Verdi"}})});
    ApriAnno("2024");
    ConDialogo<TfrmTrovaChiamate>("cmdTrova", [](TfrmTrovaChiamate* d) {
        EXPECT_EQ(d->lblMemory->text(), "chiamate");
        Clic(d->btnCerca);
        EXPECT_EQ(d->lblTrovate->text(), "Il presente riepilogo contiene 2 schede.");
        ASSERT_EQ(d->lstRecords->count(), 2);
        // Columns have fixed widths. The object is cut to its first 30 characters, so the object
        // text ends at "componibili" plus one space, while the client is padded with spaces.
        EXPECT_EQ(d->lstRecords->item(0)->text(),
                  "Data: 01/03/2024  Ora: 10:15  Oggetto: Promozione cucine componibili   Cliente: Bianchi       "
                  "                  CF: BNC               Tel. 011 22");
        EXPECT_TRUE(d->lstRecords->item(1)->text().startsWith("Data: 02/01/2024"));
        // The list keeps file order, so row 1 is the second record and loads as position 2.
        DoppioClicRiga(d->lstRecords, 1);
    });
    EXPECT_EQ(Posizione(), "2");
    EXPECT_EQ(frmChiamate->txtCliente->text(), "Verdi");
    ConDialogo<TfrmTrovaChiamate>("cmdTrova", [](TfrmTrovaChiamate* d) {
        // A month criterion of MAR keeps only the March call.
        d->CampoCriterio("txtMeseRit")->setText("MAR");
        Clic(d->btnCerca);
        ASSERT_EQ(d->lstRecords->count(), 1);
        // With the caller label changed to a capitalised Chiamate, the double click loads nothing
        // and the position stays 2. Loading therefore depends on the exact lowercase label.
        d->lblMemory->setText("Chiamate");
        DoppioClicRiga(d->lstRecords, 0);
    });
    EXPECT_EQ(Posizione(), "2");
}

TEST_F(RegistroChiamate, TheViewsListTheChosenPeriodOfTheOpenYearNumberedInFileOrder)
{
    // Record e stores day 5 without a leading zero and month " MARZO " in capitals with spaces,
    // and record f belongs to 2023. Together they show which records each view matches.
    Archivio("2024", {Chiamata("05/03/2024", {{"Oggetto", "a"}}), Chiamata("05/03/2024", {{"Oggetto", "b"}}),
                      Chiamata("06/03/2024", {{"Oggetto", "c"}}), Chiamata("05/04/2024", {{"Oggetto", "d"}}),
                      RecordAtteso(SchedaChiamata(), {{"Giorno", "5"}, {"Mese", " MARZO "}, {"Anno", "2024"},
                                                      {"Oggetto", "e"}}),
                      Chiamata("05/03/2023", {{"Oggetto", "f"}})});
    ApriAnno("2024");
    // Column 0 is the view's running number and column 3 is the object, so "4e" means the fourth
    // listed row holds e.
    const auto oggetti = [](QTableView* g) {
        QStringList r;
        for (int i = 0; i < g->model()->rowCount(); ++i)
            r << g->model()->index(i, 0).data().toString() + g->model()->index(i, 3).data().toString();
        return r;
    };
    ConDialogo<TfrmRiepilogoChiamate>("cmdRiepGiornaliero", [&](TfrmRiepilogoChiamate* d) {
        EXPECT_EQ(d->lblAnno->text(), "2024");
        EXPECT_TRUE(d->panAnno->isVisible());
        // Index 4 picks day 5 and index 2 picks March, counting from day 1 and from January.
        d->cboGiorno->setCurrentIndex(4);
        d->cboSelezione->setCurrentIndex(2);
        Clic(d->btnVisualizza);
        EXPECT_FALSE(d->panAnno->isVisible());
        // Only a and b match day 05 of March; e, stored as day 5, is left out. The choice panel
        // hides once Visualizza has run.
        EXPECT_EQ(oggetti(d->grdRecords), (QStringList{"1a", "2b"}));
    });
    ConDialogo<TfrmRiepilogoChiamate>("cmdRiepMensile", [&](TfrmRiepilogoChiamate* d) {
        d->cboSelezione->setCurrentIndex(2);
        Clic(d->btnVisualizza);
        // The monthly view takes e despite its capitals and spaces, and numbers it 4 as the fourth
        // match, not by its fifth place in the file.
        EXPECT_EQ(oggetti(d->grdRecords), (QStringList{"1a", "2b", "3c", "4e"}));
    });
    ConDialogo<TfrmRiepilogoChiamate>("cmdRiepMensile", [&](TfrmRiepilogoChiamate* d) {
        d->cboSelezione->setCurrentIndex(1);   // February: nothing, no message
        Clic(d->btnVisualizza);
        EXPECT_FALSE(d->panAnno->isVisible());
        EXPECT_EQ(d->grdRecords->model()->rowCount(), 0);
    });
    ConDialogo<TfrmRiepilogoChiamate>("cmdRiepAnnuale", [&](TfrmRiepilogoChiamate* d) {
        // The annual view lists without a choice and shows every 2024 call, leaving out f.
        EXPECT_EQ(oggetti(d->grdRecords), (QStringList{"1a", "2b", "3c", "4d", "5e"}));
    });
    EXPECT_TRUE(seam::Boxes().empty());
}

TEST_F(RegistroChiamate, AnEmptyYearKeepsTheChoiceOnScreenAndExportsTenEmptyRows)
{
    ApriAnno("2026");
    // On an empty year, the daily view keeps its choice panel visible after Visualizza, both times
    // it is opened.
    for (int volta = 0; volta < 2; ++volta)
        ConDialogo<TfrmRiepilogoChiamate>("cmdRiepGiornaliero", [](TfrmRiepilogoChiamate* d) {
            Clic(d->btnVisualizza);
            EXPECT_TRUE(d->panAnno->isVisible());
        });
    EXPECT_EQ(QFileInfo(Percorso("2026.tel")).size(), 0);
    // Two answers are queued, in order, for the questions the export asks.
    seam::PreparaRisposta(true);
    seam::PreparaRisposta(false);
    ConDialogo<TfrmRiepilogoChiamate>("cmdRiepAnnuale", [](TfrmRiepilogoChiamate* d) {
        // An empty archive still gives a grid of ten rows, and the export writes them as ten rows
        // of sixteen empty cells.
        EXPECT_EQ(d->grdRecords->model()->rowCount(), 10);
        Clic(d->cmdEsporta);
    });
    // These are the widths of the annual export; the register export uses other widths in columns
    // five to eight.
    const QByteArray intestazioni = Intestazioni({150, 150, 350, 350, 250, 250, 300, 250, 250, 200, 250, 200, 200, 250, 300, 250});
    QByteArray vuote;
    for (int i = 0; i < 10; ++i)
        vuote += Riga(QList<QByteArray>(16));
    EXPECT_EQ(LeggiFile(Percorso("Chiamate_Annuali.xls")),
              kInizio + "Chiamate Annuali" + kDopoIlFoglio + "<tr>" + intestazioni + "</tr>" + vuote + kFine);
}

TEST_F(RegistroChiamate, AnArchiveThatCannotBeOpenedLeavesTheTenEmptyRowsAndIsNotExported)
{
    ApriAnno("2025");
    QFile::remove(Percorso("2025.tel"));
    // A directory in place of the archive makes every read of it fail.
    ASSERT_TRUE(QDir().mkdir(Percorso("2025.tel")));
    const auto dieciVuote = [](QTableView* g) {
        ASSERT_EQ(g->model()->rowCount(), 10);
        for (int r = 0; r < 10; ++r)
            for (int c = 0; c < g->model()->columnCount(); ++c)
                EXPECT_EQ(g->model()->index(r, c).data().toString(), "");
    };
    // The daily and monthly choices stay on screen, the grid behind them as built.
    for (const char* comando : {"cmdRiepGiornaliero", "cmdRiepMensile"})
        ConDialogo<TfrmRiepilogoChiamate>(comando, [&](TfrmRiepilogoChiamate* d) {
            Clic(d->btnVisualizza);
            EXPECT_TRUE(d->panAnno->isVisible());
            dieciVuote(d->grdRecords);
        });
    // The failed reads raise no message in either view.
    EXPECT_TRUE(seam::Boxes().empty());
    const struct {
        const char* comando;
        const char* file;
    } esportazioni[] = {{"cmdRiepAnnuale", "Chiamate_Annuali.xls"}, {"cmdEsporta", "Registro_Chiamate.xls"}};
    for (const auto& e : esportazioni) {
        SCOPED_TRACE(e.comando);
        seam::Boxes().clear();
        // Both exports show the ten empty rows and ask nothing before their button is clicked. The
        // export then stops with a single access warning and writes no file.
        ConDialogo<FinestraEsportazione>(e.comando, [&](FinestraEsportazione* d) {
            dieciVuote(d->grdRecords);
            EXPECT_TRUE(seam::Boxes().empty());
            Clic(d->cmdEsporta);
        });
        ASSERT_EQ(seam::Boxes().size(), 1u);   // no question: the grid is not the archive
        EXPECT_TRUE(seam::Boxes()[0].testo.startsWith("Attenzione: il sistema non permette di accedere all'archivio."));
        EXPECT_FALSE(QFile::exists(Percorso(e.file)));
    }
}

TEST_F(RegistroChiamate, TheRegisterExportWritesTheCallsOfTheYearWithTheEditsMade)
{
    // The second call is dated 2023 and is left out, so the grid holds one row.
    Archivio("2024", {Chiamata("05/03/2024", {{"Ora", "10:00"}, {"Oggetto", "Tavoli & sedie"}, {"Note", "<n>"}}),
                      Chiamata("06/03/2023", {{"Oggetto", "altro anno"}})});
    ApriAnno("2024");
    seam::PreparaRisposta(true);
    seam::PreparaRisposta(false);
    ConDialogo<TfrmExpChiamate>("cmdEsporta", [](TfrmExpChiamate* d) {
        ASSERT_EQ(d->grdRecords->model()->rowCount(), 1);
        d->grdRecords->model()->setData(d->grdRecords->model()->index(0, 2), "10:30");   // editable
        d->grdRecords->model()->setData(d->grdRecords->model()->index(0, 3), "x");       // read-only
        Clic(d->cmdEsporta);
    });
    const QByteArray intestazioni = Intestazioni({150, 150, 350, 350, 300, 200, 300, 180, 250, 200, 250, 200, 200, 250, 300, 250});
    // Cells are HTML-escaped: & becomes &amp; and <n> becomes &lt;n&gt;. The edited time 10:30
    // goes out, while the read-only object keeps its stored text.
    EXPECT_EQ(LeggiFile(Percorso("Registro_Chiamate.xls")),
              kInizio + "Registro Chiamate" + kDopoIlFoglio + "<tr>" + intestazioni + "</tr>" +
                  Riga({"05/03/2024", "10:30", "Tavoli &amp; sedie", "", "", "", "", "", "", "", "", "", "", "",
                        "&lt;n&gt;", ""}) +
                  kFine);
}

TEST_F(RegistroChiamate, TheSheetPrintsTheScreenAsItStands)
{
    ApriAnno("2025");
    // With the four combos emptied, the printed date keeps only its spaces and the year, "  2025",
    // and the time keeps only its colon.
    frmChiamate->txtGiornoRit->setText("");
    frmChiamate->txtMeseRit->setText("");
    frmChiamate->txtOreRit->setText("");
    frmChiamate->txtMinutiRit->setText("");
    frmChiamate->txtNote->setText("[DATE] nota");
    // The client is printed trimmed, and the note's bracketed text is printed as typed.
    frmChiamate->txtCliente->setText("  Rossi ");
    ConDialogo<TfrmStampaChiamata>("cmdStampa", [](TfrmStampaChiamata* d) {
        EXPECT_EQ(d->objectName(), "frmStampaChiamata");
        EXPECT_TRUE(StampeRegistrate().empty());   // nothing happens before the button
        Clic(d->btnStampa);
    });
    // The preview is the same dialog class under another object name. Cancelling it registers
    // nothing, so only the one print is recorded.
    ConDialogo<TfrmStampaChiamata>("cmdAnteprima", [](TfrmStampaChiamata* d) {
        EXPECT_EQ(d->objectName(), "frmAnteprimaChiamata");
        Clic(d->btnAnnulla);
    });
    ASSERT_EQ(StampeRegistrate().size(), 1u);
    EXPECT_EQ(StampeRegistrate()[0].tipo, "stampa");
    EXPECT_EQ(StampeRegistrate()[0].report.nome, "Scheda chiamata");
    const PaginaPreparata& pagina = StampeRegistrate()[0].report.pagine.at(0);
    const auto testo = [&](const char* nome) { return pagina.Voce(nome)->righe.join('|'); };
    EXPECT_EQ(testo("txtData"), "  2025");
    EXPECT_EQ(testo("txtOra"), ":");
    EXPECT_EQ(testo("txtNote"), "[DATE] nota");
    EXPECT_EQ(testo("txtCliente"), "Rossi");
    EXPECT_EQ(testo("titCliente"), "Cognome e nome cliente:");
    // The footer takes its date and time from the fixed clock.
    EXPECT_TRUE(testo("txtCalce").startsWith("Stampa eseguita in data 10/03/2025 alle ore 09:07"));
    // Printing writes no archive.
    EXPECT_FALSE(QFile::exists(Percorso("2025.tel")));
}

TEST_F(RegistroChiamate, TheCombosTakeNoTypingButBackspaceEmptiesThemAndTheMailIsTrimmed)
{
    ApriAnno("2025");
    ComboEdit* giorno = frmChiamate->txtGiornoRit;
    giorno->lineEdit()->setFocus();
    // A digit, a letter and an arrow key all leave the day combo at 10; only Backspace changes it,
    // and it empties it.
    for (Qt::Key k : {Qt::Key_5, Qt::Key_A, Qt::Key_Up})
        QTest::keyClick(giorno->lineEdit(), k);
    EXPECT_EQ(giorno->text(), "10");
    QTest::keyClick(giorno->lineEdit(), Qt::Key_Backspace);
    EXPECT_EQ(giorno->text(), "");
    // A text outside the list is kept while the combo has focus and is emptied once focus leaves.
    giorno->setText("7");
    frmChiamate->txtOggetto->setFocus();
    EXPECT_EQ(giorno->text(), "");   // left with a text outside its list
    frmChiamate->txtEmail->setFocus();
    // The spaces typed around the address are removed.
    Digita(frmChiamate->txtEmail, " a@b.it ");
    EXPECT_EQ(frmChiamate->txtEmail->text(), "a@b.it");
    const std::pair<QWidget*, QWidget*> passi[] = {
        {frmChiamate->txtOperatore, frmChiamate->txtGiornoRit->lineEdit()},
        {frmChiamate->txtMinutiRit->lineEdit(), frmChiamate->txtOggetto},
        {frmChiamate->txtEmail, frmChiamate->txtNote},
    };
    // Return moves focus on: from the operator to the day combo, from the minutes to the object,
    // and from the mail to the note.
    for (const auto& [da, a] : passi) {
        da->setFocus();
        QTest::keyClick(da, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), a) << da->objectName().toStdString();
    }
}

TEST_F(RegistroChiamate, HelpFromTheMenuAndTheWindowShowsTheSameTopic)
{
    Clic(Controllo<Immagine>(frmAvvio, "imgChiamate"));
    // The menu's help button opens the guide on the register's topic.
    PreparaDialogo<TfrmGuida>([](TfrmGuida* d) {
        EXPECT_EQ(d->lblTitolo->text(), "App Registro Chiamate");
        d->close();
    });
    Clic(frmMenuChiamate->imgGuida);
    // The register window's own guide has nine paragraphs, and the sixth is about the mail field.
    EXPECT_EQ(TfrmChiamate::Guida().paragrafi.size(), 9);
    EXPECT_TRUE(TfrmChiamate::Guida().paragrafi[5].startsWith("Il campo \"E-mail\" è affiancato"));
    // The manual carries the register's and the schedule's topics.
    QStringList titoli;
    // The manual's topics must include those of the register and of the schedule.
    for (const ArgomentoGuida& a : ArgomentiManuale())
        titoli << a.titolo;
    for (const char* titolo : {"App Registro Chiamate", "Riepilogo chiamate", "App Scadenzario e Appuntamenti",
                               "Visualizzazione scadenze o appuntamenti"})
        EXPECT_TRUE(titoli.contains(titolo)) << titolo;
}
