/*
 * Keeps a yearly register of phone calls to customers in TfrmChiamate, a FinestraAnnuale whose
 * form is built from the campi() table. The constructor then fetches each created control by name
 * to keep typed pointers to them. The call's date and time live in four combos, which are filled
 * with today and now, joined into the "Ora" record field when the record is completed, and checked
 * with the subject and customer on save. Field buttons and commands open dialogs for customer
 * import, search, daily, monthly and yearly summaries, export, print, preview and help.
 */
#include "calls/Chiamate.h"

#include "archives/TrovaClienti.h"
#include "calls/ExpChiamate.h"
#include "calls/RiepilogoChiamate.h"
#include "calls/SchedaChiamata.h"
#include "calls/StampaChiamata.h"
#include "calls/TrovaChiamate.h"
#include "common/ArchivioAnnuale.h"
#include "common/Aspetto.h"
#include "common/Convenzioni.h"
#include "common/Guida.h"
#include "common/Testo.h"
#include "platform/ComboEdit.h"
#include "platform/Controlli.h"
#include "platform/Orologio.h"
#include "platform/Shell.h"
#include "shell/ControlloFiscale.h"

#include <QLabel>
#include <QLineEdit>

namespace {
using Campo = FinestraArchivio::Campo;
using Tasti = FinestraArchivio::Tasti;
using Tipo = FinestraArchivio::Tipo;

// The call's input fields in record order: control, record field, caption, place, width, keys.
const std::vector<Campo>& campi()
{
    static const std::vector<Campo> c{
        {"txtGiornoRit", "Giorno", "Giorno:", 80, 38, 72, Tasti::Elenco, Tipo::Combinato},
        {"txtMeseRit", "Mese", "Mese:", 160, 38, 130, Tasti::Elenco, Tipo::Combinato},
        {"txtOreRit", "Ore", "Ore:", 460, 38, 72, Tasti::Elenco, Tipo::Combinato},
        {"txtMinutiRit", "Minuti", "Minuti:", 550, 38, 72, Tasti::Elenco, Tipo::Combinato},
        {"txtOggetto", "Oggetto", "Oggetto della chiamata:", 80, 110, 760},
        {"txtProdotti", "Prodotti", "Prodotti e servizi proposti:", 80, 156, 760},
        {"txtRisposta", "Risposta", "Risposta del cliente:", 80, 202, 370},
        {"txtGrado", "Grado", "Grado di interesse:", 460, 202, 380},
        {"txtConclusioni", "Conclusioni", "Conclusioni:", 80, 248, 370},
        {"txtDurata", "Durata", "Durata:", 460, 248, 380},
        {"txtCliente", "Cliente", "Cognome e nome cliente:", 80, 320, 310},
        {"txtCodFisc", "CodFisc", "Codice fiscale:", 440, 320, 200},
        {"txtZona", "ComuneRes", "Comune di residenza:", 80, 366, 240},
        {"txtRecapito", "Recapito", "Recapito preferenziale:", 330, 366, 250},
        {"txtTelCel", "TelCel", "Tel. cellulare:", 590, 366, 250},
        {"txtEmail", "Email", "E-mail:", 80, 412, 400},
        {"txtNote", "Note", "Note:", 80, 480, 760},
        {"txtOperatore", "Operatore", "Operatore / Agente:", 80, 526, 760},
    };
    return c;
}

// Built once during static initialisation, before main runs, and shared by every TfrmChiamate.
const QString kTitolo = Aspetto::TitoloFinestra(QStringLiteral("Registro Chiamate"));
}  // namespace

