#include "archives/TrovaFornitori.h"

#include "archives/Fornitori.h"
#include "archives/Magazzino.h"
#include "archives/SchedaFornitore.h"
#include "common/Registro.h"

#include <QLineEdit>

TfrmTrovaFornitori::TfrmTrovaFornitori(QWidget* proprietario)
    : FinestraRicerca(proprietario, QStringLiteral("frmTrovaFornitori"),
                      QStringLiteral(" Trova fornitori in archivio"), kFileFornitori, SchedaFornitore(),
                      {
                          {"txtDitta", "Denominazione Ditta:", "Ditta"},
                          {"txtTitolare", "Titolare o responsabile:", "Titolare"},
                          {"txtPartitaIva", "Partita IVA:", "PartitaIva"},
                          {"txtCodFisc", "Codice fiscale:", "CodFisc"},
                          {"txtIndirizzoRes", "Via / Piazza e numero civico:", "IndirizzoRes"},
                          {"txtComuneRes", "Città:", "ComuneRes"},
                          {"txtArticoli", "Articoli forniti:", "Articoli"},
                          {"txtOfferte", "Offerte e sconti:", "Offerte"},
                          {"txtQuestioni", "Questioni in sospeso:", "Questioni"},
                          {"txtNote", "Note:", "Note"},
                      },
                      QStringLiteral("Riepilogo fornitori"))
{
}

QString TfrmTrovaFornitori::Riga(const Scheda& s, const char* ultimaColonna)
{
    return Colonna(s.Campo("Ditta"), 30) + QStringLiteral("  ") + Colonna(s.Campo("Titolare"), 30) +
           QStringLiteral("  Tel. ") + Colonna(s.Campo("Recapito"), 20) + QStringLiteral("  ") +
           s.Campo(ultimaColonna);
}

void TfrmTrovaFornitori::Consegna(const QString& modo, const Scheda& scheda, int numero)
{
    if (modo == QLatin1String("fornitori")) {
        Istanza<TfrmFornitori>(QStringLiteral("frmFornitori"))->CaricaScheda(scheda, numero);
    } else if (modo == QLatin1String("magazzino")) {
        // The product keeps its own record number: only its supplier block changes.
        auto* magazzino = Istanza<TfrmMagazzino>(QStringLiteral("frmMagazzino"));
        magazzino->txtFornitore->setText(scheda.Campo("Ditta"));
        magazzino->txtRecapiti->setText(scheda.Campo("Recapito"));
        magazzino->txtOrdine->setText(scheda.Campo("Ordine"));
    }
}
