/*
 * Builds the three call views with one window class. Its name, title, export file and sheet name
 * come from the kVarianti row indexed by the RiepilogoChiamate value. The yearly view fills its
 * grid at every show with all records of the open year. The daily and monthly views instead lay a
 * selection panel over the grid: FormShow resets the panel's lists and raises the panel, and
 * btnVisualizzaClick builds a filter from the choice. It hides the panel only after the grid has
 * been filled.
 */
#include "calls/RiepilogoChiamate.h"

#include "calls/ExpChiamate.h"
#include "calls/SchedaChiamata.h"
#include "common/ArchivioAnnuale.h"
#include "common/Aspetto.h"
#include "common/Guida.h"
#include "common/Testo.h"
#include "platform/Controlli.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace {
// One row per view. istruzione is the panel's prompt; it is null for the yearly view, which has no
// panel.
struct Variante {
    const char* nome;
    const char* titolo;
    const char* file;
    const char* foglio;
    const char* istruzione;
};
// The rows must follow the order of RiepilogoChiamate, because the constructor indexes this array
// with int(riepilogo).
const Variante kVarianti[] = {
    {"frmRiepGiornalieroTel", " Riepilogo giornaliero chiamate", "Chiamate_Giornaliere.xls", "Chiamate Giornaliere",
     "Selezionare un giorno e un mese dell'anno e premere Visualizza."},
    {"frmRiepMensileTel", " Riepilogo mensile chiamate", "Chiamate_Mensili.xls", "Chiamate Mensili",
     "Selezionare un mese dell'anno e premere Visualizza."},
    {"frmRiepAnnualeTel", " Riepilogo annuale chiamate", "Chiamate_Annuali.xls", "Chiamate Annuali", nullptr},
};
}  // namespace

TfrmRiepilogoChiamate::TfrmRiepilogoChiamate(QWidget* proprietario, RiepilogoChiamate riepilogo)
    : FinestraEsportazione(proprietario, QLatin1String(kVarianti[int(riepilogo)].nome),
                           QLatin1String(kVarianti[int(riepilogo)].titolo), QString(), SchedaChiamata(),
                           QLatin1String(kVarianti[int(riepilogo)].file), QLatin1String(kVarianti[int(riepilogo)].foglio),
                           Guida(), ColonneChiamate(GrigliaChiamate::Riepilogo), kFinestraChiamate),
      m_riepilogo(riepilogo)
{
    RigheVuote(10);
    // The yearly view stops here, so all of its panel pointers stay null and FormShow must never
    // touch them.
    if (riepilogo == RiepilogoChiamate::Annuale)
        return;
    // The selection panel covers the grid and its commands until a period is shown.
    panAnno = new QWidget(this);
    panAnno->setObjectName(QStringLiteral("panAnno"));
    panAnno->setGeometry(panContainer->geometry());
    panAnno->setAutoFillBackground(true);
    new Rettangolo(panAnno, QStringLiteral("bkgAnno"), QRect(8, 8, panAnno->width() - 16, panAnno->height() - 16), Qt::white, Aspetto::kIntestazione, 2);
    // Only the daily and monthly rows reach this point, and their istruzione is never null.
    auto* istruzione = new QLabel(QString::fromUtf8(kVarianti[int(riepilogo)].istruzione), panAnno);
    istruzione->setObjectName(QStringLiteral("lblApri"));
    istruzione->setGeometry(60, 60, 740, 30);
    istruzione->setFont(Aspetto::Carattere(12, true));
    // x moves the month list and the year label right by 100 when a day list is present. In the
    // daily view the day list sits at 200, the months at 300 and the year at 520. In the monthly
    // view the months sit at 200 and the year at 420.
    int x = 200;
    if (riepilogo == RiepilogoChiamate::Giornaliero) {
        cboGiorno = new QComboBox(panAnno);
        cboGiorno->setObjectName(QStringLiteral("cboGiorno"));
        // Days 1 to 31 are offered for every month; a day that no record carries simply leaves the
        // grid empty.
        cboGiorno->addItems(Numeri(1, 31));
        cboGiorno->setGeometry(x, 140, 80, 34);
        x += 100;
    }
    cboSelezione = new QComboBox(panAnno);
    cboSelezione->setObjectName(QStringLiteral("cboSelezione"));
    for (const QString& mese : NomiMesi())
        cboSelezione->addItem(Maiuscolo(mese));
    cboSelezione->setGeometry(x, 140, 200, 34);
    lblAnno = new QLabel(panAnno);
    lblAnno->setObjectName(QStringLiteral("lblAnno"));
    lblAnno->setGeometry(x + 220, 132, 140, 50);
    lblAnno->setFont(Aspetto::Carattere(26, true));
    lblAnno->setStyleSheet(QStringLiteral("color: white; background: #4682B4"));
    lblAnno->setAlignment(Qt::AlignCenter);
    btnVisualizza = CreaPulsante(panAnno, QStringLiteral("btnVisualizza"), QStringLiteral("Visualizza"),
                                 QRect(360, 240, 150, 38), 11);
    icoGuida = new Immagine(panAnno, QStringLiteral("icoGuida"), QStringLiteral(":/shell/immagini/icona_guida.svg"),
                            QRect(panAnno->width() - 72, panAnno->height() - 44, 20, 20));
    icoEsci = new Immagine(panAnno, QStringLiteral("icoEsci"), QStringLiteral(":/shell/immagini/icona_esci.svg"),
                           QRect(panAnno->width() - 40, panAnno->height() - 44, 20, 20));
    for (Immagine* i : {icoGuida, icoEsci})
        i->RendiCliccabile();
    Collega(btnVisualizza, &QPushButton::clicked, this, [this] { btnVisualizzaClick(); });
    Collega(icoGuida, &Immagine::clicked, this, [this] { cmdGuidaClick(); });
    Collega(icoEsci, &Immagine::clicked, this, [this] { cmdEsciClick(); });
}

