/*
 * Runs the schedule window for one calendar year. A start panel asks for the year, offers a
 * calendar with day and month views, and flags entries coming due in the current year. Apri then
 * shows the entry form bound to that year's archive file. The form's fields come from one table
 * matched to the record layout. The base classes handle saving, loading and the command bar, while
 * this class supplies the required fields on save, the defaults after clearing or duplicating, and
 * the printed rows. Each showing returns to the start panel and checks again for imminent entries;
 * closing also stops the warning sound.
 */
#include "schedule/Scadenzario.h"

#include "archives/TrovaClienti.h"
#include "common/ArchivioAnnuale.h"
#include "common/Aspetto.h"
#include "common/Convenzioni.h"
#include "common/Guida.h"
#include "common/Testo.h"
#include "platform/Cartella.h"
#include "platform/ComboEdit.h"
#include "platform/Controlli.h"
#include "platform/Orologio.h"
#include "platform/Suono.h"
#include "schedule/ElencoScadenze.h"
#include "schedule/ExpScadenzario.h"
#include "schedule/SchedaScadenza.h"
#include "schedule/TrovaScadenzario.h"
#include "schedule/VistaScadenze.h"
#include "shell/ControlloFiscale.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
// FormShow restores this title after btnApriClick has appended the year.
const QString kTitolo = Aspetto::TitoloFinestra(QStringLiteral("Scadenzario e appuntamenti"));

// For example, "giorno" gives :/schedule/immagini/giorno.svg.
QString immagine(const char* nome) { return QStringLiteral(":/schedule/immagini/") + nome + ".svg"; }

// The entry's input fields in record order: control, record field, caption, place, width, keys.
using Campo = FinestraArchivio::Campo;
using Tasti = FinestraArchivio::Tasti;
using Tipo = FinestraArchivio::Tipo;
// Several controls show fields their names do not suggest: txtNumTessera holds ComuneRes, txtCosto
// holds Importo, txtOfficina holds Pagamento and txtCarica holds Questioni. Go by the second
// column. The numbers are x, y and width.
const std::vector<Campo>& campi()
{
    static const std::vector<Campo> c{
        {"txtGiorno", "Giorno", "Giorno:", 80, 38, 72, Tasti::ElencoBloccato, Tipo::Combinato},
        {"txtMese", "Mese", "Mese:", 160, 38, 130, Tasti::ElencoBloccato, Tipo::Combinato},
        {"txtOreApp", "Ore", "Ore:", 420, 38, 72, Tasti::ElencoBloccato, Tipo::Combinato},
        {"txtMinutiApp", "Minuti", "Minuti:", 510, 38, 72, Tasti::ElencoBloccato, Tipo::Combinato},
        {"txtAvviso", "GiorniAvviso", "Avvisa n.", 620, 38, 50, Tasti::Cifre},
        {"txtPagatore", "NomeContatto", "Cognome e nome contatto:", 80, 110, 310},
        {"txtCodFisc", "CodFisc", "Codice fiscale:", 440, 110, 200},
        {"txtNumTessera", "ComuneRes", "Comune di residenza:", 80, 156, 240},
        {"txtCarica", "Questioni", "Questioni in sospeso:", 330, 156, 510},
        {"txtTelCel", "TelCel", "Tel. cellulare:", 80, 202, 240},
        {"txtRecapito", "Recapito", "Tel. preferenziale:", 330, 202, 240},
        {"txtAnticipi", "OperatoreTelefonico", "Operatore telefonico:", 580, 202, 260},
        {"txtComplessivo", "LuogoAppuntamento", "Luogo appuntamento:", 80, 282, 240},
        {"txtRateazione", "DurataPrevista", "Durata prevista:", 330, 282, 250},
        {"txtBeneficiario", "Agente", "Agente incaricato:", 590, 282, 250},
        {"txtDettagli", "Causale", "Causale scadenza:", 80, 328, 760},
        {"txtOfficina", "Pagamento", "Modalità di pagamento:", 80, 408, 450},
        {"txtCosto", "Importo", "Importo in euro:", 540, 408, 130, Tasti::Importo},
        {"txtContatto", "EstremiRicevuta", "Estremi ricevuta:", 680, 408, 160},
        {"txtNote", "Note", "Note:", 80, 454, 760},
        {"chkDaConfermare", "DaConfermare", "Appuntamento da confermare", 80, 500, 0, Tasti::Liberi, Tipo::SiNo, false},
        {"chkEffettuata", "PagamentoEffettuato", "Pagamento effettuato", 400, 500, 0, Tasti::Liberi, Tipo::SiNo,
         false},
    };
    return c;
}
}  // namespace

