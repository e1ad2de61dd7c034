/*
 * Customer search window and the hand-off of a found customer. Criteria come from the customer
 * window's field list by control name, and Riga draws the fixed-column result line that the
 * call-back list also uses. Consegna passes the chosen record on by mode: the customer archive
 * loads it whole, while the other modes copy single fields into named controls of their target
 * window, looked up by window name.
 */
#include "archives/TrovaClienti.h"

#include "archives/Clienti.h"
#include "archives/SchedaCliente.h"
#include "common/Registro.h"

#include "platform/ComboEdit.h"

#include <QLineEdit>
#include <vector>

// Each criterion names a control of the customer window's fields; a second text, where given, is
// its caption.
TfrmTrovaClienti::TfrmTrovaClienti(QWidget* proprietario)
    : FinestraRicerca(proprietario, QStringLiteral("frmTrovaClienti"), QStringLiteral(" Trova clienti in archivio"),
                      kFileClienti, SchedaCliente(),
                      Criteri(TfrmClienti::Campi(),
                              {
                                  {"txtCognome", "Cognome cliente:"},
                                  {"txtDitta"},
                                  {"txtPartitaIva"},
                                  {"txtCodFisc"},
                                  {"txtComuneRes"},
                                  {"txtTelCel"},
                                  {"txtConducente"},
                                  {"txtCodiceDest", "Codice Destinatario:"},
                                  {"txtQuestioni"},
                                  {"txtNote"},
                              }),
                      QStringLiteral("Riepilogo clienti"))
{
}

// Surname and name are fitted to 30, phone to 16, tax code to its layout width and city to 28,
// then ultimaColonna is appended as given, unfitted, so it may run to any length.
QString TfrmTrovaClienti::Riga(const Scheda& s, const char* ultimaColonna)
{
    return Colonna(s.Campo("Cognome") + QLatin1Char(' ') + s.Campo("Nome"), 30) + QStringLiteral("  Tel. ") +
           Colonna(s.Campo("Recapito"), 16) + QStringLiteral("  C.F. ") +
           Colonna(s.Campo("CodFisc"), SchedaCliente().Larghezza("CodFisc")) +
           QStringLiteral("  Città: ") + Colonna(s.Campo("ComuneRes"), 28) + QStringLiteral("  ") +
           s.Campo(ultimaColonna);
}

namespace {
// The contact block a mode fills in a window of a higher layer, reached by name: each
// control with its text taken from the customer, written whole.
struct Contatto {
    const char* controllo;
    const char* campo;   // nullptr: surname and name
};
// One mode: the text Consegna is called with, the target window's name and the controls it fills.
struct ModoContatto {
    const char* modo;
    const char* finestra;
    std::vector<Contatto> campi;
};
// The customer block of a sales document: each field of the customer into the control of its name.
const std::vector<Contatto> kBloccoVendita{
    {"txtCognome", "Cognome"},     {"txtNome", "Nome"},           {"txtDitta", "Ditta"},
    {"txtRecapito", "Recapito"},   {"txtIndirizzoRes", "IndirizzoRes"}, {"txtProvRes", "ProvRes"},
    {"txtComuneRes", "ComuneRes"}, {"txtCapRes", "CapRes"},       {"txtCodFisc", "CodFisc"},
};
// Contratti and preventivi fill the same sales block; a mode that is neither in this table nor
// "clienti" makes Consegna do nothing.
const ModoContatto kModiContatto[] = {
    {"contratti", "frmContratti", kBloccoVendita},
    {"preventivi", "frmPreventivi", kBloccoVendita},
    {"scadenzario",
     "frmScadenzario",
     {{"txtPagatore", nullptr},
      {"txtCodFisc", "CodFisc"},
      {"txtNumTessera", "ComuneRes"},
      {"txtCarica", "Questioni"},
      {"txtTelCel", "TelCel"},
      {"txtRecapito", "Recapito"}}},
    {"ddt",
     "frmDDT",
     {{"txtCliente", nullptr},
      {"txtViaCliente", "IndirizzoRes"},
      {"txtCapCliente", "CapRes"},
      {"txtCittaCliente", "ComuneRes"},
      {"txtProvCliente", "ProvRes"},
      {"txtCodFiscCliente", "CodFisc"},
      {"txtIvaCliente", "PartitaIva"}}},
    {"chiamate",
     "frmChiamate",
     {{"txtCliente", nullptr},
      {"txtCodFisc", "CodFisc"},
      {"txtZona", "ComuneRes"},
      {"txtEmail", "Email"},
      {"txtTelCel", "TelCel"},
      {"txtRecapito", "Recapito"}}},
};
}  // namespace

void TfrmTrovaClienti::Consegna(const QString& modo, const Scheda& scheda, int numero)
{
    if (modo == QLatin1String("clienti")) {
        Istanza<TfrmClienti>(QStringLiteral("frmClienti"))->CaricaScheda(scheda, numero);
        return;
    }
    for (const ModoContatto& m : kModiContatto) {
        if (modo != QLatin1String(m.modo))
            continue;
        for (const Contatto& c : m.campi) {
            // With no field the text is surname, one space, name: surname "A" and name "B" give "A
            // B".
            const QString testo = c.campo ? scheda.Campo(c.campo)
                                          : scheda.Campo("Cognome") + QLatin1Char(' ') + scheda.Campo("Nome");
            // A province may be a combo edit: only its text is set.
            if (auto* combo = Istanza(QLatin1String(m.finestra))->findChild<ComboEdit*>(QLatin1String(c.controllo)))
                combo->setText(testo);
            else
                IstanzaControllo<QLineEdit>(QLatin1String(m.finestra), QLatin1String(c.controllo))->setText(testo);
        }
    }
}
