#pragma once
#include "common/FinestraEsportazione.h"

// The export of the calls of the open year.
class TfrmExpChiamate : public FinestraEsportazione {
    Q_OBJECT
public:
    explicit TfrmExpChiamate(QWidget* proprietario);

    static const ArgomentoGuida& Guida();

protected:
    void FormShow() override;
};

// What the call views and the export read of the call window: the archive and the year,
// and the filter of the records of that year.
QString ArchivioChiamate();
std::function<bool(const Scheda&)> ChiamateDellAnno();
