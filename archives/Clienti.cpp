/*
 * Defines the customer archive window on top of FinestraAnagrafica. One static table of fields,
 * joined in order from the window's own rows, the shared contact rows with the PEC field beside
 * the e-mail, the identity document rows, the shared open questions and the notes, drives the
 * layout, the record fields and the card. The constructor draws the customer's sections, lets
 * CreaAnagrafica build everything from the table, then fetches controls by name and adds
 * formatting, province lists and the required fields. RigheScheda fills the card from controls
 * named in placeholders, and Guida holds the help text.
 */
#include "archives/Clienti.h"

#include "archives/ExpClienti.h"
#include "archives/Ricontatta.h"
#include "archives/SchedaCliente.h"
#include "archives/TrovaClienti.h"
#include "common/Aspetto.h"
#include "common/Convenzioni.h"
#include "common/Province.h"
#include "platform/ComboEdit.h"
#include "common/Guida.h"

#include <QLineEdit>

// Built once and shared: the constructor, the card and other windows, the search among them, read
// the same rows, so a control name changed here must be changed in every placeholder that uses it.
const std::vector<FinestraArchivio::Campo>& TfrmClienti::Campi()
{
    // Each row gives the control name, record field, caption, x, y, width, and optionally the keys
    // allowed and the control type.
    static const std::vector<Campo> campi = Unisci({
        {
            {"txtCognome", "Cognome", "Cognome:", 80, 30, 240, Tasti::Vietati},
            {"txtNome", "Nome", "Nome:", 330, 30, 240, Tasti::Vietati},
            {"txtDitta", "Ditta", "Denominazione Ditta:", 580, 30, 260, Tasti::VietatiDitta},
            {"txtSesso", "Sesso", "Sesso:", 80, 76, 40},
            {"txtRecapito", "Recapito", "Telefono preferenziale:", 130, 76, 200, Tasti::Vietati},
            {"txtIndirizzoRes", "IndirizzoRes", "Residente in Via / Piazza e numero civico:", 340, 76, 430,
             Tasti::Vietati},
            {"txtProvRes", "ProvRes", "Prov.", 780, 76, 60, Tasti::Vietati, Tipo::Combinato},
            {"txtComuneRes", "ComuneRes", "Comune di residenza:", 80, 122, 240, Tasti::Vietati},
            {"txtCapRes", "CapRes", "CAP:", 330, 122, 70, Tasti::Cifre},
            {"txtDataNasc", "DataNasc", "Data di nascita:", 410, 122, 110},
            {"txtComuneNasc", "ComuneNasc", "Comune di nascita:", 530, 122, 240},
            {"txtProvNasc", "ProvNasc", "Prov.", 780, 122, 60, Tasti::Liberi, Tipo::Combinato},
        },
        Recapiti({"txtPec", "Pec", "Indirizzo PEC:", 80, 230, 330, Tasti::Vietati}, Tasti::Vietati),
        {
            {"txtTipoPat", "TipoDoc", "Tipo documento:", 80, 408, 240},
            {"txtNumPat", "NumDoc", "Numero:", 330, 408, 240},
            {"txtEnteRil", "EnteRil", "Ente di rilascio:", 580, 408, 260},
            {"txtDataRil", "DataRil", "Data di rilascio:", 80, 454, 120},
            {"txtDataSca", "DataSca", "Data di scadenza:", 210, 454, 120},
            {"txtConducente", "ProdottiInteresse", "Prodotti e servizi di interesse:", 340, 454, 500},
        },
        Questioni(),
        {
            {"txtNote", "Note", "Note:", 80, 566, 530},
            {"txtCodiceDest", "CodiceDest", "Codice Destinatario (attribuito da SdI):", 620, 566, 120,
             Tasti::Vietati},
        },
    });
    return campi;
}

