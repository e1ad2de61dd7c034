/*
 * Builds the supplier archive window from one static field list, which sets the controls, their
 * captions and where they stand; the supplier export reads the same list. The constructor hands
 * the shared registry window its names, the printed card's title and PDF name, and the help,
 * search, re-contact and export commands. It then draws the sections, builds the controls, fills
 * the province box and makes the firm's name required. RigheScheda lays out the printed card by
 * control name.
 */
#include "archives/Fornitori.h"

#include "archives/ExpFornitori.h"
#include "archives/RicontattaFor.h"
#include "archives/SchedaFornitore.h"
#include "archives/TrovaFornitori.h"
#include "common/Aspetto.h"
#include "common/Convenzioni.h"
#include "common/Province.h"
#include "platform/ComboEdit.h"
#include "common/Guida.h"

#include <QLineEdit>

// Built on the first call and kept, so the window and the supplier export read this one object.
const std::vector<FinestraArchivio::Campo>& TfrmFornitori::Campi()
{
    // Unisci joins the groups in the order given. Each entry gives the control name, the stored
    // field and the caption, then a left edge, top and width on the window, with an optional key
    // rule and control type.
    static const std::vector<Campo> campi = Unisci({
        {
            {"txtDitta", "Ditta", "Denominazione Ditta:", 80, 30, 370},
            {"txtTitolare", "Titolare", "Titolare o responsabile:", 460, 30, 380},
            {"txtRecapito", "Recapito", "Telefono preferenziale:", 80, 76, 240},
            {"txtIndirizzoRes", "IndirizzoRes", "Via / Piazza e numero civico:", 330, 76, 440},
            {"txtProvRes", "ProvRes", "Prov.", 780, 76, 60, Tasti::Liberi, Tipo::Combinato},
            {"txtComuneRes", "ComuneRes", "Città:", 80, 122, 240},
            {"txtCapRes", "CapRes", "CAP:", 330, 122, 70},
            {"txtPagamento", "Pagamento", "Modalità di pagamento:", 410, 122, 430},
        },
        // Only the card and VAT numbers refuse keys.
        Recapiti({"txtFax", "Fax", "Fax:", 80, 230, 240}, Tasti::Liberi),
        {
            {"txtArticoli", "Articoli", "Articoli forniti:", 80, 408, 760},
            {"txtOfferte", "Offerte", "Offerte e sconti:", 80, 454, 375},
            {"txtOrdine", "Ordine", "Modalità di ordine merce:", 465, 454, 375},
        },
        Questioni(),
        {{"txtNote", "Note", "Note:", 80, 566, 760}},
    });
    return campi;
}

// After the record layout come the word for the re-contact list, its two descriptive texts, the
// printed card's title and PDF name, and the help, search, re-contact and export commands as
// function pointers.
TfrmFornitori::TfrmFornitori()
    : FinestraAnagrafica(QStringLiteral("frmFornitori"),
                         Aspetto::TitoloFinestra(QStringLiteral("Anagrafica Fornitori")), kFileFornitori,
                         SchedaFornitore(),
                         {QStringLiteral("fornitori"), "Visualizza l'elenco dei fornitori da ricontattare.",
                          "Annota che il fornitore è da ricontattare per questioni in sospeso.",
                          QStringLiteral("SCHEDA ANAGRAFICA FORNITORE"), QStringLiteral("Fornitore.pdf"), &Guida,
                          &Cerca<TfrmTrovaFornitori>, &ApriRicontattaFornitori, &ApriEsportazioneFornitori})
{
    // The two frames match the tops in the field list: 30 to 122 fall inside 8 to 156, while 408
    // and 454 fall inside 386 to 490.
    Sezione(QRect(8, 8, 840, 148), QStringLiteral("sez_ditta"));
    Sezione(QRect(8, 386, 840, 104), QStringLiteral("sez_acquisto"));
    // Controls exist only after this call, so every lookup by name below must follow it.
    CreaAnagrafica(Campi());
    // Kept as a member because other windows reach the firm's name through this field.
    txtDitta = Controllo<QLineEdit>("txtDitta");

    auto* provincia = Controllo<ComboEdit>("txtProvRes");
    // Each abbreviation from Province() becomes an item of the box, in the order given.
    for (const QString& sigla : Province())
        provincia->addItem(sigla);
    // Letters are uppercased when a key is released and when the focus leaves the box.
    ForzaMaiuscolo(provincia, Momento::Rilascio | Momento::Uscita);
    // Clears the selection that filling the box could leave.
    AzzeraSelezione(provincia);

    // Saving is refused with this message while the firm's name is empty.
    Obbligatori({
        {txtDitta, QStringLiteral("Attenzione: per salvare la scheda è necessario indicare la denominazione della "
                                  "Ditta fornitrice.")},
    });
}

