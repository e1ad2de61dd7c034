#pragma once
// What the benchmarks share: the program on a fresh data folder, the clock in milliseconds,
// medians, an archive of records that take turns, and the timings of a record window's
// commands, of a search dialog and of an export.
#include "Grep.h"
#include "common/Archivio.h"
#include "platform/Cartella.h"
#include "platform/Seam.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

inline double ms(const QElapsedTimer& t) { return t.nsecsElapsed() / 1e6; }

// The median of several runs, in milliseconds.
inline double Mediana(int volte, const std::function<void()>& lavoro)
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

// The mean and the worst of several runs, in milliseconds; `prima` readies run i untimed.
struct MediaPeggiore {
    double media = 0;
    double peggiore = 0;
};
inline MediaPeggiore MediaEPeggiore(int volte, const std::function<void(int)>& prima,
                                    const std::function<void()>& lavoro)
{
    MediaPeggiore m;
    for (int i = 0; i < volte; ++i) {
        prima(i);
        QElapsedTimer t;
        t.start();
        lavoro();
        const double tempo = ms(t);
        m.media += tempo / volte;
        m.peggiore = std::max(m.peggiore, tempo);
    }
    return m;
}

// Offscreen where there is no display; set before the application object exists.
struct SchermoDiMisura {
    SchermoDiMisura()
    {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
    }
};

// The program on an empty data folder of its own; a modal nobody expected is printed, never shown.
class ProgrammaMisurato : SchermoDiMisura {
public:
    ProgrammaMisurato(int& argc, char** argv) : app(argc, argv)
    {
        ImpostaCartellaDati(cartella.path());
        seam::Attiva([](const QString& cosa) { std::printf("unexpected: %s\n", qPrintable(cosa)); });
    }
    QString File(const QString& nome) const { return cartella.filePath(nome); }

    QApplication app;
    QTemporaryDir cartella;
};

// An archive of `quanti` records as wide as they get: every field holds its own name thirty
// times, then `ciascuna` writes record i's own fields (i from 1).
inline void ScriviArchivioPieno(const QString& percorso, const TracciatoScheda& t, int quanti,
                                const std::function<void(Scheda&, int i)>& ciascuna)
{
    QFile f(percorso);
    if (!f.open(QIODevice::WriteOnly)) {
        std::printf("cannot write %s\n", qPrintable(percorso));
        return;
    }
    Scheda s(t);
    for (int k = 0; k < t.NumeroCampi(); ++k)
        s.ImpostaCampo(k, QStringLiteral("%1 ").arg(QLatin1String(t.Campo(k).nome)).repeated(30));
    for (int i = 1; i <= quanti; ++i) {
        ciascuna(s, i);
        f.write(s.Byte());
    }
}

// An archive of records of two kinds taking turns, so that each load changes every field on
// screen: every field holds its own name and the kind, thirty times; `completa` fills the rest
// of each kind; each record then gets its number.
inline void ScriviArchivioAlterno(const QString& percorso, const TracciatoScheda& t, int quanti, const char* numero,
                                  const std::function<void(Scheda&, int tipo)>& completa)
{
    QFile f(percorso);
    if (!f.open(QIODevice::WriteOnly)) {
        std::printf("cannot write %s\n", qPrintable(percorso));
        return;
    }
    std::vector<Scheda> modelli;
    for (int m = 0; m < 2; ++m) {
        Scheda s(t);
        for (int k = 0; k < t.NumeroCampi(); ++k)
            s.ImpostaCampo(k, QStringLiteral("%1%2 ").arg(QLatin1String(t.Campo(k).nome)).arg(m).repeated(30));
        completa(s, m);
        modelli.push_back(s);
    }
    for (int i = 1; i <= quanti; ++i) {
        Scheda& s = modelli[size_t(i % 2)];
        s.ImpostaCampo(numero, QString::number(i));
        f.write(s.Byte());
    }
}

