#pragma once
// The attached files of a record: three slots of a file name and a description. Files
// are copied at once into the one folder Documenti_Allegati of the program's folder;
// the record keeps only their bare names.
#include "platform/Finestre.h"

#include <array>

class Immagine;
class QLabel;
class QLineEdit;
class QPushButton;

class TfrmAllegaCartella : public DialogoModale {
    Q_OBJECT
public:
    explicit TfrmAllegaCartella(QWidget* proprietario);

    // Slot 1..3 at index 0..2.
    std::array<QLineEdit*, 3> txtFile;       // txtFile01..03
    std::array<QLineEdit*, 3> txtDesc;       // txtDesc01..03
    std::array<Immagine*, 3> imgCancella;    // imgCancella01..03
    std::array<QPushButton*, 3> btnSfoglia;  // btnSfoglia01..03
    std::array<QPushButton*, 3> btnApri;     // btnApri01..03
    QPushButton* btnApplica;
    QPushButton* btnAnnulla;
    QLabel* lblMemory;

    void txtFileChange(int slot);
    void btnSfogliaClick(int slot);
    void btnApriClick(int slot);
    void imgCancellaClick(int slot);
    void btnApplicaClick();
    void btnAnnullaClick();
};

// The attachment command of a window: the dialog with the window's mode and its six
// hidden labels, shown modally; on "Applica e chiudi" the dialog writes them back.
void ApriAllegati(QWidget* proprietario, const QString& modo, const std::array<QLabel*, 3>& lblFile,
                  const std::array<QLabel*, 3>& lblDesc);

// The path of an attached file in Documenti_Allegati; the name is reduced to its bare
// file name first, so no stored name can point outside the folder.
QString PercorsoAllegato(const QString& nome);
