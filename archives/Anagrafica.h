#pragma once
// What the customer and supplier registries share: the telephone, e-mail and fiscal sections
// with their buttons, the open questions with the call-back box, the attachments and the
// command column.
#include "common/FinestraArchivio.h"

#include <QLabel>

class Immagine;
class QCheckBox;
class QLineEdit;
struct ArgomentoGuida;

class FinestraAnagrafica : public FinestraArchivio {
    Q_OBJECT
public:
    // What a registry states of itself besides its fields.
    struct Registro {
        QString cartella;               // attachments folder, also the mode of its search: "clienti"
        const char* ricontatta;         // hint of the call-back list command
        const char* casellaRicontatta;  // hint of the call-back box
        QString titoloScheda;           // the record card's title and PDF file
        QString filePdf;
        const ArgomentoGuida& (*guida)();
        // The dialogs of the search, the call-back list and the export (see Cerca and Apri).
        void (*trova)(QWidget* proprietario, const QString& modo);
        void (*richiama)(QWidget* proprietario);
        void (*esporta)(QWidget* proprietario);
    };

    // A modal dialog of the window, created, shown and destroyed.
    template <typename Dialogo>
    static void Apri(QWidget* proprietario)
    {
        Dialogo dialogo(proprietario);
        MostraModale(&dialogo);
    }
    // A search dialog that hands its choice back in `modo`.
    template <typename Ricerca>
    static void Cerca(QWidget* proprietario, const QString& modo)
    {
        Ricerca ricerca(proprietario);
        ricerca.lblMemory->setText(modo);
        MostraModale(&ricerca);
    }

    Immagine *btnEmail, *btnCodFisc, *btnPartitaIva, *btnCarta, *btnIban;
    QLineEdit* txtQuestioni;
    QCheckBox* chkRicontatta;

    void btnEmailClick();
    void cmdFileClick() override;
    void cmdTrovaClick() override { m_registro.trova(this, m_registro.cartella); }
    void cmdRicontattaClick() override { m_registro.richiama(this); }
    void cmdEsportaClick() override { m_registro.esporta(this); }
    void cmdGuidaClick() override;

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

    QString TitoloScheda() const override { return m_registro.titoloScheda; }
    QString FilePdf() const override { return m_registro.filePdf; }

private:
    Registro m_registro;
};
