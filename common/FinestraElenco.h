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
#include <utility>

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
    // The result line of a record, the same whether the record is listed or read back.
    virtual QString RigaElenco(const Scheda& scheda) const = 0;
    // The record of the line double-clicked, read anew from the archive, still giving that line.
    virtual void Scelta(const Scheda& scheda, int numero) = 0;
    virtual QString TitoloStampa() const { return m_titoloStampa; }

    // Fills the list from the archive in one reading with the line of each record `elencata`
    // takes. False when the reading failed part-way; the lines read before stay listed.
    // `ordinato` false keeps the archive's order.
    bool Elenca(const std::function<bool(const Scheda&)>& elencata, bool ordinato = true);

    // The record of the selected line, read anew, with its number. Nothing when no line is
    // selected, or when the stored record no longer gives the line: another workstation
    // changed the archive after the list was made, and the record is not the one chosen.
    std::optional<std::pair<Scheda, int>> SchedaScelta(FileArchivio& file) const;
    // The record `numero`, read anew, while it still gives the line `riga`.
    std::optional<std::pair<Scheda, int>> SchedaDellaRiga(FileArchivio& file, int numero, const QString& riga) const;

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
