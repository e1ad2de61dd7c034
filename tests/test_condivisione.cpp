// One program folder shared by several workstations: records, settings and the password
// file as a second workstation, or an old editor, leaves them.
#include "Programma.h"
#include "Schede.h"
#include "concorrenza/Concorrenza.h"

#include "archives/SchedaCliente.h"
#include "archives/SchedaFornitore.h"
#include "common/FinestraArchivio.h"
#include "common/Registro.h"
#include "platform/Blocco.h"
#include "platform/Controlli.h"
#include "shell/AliquoteIva.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QUrl>

#include <chrono>
#include <csignal>
#include <map>
#include <optional>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>

namespace {
// Entries in Boxes() are a kind, a '|', then the message text, compared byte for byte. This entry
// is the error expected when a save cannot reach the archive file.
const std::string kAccessoNegato =
    "Error|Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\rAccertarsi di possedere i privilegi "
    "di scrittura nella cartella di installazione del programma.";
// The warning expected when the rate settings cannot be written.
const std::string kNonSalvato =
    "Warning|Attenzione: non è stato possibile salvare le impostazioni.\r\n\r\nAccertarsi di possedere i privilegi "
    "di scrittura nella cartella di installazione del programma.";

// The two archives whose windows carry an e-mail button.
struct Anagrafica {
    const char* riquadro;   // the main window's tile
    const char* finestra;
    const char* file;
    // Returns the record layout used both to build expected records and to read fields back.
    const TracciatoScheda& (*tracciato)();
    // The fields a save needs, as record fields and as their controls.
    std::vector<std::pair<const char*, const char*>> obbligatori;
};
// Customers need both Cognome and Nome to save, while suppliers need only Ditta.
const Anagrafica kAnagrafiche[] = {
    {"imgClienti", "frmClienti", "Clienti.pro", &SchedaCliente, {{"Cognome", "txtCognome"}, {"Nome", "txtNome"}}},
    {"imgFornitori", "frmFornitori", "Fornitori.pro", &SchedaFornitore, {{"Ditta", "txtDitta"}}},
};
}  // namespace

class Postazione : public Programma {
protected:
    // Every test of this fixture starts already logged in.
    void SetUp() override
    {
        Programma::SetUp();
        Accedi();
    }

    // Opens the archive by clicking its tile in the frmAvvio window, then activates the window so
    // that focus and keys go to it.
    FinestraArchivio* Apri(const Anagrafica& a)
    {
        Clic(Controllo<Immagine>(CercaIstanza("frmAvvio"), a.riquadro));
        auto* f = Istanza<FinestraArchivio>(a.finestra);
        QApplication::setActiveWindow(f);
        return f;
    }
    static void Comando(FinestraArchivio* f, const char* nome) { Clic(Controllo<Immagine>(f, nome)); }

    // Records named Scheda1..SchedaN in their required fields.
    static QByteArray Archivio(const Anagrafica& a, int quante)
    {
        QByteArray tutto;
        for (int i = 1; i <= quante; ++i)
            tutto += Record(a, "Scheda" + QByteArray::number(i));
        return tutto;
    }
    // The text is written into every required field, overriding any entry of the same name in
    // altri. RecordAtteso then turns the field map into bytes with the archive's layout.
    static QByteArray Record(const Anagrafica& a, const QByteArray& testo, std::map<std::string, QByteArray> altri = {})
    {
        for (const auto& [campo, controllo] : a.obbligatori)
            altri[campo] = testo;
        return RecordAtteso(a.tracciato(), altri);
    }
    // Fills the required fields of a new record on screen.
    static void Compila(FinestraArchivio* f, const Anagrafica& a, const QString& testo)
    {
        for (const auto& [campo, controllo] : a.obbligatori)
            Controllo<QLineEdit>(f, controllo)->setText(testo);
    }
};

// Unlike Postazione, this fixture does not log in.
class DuePostazioni : public Banco {};

