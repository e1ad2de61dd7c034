/*
 * Describes the supplier archive's export and the command that opens it. The column list is taken
 * from the supplier window's fields and handed to the shared export window with the archive path,
 * layout, file name and help topic.
 */
#include "archives/ExpFornitori.h"

#include "archives/Fornitori.h"
#include "archives/SchedaFornitore.h"
#include "platform/Cartella.h"
#include "common/Guida.h"

namespace {
// The call-back flag and the attachments stay out.
std::vector<FinestraEsportazione::Colonna> colonne()
{
    // The supplier window's field list is the same object the supplier window builds its controls
    // from, so a control renamed there must be renamed here too.
    const auto campo = FinestraEsportazione::ColonneDi(TfrmFornitori::Campi());
    // The city column is built by hand because it joins commune and province with one space rather
    // than showing one stored field.
    return {
        campo("txtDitta", 250, true, 250),
        campo("txtTitolare", 250, true, 250),
        campo("txtRecapito", 200, true, 250),
        campo("txtIndirizzoRes", 250, true, 300, "Indirizzo"),
        {"Città", 250, false,
         [](const Scheda& s) { return s.Campo("ComuneRes") + QLatin1Char(' ') + s.Campo("ProvRes"); }, "Città", 250},
        campo("txtCapRes", 100, false, 150),
        campo("txtPagamento", 250, true, 250),
        campo("txtTelCasa", 200, true, 250),
        campo("txtTelUff", 200, true, 250),
        campo("txtTelCel", 200, true, 250),
        campo("txtFax", 200, true, 250),
        campo("txtEmail", 250, true, 250),
        campo("txtCodFisc", 150, true, 250),
        campo("txtPartitaIva", 150, false, 250),
        campo("txtCarta", 250, true, 300),
        campo("txtScadeCarta", 160, false, 150),
        campo("txtIban", 250, false, 300),
        campo("txtArticoli", 300, false, 300),
        campo("txtOfferte", 300, false, 300),
        campo("txtOrdine", 250, true, 300),
        campo("txtQuestioni", 300, false, 300),
        campo("txtNote", 350, false, 300),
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

// Built once on the first call; every caller gets the same object.
const ArgomentoGuida& TfrmExpFornitori::Guida()
{
    static const ArgomentoGuida argomento =
        ArgomentoEsportazione(QStringLiteral("Esportazione archivio fornitori in Microsoft Excel"),
                              QStringLiteral("i dati anagrafici di tutti i fornitori"));
    return argomento;
}

// The dialog lives on this function's stack, so it is destroyed as soon as MostraModale returns.
// The supplier window holds a pointer to this function as its export command.
void ApriEsportazioneFornitori(QWidget* proprietario)
{
    TfrmExpFornitori dlg(proprietario);
    MostraModale(&dlg);
}
