// The contract search over 5,000 contracts (about 100 MB) next to grep -c over the same file,
// the search listing them all, and the export of the whole archive.
// Run: build/bench_vendite_satelliti
#include "sales/Contratti.h"
#include "sales/ExpVendite.h"
#include "sales/SchedaVendita.h"
#include "sales/TrovaVendite.h"
#include "shell/Istanze.h"

#include "Misura.h"

#include <QFileInfo>
#include <QLineEdit>

namespace {

constexpr int kDocumenti = 5000;

// Full header fields and fifty full rows; one contract in ten is of a customer "Rossi".
void CreaArchivio(const QString& percorso)
{
    ScriviArchivioPieno(percorso, SchedaVendita(), kDocumenti, [](Scheda& s, int i) {
        s.ImpostaCampo("Numero", QString::number(i));
        s.ImpostaCampo("Cognome", i % 10 ? QStringLiteral("Bianchi %1").arg(i) : QStringLiteral("Rossi %1").arg(i));
    });
}

}  // namespace

int main(int argc, char** argv)
{
    ProgrammaMisurato programma(argc, argv);
    CreaFinestre();

    const QString archivio = programma.File(QStringLiteral("Archivio_Contratti.pro"));
    CreaArchivio(archivio);
    std::printf("archive: %d contracts, %.1f MB\n", kDocumenti, QFileInfo(archivio).size() / 1e6);
    FinestraVendita* w = frmContratti;

    // grep reads the file once from the page cache, as the search does after it.
    const double tempoGrep = MillisecondiGrep(QStringLiteral("Rossi"), archivio);
    MisuraRicercheEdEsportazione<TfrmTrovaVendite, TfrmExpVendite>(
        w, QStringLiteral("contratti"), "txtCognome", "rossi", tempoGrep, kDocumenti, "contracts",
        programma.File(QStringLiteral("Contratti.xls")), kContratti);
    DistruggiFinestre();
    return 0;
}
