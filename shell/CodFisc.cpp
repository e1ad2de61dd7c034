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
    txtCodFisc = Campo();
    ForzaMaiuscolo(txtCodFisc, Momento::Digitazione);
    CatenaInvio(txtCodFisc, btnControlla);
}

void TfrmCodFisc::btnControllaClick()
{
    const QString codice = Maiuscolo(txtCodFisc->text());
    if (codice.size() != kLunghezzaCodiceFiscale) {
        Avverti(QStringLiteral("Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici."));
        return;
    }
    if (CodiceFiscaleValido(codice))
        Verdetto(QStringLiteral("Il codice fiscale digitato è VALIDO."), TipoAvviso::Informazione);
    else
        Verdetto(QStringLiteral("Attenzione: il codice fiscale digitato è ERRATO."), TipoAvviso::Avviso);
}