// The Registro fields follow its declaration order: folder and mode, the two hints, card title,
// PDF name, guide, then search, call-back and export dialogs.
TfrmClienti::TfrmClienti()
    : FinestraAnagrafica(QStringLiteral("frmClienti"), Aspetto::TitoloFinestra(QStringLiteral("Anagrafica Clienti")),
                         kFileClienti, SchedaCliente(),
                         {QStringLiteral("clienti"), "Visualizza l'elenco dei Clienti da ricontattare.",
                          "Annota che il cliente è da ricontattare per questioni in sospeso.",
                          QStringLiteral("SCHEDA ANAGRAFICA CLIENTE"), QStringLiteral("Cliente.pdf"), &Guida,
                          &Cerca<TfrmTrovaClienti>, &Apri<TfrmRicontatta>, &Apri<TfrmExpClienti>})
{
    // The customer's own sections, drawn before CreaAnagrafica adds the shared ones and the
    // fields.
    Sezione(QRect(8, 8, 840, 148), QStringLiteral("sez_anagrafica"));
    Sezione(QRect(8, 386, 840, 104), QStringLiteral("sez_documento"));
    // After this call every control in Campi exists, so the lookups below may follow.
    CreaAnagrafica(Campi());
    txtCognome = Controllo<QLineEdit>("txtCognome");
    txtNome = Controllo<QLineEdit>("txtNome");
    txtCarta = Controllo<QLineEdit>("txtCarta");
    txtNote = Controllo<QLineEdit>("txtNote");

    // Both fields are centered; only txtSesso is forced to upper case, and with a different timing
    // from the other fields.
    for (const char* campo : {"txtSesso", "txtDataNasc"})
        Controllo<QLineEdit>(QLatin1String(campo))->setAlignment(Qt::AlignCenter);
    ForzaMaiuscolo(Controllo<QLineEdit>("txtSesso"), Momento::Rilascio, false);
    // Both province boxes get the full list from Province and the same upper-case rule.
    for (const char* nome : {"txtProvRes", "txtProvNasc"}) {
        auto* provincia = Controllo<ComboEdit>(QLatin1String(nome));
        for (const QString& sigla : Province())
            provincia->addItem(sigla);
        ForzaMaiuscolo(provincia, Momento::Digitazione | Momento::Uscita);
        AzzeraSelezione(provincia);
    }
    for (const char* campo : {"txtCapRes", "txtCodiceDest"})
        ForzaMaiuscolo(Controllo<QLineEdit>(QLatin1String(campo)), Momento::Digitazione);
    TogliSpazi(Controllo<QLineEdit>("txtPec"), Momento::Digitazione);

    // Each required field with the message shown when it is empty at save.
    Obbligatori({
        {txtCognome, QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il cognome del cliente.")},
        {txtNome, QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il nome del cliente.")},
    });
}

// Each row has a caption, empty to take none, and a pattern whose {control} parts CompilaScheda
// fills from the window's controls.
std::vector<RigaScheda> TfrmClienti::RigheScheda() const
{
    return CompilaScheda({
        {"Cognome e nome:", "{txtCognome} {txtNome}"},
        {{}, "{txtDataNasc}"},
        {{}, "{txtComuneNasc} {txtProvNasc}"},
        {"Codice Destinatario:", "{txtCodiceDest}"},
        {{}, "{txtRecapito}"},
        {"Indirizzo di residenza:", "{txtIndirizzoRes}"},
        {{}, "{txtComuneRes} {txtProvRes}"},
        {{}, "{txtDitta}"},
        {{}, "{txtTelCasa}"},
        {{}, "{txtTelUff}"},
        {{}, "{txtTelCel}"},
        {{}, "{txtPec}"},
        {{}, "{txtEmail}"},
        {{}, "{txtCodFisc}"},
        {{}, "{txtPartitaIva}"},
        {"Carta di credito:", "N. {txtCarta}  -  Scadenza: {txtScadeCarta}"},
        {{}, "{txtIban}"},
        {{}, "{txtTipoPat}"},
        {"Numero documento:", "{txtNumPat}"},
        {{}, "{txtEnteRil}"},
        {{}, "{txtDataRil}  -  Scadenza: {txtDataSca}"},
        {"Prodotti e servizi:", "{txtConducente}"},
        {{}, "{txtQuestioni}"},
        {{}, "{txtNote}"},
    });
}

// Static, built on the first call and returned by reference; the Registro holds a pointer to this
// function, so the help can be shown from the window.
const ArgomentoGuida& TfrmClienti::Guida()
{
    static const ArgomentoGuida argomento{
        QStringLiteral("App Anagrafica Clienti"),
        {
            QStringLiteral("L'app Anagrafica Clienti raccoglie i dati dei clienti del negozio e velocizza la "
                           "compilazione di preventivi, contratti, documenti di trasporto, scadenze e chiamate, nei "
                           "quali i dati del cliente si importano con un clic. È anche una rubrica elettronica: "
                           "permette di inviare e-mail, di controllare codice fiscale, partita IVA, carta di credito "
                           "e IBAN, e di annotare i prodotti che il cliente acquista più spesso."),
            QStringLiteral("Ogni scheda contiene i dati anagrafici (cognome, nome, denominazione della ditta, sesso, "
                           "data e comune di nascita), la residenza, i numeri di telefono, gli indirizzi e-mail e "
                           "PEC, i dati fiscali, la carta di credito, l'IBAN e il codice destinatario per la "
                           "fatturazione elettronica."),
            QStringLiteral("Nella scheda si possono registrare anche gli estremi di un documento di riconoscimento "
                           "(tipo, numero, ente, data di rilascio e di scadenza) e, nei campi liberi, i prodotti e "
                           "servizi di interesse, le questioni in sospeso e le note."),
            QStringLiteral("Per inserire una nuova scheda premere Nuovo, compilare i campi (cognome e nome sono "
                           "obbligatori) e premere Salva. Per modificare una scheda, richiamarla con le frecce in "
                           "basso a destra o con il pulsante Trova, apportare le modifiche e premere Salva."),
            QStringLiteral("Le questioni ancora aperte con il cliente si annotano nel campo \"Questioni in sospeso\"; "
                           "spuntando la casella \"Da ricontattare\" il cliente compare nell'elenco che si apre con il "
                           "pulsante \"Da ricontattare\"."),
            QStringLiteral("Il pulsante Duplica serve per i clienti con dati simili, per esempio i familiari: "
                           "richiamare la scheda già in archivio, premere Duplica, digitare i dati nuovi e premere "
                           "Salva. La scheda di partenza resta invariata."),
            QStringLiteral("Il pulsante Trova cerca le schede in archivio con uno o più filtri alla volta: vengono "
                           "elencati i clienti che soddisfano tutti i filtri compilati. Un doppio clic su una voce "
                           "dell'elenco richiama la scheda."),
            QStringLiteral("Con il pulsante \"Allega file\" si possono allegare alla scheda fino a tre file di "
                           "qualsiasi tipo, ciascuno con la sua descrizione, che si possono aprire in ogni momento."),
            QStringLiteral("I pulsanti accanto ai campi controllano il codice fiscale, la partita IVA, la carta di "
                           "credito e l'IBAN; il pulsante accanto all'e-mail avvia il programma di posta del computer "
                           "con il destinatario già indicato. La scheda si può stampare, salvare in formato PDF, e "
                           "l'intero archivio si può esportare in un file di Microsoft Excel."),
        }};
    return argomento;
}