// Builds both the form and the start panel; the form stays hidden until a valid year is opened.
TfrmScadenzario::TfrmScadenzario()
    : FinestraAnnuale(QStringLiteral("frmScadenzario"), kTitolo, SchedaScadenza(), QStringLiteral("FilePath"))
{
    CostruisciScheda();
    CostruisciAvvio();
    panContainer->hide();
}

void TfrmScadenzario::CostruisciScheda()
{
    // Four framed bands from top to bottom, which hold the fields of campi(). For example, y 110
    // and y 156 fall inside the band from 84 to 234.
    Sezione(QRect(8, 8, 840, 62), QStringLiteral("sez_documento"));
    Sezione(QRect(8, 84, 840, 150), QStringLiteral("sez_anagrafica"));
    Sezione(QRect(8, 256, 840, 104), QStringLiteral("sez_recapiti"));
    Sezione(QRect(8, 382, 840, 150), QStringLiteral("sez_prezzi"));

    // The controls are created from the table first, so the lookups below find them by name.
    CreaCampi(campi());
    // lblAnno shows the opened year; cmdSalvaClick passes it to SalvaDatata together with lblData
    // and lblOra.
    lblAnno = EtichettaConservata("lblAnno", "Anno", QRect(298, 38, 70, 24));
    lblData = EtichettaConservata("lblData", "Data");
    lblOra = EtichettaConservata("lblOra", "Ora");
    const auto testo = [this](const char* nome) { return Controllo<QLineEdit>(QLatin1String(nome)); };
    const auto combo = [this](const char* nome) { return Controllo<ComboEdit>(QLatin1String(nome)); };
    txtGiorno = combo("txtGiorno");
    txtMese = combo("txtMese");
    txtOreApp = combo("txtOreApp");
    txtMinutiApp = combo("txtMinutiApp");
    txtAvviso = testo("txtAvviso");
    txtPagatore = testo("txtPagatore");
    txtCodFisc = testo("txtCodFisc");
    txtNumTessera = testo("txtNumTessera");
    txtCarica = testo("txtCarica");
    txtTelCel = testo("txtTelCel");
    txtRecapito = testo("txtRecapito");
    txtAnticipi = testo("txtAnticipi");
    txtComplessivo = testo("txtComplessivo");
    txtRateazione = testo("txtRateazione");
    txtBeneficiario = testo("txtBeneficiario");
    txtDettagli = testo("txtDettagli");
    txtOfficina = testo("txtOfficina");
    txtCosto = testo("txtCosto");
    txtContatto = testo("txtContatto");
    txtNote = testo("txtNote");
    chkDaConfermare = Controllo<QCheckBox>(QStringLiteral("chkDaConfermare"));
    chkEffettuata = Controllo<QCheckBox>(QStringLiteral("chkEffettuata"));

    // Completes the warning caption "Avvisa n. [box] giorni prima della scadenza.", placed just
    // right of txtAvviso, which spans 620 to 670.
    auto* dopo = new QLabel(QStringLiteral("giorni prima della scadenza."), panContainer);
    dopo->setFont(Aspetto::Carattere(8));
    dopo->move(676, 42);
    dopo->adjustSize();
    CombiDataOra(txtGiorno, txtMese, txtOreApp, txtMinutiApp);
    // Frames around the combos: day at 80 and month ending at 290 sit inside 72 to 376; hour at
    // 420 and minutes ending at 582 sit inside 412 to 590.
    Gruppo(QStringLiteral("grpData"), QStringLiteral(" Data scadenza: "), QRect(72, 9, 304, 59));
    Gruppo(QStringLiteral("grpOra"), QStringLiteral(" Ora appuntamento: "), QRect(412, 9, 178, 59));

    // Starting values of 00:00 and 0,00, the same ones DopoPulizia restores.
    txtOreApp->setText(QStringLiteral("00"));
    txtMinutiApp->setText(QStringLiteral("00"));
    txtAvviso->setAlignment(Qt::AlignCenter);
    txtCosto->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtCosto->setText(QStringLiteral("0,00"));
    // The amount is normalised when focus leaves its box, not on each key.
    AllUscita(txtCosto, [this] { NormalizzaImporto(txtCosto, 4, QStringLiteral("0,00")); });
    ForzaMaiuscolo(txtCodFisc, Momento::Rilascio);

    // Tab takes the two boxes, which Enter skips, after the receipt and after the notes.
    setTabOrder(txtContatto, chkDaConfermare);
    // The calls chain receipt, first box, notes, second box; changing one call breaks the chain.
    setTabOrder(chkDaConfermare, txtNote);
    setTabOrder(txtNote, chkEffettuata);

    impPag = PulsanteCampo("impPag", "importa", QRect(396, 110, 24, 24),
                           QStringLiteral("Importa i dati dall'archivio dei clienti."), [this] { impPagClick(); });
    // Opens the fiscal code check on the text in txtCodFisc.
    btnCodFisc = PulsanteCampo("btnCodFisc", "controlla", QRect(646, 110, 24, 24),
                               QStringLiteral("Controlla il codice fiscale."),
                               [this] { ApriControlloFiscale(this, txtCodFisc); });
    Suggerimento(chkDaConfermare,
                 QStringLiteral("Spunta questa casella per annotare che l'appuntamento è in attesa di conferma."));
    Suggerimento(chkEffettuata,
                 QStringLiteral("Spunta questa casella per annotare che il pagamento è stata effettuato."));

    using G = void (FinestraArchivio::*)();
    // The three list commands belong to this class. The cast turns them into FinestraArchivio
    // members so they fit the command table, and they are valid only when called on a
    // TfrmScadenzario, which this window is.
    const auto proprio = [](void (TfrmScadenzario::*g)()) { return static_cast<G>(g); };
    // The commands appear in this order. cmdImporta keeps its name but opens the print preview
    // through cmdAnteprimaClick.
    Comandi({
        ComandoArchivio("cmdNuovo"),
        ComandoArchivio("cmdSalva"),
        ComandoArchivio("cmdDuplica"),
        ComandoArchivio("cmdTrova"),
        {"cmdDaConfermare", "Da confermare", "Visualizza l'elenco degli appuntamenti in attesa di conferma.",
         proprio(&TfrmScadenzario::cmdDaConfermareClick)},
        {"cmdDaEffettuare", "Da effettuare",
         "Visualizza il riepilogo dei pagamenti da effettuare, sia scaduti che non.",
         proprio(&TfrmScadenzario::cmdDaEffettuareClick)},
        {"cmdEffettuate", "Effettuati", "Visualizza il riepilogo storico dei pagamenti effettuati.",
         proprio(&TfrmScadenzario::cmdEffettuateClick)},
        ComandoArchivio("cmdEsporta"),
        ComandoArchivio("cmdStampa"),
        {"cmdImporta", "Anteprima", "Visualizza l'anteprima di stampa.", &FinestraArchivio::cmdAnteprimaClick},
        ComandoArchivio("cmdGuida"),
        ComandoArchivio("cmdEsci"),
    });
}

