#pragma once
#include "platform/Finestre.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// The table of the seven VAT exemption natures: find, print, and a double click that writes
// the chosen nature into the row of the sales window its mode names, emptying that row's rate.
class TfrmImpEsenzioneIva : public DialogoModale {
    Q_OBJECT
public:
    explicit TfrmImpEsenzioneIva(QWidget* proprietario);

    QLineEdit* txtTrova;
    QPushButton* btnTrova;
    QListWidget* lstRecords;
    QLabel* lblRigo03;
    QPushButton* btnChiudi;
    QPushButton* btnStampa;
    QLabel* lblMemory;

    void btnTrovaClick();
    void lstRecordsDblClick();
    void btnStampaClick();
    void btnChiudiClick();

    // The list lines of the natures, N1 to N7; a nature's code is its line's first two characters.
    static const QStringList& TabellaNature();

protected:
    void FormShow() override;
    void FormClose() override;
};
