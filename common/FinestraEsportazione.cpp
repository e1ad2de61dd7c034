/*
 * Writes the spreadsheet export and runs the dialog that previews it. DocumentoExcel streams an
 * HTML table in Windows-1252 into a byte block and flushes the block to a FileAtomico whenever the
 * next piece would not fit. EsportaExcel wraps that document with the confirm, failure and
 * open-afterwards prompts. FinestraEsportazione fills a ModelloGriglia preview from the archive
 * through its table of columns (Riempi, first called from FormShow) and lets the user edit cells.
 * On the export click it hands the grid's rows, minus the number column, to EsportaExcel. A
 * reading failure sets a flag that blocks export until a later reading completes.
 */
#include "common/FinestraEsportazione.h"

#include "common/Aspetto.h"
#include "common/Convenzioni.h"
#include "common/ModelloGriglia.h"
#include "common/Testo.h"
#include "platform/Cartella.h"
#include "platform/Controlli.h"
#include "platform/Cp1252.h"
#include "platform/Messaggi.h"
#include "platform/Shell.h"
#include "common/Guida.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <algorithm>
#include <array>

namespace {
// The file is handed over in blocks of this size; a longer cell gets a block of its own.
constexpr size_t kBlocco = 256 * 1024;
// What each ASCII character is written as, where it is not itself.
constexpr std::array<const char*, 128> kEntita = [] {
    // Every entry starts null, meaning "write the character as itself". Only four get an entity,
    // so the inner loop of Testo costs one table lookup per character.
    std::array<const char*, 128> e{};
    e['&'] = "&amp;";
    e['<'] = "&lt;";
    e['>'] = "&gt;";
    e['"'] = "&quot;";
    return e;
}();
// The widest a character can become.
constexpr qsizetype kEntitaMassima = 6;
// LibreOffice ignores the table's x:str; sdnum gives each cell the number format "text"
// (language 1040, format @), which Excel in turn ignores.
constexpr std::string_view kCellaSinistra = "<td style=\"text-align: left;\" sdnum=\"1040;0;@\">";
// The two openers differ only in text-align. Riga picks one per cell from m_destra.
constexpr std::string_view kCellaDestra = "<td style=\"text-align: right;\" sdnum=\"1040;0;@\">";
}  // namespace

DocumentoExcel::DocumentoExcel(const QString& percorso, const QString& foglio,
                               const std::vector<IntestazioneExcel>& intestazioni)
    : m_file(percorso), m_blocco(kBlocco)
{
    // The charset in the meta tag matches the bytes Testo writes, so accented characters are
    // decoded right.
    Letterale(
        "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" xmlns:x=\"urn:schemas-microsoft-com:office:excel\" "
        "xmlns=\"http://www.w3.org/TR/REC-html40\">"
        "<head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"
        "<!--[if gte mso 9]><xml><x:ExcelWorkbook><x:ExcelWorksheets><x:ExcelWorksheet><x:Name>");
    // The sheet name goes through Testo, so any &, < or > in it is escaped like a cell.
    Testo(foglio);
    Letterale(
        "</x:Name><x:WorksheetOptions><x:Selected/><x:Panes><x:Pane><x:Number>1</x:Number>"
        "<x:ActiveRow>3</x:ActiveRow></x:Pane></x:Panes><x:ProtectContents>False</x:ProtectContents>"
        "<x:ProtectObjects>False</x:ProtectObjects><x:ProtectScenarios>False</x:ProtectScenarios>"
        "</x:WorksheetOptions></x:ExcelWorksheet></x:ExcelWorksheets></x:ExcelWorkbook></xml><![endif]-->"
        "</head><body><table x:str><tr>");
    for (const IntestazioneExcel& i : intestazioni) {
        Letterale("<td style=\"text-align: left; font-weight: bold;\" width=");
        Letterale(QByteArray::number(i.larghezza).toStdString());
        Letterale(">");
        Testo(i.testo);
        Letterale("</td>");
        // m_destra gets one flag per heading, in heading order. Riga looks up each cell's
        // alignment by its index.
        m_destra.push_back(i.destra);
    }
    Letterale("</tr>");
}

