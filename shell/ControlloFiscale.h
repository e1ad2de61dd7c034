#pragma once
// The check dialogs of fiscal codes, VAT numbers, card numbers and IBANs: the frame
// they share and the way a window's button opens them. They only inform: nothing
// goes back to the caller's field.
#include "platform/Finestre.h"
#include "platform/Messaggi.h"

class QLineEdit;
class QPushButton;

// A heading, a picture, the edit, "Controlla" and "Chiudi". A warning about a missing
// or mis-sized input keeps the dialog open; a verdict closes it.
class DialogoControllo : public DialogoModale {
    Q_OBJECT
public:
    QPushButton* btnControlla;
    QPushButton* btnChiudi;

    virtual void btnControllaClick() = 0;
    void btnChiudiClick();

protected:
    DialogoControllo(QWidget* proprietario, const QString& nome, const QString& titolo, const QString& intestazione,
                     const QString& immagine, const QString& nomeCampo, int lunghezza);

    QLineEdit* Campo() const { return m_campo; }
    void Avverti(const QString& testo);
    void Verdetto(const QString& testo, TipoAvviso tipo);
    // The verdict on a code of a fixed length: a code of another length gets `altraLunghezza`;
    // otherwise `valido` chooses between `buono` and `errato`.
    void Giudica(const QString& codice, int lunghezza, const QString& altraLunghezza, bool (*valido)(const QString&),
                 const QString& buono, const QString& errato);

    void FormShow() override;

private:
    QLineEdit* m_campo;
};

// The fiscal-code button: a field of digits only is a VAT number, anything else
// (an empty field too) a fiscal code.
void ApriControlloFiscale(QWidget* proprietario, QLineEdit* campo);
void ApriControlloPartitaIva(QWidget* proprietario, QLineEdit* campo);
void ApriControlloCarta(QWidget* proprietario, QLineEdit* campo);
void ApriControlloIban(QWidget* proprietario, QLineEdit* campo);
