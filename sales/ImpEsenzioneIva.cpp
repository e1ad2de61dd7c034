/*
 * A modal picker for the VAT nature codes N1 to N7 of one sales row. FormShow fills the list from
 * TabellaNature each time the dialog appears. Trova searches the list from the last match. A
 * double-click reads the hidden lblMemory text as a mode naming the window and row, writes the
 * chosen code into that row and closes. Stampa prints the rows as listed.
 */
#include "sales/ImpEsenzioneIva.h"

#include "common/Aspetto.h"
#include "common/Convenzioni.h"
#include "common/ElencoRisultati.h"
#include "common/Registro.h"
#include "common/Stampe.h"
#include "common/Testo.h"
#include "platform/ComboEdit.h"
#include "platform/Controlli.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

// A mode is a prefix naming the window and the row in two digits, 01 to 50.
struct Bersaglio {
    const char* prefisso;
    const char* finestra;
};
// The targets are tried in turn. A mode that matches none of them writes nothing, and the dialog
// only closes.
const Bersaglio kBersagli[] = {
    {"esenz_contratti_", "frmContratti"},
    {"esenz_preventivi_", "frmPreventivi"},
};

// The last text searched, one for every opening of the table.
QString& UltimaRicerca()
{
    static QString ultima;
    return ultima;
}

}  // namespace

const QStringList& TfrmImpEsenzioneIva::TabellaNature()
{
    // Each entry begins with its two-character code, and only that code is copied into the row.
    // For example, "N4 - Esenti" gives "N4".
    static const QStringList nature{
        QStringLiteral("N1 - Escluse ex art. 15"),
        QStringLiteral("N2 - Non soggette"),
        QStringLiteral("N3 - Non imponibili"),
        QStringLiteral("N4 - Esenti"),
        QStringLiteral("N5 - Regime del margine / IVA non esposta in fattura"),
        QStringLiteral("N6 - Inversione contabile (operazioni in reverse charge o autofatturazione)"),
        QStringLiteral("N7 - IVA assolta in altro Stato UE (vendite a distanza)"),
    };
    return nature;
}

