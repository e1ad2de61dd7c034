#pragma once
#include "platform/Finestre.h"

#include <QString>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class Immagine;

// The shop's three VAT rates as every window loads them from Lunaria_Fisco.ini: a rate
// stored blank or as "0,00" takes its default ("22,00", "10,00", "5,00").
using AliquoteIva = std::array<QString, 3>;
AliquoteIva LeggiAliquoteIva();
// The default of rate i (0, 1, 2).
QString AliquotaPredefinita(int i);

// Sets the three VAT rates, always three different ones.
class TfrmAliquoteIva : public DialogoModale {
    Q_OBJECT
public:
    explicit TfrmAliquoteIva(QWidget* proprietario);

    Immagine* imgIstruzioni;
    QLineEdit* txtIva01;
    QLineEdit* txtIva02;
    QLineEdit* txtIva03;
    QPushButton* btnApplica;
    QPushButton* btnAnnulla;

    void btnApplicaClick();
    void btnAnnullaClick();

protected:
    void FormShow() override;

private:
    std::array<QLineEdit*, 3> campi() const { return {txtIva01, txtIva02, txtIva03}; }
};
