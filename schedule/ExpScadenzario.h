#pragma once
#include "common/FinestraEsportazione.h"

// The export of the open year's schedule.
class TfrmExpScadenzario : public FinestraEsportazione {
    Q_OBJECT
public:
    explicit TfrmExpScadenzario(QWidget* proprietario);

    static const ArgomentoGuida& Guida();

protected:
    void FormShow() override;
};