void TfrmScadenzario::CostruisciAvvio()
{
    panAvvio = new PannelloCentrato(this, QStringLiteral("panAvvio"), QSize(1024, 700));
    // A white frame 4 pixels inside the panel: 4 + 1016 + 4 = 1024 wide and 4 + 692 + 4 = 700
    // high.
    new Rettangolo(panAvvio, QStringLiteral("shpAvvio"), QRect(4, 4, 1016, 692), Qt::white,
                   Aspetto::kIntestazione, 2);
    // Builds a wrapped label on the start panel with the given size and weight.
    const auto testo = [this](const QString& t, const QRect& r, int punti, bool grassetto) {
        auto* l = new QLabel(t, panAvvio);
        l->setGeometry(r);
        l->setFont(Aspetto::Carattere(punti, grassetto));
        l->setWordWrap(true);
        return l;
    };
    testo(QStringLiteral("Indicare l'anno solare e premere Apri."), QRect(60, 60, 420, 24), 11, true);
    txtAnno = new QLineEdit(panAvvio);
    txtAnno->setObjectName(QStringLiteral("txtAnno"));
    txtAnno->setGeometry(60, 100, 140, 48);
    txtAnno->setFont(Aspetto::Carattere(24, true));
    txtAnno->setAlignment(Qt::AlignCenter);
    // At most four characters, enough for a year.
    LunghezzaMassima(txtAnno, 4);
    btnApri = CreaPulsante(panAvvio, QStringLiteral("btnApri"), QStringLiteral("Apri"), QRect(214, 106, 110, 36), 12);
    FiltroCifre(txtAnno, btnApri);
    testo(QStringLiteral("Accedi all'archivio annuale per inserire o modificare le scadenze."), QRect(60, 160, 420, 44),
          10, false);

    calAppuntamenti = new QCalendarWidget(panAvvio);
    calAppuntamenti->setObjectName(QStringLiteral("calAppuntamenti"));
    calAppuntamenti->setGeometry(560, 60, 400, 280);
    // The calendar opens on today.
    calAppuntamenti->setSelectedDate(Oggi());
    btnGiorno = new Immagine(panAvvio, QStringLiteral("btnGiorno"), immagine("giorno"), QRect(700, 352, 48, 48));
    btnMese = new Immagine(panAvvio, QStringLiteral("btnMese"), immagine("mese"), QRect(772, 352, 48, 48));

    // Both indicators share one place, and ControllaScadenze shows one of them. Until it does, the
    // "none due" picture is shown.
    imgPresenti = new Immagine(panAvvio, QStringLiteral("imgPresenti"), immagine("presenti"), QRect(60, 300, 64, 64));
    imgAssenti = new Immagine(panAvvio, QStringLiteral("imgAssenti"), immagine("assenti"), QRect(60, 300, 64, 64));
    imgPresenti->hide();
    testo(QStringLiteral("Visualizza le scadenze imminenti."), QRect(140, 300, 360, 24), 11, true);
    testo(QStringLiteral("Premere OK per ottenere l'elenco delle scadenze."), QRect(140, 328, 360, 24), 10, false);
    // ControllaScadenze enables this button only when something is due.
    btnOK = CreaPulsante(panAvvio, QStringLiteral("btnOK"), QStringLiteral("OK"), QRect(140, 360, 110, 36), 12);

    imgGuida = new Immagine(panAvvio, QStringLiteral("imgGuida"), QStringLiteral(":/shell/immagini/icona_guida.svg"),
                            QRect(940, 660, 20, 20));
    imgEsci = new Immagine(panAvvio, QStringLiteral("imgEsci"), QStringLiteral(":/shell/immagini/icona_esci.svg"),
                           QRect(972, 660, 20, 20));
    // These four pictures respond to clicks; the two indicators do not.
    for (Immagine* i : {btnGiorno, btnMese, imgGuida, imgEsci})
        i->RendiCliccabile();

    Collega(btnApri, &QPushButton::clicked, this, [this] { btnApriClick(); });
    Collega(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    Collega(btnGiorno, &Immagine::clicked, this, [this] { btnGiornoClick(); });
    Collega(btnMese, &Immagine::clicked, this, [this] { btnMeseClick(); });
    // The help icon opens the same help as the command bar's Guida.
    Collega(imgGuida, &Immagine::clicked, this, [this] { cmdGuidaClick(); });
    Collega(imgEsci, &Immagine::clicked, this, [this] { imgEsciClick(); });
}

void TfrmScadenzario::FormShow()
{
    // Drops the year that btnApriClick added to the title.
    setWindowTitle(kTitolo);
    // Every showing starts again on the start panel, even if a year was open before.
    panContainer->hide();
    panAvvio->show();
    // Proposes the current year.
    txtAnno->setText(QString::number(Oggi().year()));
    txtAnno->setFocus();
    // Checks for imminent entries on each showing and may play the warning sound.
    ControllaScadenze();
}

void TfrmScadenzario::ControllaScadenze()
{
    // Any failure leaves the indicator as it was and plays nothing.
    bool imminenti = false;
    try {
        const QDate oggi = Oggi();
        // Reads the current year's archive, whatever year the user later opens.
        FileArchivio file(PercorsoAnnuale(QString::number(oggi.year()), kEstensioneScadenzario), SchedaScadenza());
        file.PerOgniScheda([&](int, const char* record) {
            // The call comes first in the expression, so every record is tested even after one is
            // found. Returning true keeps the scan going.
            imminenti = ScadenzaImminente(Scheda(SchedaScadenza(), record), oggi) || imminenti;
            return true;
        });
    } catch (const std::exception&) {
        // Any exception while opening or reading ends the check here, before the indicators
        // change.
        return;
    }
    imgPresenti->setVisible(imminenti);
    imgAssenti->setVisible(!imminenti);
    btnOK->setEnabled(imminenti);
    // The sound plays only when something is due; FormClose stops it.
    if (imminenti)
        Suona(PercorsoDati(QStringLiteral("Avviso.mp3")));
}

void TfrmScadenzario::FormClose()
{
    // Back to the start panel, so the next opening asks for the year again. The base close runs
    // last.
    panContainer->hide();
    panAvvio->show();
    FermaSuono();
    FinestraArchivio::FormClose();
}

void TfrmScadenzario::btnApriClick()
{
    // The raw text is validated, and the trimmed text is the year used.
    if (!AnnoValido(txtAnno->text())) {
        MostraAvviso(kAnnoNonValido, TipoAvviso::Avviso);
        txtAnno->setFocus();
        return;
    }
    const QString anno = Taglia(txtAnno->text());
    // The year's archive path goes to lblFile. The year goes to lblAnno, which is saved with each
    // entry, and to the title.
    lblFile->setText(PercorsoAnnuale(anno, kEstensioneScadenzario));
    lblAnno->setText(anno);
    setWindowTitle(kTitolo + QStringLiteral(" anno ") + anno);
    panAvvio->hide();
    panContainer->show();
    // The opened year starts on an empty form, not on the last entry shown.
    PulisciScheda();
}

// Refills the defaults that clearing empties: 00:00 and 0,00, as at construction.
void TfrmScadenzario::DopoPulizia()
{
    txtOreApp->setText(QStringLiteral("00"));
    txtMinutiApp->setText(QStringLiteral("00"));
    txtCosto->setText(QStringLiteral("0,00"));
}

// A duplicate keeps every field except its date and time, so the new entry must be dated before it
// can be saved.
void TfrmScadenzario::SvuotaDuplicato()
{
    txtGiorno->setText(QString());
    txtMese->setText(QString());
    txtOreApp->setText(QStringLiteral("00"));
    txtMinutiApp->setText(QStringLiteral("00"));
    // Index -1 leaves no list item selected in any of the four combos.
    for (ComboEdit* c : {txtGiorno, txtMese, txtOreApp, txtMinutiApp})
        c->setItemIndex(-1);
}

void TfrmScadenzario::cmdSalvaClick()
{
    // A blank amount is saved as 0,00, not as an empty field.
    if (Taglia(txtCosto->text()).isEmpty())
        txtCosto->setText(QStringLiteral("0,00"));
    // SalvaDatata gets the four date and time combos, the three kept labels, the wording used in
    // its messages for each missing part, and the fields that must not be blank.
    SalvaDatata({
        txtGiorno, txtMese, txtOreApp, txtMinutiApp, lblAnno, lblData, lblOra,
        QStringLiteral("il giorno della scadenza"), QStringLiteral("il mese della scadenza"),
        QStringLiteral("l'ora dell'appuntamento"), QStringLiteral("i minuti dell'ora dell'appuntamento"),
        {
            // Warning days that are not a number would stop every later warning: refused like blank ones.
            {txtAvviso, QStringLiteral("i giorni di preavviso"), true},
            {txtPagatore, QStringLiteral("il nome del contatto")},
            {txtDettagli, QStringLiteral("la causale della scadenza")},
        }});
}

// The printed card: one caption and value per row in form order, with the date built from day,
// month and the opened year.
std::vector<RigaScheda> TfrmScadenzario::RigheScheda() const
{
    const auto t = [](const QLineEdit* e) { return Taglia(e->text()); };
    const auto c = [](const ComboEdit* e) { return Taglia(e->text()); };
    const auto siNo = [](const QCheckBox* b) { return b->isChecked() ? QStringLiteral("Sì") : QStringLiteral("No"); };
    std::vector<RigaScheda> righe{
        {"Data scadenza:", c(txtGiorno) + " " + c(txtMese) + " " + Taglia(lblAnno->text())},
        {"Ora appuntamento:", c(txtOreApp) + ":" + c(txtMinutiApp)},
        {"Giorni preavviso:", t(txtAvviso)},
        {"Cognome e nome contatto:", t(txtPagatore)},
        {"Codice fiscale:", t(txtCodFisc)},
        {"Comune di residenza:", t(txtNumTessera)},
        {"Questioni in sospeso:", t(txtCarica)},
        {"Tel. cellulare:", t(txtTelCel)},
        {"Tel. preferenziale:", t(txtRecapito)},
        {"Operatore telefonico:", t(txtAnticipi)},
        {"Luogo appuntamento:", t(txtComplessivo)},
        {"Durata prevista:", t(txtRateazione)},
        {"Agente incaricato:", t(txtBeneficiario)},
        {"Causale scadenza:", t(txtDettagli)},
        {"Modalità di pagamento:", t(txtOfficina)},
        {"Importo in euro:", t(txtCosto)},
        {"Estremi ricevuta:", t(txtContatto)},
        {"Note:", t(txtNote)},
        {"Appuntamento da confermare:", siNo(chkDaConfermare)},
        {"Pagamento effettuato:", siNo(chkEffettuata)},
    };
    // There are 20 rows above, so four rows of a single blank are added to reach 24.
    while (righe.size() < 24)
        righe.push_back({QStringLiteral(" "), QStringLiteral(" ")});
    return righe;
}

// The calendar's day and month pictures and the OK button open one view in three modes.
void TfrmScadenzario::btnGiornoClick() { Apri<TfrmVistaScadenze>(VistaScadenze::Giorno); }
void TfrmScadenzario::btnMeseClick() { Apri<TfrmVistaScadenze>(VistaScadenze::Mese); }
void TfrmScadenzario::btnOKClick() { Apri<TfrmVistaScadenze>(VistaScadenze::Imminenti); }

// Searches in mode "Scadenzario"; the customer import uses the lower-case "scadenzario".
void TfrmScadenzario::cmdTrovaClick() { ApriInModo<TfrmTrovaScadenzario>(QStringLiteral("Scadenzario")); }

// Each list takes its window name and filter from ElencoScadenze. For example, DaEffettuare lists
// entries whose PagamentoEffettuato is "No".
void TfrmScadenzario::cmdDaConfermareClick() { Apri<TfrmElencoScadenze>(ElencoScadenze::DaConfermare); }
void TfrmScadenzario::cmdDaEffettuareClick() { Apri<TfrmElencoScadenze>(ElencoScadenze::DaEffettuare); }
void TfrmScadenzario::cmdEffettuateClick() { Apri<TfrmElencoScadenze>(ElencoScadenze::Effettuati); }
void TfrmScadenzario::cmdEsportaClick() { Apri<TfrmExpScadenzario>(); }

// Opens the customer search in its "scadenzario" mode for the contact import button.
void TfrmScadenzario::impPagClick() { ApriInModo<TfrmTrovaClienti>(QStringLiteral("scadenzario")); }

// Shows this window's help topic; imgGuida on the start panel calls this too.
void TfrmScadenzario::cmdGuidaClick() { MostraGuida(this, Guida()); }

const ArgomentoGuida& TfrmScadenzario::Guida()
{
    // Built once on the first call and returned by reference after that.
    static const ArgomentoGuida argomento{
        QStringLiteral("App Scadenzario e Appuntamenti"),
        {
                QStringLiteral("L'app Scadenzario e Appuntamenti consente di tenere sotto controllo le scadenze di pagamenti o di altri eventi e gli appuntamenti giornalieri, mensili o annuali presi con i propri contatti, ad esempio con i fornitori o con i clienti del salone di mobili. L'applicazione provvederà quindi ad avvertirci al sopraggiungere della data. La scheda di ogni scadenza o appuntamento consente di registrare i dati riguardanti il nome del contatto, il Comune di residenza, eventuali questioni in sospeso, il numero del telefono cellulare e di quello preferenziale. Oltre a ciò, si può memorizzare il nome dell'operatore telefonico che redige la scheda, il luogo dell'appuntamento, la durata prevista, l'agente incaricato, la causale della scadenza e, se è richiesto un pagamento, le modalità con cui questo dovrà essere effettuato, l'importo dovuto e gli estremi della ricevuta."),
                QStringLiteral("E' possibile importare i dati del contatto dall'archivio anagrafico dei clienti utilizzando il pulsante a destra del campo di testo riservato al cognome e nome."),
                QStringLiteral("L'utente può registrare un numero illimitato di scadenze o appuntamenti per ciascun giorno. Le scadenze inserite potranno essere visualizzate in ordine cronologico in base alla data e all'ora. Per ogni scadenza è possibile stabilire con quanti giorni di anticipo si desidera essere avvisati."),
                QStringLiteral("Una volta entrati nella schermata per la gestione delle scadenze e appuntamenti dell'anno, si può provvedere a compilare una nuova scheda facendo clic sul pulsante Nuovo, compilando i campi di testo e premendo Salva. Per salvare una scheda, è necessario indicare almeno la data e l'ora della scadenza, quanti giorni prima si desidera essere avvisati, il nome del contatto e la causale della scadenza."),
                QStringLiteral("Se si ha la necessità di inserire in archivio scadenze che si ripeteranno nel corso dell'anno, dopo aver salvato la prima scheda si può sfruttare la funzione Duplica per trasportare tutti i dati (ad eccezione della data e dell'ora) in un nuovo record. A questo punto bisognerà soltanto esprimere giorno, mese e ora e salvare la nuova scheda."),
                QStringLiteral("Come già accennato, per ogni scadenza o appuntamento è possibile stabilire con quanti giorni di anticipo si desidera essere avvisati. La presenza di scadenze imminenti viene segnalata sia in maniera visiva attraverso un messaggio informativo, sia in maniera sonora mediante un segnale acustico che si attiva automaticamente nel momento in cui si apre la finestra di lavoro. Per visualizzare l'elenco delle scadenze imminenti, basta fare clic sul pulsante OK. Il calendario permette, inoltre, di richiamare le scadenze relative al giorno o al mese selezionato."),
                QStringLiteral("La casella Appuntamento da confermare va spuntata per indicare che l'appuntamento preso con un contatto è in attesa di conferma. Il pulsante Da confermare permette di ottenere il riepilogo delle scadenze o appuntamenti in sospeso mostrando, per ciascun di essi, la causale, la data e l'ora, il nome del contatto e dell'agente e l'eventuale importo da pagare."),
                QStringLiteral("E' buona norma aggiornare lo scadenzario ogni volta che viene saldato un pagamento mettendo il segno di spunta sulla casella Pagamento effettuato nella scheda dedicata e salvando i cambiamenti. Il pulsante Da effettuare visualizza l'elenco di tutti i pagamenti non ancora saldati, sia scaduti che non. Per rintracciare nell'elenco la scheda della scadenza da aggiornare, basta usare il nome del contatto come filtro di ricerca, fare clic sul pulsante Trova e, una volta evidenziata la scadenza nella lista, selezionarla con un doppio clic per richiamare i dati nella finestra di lavoro principale. A questo punto è possibile spuntare la casella Pagamento effettuato e premere Salva per registrare le modifiche."),
                QStringLiteral("E' possibile salvare un numero illimitato di scadenze o appuntamenti per ciascun giorno. Le scadenze inserite saranno visualizzate in ordine cronologico in base alla data e all'ora indipendentemente dall'ordine con cui l'utente le ha registrate in archivio. Il pulsante Effettuati visualizza lo storico dei pagamenti saldati e può essere utile per stampare a fine anno l'elenco di tutti i versamenti effettuati dai contatti o a favore dei contatti. E' ovviamente possibile sfruttare il campo della causale per indicare se si tratta di un pagamento in entrata o in uscita."),
                QStringLiteral("Nello Scadenzario è disponibile una funzione di ricerca avanzata che consente di creare riepiloghi delle scadenze utilizzando più criteri di ricerca contemporaneamente. E' possibile, ad esempio, visualizzare l'elenco delle scadenze relative ad un mese specifico, con riferimento ad un determinato contatto, eccetera."),
                QStringLiteral("Il pulsante Esporta archivio consente di esportare tutte le scadenze in archivio in un foglio di lavoro di Microsoft Excel."),
        }};
    return argomento;
}
