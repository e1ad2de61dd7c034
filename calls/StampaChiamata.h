#pragma once
#include "common/Stampe.h"
#include "platform/Finestre.h"

class QPushButton;

// The call sheet of what the call window shows, saved or not: printed, or previewed.
class TfrmStampaChiamata : public DialogoModale {
    Q_OBJECT
public:
    TfrmStampaChiamata(QWidget* proprietario, UscitaStampa uscita);

    QPushButton* btnAnnulla;
    QPushButton* btnStampa;

    void btnStampaClick();

private:
    UscitaStampa m_uscita;
};
