#include "archives/ExpClienti.h"

#include "archives/SchedaCliente.h"
#include "platform/Cartella.h"
#include "common/Guida.h"

namespace {
// Birth data, the card's expiry, the call-back flag and the attachments stay out.
std::vector<FinestraEsportazione::Colonna> colonne()
{
    const auto campo = &FinestraEsportazione::Campo;
    return {
        {"Cliente", 250, true,
         [](const Scheda& s) { return s.Campo("Cognome") + QLatin1Char(' ') + s.Campo("Nome"); }, "Cliente", 250},
        {"Denominazione Ditta", 250, true, campo("Ditta"), "Denominazione Ditta", 250},
        {"Sesso", 100, true, campo("Sesso"), "Sesso", 150},
        {"Telefono preferenziale", 200, true, campo("Recapito"), "Telefono preferenziale", 250},
        {"Indirizzo di residenza", 250, true, campo("IndirizzoRes"), "Indirizzo di residenza", 300},
        {"Comune di residenza", 250, false,
         [](const Scheda& s) { return s.Campo("ComuneRes") + QLatin1Char(' ') + s.Campo("ProvRes"); },
         "Comune di residenza", 250},
        {"CAP", 100, true, campo("CapRes"), "CAP", 180},
        {"Tel. casa", 200, true, campo("TelCasa"), "Tel. casa", 250},
        {"Tel. ufficio", 200, true, campo("TelUff"), "Tel. ufficio", 250},
        {"Tel. cellulare", 200, true, campo("TelCel"), "Tel. cellulare", 250},
        {"Indirizzo PEC", 250, true, campo("Pec"), "Indirizzo PEC", 250},
        {"E-mail", 250, true, campo("Email"), "E-mail", 250},
        {"Codice fiscale", 150, true, campo("CodFisc"), "Codice fiscale", 250},
        {"Partita IVA", 150, false, campo("PartitaIva"), "Partita IVA", 250},
        {"Carta di credito n.", 250, true, campo("Carta"), "Carta di credito n.", 300},
        {"IBAN", 250, false, campo("Iban"), "IBAN", 300},
        {"Tipo documento", 200, false, campo("TipoDoc"), "Tipo documento", 250},
        {"Numero documento", 200, false, campo("NumDoc"), "Numero documento", 200},
        {"Ente rilascio", 250, true, campo("EnteRil"), "Ente rilascio", 250},
        {"Data rilascio", 180, false, campo("DataRil"), "Data rilascio", 200},
        {"Data scadenza", 180, true, campo("DataSca"), "Data scadenza", 200},
        {"Prodotti e servizi di interesse", 300, true, campo("ProdottiInteresse"), "Prodotti e servizi di interesse",
         350},
        {"Questioni in sospeso", 300, false, campo("Questioni"), "Questioni in sospeso", 350},
        {"Note", 350, false, campo("Note"), "Note", 350},
        {"Codice Destinatario", 160, false, campo("CodiceDest"), "Codice Destinatario", 200},
    };
}
}  // namespace

TfrmExpClienti::TfrmExpClienti(QWidget* proprietario)
    : FinestraEsportazione(proprietario, QStringLiteral("frmExpClienti"),
                           QStringLiteral(" Esporta archivio clienti in Microsoft Excel"), PercorsoDati(kFileClienti),
                           SchedaCliente(), QStringLiteral("Clienti.xls"), QStringLiteral("Riepilogo Clienti"), Guida(),
                           colonne())
{
}

const ArgomentoGuida& TfrmExpClienti::Guida()
{
    static const ArgomentoGuida argomento =
        ArgomentoEsportazione(QStringLiteral("Esportazione archivio clienti in Microsoft Excel"),
                              QStringLiteral("i dati anagrafici di tutti i clienti"));
    return argomento;
}
