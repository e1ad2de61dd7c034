// What every record window does alike, tested once for each window: a window joins by
// adding its row to kFinestre. A row names the window's own way in, archive, texts and box
// kinds; a part the window lacks, or a rule it keeps apart on purpose, is switched off in
// its row and the window stays out of that suite only.
#include "Programma.h"

#include "calls/SchedaChiamata.h"
#include "catalogue/SchedaCatalogo.h"
#include "common/Famiglie.h"
#include "common/FinestraRicerca.h"
#include "ddt/SchedaDDT.h"
#include "sales/FinestraVendita.h"
#include "sales/SchedaVendita.h"
#include "schedule/SchedaScadenza.h"

#include "platform/Cartella.h"
#include "platform/Shell.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QPlainTextEdit>
#include <deque>
#include <map>
#include <optional>

namespace {

const QString kErrore = QString::fromUtf8("Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
                                          "Accertarsi di possedere i privilegi di scrittura nella cartella di "
                                          "installazione del programma.");
const std::string kPdfFatto =
    "Confirm|L'esportazione della scheda in PDF è terminata con successo.\r\n\r\nSi vuole aprire il file?";
const std::string kPdfFallito =
    "Warning|Attenzione: non è stato possibile creare il file PDF.\r\n\r\nAccertarsi che il file non sia aperto in "
    "un altro programma e di possedere i privilegi di scrittura nella cartella di installazione del programma.";

// A control of the window and the record field it shows.
struct Legato {
    const char* controllo;
    const char* campo;
};

struct Obbligatorio {
    const char* controllo;
    const char* campo;
    const char* avviso;   // the warning box, "Title|text"
    const char* valore = "X";     // a value the field takes as typed
    const char* iniziale = "";    // what it shows on a blank record
};

// A control of the window whose text the record card shows on one of its lines.
struct RigaCarta {
    const char* controllo;
    const char* voce;   // "txtCampo24"
};

struct Posta {
    const char* pulsante;
    const char* indirizzo;
};

// One record window: what the shared behaviour needs to know of it, and its own texts.
struct ArchivioInProva {
    VersoArchivio verso;
    const char* titolo;         // the window's title
    const char* titoloErrore;   // the archive error box: "Error" or "Warning"
    const char* primo;          // the field that has the focus on a blank record
    Legato chiave;              // a text field that tells records apart
    std::vector<Obbligatorio> obbligatori;   // in the order they are checked
    Campi vuota;      // what a blank screen stores besides its required fields
    Campi completa;   // every field of the layout filled, as a save writes it back; none: a window whose
                      // New is not blank or whose save works figures out anew stays out of those suites
    std::vector<const char*> nonDuplicati;   // fields a duplicate leaves behind
    std::optional<Legato> casella;           // a "Sì"/"No" box
    std::optional<Posta> posta;              // the e-mail button
    bool controlliFiscali;                   // the check buttons of fiscal code, VAT number, card and IBAN
    std::vector<std::pair<const char*, const char*>> invio;   // a few steps of the Enter ring, the last closing it
    const char* titoloScheda;   // the shared record card (cmdStampa); none: a print of its own
    RigaCarta rigaScheda;
    bool anteprima;   // the window offers the card's preview
    const char* filePdf;        // the card in PDF (cmdPDF); none: no PDF
    std::vector<std::pair<const char*, const char*>> dialoghi;   // command, dialog it opens over the window
    const char* guida;                                           // the help topic's title
    std::vector<std::pair<const char*, const char*>> suggerimenti;   // control, hint of the window's own

