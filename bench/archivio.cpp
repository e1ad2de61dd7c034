// The customer archive with 10,000 records: search, result list, load, save, load-back;
// loading and saving again with 100,000 records, which must cost the same; the export
// preview of 10,000 products, filled, drawn and written.
// Run: build/bench_archivio
#include "archives/Clienti.h"
#include "archives/ExpMagazzino.h"
#include "archives/Magazzino.h"
#include "archives/SchedaArticolo.h"
#include "archives/SchedaCliente.h"
#include "archives/TrovaClienti.h"
#include "common/FinestraRicerca.h"
#include "shell/Istanze.h"

#include "Misura.h"

#include <QFileInfo>
#include <QLineEdit>

namespace {

// Record i takes kCognomi[i % 8], so only multiples of 8 are Rossi: 1,250 of 10,000 records.
const char* kCognomi[] = {"Rossi", "Bianchi", "Verdi", "Esposito", "Romano", "Colombo", "Ricci", "Marino"};

void CreaArchivio(const QString& percorso, int quanti)
{
    QFile f(percorso);
    f.open(QIODevice::WriteOnly);
    // One record is reused; each pass overwrites the same five fields, and the others keep their
    // initial values.
    Scheda s(SchedaCliente());
    for (int i = 1; i <= quanti; ++i) {
        // For example, i = 8 gives "Rossi8".
        s.ImpostaCampo("Cognome", QString::fromLatin1(kCognomi[i % 8]) + QString::number(i));
        s.ImpostaCampo("Nome", QStringLiteral("Nome%1").arg(i));
        // The product fits an int even for 100,000 records: 100,000 × 7919 = 791,900,000.
        s.ImpostaCampo("Recapito", QStringLiteral("06 %1").arg(i * 7919 % 1000000));
        // Two records in three are Roma; multiples of 3 are Milano.
        s.ImpostaCampo("ComuneRes", i % 3 ? QStringLiteral("Roma") : QStringLiteral("Milano"));
        s.ImpostaCampo("Note", QStringLiteral("Cliente numero %1, preferisce mobili in legno").arg(i));
        f.write(s.Byte());
    }
}

// Products with every field filled: the width of the cells is what an export costs.
void CreaMagazzino(const QString& percorso, int quanti)
{
    QFile f(percorso);
    f.open(QIODevice::WriteOnly);
    const TracciatoScheda& t = SchedaArticolo();
    Scheda s(t);
    for (int i = 1; i <= quanti; ++i) {
        for (int k = 0; k < t.NumeroCampi(); ++k)
            s.ImpostaCampo(k, QStringLiteral("%1 %2 ").arg(QLatin1String(t.Campo(k).nome)).arg(i).repeated(4));
        s.ImpostaCampo("Costo", QStringLiteral("%1,50").arg(i % 900));
        s.ImpostaCampo("Giacenza", QString::number(i % 40));
        f.write(s.Byte());
    }
}

// The product export timing its own preview fill, the work the dialog does when shown.
class EsportazioneCronometrata : public TfrmExpMagazzino {
public:
    using TfrmExpMagazzino::TfrmExpMagazzino;
    double riempimento = 0;

protected:
    // Only the base FormShow is timed, so riempimento leaves out the rest of show().
    void FormShow() override
    {
        QElapsedTimer t;
        t.start();
        TfrmExpMagazzino::FormShow();
        riempimento = ms(t);
    }
};

double Ricerca(const QString& cognome, int& trovate)
{
    TfrmTrovaClienti trova(frmClienti);
    // The mode goes into lblMemory, as the shared helpers in Misura do.
    trova.lblMemory->setText(QStringLiteral("clienti"));
    trova.show();
    // The empty surname of the second call lists every record.
    trova.CampoCriterio("txtCognome")->setText(cognome);
    const TempiRicerca r = MisuraRicerca(trova);
    trovate = r.righe;
    std::printf("  (search and list filled %.2f ms, drawn %.2f ms)\n", r.riempita, r.disegnata - r.riempita);
    trova.Close();
    // Returns the search plus one event pass; trovate comes back through the reference.
    return r.disegnata;
}

void CaricaESalva(const char* etichetta, int numero)
{
    // Setting the position to numero - 1 makes Next land on record numero.
    frmClienti->lblPosizione->setText(QString::number(numero - 1));
    QElapsedTimer t;
    t.start();
    frmClienti->cmdAvantiClick();
    const double carica = ms(t);
    // The note changes so the save has something to write.
    frmClienti->txtNote->setText(QStringLiteral("modificato"));
    t.restart();
    frmClienti->cmdSalvaClick();
    const double salva = ms(t);
    std::printf("%-34s load record %d: %6.3f ms, save it: %6.3f ms\n", etichetta, numero, carica, salva);
}

}  // namespace

