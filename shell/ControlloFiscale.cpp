/*
 * Builds the frame shared by the four check dialogs and the functions that open them from a
 * window's field. Each Apri function copies the trimmed text of the caller's field into the
 * dialog's edit, reaching that edit through a pointer to the subclass member. It then runs the
 * dialog modally; the dialog lives on the stack, so nothing of it outlasts the call. A subclass's
 * btnControllaClick passes the edit's text to Giudica. Giudica either warns through Avverti, which
 * keeps the dialog open with focus back on the edit, or gives a verdict through Verdetto, which
 * closes it.
 */
#include "shell/ControlloFiscale.h"

#include "common/Aspetto.h"
#include "common/Convenzioni.h"
#include "common/Testo.h"
#include "platform/Controlli.h"
#include "shell/Carta.h"
#include "shell/CodFisc.h"
#include "shell/Iban.h"
#include "shell/PartitaIva.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

DialogoControllo::DialogoControllo(QWidget* proprietario, const QString& nome, const QString& titolo,
                                   const QString& intestazione, const QString& immagine, const QString& nomeCampo,
                                   int lunghezza)
    : DialogoModale(proprietario, nome, titolo, QSize(440, 262))
{
    ImpostaFormati();
    ImpostaSfumatura(Aspetto::kSfondoAlto, Aspetto::kSfondoBasso);

    auto* etichetta = new QLabel(intestazione, this);
    etichetta->setObjectName(QStringLiteral("lblIntestazione"));
    etichetta->setFont(Aspetto::Carattere(10));
    etichetta->setWordWrap(true);
    etichetta->setGeometry(20, 10, 400, 40);

    new Immagine(this, QStringLiteral("imgControllo"), immagine, QRect(172, 54, 96, 96));

    // A 27-character IBAN fits the edit whole.
    m_campo = new QLineEdit(this);
    m_campo->setObjectName(nomeCampo);
    m_campo->setFont(Aspetto::Carattere(13, true));
    m_campo->setGeometry(20, 160, 400, 36);

    btnControlla =
        CreaPulsante(this, QStringLiteral("btnControlla"), QStringLiteral("Controlla"), QRect(20, 210, 190, 34));
    btnChiudi = CreaPulsante(this, QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"), QRect(230, 210, 190, 34));

    // The edit takes at most `lunghezza` characters, the same figure each subclass later passes to
    // Giudica as the required length.
    LunghezzaMassima(m_campo, lunghezza);
    EvidenziaCampo(m_campo, StileEvidenza::A);
    Collega(btnControlla, &QPushButton::clicked, this, [this] { btnControllaClick(); });
    Collega(btnChiudi, &QPushButton::clicked, this, [this] { btnChiudiClick(); });
}

void DialogoControllo::FormShow() { m_campo->setFocus(); }

void DialogoControllo::btnChiudiClick() { Close(); }

void DialogoControllo::Avverti(const QString& testo)
{
    MostraAvviso(testo, TipoAvviso::Avviso);
    // Focus goes back to the edit after the warning, so the user can correct the code and press
    // Controlla again.
    m_campo->setFocus();
}

void DialogoControllo::Verdetto(const QString& testo, TipoAvviso tipo)
{
    MostraAvviso(testo, tipo);
    Close();
}

// Example: with lunghezza 27, a 26-character IBAN only gets altraLunghezza and the dialog stays
// open. A 27-character one goes to `valido`, and either verdict closes the dialog.
void DialogoControllo::Giudica(const QString& codice, int lunghezza, const QString& altraLunghezza,
                               bool (*valido)(const QString&), const QString& buono, const QString& errato)
{
    if (codice.size() != lunghezza)
        Avverti(altraLunghezza);
    else if (valido(codice))
        Verdetto(buono, TipoAvviso::Informazione);
    else
        Verdetto(errato, TipoAvviso::Avviso);
}

namespace {

// `edit` names the subclass member that holds the edit, so one template fills the fiscal-code,
// VAT, card and IBAN dialogs alike.
template <typename Dialogo>
void apri(QWidget* proprietario, QLineEdit* campo, QLineEdit* Dialogo::*edit)
{
    Dialogo dlg(proprietario);
    (dlg.*edit)->setText(Taglia(campo->text()));
    MostraModale(&dlg);
}

}  // namespace

void ApriControlloFiscale(QWidget* proprietario, QLineEdit* campo)
{
    const QString testo = Taglia(campo->text());
    // Example: "01234567890" is all digits and opens the VAT dialog; "AB12" opens the fiscal-code
    // dialog. An empty field opens the fiscal-code dialog too, because the isEmpty test keeps it
    // out of the VAT branch.
    if (!testo.isEmpty() && SoloCifre(testo))
        apri(proprietario, campo, &TfrmPartitaIva::txtPartitaIva);
    else
        apri(proprietario, campo, &TfrmCodFisc::txtCodFisc);
}

void ApriControlloPartitaIva(QWidget* proprietario, QLineEdit* campo)
{
    apri(proprietario, campo, &TfrmPartitaIva::txtPartitaIva);
}

void ApriControlloCarta(QWidget* proprietario, QLineEdit* campo) { apri(proprietario, campo, &TfrmCarta::txtNumero); }

void ApriControlloIban(QWidget* proprietario, QLineEdit* campo) { apri(proprietario, campo, &TfrmIban::txtIban); }