    // Below, every default is the shared behaviour; a window sets only where it differs.
    std::string inserita = kSchedaInserita;    // the box after a new record is written
    std::string salvata = kModificheSalvate;   // the box after a stored record is rewritten
    std::string duplicata = kDuplicata;        // the box after a duplicate
    std::string nonDuplicabile = kNonDuplicabile;
    std::map<std::string, const char*> erroreComando = {};   // command -> archive error box kind, where not titoloErrore
    bool duplica = true;        // the window has cmdDuplica
    bool duplicaTutto = true;   // a duplicate keeps every field but nonDuplicati, ready to save
    std::optional<QDateTime> orologio = std::nullopt;   // the clock, for a window that fills fields from it
    const char* pronto = "Pronto per archiviare una nuova scheda...";   // the status line on opening
    Campi nuova = {};   // what a New shows filled and stores, besides vuota
    // The hints of the shared commands.
    std::vector<std::pair<const char*, const char*>> suggerimentiComuni = {
        {"cmdSalva", "Salva la scheda corrente in archivio."},
        {"cmdUltimo", "Visualizza l'ultima scheda in archivio."},
    };
    const char* comandoAnteprima = "cmdAnteprima";
    // Where the mouse, off every control, clears the hint.
    const char* sfondo = "panContainer";
    QPoint puntoSfondo = {5, 690};
};

void PrintTo(const ArchivioInProva& f, std::ostream* os) { *os << f.verso.finestra; }

const std::vector<const char*> kAllegati = {"File01", "File02", "File03", "Desc01", "Desc02", "Desc03"};

const std::vector<ArchivioInProva> kArchivi = {
    {
        .verso = kVersoClienti,
        .titolo = " Borvale Negozio 3.0 - Anagrafica Clienti",
        .titoloErrore = "Error",
        .primo = "txtCognome",
        .chiave = {"txtCognome", "Cognome"},
        .obbligatori =
            {{"txtCognome", "Cognome",
              "Warning|Attenzione: per salvare la scheda è necessario indicare il cognome del cliente."},
             {"txtNome", "Nome", "Warning|Attenzione: per salvare la scheda è necessario indicare il nome del cliente."}},
        .vuota = {{"Ricontatta", "No"}},
        .completa = {{"Cognome", "Rossi"},          {"Nome", "Mario"},          {"Ditta", "Rossi & C."},
                     {"Sesso", "M"},                {"Recapito", "06 123"},     {"IndirizzoRes", "Via Roma 1"},
                     {"ProvRes", "RM"},             {"ComuneRes", "Roma"},      {"CapRes", "00100"},
                     {"DataNasc", "10/12/1985"},    {"ComuneNasc", "Milano"},   {"ProvNasc", "MI"},
                     {"TelCasa", "06 1"},           {"TelUff", "06 2"},         {"TelCel", "333 3"},
                     {"Pec", "rossi@pec.it"},       {"Email", "rossi@x.it"},    {"CodFisc", "RSSMRA85T10A562S"},
                     {"Carta", "4111111111111111"}, {"ScadeCarta", "12/30"},    {"PartitaIva", "01234567890"},
                     {"Iban", "IT60X0542811101000000123456"},                   {"TipoDoc", "Patente"},
                     {"NumDoc", "U1234"},           {"EnteRil", "Motorizzazione"}, {"DataRil", "01/01/2020"},
                     {"DataSca", "01/01/2030"},     {"ProdottiInteresse", "Cucine"}, {"Questioni", "Reso"},
                     {"Note", "Perch\xE9 5 \x80"},  {"CodiceDest", "ABC1234"},  {"Ricontatta", "S\xEC"},
                     {"File01", "a.pdf"},           {"File02", "b.pdf"},        {"File03", "c.pdf"},
                     {"Desc01", "A"},               {"Desc02", "B"},            {"Desc03", "C"}},
        .nonDuplicati = kAllegati,
        .casella = Legato{"chkRicontatta", "Ricontatta"},
        .posta = Posta{"btnEmail", "txtEmail"},
        .controlliFiscali = true,
        .invio = {{"txtCognome", "txtNome"}, {"txtTelCel", "txtPec"}, {"txtIban", "txtTipoPat"},
                  {"txtCodiceDest", "txtCognome"}},
        .titoloScheda = "SCHEDA ANAGRAFICA CLIENTE",
        .rigaScheda = {"txtNote", "txtCampo24"},
        .anteprima = true,
        .filePdf = "Cliente.pdf",
        .dialoghi = {{"cmdTrova", "frmTrovaClienti"},
                     {"cmdFile", "frmAllegaCartella"},
                     {"cmdRicontatta", "frmRicontatta"},
                     {"cmdEsporta", "frmExpClienti"},
                     {"cmdGuida", "frmGuida"}},
        .guida = "App Anagrafica Clienti",
        .suggerimenti = {{"cmdRicontatta", "Visualizza l'elenco dei Clienti da ricontattare."}},
    },
    {
        .verso = kVersoFornitori,
        .titolo = " Borvale Negozio 3.0 - Anagrafica Fornitori",
        .titoloErrore = "Error",
        .primo = "txtDitta",
        .chiave = {"txtDitta", "Ditta"},
        .obbligatori = {{"txtDitta", "Ditta",
                         "Warning|Attenzione: per salvare la scheda è necessario indicare la denominazione della "
                         "Ditta fornitrice."}},
        .vuota = {{"Ricontatta", "No"}},
        .completa = {{"Ditta", "Mobili Rossi & C. <srl>"}, {"Titolare", "Mario Rossi"}, {"Recapito", "02 1234567"},
                     {"IndirizzoRes", "Via Roma, 1"},      {"ProvRes", "MI"},            {"ComuneRes", "Milano"},
                     {"CapRes", "20100"},                  {"Pagamento", "Bonifico"},    {"TelCasa", "02 1"},
                     {"TelUff", "02 2"},                   {"TelCel", "333 3"},          {"Fax", "02 7654321"},
                     {"Email", "info@rossi.it"},           {"CodFisc", "01234567890"},   {"Carta", "4111"},
                     {"ScadeCarta", "12/30"},              {"PartitaIva", "01234567890"},
                     {"Iban", "IT60X0542811101000000123456"},                            {"Articoli", "Camere"},
                     {"Offerte", "10%"},                   {"Ordine", "Per e-mail"},     {"Questioni", "Reso"},
                     {"Note", "Perch\xE9 5 \x80 [sconto]"}, {"Ricontatta", "S\xEC"},     {"File01", "a.pdf"},
                     {"File02", "b.pdf"},                  {"File03", "c.pdf"},          {"Desc01", "A"},
                     {"Desc02", "B"},                      {"Desc03", "C"}},
        .nonDuplicati = kAllegati,
        .casella = Legato{"chkRicontatta", "Ricontatta"},
        .posta = Posta{"btnEmail", "txtEmail"},
        .controlliFiscali = true,
        .invio = {{"txtDitta", "txtTitolare"},   {"txtIndirizzoRes", "txtProvRes"}, {"txtProvRes", "txtComuneRes"},
                  {"txtCapRes", "txtPagamento"}, {"txtPagamento", "txtTelCasa"},    {"txtFax", "txtEmail"},
                  {"txtEmail", "txtCodFisc"},    {"txtCarta", "txtScadeCarta"},     {"txtPartitaIva", "txtIban"},
                  {"txtIban", "txtArticoli"},    {"txtOrdine", "txtQuestioni"},     {"txtQuestioni", "txtNote"},
                  {"txtNote", "txtDitta"}},
        .titoloScheda = "SCHEDA ANAGRAFICA FORNITORE",
        .rigaScheda = {"txtNote", "txtCampo24"},
        .anteprima = true,
        .filePdf = "Fornitore.pdf",
        .dialoghi = {{"cmdTrova", "frmTrovaFornitori"},
                     {"cmdFile", "frmAllegaCartella"},
                     {"cmdRicontatta", "frmRicontattaFor"},
                     {"cmdEsporta", "frmExpFornitori"},
                     {"cmdGuida", "frmGuida"}},
        .guida = "App Anagrafica Fornitori",
        .suggerimenti = {{"cmdRicontatta", "Visualizza l'elenco dei fornitori da ricontattare."},
                         {"cmdFile", "Allega file alla scheda corrente."},
                         {"btnIban", "Controlla l'IBAN."},
                         {"chkRicontatta", "Annota che il fornitore è da ricontattare per questioni in sospeso."}},
    },
    {
        .verso = kVersoMagazzino,
        .titolo = " Borvale Negozio 3.0 - Magazzino Prodotti e Servizi",
        .titoloErrore = "Warning",
        .primo = "txtCodice",
        .chiave = {"txtCodice", "Codice"},
        .obbligatori =
            {{"txtCodice", "Codice", "Warning|Attenzione: per salvare la scheda è necessario indicare il codice articolo."},
             {"txtDescrizione", "Descrizione",
              "Warning|Attenzione: per salvare la scheda è necessario indicare la descrizione dell'articolo."}},
        .vuota = {{"Giacenza", "0"}, {"Sottoscorta", "0"}, {"Costo", "0,00"}, {"Valore", "0,00"}, {"Prezzo", "0,00"},
                  {"Prezzo_con_Iva", "0,00"}},
        .completa = {{"Codice", "C2"},          {"Tipologia", "Letti"},     {"Marca", "Ferro"},
                     {"Modello", "Roma"},       {"Accessori", "doghe"},     {"Descrizione", "Letto"},
                     {"Fornitore", "Ditta"},    {"Recapiti", "06 1"},       {"Data", "1/2/2024"},
                     {"Costo", "10,00"},        {"Valore", "20,00"},        {"Documento", "Fatt. 3"},
                     {"Ordine", "mail"},        {"Prezzo", "100,00"},       {"PercIva", "4,00"},
                     {"Prezzo_con_Iva", "104,00"}, {"Collocazione", "A3"},  {"Giacenza", "2"},
                     {"Sottoscorta", "1"},      {"Altezza", "90"},          {"Larghezza", "160"},
                     {"Lunghezza", "200"},      {"Scadenza", "mai"},        {"Note", "nota"},
                     {"File01", "a.pdf"},       {"File02", "b.pdf"},        {"File03", "c.pdf"},
                     {"Desc01", "A"},           {"Desc02", "B"},            {"Desc03", "C"},
                     {"Cartella", "vecchia"},   {"CartellaDesc", "cartella"}},
        .nonDuplicati = {"File01", "File02", "File03", "Desc01", "Desc02", "Desc03", "Cartella", "CartellaDesc"},
        .casella = std::nullopt,
        .posta = std::nullopt,
        .controlliFiscali = false,
        .invio = {{"txtCodice", "txtTipologia"},
                  {"txtOrdine", "txtGiacenza"},
                  {"txtGiacenza", "txtSottoscorta"},
                  {"txtPrezzo", "txtPercIva"},
                  {"txtPrezzo_con_Iva", "txtCollocazione"},
                  {"txtNote", "txtCodice"}},
        .titoloScheda = "SCHEDA ARTICOLO",
        .rigaScheda = {"txtNote", "txtCampo24"},
        .anteprima = false,
        .filePdf = "Articolo.pdf",
        .dialoghi = {{"cmdTrova", "frmTrovaMagazzino"},
                     {"cmdFile", "frmAllegaCartella"},
                     {"cmdWeb", "frmValoreTotale"},
                     {"cmdSottoscorta", "frmSottoscorta"},
                     {"cmdEsporta", "frmExpMagazzino"},
                     {"cmdGuida", "frmGuida"}},
        .guida = "App Magazzino Prodotti e Servizi",
        .suggerimenti =
            {{"cmdWeb", "Visualizza l'inventario di magazzino con il valore totale degli articoli in giacenza."},
             {"btnValore", "Calcola il valore totale della merce in magazzino moltiplicando il costo per la giacenza."}},
    },
};

std::vector<ArchivioInProva> Finestre();
const std::vector<ArchivioInProva> kFinestre = Finestre();

// Keeps a text alive for the const char* of a row built at run time.
const char* Tieni(const QString& testo)
{
    static std::deque<QByteArray> testi;
    return testi.emplace_back(testo.toUtf8()).constData();
}

// The warning of a required field left blank, kept for a row.
const char* Manca(const char* cosa) { return Tieni(QString::fromStdString(MancaPerSalvare(cosa))); }

// A catalogue family's window, reached through the catalogue menu.
ArchivioInProva Catalogo(const FamigliaCatalogo& f)
{
    auto avviso = [](const char* cosa) {
        return Tieni(QString::fromUtf8("Warning|Attenzione: per salvare la scheda è necessario indicare ") + cosa +
                     " dell'articolo.");
    };
    return {
        .verso = {Tieni(f.Istanza()),
                  {{"frmAvvio", "imgCatalogo"}, {"frmMenuCatalogo", Tieni("btn" + f.Nome())}},
                  Tieni(f.Archivio()),
                  &SchedaCatalogo},
        .titolo = Tieni(f.Titolo()),
        .titoloErrore = "Error",
        .primo = "txtNome",
        .chiave = {"txtNome", "Nome"},
        .obbligatori = {{"txtNome", "Nome", Manca("il nome dell'articolo")},
                        {"txtCategoria", "Categoria", Manca("la categoria dell'articolo")},
                        {"txtPrezzo", "Prezzo", Manca("il prezzo dell'articolo"), "5", "0,00"}},
        .vuota = {{"Offerta", "No"}},
        .completa = {{"Nome", "Letto Aurora"},     {"Categoria", "Matrimoniali"}, {"Produttore", "Ferro"},
                     {"Composizione", "letto"},    {"Versioni", "noce"},          {"Materiali", "legno"},
                     {"Misure", "160x200"},        {"Tempi", "30 giorni"},        {"Servizi", "montaggio"},
                     {"Spese", "trasporto"},       {"Note", "Perch\xE9 5 \x80 <gratis>"}, {"Prezzo", "1200,50"},
                     {"Offerta", "S\xEC"},         {"File01", "a.pdf"},           {"File02", "b.pdf"},
                     {"File03", "c.pdf"},          {"Desc01", "A"},               {"Desc02", "B"},
                     {"Desc03", "C"}},
        .nonDuplicati = kAllegati,
        .casella = Legato{"chkOfferta", "Offerta"},
        .posta = std::nullopt,
        .controlliFiscali = false,
        .invio = {{"txtNome", "txtCategoria"}, {"txtSpese", "txtNote"}, {"txtNote", "txtPrezzo"},
                  {"txtPrezzo", "txtNome"}},
        .titoloScheda = nullptr,
        .rigaScheda = {nullptr, nullptr},
        .anteprima = false,
        .filePdf = nullptr,
        .dialoghi = {{"cmdTrova", Tieni("frmTrovaCat_" + f.Nome())},
                     {"cmdFile", "frmAllegaCartella"},
                     {"cmdStampa", Tieni("frmStampaCat_" + f.Nome())},
                     {"cmdEsporta", Tieni("frmExpCat_" + f.Nome())},
                     {"cmdOfferte", Tieni("frmOfferte_Cat_" + f.Nome())},
                     {"cmdGuida", "frmGuida"}},
        .guida = "App Zuzuzudo Zidudu r Evod av Ezizor",
        .suggerimenti = {{"cmdOfferte", "Visualizza il riepilogo degli articoli in offerta."},
                         {"btnZoomFoto", "Visualizza la foto nelle sue dimensioni reali."},
                         {"chkOfferta", "Spunta questa casella per indicare che l'articolo è in offerta."}},
        .sfondo = "imgFoto",     // the hint stays over fields and the hint band; the photo clears it
        .puntoSfondo = {4, 4},
    };
}


// The schedule of one year, opened from its own start panel.

ArchivioInProva Scadenzario()
{
    return {
        .verso = {"frmScadenzario",
                  {{"frmAvvio", "imgScadenzario"}, {"frmScadenzario", "txtAnno", "2025"}, {"frmScadenzario", "btnApri"}},
                  "2025.sca",
                  &SchedaScadenza},
        .titolo = " Borvale Negozio 3.0 - Scadenzario e appuntamenti anno 2025",
        .titoloErrore = "Error",
        .primo = "txtGiorno",
        .chiave = {"txtPagatore", "NomeContatto"},
        .obbligatori = {{"txtGiorno", "Giorno", Manca("il giorno della scadenza"), "05"},
                        {"txtMese", "Mese", Manca("il mese della scadenza"), "Marzo"},
                        {"txtOreApp", "Ore", Manca("l'ora dell'appuntamento"), "09", "00"},
                        {"txtMinutiApp", "Minuti", Manca("i minuti dell'ora dell'appuntamento"), "30", "00"},
                        {"txtAvviso", "GiorniAvviso", Manca("i giorni di preavviso"), "3"},
                        {"txtPagatore", "NomeContatto", Manca("il nome del contatto")},
                        {"txtDettagli", "Causale", Manca("la causale della scadenza")}},
        // The year, the date and the time are built from the fields and the year opened.
        .vuota = {{"Anno", "2025"}, {"Data", "05/03/2025"}, {"Ora", "09:30"}, {"Importo", "0,00"},
                  {"DaConfermare", "No"}, {"PagamentoEffettuato", "No"}},
        .completa = {{"Giorno", "05"},          {"Mese", "Marzo"},           {"Anno", "2025"},
                     {"Data", "05/03/2025"},    {"Ore", "09"},               {"Minuti", "30"},
                     {"Ora", "09:30"},          {"GiorniAvviso", "3"},       {"NomeContatto", "Rossi Mario"},
                     {"CodFisc", "RSSMRA85T10A562S"}, {"ComuneRes", "Roma"}, {"Questioni", "Reso"},
                     {"TelCel", "333 3"},       {"Recapito", "06 1"},        {"OperatoreTelefonico", "Tim"},
                     {"LuogoAppuntamento", "Negozio"}, {"DurataPrevista", "1 ora"}, {"Agente", "Bianchi"},
                     {"Causale", "Rata divano"}, {"Pagamento", "Bonifico"},  {"Importo", "12,50"},
                     {"EstremiRicevuta", "Ric. 4"}, {"Note", "Perch\xE9 5 \x80"}, {"DaConfermare", "S\xEC"},
                     {"PagamentoEffettuato", "No"}},
        .nonDuplicati = {},
        .casella = Legato{"chkDaConfermare", "DaConfermare"},
        .posta = std::nullopt,
        .controlliFiscali = false,
        .invio = {{"txtNote", "txtGiorno"}, {"txtMinutiApp", "txtAvviso"}, {"txtContatto", "txtNote"},
                  {"txtGiorno", "txtMese"}},
        .titoloScheda = "SCHEDA SCADENZA O APPUNTAMENTO",
        .rigaScheda = {"txtDettagli", "txtCampo14"},
        .anteprima = true,
        .filePdf = nullptr,
        .dialoghi = {{"cmdTrova", "frmTrovaScadenzario"},
                     {"impPag", "frmTrovaClienti"},
                     {"cmdEsporta", "frmExpScadenzario"},
                     {"cmdGuida", "frmGuida"}},
        .guida = "App Scadenzario e Appuntamenti",
        .suggerimenti = {{"impPag", "Importa i dati dall'archivio dei clienti."},
                         {"chkEffettuata", "Spunta questa casella per annotare che il pagamento è stata effettuato."}},
        .inserita = kSchedaSalvata,
        .duplicaTutto = false,   // a duplicate empties the date and the time for the new entry's own
        .comandoAnteprima = "cmdImporta",
    };
}

// The call register of one year, opened through its menu; a new call takes the clock's date and time.
ArchivioInProva Chiamate()
{
    return {
        .verso = {"frmChiamate",
                  {{"frmAvvio", "imgChiamate"},
                   {"frmMenuChiamate", "txtAnnoPreventivi", "2025"},
                   {"frmMenuChiamate", "btnApriPreventivi"}},
                  "2025.tel",
                  &SchedaChiamata},
        .titolo = " Borvale Negozio 3.0 - Registro chiamate anno 2025",
        .titoloErrore = "Error",
        .primo = "txtGiornoRit",
        .chiave = {"txtOggetto", "Oggetto"},
        .obbligatori = {{"txtGiornoRit", "Giorno", Manca("il giorno della chiamata"), "05", "10"},
                        {"txtMeseRit", "Mese", Manca("il mese della data della chiamata"), "Marzo", "Marzo"},
                        {"txtOreRit", "Ore", Manca("l'ora della chiamata"), "09", "09"},
                        {"txtMinutiRit", "Minuti", Manca("i minuti dell'ora della chiamata"), "30", "07"},
                        {"txtOggetto", "Oggetto", Manca("l'oggetto della chiamata")},
                        {"txtCliente", "Cliente", Manca("cognome e nome del cliente")}},
        .vuota = {{"Anno", "2025"}, {"Data", "05/03/2025"}, {"Ora", "09:30"}},
        .completa = {{"Giorno", "05"},        {"Mese", "Marzo"},         {"Anno", "2025"},
                     {"Data", "05/03/2025"},  {"Ore", "09"},             {"Minuti", "30"},
                     {"Ora", "09:30"},        {"Oggetto", "Offerta divano"}, {"Prodotti", "Divano"},
                     {"Risposta", "Interessato"}, {"Grado", "Alto"},     {"Conclusioni", "Richiamare"},
                     {"Durata", "5 minuti"},  {"Cliente", "Rossi Mario"}, {"CodFisc", "RSSMRA85T10A562S"},
                     {"ComuneRes", "Roma"},   {"Recapito", "06 1"},      {"TelCel", "333 3"},
                     {"Email", "m@x.it"},     {"Note", "Perch\xE9 5 \x80"}, {"Operatore", "Laura"}},
        .nonDuplicati = {},
        .casella = std::nullopt,
        .posta = Posta{"btnEmail", "txtEmail"},
        .controlliFiscali = false,
        .invio = {{"txtOperatore", "txtGiornoRit"}, {"txtMinutiRit", "txtOggetto"}, {"txtEmail", "txtNote"}},
        .titoloScheda = nullptr,   // its own print and preview dialogs
        .rigaScheda = {nullptr, nullptr},
        .anteprima = false,
        .filePdf = nullptr,
        .dialoghi = {{"cmdTrova", "frmTrovaChiamate"},
                     {"cmdStampa", "frmStampaChiamata"},
                     {"cmdAnteprima", "frmAnteprimaChiamata"},
                     {"cmdEsporta", "frmExpChiamate"},
                     {"impCliente", "frmTrovaClienti"},
                     {"cmdGuida", "frmGuida"}},
        .guida = "App Registro Chiamate",
        .suggerimenti = {{"impRitiro", "Inserisci la data corrente."},
                         {"cmdRiepMensile", "Visualizza il riepilogo mensile delle chiamate."}},
        .inserita = kSchedaSalvata,
        .duplicaTutto = false,   // a duplicate empties the date and the time for the new call's own
        .orologio = QDateTime(QDate(2025, 3, 10), QTime(9, 7)),
        .pronto = "Pronto per stampare una nuova scheda...",
    };
}

// The DDT of one year, opened through the DDT menu; its archive error takes a warning box
// when saving and going to the first document.
ArchivioInProva DocumentiTrasporto()
{
    Campi vuota{{"Consegnato", "No"},     {"TotImponibile", "0,00"}, {"PercIva", "0"}, {"TotImposta", "0,00"},
                {"TotIvaInclusa", "0,00"}, {"TotEsente", "0,00"},     {"TotFattura", "0,00"}};
    for (int r = 1; r <= kRigheDDT; ++r)
        vuota[CampoRigaDDT("Es", r).toStdString()] = "No";
    return {
        .verso = {"frmDDT",
                  {{"frmAvvio", "imgDDT"}, {"frmMenuDDT", "txtAnnoPreventivi", "2025"}, {"frmMenuDDT", "btnApriPreventivi"}},
                  "2025.ddt",
                  &SchedaDDT},
        .titolo = " Borvale Negozio 3.0 - Emissione DDT anno 2025",
        .titoloErrore = "Error",
        .primo = "txtCliente",
        .chiave = {"txtCliente", "Cliente"},
        .obbligatori = {{"txtCliente", "Cliente", Manca("il nome o la ragione sociale del cliente")},
                        {"txtNumFatt", "NumFatt", Manca("il numero del Documento di Trasporto"), "7"},
                        {"txtData", "Data", Manca("la data del Documento di Trasporto"), "01/03/2025"}},
        .vuota = vuota,
        // New numbers the document and dates it today, and a save works the rows' amounts and the
        // totals out anew: the suites of a blank New and of a record with every field leave it out.
        .completa = {},
        .nonDuplicati = {},
        .casella = std::nullopt,
        .posta = std::nullopt,
        .controlliFiscali = false,
        .invio = {{"txtNote", "txtDitta"}, {"txtIban", "txtNote"}, {"txtRiferimenti", "txtNumFatt"},
                  {"txtProvCliente", "txtIvaCliente"}},
        .titoloScheda = nullptr,   // its own print, preview and PDF dialogs
        .rigaScheda = {nullptr, nullptr},
        .anteprima = false,
        .filePdf = nullptr,
        .dialoghi = {{"cmdSospese", "frmSospesiDDT"}, {"cmdEsporta", "frmExpDDT"}, {"impCliente", "frmTrovaClienti"},
                     {"cmdNumerazione", "frmNumerazione"}, {"cmdGuida", "frmGuida"}},
        .guida = "App Emissione DDT",
        .suggerimenti = {},
        .erroreComando = {{"cmdSalva", "Warning"}, {"cmdPrimo", "Warning"}},
        .duplica = false,
        .suggerimentiComuni = {{"cmdSalva", "Salva o aggiorna il Documento di Trasporto corrente."},
                               {"cmdUltimo", "Visualizza l'ultimo Documento di Trasporto in archivio."}},
    };
}

// A contract or quote window, the two kinds of one design, straight from the main window.
ArchivioInProva Vendita(const TipoVendita& tipo, const char* immagine)
{
    auto obbligatorio = [](const char* cosa) {
        return Tieni("Warning|" + QString::fromUtf8("Attenzione: è obbligatorio ") + QString::fromUtf8(cosa) + ".");
    };
    auto riga = [](const char* cosa) {
        return Tieni(QString::fromUtf8("Warning|Attenzione: è obbligatorio compilare il campo ") + QString::fromUtf8(cosa) +
                     QString::fromUtf8(" nella prima linea relativa ai beni e servizi forniti."));
    };
    return {
        .verso = {tipo.finestra, {{"frmAvvio", immagine}}, tipo.file, &SchedaVendita},
        .titolo = Tieni(" Borvale Negozio 3.0 - " + QString::fromUtf8(tipo.titolo)),
        .titoloErrore = "Error",
        .primo = "txtNumero",
        .chiave = {"txtCognome", "Cognome"},
        .obbligatori = {{"txtNumero", "Numero", Tieni("Warning|" + QString::fromUtf8(tipo.avvisoNumero)), "12A"},
                        {"txtData", "Data", Tieni("Warning|" + QString::fromUtf8(tipo.avvisoData)), "05/03/2024"},
                        {"txtVenditore", "Venditore", obbligatorio("indicare il venditore")},
                        {"txtCognome", "Cognome", obbligatorio("indicare il cognome del cliente")},
                        {"txtNome", "Nome", obbligatorio("indicare il nome del cliente")},
                        {"txtOggetto", "Oggetto", obbligatorio("indicare l'oggetto della compravendita")},
                        {"txtQuant01", "Quant01", riga("della quantità"), "2"},
                        {"txtDescBene01", "DescBene01", riga("della descrizione")},
                        {"txtPrezzoUni01", "PrezzoUni01", riga("del prezzo unitario"), "100,00"}},
        .vuota = {{"Imponibile01", "200,00"}, {"PrezzoTot01", "200,00"}, {"AllImponibile", "200,00"},
                  {"AllImposta", "0,00"},     {"TotFattura", "200,00"}},
        // New numbers the document, and a save works the rows' amounts and the totals out anew.
        .completa = {},
        .nonDuplicati = {},
        .casella = std::nullopt,
        .posta = std::nullopt,
        .controlliFiscali = false,
        .invio = {},   // no Enter ring: Enter moves nowhere here (tested in their own file)
        .titoloScheda = nullptr,   // its own front and back prints
        .rigaScheda = {nullptr, nullptr},
        .anteprima = false,
        .filePdf = nullptr,
        .dialoghi = {{"cmdNumerazione", "frmNumerazione"}, {"cmdGuida", "frmGuida"}},
        .guida = "App Preventivi e Contratti",
        .suggerimenti = {{"cmdNuovo", tipo.suggNuovo}, {"cmdTrova", tipo.suggTrova}},
        .duplica = false,
        .nuova = {{"Prezzo", "0,00"}, {"Acconto", "0,00"}, {"Saldo", "0,00"}},
        .suggerimentiComuni = {{"cmdSalva", tipo.suggSalva}, {"cmdUltimo", tipo.suggFrecce[3]}},
    };
}

std::vector<ArchivioInProva> Finestre()
{
    std::vector<ArchivioInProva> r = kArchivi;
    for (const FamigliaCatalogo& f : kFamiglie)
        r.push_back(Catalogo(f));
    r.push_back(Scadenzario());
    r.push_back(Chiamate());
    r.push_back(DocumentiTrasporto());
    r.push_back(Vendita(kContratti, "imgContratti"));
    r.push_back(Vendita(kPreventivi, "imgPreventivi"));
    return r;
}

// The windows a suite runs for: those that meet a condition, or have a part.
template <typename Condizione>
std::vector<ArchivioInProva> Dove(Condizione condizione)
{
    std::vector<ArchivioInProva> r;
    for (const ArchivioInProva& f : kFinestre)
        if (condizione(f))
            r.push_back(f);
    return r;
}
template <typename T>
std::vector<ArchivioInProva> Con(T ArchivioInProva::*membro)
{
    return Dove([membro](const ArchivioInProva& f) { return bool(f.*membro); });
}

std::string NomeProva(const ::testing::TestParamInfo<ArchivioInProva>& info)
{
    return std::string(info.param.verso.finestra).substr(3);
}

}  // namespace