void DocumentoExcel::Riga(std::span<const QString> celle)
{
    Letterale("<tr>");
    for (size_t i = 0; i < celle.size(); ++i) {
        // A cell beyond the headings falls back to left alignment. With 3 headings and 4 cells,
        // the fourth cell is left-aligned.
        const bool destra = i < m_destra.size() && m_destra[i];
        Letterale(destra ? kCellaDestra : kCellaSinistra);
        Testo(TagliaVista(celle[i]));
        Letterale("</td>");
    }
    Letterale("</tr>");
}

// The order matters: the last partial block must be flushed before the file is committed, or its
// bytes would be missing from the replaced file.
void DocumentoExcel::Concludi()
{
    Letterale("</table></body></html>");
    Svuota();
    m_file.Concludi();
}

// Makes sure `byte` free bytes follow m_usati. If they don't fit, the block is flushed. If the
// request alone is larger than the block, the block grows and keeps that size afterwards. With
// 262144 bytes, 262000 used and 600 asked, a flush leaves room. A cell of 50000 characters asks
// 300000 bytes and grows the block to that.
void DocumentoExcel::Spazio(qsizetype byte)
{
    if (m_usati + size_t(byte) <= m_blocco.size())
        return;
    Svuota();
    if (size_t(byte) > m_blocco.size())
        m_blocco.resize(size_t(byte));
}

void DocumentoExcel::Svuota()
{
    // Only the used part is written. After this the block is reused from its start.
    m_file.Scrivi(m_blocco.data(), qsizetype(m_usati));
    m_usati = 0;
}

// The bytes are copied raw, with no escaping, so only fixed markup and numbers go through here.
void DocumentoExcel::Letterale(std::string_view testo)
{
    Spazio(qsizetype(testo.size()));
    std::copy(testo.begin(), testo.end(), m_blocco.data() + m_usati);
    m_usati += testo.size();
}

void DocumentoExcel::Testo(QStringView testo)
{
    // Straight from the text to the block: runs of plain ASCII narrowed in one tight loop,
    // the four characters escaped, and each run beyond ASCII through the encoder.
    Spazio(testo.size() * kEntitaMassima);
    char* d = m_blocco.data() + m_usati;
    const char16_t* p = testo.utf16();
    const qsizetype n = testo.size();
    qsizetype i = 0;
    while (i < n) {
        qsizetype fine = i;
        // p[fine] < 0x80 is tested before kEntita is indexed, so the index stays within the
        // table's 128 entries.
        while (fine < n && p[fine] < 0x80 && !kEntita[p[fine]])
            ++fine;
        for (; i < fine; ++i)
            *d++ = char(p[i]);
        if (i == n)
            break;
        // A character below 0x80 that stopped the scan must be one of the four with an entity.
        if (p[i] < 0x80) {
            const std::string_view e = kEntita[p[i]];
            d = std::copy(e.begin(), e.end(), d);
            ++i;
            continue;
        }
        // Surrogate halves are both at or above 0x80, so a pair always stays in one run and is
        // never split before ScriviCp1252. That call returns the new end of the written bytes.
        while (fine < n && p[fine] >= 0x80)
            ++fine;
        d = ScriviCp1252(testo.sliced(i, fine - i), d);
        i = fine;
    }
    m_usati = size_t(d - m_blocco.data());
}

bool EsportaExcel(const QString& nomeFile, const QString& foglio, const std::vector<IntestazioneExcel>& intestazioni,
                  const std::function<void(DocumentoExcel&)>& righe)
{
    // If the user declines, the function returns false and the file is left untouched.
    if (!ChiediConferma(QStringLiteral("L'esportazione dei dati in Excel può richiedere diversi minuti a seconda del "
                                       "numero di schede presenti in archivio.\r\n\r\nSi vuole esportare i dati "
                                       "adesso?")))
        return false;
    const QString percorso = PercorsoDati(nomeFile);
    // A failure keeps the earlier export whole.
    try {
        // The document lives only inside the try. If `righe` or Concludi throws ErroreFile, it is
        // destroyed without concluding and the earlier file stays. Any other exception type leaves
        // this function uncaught.
        DocumentoExcel documento(percorso, foglio, intestazioni);
        righe(documento);
        documento.Concludi();
    } catch (const ErroreFile&) {
        MostraMessaggio(kEsportazioneFallita);
        return false;
    }
    if (ChiediConferma(QStringLiteral("Le schede in archivio sono state esportate con successo.\r\n\r\nSi vuole aprire "
                                      "il file di Excel?")))
        TMisc::Open(QLatin1Char('"') + percorso + QLatin1Char('"'));
    // Returns true even when the user declines to open the file.
    return true;
}