TEST_F(DuePostazioni, TwoWorkstationsSavingAtOnceKeepEveryRecordAtTheNumberEachWasToldAndEveryKey)
{
    const EsitoConcorrenza esito = ScriviDaDuePostazioni(m_cartella.path(), 300, 45000);
    // Every defect found by the run is reported, one per line, in the failure message.
    EXPECT_TRUE(esito.difetti.isEmpty()) << esito.difetti.join(u'\n').toStdString();
}

TEST_F(DuePostazioni, TwoWorkstationsPickingOneArticleAtOnceLoseNoDecrement)
{
    // Each pick searches anew: one whose line the other's pick changed meanwhile takes nothing.
    const int inizio = 100000;
    // One article starts with a stock of 100000. After both workstations' picks, the stock must
    // equal the start minus the sum of both counts. For example, 250 + 340 picks leave "99410".
    ScriviArchivio(Percorso("Magazzino.pro"), SchedaArticolo(),
                   {{{"Codice", "A1"}, {"Descrizione", "Sedia"}, {"Prezzo", "40,00"},
                     {"Giacenza", QByteArray::number(inizio)}, {"Costo", "1"}}});
    const EsitoPrelievo esito = PrelevaDaDuePostazioni(m_cartella.path(), 600, 45000);
    ASSERT_TRUE(esito.difetti.isEmpty()) << esito.difetti.join(u'\n').toStdString();
    // Both counts must be positive, so that both workstations really took part.
    EXPECT_GT(esito.prelevati[0], 0);
    EXPECT_GT(esito.prelevati[1], 0);
    EXPECT_EQ(esito.giacenza, QString::number(inizio - esito.prelevati[0] - esito.prelevati[1]))
        << esito.prelevati[0] << " + " << esito.prelevati[1] << " picks in " << esito.millisecondi << " ms";
}

// Each case loads three records, moves to record caricata, then replaces the file with a copy of
// only rimaste records before saving. Record 3 of a 2-record file, or of an empty one, must give
// the access error and no append. Record 2 of a 2-record file still exists and is rewritten in
// place.
TEST_F(Postazione, ARecordTheArchiveNoLongerReachesIsNeverWrittenAsANewOne)
{
    const Anagrafica& a = kAnagrafiche[0];
    struct Caso {
        int caricata;
        int rimaste;   // records left by the other workstation's shorter copy
        std::string box;
    };
    const Caso casi[] = {
        {3, 2, kAccessoNegato},
        {3, 0, kAccessoNegato},
        {2, 2, kModificheSalvate},
    };
    FinestraArchivio* f = Apri(a);
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::to_string(c.caricata) + " after shrinking to " + std::to_string(c.rimaste));
        const QString file = Percorso(a.file);
        // The file is rewritten for every case, because the previous case may have changed it.
        ScriviFile(file, Archivio(a, 3));
        Comando(f, "cmdPrimo");
        for (int i = 1; i < c.caricata; ++i)
            Comando(f, "cmdAvanti");
        ASSERT_EQ(f->lblPosizione->text(), QString::number(c.caricata));
        const QByteArray copia = Archivio(a, c.rimaste);
        ScriviFile(file, copia);
        Compila(f, a, "Modificata");

        // Clearing the recorded messages ensures that only this save's message is compared.
        seam::Boxes().clear();
        Comando(f, "cmdSalva");
        EXPECT_EQ(Boxes(), std::vector<std::string>{c.box});
        // The position label keeps the loaded number in every case, including the failed ones.
        EXPECT_EQ(f->lblPosizione->text(), QString::number(c.caricata));
        const int dimensione = a.tracciato().Dimensione();
        const QByteArray dopo = LeggiFile(file);
        // The file size must equal the copy's size, so no case appends a record.
        ASSERT_EQ(dopo.size(), copia.size());
        for (int n = 1; n <= c.rimaste; ++n)
            if (n == c.caricata)
                EXPECT_EQ(LeggiCampo(a.tracciato(), dopo.constData() + (n - 1) * dimensione, 0), "Modificata");
            else
                EXPECT_EQ(dopo.mid((n - 1) * dimensione, dimensione), copia.mid((n - 1) * dimensione, dimensione));
    }
}