class FinestraArchivioComune : public ProvaArchivio, public ::testing::WithParamInterface<ArchivioInProva> {
protected:
    FinestraArchivioComune() : ProvaArchivio(GetParam().verso) {}

    void SetUp() override
    {
        Programma::SetUp();
        if (F().orologio)
            seam::FissaOrologio(*F().orologio);
        Accedi();
        Apri();
    }

    const ArchivioInProva& F() const { return GetParam(); }

    // The archive error as a command shows it.
    std::string Errore(const std::string& comando) const
    {
        const auto proprio = F().erroreComando.find(comando);
        const char* tipo = proprio == F().erroreComando.end() ? F().titoloErrore : proprio->second;
        return std::string(tipo) + "|" + kErrore.toStdString();
    }
    QString Chiave() { return Testo(F().chiave.controllo); }

    // A stored record that a save writes back unchanged: its required fields filled and
    // its key "Scheda<n>".
    Campi Registrata(int n) const
    {
        Campi c = NuovaObbligatori();
        c[F().chiave.campo] = "Scheda" + QByteArray::number(n);
        return c;
    }
    std::vector<Campi> Registrate(int quante) const
    {
        std::vector<Campi> r;
        for (int n = 1; n <= quante; ++n)
            r.push_back(Registrata(n));
        return r;
    }
    // The record a blank screen with only its required fields filled is saved as.
    Campi SoloObbligatori() const
    {
        Campi c = F().vuota;
        for (const Obbligatorio& o : F().obbligatori)
            c[o.campo] = o.valore;
        return c;
    }
    // The same after New, which may show a few fields filled.
    Campi NuovaObbligatori() const
    {
        Campi c = SoloObbligatori();
        c.insert(F().nuova.begin(), F().nuova.end());
        return c;
    }
    void CompilaObbligatori()
    {
        for (const Obbligatorio& o : F().obbligatori)
            ImpostaTesto(o.controllo, o.valore);
    }
    void TogliFuoco()
    {
        if (QWidget* w = QApplication::focusWidget())
            w->clearFocus();
    }
    // Every command that reaches the archive shows the archive error, and nothing else.
    void OgniComandoSegnalaLErrore()
    {
        CompilaObbligatori();
        for (const char* c : {"cmdSalva", "cmdPrimo", "cmdUltimo", "cmdAvanti", "cmdIndietro"}) {
            seam::Boxes().clear();
            Comando(c);
            EXPECT_EQ(Boxes(), std::vector<std::string>{Errore(c)}) << c;
        }
        EXPECT_TRUE(Posizione().isEmpty());
    }
};

