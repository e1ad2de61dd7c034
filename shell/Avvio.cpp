/*
 * Builds the program's main window: a centred panel of fixed size holding a logo strip, ten module
 * tiles in two rows of five, and five small icons along the edges. A table of tiles drives the
 * loop that creates each tile's picture and caption button and connects both to the same action,
 * which shows the tile's module window and then hides this one. The icons are wired the same way,
 * through a table of member-function pointers. Closing this window ends the program, as the exit
 * icon does, and the help icon opens the overview topic that Guida builds once.
 */
#include "shell/Avvio.h"

#include "archives/Clienti.h"
#include "archives/Fornitori.h"
#include "archives/Magazzino.h"
#include "calls/MenuChiamate.h"
#include "catalogue/MenuCatalogo.h"
#include "common/Aspetto.h"
#include "common/Guida.h"
#include "common/Testo.h"
#include "ddt/MenuDDT.h"
#include "platform/Controlli.h"
#include "platform/Shell.h"
#include "sales/Contratti.h"
#include "sales/Preventivi.h"
#include "schedule/Scadenzario.h"
#include "shell/Contatti.h"
#include "shell/Info.h"
#include "shell/Istanze.h"
#include "shell/MenuRiepilogo.h"
#include "shell/Splash.h"

#include <functional>

namespace {

// One tile of the main window. nome is joined to "img" and "btn" to name the tile's two widgets,
// so two tiles with the same nome would give two widgets the same object name.
struct Riquadro {
    const char* nome;       // imgClienti / btnClienti
    // Caption shown on the tile's button, read as UTF-8.
    const char* didascalia;
    // Resource name handed to Aspetto::ImmagineProgramma for the tile's picture.
    const char* immagine;
    // Returns the window to open. Because it is a function, it reads the global window pointer
    // only when the tile is clicked, not when the table is built.
    std::function<FinestraModulo*()> destinazione;
};

// Two rows of five, left to right.
const std::array<Riquadro, 10>& riquadri()
{
    // Built once, on the first call. The click handlers keep references to these elements, and the
    // references stay valid because the array is static.
    static const std::array<Riquadro, 10> r{{
        {"Clienti", "CLIENTI", "tile_clienti", []() -> FinestraModulo* { return frmClienti; }},
        {"Fornitori", "FORNITORI", "tile_fornitori", []() -> FinestraModulo* { return frmFornitori; }},
        {"Magazzino", "MAGAZZINO", "tile_magazzino", []() -> FinestraModulo* { return frmMagazzino; }},
        {"Inventario", "INVENTARIO", "tile_inventario", []() -> FinestraModulo* { return frmMenuRiepilogo; }},
        {"Catalogo", "CATALOGO", "tile_catalogo", []() -> FinestraModulo* { return frmMenuCatalogo; }},
        {"Chiamate", "CHIAMATE", "tile_chiamate", []() -> FinestraModulo* { return frmMenuChiamate; }},
        {"Preventivi", "PREVENTIVI", "tile_preventivi", []() -> FinestraModulo* { return frmPreventivi; }},
        {"Contratti", "CONTRATTI", "tile_contratti", []() -> FinestraModulo* { return frmContratti; }},
        {"Scadenzario", "SCADENZARIO", "tile_scadenzario", []() -> FinestraModulo* { return frmScadenzario; }},
        {"DDT", "D.D.T.", "tile_ddt", []() -> FinestraModulo* { return frmMenuDDT; }},
    }};
    return r;
}

}  // namespace

// The widgets are built in the constructor through FormCreate, so they exist before the window is
// first shown.
TfrmAvvio::TfrmAvvio()
    : FinestraModulo(QStringLiteral("frmAvvio"), QLatin1Char(' ') + Aspetto::kNomeProgramma, Cornice::Massimizzata)
{
    FormCreate();
}

