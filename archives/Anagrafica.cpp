/*
 * Builds the parts shared by the customer and supplier registry windows. A subclass passes a
 * Registro with its folder, hints, guide and dialog factories, lays out its own sections, and
 * passes CreaAnagrafica a field table joined from its own rows, Recapiti and Questioni.
 * CreaAnagrafica creates the fields first, then looks up controls and field rows by name, adds the
 * e-mail and check buttons, and installs the commands. The Registro's cartella serves both as the
 * attachment mode and as the search mode.
 */
#include "archives/Anagrafica.h"

#include "archives/AllegaCartella.h"
#include "common/Aspetto.h"
#include "common/Convenzioni.h"
#include "common/Guida.h"
#include "platform/Controlli.h"
#include "platform/Shell.h"
#include "shell/ControlloFiscale.h"

#include <QCheckBox>
#include <QLineEdit>

namespace {
// The e-mail field's width is derived from this edge.
constexpr int kDestra = 806;   // right edge of the fields of a full section
}  // namespace

FinestraAnagrafica::FinestraAnagrafica(const QString& nome, const QString& titolo, const QString& file,
                                       const TracciatoScheda& tracciato, Registro registro)
    : FinestraArchivio(nome, titolo, file, tracciato, TipoAvviso::Errore), m_registro(std::move(registro))
{
}

std::vector<FinestraArchivio::Campo> FinestraAnagrafica::Recapiti(const Campo& accanto, Tasti codici)
{
    // The e-mail field starts 36 pixels past the right edge of `accanto` and ends at kDestra. For
    // the customer's PEC field (x 80, width 330) it starts at 446 and is 360 wide.
    const int email = accanto.x + accanto.larghezza + 36;
    return {
        {"txtTelCasa", "TelCasa", "Tel. casa:", 80, 184, 240},
        {"txtTelUff", "TelUff", "Tel. ufficio:", 330, 184, 240},
        {"txtTelCel", "TelCel", "Tel. cellulare:", 580, 184, 260},
        accanto,
        {"txtEmail", "Email", "E-mail:", email, 230, kDestra - email},
        {"txtCodFisc", "CodFisc", "Codice fiscale:", 80, 296, 200, codici},
        {"txtCarta", "Carta", "Carta di credito n.", 320, 296, 260, Tasti::Cifre},
        {"txtScadeCarta", "ScadeCarta", "Scadenza:", 620, 296, 220},
        {"txtPartitaIva", "PartitaIva", "Partita IVA:", 80, 342, 200, Tasti::Cifre},
        {"txtIban", "Iban", "IBAN:", 320, 342, 330, codici},
    };
}

std::vector<FinestraArchivio::Campo> FinestraAnagrafica::Questioni()
{
    return {
        {"txtQuestioni", "Questioni", "Questioni in sospeso:", 80, 520, 560},
        {"chkRicontatta", "Ricontatta", "Da ricontattare", 650, 522, 0, Tasti::Liberi, Tipo::SiNo, false},
    };
}

// Callers draw their own sections first; the three shared ones here are drawn before the fields
// are created.
void FinestraAnagrafica::CreaAnagrafica(const std::vector<Campo>& campi)
{
    Sezione(QRect(8, 162, 840, 104), QStringLiteral("sez_recapiti"));
    Sezione(QRect(8, 274, 840, 104), QStringLiteral("sez_fiscale"));
    Sezione(QRect(8, 498, 840, 104), QStringLiteral("sez_note"));
    CreaCampi(campi);
    Allegati();
    // Valid only after CreaCampi, which creates the controls these lookups find.
    txtQuestioni = Controllo<QLineEdit>("txtQuestioni");
    chkRicontatta = Controllo<QCheckBox>("chkRicontatta");

    // The small buttons at the right of their fields; the envelope at the left of the e-mail.
    const auto accanto = [this](const char* campo, int scarto) {
        // RigaCampo gives the field's row from the table, so each button sits 24 by 24 at the
        // field's top, offset by `scarto` from its right edge.
        const Campo& r = RigaCampo(QLatin1String(campo));
        return QRect(r.x + r.larghezza + scarto, r.y, 24, 24);
    };
    const Campo& email = RigaCampo(QStringLiteral("txtEmail"));
    new Immagine(panContainer, QString(), Aspetto::ImmagineComune("email_campo"),
                 QRect(email.x - 26, email.y + 4, 20, 16));
    btnEmail = PulsanteCampo("btnEmail", "email", accanto("txtEmail", 8),
                             QStringLiteral("Invia una e-mail all'indirizzo indicato."), [this] { btnEmailClick(); });
    // One row for each check button, each with its field and the dialog that checks it. Each
    // lambda captures its field's QLineEdit at creation, so a click needs no lookup.
    const struct {
        Immagine** pulsante;
        const char* nome;
        const char* campo;
        const char* suggerimento;
        void (*apri)(QWidget*, QLineEdit*);
    } controlli[] = {
        {&btnCodFisc, "btnCodFisc", "txtCodFisc", "Controlla il codice fiscale.", ApriControlloFiscale},
        {&btnCarta, "btnCarta", "txtCarta", "Controlla il numero di carta di credito.", ApriControlloCarta},
        {&btnPartitaIva, "btnPartitaIva", "txtPartitaIva", "Controlla il numero di partita IVA.",
         ApriControlloPartitaIva},
        {&btnIban, "btnIban", "txtIban", "Controlla l'IBAN.", ApriControlloIban},
    };
    for (const auto& c : controlli) {
        auto* campo = Controllo<QLineEdit>(QLatin1String(c.campo));
        *c.pulsante = PulsanteCampo(c.nome, "controlla", accanto(c.campo, 6), QString::fromUtf8(c.suggerimento),
                                    [this, campo, apri = c.apri] { apri(this, campo); });
    }
    Suggerimento(chkRicontatta, QString::fromUtf8(m_registro.casellaRicontatta));
    Comandi(ComandiAnagrafica(m_registro.ricontatta));

    for (const char* campo : {"txtCodFisc", "txtIban"})
        ForzaMaiuscolo(Controllo<QLineEdit>(QLatin1String(campo)), Momento::Digitazione);
    TogliSpazi(Controllo<QLineEdit>("txtEmail"), Momento::Digitazione | Momento::Uscita);
}

void FinestraAnagrafica::btnEmailClick()
{
    TMisc::ApriPosta(Valore(QStringLiteral("txtEmail")));
}

void FinestraAnagrafica::cmdGuidaClick() { MostraGuida(this, m_registro.guida()); }

// The folder name is the mode that ApriAllegati compares against its table, "clienti" for the
// customers.
void FinestraAnagrafica::cmdFileClick() { ApriAllegati(this, m_registro.cartella, lblFile, lblDesc); }
