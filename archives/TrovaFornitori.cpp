/*
 * Supplier search dialog built on FinestraRicerca: the constructor hands the base the window name,
 * title, supplier archive file, record layout, the criteria boxes paired with the supplier
 * window's fields, and the summary title. Riga builds each result line and Consegna acts on the
 * chosen record according to the mode: it either loads it into the supplier window or copies three
 * of its fields into the product window.
 */
#include "archives/TrovaFornitori.h"

#include "archives/Fornitori.h"
#include "archives/Magazzino.h"
#include "archives/SchedaFornitore.h"
#include "common/Registro.h"

#include <QLineEdit>

TfrmTrovaFornitori::TfrmTrovaFornitori(QWidget* proprietario)
    : FinestraRicerca(proprietario, QStringLiteral("frmTrovaFornitori"),
                      QStringLiteral(" Trova fornitori in archivio"), kFileFornitori, SchedaFornitore(),
                      Criteri(TfrmFornitori::Campi(),
                              {{"txtDitta"}, {"txtTitolare"}, {"txtPartitaIva"}, {"txtCodFisc"},
                               {"txtIndirizzoRes"}, {"txtComuneRes"}, {"txtArticoli"}, {"txtOfferte"},
                               {"txtQuestioni"}, {"txtNote"}}),
                      QStringLiteral("Riepilogo fornitori"))
{
}

QString TfrmTrovaFornitori::Riga(const Scheda& s, const char* ultimaColonna)
{
    // Ditta and Titolare each take a 30-wide column and Recapito a 20-wide one; the last field is
    // appended without Colonna, so it runs as long as its text.
    return Colonna(s.Campo("Ditta"), 30) + QStringLiteral("  ") + Colonna(s.Campo("Titolare"), 30) +
           QStringLiteral("  Tel. ") + Colonna(s.Campo("Recapito"), 20) + QStringLiteral("  ") +
           s.Campo(ultimaColonna);
}

void TfrmTrovaFornitori::Consegna(const QString& modo, const Scheda& scheda, int numero)
{
    // A mode other than these two does nothing.
    if (modo == QLatin1String("fornitori")) {
        Istanza<TfrmFornitori>(QStringLiteral("frmFornitori"))->CaricaScheda(scheda, numero);
    } else if (modo == QLatin1String("magazzino")) {
        // The product keeps its own record number: only its supplier block changes.
        auto* magazzino = Istanza<TfrmMagazzino>(QStringLiteral("frmMagazzino"));
        // Each pair names a product-window text box and the supplier field copied into it, e.g.
        // txtFornitore receives Ditta.
        const std::pair<const char*, const char*> blocco[] = {
            {"txtFornitore", "Ditta"}, {"txtRecapiti", "Recapito"}, {"txtOrdine", "Ordine"}};
        // Only the boxes' text changes; nothing here writes the product archive.
        for (const auto& [campo, fornitore] : blocco)
            magazzino->Controllo<QLineEdit>(QLatin1String(campo))->setText(scheda.Campo(fornitore));
    }
}
