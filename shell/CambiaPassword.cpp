/*
 * Window for changing the single program password. The user types the old password and the new one
 * twice, and OK stays disabled until all three fields hold more than blanks. On OK, the old
 * password is checked against the stored one, and the new one against its confirmation and against
 * what the scrambler can store. Only after all three checks pass is the scrambled value written to
 * the settings file. Closing the window, by either button, returns to the login window with its
 * field cleared.
 */
#include "shell/CambiaPassword.h"

#include "common/Aspetto.h"
#include "common/Convenzioni.h"
#include "common/Testo.h"
#include "platform/Cartella.h"
#include "platform/Controlli.h"
#include "platform/FileIni.h"
#include "platform/Messaggi.h"
#include "shell/Crypt.h"
#include "shell/Istanze.h"
#include "shell/Password.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
// Shown both when the stored password cannot be read and when the new one cannot be written.
const QString kErrore = QStringLiteral("Attenzione: si è verificato un errore durante la procedura di modifica della "
                                       "password. Si consiglia di reinstallare il software.");
}

TfrmCambiaPassword::TfrmCambiaPassword()
    : FinestraModulo(QStringLiteral("frmCambiaPassword"), QStringLiteral(" Cambia password"), Cornice::Fissa,
                     QSize(411, 418))
{
    ImpostaSfumatura(Aspetto::kSfondoAlto, Aspetto::kSfondoBasso);
    imgLogo = new Immagine(this, QStringLiteral("imgLogo"), Aspetto::ImmagineProgramma("cambia_password"),
                           QRect(29, 14, 353, 148));

    const QFont carattereCampo = Aspetto::Carattere(14, true);
    const struct {
        const char* nome;
        const char* etichetta;
    } campi[] = {
        {"txtPasswordOld", "Vecchia password:"},
        {"txtPasswordNew", "Nuova password:"},
        {"txtConferma", "Conferma nuova password:"},
    };
    QLineEdit* edit[3];
    for (int i = 0; i < 3; ++i) {
        // Rows are 64 pixels apart, with labels at y 172, 236 and 300 and each field 22 pixels
        // below its label.
        const int y = 172 + i * 64;
        auto* etichetta = new QLabel(QString::fromUtf8(campi[i].etichetta), this);
        etichetta->setFont(Aspetto::Carattere(10));
        etichetta->setGeometry(40, y, 331, 20);
        edit[i] = new QLineEdit(this);
        edit[i]->setObjectName(QLatin1String(campi[i].nome));
        // Each field hides what is typed.
        edit[i]->setEchoMode(QLineEdit::Password);
        edit[i]->setFont(carattereCampo);
        edit[i]->setGeometry(40, y + 22, 331, 34);
    }
    txtPasswordOld = edit[0];
    txtPasswordNew = edit[1];
    txtConferma = edit[2];

    cmdEsci = CreaPulsante(this, QStringLiteral("cmdEsci"), QStringLiteral("Chiudi"), QRect(40, 366, 156, 34));
    cmdOK = CreaPulsante(this, QStringLiteral("cmdOK"), QStringLiteral("OK"), QRect(215, 366, 156, 34));
    // Stays disabled until aggiornaOK finds all three fields filled.
    cmdOK->setEnabled(false);

    // Hidden label handed to PasswordMemorizzata when the stored password is read. It is cleared
    // each time the window is shown.
    lblMemory = new QLabel(this);
    lblMemory->setObjectName(QStringLiteral("lblMemory"));
    lblMemory->hide();

    // Enter moves round the three fields and never presses OK.
    for (int i = 0; i < 3; ++i) {
        EvidenziaCampo(edit[i], StileEvidenza::A);
        CatenaInvio(edit[i], edit[(i + 1) % 3]);
        // The OK state is recomputed both through AlRilascio and on every text change.
        AlRilascio(edit[i], [this] { aggiornaOK(); });
        Collega(edit[i], &QLineEdit::textChanged, this, [this] { aggiornaOK(); });
    }
    Collega(cmdOK, &QPushButton::clicked, this, [this] { cmdOKClick(); });
    Collega(cmdEsci, &QPushButton::clicked, this, [this] { cmdEsciClick(); });
}

// Every showing starts from empty fields with the cursor in the old-password field, so nothing
// typed earlier survives a reopen.
void TfrmCambiaPassword::FormShow()
{
    for (QLineEdit* e : {txtPasswordOld, txtPasswordNew, txtConferma})
        e->clear();
    lblMemory->clear();
    txtPasswordOld->setFocus();
}

void TfrmCambiaPassword::aggiornaOK()
{
    // Taglia is applied before the test, so a field holding only spaces counts as empty.
    cmdOK->setEnabled(!Taglia(txtPasswordOld->text()).isEmpty() && !Taglia(txtPasswordNew->text()).isEmpty() &&
                      !Taglia(txtConferma->text()).isEmpty());
}

void TfrmCambiaPassword::cmdOKClick()
{
    QString memorizzata;
    try {
        // Reading may throw. Any std::exception is reported with the generic error, and nothing is
        // changed.
        memorizzata = PasswordMemorizzata(lblMemory);
    } catch (const std::exception&) {
        MostraMessaggio(kErrore);
        return;
    }
    // The stored value is compared with the typed old password after trimming and upper-casing, so
    // the check ignores case and surrounding blanks.
    if (memorizzata != Taglia(Maiuscolo(txtPasswordOld->text()))) {
        MostraMessaggio(QStringLiteral("Attenzione: vecchia password errata."));
        txtPasswordOld->clear();
        txtPasswordOld->setFocus();
        return;
    }
    // The new password and its confirmation are compared trimmed but before upper-casing, so they
    // must also match in case.
    if (Taglia(txtPasswordNew->text()) != Taglia(txtConferma->text())) {
        MostraMessaggio(QStringLiteral("Attenzione: la nuova password non è stata confermata correttamente. E' "
                                       "necessario reinserire entrambi i valori."));
        txtPasswordNew->clear();
        txtConferma->clear();
        txtPasswordNew->setFocus();
        return;
    }
    // The value stored is the trimmed, upper-cased new password, which is the same form the old
    // password is checked in on the next change.
    const QString nuova = Taglia(Maiuscolo(txtPasswordNew->text()));
    // A password the scrambler cannot hold whole would lock everybody out.
    if (!PasswordMemorizzabile(nuova)) {
        MostraMessaggio(QStringLiteral("Attenzione: la nuova password non può superare i 255 caratteri e può contenere "
                                       "soltanto lettere, cifre e simboli dell'alfabeto occidentale (Windows-1252)."));
        txtPasswordNew->setFocus();
        return;
    }
    try {
        // Writes the scrambled password to key Valore of section Accesso in the file that
        // PercorsoDati resolves. A failure shows the generic error and keeps the window open.
        FileIni(PercorsoDati(QStringLiteral("unins000.dll")))
            .ScriviStringa(QStringLiteral("Accesso"), QStringLiteral("Valore"), CodificaPassword(nuova));
    } catch (const std::exception&) {
        MostraMessaggio(kErrore);
        return;
    }
    MostraMessaggio(QStringLiteral("Modifica della password completata con successo."));
    Close();
}

void TfrmCambiaPassword::cmdEsciClick() { Close(); }

// Runs on every close, whether after a successful change or after Chiudi. It brings back the login
// window with an empty password field, a cleared lblMemory and the cursor in the field.
void TfrmCambiaPassword::FormClose()
{
    frmPassword->txtPassword->clear();
    frmPassword->lblMemory->clear();
    frmPassword->Show();
    frmPassword->txtPassword->setFocus();
}