TfrmImpEsenzioneIva::TfrmImpEsenzioneIva(QWidget* proprietario)
    : DialogoModale(proprietario, QStringLiteral("frmImpEsenzioneIva"),
                    QStringLiteral(" Tabella natura non imponibilità IVA"), QSize(862, 560))
{
    ImpostaFormati();
    ImpostaSfumatura(Aspetto::kSfondoAlto, Aspetto::kSfondoBasso);
    auto* pannello = new PannelloCentrato(this, QStringLiteral("panContainer"), QSize(833, 529));
    const QFont grassetto = Aspetto::Carattere(12, true);

    auto* titolo = new QLabel(QStringLiteral("Tabella natura non imponibilità IVA"), pannello);
    titolo->setFont(Aspetto::Carattere(16, true));
    titolo->setGeometry(8, 8, 817, 53);
    titolo->setAlignment(Qt::AlignCenter);
    txtTrova = new QLineEdit(pannello);
    txtTrova->setObjectName(QStringLiteral("txtTrova"));
    txtTrova->setFont(grassetto);
    txtTrova->setGeometry(16, 72, 593, 30);
    btnTrova = CreaPulsante(pannello, QStringLiteral("btnTrova"), QStringLiteral("Trova"), QRect(620, 72, 105, 30), 10);
    lstRecords = CreaElencoRisultati(pannello, QRect(16, 114, 801, 273));
    lstRecords->setFont(Aspetto::Carattere(14, false, Aspetto::Faccia::CourierNew));
    // The longest nature runs past the list: it scrolls into view whole.
    lstRecords->setTextElideMode(Qt::ElideNone);
    lstRecords->setUniformItemSizes(false);
    lblRigo03 = new QLabel(QStringLiteral("Fare doppio clic su una voce in elenco per richiamare la scheda"), pannello);
    lblRigo03->setObjectName(QStringLiteral("lblRigo03"));
    lblRigo03->setGeometry(16, 394, 801, 22);
    lblRigo03->setAlignment(Qt::AlignCenter);
    Aspetto::ColoreTesto(lblRigo03, Aspetto::kTestoRisalto);
    btnChiudi = CreaPulsante(pannello, QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"), QRect(16, 480, 150, 30), 10);
    btnStampa = CreaPulsante(pannello, QStringLiteral("btnStampa"), QStringLiteral("Stampa"), QRect(667, 480, 150, 30), 10);
    for (QPushButton* b : {btnTrova, btnChiudi, btnStampa})
        b->setCursor(Qt::PointingHandCursor);
    // Never shown; lstRecordsDblClick reads its text as the mode, so the window and row it names
    // decide where the choice goes.
    lblMemory = new QLabel(QStringLiteral("lblMemory"), this);
    lblMemory->setObjectName(QStringLiteral("lblMemory"));
    lblMemory->hide();

    // Enter in the find text moves to "Trova" without searching.
    CatenaInvio(txtTrova, btnTrova);
    // Tab order runs from the find text to the list, then Stampa, Trova and Chiudi.
    setTabOrder(txtTrova, lstRecords);
    setTabOrder(lstRecords, btnStampa);
    setTabOrder(btnStampa, btnTrova);
    setTabOrder(btnTrova, btnChiudi);
    Collega(btnTrova, &QPushButton::clicked, this, [this] { btnTrovaClick(); });
    Collega(lstRecords, &QListWidget::itemDoubleClicked, this, [this] { lstRecordsDblClick(); });
    Collega(btnStampa, &QPushButton::clicked, this, [this] { btnStampaClick(); });
    Collega(btnChiudi, &QPushButton::clicked, this, [this] { btnChiudiClick(); });
}

void TfrmImpEsenzioneIva::FormShow()
{
    txtTrova->clear();
    lstRecords->clear();
    lstRecords->addItems(TabellaNature());
    // No row starts selected, so a double-click before any choice writes nothing.
    lstRecords->setCurrentRow(-1);
    txtTrova->setFocus();
}

// The list is refilled by FormShow on each showing, so emptying it here loses nothing.
void TfrmImpEsenzioneIva::FormClose() { lstRecords->clear(); }

// UltimaRicerca keeps the previous text, which lets TrovaSuccessivo continue from the last match
// rather than restart.
void TfrmImpEsenzioneIva::btnTrovaClick() { TrovaSuccessivo(lstRecords, txtTrova->text(), UltimaRicerca()); }

void TfrmImpEsenzioneIva::lstRecordsDblClick()
{
    const QListWidgetItem* scelta = lstRecords->currentItem();
    const QString modo = Taglia(lblMemory->text());
    // Without a selected entry the dialog closes and leaves the sales row untouched.
    if (!scelta || !scelta->isSelected()) {
        Close();
        return;
    }
    // The dialog closes whatever happens, without a message; what was written before a failure stays.
    try {
        for (const Bersaglio& b : kBersagli) {
            const QString prefisso = QLatin1String(b.prefisso);
            // The row number is whatever follows the prefix. For example, "esenz_contratti_07"
            // gives "07", which is row 7, while "esenz_contratti_7" or "esenz_contratti_51" fail
            // the checks and are skipped.
            const QString riga = modo.mid(prefisso.size());
            if (!modo.startsWith(prefisso) || riga.size() != 2 || !SoloCifre(riga) || riga.toInt() < 1 ||
                riga.toInt() > 50)
                continue;
            const QString finestra = QLatin1String(b.finestra);
            // Sinistra keeps the first two characters of the trimmed entry, which are the nature
            // code written into the row's txtEsenz field.
            IstanzaControllo<QLineEdit>(finestra, QStringLiteral("txtEsenz") + riga)
                ->setText(Sinistra(Taglia(scelta->text()), 2));
            // Setting a nature code empties the same row's VAT rate, so the row ends with a code
            // and no rate.
            IstanzaControllo<ComboEdit>(finestra, QStringLiteral("txtPercIva") + riga)->setText(QString());
        }
    } catch (const std::exception&) {
    }
    Close();
}

void TfrmImpEsenzioneIva::btnStampaClick()
{
    // Prints the rows in list order under the table's title.
    StampaElenco(this, QStringLiteral("Tabella natura non imponibilità IVA"), RigheElenco(lstRecords));
}

void TfrmImpEsenzioneIva::btnChiudiClick() { Close(); }