// The name is captured as Latin-1 bytes, and the cached layout pointer starts null, which forces a
// lookup on the first call. A different layout object triggers a new lookup. Because the lambda is
// mutable, each copy of the std::function keeps its own cache.
std::function<QString(const Scheda&)> FinestraEsportazione::Campo(const QString& testo)
{
    // The field's place is looked up once per layout, not once per cell.
    return [nome = testo.toLatin1(), tracciato = static_cast<const TracciatoScheda*>(nullptr),
            indice = 0](const Scheda& s) mutable {
        if (tracciato != &s.Tracciato()) {
            indice = s.Tracciato().Indice(nome.constData());
            tracciato = &s.Tracciato();
        }
        return s.Campo(indice);
    };
}

FinestraEsportazione::Colonna FinestraEsportazione::ColonnaCampo(const std::vector<FinestraArchivio::Campo>& campi,
                                                                 const QString& nome, int larghezza, bool solaLettura,
                                                                 int larghezzaFile, const QString& intestazione)
{
    const FinestraArchivio::Campo& riga = FinestraArchivio::CercaCampo(campi, nome);
    QString titolo = intestazione;
    // An empty `intestazione` falls back to the caption minus a trailing colon, so "Ditta:"
    // becomes "Ditta". The same text heads both the preview and the file.
    if (titolo.isEmpty()) {
        titolo = riga.etichetta;
        if (titolo.endsWith(QLatin1Char(':')))
            titolo.chop(1);
    }
    // The values follow the order of Colonna's members. `destra` keeps its default of false.
    return {titolo, larghezza, solaLettura, Campo(riga.campo), titolo, larghezzaFile};
}

