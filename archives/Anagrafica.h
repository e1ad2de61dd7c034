#pragma once
// What the customer and supplier registries share: the telephone, e-mail and fiscal sections
// with their buttons, the open questions with the call-back box, the attachments and the
// command column.
#include "common/FinestraArchivio.h"

class Immagine;
class QCheckBox;
class QLineEdit;

class FinestraAnagrafica : public FinestraArchivio {
    Q_OBJECT
public:
    // What a registry states of itself besides its fields.
    struct Registro {
        QString cartella;              // attachments folder, "clienti"
        const char* ricontatta;        // hint of the call-back list command
        const char* casellaRicontatta; // hint of the call-back box
    };

    Immagine *btnEmail, *btnCodFisc, *btnPartitaIva, *btnCarta, *btnIban;
    QLineEdit* txtQuestioni;
    QCheckBox* chkRicontatta;

    void btnEmailClick();
    void cmdFileClick() override;

protected:
    FinestraAnagrafica(const QString& nome, const QString& titolo, const QString& file,
                       const TracciatoScheda& tracciato, Registro registro);

    // The telephone and e-mail rows, `accanto` at the left of the e-mail (which runs to the
    // section's right edge), then the fiscal rows; the fiscal code and IBAN take `codici`.
    static std::vector<Campo> Recapiti(const Campo& accanto, Tasti codici);
    // The open questions and the call-back box beside them.
    static std::vector<Campo> Questioni();

    // Builds the window from its table: fields, shared sections, buttons and commands.
    void CreaAnagrafica(const std::vector<Campo>& campi);

private:
    Registro m_registro;
};
