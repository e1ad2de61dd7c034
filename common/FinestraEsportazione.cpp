#include "common/FinestraEsportazione.h"

#include "common/Aspetto.h"
#include "common/Convenzioni.h"
#include "common/ModelloGriglia.h"
#include "common/Testo.h"
#include "platform/Cartella.h"
#include "platform/Controlli.h"
#include "platform/Cp1252.h"
#include "platform/FileAtomico.h"
#include "platform/Messaggi.h"
#include "platform/Shell.h"
#include "common/Guida.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableView>

namespace {
QString html(const QString& testo)
{
    QString r;
    r.reserve(testo.size());
    for (QChar c : testo) {
        switch (c.unicode()) {
        case '&':
            r += QLatin1String("&amp;");
            break;
        case '<':
            r += QLatin1String("&lt;");
            break;
        case '>':
            r += QLatin1String("&gt;");
            break;
        case '"':
            r += QLatin1String("&quot;");
            break;
        default:
            r += c;
        }
    }
    return r;
}

}  // namespace

QByteArray DocumentoExcel(const QString& foglio, const std::vector<IntestazioneExcel>& intestazioni,
                          const std::vector<QStringList>& righe)
{
    QString d = QStringLiteral(
        "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" xmlns:x=\"urn:schemas-microsoft-com:office:excel\" "
        "xmlns=\"http://www.w3.org/TR/REC-html40\">"
        "<head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"
        "<!--[if gte mso 9]><xml><x:ExcelWorkbook><x:ExcelWorksheets><x:ExcelWorksheet><x:Name>");
    d += html(foglio);
    d += QStringLiteral(
        "</x:Name><x:WorksheetOptions><x:Selected/><x:Panes><x:Pane><x:Number>1</x:Number>"
        "<x:ActiveRow>3</x:ActiveRow></x:Pane></x:Panes><x:ProtectContents>False</x:ProtectContents>"
        "<x:ProtectObjects>False</x:ProtectObjects><x:ProtectScenarios>False</x:ProtectScenarios>"
        "</x:WorksheetOptions></x:ExcelWorksheet></x:ExcelWorksheets></x:ExcelWorkbook></xml><![endif]-->"
        "</head><body><table x:str><tr>");
    for (const IntestazioneExcel& i : intestazioni)
        d += QStringLiteral("<td style=\"text-align: left; font-weight: bold;\" width=") +
             QString::number(i.larghezza) + QLatin1Char('>') + html(i.testo) + QStringLiteral("</td>");
    d += QStringLiteral("</tr>");
    for (const QStringList& riga : righe) {
        d += QStringLiteral("<tr>");
        for (qsizetype i = 0; i < riga.size(); ++i) {
            const bool destra = size_t(i) < intestazioni.size() && intestazioni[size_t(i)].destra;
            d += (destra ? QStringLiteral("<td style=\"text-align: right;\">")
                         : QStringLiteral("<td style=\"text-align: left;\">")) +
                 html(Taglia(riga[i])) + QStringLiteral("</td>");
        }
        d += QStringLiteral("</tr>");
    }
    d += QStringLiteral("</table></body></html>");
    return ACp1252(d);
}

bool EsportaExcel(const QString& nomeFile, const QString& foglio, const std::vector<IntestazioneExcel>& intestazioni,
                  const std::vector<QStringList>& righe)
{
    if (!ChiediConferma(QStringLiteral("L'esportazione dei dati in Excel può richiedere diversi minuti a seconda del "
                                       "numero di schede presenti in archivio.\r\n\r\nSi vuole esportare i dati "
                                       "adesso?")))
        return false;
    const QString percorso = PercorsoDati(nomeFile);
    const QByteArray documento = DocumentoExcel(foglio, intestazioni, righe);
    // A failure keeps the earlier export whole.
    try {
        ScriviFileAtomico(percorso, documento);
    } catch (const ErroreFile&) {
        MostraMessaggio(kEsportazioneFallita);
        return false;
    }
    if (ChiediConferma(QStringLiteral("Le schede in archivio sono state esportate con successo.\r\n\r\nSi vuole aprire "
                                      "il file di Excel?")))
        TMisc::Open(QLatin1Char('"') + percorso + QLatin1Char('"'));
    return true;
}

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
    if (titolo.isEmpty()) {
        titolo = riga.etichetta;
        if (titolo.endsWith(QLatin1Char(':')))
            titolo.chop(1);
    }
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
    cmdGuida = new Immagine(panContainer, QStringLiteral("cmdGuida"), Aspetto::ImmagineComune("comando"),
                            QRect(w - 326, 24, 148, 32));
    cmdEsci = new Immagine(panContainer, QStringLiteral("cmdEsci"), Aspetto::ImmagineComune("comando"),
                           QRect(w - 168, 24, 148, 32));
    const QFont didascalia = Aspetto::Carattere(10, true);
    cmdGuida->ImpostaDidascalia(QStringLiteral("Guida"), didascalia);
    cmdEsci->ImpostaDidascalia(QStringLiteral("Esci"), didascalia);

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
    if (Riempi(m_archivio) == Esito::Fallito)
        MostraMessaggio(kErroreArchivio);
}

void FinestraEsportazione::RigheVuote(int quante)
{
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
        if (file.Conta() == 0)
            return Esito::Vuoto;
        // From here on the grid shows this reading, however it ends.
        letta = true;
        righe.reserve(size_t(file.Conta()));
        file.PerOgniScheda([&](int, const char* record) {
            const Scheda scheda = Scheda::SulPosto(m_tracciato, record);
            if (filtro) {
                bool tieni = false;
                try {
                    tieni = filtro(scheda);
                } catch (const ErroreConversione&) {
                    interrotta = true;
                    return false;
                }
                if (!tieni)
                    return true;
            }
            QStringList riga;
            riga.reserve(qsizetype(m_colonne.size()) + 1);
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
        if (!letta)
            return Esito::Fallito;
    }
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
    std::vector<QStringList> righe;
    righe.reserve(m_griglia->Righe().size());
    for (const QStringList& riga : m_griglia->Righe())
        righe.push_back(riga.mid(1));
    EsportaExcel(m_fileExcel, m_foglio, intestazioni, righe);
}

void FinestraEsportazione::cmdGuidaClick() { MostraGuida(this, m_guida); }

void FinestraEsportazione::cmdEsciClick() { Close(); }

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