FinestraEsportazione::FinestraEsportazione(QWidget* proprietario, const QString& nome, const QString& titolo,
                                           const QString& archivio, const TracciatoScheda& tracciato,
                                           const QString& fileExcel, const QString& foglio,
                                           const ArgomentoGuida& guida, std::vector<Colonna> colonne,
                                           const QSize& dimensione)
    : DialogoModale(proprietario, nome, titolo, dimensione), m_archivio(archivio), m_tracciato(tracciato),
      m_fileExcel(fileExcel), m_foglio(foglio), m_guida(guida), m_colonne(std::move(colonne))
{
    ImpostaFormati();
    ImpostaSfumatura(Aspetto::kSfondoAlto, Aspetto::kSfondoBasso);
    panContainer = new QWidget(this);
    panContainer->setObjectName(QStringLiteral("panContainer"));
    panContainer->setGeometry(QRect(QPoint(), dimensione));
    // The bands and the grid take the whole width; the grid takes the height the bands leave.
    const int w = dimensione.width(), h = dimensione.height();

    auto* shpSfondo = new Rettangolo(panContainer, QStringLiteral("shpSfondo"), QRect(8, 8, w - 16, 64),
                                     Aspetto::kSfondoBasso,
                                     Aspetto::kBordoComandi, 2);
    cmdEsporta = new Immagine(panContainer, QStringLiteral("cmdEsporta"), Aspetto::ImmagineComune("excel"),
                              QRect(20, 16, 48, 48));
    // Guide and exit are anchored to the right edge, 148 wide with a 10 px gap. At w 862 they sit
    // at x 536 and 694, ending 20 px from the edge.
    cmdGuida = new Immagine(panContainer, QStringLiteral("cmdGuida"), Aspetto::ImmagineComune("comando"),
                            QRect(w - 326, 24, 148, 32));
    cmdEsci = new Immagine(panContainer, QStringLiteral("cmdEsci"), Aspetto::ImmagineComune("comando"),
                           QRect(w - 168, 24, 148, 32));
    const QFont didascalia = Aspetto::Carattere(10, true);
    cmdGuida->ImpostaDidascalia(QStringLiteral("Guida"), didascalia);
    cmdEsci->ImpostaDidascalia(QStringLiteral("Esci"), didascalia);

    // Column 0 is the read-only "N.", so model column i+1 holds m_colonne[i], and each flag lines
    // up with its heading.
    QStringList intestazioni{QStringLiteral("N.")};
    std::vector<bool> solaLettura{true};
    for (const Colonna& c : m_colonne) {
        intestazioni << c.intestazione;
        solaLettura.push_back(c.solaLettura);
    }
    m_griglia = new ModelloGriglia(intestazioni, std::move(solaLettura), this);
    grdRecords = new QTableView(panContainer);
    grdRecords->setObjectName(QStringLiteral("grdRecords"));
    grdRecords->setGeometry(8, 80, w - 16, h - 132);
    grdRecords->setModel(m_griglia);
    grdRecords->setColumnWidth(0, 60);
    for (size_t i = 0; i < m_colonne.size(); ++i)
        grdRecords->setColumnWidth(int(i) + 1, m_colonne[i].larghezza);
    grdRecords->verticalHeader()->hide();
    grdRecords->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grdRecords->verticalHeader()->setDefaultSectionSize(21);
    grdRecords->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    grdRecords->setAlternatingRowColors(true);
    grdRecords->setSelectionMode(QAbstractItemView::SingleSelection);
    // Editing starts on a double click, a click on the selected cell, the edit key or any typed
    // key.
    grdRecords->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                                QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);

    auto* shpInfo = new Rettangolo(panContainer, QStringLiteral("shpInfo"), QRect(8, h - 44, w - 16, 36),
                                   Aspetto::kBarraSuggerimenti);
    panInfo = new QLabel(QStringLiteral("Esportazione archivio in Microsoft Excel."), panContainer);
    panInfo->setObjectName(QStringLiteral("panInfo"));
    panInfo->setGeometry(18, h - 42, w - 36, 32);
    panInfo->setFont(Aspetto::Carattere(12, false, Aspetto::Faccia::Tahoma));
    Aspetto::ColoreTesto(panInfo, Aspetto::kTestoChiaro);
    panInfo->setAttribute(Qt::WA_TransparentForMouseEvents);

    MostraSuggerimento(cmdEsporta, panInfo, QStringLiteral("Esporta l'archivio in formato Microsoft Excel."));
    MostraSuggerimento(cmdGuida, panInfo, QStringLiteral("Visualizza la pagina della guida sensibile al contesto."));
    MostraSuggerimento(cmdEsci, panInfo, QStringLiteral("Esci da questo ambiente di lavoro."));
    shpSfondo->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    shpInfo->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    // The viewport is listed apart from the grid because the table's mouse events arrive at its
    // viewport.
    const QList<QWidget*> sfondi{this, panContainer, shpSfondo, shpInfo, grdRecords, grdRecords->viewport()};
    for (QWidget* sfondo : sfondi)
        SvuotaSuggerimentoSopra(sfondo, panInfo);
    for (Immagine* comando : {cmdEsporta, cmdGuida, cmdEsci})
        comando->RendiCliccabile();

    Collega(cmdEsporta, &Immagine::clicked, this, [this] { cmdEsportaClick(); });
    Collega(cmdGuida, &Immagine::clicked, this, [this] { cmdGuidaClick(); });
    Collega(cmdEsci, &Immagine::clicked, this, [this] { cmdEsciClick(); });
}

void FinestraEsportazione::FormShow()
{
    // Reads every record in file order. Only Fallito is reported; Vuoto leaves the grid as the
    // subclass built it, for example with rows from RigheVuote.
    if (Riempi(m_archivio) == Esito::Fallito)
        MostraMessaggio(kErroreArchivio);
}

void FinestraEsportazione::RigheVuote(int quante)
{
    // Each row is an empty list.
    m_griglia->ImpostaRighe(std::vector<QStringList>(size_t(quante)));
}

