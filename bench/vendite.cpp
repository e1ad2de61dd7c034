// The contract window over an archive of 5,000 contracts (about 100 MB): creating the window,
// loading a record, saving it, First and Last; the totals over fifty filled rows and one
// character typed into a row field.
// Run: build/bench_vendite
#include "platform/ComboEdit.h"
#include "sales/Contratti.h"
#include "sales/SchedaVendita.h"
#include "shell/Istanze.h"

#include "Misura.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

// Every field of every record filled, fifty rows each: the largest documents the archive holds.
void CreaArchivio(const QString& percorso, int quanti)
{
    ScriviArchivioAlterno(percorso, SchedaVendita(), quanti, "Numero", [](Scheda& s, int m) {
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
    });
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
    ProgrammaMisurato programma(argc, argv);
    CreaFinestre();

    const QString file = programma.File(QStringLiteral("Archivio_Contratti.pro"));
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
    MisuraComandi(f, 20);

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
