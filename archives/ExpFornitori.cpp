#include "archives/ExpFornitori.h"

#include "archives/SchedaFornitore.h"
#include "platform/Cartella.h"
#include "common/Guida.h"

namespace {
// The call-back flag and the attachments stay out.
std::vector<FinestraEsportazione::Colonna> colonne()
{
    const auto campo = &FinestraEsportazione::Campo;
    return {
        {"Denominazione Ditta", 250, true, campo("Ditta"), "Denominazione Ditta", 250},
        {"Titolare o responsabile", 250, true, campo("Titolare"), "Titolare o responsabile", 250},
        {"Telefono preferenziale", 200, true, campo("Recapito"), "Telefono preferenziale", 250},
        {"Indirizzo", 250, true, campo("IndirizzoRes"), "Indirizzo", 300},
        {"Città", 250, false,
         [](const Scheda& s) { return s.Campo("ComuneRes") + QLatin1Char(' ') + s.Campo("ProvRes"); }, "Città", 250},
        {"CAP", 100, false, campo("CapRes"), "CAP", 150},
        {"Modalità di pagamento", 250, true, campo("Pagamento"), "Modalità di pagamento", 250},
        {"Tel. casa", 200, true, campo("TelCasa"), "Tel. casa", 250},
        {"Tel. ufficio", 200, true, campo("TelUff"), "Tel. ufficio", 250},
        {"Tel. cellulare", 200, true, campo("TelCel"), "Tel. cellulare", 250},
        {"Fax", 200, true, campo("Fax"), "Fax", 250},
        {"E-mail", 250, true, campo("Email"), "E-mail", 250},
        {"Codice fiscale", 150, true, campo("CodFisc"), "Codice fiscale", 250},
        {"Partita IVA", 150, false, campo("PartitaIva"), "Partita IVA", 250},
        {"Carta di credito n.", 250, true, campo("Carta"), "Carta di credito n.", 300},
        {"Scadenza", 160, false, campo("ScadeCarta"), "Scadenza", 150},
        {"IBAN", 250, false, campo("Iban"), "IBAN", 300},
        {"Articoli forniti", 300, false, campo("Articoli"), "Articoli forniti", 300},
        {"Offerte e sconti", 300, false, campo("Offerte"), "Offerte e sconti", 300},
        {"Modalità di ordine merce", 250, true, campo("Ordine"), "Modalità di ordine merce", 300},
        {"Questioni in sospeso", 300, false, campo("Questioni"), "Questioni in sospeso", 300},
        {"Note", 350, false, campo("Note"), "Note", 300},
    };
}
}  // namespace

TfrmExpFornitori::TfrmExpFornitori(QWidget* proprietario)
    : FinestraEsportazione(proprietario, QStringLiteral("frmExpFornitori"),
                           QStringLiteral(" Esporta archivio Fornitori in Microsoft Excel"),
                           PercorsoDati(kFileFornitori), SchedaFornitore(), QStringLiteral("Fornitori.xls"),
                           QStringLiteral("Riepilogo Fornitori"), Guida(), colonne())
{
}

const ArgomentoGuida& TfrmExpFornitori::Guida()
{
    static const ArgomentoGuida argomento =
        ArgomentoEsportazione(QStringLiteral("Esportazione archivio fornitori in Microsoft Excel"),
                              QStringLiteral("i dati anagrafici di tutti i fornitori"));
    return argomento;
}

void ApriEsportazioneFornitori(QWidget* proprietario)
{
    TfrmExpFornitori dlg(proprietario);
    MostraModale(&dlg);
}