// The blank SchedaChiamata is handed to the base, which owns the record layout the fields below
// write into.
TfrmChiamate::TfrmChiamate() : FinestraAnnuale(QStringLiteral("frmChiamate"), kTitolo, SchedaChiamata(), QString())
{
    panInfo->setText(QStringLiteral("Pronto per stampare una nuova scheda..."));
    // Four framed sections stacked down the window; their y ranges (8, 84, 294, 456) enclose the y
    // places given to the fields in campi().
    Sezione(QRect(8, 8, 840, 62), QStringLiteral("sez_documento"));
    Sezione(QRect(8, 84, 840, 196), QStringLiteral("sez_note"));
    Sezione(QRect(8, 294, 840, 150), QStringLiteral("sez_anagrafica"));
    Sezione(QRect(8, 456, 840, 100), QStringLiteral("sez_recapiti"));
    // Creates every control listed in campi(); the name lookups below depend on it, so they must
    // come after this call.
    CreaCampi(campi());
    // Only the year label gets a place on screen; the date and time labels get none.
    lblAnnoRit = EtichettaConservata("lblAnnoRit", "Anno", QRect(298, 38, 70, 24));
    lblDataRit = EtichettaConservata("lblDataRit", "Data");
    lblOraRit = EtichettaConservata("lblOraRit", "Ora");

    // Both lookups go by object name, so a name missing from campi() or misspelt here finds no
    // control created by CreaCampi.
    const auto testo = [this](const char* nome) { return Controllo<QLineEdit>(QLatin1String(nome)); };
    const auto combo = [this](const char* nome) { return Controllo<ComboEdit>(QLatin1String(nome)); };
    txtGiornoRit = combo("txtGiornoRit");
    txtMeseRit = combo("txtMeseRit");
    txtOreRit = combo("txtOreRit");
    txtMinutiRit = combo("txtMinutiRit");
    txtOggetto = testo("txtOggetto");
    txtProdotti = testo("txtProdotti");
    txtRisposta = testo("txtRisposta");
    txtGrado = testo("txtGrado");
    txtConclusioni = testo("txtConclusioni");
    txtDurata = testo("txtDurata");
    txtCliente = testo("txtCliente");
    txtCodFisc = testo("txtCodFisc");
    txtZona = testo("txtZona");
    txtRecapito = testo("txtRecapito");
    txtTelCel = testo("txtTelCel");
    txtEmail = testo("txtEmail");
    txtNote = testo("txtNote");
    txtOperatore = testo("txtOperatore");

    // Ties the day, month, hour and minute combos together as one date and time entry.
    CombiDataOra(txtGiornoRit, txtMeseRit, txtOreRit, txtMinutiRit);
    Gruppo(QStringLiteral("grpData"), QStringLiteral(" Data chiamata: "), QRect(72, 9, 336, 59));
    Gruppo(QStringLiteral("grpOra"), QStringLiteral(" Ora chiamata: "), QRect(452, 9, 208, 59));
    // Each combo starts with no item selected.
    for (ComboEdit* c : {txtGiornoRit, txtMeseRit, txtOreRit, txtMinutiRit})
        AzzeraSelezione(c);
    // Upper case is applied when a key is released, so the tax code stays capitalised as it is
    // typed.
    ForzaMaiuscolo(txtCodFisc, Momento::Rilascio);
    // Momento values combine as flags: spaces are removed both on key release and when focus
    // leaves the field.
    TogliSpazi(txtEmail, Momento::Rilascio | Momento::Uscita);

    // Each PulsanteCampo takes a name, an icon, a place beside its field, a tooltip and the
    // handler run on click.
    impRitiro = PulsanteCampo("impRitiro", "importa", QRect(376, 38, 24, 24),
                              QStringLiteral("Inserisci la data corrente."), [this] { impRitiroClick(); });
    impOraRit = PulsanteCampo("impOraRit", "importa", QRect(628, 38, 24, 24),
                              QStringLiteral("Inserisci l'ora corrente."), [this] { impOraRitClick(); });
    impCliente = PulsanteCampo("impCliente", "importa", QRect(396, 320, 24, 24),
                               QStringLiteral("Importa i dati dall'archivio anagrafico dei clienti."),
                               [this] { impClienteClick(); });
    btnCodFisc = PulsanteCampo("btnCodFisc", "controlla", QRect(646, 320, 24, 24),
                               QStringLiteral("Controlla il codice fiscale."),
                               [this] { ApriControlloFiscale(this, txtCodFisc); });
    btnEmail = PulsanteCampo("btnEmail", "email", QRect(486, 412, 24, 24),
                             QStringLiteral("Invia una e-mail all'indirizzo indicato."), [this] { btnEmailClick(); });

    using G = void (FinestraArchivio::*)();
    // Turns a pointer to one of this window's own handlers into a FinestraArchivio member pointer,
    // so the shared command table can hold it; it is only valid when called on a TfrmChiamate.
    const auto proprio = [](void (TfrmChiamate::*g)()) { return static_cast<G>(g); };
    // The list sets the order of the command bar: ComandoArchivio entries take the base's standard
    // commands, while the braced entries give caption, tooltip and this window's own handler.
    Comandi({
        ComandoArchivio("cmdNuovo"),
        ComandoArchivio("cmdDuplica"),
        ComandoArchivio("cmdSalva"),
        ComandoArchivio("cmdTrova"),
        {"cmdAnteprima", "Anteprima", "Visualizza l'anteprima di stampa della scheda corrente.",
         proprio(&TfrmChiamate::cmdAnteprimaClick)},
        {"cmdStampa", "Stampa", "Stampa la scheda corrente.", proprio(&TfrmChiamate::cmdStampaClick)},
        ComandoArchivio("cmdEsporta"),
        {"cmdRiepGiornaliero", "G", "Visualizza il riepilogo giornaliero delle chiamate.",
         proprio(&TfrmChiamate::cmdRiepGiornalieroClick)},
        {"cmdRiepMensile", "M", "Visualizza il riepilogo mensile delle chiamate.",
         proprio(&TfrmChiamate::cmdRiepMensileClick)},
        {"cmdRiepAnnuale", "A", "Visualizza il riepilogo annuale delle chiamate.",
         proprio(&TfrmChiamate::cmdRiepAnnualeClick)},
        ComandoArchivio("cmdGuida"),
        ComandoArchivio("cmdEsci"),
    });
}

