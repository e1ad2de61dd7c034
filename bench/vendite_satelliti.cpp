// The contract search over 5,000 contracts (about 100 MB) next to grep -c over the same file,
// the search listing them all, and the export of the whole archive.
// Run: build/bench_vendite_satelliti
#include "platform/Cartella.h"
#include "platform/Seam.h"
#include "sales/Contratti.h"
#include "sales/ExpVendite.h"
#include "sales/SchedaVendita.h"
#include "sales/TrovaVendite.h"
#include "shell/Istanze.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>

namespace {

constexpr int kDocumenti = 5000;

double ms(const QElapsedTimer& t) { return t.nsecsElapsed() / 1e6; }

// Full header fields and fifty full rows; one contract in ten is of a customer "Rossi".
void CreaArchivio(const QString& percorso)
{
    QFile f(percorso);
    f.open(QIODevice::WriteOnly);
    const TracciatoScheda& t = SchedaVendita();
    Scheda s(t);
    for (int k = 0; k < t.NumeroCampi(); ++k)
        s.ImpostaCampo(k, QStringLiteral("%1 ").arg(QLatin1String(t.Campo(k).nome)).repeated(30));
    for (int i = 1; i <= kDocumenti; ++i) {
        s.ImpostaCampo("Numero", QString::number(i));
        s.ImpostaCampo("Cognome", i % 10 ? QStringLiteral("Bianchi %1").arg(i) : QStringLiteral("Rossi %1").arg(i));
        f.write(s.Byte());
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir cartella;
    ImpostaCartellaDati(cartella.path());
    seam::Attiva([](const QString& cosa) { std::printf("unexpected: %s\n", qPrintable(cosa)); });
    CreaFinestre();

    const QString archivio = cartella.filePath(QStringLiteral("Archivio_Contratti.pro"));
    CreaArchivio(archivio);
    std::printf("archive: %d contracts, %.1f MB\n", kDocumenti, QFileInfo(archivio).size() / 1e6);
    FinestraVendita* w = frmContratti;

    // grep reads the file once from the page cache, as the search does after it.
    QElapsedTimer t;
    t.start();
    QProcess grep;
    grep.start(QStringLiteral("grep"), {QStringLiteral("-c"), QStringLiteral("-a"), QStringLiteral("Rossi"), archivio});
    grep.waitForFinished();
    const double tempoGrep = ms(t);
    {
        TfrmTrovaVendite trova(w, kContratti);
        trova.lblMemory->setText(QStringLiteral("contratti"));
        trova.show();
        trova.CampoCriterio("txtCognome")->setText(QStringLiteral("rossi"));
        t.restart();
        trova.btnCercaClick();
        const double cerca = ms(t);
        QApplication::processEvents();
        std::printf("search \"rossi\" over %d contracts: %8.2f ms, %d lines (drawn after %.2f ms); grep -c: %.2f ms "
                    "(aim: no more than twice grep)\n",
                    kDocumenti, cerca, trova.lstRecords->count(), ms(t), tempoGrep);
    }
    {
        TfrmTrovaVendite trova(w, kContratti);
        trova.show();
        t.restart();
        trova.btnCercaClick();
        std::printf("search listing all %d contracts:  %8.2f ms\n", trova.lstRecords->count(), ms(t));
    }
    {
        TfrmExpVendite esporta(w, kContratti);
        t.restart();
        esporta.show();
        const double mostrata = ms(t);
        seam::PreparaRisposta(true);
        seam::PreparaRisposta(false);
        t.restart();
        esporta.cmdEsportaClick();
        std::printf("export of the %d contracts:       %8.2f ms written (%.2f MB), preview shown in %.2f ms\n",
                    kDocumenti, ms(t), QFileInfo(cartella.filePath(QStringLiteral("Contratti.xls"))).size() / 1e6,
                    mostrata);
    }
    DistruggiFinestre();
    return 0;
}