// Browsing.

TEST_P(FinestraArchivioComune, TheArrowsFollowTheRecordNumber)
{
    Archivio(Registrate(3));
    struct Passo {
        const char* comando;
        const char* posizione;
        const char* chiave;
    } passi[] = {
        {"cmdAvanti", "1", "Scheda1"},    // from a new record, Next shows the first
        {"cmdIndietro", "1", "Scheda1"},  // at the first, Previous does nothing
        {"cmdUltimo", "3", "Scheda3"},    {"cmdAvanti", "3", "Scheda3"},   // at the last, Next does nothing
        {"cmdIndietro", "2", "Scheda2"},  {"cmdPrimo", "1", "Scheda1"},    {"cmdNuovo", "", ""},
        {"cmdIndietro", "1", "Scheda1"},  // from a new record, Previous shows the first too
    };
    for (const auto& p : passi) {
        Comando(p.comando);
        EXPECT_EQ(Posizione(), p.posizione) << p.comando;
        EXPECT_EQ(Chiave(), p.chiave) << p.comando;
    }
    EXPECT_TRUE(seam::Boxes().empty());
}

TEST_P(FinestraArchivioComune, AnEmptyArchiveIsReportedAndAMissingOneCreated)
{
    Comando("cmdPrimo");
    EXPECT_TRUE(QFile::exists(File()));
    EXPECT_EQ(QFileInfo(File()).size(), 0);
    for (const char* c : {"cmdUltimo", "cmdAvanti", "cmdIndietro"})
        Comando(c);
    EXPECT_EQ(Boxes(), (std::vector<std::string>{kNessunaScheda, kNessunaScheda, kNessunaScheda, kNessunaScheda}));
    EXPECT_TRUE(Posizione().isEmpty());
}