// Refills the date and time combos with today and now, so a cleared form is ready for a call made
// at this moment.
void TfrmChiamate::DopoPulizia()
{
    impRitiroClick();
    impOraRitClick();
}

// Only day and month are written, and the year stays in lblAnnoRit. On 5 March the day becomes
// "05" and the month becomes NomiMesi() at index 2. QStringList::value returns an empty string if
// the list is shorter than that.
void TfrmChiamate::impRitiroClick()
{
    const QDate oggi = Oggi();
    txtGiornoRit->setText(oggi.toString(QStringLiteral("dd")));
    txtMeseRit->setText(NomiMesi().value(oggi.month() - 1));
}

// Uses 24-hour, two-digit parts: at 14:07 the hours are "14" and the minutes "07".
void TfrmChiamate::impOraRitClick()
{
    const QTime adesso = Adesso();
    txtOreRit->setText(adesso.toString(QStringLiteral("HH")));
    txtMinutiRit->setText(adesso.toString(QStringLiteral("mm")));
}

// Only the four date and time combos are emptied, and every other field keeps the copied values.
// Both the index and the text are reset, so no list item can keep showing its text.
void TfrmChiamate::SvuotaDuplicato()
{
    for (ComboEdit* c : {txtGiornoRit, txtMeseRit, txtOreRit, txtMinutiRit}) {
        c->setItemIndex(-1);
        c->setText(QString());
    }
}

// The "Ora" record field is rebuilt from the two combos with Taglia applied to each: "09" and "30"
// give "09:30", and two empty combos give ":".
void TfrmChiamate::CompletaScheda(Scheda& scheda) const
{
    scheda.ImpostaCampo("Ora", Taglia(txtOreRit->text()) + QLatin1Char(':') + Taglia(txtMinutiRit->text()));
}

// SalvaDatata gets the four combos, the year and date labels, a message for each date or time
// part, and the two fields that must be filled: the subject and the customer.
void TfrmChiamate::cmdSalvaClick()
{
    SalvaDatata({
        txtGiornoRit, txtMeseRit, txtOreRit, txtMinutiRit, lblAnnoRit, lblDataRit, nullptr,
        QStringLiteral("il giorno della chiamata"), QStringLiteral("il mese della data della chiamata"),
        QStringLiteral("l'ora della chiamata"), QStringLiteral("i minuti dell'ora della chiamata"),
        {
            {txtOggetto, QStringLiteral("l'oggetto della chiamata")},
            {txtCliente, QStringLiteral("cognome e nome del cliente")},
        }});
}

// The address is passed through Taglia before the mail client is opened.
void TfrmChiamate::btnEmailClick() { TMisc::ApriPosta(Taglia(txtEmail->text())); }

// The customer search opens with the key "chiamate", the same key the call search uses.
void TfrmChiamate::impClienteClick() { ApriInModo<TfrmTrovaClienti>(QStringLiteral("chiamate")); }
void TfrmChiamate::cmdTrovaClick() { ApriInModo<TfrmTrovaChiamate>(QStringLiteral("chiamate")); }

void TfrmChiamate::cmdRiepGiornalieroClick() { ApriRiepilogo(RiepilogoChiamate::Giornaliero); }
void TfrmChiamate::cmdRiepMensileClick() { ApriRiepilogo(RiepilogoChiamate::Mensile); }

