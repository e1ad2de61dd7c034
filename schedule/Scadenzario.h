#pragma once
#include "common/FinestraAnnuale.h"

class ComboEdit;
class Immagine;
class QCalendarWidget;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
struct ArgomentoGuida;

// The schedule: the year panel with the deadline warning and the calendar's views, and,
// once a year is open, one entry of that year's archive <yyyy>.sca.
class TfrmScadenzario : public FinestraAnnuale {
    Q_OBJECT
public:
    TfrmScadenzario();

    // The year panel.
    QWidget* panAvvio;
    QLineEdit* txtAnno;
    QPushButton* btnApri;
    QCalendarWidget* calAppuntamenti;
    Immagine *btnGiorno, *btnMese, *imgPresenti, *imgAssenti, *imgGuida, *imgEsci;
    QPushButton* btnOK;

    // The entry.
    ComboEdit *txtGiorno, *txtMese, *txtOreApp, *txtMinutiApp;
    QLabel *lblAnno, *lblData, *lblOra;
    QLineEdit *txtAvviso, *txtPagatore, *txtCodFisc, *txtNumTessera, *txtCarica, *txtTelCel, *txtRecapito;
    QLineEdit *txtAnticipi, *txtComplessivo, *txtRateazione, *txtBeneficiario, *txtDettagli, *txtOfficina;
    QLineEdit *txtCosto, *txtContatto, *txtNote;
    QCheckBox *chkDaConfermare, *chkEffettuata;
    Immagine *impPag, *btnCodFisc;

    void btnApriClick();
    void btnGiornoClick();
    void btnMeseClick();
    void btnOKClick();
    void imgEsciClick() { Close(); }
    void cmdSalvaClick() override;
    void cmdTrovaClick() override;
    void cmdDaConfermareClick();
    void cmdDaEffettuareClick();
    void cmdEffettuateClick();
    void cmdEsportaClick() override;
    void cmdGuidaClick() override;
    void impPagClick();

    static const ArgomentoGuida& Guida();

protected:
    void DopoPulizia() override;
    void SvuotaDuplicato() override;
    QString TitoloScheda() const override { return QStringLiteral("SCHEDA SCADENZA O APPUNTAMENTO"); }
    std::vector<RigaScheda> RigheScheda() const override;

    void FormShow() override;
    void FormClose() override;

private:
    void CostruisciAvvio();
    void CostruisciScheda();
    // The deadline warning over the current year's archive.
    void ControllaScadenze();
};