TEST_F(Postazione, ASaveWaitsForAnotherWorkstationsWriteAndGivesUpWithTheArchiveMessage)
{
    const Anagrafica& a = kAnagrafiche[0];
    FinestraArchivio* f = Apri(a);
    const QString file = Percorso(a.file);
    ScriviFile(file, Archivio(a, 2));
    // A second opening of the same file, standing in for another workstation, is used to hold the
    // lock.
    QFile altra(file);
    ASSERT_TRUE(altra.open(QIODevice::ReadWrite));

    // Held a moment: the save waits for it and appends after the other's records.
    std::optional<BloccoFile> blocco(altra);
    // The thread releases the lock after 300 ms by destroying the BloccoFile. It is joined before
    // any check, so the optional is never touched by both threads at once.
    std::thread rilascio([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        blocco.reset();
    });
    Compila(f, a, "Nuova");
    Comando(f, "cmdSalva");
    rilascio.join();
    EXPECT_EQ(Boxes(), std::vector<std::string>{kSchedaInserita});
    // The save waited for the lock and appended after the two existing records, so the new record
    // is number 3.
    EXPECT_EQ(f->lblPosizione->text(), "3");
    const QByteArray dopo = LeggiFile(file);
    EXPECT_EQ(dopo.left(2 * a.tracciato().Dimensione()), Archivio(a, 2));
    EXPECT_EQ(dopo.size(), 3 * a.tracciato().Dimensione());
    EXPECT_EQ(LeggiCampo(a.tracciato(), dopo.constData() + 2 * a.tracciato().Dimensione(), 0), "Nuova");

    // Held for good: after a bounded wait the save gives up and nothing is written.
    blocco.emplace(altra);
    Comando(f, "cmdNuovo");
    Compila(f, a, "Altra");
    seam::Boxes().clear();
    const auto inizio = std::chrono::steady_clock::now();
    Comando(f, "cmdSalva");
    // The save must give up within the lock's wait time plus two seconds.
    EXPECT_LT(std::chrono::steady_clock::now() - inizio, BloccoFile::kAttesa + std::chrono::seconds(2));
    EXPECT_EQ(Boxes(), std::vector<std::string>{kAccessoNegato});
    // After the failed save the position label is empty and the file still holds three records.
    EXPECT_EQ(f->lblPosizione->text(), "");
    EXPECT_EQ(QFileInfo(file).size(), 3 * a.tracciato().Dimensione());
}

TEST_F(Postazione, TheMailButtonHandsOverTheWholeStoredAddressAndNothingElse)
{
    const struct {
        QByteArray memorizzato;
        const char* indirizzo;
    } casi[] = {
        {"mario@rossi.it", "mailto:mario@rossi.it"},
        {"a@b.it?attach=/etc/passwd", "mailto:a@b.it%3Fattach%3D%2Fetc%2Fpasswd"},
        {"a@b.it&cc=spia@x.it", "mailto:a@b.it%26cc%3Dspia@x.it"},
        {"?subject=Offerta&body=ciao", "mailto:%3Fsubject%3DOfferta%26body%3Dciao"},
        {"a@b.it#frammento", "mailto:a@b.it%23frammento"},
        {"100%25@b.it", "mailto:100%2525@b.it"},
        {"mario rossi@b.it", "mailto:mario%20rossi@b.it"},
    };
    // For each archive, seven records share the required text "X" and differ only in Email. The
    // button is clicked on each record in turn, stepping forward between clicks.
    for (const Anagrafica& a : kAnagrafiche) {
        QByteArray tutto;
        for (const auto& c : casi)
            tutto += Record(a, "X", {{"Email", c.memorizzato}});
        ScriviFile(Percorso(a.file), tutto);
        FinestraArchivio* f = Apri(a);
        seam::Aperture().clear();
        Comando(f, "cmdPrimo");
        for (const auto& c : casi) {
            SCOPED_TRACE(std::string(a.finestra) + " " + c.memorizzato.toStdString());
            Clic(Controllo<Immagine>(f, "btnEmail"));
            ASSERT_FALSE(seam::Aperture().isEmpty());
            // Each click must record one URL, which is taken off the list so the next click is
            // checked on its own.
            const QString dato = seam::Aperture().takeLast();
            EXPECT_EQ(dato, c.indirizzo);
            // The URL is parsed in strict mode, so a malformed encoding would also fail the scheme
            // and path checks.
            const QUrl url(dato, QUrl::StrictMode);
            EXPECT_EQ(url.scheme(), "mailto");
            EXPECT_FALSE(url.hasQuery());
            EXPECT_FALSE(url.hasFragment());
            EXPECT_EQ(url.path(QUrl::FullyDecoded), QString::fromLatin1(c.memorizzato));
            Comando(f, "cmdAvanti");
        }
        // Closing the window lets the next archive open its own window from the main one.
        Comando(f, "cmdEsci");
    }
}

