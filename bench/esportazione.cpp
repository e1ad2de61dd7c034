// The spreadsheet export written as a stream: 10,000 contracts and 10,000 calls written next to
// a plain write of the same bytes with its fsync (aim: at most 3 times), the preview of the
// 10,000 contracts (aim: at most 50 ms), and the memory the write of 100,000 contracts adds to
// what the preview already holds (aim: under 50 MB).
// Run: build/bench_esportazione
#include "calls/Chiamate.h"
#include "calls/ExpChiamate.h"
#include "calls/MenuChiamate.h"
#include "calls/SchedaChiamata.h"
#include "sales/Contratti.h"
#include "sales/ExpVendite.h"
#include "sales/SchedaVendita.h"
#include "shell/Istanze.h"

#include "Chiamate.h"
#include "Misura.h"

#include <QDate>
#include <QLineEdit>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

// Every header field full, as in a shop that writes long notes: the widest rows an export gets.
void CreaContratti(const QString& percorso, int quanti)
{
    ScriviArchivioPieno(percorso, SchedaVendita(), quanti, [](Scheda& s, int i) {
        s.ImpostaCampo("Numero", QString::number(i));
        s.ImpostaCampo("Cognome", QStringLiteral("Rossi %1").arg(i));
        s.ImpostaCampo("CapRes", QStringLiteral("00184"));
    });
}

// The yardstick: the same bytes written in one go to a file of the same folder, then fsync'd.
double ScritturaSemplice(const QByteArray& dati, const QString& percorso)
{
    QElapsedTimer t;
    t.start();
    QFile f(percorso);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(dati) != dati.size() || !f.flush() ||
        ::fsync(f.handle()) != 0)
        std::printf("plain write failed\n");
    f.close();
    return ms(t);
}

// The export, questions answered (yes, then do not open), next to the plain write of its bytes;
// medians of five, taking turns so that both meet the same disk.
void EsportazioneAccantoAllaScrittura(FinestraEsportazione& esporta, const QString& file, const char* cosa)
{
    std::vector<double> esportazioni, scritture;
    QByteArray dati;
    for (int i = 0; i < 5; ++i) {
        seam::PreparaRisposta(true);
        seam::PreparaRisposta(false);
        QElapsedTimer t;
        t.start();
        esporta.cmdEsportaClick();
        esportazioni.push_back(ms(t));
        if (dati.isEmpty()) {
            QFile f(file);
            f.open(QIODevice::ReadOnly);
            dati = f.readAll();
        }
        scritture.push_back(ScritturaSemplice(dati, file + QStringLiteral(".semplice")));
    }
    QFile::remove(file + QStringLiteral(".semplice"));
    std::sort(esportazioni.begin(), esportazioni.end());
    std::sort(scritture.begin(), scritture.end());
    const double e = esportazioni[2], s = scritture[2];
    std::printf("export of %s: %8.2f ms (%.1f MB); plain write + fsync: %7.2f ms; ratio %.2f (aim: at most 3)\n",
                cosa, e, dati.size() / 1e6, s, e / s);
}

// A line of /proc/self/status, in MB.
double MemoriaMB(const char* voce)
{
    std::ifstream stato("/proc/self/status");
    std::string riga;
    while (std::getline(stato, riga))
        if (riga.rfind(voce, 0) == 0)
            return std::stod(riga.substr(riga.find(':') + 1)) / 1024.0;
    return -1;
}

}  // namespace

int main(int argc, char** argv)
{
    ProgrammaMisurato programma(argc, argv);
    CreaFinestre();
    const QString archivio = programma.File(QStringLiteral("Archivio_Contratti.pro"));
    const QString xls = programma.File(QStringLiteral("Contratti.xls"));

    CreaContratti(archivio, 10000);
    {
        // The preview: a fresh dialog each time, made, filled and shown; its closing is not the
        // preview's and stays out of the time. The first opening also pays for the memory the
        // process takes from the system; the median of the next five reuses it.
        std::vector<double> tempi;
        for (int i = 0; i < 6; ++i) {
            QElapsedTimer t;
            t.start();
            auto anteprima = std::make_unique<TfrmExpVendite>(frmContratti, kContratti);
            anteprima->show();
            tempi.push_back(ms(t));
        }
        const double prima = tempi[0];
        tempi.erase(tempi.begin());
        std::sort(tempi.begin(), tempi.end());
        std::printf("preview of 10,000 contracts shown: %7.2f ms (aim: at most 50 ms); first opening %.2f ms\n",
                    tempi[2], prima);
        TfrmExpVendite esporta(frmContratti, kContratti);
        esporta.show();
        EsportazioneAccantoAllaScrittura(esporta, xls, "10,000 contracts");
    }

    ScriviChiamate(programma.File(QStringLiteral("2025.tel")), 10000,
                   [](int i) { return QStringLiteral("Rossi & figli %1").arg(i); });
    frmMenuChiamate->Show();
    frmMenuChiamate->txtAnnoPreventivi->setText(QStringLiteral("2025"));
    frmMenuChiamate->btnApriPreventiviClick();
    {
        TfrmExpChiamate esporta(frmChiamate);
        esporta.show();
        EsportazioneAccantoAllaScrittura(esporta, programma.File(QStringLiteral("Registro_Chiamate.xls")),
                                         "10,000 calls    ");
    }

    CreaContratti(archivio, 100000);
    {
        TfrmExpVendite esporta(frmContratti, kContratti);
        esporta.show();
        // The peak is reset to what is in use now, so that it shows the write alone.
        std::ofstream("/proc/self/clear_refs") << "5";
        const double prima = MemoriaMB("VmRSS:");
        const double piccoPrima = MemoriaMB("VmHWM:");
        seam::PreparaRisposta(true);
        seam::PreparaRisposta(false);
        QElapsedTimer t;
        t.start();
        esporta.cmdEsportaClick();
        const double scritta = ms(t);
        const double picco = MemoriaMB("VmHWM:");
        std::printf("export of 100,000 contracts: %.0f ms, %.0f MB written\n", scritta, QFileInfo(xls).size() / 1e6);
        std::printf("memory before the write: %.1f MB (peak reset to %.1f MB); peak during the write: %.1f MB; "
                    "the write adds %.1f MB (aim: under 50 MB)\n",
                    prima, piccoPrima, picco, picco - prima);
    }
    DistruggiFinestre();
    return 0;
}
