#pragma once
// A list window of an archive: the records' sorted result lines with find-next, printing
// on the shared list template, and the double click that hands the record of the chosen
// line to a window. The search windows, the call-back lists and the product lists are
// members; each states where its lines come from and where a chosen record goes.
#include "common/Archivio.h"
#include "common/ElencoRisultati.h"
#include "platform/Finestre.h"

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

class FinestraElenco : public DialogoModale {
    Q_OBJECT
public:
    FinestraElenco(QWidget* proprietario, const QString& nome, const QString& titolo, const QString& file,
                   const TracciatoScheda& tracciato, const QString& titoloStampa, const QString& istruzione);

    // The result panel: find box on top, the list, the instruction, print and close below.
    QWidget* panContainer;
    QLineEdit* txtTrova;
    QPushButton* btnTrova;
    QListWidget* lstRecords;
    QLabel* lblRigo03;
    QPushButton* btnStampa;
    QPushButton* btnChiudi;

    void btnTrovaClick();
    void btnStampaClick();
    virtual void lstRecordsDblClick();
    void btnChiudiClick();

protected:
    // The record of the line double-clicked, read anew from the archive.
    virtual void Scelta(const Scheda& scheda, int numero) = 0;
    virtual QString TitoloStampa() const { return m_titoloStampa; }

    // Fills the list from the archive in one reading: `riga` gives a record's line, or
    // nothing for a record the list leaves out. False when the reading failed part-way;
    // the lines read before stay listed.
    // `ordinato` false keeps the archive's order.
    bool Elenca(const std::function<std::optional<QString>(const Scheda&)>& riga, bool ordinato = true);

    // One memory of the last key searched per kind of list window, shared by all its openings.
    QString& UltimaRicerca();
    void FormClose() override;

    const QString& File() const { return m_file; }
    // The full path of the archive, opened anew by each reading; a yearly archive names it anew.
    virtual QString PercorsoArchivio() const;
    const TracciatoScheda& Tracciato() const { return m_tracciato; }

private:
    QString m_file;
    const TracciatoScheda& m_tracciato;
    QString m_titoloStampa;
};

// A label of a list window.
QLabel* EtichettaElenco(QWidget* genitore, const char* nome, const QString& testo, const QRect& r);
