#pragma once
#include "platform/Finestre.h"

class QCalendarWidget;
class QLabel;
class QPushButton;

// Takes a date into the date field of the window named by the mode in lblMemory.
class TfrmCalendario : public DialogoModale {
    Q_OBJECT
public:
    explicit TfrmCalendario(QWidget* proprietario);

    QCalendarWidget* calAppuntamenti;
    QPushButton* btnImportaData;
    QPushButton* btnAnnulla;
    QLabel* lblMemory;

    void btnImportaDataClick();
    void btnAnnullaClick();
};
