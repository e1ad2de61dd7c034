#pragma once
#include "common/FinestraArchivio.h"

class ComboEdit;
class Immagine;
class QCheckBox;
class QLineEdit;
struct ArgomentoGuida;

// The supplier archive.
class TfrmFornitori : public FinestraArchivio {
    Q_OBJECT
public:
    TfrmFornitori();

    QLineEdit *txtDitta, *txtTitolare, *txtRecapito, *txtIndirizzoRes;
    ComboEdit* txtProvRes;
    QLineEdit *txtComuneRes, *txtCapRes, *txtPagamento, *txtTelCasa, *txtTelUff, *txtTelCel, *txtFax, *txtEmail;
    QLineEdit *txtCodFisc, *txtCarta, *txtScadeCarta, *txtPartitaIva, *txtIban;
    QLineEdit *txtArticoli, *txtOfferte, *txtOrdine, *txtQuestioni, *txtNote;
    QCheckBox* chkRicontatta;
    Immagine *btnEmail, *btnCodFisc, *btnPartitaIva, *btnCarta, *btnIban;

    void cmdFileClick() override;
    void cmdTrovaClick() override;
    void cmdRicontattaClick() override;
    void cmdEsportaClick() override;
    void cmdGuidaClick() override;
    void btnEmailClick();

    static const ArgomentoGuida& Guida();

protected:
    QString TitoloScheda() const override { return QStringLiteral("SCHEDA ANAGRAFICA FORNITORE"); }
    std::vector<RigaScheda> RigheScheda() const override;
    QString FilePdf() const override { return QStringLiteral("Fornitore.pdf"); }
};
