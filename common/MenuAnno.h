#pragma once
#include "platform/Finestre.h"

class QLabel;
class QLineEdit;
class QPushButton;
class Immagine;

// A menu that asks for a year and opens that year's archive in its window.
class MenuAnno : public FinestraModulo {
    Q_OBJECT
public:
    MenuAnno(const QString& nome, const QString& titolo, const QString& scelta);

    QLineEdit* txtAnnoPreventivi;
    QPushButton* btnApriPreventivi;
    Immagine* imgEsci;
    QLabel* lblMemory;

    void btnApriPreventiviClick();
    void imgEsciClick();

protected:
    // Hands the chosen year (four characters, trimmed) to the menu's window.
    virtual void ConsegnaAnno(const QString& anno) = 0;
    virtual FinestraModulo* Destinazione() = 0;

    void FormShow() override;
    void FormClose() override;

private:
    QString m_scelta;   // "ddt" or "chiamate"
};