void TfrmRiepilogoChiamate::FormShow()
{
    if (m_riepilogo == RiepilogoChiamate::Annuale) {
        Riempi(ArchivioChiamate(), ChiamateDellAnno());
        return;
    }
    // cboGiorno exists only in the daily view, so only that view resets a day.
    if (cboGiorno)
        cboGiorno->setCurrentIndex(0);
    cboSelezione->setCurrentIndex(0);
    panAnno->raise();
}

void TfrmRiepilogoChiamate::btnVisualizzaClick()
{
    // The day and month by their place in the lists, compared with the stored texts as they are.
    const QString giorno = cboGiorno ? cboGiorno->currentText() : QString();
    // The month is taken by its position in NomiMesi and lowered, and each stored Mese is lowered
    // too, so the month test ignores letter case.
    const QString mese = Minuscolo(NomiMesi().value(cboSelezione->currentIndex()));
    const auto anno = ChiamateDellAnno();
    // An empty day, as in the monthly view, skips the day test. In the daily view a record must
    // match Giorno, Mese and then the open year's Anno.
    const auto filtro = [giorno, mese, anno](const Scheda& s) {
        return (giorno.isEmpty() || s.Campo("Giorno") == giorno) && Minuscolo(s.Campo("Mese")) == mese && anno(s);
    };
    // An empty or unreadable archive leaves the choice on screen.
    if (Riempi(ArchivioChiamate(), filtro) == Esito::Riempito)
        panAnno->hide();
}

const ArgomentoGuida& TfrmRiepilogoChiamate::Guida()
{
    // Built once on first use and shared by all three views.
    static const ArgomentoGuida argomento{
        QStringLiteral("Riepilogo chiamate"),
        {
                QStringLiteral("E' possibile visualizzare il riepilogo delle chiamate registrate in un giorno, mese o anno nonché esportare lo stesso riepilogo in un foglio di lavoro di Microsoft Excel, che potrà essere aperto con qualsiasi software in grado di gestire i file in formato XLS (ad esempio, con Open Office, Libre Office o Microsoft Office)."),
                QStringLiteral("Dopo aver fatto clic sul pulsante relativo al tipo di riepilogo prescelto (G=Giornaliero, M=Mensile, A=Annuale), verrà visualizzata la griglia con l'elenco delle chiamate registrate nell'arco di tempo selzionato. Per esportare il riepilogo, basta fare clic sull'icona di Excel. Questa operazione crea in tempo reale un file in formato XLS contenente le schede in archivio, che potrà essere aperto immediatamente rispondendo affermativamente al messaggio di domanda che appare."),
                QStringLiteral("A questo punto è sufficiente salvare il file sul proprio disco fisso assegnandogli un nome qualsiasi."),
        }};
    return argomento;
}
