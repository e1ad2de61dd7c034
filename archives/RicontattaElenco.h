#pragma once
// The call-back list of an archive: every record whose Ricontatta flag is set, as the
// sorted result lines of the search window, with find-next, printing and the double
// click that loads the chosen record into the archive window. Each archive's list
// states its texts, its line and its archive window.
#include "common/FinestraElenco.h"

class ElencoRicontatti : public FinestraElenco {
    Q_OBJECT
public:
    ElencoRicontatti(QWidget* proprietario, const QString& nome, const QString& titolo, const QString& file,
                     const TracciatoScheda& tracciato, const QString& titoloStampa);

protected:
    void FormShow() override;
};
