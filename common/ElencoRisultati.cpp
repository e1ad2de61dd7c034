/*
 * Builds, fills, reads and searches the result lists. RiempiElenco stores each line's record
 * number under Qt::UserRole, and NumeroScelto reads it back from the current item. Ordering uses
 * PrecedeInElenco, and TrovaSuccessivo keeps the last key in the caller's ultimaRicerca to choose
 * between starting from the top and going on after the current line.
 */
#include "common/ElencoRisultati.h"

#include "common/Aspetto.h"
#include "common/Testo.h"
#include "platform/Messaggi.h"

#include <QListWidget>
#include <algorithm>

namespace {
// Only a-z move, by 32 code points ('b', 98, becomes 'B', 66); accented letters and every other
// character stay as they are.
char16_t piegato(char16_t c) { return c >= 'a' && c <= 'z' ? char16_t(c - 32) : c; }
}  // namespace

QListWidget* CreaElencoRisultati(QWidget* genitore, const QRect& geometria)
{
    auto* elenco = new QListWidget(genitore);
    elenco->setObjectName(QStringLiteral("lstRecords"));
    elenco->setGeometry(geometria);
    elenco->setFont(Aspetto::Carattere(12, false, Aspetto::Faccia::CourierNew));
    elenco->setUniformItemSizes(true);
    elenco->setStyleSheet(QStringLiteral("QListWidget { color: black; background: white; }"));
    elenco->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    elenco->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return elenco;
}

void RiempiElenco(QListWidget* elenco, std::vector<VoceElenco> voci, bool ordina)
{
    // stable_sort keeps lines that compare equal, such as "abc" and "ABC", in the order given.
    if (ordina)
        std::stable_sort(voci.begin(), voci.end(),
                     [](const VoceElenco& a, const VoceElenco& b) { return PrecedeInElenco(a.riga, b.riga); });
    elenco->setUpdatesEnabled(false);
    for (const VoceElenco& v : voci) {
        auto* voce = new QListWidgetItem(v.riga);
        voce->setData(Qt::UserRole, v.numero);
        elenco->addItem(voce);
    }
    elenco->setUpdatesEnabled(true);
}

QStringList RigheElenco(const QListWidget* elenco)
{
    QStringList righe;
    for (int i = 0; i < elenco->count(); ++i)
        righe << elenco->item(i)->text();
    return righe;
}

int NumeroScelto(const QListWidget* elenco)
{
    const QListWidgetItem* voce = elenco->currentItem();
    // A current item that is not selected also gives 0.
    return voce && voce->isSelected() ? voce->data(Qt::UserRole).toInt() : 0;
}

bool PrecedeInElenco(const QString& a, const QString& b)
{
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t x = piegato(a[i].unicode()), y = piegato(b[i].unicode());
        if (x != y)
            return x < y;
    }
    // When one line is the start of the other, the shorter comes first: "abc" precedes "ABCD".
    // Letters fold to upper case, so "aB" precedes "a_" ('B' 66 against '_' 95).
    return a.size() < b.size();
}

QString Colonna(const QString& testo, int larghezza)
{
    // leftJustified only pads and never shortens, so cutting to the width is left to Sinistra with
    // the same width.
    return Sinistra(testo.leftJustified(larghezza, QLatin1Char(' ')), larghezza);
}

void TrovaSuccessivo(QListWidget* elenco, const QString& testo, QString& ultimaRicerca)
{
    const int righe = elenco->count();
    if (righe == 0) {
        MostraMessaggio(QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce."));
        return;
    }
    if (elenco->currentRow() < 0)
        elenco->setCurrentRow(0);
    const QString chiave = Minuscolo(testo);
    // A new key starts from the top, the top line included; the same key goes on after the selection.
    const bool stessa = chiave == ultimaRicerca;
    const int partenza = stessa ? elenco->currentRow() : 0;
    if (!chiave.isEmpty()) {
        for (int passo = stessa ? 1 : 0; passo <= righe; ++passo) {
            const int riga = (partenza + passo) % righe;
            if (Minuscolo(elenco->item(riga)->text()).contains(chiave)) {
                elenco->setCurrentRow(riga);
                elenco->scrollToItem(elenco->item(riga));
                break;
            }
            if (!stessa && passo == righe - 1)
                break;
        }
    }
    ultimaRicerca = chiave;
}

