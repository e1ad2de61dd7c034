// The DDT window over a year of 5,000 DDTs: First and Last, loading a record, saving it, a
// totals pass over thirty filled rows; the search over the year next to grep, and its export.
// Run: build/bench_ddt
#include "ddt/DDT.h"
#include "ddt/ExpDDT.h"
#include "ddt/TrovaDDT.h"
#include "common/FinestraEsportazione.h"
#include "ddt/SchedaDDT.h"
#include "shell/Istanze.h"

#include "Misura.h"

#include <QFileInfo>
#include <QLineEdit>

namespace {

// Every field filled, thirty rows each, in two kinds taking turns.
void CreaArchivio(const QString& percorso, int quanti)
{
    ScriviArchivioAlterno(percorso, SchedaDDT(), quanti, "NumFatt", [](Scheda& s, int m) {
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
    });
}

}  // namespace

int main(int argc, char** argv)
{
    ProgrammaMisurato programma(argc, argv);
    CreaFinestre();

    const QString file = programma.File(QStringLiteral("2025.ddt"));
    CreaArchivio(file, 5000);
    std::printf("archive: 5,000 DDTs, %.1f MB\n", QFileInfo(file).size() / 1e6);

    TfrmDDT* f = frmDDT;
    f->lblFile->setText(file);
    f->Show();
    QApplication::setActiveWindow(f);

    MisuraComandi(f, 10);
    const double totali = Mediana(21, [f] { f->cmdCalcolaClick(); });
    std::printf("totals over 30 filled rows:  %8.3f ms (aim: under 2 ms)\n", totali);

    // The search over the whole year, next to grep counting the same text in the same file.
    {
        TfrmTrovaDDT trova(f);
        trova.CampoCriterio("txtCliente")->setText(QStringLiteral("cliente0"));
        const double cerca = Mediana(5, [&] { trova.btnCercaClick(); });
        const double grep = Mediana(5, [&] { MillisecondiGrep(QStringLiteral("cliente0"), file, true); });
        std::printf("search, %d lines:         %8.3f ms (grep -c: %.3f ms; aim: no more than twice)\n",
                    trova.lstRecords->count(), cerca, grep);
    }

    // The export of the year: the grid filled, then DDT.xls written.
    const double esporta = Mediana(3, [f] {
        TfrmExpDDT exp(f);
        MisuraEsportazione(exp);
        exp.hide();
        seam::Boxes().clear();
    });
    std::printf("export of the year:          %8.3f ms (%.1f MB)\n", esporta,
                QFileInfo(programma.File(QStringLiteral("DDT.xls"))).size() / 1e6);

    DistruggiFinestre();
    return 0;
}
