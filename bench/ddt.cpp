// The DDT window over a year of 5,000 DDTs: First and Last, loading a record, saving it, a
// totals pass over thirty filled rows; the search over the year next to grep, and its export.
// Run: build/bench_ddt
#include "ddt/DDT.h"
#include "ddt/ExpDDT.h"
#include "ddt/TrovaDDT.h"
#include "common/FinestraEsportazione.h"
#include "ddt/SchedaDDT.h"
#include "platform/Cartella.h"
#include "platform/Seam.h"
#include "shell/Istanze.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

double ms(const QElapsedTimer& t) { return t.nsecsElapsed() / 1e6; }

// Every field filled, thirty rows each; two kinds of record taking turns, so each load changes
// every field on screen.
void CreaArchivio(const QString& percorso, int quanti)
{
    QFile f(percorso);
    f.open(QIODevice::WriteOnly);
    const TracciatoScheda& t = SchedaDDT();
    std::vector<Scheda> modelli;
    for (int m = 0; m < 2; ++m) {
        Scheda s(t);
        for (int k = 0; k < t.NumeroCampi(); ++k)
            s.ImpostaCampo(k, QStringLiteral("%1%2 ").arg(QLatin1String(t.Campo(k).nome)).arg(m).repeated(30));
        for (int r = 1; r <= kRigheDDT; ++r) {
            for (const char* campo : {"Quant", "Prezzo", "PercSconto", "Importo"})
                s.ImpostaCampo(CampoRigaDDT(campo, r).toLatin1().constData(), QStringLiteral("%1,5%2").arg(r).arg(m));
            s.ImpostaCampo(CampoRigaDDT("Es", r).toLatin1().constData(), r % 3 ? QStringLiteral("No") : QStringLiteral("Sì"));
        }
        for (const char* campo : {"TotImponibile", "TotImposta", "TotIvaInclusa", "TotEsente", "TotFattura"})
            s.ImpostaCampo(campo, QStringLiteral("100,0%1").arg(m));
        s.ImpostaCampo("PercIva", QStringLiteral("22"));
        s.ImpostaCampo("Data", QStringLiteral("01/02/2025"));
        s.ImpostaCampo("Consegnato", m ? QStringLiteral("Sì") : QStringLiteral("No"));
        modelli.push_back(s);
    }
    for (int i = 1; i <= quanti; ++i) {
        Scheda& s = modelli[size_t(i % 2)];
        s.ImpostaCampo("NumFatt", QString::number(i));
        f.write(s.Byte());
    }
}

double Mediana(int volte, const std::function<void()>& lavoro)
{
    std::vector<double> tempi;
    for (int i = 0; i < volte; ++i) {
        QElapsedTimer t;
        t.start();
        lavoro();
        tempi.push_back(ms(t));
    }
    std::sort(tempi.begin(), tempi.end());
    return tempi[tempi.size() / 2];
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

    const QString file = cartella.filePath(QStringLiteral("2025.ddt"));
    CreaArchivio(file, 5000);
    std::printf("archive: 5,000 DDTs, %.1f MB\n", QFileInfo(file).size() / 1e6);

    TfrmDDT* f = frmDDT;
    f->lblFile->setText(file);
    f->Show();
    QApplication::setActiveWindow(f);

    double primo = 0, ultimo = 0;
    Mediana(9, [&] {
        QElapsedTimer c;
        c.start();
        f->cmdPrimoClick();
        primo += ms(c) / 9;
        c.restart();
        f->cmdUltimoClick();
        ultimo += ms(c) / 9;
    });
    std::printf("First (mean):                %8.3f ms (aim: under 10 ms)\n", primo);
    std::printf("Last (mean):                 %8.3f ms (aim: under 10 ms)\n", ultimo);
    int n = 2500;
    const double carica = Mediana(9, [f, &n] {
        f->lblPosizione->setText(QString::number(n++));
        f->cmdAvantiClick();
    });
    std::printf("load records 2501.. (Next):  %8.3f ms (aim: under 10 ms)\n", carica);
    const double salva = Mediana(9, [f] {
        f->cmdSalvaClick();
        if (seam::Boxes().size() != 1 || !seam::Boxes()[0].testo.startsWith(QStringLiteral("Le modifiche")))
            std::printf("save not done: %s\n", qPrintable(seam::Boxes().empty() ? QString() : seam::Boxes()[0].testo));
        seam::Boxes().clear();
    });
    std::printf("save it (totals included):   %8.3f ms (aim: under 10 ms)\n", salva);
    const double totali = Mediana(21, [f] { f->cmdCalcolaClick(); });
    std::printf("totals over 30 filled rows:  %8.3f ms (aim: under 2 ms)\n", totali);

    // The search over the whole year, next to grep counting the same text in the same file.
    {
        TfrmTrovaDDT trova(f);
        trova.CampoCriterio("txtCliente")->setText(QStringLiteral("cliente0"));
        const double cerca = Mediana(5, [&] { trova.btnCercaClick(); });
        const double grep = Mediana(5, [&] {
            QProcess p;
            p.start(QStringLiteral("grep"), {QStringLiteral("-c"), QStringLiteral("-a"), QStringLiteral("-i"),
                                             QStringLiteral("cliente0"), file});
            p.waitForFinished();
        });
        std::printf("search, %d lines:         %8.3f ms (grep -c: %.3f ms; aim: no more than twice)\n",
                    trova.lstRecords->count(), cerca, grep);
    }

    // The export of the year: the grid filled, then DDT.xls written.
    const double esporta = Mediana(3, [f] {
        TfrmExpDDT exp(f);
        exp.show();
        seam::PreparaRisposta(true);
        seam::PreparaRisposta(false);
        exp.cmdEsportaClick();
        exp.hide();
        seam::Boxes().clear();
    });
    std::printf("export of the year:          %8.3f ms (%.1f MB)\n", esporta,
                QFileInfo(cartella.filePath(QStringLiteral("DDT.xls"))).size() / 1e6);

    DistruggiFinestre();
    return 0;
}
