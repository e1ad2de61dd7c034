#pragma once
#include "platform/Finestre.h"

#include <array>

class ComboEdit;
class Immagine;
class QLabel;
class QLineEdit;
class QPushButton;

// The transport data of the DDT on screen: seven free texts, two of them with a time stamp
// button; "Applica e chiudi" hands them back to the DDT window's hidden labels.
class TfrmDatiTrasporto : public DialogoModale {
    Q_OBJECT
public:
    explicit TfrmDatiTrasporto(QWidget* proprietario);

    QLineEdit *txtVettore, *txtDestinazione, *txtCausale, *txtAspetto, *txtOraPartenza, *txtOraConsegna;
    ComboEdit* txtPorto;
    Immagine *impOraPartenza, *impOraConsegna;
    QPushButton *btnApplica, *btnAnnulla;
    QLabel* lblMemory;

    // The seven fields in the Enter chain's order, which is also the order of the DDT's labels.
    std::array<QWidget*, 7> Campi() const;
    QString Testo(int i) const;
    void ImpostaTesto(int i, const QString& testo);

    void btnApplicaClick();
    void btnAnnullaClick();
    // "Ore 09:05 del 03/02/2025", from one reading of the clock.
    static QString Timbro(const QDateTime& adesso);

protected:
    void FormShow() override;
};
