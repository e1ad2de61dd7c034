#pragma once
// The confirmation a window opens to print what it shows: a picture saying what is printed,
// Annulla and Stampa. Stampa fills the window's template, prints it through the print
// dialog and closes; a failure shows a box and leaves the dialog open to try again.
#include "platform/Finestre.h"

class Immagine;
class QPushButton;
class Report;

class DialogoStampa : public DialogoModale {
    Q_OBJECT
public:
    QPushButton* btnAnnulla;
    QPushButton* btnStampa;
    // The picture to print, for the pages that carry one (CreaImmagini), and the built-in
    // euro sign it falls back on.
    Immagine* imgLogo = nullptr;
    Immagine* imgTemp = nullptr;

    void btnAnnullaClick();
    void btnStampaClick();

protected:
    // `cosa` is what the picture says is printed ("la scheda"); `nomeReport`, when given, is
    // the print job's title in place of the template's name.
    DialogoStampa(QWidget* proprietario, const QString& nome, const QString& titolo, const QString& modello,
                  const QString& cosa, const QString& nomeReport = QString());

    virtual void Riempi(Report& report) = 0;
    // imgLogo and imgTemp, hidden, both showing the euro sign until a picture is given.
    void CreaImmagini();

private:
    QString m_modello, m_nomeReport;
};