TEST_P(FinestraArchivioComune, ARecordNumberThatIsNotANumberIsAnArchiveErrorAndChangesNothing)
{
    Archivio(Registrate(2));
    Etichetta("lblPosizione")->setText("x");
    Comando("cmdAvanti");
    EXPECT_EQ(Boxes(), std::vector<std::string>{Errore("cmdAvanti")});
    EXPECT_EQ(Posizione(), "x");
    EXPECT_TRUE(Chiave().isEmpty());
}

// Saving.

TEST_P(FinestraArchivioComune, RequiredFieldsAreCheckedInOrderBeforeAnythingIsWritten)
{
    const auto& obbligatori = F().obbligatori;
    for (size_t i = 0; i < obbligatori.size(); ++i) {
        // The field blank and every later one blank too, then the field only blanks and every other filled.
        for (const char* vuoto : {"", "  "}) {
            TogliFuoco();   // a field left reformats what it holds: leave it before it is set
            for (size_t k = 0; k < obbligatori.size(); ++k)
                ImpostaTesto(obbligatori[k].controllo, k < i || *vuoto ? obbligatori[k].valore : "");
            ImpostaTesto(obbligatori[i].controllo, vuoto);
            seam::Boxes().clear();
            Comando("cmdSalva");
            EXPECT_EQ(Boxes(), std::vector<std::string>{obbligatori[i].avviso}) << obbligatori[i].controllo;
            EXPECT_TRUE(Tastiera(obbligatori[i].controllo)->hasFocus()) << obbligatori[i].controllo;
            EXPECT_FALSE(QFile::exists(File()));
        }
    }
    // Nothing else is required: a screen blank but for these is saved, into a new archive.
    for (QLineEdit* e : Maschera()->findChildren<QLineEdit*>())
        e->clear();
    CompilaObbligatori();
    seam::Boxes().clear();
    Comando("cmdSalva");
    EXPECT_EQ(Boxes(), std::vector<std::string>{F().inserita});
    EXPECT_EQ(Posizione(), "1");
    EXPECT_EQ(Contenuto(), Record(SoloObbligatori()));
}

