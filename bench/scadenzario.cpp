// The schedule with a year of 20,000 entries: the deadline scan when the window is shown
// (aim: under 100 ms) and the search over the year next to grep -c (aim: at most twice grep).
// Run: build/bench_scadenzario
#include "platform/Orologio.h"
#include "schedule/Scadenzario.h"
#include "schedule/SchedaScadenza.h"
#include "schedule/TrovaScadenzario.h"
#include "shell/Istanze.h"

#include "Misura.h"

#include <QLineEdit>
#include <QPushButton>

namespace {
const char* kContatti[] = {"Rossi", "Bianchi", "Verdi", "Esposito", "Romano", "Colombo", "Ricci", "Marino"};
}  // namespace

int main(int argc, char** argv)
{
    ProgrammaMisurato programma(argc, argv);
    const int anno = Oggi().year();
    const QString file = programma.File(QString::number(anno) + ".sca");
    {
        QFile f(file);
        f.open(QIODevice::WriteOnly);
        Scheda s(SchedaScadenza());
        for (int i = 0; i < 20000; ++i) {
            const QDate d = QDate(anno, 1, 1).addDays(i % 365);
            s.ImpostaCampo("Giorno", d.toString("dd"));
            s.ImpostaCampo("Mese", "Marzo");
            s.ImpostaCampo("Anno", QString::number(anno));
            s.ImpostaCampo("Data", d.toString("dd/MM/yyyy"));
            s.ImpostaCampo("Ora", "09:30");
            s.ImpostaCampo("GiorniAvviso", QString::number(i % 4));
            s.ImpostaCampo("NomeContatto", QStringLiteral("%1 %2").arg(kContatti[i % 8]).arg(i));
            s.ImpostaCampo("Causale", QStringLiteral("Rata numero %1 del contratto di arredo").arg(i));
            s.ImpostaCampo("Note", QStringLiteral("Pagamento concordato con l'agente di zona %1").arg(i % 50));
            s.ImpostaCampo("Importo", "120,00");
            f.write(s.Byte());
        }
    }
    CreaFinestre();
    QElapsedTimer t;
    t.start();
    frmScadenzario->Show();
    std::printf("window shown with the deadline scan of 20000 entries: %7.2f ms (aim: under 100 ms)\n", ms(t));

    frmScadenzario->txtAnno->setText(QString::number(anno));
    frmScadenzario->btnApri->click();
    {   // the dialog goes before the windows that own it
        TfrmTrovaScadenzario trova(frmScadenzario);
        RicercaAccantoAGrep(trova, QStringLiteral("Scadenzario"), "txtPagatore", "contact", file);
    }
    DistruggiFinestre();
    return 0;
}
