// The call register with a year of 20,000 calls: the yearly view filled when shown, and the
// search over the year next to grep -c (aim: at most twice grep).
// Run: build/bench_chiamate
#include "calls/Chiamate.h"
#include "calls/MenuChiamate.h"
#include "calls/RiepilogoChiamate.h"
#include "calls/SchedaChiamata.h"
#include "calls/TrovaChiamate.h"
#include "shell/Istanze.h"

#include "Chiamate.h"
#include "Misura.h"

#include <QAbstractItemModel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace {
const char* kClienti[] = {"Rossi", "Bianchi", "Verdi", "Esposito", "Romano", "Colombo", "Ricci", "Marino"};
}  // namespace

int main(int argc, char** argv)
{
    ProgrammaMisurato programma(argc, argv);
    const QString file = programma.File("2025.tel");
    ScriviChiamate(file, 20000, [](int i) { return QStringLiteral("%1 %2").arg(kClienti[i % 8]).arg(i); });
    CreaFinestre();
    frmMenuChiamate->Show();
    frmMenuChiamate->txtAnnoPreventivi->setText("2025");
    frmMenuChiamate->btnApriPreventiviClick();
    {   // the dialogs go before the windows that own them
        QElapsedTimer t;
        t.start();
        TfrmRiepilogoChiamate annuale(frmChiamate, RiepilogoChiamate::Annuale);
        annuale.show();
        std::printf("yearly view of 20000 calls, built and filled: %7.2f ms, %d rows\n", ms(t),
                    annuale.grdRecords->model()->rowCount());
        annuale.hide();

        TfrmTrovaChiamate trova(frmChiamate);
        RicercaAccantoAGrep(trova, QStringLiteral("chiamate"), "txtCliente", "customer", file);
    }
    DistruggiFinestre();
    return 0;
}
