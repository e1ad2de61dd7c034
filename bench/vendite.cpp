// The contract window over an archive of 5,000 contracts (about 100 MB): creating the window,
// loading a record, saving it, First and Last; the totals over fifty filled rows and one
// character typed into a row field.
// Run: build/bench_vendite
#include "platform/Cartella.h"
#include "platform/ComboEdit.h"
#include "platform/Seam.h"
#include "sales/Contratti.h"
#include "sales/SchedaVendita.h"
#include "shell/Istanze.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QKeyEvent>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

double ms(const QElapsedTimer& t) { return t.nsecsElapsed() / 1e6; }

// Every field of every record filled, fifty rows each: the largest documents the archive holds.
void CreaArchivio(const QString& percorso, int quanti)
{
    QFile f(percorso);
    f.open(QIODevice::WriteOnly);
    const TracciatoScheda& t = SchedaVendita();
    // Two kinds of record taking turns, so that every load changes every field on screen.
    std::vector<Scheda> modelli;
    for (int m = 0; m < 2; ++m) {
        Scheda s(t);
        for (int k = 0; k < t.NumeroCampi(); ++k)
            s.ImpostaCampo(k, QStringLiteral("%1%2 ").arg(QLatin1String(t.Campo(k).nome)).arg(m).repeated(30));
        for (int r = 1; r <= kRigheVendita; ++r) {
            const QString nn = QStringLiteral("%1").arg(r, 2, 10, QLatin1Char('0'));
            for (const char* campo : {"Quant", "PrezzoUni", "PercSconto", "Imponibile", "PrezzoTot"})
                s.ImpostaCampo((QLatin1String(campo) + nn).toLatin1().constData(),
                               QStringLiteral("%1,5%2").arg(r).arg(m));
            s.ImpostaCampo(("PercIva" + nn).toLatin1().constData(), m ? QStringLiteral("10,00") : QStringLiteral("22,00"));
            s.ImpostaCampo(("Esenz" + nn).toLatin1().constData(), QString());
        }
        for (const char* campo : {"Prezzo", "Acconto", "Saldo", "AllImponibile", "AllImposta", "TotFattura"})
            s.ImpostaCampo(campo, QStringLiteral("1000,0%1").arg(m));
        modelli.push_back(s);
    }
    for (int i = 1; i <= quanti; ++i) {
        Scheda& s = modelli[size_t(i % 2)];
        s.ImpostaCampo("Numero", QString::number(i));
        f.write(s.Byte());
    }
}

// The median of several runs, in milliseconds.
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

// A key pressed and released in a field, as the keyboard delivers it.
void Tasto(QWidget* campo, int tasto, const QString& testo)
{
    QKeyEvent premuto(QEvent::KeyPress, tasto, Qt::NoModifier, testo);
    QKeyEvent rilasciato(QEvent::KeyRelease, tasto, Qt::NoModifier, testo);
    QCoreApplication::sendEvent(campo, &premuto);
    QCoreApplication::sendEvent(campo, &rilasciato);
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

    const QString file = cartella.filePath(QStringLiteral("Archivio_Contratti.pro"));
    CreaArchivio(file, 5000);
    std::printf("archive: 5,000 contracts, %.1f MB\n", QFileInfo(file).size() / 1e6);

    const double creazione = Mediana(5, [] { delete new TfrmContratti; });
    std::printf("window created:             %8.2f ms (aim: under 150 ms)\n", creazione);

    FinestraVendita* f = frmContratti;
    QElapsedTimer t;
    t.start();
    f->Show();
    std::printf("window shown (blank):       %8.2f ms\n", ms(t));
    QApplication::setActiveWindow(f);

    // Record 1 and record 5,000 are of different kinds: each command changes the whole screen.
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
    std::printf("First (mean):               %8.3f ms (aim: under 20 ms)\n", primo);
    std::printf("Last (mean):                %8.3f ms (aim: under 20 ms)\n", ultimo);
    int n = 2500;
    const double carica = Mediana(9, [f, &n] {
        f->lblPosizione->setText(QString::number(n++));
        f->cmdAvantiClick();
    });
    std::printf("load records 2501.. (Next):    %8.3f ms (aim: under 20 ms)\n", carica);
    const double salva = Mediana(9, [f] {
        f->cmdSalvaClick();
        if (seam::Boxes().size() != 1 || !seam::Boxes()[0].testo.startsWith(QStringLiteral("Le modifiche")))
            std::printf("save not done: %s\n", qPrintable(seam::Boxes().empty() ? QString() : seam::Boxes()[0].testo));
        seam::Boxes().clear();
    });
    std::printf("save it (totals included):  %8.3f ms (aim: under 20 ms)\n", salva);

    const double totali = Mediana(21, [f] { f->btnCalcolaTotFatturaClick(); });
    std::printf("totals over 50 filled rows: %8.3f ms (aim: under 5 ms)\n", totali);

    f->btnBeniClick();
    QLineEdit* quantita = f->righe[0].txtQuant;
    quantita->setFocus();
    quantita->setText(QStringLiteral("1"));
    // Each key finds the row computed: it empties the row's results and the grand total.
    std::vector<double> tempi;
    for (int i = 0; i < 21; ++i) {
        f->btnCalcolaTotFatturaClick();
        QElapsedTimer c;
        c.start();
        Tasto(quantita, Qt::Key_5, QStringLiteral("5"));
        tempi.push_back(ms(c));
        Tasto(quantita, Qt::Key_Backspace, QString());
    }
    std::sort(tempi.begin(), tempi.end());
    const double tasto = tempi[tempi.size() / 2];
    std::printf("one character in a row:     %8.3f ms (aim: under 1 ms)\n", tasto);

    DistruggiFinestre();
    return 0;
}
