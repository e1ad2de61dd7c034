#pragma once
// The transport document window: one DDT of the year opened by the year menu, its issuer
// block kept in Quintaro.ini, the customer, the header, thirty rows on six pages and the
// totals with the document's single VAT rate.
#include "common/FinestraAnnuale.h"
#include "ddt/SchedaDDT.h"

#include <array>
#include <optional>

class ComboEdit;
class Immagine;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TastoPremuto;
struct ArgomentoGuida;

// The controls of one goods row, named after their column and the row in two digits.
struct RigaDDT {
    QLineEdit* txtQuant;
    QLineEdit* txtCodice;
    QLineEdit* txtDesc;
    QLineEdit* txtPrezzo;
    QLineEdit* txtPercSconto;
    QLabel* txtImporto;
    QCheckBox* chkEs;
    Immagine* impMag;
};

class TfrmDDT : public FinestraAnnuale {
    Q_OBJECT
public:
    TfrmDDT();

    QLabel* lblInizio;    // the numbering start last read
    QLineEdit *txtNumFatt, *txtData, *txtCliente, *txtDitta, *txtPercIva, *txtNote;
    ComboEdit *txtProvDitta, *txtProvCliente;
    QCheckBox* chkSaldata;
    std::array<QWidget*, 6> grpPage;        // grpPage01..06
    std::array<RigaDDT, kRigheDDT> righe;   // righe[0] is row 01
    // txtTotImponibile, txtTotImposta, txtTotIva, txtTotEsente, txtTotFattura
    std::array<QLabel*, 5> totali;
    QPushButton *cmdCalcola, *cmdDatiTrasporto, *btnFocus;

    // Blanks the document, keeping the issuer block, the payment fields and the VAT rate.
    void PulisciScheda();

    void cmdNuovoClick() override;
    void cmdSalvaClick() override;
    void cmdTrovaClick() override;
    void cmdEsportaClick() override;
    void cmdGuidaClick() override;
    void cmdSospeseClick();
    void cmdAnteprimaClick();
    void cmdStampaClick();
    void cmdPDFClick();
    void cmdNumerazioneClick();
    void cmdCalcolaClick() { Calcola(); }
    void cmdDatiTrasportoClick();
    void impClienteClick();
    void impOggiClick();
    void btnLogoClick();
    void btnCancDittaClick();
    // The page of rows p (from 0) alone on view, the focus in its first quantity.
    void MostraPagina(int p);
    void impMagClick(int riga);

    // What a key in a row's amount fields or in the VAT rate leaves: no row amount, no totals.
    void InvalidaRiga(int riga);
    void InvalidaTotali();

    // A field whose text is no number when the totals are computed.
    struct NonNumero {
        QWidget* campo;
        QString nome;
        int riga;   // 0 outside the rows
    };
    // The row amounts and the five totals; at a text that is no number the computation
    // stops there, the totals read "0,00" and the field is given back.
    std::optional<NonNumero> Calcola();

    static const ArgomentoGuida& Guida();

protected:
    TipoAvviso TipoErrore(Operazione operazione) const override;
    bool PrimaDiSalvare() override;
    void FormShow() override;
    void FormClose() override;

private:
    void CreaComandi();
    void CreaRighe();
    void CreaRegole();
    void txtDataKeyDown(TastoPremuto& tasto);
    // Puts the field in view (its row's page) and the focus in it.
    void VaiAlCampo(QWidget* campo);
};
