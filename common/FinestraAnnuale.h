#pragma once
// A record window over a yearly archive (<yyyy>.sca, <yyyy>.tel): the archive is the one
// whose path the hidden label lblFile holds; the year, date and time of the record sit in
// labels that keep their text when the window is blanked for a new record.
#include "common/ArchivioAnnuale.h"
#include "common/FinestraArchivio.h"

class ComboEdit;

class FinestraAnnuale : public FinestraArchivio {
    Q_OBJECT
public:
    FinestraAnnuale(const QString& nome, const QString& titolo, const TracciatoScheda& tracciato,
                    const QString& testoFile);

    QLabel* lblFile;   // the full path of the open year's archive

    QString PercorsoArchivio() const override;

protected:
    // A label bound to a record field and kept when the window is blanked: shown on the
    // panel at `posizione` (the year), or hidden when `posizione` is empty (date and time).
    QLabel* EtichettaConservata(const QString& nome, const QString& campo, const QRect& posizione = QRect());

    // The framed, captioned group of the date or the time fields, drawn over them (clicks
    // pass through to the fields).
    void Gruppo(const QString& nome, const QString& titolo, const QRect& posizione);

    // The day, month, hour and minute combos: their items and rules, and the ":" drawn
    // between hours and minutes.
    void CombiDataOra(ComboEdit* giorno, ComboEdit* mese, ComboEdit* ore, ComboEdit* minuti);

    // A dated save: the combos' list choices dropped, the checks run in order, the record
    // written when they all pass.
    void SalvaDatata(const ControlliDataOra& controlli);
};