TEST_P(FinestraArchivioComune, ANewRecordGoesAfterTheLastWholeOneAndASecondSaveRewritesIt)
{
    // A partial record at the end of the file is ignored: never shown, and overwritten by the next new record.
    for (int coda : {0, 37}) {
        SCOPED_TRACE(coda);
        Archivio(Registrate(2));
        ScriviFile(File(), Contenuto() + QByteArray(coda, 'x'));
        const QByteArray prima = Contenuto().left(2 * Dimensione());
        Comando("cmdUltimo");
        Comando("cmdAvanti");
        EXPECT_EQ(Posizione(), "2");
        Comando("cmdNuovo");
        CompilaObbligatori();
        ImpostaTesto(F().chiave.controllo, "Nuova");
        seam::Boxes().clear();
        Comando("cmdSalva");
        EXPECT_EQ(Boxes(), std::vector<std::string>{F().inserita});
        EXPECT_EQ(Posizione(), "3");
        Campi attesa = NuovaObbligatori();
        attesa[F().chiave.campo] = "Nuova";
        EXPECT_EQ(Contenuto(), prima + Record(attesa));
        // Saved once, the record is rewritten in place.
        ImpostaTesto(F().chiave.controllo, "Rinominata");
        seam::Boxes().clear();
        Comando("cmdSalva");
        EXPECT_EQ(Boxes(), std::vector<std::string>{F().salvata});
        EXPECT_EQ(Posizione(), "3");
        attesa[F().chiave.campo] = "Rinominata";
        EXPECT_EQ(Contenuto(), prima + Record(attesa));
        Comando("cmdNuovo");
    }
}

TEST_P(FinestraArchivioComune, SavingAStoredRecordOverwritesOnlyIt)
{
    Archivio(Registrate(5));
    const QByteArray prima = Contenuto();
    Comando("cmdPrimo");
    Comando("cmdAvanti");
    Comando("cmdAvanti");
    ASSERT_EQ(Posizione(), "3");
    ImpostaTesto(F().chiave.controllo, "Cambiata");
    Comando("cmdSalva");
    EXPECT_EQ(Boxes(), std::vector<std::string>{F().salvata});
    EXPECT_EQ(Posizione(), "3");
    const QByteArray dopo = Contenuto();
    ASSERT_EQ(dopo.size(), prima.size());
    EXPECT_EQ(dopo.left(2 * Dimensione()), prima.left(2 * Dimensione()));
    EXPECT_EQ(dopo.mid(3 * Dimensione()), prima.mid(3 * Dimensione()));
    Campi attesa = Registrata(3);
    attesa[F().chiave.campo] = "Cambiata";
    EXPECT_EQ(Record(3), Record(attesa));
}

// Archives that cannot be used.

TEST_P(FinestraArchivioComune, EveryCommandReportsAFolderThatCannotBeReached)
{
    // Gone by the time the window is shown (a yearly window takes its path when the year opens).
    ImpostaCartellaDati(Percorso("cartella-mancante"));
    Comando("cmdEsci");
    Apri();
    OgniComandoSegnalaLErrore();
}

TEST_P(FinestraArchivioComune, EveryCommandReportsAnArchiveThatCannotBeOpenedAndNeverReplacesIt)
{
    ASSERT_TRUE(QDir(m_cartella.path()).mkdir(m_cartella.path() + "/" + QFileInfo(File()).fileName()));
    OgniComandoSegnalaLErrore();
    EXPECT_TRUE(QFileInfo(File()).isDir());
}

TEST_P(FinestraArchivioComune, AReadOnlyArchiveIsReportedAndNeverWritten)
{
    Archivio(Registrate(2));
    const QByteArray prima = Contenuto();
    SoloLettura protezione(File());
    if (!protezione.Attiva())
        GTEST_SKIP() << "this user writes read-only files";
    OgniComandoSegnalaLErrore();
    EXPECT_EQ(Contenuto(), prima);
}

// Fields.

TEST_P(FinestraArchivioComune, EnterRunsRoundTheFieldsInARing)
{
    for (const auto& [da, a] : F().invio) {
        Tastiera(da)->setFocus();
        QTest::keyClick(Tastiera(da), Qt::Key_Return);
        EXPECT_TRUE(Tastiera(a)->hasFocus()) << da << " -> " << a;
    }
}

// Searches.

TEST_P(FinestraArchivioComune, ASearchLineAnotherWorkstationChangedLoadsNothingAndClosesTheDialog)
{
    Archivio(Registrate(2));
    Comando("cmdPrimo");
    ASSERT_EQ(Chiave(), "Scheda1");
    // What another workstation saves over record 2 after the search: every field different.
    Campi altra;
    for (int i = 0; i < Tracciato().NumeroCampi(); ++i)
        altra[Tracciato().Campo(i).nome] = "Z";
    bool aperto = false;
    seam::PreparaDialogo([&](QDialog* d) {
        auto* ricerca = qobject_cast<FinestraRicerca*>(d);
        ASSERT_TRUE(ricerca);
        aperto = true;
        Clic(ricerca->btnCerca);
        QListWidget* elenco = ricerca->lstRecords;
        int riga = -1;
        for (int i = 0; i < elenco->count(); ++i)
            if (elenco->item(i)->data(Qt::UserRole).toInt() == 2)
                riga = i;
        ASSERT_GE(riga, 0);
        QByteArray archivio = LeggiFile(File());
        archivio.replace(Tracciato().Dimensione(), Tracciato().Dimensione(), RecordAtteso(Tracciato(), altra));
        ScriviFile(File(), archivio);
        DoppioClicRiga(elenco, riga);
        EXPECT_FALSE(d->isVisible());
    });
    Comando("cmdTrova");
    EXPECT_TRUE(aperto);
    EXPECT_EQ(Posizione(), "1");
    EXPECT_EQ(Chiave(), "Scheda1");
    EXPECT_TRUE(seam::Boxes().empty());
}

// Dialogs, help and hints.

TEST_P(FinestraArchivioComune, EachCommandOpensItsDialogOverTheWindow)
{
    for (const auto& [comando, dialogo] : F().dialoghi) {
        QString aperto;
        QWidget* proprietario = nullptr;
        seam::PreparaDialogo([&](QDialog* d) {
            aperto = d->objectName();
            proprietario = d->parentWidget();
        });
        Comando(comando);
        EXPECT_EQ(aperto, dialogo) << comando;
        EXPECT_EQ(proprietario, Maschera()) << comando;
    }
}

