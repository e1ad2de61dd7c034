/*
 * Collects the help topics of the windows and writes them out as a PDF manual. ArgomentiManuale
 * gathers each window's Guida, with one catalogue export topic per family. ScriviManuale turns the
 * list into HTML, lays it out with QTextDocument on A4 pages, and hands the finished PDF bytes to
 * ScriviFileAtomico in one piece.
 */
#include "shell/Manuale.h"

#include "archives/Clienti.h"
#include "archives/ExpClienti.h"
#include "archives/ExpFornitori.h"
#include "archives/ExpMagazzino.h"
#include "archives/Fornitori.h"
#include "archives/ImportaMagazzino.h"
#include "archives/Magazzino.h"
#include "calls/Chiamate.h"
#include "calls/ExpChiamate.h"
#include "calls/RiepilogoChiamate.h"
#include "catalogue/Catalogo.h"
#include "catalogue/ExpCat.h"
#include "common/Aspetto.h"
#include "ddt/DDT.h"
#include "ddt/ExpDDT.h"
#include "platform/FileAtomico.h"
#include "sales/ExpVendite.h"
#include "sales/FinestraVendita.h"
#include "sales/StampaVendita.h"
#include "sales/TrovaVendite.h"
#include "schedule/ExpScadenzario.h"
#include "schedule/Scadenzario.h"
#include "schedule/VistaScadenze.h"
#include "shell/Avvio.h"
#include "shell/MenuRiepilogo.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>

// In the order of the main window's tiles.
QList<ArgomentoGuida> ArgomentiManuale()
{
    QList<ArgomentoGuida> argomenti{TfrmAvvio::Guida(),        TfrmClienti::Guida(),      TfrmFornitori::Guida(),
            TfrmMagazzino::Guida(),    TfrmMenuRiepilogo::Guida(), TfrmExpClienti::Guida(),
            TfrmExpFornitori::Guida(), TfrmExpMagazzino::Guida(), TfrmCatalogo::Guida(),
            FinestraVendita::Guida(),  TfrmExpVendite::Guida(kContratti), TfrmExpVendite::Guida(kPreventivi),
            TfrmTrovaVendite::Guida(), StampaVendita::Guida(), TfrmImportaMagazzino::Guida()};
    // One export topic per family, in the order of kFamiglie, between the fixed topics and the
    // schedule ones.
    for (const FamigliaCatalogo& f : kFamiglie)
        argomenti << TfrmExpCat::Guida(f);
    argomenti << TfrmScadenzario::Guida() << TfrmExpScadenzario::Guida()
              << TfrmVistaScadenze::Guida(VistaScadenze::Imminenti) << TfrmVistaScadenze::Guida(VistaScadenze::Giorno)
              << TfrmChiamate::Guida() << TfrmRiepilogoChiamate::Guida() << TfrmExpChiamate::Guida();
    argomenti << TfrmDDT::Guida() << TfrmExpDDT::Guida();
    return argomenti;
}

void ScriviManuale(const QString& percorso)
{
    QString html = QStringLiteral("<h1>") + Aspetto::kNomeProgramma +
                   QStringLiteral("</h1><h2>Guida all'utilizzo del software</h2>");
    for (const ArgomentoGuida& a : ArgomentiManuale()) {
        // Titles and paragraphs are escaped, so a "<" or "&" in a guide text prints as written
        // instead of being read as markup.
        html += QStringLiteral("<h3>") + a.titolo.toHtmlEscaped() + QStringLiteral("</h3>");
        for (const QString& p : a.paragrafi)
            html += QStringLiteral("<p>") + p.toHtmlEscaped() + QStringLiteral("</p>");
    }
    QByteArray dati;
    QBuffer memoria(&dati);
    memoria.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&memoria);
        pdf.setTitle(Aspetto::kNomeProgramma + QStringLiteral(" - Guida all'utilizzo del software"));
        pdf.setCreator(Aspetto::kNomeProgramma);
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 20, 20, 20),
                                      QPageLayout::Millimeter));
        QTextDocument documento;
        documento.setDefaultFont(Aspetto::Carattere(11, false, Aspetto::Faccia::DejaVuSans));
        documento.setHtml(html);
        // print() splits the document into as many A4 pages as it needs within the 20 mm margins.
        documento.print(&pdf);
    }
    // A failure to write is not caught here and reaches the caller. The whole PDF is handed over
    // at once rather than written piece by piece.
    ScriviFileAtomico(percorso, dati);
}
