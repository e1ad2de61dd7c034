/*
 * Declares the call register window as a FinestraAnnuale, with its edit controls public so that
 * other windows can read them directly, and with its own save, search, export and help commands.
 * The menu must write the chosen year into lblAnnoRit before the window is used. The export, the
 * views and the print sheet all read the year back from that label. The daily and monthly views
 * are opened through ApriRiepilogo.
 */
#pragma once
#include "common/FinestraAnnuale.h"

class ComboEdit;
class Immagine;
class QLabel;
class QLineEdit;
struct ArgomentoGuida;
enum class RiepilogoChiamate;

// The call register: one outgoing call of the year the menu opened, <yyyy>.tel.
class TfrmChiamate : public FinestraAnnuale {
    Q_OBJECT
public:
    TfrmChiamate();

    ComboEdit *txtGiornoRit, *txtMeseRit, *txtOreRit, *txtMinutiRit;
    QLabel *lblAnnoRit, *lblDataRit, *lblOraRit;
    QLineEdit *txtOggetto, *txtProdotti, *txtRisposta, *txtGrado, *txtConclusioni, *txtDurata, *txtCliente;
    QLineEdit *txtCodFisc, *txtZona, *txtRecapito, *txtTelCel, *txtEmail, *txtNote, *txtOperatore;
    Immagine *impRitiro, *impOraRit, *impCliente, *btnCodFisc, *btnEmail;

    void cmdSalvaClick() override;
    void cmdTrovaClick() override;
    void cmdEsportaClick() override;
    void cmdGuidaClick() override;
    void cmdStampaClick();
    void cmdAnteprimaClick();
    void cmdRiepGiornalieroClick();
    void cmdRiepMensileClick();
    void cmdRiepAnnualeClick();
    void impRitiroClick();
    void impOraRitClick();
    void impClienteClick();
    void btnEmailClick();

    static const ArgomentoGuida& Guida();

protected:
    void DopoPulizia() override;
    void SvuotaDuplicato() override;
    bool DuplicaApreArchivio() const override { return false; }
    void CompletaScheda(Scheda& scheda) const override;

private:
    // The daily and monthly views, told the year they show.
    void ApriRiepilogo(RiepilogoChiamate riepilogo);
};
