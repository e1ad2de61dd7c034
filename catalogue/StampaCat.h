#pragma once
#include "common/Famiglie.h"
#include "common/DialogoStampa.h"


// The item on screen in a family's window, saved or not, printed on one A4 sheet with its photo
// (imgLogo, copied when the dialog is shown; the euro sign when there is none).
class TfrmStampaCat : public DialogoStampa {
    Q_OBJECT
public:
    TfrmStampaCat(QWidget* proprietario, const FamigliaCatalogo& famiglia);

protected:
    void FormShow() override;
    void Riempi(Report& report) override;

private:
    const FamigliaCatalogo& m_famiglia;
};