// A record window's commands over an archive of 5,000: First and Last (means of nine), Next
// from record 2501 on and Save (medians of nine); a save must answer that it saved.
template <class Finestra>
void MisuraComandi(Finestra* f, int obiettivo)
{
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
    std::printf("First (mean):                %8.3f ms (aim: under %d ms)\n", primo, obiettivo);
    std::printf("Last (mean):                 %8.3f ms (aim: under %d ms)\n", ultimo, obiettivo);
    int n = 2500;
    const double carica = Mediana(9, [f, &n] {
        f->lblPosizione->setText(QString::number(n++));
        f->cmdAvantiClick();
    });
    std::printf("load records 2501.. (Next):  %8.3f ms (aim: under %d ms)\n", carica, obiettivo);
    const double salva = Mediana(9, [f] {
        f->cmdSalvaClick();
        if (seam::Boxes().size() != 1 || !seam::Boxes()[0].testo.startsWith(QStringLiteral("Le modifiche")))
            std::printf("save not done: %s\n", qPrintable(seam::Boxes().empty() ? QString() : seam::Boxes()[0].testo));
        seam::Boxes().clear();
    });
    std::printf("save it (totals included):   %8.3f ms (aim: under %d ms)\n", salva, obiettivo);
}

// A search dialog's search: the list filled, then drawn on screen.
struct TempiRicerca {
    double riempita = 0;
    double disegnata = 0;
    int righe = 0;
};

template <class Trova>
TempiRicerca MisuraRicerca(Trova& trova)
{
    QElapsedTimer t;
    t.start();
    trova.btnCercaClick();
    TempiRicerca r;
    r.riempita = ms(t);
    QApplication::processEvents();
    r.disegnata = ms(t);
    r.righe = trova.lstRecords->count();
    return r;
}

// A search over a yearly archive for "rossi" in the criterion `criterio`, opened in `modo`,
// printed next to grep -c counting "Rossi" in the same file.
template <class Trova>
void RicercaAccantoAGrep(Trova& trova, const QString& modo, const char* criterio, const char* chi,
                         const QString& file)
{
    trova.lblMemory->setText(modo);
    trova.CampoCriterio(criterio)->setText(QStringLiteral("rossi"));
    const TempiRicerca r = MisuraRicerca(trova);
    const double tempoGrep = MillisecondiGrep(QStringLiteral("Rossi"), file);
    std::printf("search for a %s over the year: %7.2f ms, %d found (aim: within 2x grep)\n", chi, r.riempita,
                r.righe);
    std::printf("grep -c over the same file:          %7.2f ms\n", tempoGrep);
}

// An export dialog shown (its preview filled), then its file written, the questions answered.
struct TempiEsportazione {
    double mostrata = 0;
    double scritta = 0;
};

template <class Esporta>
TempiEsportazione MisuraEsportazione(Esporta& esporta)
{
    TempiEsportazione e;
    QElapsedTimer t;
    t.start();
    esporta.show();
    e.mostrata = ms(t);
    seam::PreparaRisposta(true);
    seam::PreparaRisposta(false);
    t.restart();
    esporta.cmdEsportaClick();
    e.scritta = ms(t);
    return e;
}

// What an archive of `quante` records costs beyond its window: the search for `testo` in the
// criterion `criterio` next to grep's time, the search listing every record, and the export
// written to `fileExcel` with its preview. The dialogs are made over `finestra` with `argomenti`.
template <class Trova, class Esporta, class Finestra, class... Argomenti>
void MisuraRicercheEdEsportazione(Finestra* finestra, const QString& modo, const char* criterio, const char* testo,
                                  double tempoGrep, int quante, const char* cosa, const QString& fileExcel,
                                  const Argomenti&... argomenti)
{
    {
        Trova trova(finestra, argomenti...);
        trova.lblMemory->setText(modo);
        trova.show();
        trova.CampoCriterio(criterio)->setText(QString::fromUtf8(testo));
        const TempiRicerca r = MisuraRicerca(trova);
        std::printf("search \"%s\" over %d %s: %8.2f ms, %d lines (drawn after %.2f ms); grep -c: %.2f ms "
                    "(aim: no more than twice grep)\n",
                    testo, quante, cosa, r.riempita, r.righe, r.disegnata, tempoGrep);
        trova.CampoCriterio(criterio)->clear();
    }
    {
        Trova trova(finestra, argomenti...);
        trova.show();
        const TempiRicerca r = MisuraRicerca(trova);
        std::printf("search listing all %d %s:  %8.2f ms\n", r.righe, cosa, r.riempita);
    }
    Esporta esporta(finestra, argomenti...);
    const TempiEsportazione e = MisuraEsportazione(esporta);
    std::printf("export of the %d %s:       %8.2f ms written (%.2f MB), preview shown in %.2f ms\n", quante, cosa,
                e.scritta, QFileInfo(fileExcel).size() / 1e6, e.mostrata);
}