// ---------------------------------------------------------------- password file

class FilePassword : public Programma {};

// Each case first writes a valid password file, then makes it unreadable. Login must then report a
// read error rather than a wrong password, and leave only the password window visible. A password
// change must report its own error and keep its window open.
TEST_F(FilePassword, APasswordFileThatCannotBeReadIsAReadErrorNeverAWrongPassword)
{
    const QString file = Percorso("unins000.dll");
    const struct {
        const char* come;
        std::function<bool()> rendiIlleggibile;
    } casi[] = {
        {"a folder in its place", [&] { return QFile::remove(file) && QDir().mkdir(file); }},
        // Root reads every file whatever its permissions.
        {"no read permission", [&] { return geteuid() != 0 && QFile::setPermissions(file, QFileDevice::WriteOwner); }},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.come);
        // Both the folder left by the first case and a plain file are removed, so every case
        // starts from the same state.
        QDir(file).removeRecursively();
        QFile::remove(file);
        ScriviPassword("FERROVIALIBERA");
        // A case that cannot be set up, such as the permission case when running as root, is
        // skipped rather than failed.
        if (!c.rendiIlleggibile())
            continue;
        seam::Boxes().clear();
        Accedi();
        EXPECT_EQ(Boxes(), std::vector<std::string>{
                               "|Attenzione: si è verificato un errore durante la procedura di lettura della "
                               "password. Si consiglia di reinstallare il software."});
        EXPECT_EQ(FinestreVisibili(), QStringList{"frmPassword"});

        seam::Boxes().clear();
        Clic(Controllo<QPushButton>(frmPassword, "btnCambiaPassword"));
        for (const char* nome : {"txtPasswordOld", "txtPasswordNew", "txtConferma"})
            Digita(Controllo<QLineEdit>(frmCambiaPassword, nome), "ferrovialibera");
        Clic(Controllo<QPushButton>(frmCambiaPassword, "cmdOK"));
        EXPECT_EQ(Boxes(), std::vector<std::string>{"|Attenzione: si è verificato un errore durante la procedura di "
                                                    "modifica della password. Si consiglia di reinstallare il "
                                                    "software."});
        EXPECT_EQ(FinestreVisibili(), QStringList{"frmCambiaPassword"});
        Clic(Controllo<QPushButton>(frmCambiaPassword, "cmdEsci"));
        // The owner's read and write permission is restored so the file can be removed and
        // rewritten afterwards.
        QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
}

// ---------------------------------------------------------------- settings files

class ImpostazioniCondivise : public Banco {
protected:
    QString Fisco() const { return Percorso("Lunaria_Fisco.ini"); }