void TfrmAvvio::FormCreate()
{
    ImpostaFormati();
    ImpostaSfumatura(Aspetto::kSfondoMenu, Aspetto::kSfondoBasso);

    // The panel is fixed at 995 by 692 pixels, and every QRect below is relative to it, so moving
    // a widget means editing its rectangle here.
    panContainer = new PannelloCentrato(this, QStringLiteral("panContainer"), QSize(995, 692));
    Aspetto::SfondoPannello(panContainer);
    new Immagine(panContainer, QStringLiteral("imgLogo"), Aspetto::ImmagineProgramma("titolo"),
                 QRect(136, 31, 737, 54));
    new Immagine(panContainer, QStringLiteral("icoVersione"), Aspetto::ImmagineProgramma("versione"),
                 QRect(882, 24, 65, 64));
    new Immagine(panContainer, QStringLiteral("imgTecnico"), Aspetto::ImmagineProgramma("tecnico"),
                 QRect(54, 22, 72, 68));
    new Immagine(panContainer, QStringLiteral("imgSottotitolo"), Aspetto::ImmagineProgramma("sottotitolo"),
                 QRect(17, 104, 961, 22));

    // Left edge of each column. Columns are 192 pixels apart and each tile picture is 176 wide.
    const int xs[5] = {26, 218, 410, 602, 794};
    for (int i = 0; i < 10; ++i) {
        const Riquadro& r = riquadri()[i];
        // Index i fills row i / 5 and column i % 5. For i = 7 that is row 1, column 2, so x = 410
        // and y = 392, and the button sits at (409, 558), 166 pixels below the top of the picture.
        const int riga = i / 5, colonna = i % 5;
        const int x = xs[colonna], y = riga == 0 ? 158 : 392;
        auto* figura = new Immagine(panContainer, QStringLiteral("img") + r.nome,
                                    Aspetto::ImmagineProgramma(r.immagine),
                                    QRect(x, y, 176, 160));
        // The button is one pixel to the left of the picture and four pixels wider. It also
        // receives the tile's row and column.
        auto* pulsante = Aspetto::PulsanteDidascalia(panContainer, QStringLiteral("btn") + r.nome,
                                                     QString::fromUtf8(r.didascalia), QRect(x - 1, y + 166, 180, 36),
                                                     riga, colonna);
        // The picture and the caption button share one handler, so clicking either one opens the
        // tile.
        for (Immagine* comando : {figura, pulsante}) {
            comando->RendiCliccabile();
            // Shows the tile's window first and only then hides the main window.
            Collega(comando, &Immagine::clicked, this, [this, &r] {
                r.destinazione()->Show();
                Hide();
            });
        }
    }

    imgSito = new Immagine(panContainer, QStringLiteral("imgSito"), Aspetto::ImmagineProgramma("sito"),
                           QRect(17, 630, 961, 22));
    imgInfo = new Immagine(panContainer, QStringLiteral("imgInfo"), Aspetto::ImmagineProgramma("icona_info"),
                           QRect(14, 14, 30, 30));
    imgGuida = new Immagine(panContainer, QStringLiteral("imgGuida"), Aspetto::ImmagineProgramma("icona_guida"),
                            QRect(952, 16, 29, 28));
    imgCopyright = new Immagine(panContainer, QStringLiteral("imgCopyright"),
                                Aspetto::ImmagineProgramma("icona_copyright"),
                                QRect(16, 660, 23, 22));
    imgEsci = new Immagine(panContainer, QStringLiteral("imgEsci"), Aspetto::ImmagineProgramma("icona_esci"),
                           QRect(960, 662, 17, 18));
    // Pairs each icon with its handler as a member-function pointer, so one loop makes all five
    // icons clickable.
    const std::pair<Immagine*, void (TfrmAvvio::*)()> icone[] = {
        {imgSito, &TfrmAvvio::imgSitoClick},   {imgInfo, &TfrmAvvio::imgInfoClick},
        {imgGuida, &TfrmAvvio::imgGuidaClick}, {imgCopyright, &TfrmAvvio::imgCopyrightClick},
        {imgEsci, &TfrmAvvio::imgEsciClick},
    };
    for (const auto& [icona, gestore] : icone) {
        icona->RendiCliccabile();
        // The pointer is copied into the lambda, because the pair array is local and is gone once
        // FormCreate returns.
        Collega(icona, &Immagine::clicked, this, [this, g = gestore] { (this->*g)(); });
    }
}

