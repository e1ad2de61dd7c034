/*
 * Runs a modal list window over one record archive: the constructor lays out a find box, the
 * result list, an instruction line and print and close buttons, and wires their clicks. Elenca
 * reads the archive once and fills the list with the line each accepted record gives, and each
 * line keeps its record number. Find-next and printing work on the lines as they are listed. A
 * double click, on a line or on empty list space, reads the chosen record anew, checks that it
 * still gives the shown line, hands it to Scelta and then closes the window. Subclasses supply the
 * line text and what a chosen record does.
 */
#include "common/FinestraElenco.h"

#include "common/Aspetto.h"
#include "common/Convenzioni.h"
#include "common/Stampe.h"
#include "common/Testo.h"
#include "platform/Cartella.h"
#include "platform/Controlli.h"

#include <QHash>
#include <QLabel>
#include <QMouseEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

// The label is owned by `genitore`, so Qt deletes it with the panel. The name lets it be found by
// object name, and its geometry is fixed.
QLabel* EtichettaElenco(QWidget* genitore, const char* nome, const QString& testo, const QRect& r)
{
    auto* l = new QLabel(testo, genitore);
    l->setObjectName(QLatin1String(nome));
    l->setGeometry(r);
    return l;
}

namespace {
// A double click on the list where no line lies counts as the list's double click too: with no
// line selected the window closes having loaded nothing, as after a click on a line.
class DoppioClicFuoriRiga : public QObject {
public:
    // The filter is parented to the list, so it is deleted with the list. It goes on the viewport
    // because a list's mouse events arrive at its viewport, not at the list widget itself.
    DoppioClicFuoriRiga(QListWidget* elenco, std::function<void()> azione)
        : QObject(elenco), m_elenco(elenco), m_azione(std::move(azione))
    {
        elenco->viewport()->installEventFilter(this);
    }

    // Other events pass through untouched. So does a double click on a line, because
    // itemDoubleClicked already handles it. Only a double click on empty space runs the action,
    // through Protetto, and returning true consumes it.
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() != QEvent::MouseButtonDblClick ||
            m_elenco->indexAt(static_cast<QMouseEvent*>(e)->position().toPoint()).isValid())
            return false;
        Protetto(m_azione);
        return true;
    }

private:
    QListWidget* m_elenco;
    std::function<void()> m_azione;
};
}  // namespace

FinestraElenco::FinestraElenco(QWidget* proprietario, const QString& nome, const QString& titolo, const QString& file,
                               const TracciatoScheda& tracciato, const QString& titoloStampa,
                               const QString& istruzione)
    : DialogoModale(proprietario, nome, titolo, QSize(862, 560)), m_file(file), m_tracciato(tracciato),
      m_titoloStampa(titoloStampa)
{
    ImpostaFormati();
    ImpostaSfumatura(Aspetto::kSfondoAlto, Aspetto::kSfondoBasso);
    const QFont grassetto = Aspetto::Carattere(12, true);

    // The panel covers the whole 862x560 inside that was passed to DialogoModale.
    panContainer = new QWidget(this);
    panContainer->setObjectName(QStringLiteral("panContainer"));
    panContainer->setGeometry(0, 0, 862, 560);
    txtTrova = new QLineEdit(panContainer);
    txtTrova->setObjectName(QStringLiteral("txtTrova"));
    txtTrova->setFont(grassetto);
    txtTrova->setGeometry(20, 16, 320, 30);
    btnTrova = CreaPulsante(panContainer, QStringLiteral("btnTrova"), QStringLiteral("Trova"), QRect(350, 14, 110, 34), 11);
    lstRecords = CreaElencoRisultati(panContainer, QRect(20, 58, 822, 420));
    lblRigo03 = EtichettaElenco(panContainer, "lblRigo03", istruzione, QRect(20, 484, 822, 22));
    lblRigo03->setAlignment(Qt::AlignCenter);
    lblRigo03->setFont(grassetto);
    Aspetto::ColoreTesto(lblRigo03, Aspetto::kTestoRisalto);
    btnStampa = CreaPulsante(panContainer, QStringLiteral("btnStampa"), QStringLiteral("Stampa"),
                             QRect(560, 514, 130, 34), 11);
    btnChiudi = CreaPulsante(panContainer, QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"),
                             QRect(700, 514, 130, 34), 11);
    CatenaInvio(txtTrova, btnTrova);

    Collega(btnTrova, &QPushButton::clicked, this, [this] { btnTrovaClick(); });
    Collega(btnStampa, &QPushButton::clicked, this, [this] { btnStampaClick(); });
    Collega(lstRecords, &QListWidget::itemDoubleClicked, this, [this] { lstRecordsDblClick(); });
    // Together, the item signal and this filter send every double click in the list to the same
    // handler. The filter object is not stored anywhere, because the list owns it.
    new DoppioClicFuoriRiga(lstRecords, [this] { lstRecordsDblClick(); });
    Collega(btnChiudi, &QPushButton::clicked, this, [this] { btnChiudiClick(); });
}