int main(int argc, char** argv)
{
    ProgrammaMisurato programma(argc, argv);
    CreaFinestre();
    // The customer window is shown first because the search dialogs are made over it and the
    // load-back lands in it.
    frmClienti->Show();

    const QString file = programma.File(QStringLiteral("Clienti.pro"));
    CreaArchivio(file, 10000);

    const double tempoGrep = MillisecondiGrep(QStringLiteral("Rossi"), file);
    QElapsedTimer t;

    int trovate = 0;
    {
        // The inner scope closes the archive before the dialog searches. Here only the raw search
        // is timed, with each match adding one to trovate.
        FileArchivio archivio = ApriArchivio(QStringLiteral("Clienti.pro"), SchedaCliente());
        t.restart();
        CercaSchede(archivio, SchedaCliente(), {{0, QStringLiteral("rossi")}}, [&](int, const char*) { ++trovate; });
        std::printf("search itself (read, decode, match): %7.2f ms, %d found (goal: within 2x grep)\n", ms(t),
                    trovate);
    }
    const double filtrata = Ricerca(QStringLiteral("rossi"), trovate);
    std::printf("grep -c over the same file:         %8.2f ms\n", tempoGrep);
    std::printf("search \"rossi\" listed on screen:   %8.2f ms (%d lines)\n", filtrata, trovate);
    const double tutte = Ricerca(QString(), trovate);
    std::printf("search listing all (%5d lines):   %8.2f ms (goal: under 300 ms on screen)\n", trovate, tutte);

    // Load-back of a chosen line.
    {
        TfrmTrovaClienti trova(frmClienti);
        trova.lblMemory->setText(QStringLiteral("clienti"));
        trova.show();
        trova.btnCercaClick();
        // This picks the middle line: row 5,000 of 10,000.
        trova.lstRecords->setCurrentRow(trova.lstRecords->count() / 2);
        t.restart();
        // The double-click loads the line into frmClienti, and the printed position shows which
        // record arrived.
        trova.lstRecordsDblClick();
        std::printf("load-back of a chosen line:         %8.3f ms (record %s)\n", ms(t),
                    qPrintable(frmClienti->lblPosizione->text()));
    }

    CaricaESalva("10,000 records:", 5000);

    CreaMagazzino(programma.File(QStringLiteral("Magazzino.pro")), 10000);
    {
        EsportazioneCronometrata esporta(frmMagazzino);
        t.restart();
        esporta.show();
        const double mostrata = ms(t);
        // The drawn time is whatever this event pass adds after show().
        QApplication::processEvents();
        const double disegnata = ms(t) - mostrata;
        std::printf("export preview of 10,000 products:  %8.2f ms filled (goal: under 50 ms); shown %.0f ms, drawn "
                    "%.0f ms\n",
                    esporta.riempimento, mostrata, disegnata);
        // The export's two questions are answered ahead of time, yes and then no, as
        // MisuraEsportazione does.
        seam::PreparaRisposta(true);
        seam::PreparaRisposta(false);
        t.restart();
        esporta.cmdEsportaClick();
        std::printf("export of the 10,000 products written: %6.0f ms (%.1f MB)\n", ms(t),
                    QFileInfo(programma.File(QStringLiteral("Magazzino.xls"))).size() / 1e6);
    }
    // The same file is rewritten with ten times the records, and the record loaded is again the
    // middle one.
    CreaArchivio(file, 100000);
    CaricaESalva("100,000 records:", 50000);
    // The windows are destroyed while the application object held by programma still exists.
    DistruggiFinestre();
    return 0;
}
