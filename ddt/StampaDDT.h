#pragma once
// The three dialogs that turn the DDT on screen into paper, a preview or DDT.pdf: one design
// (the template, the fill from the DDT window's controls, the logo) and a final step each.
#include "platform/Finestre.h"

#include <QImage>

class QPushButton;
class Report;

class DialogoStampaDDT : public DialogoModale {
    Q_OBJECT
public:
    enum class Uscita { Stampa, Anteprima, Pdf };

    QPushButton* btnAnnulla;
    QPushButton* btnStampa;
    QImage imgLogo;   // the logo to print: Logo.bmp, or the stock euro picture when it cannot be read

    void btnStampaClick();
    void btnAnnullaClick();

    // Fills the template from the DDT window's controls as they are on screen.
    static void CompilaModelloDDT(Report& report, const QImage& logo);

protected:
    DialogoStampaDDT(QWidget* proprietario, Uscita uscita);
    void FormShow() override;

private:
    Uscita m_uscita;
};

class TfrmStampaDDT : public DialogoStampaDDT {
    Q_OBJECT
public:
    explicit TfrmStampaDDT(QWidget* proprietario) : DialogoStampaDDT(proprietario, Uscita::Stampa) {}
};

class TfrmAnteprimaDDT : public DialogoStampaDDT {
    Q_OBJECT
public:
    explicit TfrmAnteprimaDDT(QWidget* proprietario) : DialogoStampaDDT(proprietario, Uscita::Anteprima) {}
};

class TfrmCrea_PDF_DDT : public DialogoStampaDDT {
    Q_OBJECT
public:
    explicit TfrmCrea_PDF_DDT(QWidget* proprietario) : DialogoStampaDDT(proprietario, Uscita::Pdf) {}
};