// The hash is a function-static that lives as long as the program, keyed by objectName. Its
// operator[] inserts an empty string the first time a name is seen, so the first search of each
// kind of window starts from empty. Callers write the new key through the returned reference.
QString& FinestraElenco::UltimaRicerca()
{
    static QHash<QString, QString> ultime;
    return ultime[objectName()];
}

bool FinestraElenco::Elenca(const std::function<bool(const Scheda&)>& elencata, bool ordinato)
{
    std::vector<VoceElenco> voci;
    bool completo = true;
    try {
        FileArchivio file(PercorsoArchivio(), m_tracciato);
        lstRecords->clear();
        // Each kept record pairs its line with its record number, and returning true keeps the
        // reading going. If a throw comes part-way, the pairs gathered so far stay in `voci`.
        file.PerOgniScheda([&](int numero, const char* record) {
            const Scheda scheda(m_tracciato, record);
            if (elencata(scheda))
                voci.push_back({RigaElenco(scheda), numero});
            return true;
        });
    } catch (const std::exception&) {
        completo = false;
    }
    // This runs after a failure too, so the lines read before the failure are still listed.
    RiempiElenco(lstRecords, std::move(voci), ordinato);
    return completo;
}

// Resolves the stored file name through PercorsoDati. Each call opens the archive again, so the
// path is looked up on every reading.
QString FinestraElenco::PercorsoArchivio() const { return PercorsoDati(m_file); }

void FinestraElenco::FormClose() { lstRecords->clear(); }

// The key typed now and the per-window memory of the last key both go to TrovaSuccessivo.
void FinestraElenco::btnTrovaClick() { TrovaSuccessivo(lstRecords, txtTrova->text(), UltimaRicerca()); }

// Prints the lines as they stand in the list, under the virtual TitoloStampa.
void FinestraElenco::btnStampaClick() { StampaElenco(this, TitoloStampa(), RigheElenco(lstRecords)); }

std::optional<std::pair<Scheda, int>> FinestraElenco::SchedaScelta(FileArchivio& file) const
{
    // The line keeps the number of its record, so a line shown twice still gives its own record.
    const int numero = NumeroScelto(lstRecords);
    // Record numbers start at 1, so a zero from NumeroScelto means that no line is chosen.
    if (!numero)
        return std::nullopt;
    return SchedaDellaRiga(file, numero, lstRecords->currentItem()->text());
}

std::optional<std::pair<Scheda, int>> FinestraElenco::SchedaDellaRiga(FileArchivio& file, int numero,
                                                                      const QString& riga) const
{
    // If the archive has shrunk since the list was made, a number beyond its current count gives
    // nothing instead of a read past the end.
    if (numero < 1 || numero > file.Conta())
        return std::nullopt;
    Scheda scheda = file.Leggi(numero);
    // Both sides are passed through Taglia, so differences only in what Taglia removes do not
    // count. If another workstation edited the record so that its line changed, the result is
    // nothing.
    if (Taglia(RigaElenco(scheda)) != Taglia(riga))
        return std::nullopt;
    return std::make_pair(std::move(scheda), numero);
}

void FinestraElenco::lstRecordsDblClick()
{
    // Whatever happens, the window closes; a line no stored record gives any more loads nothing.
    if (NumeroScelto(lstRecords)) {
        try {
            FileArchivio file(PercorsoArchivio(), m_tracciato);
            if (const auto scelta = SchedaScelta(file))
                Scelta(scelta->first, scelta->second);
        } catch (const std::exception&) {
            // A failed load-back ends the window without a message.
        }
    }
    Close();
}

void FinestraElenco::btnChiudiClick() { Close(); }
