#pragma once
#include "common/FinestraArchivio.h"

class ComboEdit;
class Immagine;
class QCheckBox;
class QLineEdit;
struct ArgomentoGuida;

// The customer archive.
class TfrmClienti : public FinestraArchivio {
    Q_OBJECT
public:
    TfrmClienti();

    QLineEdit *txtCognome, *txtNome, *txtDitta, *txtSesso, *txtRecapito, *txtIndirizzoRes;
    ComboEdit* txtProvRes;
    QLineEdit *txtComuneRes, *txtCapRes, *txtDataNasc, *txtComuneNasc;
    ComboEdit* txtProvNasc;
    QLineEdit *txtTelCasa, *txtTelUff, *txtTelCel, *txtPec, *txtEmail, *txtCodFisc, *txtCarta, *txtScadeCarta;
    QLineEdit *txtPartitaIva, *txtIban, *txtTipoPat, *txtNumPat, *txtEnteRil, *txtDataRil, *txtDataSca;
    QLineEdit *txtConducente, *txtQuestioni, *txtNote, *txtCodiceDest;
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
    QString TitoloScheda() const override { return QStringLiteral("SCHEDA ANAGRAFICA CLIENTE"); }
    std::vector<RigaScheda> RigheScheda() const override;
    QString FilePdf() const override { return QStringLiteral("Cliente.pdf"); }
};