FinestraEsportazione::Esito FinestraEsportazione::Riempi(const QString& archivio,
                                                         const std::function<bool(const Scheda&)>& filtro, int ordine)
{
    // The rows are built aside and handed over at once: one reset, not a signal per cell.
    std::vector<QStringList> righe;
    bool letta = false, interrotta = false;
    try {
        FileArchivio file(archivio, m_tracciato);
        // Returning here never hands any rows over, and m_anteprimaIncompleta keeps its earlier
        // value.
        if (file.Conta() == 0)
            return Esito::Vuoto;
        // From here on the grid shows this reading, however it ends.
        letta = true;
        // The count is an upper bound, since the filter can only drop records.
        righe.reserve(size_t(file.Conta()));
        file.PerOgniScheda([&](int, const char* record) {
            const Scheda scheda = Scheda::SulPosto(m_tracciato, record);
            if (filtro) {
                bool tieni = false;
                try {
                    tieni = filtro(scheda);
                } catch (const ErroreConversione&) {
                    interrotta = true;
                    // Returning false stops the reading at this record, and the rows kept before
                    // it stay.
                    return false;
                }
                if (!tieni)
                    return true;
            }
            QStringList riga;
            riga.reserve(qsizetype(m_colonne.size()) + 1);
            // The number is the row's place among the kept rows: if the filter drops the second of
            // three records, the remaining two are numbered 1 and 2.
            riga << QString::number(righe.size() + 1);
            for (const Colonna& c : m_colonne)
                riga << c.valore(scheda);
            righe.push_back(std::move(riga));
            return true;
        });
        m_anteprimaIncompleta = false;
    } catch (const std::exception&) {
        // An archive that cannot be opened leaves the grid as it was, and not exportable.
        m_anteprimaIncompleta = true;
        // A throw before `letta` (while opening or counting) leaves the grid untouched. A later
        // throw falls through, so the partial rows are still shown.
        if (!letta)
            return Esito::Fallito;
    }
    // One call replaces every row at once.
    m_griglia->ImpostaRighe(std::move(righe));
    if (m_anteprimaIncompleta)
        return Esito::Fallito;
    if (interrotta)
        return Esito::Interrotto;
    if (ordine >= 0)
        m_griglia->Ordina(ordine + 1);
    return Esito::Riempito;
}

void FinestraEsportazione::cmdEsportaClick()
{
    // A partly filled preview is refused before anything is asked or written.
    if (m_anteprimaIncompleta) {
        MostraMessaggio(kErroreArchivio);
        return;
    }
    // Text still in a cell's editor counts as typed: leaving the cell commits it.
    const QModelIndex corrente = grdRecords->currentIndex();
    grdRecords->setCurrentIndex(QModelIndex());
    grdRecords->setCurrentIndex(corrente);
    std::vector<IntestazioneExcel> intestazioni;
    for (const Colonna& c : m_colonne)
        intestazioni.push_back({c.intestazioneFile, c.larghezzaFile, c.destra});
    // The rows go to the file straight from the grid, without the record number.
    EsportaExcel(m_fileExcel, m_foglio, intestazioni, [this](DocumentoExcel& documento) {
        for (const QStringList& riga : m_griglia->Righe())
            documento.Riga(std::span<const QString>(riga.constData(), size_t(riga.size())).subspan(1));
    });
}

void FinestraEsportazione::cmdGuidaClick() { MostraGuida(this, m_guida); }

void FinestraEsportazione::cmdEsciClick() { Close(); }

// Builds a topic of three paragraphs under `titolo`, with `dati` placed inside the first one.
ArgomentoGuida ArgomentoEsportazione(const QString& titolo, const QString& dati)
{
    return {titolo,
            {
                QStringLiteral("Il pulsante Esporta archivio consente di esportare ") + dati +
                    QStringLiteral(" in un foglio di lavoro di Microsoft Excel, che potrà essere aperto con qualsiasi "
                                   "software in grado di gestire i file in formato XLS (ad esempio, con Open Office, "
                                   "Libre Office o Microsoft Office)."),
                QStringLiteral("Dopo aver aperto la finestra contenente la griglia dei dati, bisogna fare clic "
                               "sull'icona di Excel. Questa operazione crea in tempo reale un file in formato XLS "
                               "contenente le schede in archivio, che potrà essere aperto immediatamente rispondendo "
                               "affermativamente al messaggio di domanda che appare."),
                QStringLiteral("A questo punto è sufficiente salvare il file sul proprio disco fisso assegnandogli un "
                               "nome qualsiasi."),
            }};
}