std::vector<RigaScheda> TfrmFornitori::RigheScheda() const
{
    // Each row names a control in braces for CompilaScheda to fill in. Most rows pass no label; a
    // few give their own, such as "Provincia:" for the box captioned only "Prov.". The re-contact
    // flag appears on the card although the export leaves it out.
    return CompilaScheda({
        {{}, "{txtDitta}"},
        {{}, "{txtTitolare}"},
        {{}, "{txtRecapito}"},
        {"Indirizzo:", "{txtIndirizzoRes}"},
        {{}, "{txtComuneRes}"},
        {"Provincia:", "{txtProvRes}"},
        {{}, "{txtCapRes}"},
        {"Modalità pagamento:", "{txtPagamento}"},
        {{}, "{txtTelCasa}"},
        {{}, "{txtTelUff}"},
        {{}, "{txtTelCel}"},
        {{}, "{txtFax}"},
        {{}, "{txtEmail}"},
        {{}, "{txtCodFisc}"},
        {{}, "{txtPartitaIva}"},
        {{}, "{txtCarta}"},
        {"Scadenza carta di credito:", "{txtScadeCarta}"},
        {{}, "{txtIban}"},
        {{}, "{txtArticoli}"},
        {{}, "{txtOfferte}"},
        {{}, "{txtOrdine}"},
        {{}, "{txtQuestioni}"},
        {"Da ricontattare:", "{chkRicontatta}"},
        {{}, "{txtNote}"},
    });
}

// A static topic with a title and paragraphs, built once; the constructor passes its address as
// the window's help command.
const ArgomentoGuida& TfrmFornitori::Guida()
{
    static const ArgomentoGuida argomento{
        QStringLiteral("App Anagrafica Fornitori"),
        {
            QStringLiteral("L'app Anagrafica Fornitori raccoglie i dati delle ditte che riforniscono il negozio: "
                           "denominazione, titolare o responsabile, indirizzo, modalità di pagamento, numeri di "
                           "telefono e fax, indirizzo e-mail, codice fiscale, partita IVA, carta di credito e IBAN. "
                           "È una rubrica elettronica sempre a portata di mano, dalla quale si può anche inviare "
                           "una e-mail con un clic."),
            QStringLiteral("Per ogni fornitore si possono annotare gli articoli forniti, le offerte e gli sconti "
                           "praticati e la modalità di ordine della merce (telefono, e-mail, agente, portale web "
                           "e così via), in modo da sapere sempre a chi rivolgersi e come ordinare."),
            QStringLiteral("Per inserire una nuova scheda premere Nuovo, compilare i campi (la denominazione della "
                           "Ditta è l'unico dato obbligatorio) e premere Salva. Per modificare una scheda, "
                           "richiamarla con le frecce in basso a destra o con il pulsante Trova, apportare le "
                           "modifiche e premere Salva."),
            QStringLiteral("Il pulsante Duplica permette di registrare una scheda per ogni linea di prodotti "
                           "acquistata dallo stesso fornitore: richiamare la scheda già in archivio, premere "
                           "Duplica, indicare negli articoli forniti la nuova linea di prodotti, aggiornare la "
                           "modalità di ordine e premere Salva. La scheda di partenza resta invariata."),
            QStringLiteral("Le schede dei fornitori sono richiamate anche dall'archivio di magazzino: nella scheda "
                           "di un prodotto il pulsante di importazione del fornitore riporta con un clic la "
                           "denominazione della Ditta, il telefono preferenziale e la modalità di ordine della "
                           "merce. Per questo conviene tenere una scheda per ciascuna linea di prodotti."),
            QStringLiteral("Le questioni ancora aperte con il fornitore si annotano nel campo \"Questioni in "
                           "sospeso\"; spuntando la casella \"Da ricontattare\" il fornitore compare nell'elenco "
                           "che si apre con il pulsante \"Da ricontattare\", dal quale si richiama la scheda con un "
                           "doppio clic."),
            QStringLiteral("Il pulsante Trova cerca le schede in archivio con uno o più filtri alla volta "
                           "(denominazione, titolare, partita IVA, codice fiscale, indirizzo, città, articoli "
                           "forniti, offerte, questioni in sospeso e note): vengono elencati i fornitori che "
                           "soddisfano tutti i filtri compilati. Un doppio clic su una voce dell'elenco richiama la "
                           "scheda."),
            QStringLiteral("Con il pulsante \"Allega file\" si possono allegare alla scheda fino a tre file di "
                           "qualsiasi tipo, per esempio il listino prezzi, il catalogo o le condizioni di vendita "
                           "del fornitore, ciascuno con la sua descrizione; i file si possono aprire in ogni "
                           "momento."),
            QStringLiteral("I pulsanti accanto ai campi controllano il codice fiscale, la partita IVA (indicando "
                           "anche l'ufficio provinciale che l'ha attribuita), la carta di credito e l'IBAN; il "
                           "pulsante accanto all'e-mail avvia il programma di posta del computer con il destinatario "
                           "già indicato."),
            QStringLiteral("La scheda visualizzata si può stampare, vedere in anteprima o salvare in formato PDF; "
                           "l'intero archivio dei fornitori si può esportare in un file di Microsoft Excel."),
        }};
    return argomento;
}
