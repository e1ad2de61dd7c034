#pragma once
// The sales document window, one design for contracts and quotes: the header and the
// conditions page, the fifty rows on five pages, the totals. What differs between the
// two kinds is a row of data (TipoVendita).
#include "common/FinestraArchivio.h"

#include <array>
#include <memory>

class ComboEdit;
class Immagine;
class PagineRighe;
class QLabel;
class QLineEdit;
class QPushButton;
class TastoPremuto;
struct ArgomentoGuida;

// What tells a contract window from a quote window.
struct TipoVendita {
    const char* finestra;            // "frmContratti"
    const char* titolo;              // the caption after the program's name
    const char* file;                // the archive
    const char* etichettaNumero;     // the label of txtNumero
    const char* modo;                // mode of the customer picker, the search and the numbering dialog
    const char* modoData;            // mode of the date picker
    const char* sezioneNumerazione;  // section of Quintaro.ini
    const char* titoloNumerazione;   // caption the window gives the numbering dialog
    const char* avvisoNumero;        // the save's warnings for a blank number and date
    const char* avvisoData;
    bool importa;                    // the command importing a stored quote
    // Hints of the commands.
    const char* suggNuovo;
    const char* suggSalva;
    const char* suggTrova;
    const char* suggStampaFronte;
    const char* suggStampaRetro;
    const char* suggEsporta;
    const char* suggNumerazione;
    std::array<const char*, 4> suggFrecce;  // first, previous, next, last
};
extern const TipoVendita kContratti;
extern const TipoVendita kPreventivi;

// The controls of one goods row, named after their column and the row in two digits.
struct RigaVendita {
    QLabel* lblRiga;
    QLineEdit* txtQuant;
    QLineEdit* txtDescBene;
    Immagine* impLinea;
    QLineEdit* txtPrezzoUni;
    QLineEdit* txtPercSconto;
    QLineEdit* txtImponibile;
    ComboEdit* txtPercIva;
    QLineEdit* txtEsenz;
    QLineEdit* txtPrezzoTot;
};

class FinestraVendita : public FinestraArchivio {
    Q_OBJECT
public:
    explicit FinestraVendita(const TipoVendita& tipo);
    ~FinestraVendita() override;

    const TipoVendita& Tipo() const { return m_tipo; }

    // Header and the fields the window's own rules use; every field is also reachable by name.
    QLineEdit *txtNumero, *txtData, *txtVenditore, *txtIndirizzoVen, *txtTelVen;
    QLineEdit *txtCognome, *txtNome, *txtOggetto, *txtCodFisc;
    Immagine *impData, *btnLogo, *impCliente, *btnCodFisc;
    QWidget *panIntestazione, *panSezioni, *panCondizioni, *panBeni;
    QPushButton *btnCondizioni, *btnBeni;
    std::array<QWidget*, 5> panLinee;
    std::array<RigaVendita, 50> righe;   // righe[0] is row 01
    QPushButton *btnIndietro, *btnAvanti, *btnCalcolaTotFattura, *btnFocus;
    QLabel *lblScorri, *lblTotFattura, *lblAllImponibile, *lblAllImposta, *lblInizio;
    std::array<QLabel*, 3> memIva;       // memIva01..03

    void cmdNuovoClick() override;
    void cmdSalvaClick() override;
    void cmdGuidaClick() override;
    void cmdTrovaClick() override;
    void cmdEsportaClick() override;
    // A stored quote copied into the contract on screen.
    void cmdImportaClick();
    void cmdStampaFronteClick();
    void cmdStampaRetroClick();
    // The warehouse pick of row `riga` (from 1).
    void impLineaClick(int riga);
    void cmdNumerazioneClick();
    void impDataClick();
    void btnLogoClick();
    void impClienteClick();
    void btnCodFiscClick();
    void btnCondizioniClick();
    void btnBeniClick();
    void btnIndietroClick();
    void btnAvantiClick();
    // The row amounts and the three totals; false, with a warning naming the field, when a
    // text it reads is not a number (nothing is written then).
    bool btnCalcolaTotFatturaClick();

    // Field families of the rows: each handler takes the row (from 1).
    void txtPercIvaChange(int riga);
    void txtEsenzKeyDown(int riga, TastoPremuto& tasto);
    // A key in the row's quantity, unit price or discount: its results and the grand total are stale.
    void InvalidaRiga(int riga);

    void CaricaAliquoteIva();
    void PulisciScheda();

    static const ArgomentoGuida& Guida();

protected:
    void FormShow() override;
    void FormClose() override;
    bool PrimaDiSalvare() override;

private:
    void CreaIntestazione(const std::vector<Campo>& intestazione);
    void CreaCondizioni();
    void CreaBeni();
    void CreaRiga(int riga);
    // A picture button beside a field, with its hint.
    Immagine* Pulsante(QWidget* genitore, const char* nome, const QString& risorsa, const QRect& r,
                       const char* suggerimento, std::function<void()> azione);
    void txtDataKeyDown(TastoPremuto& tasto);
    // The vendor's fields by their keys in the settings file.
    std::array<std::pair<QString, QLineEdit*>, 3> BloccoVenditore() const;
    void MostraCondizioni();
    void MostraBeni(int pagina, bool conFuoco);
    // Puts the field in view (its page, its row's page) and the focus in it.
    void VaiAlCampo(QWidget* campo);

    const TipoVendita& m_tipo;
    std::unique_ptr<PagineRighe> m_pagine;
};