    // The dialog as the menu shows it; returns the three rates on screen.
    static QStringList Mostrate(TfrmAliquoteIva& dlg)
    {
        dlg.show();
        QApplication::setActiveWindow(&dlg);
        return {dlg.txtIva01->text(), dlg.txtIva02->text(), dlg.txtIva03->text()};
    }
    // Each rate is cleared by selecting it all and pressing Backspace, then typed, so it passes
    // through the field's own key rules.
    static void Imposta(TfrmAliquoteIva& dlg, const QStringList& aliquote)
    {
        QLineEdit* campi[] = {dlg.txtIva01, dlg.txtIva02, dlg.txtIva03};
        for (int i = 0; i < 3; ++i) {
            campi[i]->setFocus();
            campi[i]->selectAll();
            QTest::keyClick(campi[i], Qt::Key_Backspace);
            Digita(campi[i], aliquote[i]);
        }
    }
};

// Each line ending is tried in turn. Rates written with it must read back, and applying a "5" must
// store "5,00". Only the rate lines are rewritten with CRLF; the section header, the vendor lines
// and the blank line keep their original bytes.
TEST_F(ImpostazioniCondivise, LinesEndingInALoneCarriageReturnAreReadAndWrittenLineByLine)
{
    const struct {
        const char* come;
        const char* fine;
    } casi[] = {{"CR", "\r"}, {"LF", "\n"}, {"CRLF", "\r\n"}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.come);
        const QByteArray f(c.fine);
        const QByteArray venditore = "[Dati Venditore]" + f + "Venditore=Arredi Rossi" + f + f;
        ScriviFile(Fisco(), venditore + "[Aliquote IVA]" + f + "Aliquota 1=4,00" + f + "Aliquota 2=10,00" + f +
                                "Aliquota 3=21,00" + f);
        EXPECT_EQ(LeggiAliquoteIva(), (AliquoteIva{"4,00", "10,00", "21,00"}));
        EXPECT_EQ(FileIni(Fisco()).LeggiStringa("Dati Venditore", "Venditore", ""), "Arredi Rossi");

        TfrmAliquoteIva dlg(nullptr);
        EXPECT_EQ(Mostrate(dlg), (QStringList{"4,00", "10,00", "21,00"}));
        Imposta(dlg, {"5", "10,00", "21,00"});
        Clic(dlg.btnApplica);
        EXPECT_TRUE(seam::Boxes().empty());
        // The vendor's lines keep their bytes; the rates' lines end in CRLF.
        const QByteArray aliquote = "[Aliquote IVA]" + f + "Aliquota 1=5,00\r\nAliquota 2=10,00\r\nAliquota 3=21,00\r\n";
        EXPECT_EQ(LeggiFile(Fisco()), venditore + aliquote);
        EXPECT_EQ(FileIni(Fisco()).LeggiStringa("Dati Venditore", "Venditore", ""), "Arredi Rossi");

        // A new key goes after the section's last line, whose end is kept as it was.
        FileIni(Fisco()).ScriviStringa("Dati Venditore", "Telefono", "0471 123456");
        // The new key goes straight after "Venditore=…" plus its original ending, before the blank
        // line, and ends in CRLF.
        EXPECT_EQ(LeggiFile(Fisco()), "[Dati Venditore]" + f + "Venditore=Arredi Rossi" + f +
                                          "Telefono=0471 123456\r\n" + f + aliquote);
        EXPECT_EQ(LeggiAliquoteIva(), (AliquoteIva{"5,00", "10,00", "21,00"}));
    }
}

