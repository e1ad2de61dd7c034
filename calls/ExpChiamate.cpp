/*
 * Builds the register export window and two helpers that the call views share with it: the archive
 * path, and a filter that keeps only the records of the open year. Both helpers reach the single
 * frmChiamate instance, so their results follow the year that the menu last handed to that window.
 */
#include "calls/ExpChiamate.h"

#include "calls/Chiamate.h"
#include "calls/SchedaChiamata.h"
#include "common/Guida.h"
#include "common/Registro.h"
#include "common/Testo.h"

#include <QLabel>

QString ArchivioChiamate() { return Istanza<TfrmChiamate>(QStringLiteral("frmChiamate"))->PercorsoArchivio(); }

std::function<bool(const Scheda&)> ChiamateDellAnno()
{
    const QString anno = Taglia(Istanza<TfrmChiamate>(QStringLiteral("frmChiamate"))->lblAnnoRit->text());
    // The trimmed year is captured by value, so a filter built earlier keeps the year it saw even
    // if the menu later changes it.
    return [anno](const Scheda& s) { return s.Campo("Anno") == anno; };
}

TfrmExpChiamate::TfrmExpChiamate(QWidget* proprietario)
    : FinestraEsportazione(proprietario, QStringLiteral("frmExpChiamate"),
                           QStringLiteral(" Esportazione Registro chiamate in Microsoft Excel"), QString(),
                           SchedaChiamata(), QStringLiteral("Registro_Chiamate.xls"),
                           QStringLiteral("Registro Chiamate"), Guida(), ColonneChiamate(GrigliaChiamate::Registro),
                           kFinestraChiamate)
{
    RigheVuote(10);
}

// The grid is refilled at every show, so it reflects the archive and the year as they are at that
// moment.
void TfrmExpChiamate::FormShow() { Riempi(ArchivioChiamate(), ChiamateDellAnno()); }

const ArgomentoGuida& TfrmExpChiamate::Guida()
{
    static const ArgomentoGuida argomento =
        ArgomentoEsportazione(QStringLiteral("Esportazione Registro chiamate in Microsoft Excel"),
                              QStringLiteral("il Registro annuale delle chiamate"));
    return argomento;
}
