/*
 * Dialog that checks an Italian fiscal code. The base dialog supplies the field and the button.
 * The check passes the upper-cased text, the required length, the messages and CodiceFiscaleValido
 * to Giudica, which gives the verdict.
 */
#include "shell/CodFisc.h"

#include "common/Convenzioni.h"
#include "common/Testo.h"
#include "shell/ControlliCodici.h"

#include <QLineEdit>
#include <QPushButton>

TfrmCodFisc::TfrmCodFisc(QWidget* proprietario)
    : DialogoControllo(proprietario, QStringLiteral("frmCodFisc"), QStringLiteral(" Controllo codice fiscale"),
                       QStringLiteral("Immettere il codice fiscale e premere il pulsante di controllo."),
                       QStringLiteral(":/shell/immagini/controllo_codfisc.svg"), QStringLiteral("txtCodFisc"),
                       kLunghezzaCodiceFiscale)
{
    // Letters are forced to upper case as they are typed, and Enter in the field moves on to the
    // check button.
    txtCodFisc = Campo();
    ForzaMaiuscolo(txtCodFisc, Momento::Digitazione);
    CatenaInvio(txtCodFisc, btnControlla);
}

void TfrmCodFisc::btnControllaClick()
{
    // The text is upper-cased again here, because CodiceFiscaleValido accepts only digits and the
    // capital letters A to Z.
    Giudica(Maiuscolo(txtCodFisc->text()), kLunghezzaCodiceFiscale,
            QStringLiteral("Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici."),
            CodiceFiscaleValido, QStringLiteral("Il codice fiscale digitato è VALIDO."),
            QStringLiteral("Attenzione: il codice fiscale digitato è ERRATO."));
}