// Copies the year shown on the form into the dialog's lblAnno, then shows it as modal. The dialog
// is a stack object, so it is destroyed when this method returns.
void TfrmChiamate::ApriRiepilogo(RiepilogoChiamate riepilogo)
{
    TfrmRiepilogoChiamate dialogo(this, riepilogo);
    dialogo.lblAnno->setText(Taglia(lblAnnoRit->text()));
    MostraModale(&dialogo);
}
// The yearly summary is opened through the generic Apri and gets no year copied from the form,
// unlike the daily and monthly summaries.
void TfrmChiamate::cmdRiepAnnualeClick() { Apri<TfrmRiepilogoChiamate>(RiepilogoChiamate::Annuale); }
void TfrmChiamate::cmdEsportaClick() { Apri<TfrmExpChiamate>(); }
// Print and preview open the same dialog; only the UscitaStampa mode differs.
void TfrmChiamate::cmdStampaClick() { Apri<TfrmStampaChiamata>(UscitaStampa::Stampa); }
void TfrmChiamate::cmdAnteprimaClick() { Apri<TfrmStampaChiamata>(UscitaStampa::Anteprima); }
void TfrmChiamate::cmdGuidaClick() { MostraGuida(this, Guida()); }

// The topic is built on the first call and returned by reference, so cmdGuidaClick shows the same
// object every time.
const ArgomentoGuida& TfrmChiamate::Guida()
{
    static const ArgomentoGuida argomento{
        QStringLiteral("App Registro Chiamate"),
        {
                QStringLiteral("L'app Registro Chiamate è progettata per creare un archivio storico di tutte le telefonate fatte ai clienti dagli operatori del call center del proprio salone di mobili. Si tratta, quindi, di un ambiente in cui annotare le chiamate fatte per pubblicizzare, ad esempio, un mobile o arredo offerto a prezzo speciale oppure per informarlo dell'arrivo di un articolo da lui ricercato."),
                QStringLiteral("Per registrare una nuova chiamata, si deve innanzitutto selezionare l'anno solare di interesse e premere il pulsante Apri. Nella schermata che appare, bisogna fare clic sul pulsante Nuovo e indicare la data e l'ora della telefonata (se diverse dalla data e dall'ora in cui si effettua la registrazione), l'oggetto della chiamata, il prodotto o servizio proposto, la risposta ricevuta dal cliente, il suo grado di interesse verso la proposta, le conclusioni raggiunte, la durata della telefonata, il nome del cliente che è stato contattato, il suo codice fiscale, il Comune di residenza, il recapito telefonico preferenziale, il numero di cellulare, l'indirizzo e-mail, ogni ulteriore annotazione personale e il nome dell'operatore che effettua la registrazione e/o dell'agente di zona incaricato di recarsi dal cliente per la firma del contratto o semplicemente per illustrare il prodotto o servizio. Dopo aver inserito i dati, bisogna fare clic sul pulsante Salva per memorizzare la scheda in archivio."),
                QStringLiteral("Si tenga presente che i campi relativi al cliente possono essere compilati velocemente importando i dati dall'archivio anagrafico facendo clic sull'icona della freccia rossa posta a destra della casella di testo riservata al cognome e nome."),
                QStringLiteral("Il pulsante Duplica consente di registrare in archivio una nuova chiamata duplicando i dati di una telefonata salvata precedentemente. A tal fine, basta visualizzare la scheda della chiamata precedente, fare clic su Duplica, apportare le modifiche dovute e fare clic su Salva."),
                QStringLiteral("La scheda della chiamata può essere stampata su carta su foglio A4 o visualizzata in anteprima servendosi dell'apposito pulsante."),
                QStringLiteral("Il campo \"E-mail\" è affiancato da un pulsante che permette all'occorrenza di inviare al cliente un messaggio di posta elettronica."),
                QStringLiteral("La funzione Trova consente di rintracciare le chiamate in archivio utilizzando più filtri di ricerca contemporaneamente. Ciò rende possibile, ad esempio, ottenere l'elenco di tutte le chiamate effettuate da un determinato operatore in un certo mese dell'anno oppure delle telefonate relative a specifici beni di arredamento proposti ai clienti."),
                QStringLiteral("I pulsanti contraddistinti dalle lettere G, M e A permettono di visualizzare, rispettivamente, il riepilogo di tutte le chiamate telefoniche registrate in un giorno, in un mese o nel corso dell'intero anno solare."),
                QStringLiteral("L'archivio annuale delle chiamate può essere esportato in un file di Microsoft Excel."),
        }};
    return argomento;
}
