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
    ProgrammaMisurato programma(argc, argv);
    CreaFinestre();

    const QString archivio = programma.File(QStringLiteral("Archivio_Contratti.pro"));
    CreaArchivio(archivio);
    std::printf("archive: %d contracts, %.1f MB\n", kDocumenti, QFileInfo(archivio).size() / 1e6);
    FinestraVendita* w = frmContratti;

    // grep reads the file once from the page cache, as the search does after it.
    const double tempoGrep = MillisecondiGrep(QStringLiteral("Rossi"), archivio);
    {
        TfrmTrovaVendite trova(w, kContratti);
        trova.lblMemory->setText(QStringLiteral("contratti"));
        trova.show();
        trova.CampoCriterio("txtCognome")->setText(QStringLiteral("rossi"));
        const TempiRicerca r = MisuraRicerca(trova);
        std::printf("search \"rossi\" over %d contracts: %8.2f ms, %d lines (drawn after %.2f ms); grep -c: %.2f ms "
                    "(aim: no more than twice grep)\n",
                    kDocumenti, r.riempita, r.righe, r.disegnata, tempoGrep);
    }
    {
        TfrmTrovaVendite trova(w, kContratti);
        trova.show();
        const TempiRicerca r = MisuraRicerca(trova);
        std::printf("search listing all %d contracts:  %8.2f ms\n", r.righe, r.riempita);
    }
    {
        TfrmExpVendite esporta(w, kContratti);
        const TempiEsportazione e = MisuraEsportazione(esporta);
        std::printf("export of the %d contracts:       %8.2f ms written (%.2f MB), preview shown in %.2f ms\n",
                    kDocumenti, e.scritta, QFileInfo(programma.File(QStringLiteral("Contratti.xls"))).size() / 1e6,
                    e.mostrata);
    }
    DistruggiFinestre();
    return 0;
}
