/*
 * Dialog that checks a credit-card number. The base dialog builds the prompt, the picture, the
 * entry field and the check button, and this class adds input filtering on the field. The check
 * asks TipoCarta for the Luhn result and the card type, then asks MarcaCarta for the brand. An
 * invalid number gets a warning and leaves the dialog open; a valid one is reported with its
 * brand, and the dialog closes.
 */
#include "shell/Carta.h"

#include "common/Convenzioni.h"
#include "common/Testo.h"
#include "shell/ControlliCodici.h"

#include <QLineEdit>
#include <QPushButton>

TfrmCarta::TfrmCarta(QWidget* proprietario)
    : DialogoControllo(proprietario, QStringLiteral("frmCarta"), QStringLiteral(" Controllo carta di credito"),
                       QStringLiteral("Immettere il numero di carta di credito e premere il pulsante di controllo."),
                       QStringLiteral(":/shell/immagini/controllo_carta.svg"), QStringLiteral("txtNumero"),
                       kLunghezzaCarta)
{
    // Campo returns the entry field that the base dialog built under the name txtNumero, with
    // kLunghezzaCarta as its limit.
    txtNumero = Campo();
    ForzaMaiuscolo(txtNumero, Momento::Digitazione);
    FiltroCifre(txtNumero, btnControlla);
}

void TfrmCarta::btnControllaClick()
{
    const QString numero = Taglia(txtNumero->text());
    if (numero.isEmpty()) {
        Avverti(QStringLiteral("Attenzione: immettere il numero di carta di credito prima di premere il pulsante di "
                               "controllo."));
        return;
    }
    const QString errato = QStringLiteral("Attenzione: il numero digitato risulta ERRATO!\r\n\r\nNon è quindi possibile "
                                          "fornire informazioni relative al tipo di carta di credito.");
    // TipoCarta reads the untrimmed text and keeps only its digits. It returns 0 when the Luhn
    // check fails, and first digits 3 to 6 give types 1 to 4, so a number starting with 7 gives 5
    // and is also reported as wrong.
    const int tipo = TipoCarta(txtNumero->text());
    if (tipo < 1 || tipo > 4) {
        Verdetto(errato, TipoAvviso::Avviso);
        return;
    }
    // A number beginning with 3 whose prefix the table does not know passes without a word.
    const QString marca = MarcaCarta(tipo, numero);
    if (!marca.isEmpty())
        MostraAvviso(QStringLiteral("Il numero di carta di credito ") + numero +
                         QStringLiteral(" risulta valido.\r\n\r\nLa carta di credito è del tipo ") + marca +
                         QStringLiteral("."),
                     TipoAvviso::Informazione);
    Close();
}
