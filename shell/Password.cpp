/*
 * Implements the login window and the reading of the stored password. OK compares the typed text
 * with the password read from the data file unins000.dll through PasswordMemorizzata, which passes
 * the decoded value through a hidden label and clears the label before returning. A match shows
 * the frmAvvio window and hides this one. Cambia password hands over to frmCambiaPassword in the
 * same way, and Esci ends the program. OK stays disabled while the trimmed field is empty, and
 * Enter in the field follows the same rule.
 */
#include "shell/Password.h"

#include "common/Aspetto.h"
#include "common/Convenzioni.h"
#include "common/Testo.h"
#include "platform/Cartella.h"
#include "platform/Controlli.h"
#include "platform/FileIni.h"
#include "platform/Messaggi.h"
#include "shell/Avvio.h"
#include "shell/CambiaPassword.h"
#include "shell/Crypt.h"
#include "shell/Istanze.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

QString PasswordMemorizzata(QLabel* memoria)
{
    // The file is opened again at each call, so the value on disk at the moment of the check is
    // the one compared.
    const FileIni file(PercorsoDati(QStringLiteral("unins000.dll")));
    // A missing file is an empty password; one that is there and cannot be read is an error.
    memoria->setText(DecodificaPassword(
        file.LeggiStringaVerificata(QStringLiteral("Accesso"), QStringLiteral("Valore"), QString())));
    // Trimmed after decoding, so blanks around the stored value never take part in the comparison.
    const QString password = Taglia(memoria->text());
    // The password in clear stays on screen no longer than the check.
    memoria->clear();
    return password;
}

TfrmPassword::TfrmPassword()
    : FinestraModulo(QStringLiteral("frmPassword"), Aspetto::TitoloFinestra(QStringLiteral("Autenticazione")),
                     Cornice::Fissa, QSize(388, 405))
{
    ImpostaSfumatura(Aspetto::kSfondoAlto, Aspetto::kSfondoBasso);
    imgLogo = new Immagine(this, QStringLiteral("imgLogo"), Aspetto::ImmagineProgramma("login"),
                           QRect(30, 16, 328, 160));

    auto* invito = new QLabel(QStringLiteral("Immetti la password e premi OK."), this);
    invito->setFont(Aspetto::Carattere(10));
    invito->setGeometry(30, 192, 328, 22);

    txtPassword = new QLineEdit(this);
    txtPassword->setObjectName(QStringLiteral("txtPassword"));
    txtPassword->setEchoMode(QLineEdit::Password);
    txtPassword->setFont(Aspetto::Carattere(14, true));
    txtPassword->setGeometry(30, 222, 328, 36);

    cmdOK = CreaPulsante(this, "cmdOK", QStringLiteral("OK"), QRect(30, 284, 156, 34));
    cmdEsci = CreaPulsante(this, "cmdEsci", QStringLiteral("Esci"), QRect(202, 284, 156, 34));
    btnCambiaPassword =
        CreaPulsante(this, "btnCambiaPassword", QStringLiteral("Cambia password"), QRect(30, 334, 328, 34));
    // Disabled at the start because the field starts empty; aggiornaOK keeps it in step
    // afterwards.
    cmdOK->setEnabled(false);
    setTabOrder(txtPassword, cmdOK);
    setTabOrder(cmdOK, cmdEsci);
    setTabOrder(cmdEsci, btnCambiaPassword);

    lblMemory = new QLabel(this);
    lblMemory->setObjectName(QStringLiteral("lblMemory"));
    lblMemory->hide();

    EvidenziaCampo(txtPassword, StileEvidenza::A);
    // Enter tests the trimmed text here directly, because the key reaches the field whatever the
    // state of cmdOK.
    AlTasto(txtPassword, [this](TastoPremuto& t) {
        if (t.Invio() && !Taglia(txtPassword->text()).isEmpty())
            cmdOKClick();
    });
    // Updated both on key release and on every text change, so changes made without a key release
    // are followed too.
    AlRilascio(txtPassword, [this] { aggiornaOK(); });
    Collega(txtPassword, &QLineEdit::textChanged, this, [this] { aggiornaOK(); });
    Collega(cmdOK, &QPushButton::clicked, this, [this] { cmdOKClick(); });
    Collega(cmdEsci, &QPushButton::clicked, this, [this] { cmdEsciClick(); });
    Collega(btnCambiaPassword, &QPushButton::clicked, this, [this] { btnCambiaPasswordClick(); });
}

void TfrmPassword::FormShow() { txtPassword->setFocus(); }

void TfrmPassword::aggiornaOK() { cmdOK->setEnabled(!Taglia(txtPassword->text()).isEmpty()); }

void TfrmPassword::cmdOKClick()
{
    QString memorizzata;
    try {
        // lblMemory serves only as the scratch holder that PasswordMemorizzata needs. Any
        // std::exception from the read, including a stored value that is not valid, ends in the
        // reinstall message.
        memorizzata = PasswordMemorizzata(lblMemory);
    } catch (const std::exception&) {
        MostraMessaggio(QStringLiteral("Attenzione: si è verificato un errore durante la procedura di lettura della "
                                       "password. Si consiglia di reinstallare il software."));
        return;
    }
    // The typed text is uppercased and trimmed before the comparison, while the stored one is only
    // trimmed. Example: typing " abc " compares "ABC" with the stored value.
    if (memorizzata != Taglia(Maiuscolo(txtPassword->text()))) {
        MostraMessaggio(QStringLiteral("Attenzione: password errata."));
        txtPassword->clear();
        txtPassword->setFocus();
        return;
    }
    // Hide rather than Close keeps this window's object alive while the start window takes over.
    frmAvvio->Show();
    Hide();
}

void TfrmPassword::cmdEsciClick()
{
    // Closes this window and then ends the program explicitly.
    Close();
    TerminaProgramma();
}

void TfrmPassword::btnCambiaPasswordClick()
{
    frmCambiaPassword->Show();
    Hide();
}
