#pragma once
#include "platform/Finestre.h"

#include <QString>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class Immagine;

// The numbered document kinds: the mode a window opens the numbering dialog with,
// and the section of Quintaro.ini that keeps its start number under "Inizio".
struct Numerazione {
    const char* modo;
    const char* sezione;
};
inline constexpr std::array<Numerazione, 3> kNumerazioni{{
    {"ddt", "Numerazione Documenti di Trasporto"},
    {"contratti", "Numerazione Contratti di Vendita"},
    {"preventivi", "Numerazione Preventivi"},
}};

// The start number stored for a section, "1" when nothing is stored. Read from the
// disk at every call, so a value just applied is the one the next document gets.
QString LeggiInizioNumerazione(const QString& sezione);

// The warning of a settings dialog whose file could not be written.
void AvvisaImpostazioniNonSalvate();

// The start number of one kind of document, chosen by the mode in lblMemory.
class TfrmNumerazione : public DialogoModale {
    Q_OBJECT
public:
    explicit TfrmNumerazione(QWidget* proprietario);

    Immagine* imgIstruzioni;
    QLineEdit* txtInizio;
    QPushButton* btnApplica;
    QPushButton* btnAnnulla;
    QLabel* lblMemory;

    void btnApplicaClick();
    void btnAnnullaClick();

protected:
    void FormShow() override;
};

// The dialog shown modally over a document window, for its kind of document and with its title.
void ApriNumerazione(QWidget* proprietario, const QString& modo, const QString& titolo);