// Builds the help topic on the first call and returns the same object afterwards. The topic is a
// title plus a list of paragraphs, roughly one per module, which MostraGuida displays.
const ArgomentoGuida& TfrmAvvio::Guida()
{
    static const ArgomentoGuida argomento{
        QStringLiteral("Uno sguardo a ") + Aspetto::kNomeProgramma,
        {
            Aspetto::kNomeProgramma +
                QStringLiteral(" è il gestionale pensato per i negozi che vendono mobili e complementi di arredo per "
                               "la casa e per l'ufficio. Dalla finestra principale si raggiungono, con un clic sulle "
                               "immagini, tutte le app del programma: ognuna si apre a tutto schermo e, quando viene "
                               "chiusa, riporta a questa finestra."),
            QStringLiteral("CLIENTI e FORNITORI sono le due anagrafiche del negozio: per ogni scheda si registrano "
                           "i dati anagrafici e fiscali, i recapiti, le coordinate bancarie, le note e fino a tre "
                           "documenti allegati. Le schede si scorrono con le frecce, si cercano per uno o più campi, "
                           "si stampano, si salvano in formato PDF e si possono duplicare per inserire più "
                           "velocemente schede simili. Il codice fiscale, la partita IVA, la carta di credito e "
                           "l'IBAN si controllano con i pulsanti posti accanto ai rispettivi campi."),
            QStringLiteral("MAGAZZINO raccoglie i prodotti e i servizi in vendita, con codice, descrizione, "
                           "fornitore, costo, prezzo con e senza IVA, aliquota e giacenza. I pulsanti di carico e "
                           "scarico aggiornano la giacenza, mentre gli elenchi dei prodotti sottoscorta e del valore "
                           "della merce aiutano a decidere i riordini."),
            QStringLiteral("INVENTARIO elenca la merce in magazzino con il suo valore (costo per giacenza) e il "
                           "totale, e permette di stamparla. Dallo stesso menu si impostano le tre aliquote IVA "
                           "usate dalle schede dei prodotti, dai preventivi e dai contratti."),
            QStringLiteral("CATALOGO contiene dieci cataloghi fotografici (camere, camerette, soggiorni, cucine, "
                           "bagni, componibili, uffici, esterni, accessori e occasioni) da mostrare ai clienti: ogni "
                           "articolo ha la sua fotografia, la descrizione, il prezzo, l'eventuale offerta e i "
                           "documenti allegati."),
            QStringLiteral("CHIAMATE è il registro annuale delle telefonate fatte ai clienti, con data, ora, esito "
                           "e data dell'eventuale richiamata; le chiamate si consultano per giorno, per mese e per "
                           "anno."),
            QStringLiteral("PREVENTIVI e CONTRATTI compilano, numerano e stampano i preventivi e i contratti di "
                           "vendita, con un massimo di cinquanta righe di beni e servizi, sconti, aliquote IVA ed "
                           "esenzioni, acconto, saldo, condizioni di consegna e di pagamento. Un preventivo accettato "
                           "può essere importato in un nuovo contratto senza doverlo riscrivere."),
            QStringLiteral("SCADENZARIO annota i pagamenti da riscuotere, le consegne e gli appuntamenti dell'anno; "
                           "ogni volta che viene aperto segnala con un suono le scadenze ormai vicine e permette di "
                           "vederle per giorno, per mese o per stato di conferma."),
            QStringLiteral("D.D.T. emette i documenti di trasporto dell'anno scelto, con i dati del cliente, del "
                           "vettore e della merce trasportata, e li stampa o li salva in formato PDF."),
            QStringLiteral("Ogni archivio può essere esportato in un foglio di calcolo di Microsoft Excel, che viene "
                           "salvato nella cartella del programma e può essere aperto subito."),
            QStringLiteral("Tutti gli archivi, le impostazioni, le fotografie e gli allegati si trovano nella "
                           "cartella del programma. Se questa cartella viene posta in una cartella condivisa della "
                           "rete locale, più postazioni possono lavorare sugli stessi archivi; è bene però che due "
                           "persone non modifichino nello stesso momento la stessa scheda."),
            QStringLiteral("L'accesso al programma è protetto da una password, uguale per tutti gli utenti. La "
                           "password di primo accesso è ferrovialibera: si consiglia di sostituirla subito con una "
                           "password di propria scelta, con il pulsante \"Cambia password\" della finestra di "
                           "accesso."),
            QStringLiteral("Il programma non ha bisogno di installazione: copiando l'intera cartella su una chiavetta "
                           "USB o su un disco esterno lo si può usare su un altro computer, e la stessa copia vale "
                           "come copia di sicurezza di tutti i dati."),
            QStringLiteral("In sintesi: clienti, fornitori e magazzino per conoscere chi compra, chi vende e che "
                           "cosa c'è in negozio; cataloghi per mostrare; preventivi, contratti e DDT per vendere e "
                           "consegnare; scadenzario e chiamate per non dimenticare nulla. Ogni finestra ha il suo "
                           "pulsante di guida che ne spiega i comandi e i campi."),
        }};
    return argomento;
}

void TfrmAvvio::imgInfoClick()
{
    // The dialog lives on the stack only for the length of this call, and MostraModale shows it
    // over this window.
    TfrmInfo info(this);
    MostraModale(&info);
}

void TfrmAvvio::imgGuidaClick() { MostraGuida(this, Guida()); }

void TfrmAvvio::imgCopyrightClick()
{
    TfrmSplash splash(this);
    MostraModale(&splash);
}

// Opens the program's web site through TMisc::Open.
void TfrmAvvio::imgSitoClick() { TMisc::Open(kSitoWeb); }

void TfrmAvvio::imgEsciClick() { TerminaProgramma(); }

// Closing the main window ends the program, just as the exit icon does.
void TfrmAvvio::FormClose() { TerminaProgramma(); }
