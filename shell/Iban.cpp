/*
 * Dialog that checks an IBAN: the shared frame with an edit of at most 27 characters, upper-cased
 * as it is typed, and a check that hands the trimmed text to Giudica together with IbanValido.
 */
#include "shell/Iban.h"

#include "common/Convenzioni.h"
#include "common/Testo.h"
#include "shell/ControlliCodici.h"

#include <QLineEdit>
#include <QPushButton>

TfrmIban::TfrmIban(QWidget* proprietario)
    : DialogoControllo(proprietario, QStringLiteral("frmIban"), QStringLiteral(" Controllo IBAN"),
                       QStringLiteral("Immettere l'IBAN e premere il pulsante di controllo."),
                       QStringLiteral(":/shell/immagini/controllo_iban.svg"), QStringLiteral("txtIban"),
                       kLunghezzaIban)
{
    txtIban = Campo();
    ForzaMaiuscolo(txtIban, Momento::Digitazione);
    CatenaInvio(txtIban, btnControlla);
}

void TfrmIban::btnControllaClick()
{
    // Only the outer blanks are removed here. A text whose inner blanks give it a length other
    // than 27 gets the length warning before IbanValido sees it.
    Giudica(Taglia(txtIban->text()), kLunghezzaIban,
            QStringLiteral("Attenzione: l'IBAN deve essere composto da 27 caratteri alfanumerici."), IbanValido,
            QStringLiteral("L'IBAN digitato è VALIDO."), QStringLiteral("Attenzione: l'IBAN digitato è ERRATO!"));
}
