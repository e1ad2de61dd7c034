#pragma once
// The print dialogs of a contract or quote: each fills its page from the document window as
// it stands, saved or not; the front and the back page state their fill.
#include "common/DialogoStampa.h"

struct ArgomentoGuida;
struct TipoVendita;

class StampaVendita : public DialogoStampa {
    Q_OBJECT
protected:
    // `nomeReport` is also the print job's title.
    StampaVendita(QWidget* proprietario, const TipoVendita& tipo, const QString& nome, const QString& titolo,
                  const QString& modello, const QString& nomeReport);

    // The trimmed text of a control of the document window.
    QString Testo(const QString& controllo) const;
    const TipoVendita& Tipo() const { return m_tipo; }

public:
    static const ArgomentoGuida& Guida();

private:
    const TipoVendita& m_tipo;
};

// The front page: logo, vendor, number and date, the customer, delivery, services and price.
class TfrmStampaFronte : public StampaVendita {
    Q_OBJECT
public:
    // imgLogo holds the logo to print, loaded when the dialog is shown.
    TfrmStampaFronte(QWidget* proprietario, const TipoVendita& tipo);

protected:
    void FormShow() override;
    void Riempi(Report& report) override;
};

// The back page: the fifty rows and the three totals.
class TfrmStampaRetro : public StampaVendita {
    Q_OBJECT
public:
    TfrmStampaRetro(QWidget* proprietario, const TipoVendita& tipo);

protected:
    void Riempi(Report& report) override;
};