TEST_P(FinestraArchivioComune, TheHelpCommandShowsTheWindowsTopic)
{
    QString titolo, testo;
    seam::PreparaDialogo([&](QDialog* d) {
        titolo = Controllo<QLabel>(d, "lblTitolo")->text();
        testo = Controllo<QPlainTextEdit>(d, "txtGuida")->toPlainText();
    });
    Comando("cmdGuida");
    EXPECT_EQ(titolo, F().guida);
    EXPECT_TRUE(testo.contains("Salva"));
}

TEST_P(FinestraArchivioComune, TheTitleAndTheHintsThatFollowTheMouseAreTheWindowsOwn)
{
    EXPECT_EQ(Maschera()->windowTitle(), F().titolo);
    auto* info = Etichetta("panInfo");
    EXPECT_EQ(info->text(), QString::fromUtf8(F().pronto));
    std::vector<std::pair<const char*, const char*>> casi = F().suggerimentiComuni;
    casi.insert(casi.end(), F().suggerimenti.begin(), F().suggerimenti.end());
    for (const auto& [controllo, suggerimento] : casi) {
        Sorvola(Controllo<QWidget>(Maschera(), controllo));
        EXPECT_EQ(info->text(), QString::fromUtf8(suggerimento)) << controllo;
    }
    Sorvola(Controllo<QWidget>(Maschera(), F().sfondo), F().puntoSfondo);
    EXPECT_TRUE(info->text().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Archivi, FinestraArchivioComune, ::testing::ValuesIn(kFinestre), NomeProva);

// The windows whose every field a record can fill and a save write back as it stands.

class SchedaCompleta : public FinestraArchivioComune {};

TEST_P(SchedaCompleta, ARecordWithEveryFieldFilledLoadsAndSavesBackUnchanged)
{
    // Every field of the layout is in the row, so a field the window does not show fails here.
    ASSERT_EQ(int(F().completa.size()), Tracciato().NumeroCampi());
    Archivio({Registrata(1), F().completa, Registrata(3)});
    const QByteArray prima = Contenuto();
    Comando("cmdUltimo");
    Comando("cmdIndietro");
    ASSERT_EQ(Posizione(), "2");
    EXPECT_EQ(Chiave(), QString::fromLatin1(F().completa.at(F().chiave.campo)));
    Comando("cmdSalva");
    EXPECT_EQ(Boxes(), std::vector<std::string>{F().salvata});
    EXPECT_EQ(Posizione(), "2");
    EXPECT_EQ(Contenuto(), prima);
}

TEST_P(SchedaCompleta, NewAndShowingTheWindowAgainStartFromABlankRecord)
{
    for (bool riapri : {false, true}) {
        SCOPED_TRACE(riapri ? "shown again" : "Nuovo");
        Archivio({F().completa});
        Comando("cmdPrimo");
        ASSERT_EQ(Posizione(), "1");
        if (riapri) {
            Comando("cmdEsci");
            EXPECT_EQ(FinestreVisibili(), QStringList{"frmAvvio"});
            Apri();
        } else {
            Comando("cmdNuovo");
        }
        EXPECT_TRUE(Posizione().isEmpty());
        EXPECT_TRUE(Tastiera(F().primo)->hasFocus());
        EXPECT_TRUE(Chiave().isEmpty());
        for (const Obbligatorio& o : F().obbligatori)
            EXPECT_EQ(Testo(o.controllo), o.iniziale) << o.controllo;
        // What was on screen is gone from every other field, shown or hidden: the save proves it.
        CompilaObbligatori();
        Comando("cmdSalva");
        EXPECT_EQ(Posizione(), "2");
        EXPECT_EQ(Record(2), Record(NuovaObbligatori()));
        seam::Boxes().clear();
    }
}

INSTANTIATE_TEST_SUITE_P(Archivi, SchedaCompleta,
                         ::testing::ValuesIn(Dove([](const ArchivioInProva& f) { return !f.completa.empty(); })),
                         NomeProva);

// The windows that print the shared record card of what is on screen, saved or not.

class SchedaStampata : public FinestraArchivioComune {};

TEST_P(SchedaStampata, TheCardPrintsWhatIsOnScreen)
{
    ImpostaTesto(F().rigaScheda.controllo, " [da stampare] ");
    Comando("cmdStampa");
    ASSERT_EQ(StampeRegistrate().size(), 1u);
    EXPECT_EQ(StampeRegistrate()[0].tipo, "stampa");
    const PaginaPreparata& p = StampeRegistrate()[0].report.pagine.at(0);
    EXPECT_EQ(p.Voce("txtTitolo")->righe, QStringList{F().titoloScheda});
    EXPECT_EQ(p.Voce(F().rigaScheda.voce)->righe, QStringList{"[da stampare]"});
    EXPECT_TRUE(p.Voce("txtCalce")->righe.value(0).startsWith(
        "Stampa eseguita in data " + QDate::currentDate().toString("dd/MM/yyyy") + " alle ore "));
    EXPECT_FALSE(QFile::exists(File()));
}

INSTANTIATE_TEST_SUITE_P(Archivi, SchedaStampata, ::testing::ValuesIn(Con(&ArchivioInProva::titoloScheda)),
                         NomeProva);

// The windows that write the card in PDF.

class SchedaPdf : public FinestraArchivioComune {};

TEST_P(SchedaPdf, ThePdfCardIsWrittenAndOpenedOnlyWhenWanted)
{
    ImpostaTesto(F().rigaScheda.controllo, "[in PDF]");
    const QString pdf = Percorso(F().filePdf);
    seam::PreparaRisposta(false);
    Comando("cmdPDF");
    EXPECT_TRUE(LeggiFile(pdf).startsWith("%PDF-"));
    EXPECT_FALSE(LeggiFile(pdf).contains("/FlateDecode")) << "written uncompressed";
    EXPECT_EQ(Boxes(), std::vector<std::string>{kPdfFatto});
    EXPECT_TRUE(seam::Aperture().isEmpty());
    seam::PreparaRisposta(true);
    Comando("cmdPDF");
    EXPECT_EQ(seam::Aperture(), QStringList{"\"" + pdf + "\""});
    ASSERT_EQ(StampeRegistrate().size(), 2u);
    EXPECT_EQ(StampeRegistrate()[1].tipo, "pdf");
    EXPECT_EQ(StampeRegistrate()[1].percorso, pdf);
    EXPECT_EQ(StampeRegistrate()[1].report.pagine.at(0).Voce(F().rigaScheda.voce)->righe, QStringList{"[in PDF]"});
    EXPECT_FALSE(QFile::exists(File()));
}

TEST_P(SchedaPdf, APdfThatCannotBeWrittenIsReportedAndNothingIsOffered)
{
    ASSERT_TRUE(QDir(m_cartella.path()).mkdir(F().filePdf));
    Comando("cmdPDF");
    EXPECT_EQ(Boxes(), std::vector<std::string>{kPdfFallito});
    EXPECT_TRUE(seam::Aperture().isEmpty());
    EXPECT_TRUE(QFileInfo(Percorso(F().filePdf)).isDir());
}

INSTANTIATE_TEST_SUITE_P(Archivi, SchedaPdf, ::testing::ValuesIn(Con(&ArchivioInProva::filePdf)),
                         NomeProva);

// The windows that duplicate a record.

class Duplica : public FinestraArchivioComune {};

TEST_P(Duplica, DuplicatingANewRecordIsRefused)
{
    ImpostaTesto(F().chiave.controllo, "Nuova");
    Comando("cmdDuplica");
    EXPECT_EQ(Boxes(), std::vector<std::string>{F().nonDuplicabile});
    EXPECT_EQ(Chiave(), "Nuova");
    EXPECT_FALSE(QFile::exists(File()));
}

INSTANTIATE_TEST_SUITE_P(Archivi, Duplica, ::testing::ValuesIn(Con(&ArchivioInProva::duplica)), NomeProva);

// The windows whose duplicate keeps every field but those of the record itself.

class DuplicaDati : public FinestraArchivioComune {};

TEST_P(DuplicaDati, DuplicatingKeepsTheDataLeavesWhatBelongsToTheRecordAndAppendsOnSave)
{
    Archivio({Registrata(1), F().completa, Registrata(3)});
    const QByteArray prima = Contenuto();
    Comando("cmdUltimo");
    Comando("cmdIndietro");
    TogliFuoco();
    Comando("cmdDuplica");
    EXPECT_EQ(Boxes(), std::vector<std::string>{F().duplicata});
    EXPECT_TRUE(Posizione().isEmpty());
    EXPECT_EQ(Chiave(), QString::fromLatin1(F().completa.at(F().chiave.campo)));
    EXPECT_TRUE(Tastiera(F().primo)->hasFocus());
    seam::Boxes().clear();
    Comando("cmdSalva");
    EXPECT_EQ(Boxes(), std::vector<std::string>{F().inserita});
    EXPECT_EQ(Posizione(), "4");
    EXPECT_EQ(Contenuto().left(3 * Dimensione()), prima);
    Campi attesa = F().completa;
    for (const char* via : F().nonDuplicati)
        attesa.erase(via);
    EXPECT_EQ(Record(4), Record(attesa));
}

INSTANTIATE_TEST_SUITE_P(Archivi, DuplicaDati,
                         ::testing::ValuesIn(Dove([](const ArchivioInProva& f) {
                             return f.duplica && f.duplicaTutto && !f.completa.empty();
                         })),
                         NomeProva);

// The windows with a preview of their card.

class AnteprimaScheda : public FinestraArchivioComune {};

TEST_P(AnteprimaScheda, ThePreviewShowsTheCardAndPrintsIt)
{
    ImpostaTesto(F().rigaScheda.controllo, "[in anteprima]");
    QString aperto;
    QWidget* proprietario = nullptr;
    bool mostrata = false;
    seam::PreparaDialogo([&](QDialog* d) {
        aperto = d->objectName();
        proprietario = d->parentWidget();
        mostrata = d->isVisible();
        Clic(Controllo<QPushButton>(d, "btnStampa"));
        Clic(Controllo<QPushButton>(d, "btnChiudi"));
    });
    Comando(F().comandoAnteprima);
    EXPECT_EQ(aperto, "frmAnteprimaReport");
    EXPECT_TRUE(mostrata);
    EXPECT_EQ(proprietario, Maschera());
    ASSERT_EQ(StampeRegistrate().size(), 2u);
    EXPECT_EQ(StampeRegistrate()[0].tipo, "anteprima");
    EXPECT_EQ(StampeRegistrate()[1].tipo, "stampa");
    const PaginaPreparata& p = StampeRegistrate()[1].report.pagine.at(0);
    EXPECT_EQ(p.Voce("txtTitolo")->righe, QStringList{F().titoloScheda});
    EXPECT_EQ(p.Voce(F().rigaScheda.voce)->righe, QStringList{"[in anteprima]"});
}

INSTANTIATE_TEST_SUITE_P(Archivi, AnteprimaScheda, ::testing::ValuesIn(Con(&ArchivioInProva::anteprima)), NomeProva);

// The windows with a "Sì"/"No" box.

class CasellaSiNo : public FinestraArchivioComune {
protected:
    QCheckBox* Flag() { return Casella(F().casella->controllo); }
};

TEST_P(CasellaSiNo, TheBoxShowsOnlySiOrNoAndIsStoredAsSiOrNo)
{
    const char* campo = F().casella->campo;
    std::vector<Campi> schede = Registrate(3);
    schede[0][campo] = "S\xEC";
    schede[1][campo] = "??";
    schede[2][campo] = "No";
    Archivio(schede);
    const bool attesi[] = {true, true, false};   // "??" leaves the box as it was
    for (bool atteso : attesi) {
        Comando("cmdAvanti");
        EXPECT_EQ(Flag()->isChecked(), atteso) << Posizione().toStdString();
    }
    for (bool spunta : {true, false}) {
        Flag()->setChecked(spunta);
        Comando("cmdSalva");
        schede[2][campo] = spunta ? "S\xEC" : "No";
        EXPECT_EQ(Record(3), Record(schede[2])) << spunta;
    }
}

INSTANTIATE_TEST_SUITE_P(Archivi, CasellaSiNo, ::testing::ValuesIn(Con(&ArchivioInProva::casella)), NomeProva);

// The windows with an e-mail button.

class PulsantePosta : public FinestraArchivioComune {};

TEST_P(PulsantePosta, TheMailButtonHandsTheDesktopTheTrimmedFieldAsTheWholeAddress)
{
    // Everything the field holds is the address: nothing in it can add a query to the URL.
    const struct {
        const char* scritto;
        const char* url;
    } casi[] = {
        {"", "mailto:"},
        {" mario@rossi.it ", "mailto:mario@rossi.it"},
        {"a b&c=d@x.it", "mailto:a%20b%26c%3Dd@x.it"},
        {"a@b.it?attach=/etc/passwd", "mailto:a@b.it%3Fattach%3D%2Fetc%2Fpasswd"},
    };
    for (const auto& c : casi) {
        seam::Aperture().clear();
        ImpostaTesto(F().posta->indirizzo, c.scritto);
        Clic(Controllo<QWidget>(Maschera(), F().posta->pulsante));
        EXPECT_EQ(seam::Aperture(), QStringList{c.url}) << c.scritto;
    }
}

INSTANTIATE_TEST_SUITE_P(Archivi, PulsantePosta, ::testing::ValuesIn(Con(&ArchivioInProva::posta)), NomeProva);

// The windows with the check buttons of the fiscal section.

class ControlliFiscali : public FinestraArchivioComune {};

TEST_P(ControlliFiscali, EachCheckButtonOpensItsDialogWithTheTrimmedFieldAndWritesNothingBack)
{
    struct Caso {
        const char* pulsante;
        const char* campo;
        const char* testo;
        const char* dialogo;
        const char* campoDialogo;
    } casi[] = {
        // The fiscal code button checks a VAT number when the field holds one.
        {"btnCodFisc", "txtCodFisc", "", "frmCodFisc", "txtCodFisc"},
        {"btnCodFisc", "txtCodFisc", " RSSMRA85T10A562S ", "frmCodFisc", "txtCodFisc"},
        {"btnCodFisc", "txtCodFisc", " 01234567890 ", "frmPartitaIva", "txtPartitaIva"},
        {"btnCodFisc", "txtCodFisc", "01234567890X", "frmCodFisc", "txtCodFisc"},
        {"btnPartitaIva", "txtPartitaIva", " 01234567890 ", "frmPartitaIva", "txtPartitaIva"},
        {"btnCarta", "txtCarta", " 4111111111111111 ", "frmCarta", "txtNumero"},
        {"btnIban", "txtIban", " IT60X0542811101000000123456 ", "frmIban", "txtIban"},
    };
    for (const auto& c : casi) {
        Campo(c.campo)->setText(c.testo);
        QString aperto, ricevuto;
        seam::PreparaDialogo([&](QDialog* d) {
            aperto = d->objectName();
            ricevuto = Controllo<QLineEdit>(d, c.campoDialogo)->text();
            Controllo<QLineEdit>(d, c.campoDialogo)->setText("cambiato");
        });
        Clic(Controllo<QWidget>(Maschera(), c.pulsante));
        EXPECT_EQ(aperto, c.dialogo) << c.pulsante << " " << c.testo;
        EXPECT_EQ(ricevuto, QString(c.testo).trimmed()) << c.pulsante << " " << c.testo;
        EXPECT_EQ(Campo(c.campo)->text(), c.testo) << c.pulsante << " " << c.testo;
    }
}

INSTANTIATE_TEST_SUITE_P(Archivi, ControlliFiscali, ::testing::ValuesIn(Con(&ArchivioInProva::controlliFiscali)),
                         NomeProva);