TEST_F(ImpostazioniCondivise, TheThreeRatesAreWrittenTogetherOrNotAtAll)
{
    const QByteArray prima = "[Aliquote IVA]\r\nAliquota 1=1\r\nAliquota 2=2\r\nAliquota 3=3\r\n";
    ScriviFile(Fisco(), prima);
    TfrmAliquoteIva dlg(nullptr);
    Mostrate(dlg);
    Imposta(dlg, {"4", "10", "22"});

    // The disk takes the first rate's longer line and no more: a write of one rate at a
    // time would leave the first one changed and the others not.
    rlimit vecchio{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &vecchio), 0);
    // SIGXFSZ is ignored so that writing past the size limit makes the write fail with an error
    // instead of ending the test process.
    const auto gestore = std::signal(SIGXFSZ, SIG_IGN);
    rlimit stretto = vecchio;
    // The limit is the old size plus 3 bytes. That is exactly the growth from "Aliquota 1=1" to
    // "Aliquota 1=4,00", so the second rate's 3 extra bytes would exceed it.
    stretto.rlim_cur = prima.size() + 3;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &stretto), 0);
    Clic(dlg.btnApplica);
    // The old limit and signal handler are restored right after the click, before any check can
    // stop the test.
    setrlimit(RLIMIT_FSIZE, &vecchio);
    std::signal(SIGXFSZ, gestore);

    EXPECT_EQ(Boxes(), std::vector<std::string>{kNonSalvato});
    // The file keeps its original bytes and the dialog stays open, so the user can apply again.
    EXPECT_EQ(LeggiFile(Fisco()), prima);
    EXPECT_TRUE(dlg.isVisible());

    seam::Boxes().clear();
    // With the limit lifted, applying the same rates again succeeds without any message.
    Clic(dlg.btnApplica);
    EXPECT_TRUE(seam::Boxes().empty());
    EXPECT_EQ(LeggiAliquoteIva(), (AliquoteIva{"4,00", "10,00", "22,00"}));
}

TEST(BloccoFileTest, ALockHeldThroughAnotherOpeningIsWaitedForOnlySoLong)
{
    QTemporaryDir cartella;
    // Two openings of one file in the same process: the lock must exclude the other opening, not
    // just other processes.
    QFile uno(cartella.filePath("file")), due(cartella.filePath("file"));
    ASSERT_TRUE(uno.open(QIODevice::ReadWrite));
    ASSERT_TRUE(due.open(QIODevice::ReadWrite));
    std::optional<BloccoFile> primo(uno);
    // With the first lock held, a 50 ms wait must end in ErroreFile. Once that lock is released,
    // the same wait succeeds.
    EXPECT_THROW({ BloccoFile b(due, std::chrono::milliseconds(50)); }, ErroreFile);
    primo.reset();
    EXPECT_NO_THROW({ BloccoFile b(due, std::chrono::milliseconds(50)); });
}

TEST(BloccoFileTest, AHoldOfAnArchiveKeepsItsLockThroughTheWritesWithinItUntilItEnds)
{
    QTemporaryDir cartella;
    const QString percorso = cartella.filePath("Clienti.pro");
    FileArchivio archivio(percorso, SchedaCliente());
    QFile altra(percorso);
    ASSERT_TRUE(altra.open(QIODevice::ReadWrite));
    // Whether another workstation would get the lock now.
    const auto libero = [&] {
        try {
            BloccoFile b(altra, std::chrono::milliseconds(20));
            return true;
        } catch (const ErroreFile&) {
            return false;
        }
    };
    const Scheda scheda(SchedaCliente());
    const struct {
        const char* passo;
        std::function<void()> fai;
    } passi[] = {
        {"Aggiungi", [&] { archivio.Aggiungi(scheda); }},
        {"Scrivi", [&] { archivio.Scrivi(1, scheda); }},
        {"Riscrivi", [&] { archivio.Riscrivi(1, scheda); }},
        {"a hold within", [&] { FileArchivio::Tenuta dentro(archivio); }},
    };
    {
        // While the hold exists, each step runs and the lock must still be held afterwards. This
        // covers a nested hold too, whose end must not release the outer one.
        const FileArchivio::Tenuta tenuta(archivio);
        EXPECT_FALSE(libero());
        for (const auto& p : passi) {
            SCOPED_TRACE(p.passo);
            p.fai();
            EXPECT_FALSE(libero());
        }
    }
    EXPECT_TRUE(libero());
    // A write outside any hold takes the lock for itself alone.
    archivio.Riscrivi(1, scheda);
    EXPECT_TRUE(libero());
    // The single Aggiungi left one record, and the writes at position 1 did not add another.
    EXPECT_EQ(archivio.Conta(), 1);
}
