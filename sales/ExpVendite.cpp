/*
 * Sets up the shared export window for either sales archive. A static table gives each kind its
 * window name, title, spreadsheet file, sheet name and help texts. A column list maps each
 * exported column to one record field, or to two fields joined by a blank. The constructor passes
 * all of this, together with the archive path and the record layout, to FinestraEsportazione.
 * Variante and Guida choose their entry by comparing the kind's address with kContratti, so
 * kPreventivi, and any other TipoVendita object, gets the quote entries.
 */
#include "sales/ExpVendite.h"

#include "common/Guida.h"
#include "platform/Cartella.h"
#include "sales/FinestraVendita.h"
#include "sales/SchedaVendita.h"

namespace {

// The fixed texts of one export: window object name, window title, output file name, sheet name,
// help title, and the data the help says is exported.
struct VarianteEsportazione {
    const char* nome;
    const char* titolo;
    const char* file;
    const char* foglio;
    const char* titoloGuida;
    const char* dati;   // what the help says is exported
};

const VarianteEsportazione& Variante(const TipoVendita& tipo)
{
    // Built once, on the first call. Entry 0 is for contracts and entry 1 for quotes.
    static const VarianteEsportazione varianti[] = {
        {"frmExpContratti", " Esporta archivio contratti di vendita in Microsoft Excel", "Contratti.xls",
         "Riepilogo Contratti", "Esportazione archivio contratti di vendita in Microsoft Excel",
         "i dati di tutti i contratti di vendita"},
        {"frmExpPreventivi", " Esporta archivio preventivi di vendita in Microsoft Excel", "Preventivi.xls",
         "Riepilogo Preventivi", "Esportazione archivio preventivi di vendita in Microsoft Excel",
         "i dati di tutti i preventivi di vendita"},
    };
    // Chosen by identity, not by content: only the kContratti object itself selects the contract
    // texts, and a copy of it would get the quote texts.
    return &tipo == &kContratti ? varianti[0] : varianti[1];
}

// Two fields in one cell, one blank between them.
std::function<QString(const Scheda&)> Coppia(const char* a, const char* b)
{
    // The lambda keeps the two char pointers, so callers must pass literals that outlive it.
    // Fields holding "X" and "Y" give "X Y", and two empty fields give a single blank.
    return [a, b](const Scheda& s) { return s.Campo(a) + QLatin1Char(' ') + s.Campo(b); };
}

// The header of a document without its vendor, postcode and flat; nothing of the rows.
std::vector<FinestraEsportazione::Colonna> colonne(const TipoVendita& tipo)
{
    // A pointer to the static Campo factory, so that each entry below can read as campo("Field").
    const auto campo = &FinestraEsportazione::Campo;
    // The first heading is the kind's own number label, "Contratto n." or "Preventivo n.".
    const QString numero = QString::fromUtf8(tipo.etichettaNumero);
    // Each entry holds a heading, a width, a flag, the value getter, then a second heading and a
    // second width. The two headings are equal in every entry, while the two widths sometimes
    // differ, as in 150 and 180 for the number. Residence town and province share one cell, town
    // first.
    return {
        {numero, 150, true, campo("Numero"), numero, 180},
        {"Data emissione", 150, true, campo("Data"), "Data emissione", 180},
        {"Cliente", 250, true, Coppia("Cognome", "Nome"), "Cliente", 250},
        {"Denominazione Ditta", 250, true, campo("Ditta"), "Denominazione Ditta", 250},
        {"Telefono preferenziale", 200, true, campo("Recapito"), "Telefono preferenziale", 200},
        {"Via/Piazza e numero civico", 250, true, campo("IndirizzoRes"), "Via/Piazza e numero civico", 280},
        {"Comune di residenza", 250, false, Coppia("ComuneRes", "ProvRes"), "Comune di residenza", 280},
        {"Codice fiscale", 150, true, campo("CodFisc"), "Codice fiscale", 200},
        {"Mobili e beni di arredo", 350, true, campo("Oggetto"), "Mobili e beni di arredo", 400},
        {"Note", 350, false, campo("Note"), "Note", 350},
        {"Termine di consegna concordato", 250, true, campo("Termine"), "Termine di consegna concordato", 250},
        {"Luogo di consegna", 250, true, campo("Luogo"), "Luogo di consegna", 280},
        {QStringLiteral("Modalità di pagamento"), 250, true, campo("Pagamento"), QStringLiteral("Modalità di pagamento"),
         250},
        {"Prezzo totale", 150, true, campo("Prezzo"), "Prezzo totale", 180},
        {"Acconto", 150, false, campo("Acconto"), "Acconto", 180},
        {"Saldo", 150, true, campo("Saldo"), "Saldo", 180},
        {"Misure", 250, false, campo("Misure"), "Misure", 250},
        {"Progettazione", 250, false, campo("Progettazione"), "Progettazione", 250},
        {"Disegni e distinte", 250, false, campo("Disegni"), "Disegni e distinte", 250},
        {"Trasporto", 250, true, campo("Trasporto"), "Trasporto", 250},
        {"Lavori di laboratorio", 250, false, campo("Lavori"), "Lavori di laboratorio", 250},
        {"Opere murarie", 250, true, campo("Murarie"), "Opere murarie", 250},
        {"Montaggio", 250, false, campo("Montaggio"), "Montaggio", 250},
        {"Opere idrauliche", 250, true, campo("Idrauliche"), "Opere idrauliche", 250},
        {"Opere elettriche", 250, false, campo("Elettriche"), "Opere elettriche", 250},
    };
}

}  // namespace

// The archive path is built from the kind's own file name, and the help topic passed in is the
// same static object that Guida returns for this kind.
TfrmExpVendite::TfrmExpVendite(QWidget* proprietario, const TipoVendita& tipo)
    : FinestraEsportazione(proprietario, QLatin1String(Variante(tipo).nome), QString::fromUtf8(Variante(tipo).titolo),
                           PercorsoDati(QLatin1String(tipo.file)), SchedaVendita(),
                           QLatin1String(Variante(tipo).file), QLatin1String(Variante(tipo).foglio), Guida(tipo),
                           colonne(tipo))
{
    // An empty archive shows, and exports, the ten empty rows of the grid's design.
    RigheVuote(10);
}

// The topics are built once, from the same variant table, and returned by reference. Each caller
// therefore gets the same object, chosen by address as in Variante.
const ArgomentoGuida& TfrmExpVendite::Guida(const TipoVendita& tipo)
{
    static const ArgomentoGuida argomenti[] = {
        ArgomentoEsportazione(QString::fromUtf8(Variante(kContratti).titoloGuida),
                              QString::fromUtf8(Variante(kContratti).dati)),
        ArgomentoEsportazione(QString::fromUtf8(Variante(kPreventivi).titoloGuida),
                              QString::fromUtf8(Variante(kPreventivi).dati)),
    };
    return &tipo == &kContratti ? argomenti[0] : argomenti[1];
}
