/*
 * Describes the customer archive's export. The column list, built mostly from the customer
 * window's own fields, is handed to the shared export window together with the archive path,
 * record layout, file name and help topic; that window does the reading and writing.
 */
#include "archives/ExpClienti.h"

#include "archives/Clienti.h"
#include "archives/SchedaCliente.h"
#include "platform/Cartella.h"
#include "common/Guida.h"

namespace {
// Birth data, the card's expiry, the call-back flag and the attachments stay out.
std::vector<FinestraEsportazione::Colonna> colonne()
{
    // The maker turns a control name of the customer window into a column; where a last text is
    // passed, as "Data rilascio", the column takes that text as its title instead.
    const auto campo = FinestraEsportazione::ColonneDi(TfrmClienti::Campi());
    // Built by hand because it joins two stored fields, surname then name, with one space: surname
    // A and name B give "A B". The residence column below does the same with commune and province.
    return {
        {"Cliente", 250, true,
         [](const Scheda& s) { return s.Campo("Cognome") + QLatin1Char(' ') + s.Campo("Nome"); }, "Cliente", 250},
        campo("txtDitta", 250, true, 250),
        campo("txtSesso", 100, true, 150),
        campo("txtRecapito", 200, true, 250),
        campo("txtIndirizzoRes", 250, true, 300, "Indirizzo di residenza"),
        {"Comune di residenza", 250, false,
         [](const Scheda& s) { return s.Campo("ComuneRes") + QLatin1Char(' ') + s.Campo("ProvRes"); },
         "Comune di residenza", 250},
        campo("txtCapRes", 100, true, 180),
        campo("txtTelCasa", 200, true, 250),
        campo("txtTelUff", 200, true, 250),
        campo("txtTelCel", 200, true, 250),
        campo("txtPec", 250, true, 250),
        campo("txtEmail", 250, true, 250),
        campo("txtCodFisc", 150, true, 250),
        campo("txtPartitaIva", 150, false, 250),
        campo("txtCarta", 250, true, 300),
        campo("txtIban", 250, false, 300),
        campo("txtTipoPat", 200, false, 250),
        campo("txtNumPat", 200, false, 200, "Numero documento"),
        campo("txtEnteRil", 250, true, 250, "Ente rilascio"),
        campo("txtDataRil", 180, false, 200, "Data rilascio"),
        campo("txtDataSca", 180, true, 200, "Data scadenza"),
        campo("txtConducente", 300, true, 350),
        campo("txtQuestioni", 300, false, 350),
        campo("txtNote", 350, false, 350),
        campo("txtCodiceDest", 160, false, 200, "Codice Destinatario"),
    };
}
}  // namespace

// Every setting of the export is fixed here, so the dialog needs nothing but its owner.
TfrmExpClienti::TfrmExpClienti(QWidget* proprietario)
    : FinestraEsportazione(proprietario, QStringLiteral("frmExpClienti"),
                           QStringLiteral(" Esporta archivio clienti in Microsoft Excel"), PercorsoDati(kFileClienti),
                           SchedaCliente(), QStringLiteral("Clienti.xls"), QStringLiteral("Riepilogo Clienti"), Guida(),
                           colonne())
{
}

// Built on the first call and returned by reference, so the constructor and any later caller share
// the one topic.
const ArgomentoGuida& TfrmExpClienti::Guida()
{
    static const ArgomentoGuida argomento =
        ArgomentoEsportazione(QStringLiteral("Esportazione archivio clienti in Microsoft Excel"),
                              QStringLiteral("i dati anagrafici di tutti i clienti"));
    return argomento;
}
