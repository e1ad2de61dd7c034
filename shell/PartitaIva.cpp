/*
 * Builds the VAT-number check dialog on the shared DialogoControllo layout, with a field of
 * kLunghezzaPartitaIva digits, and judges the typed number through Giudica with PartitaIvaValida.
 */
#include "shell/PartitaIva.h"

#include "common/Convenzioni.h"
#include "common/Testo.h"
#include "shell/ControlliCodici.h"

#include <QLineEdit>
#include <QPushButton>

TfrmPartitaIva::TfrmPartitaIva(QWidget* proprietario)
    : DialogoControllo(proprietario, QStringLiteral("frmPartitaIva"), QStringLiteral(" Controllo partita IVA"),
                       QStringLiteral("Immettere il numero di partita IVA e premere il pulsante di controllo."),
                       QStringLiteral(":/shell/immagini/controllo_partitaiva.svg"), QStringLiteral("txtPartitaIva"),
                       kLunghezzaPartitaIva)
{
    txtPartitaIva = Campo();
    FiltroCifre(txtPartitaIva, btnControlla);
}

void TfrmPartitaIva::btnControllaClick()
{
    // The message for a valid number is built before Giudica runs, so UfficioIva is called on
    // every check, whether the number is valid or not.
    const QString numero = Maiuscolo(txtPartitaIva->text());
    Giudica(numero, kLunghezzaPartitaIva,
            QStringLiteral("Attenzione: la partita IVA deve essere composta da 11 caratteri numerici."),
            PartitaIvaValida,
            QStringLiteral("Il numero di partita IVA digitato risulta VALIDO.\r\n\r\nE' stato rilasciato "
                           "dall'Ufficio IVA del Comune di ") +
                UfficioIva(numero) + QStringLiteral("."),
            QStringLiteral("Attenzione: il numero di partita IVA digitato risulta ERRATO!\r\n\r\nNon è quindi "
                           "possibile fornire informazioni relative all'Ufficio IVA che lo ha rilasciato."));
}
