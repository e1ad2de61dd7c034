/*
 * Lists the open year's schedule entries whose one flag field holds a given value, with one list
 * for each ElencoScadenze value. It reads the archive of the schedule window and hands a chosen
 * entry back to that window to load.
 */
#include "schedule/ElencoScadenze.h"

#include "common/Registro.h"
#include "schedule/Scadenzario.h"
#include "schedule/SchedaScadenza.h"

#include <QLineEdit>

namespace {
// One list: window name, caption, the record field tested and the value listed.
struct Variante {
    const char* nome;
    const char* titolo;
    const char* campo;
    const char* valore;
};
// By the contents, not by the old names: frmConfermati lists the payments still to make.
const Variante kVarianti[] = {
    {"frmDaConfermare", "Riepilogo appuntamenti da confermare", "DaConfermare", "Sì"},
    {"frmConfermati", "Riepilogo pagamenti da effettuare", "PagamentoEffettuato", "No"},
    {"frmNonConfermati", "Riepilogo pagamenti effettuati", "PagamentoEffettuato", "Sì"},
};
// Indexed by the enum's value, so ElencoScadenze and kVarianti must keep the same order. For
// example, DaEffettuare, value 1, gives frmConfermati with PagamentoEffettuato equal to "No".
const Variante& variante(ElencoScadenze e) { return kVarianti[int(e)]; }
}  // namespace

TfrmElencoScadenze::TfrmElencoScadenze(QWidget* proprietario, ElencoScadenze elenco)
    : FinestraElenco(proprietario, QLatin1String(variante(elenco).nome),
                     QLatin1Char(' ') + QString::fromUtf8(variante(elenco).titolo), QString(), SchedaScadenza(),
                     QString::fromUtf8(variante(elenco).titolo),
                     QStringLiteral("Fare doppio clic su una voce in elenco per richiamare la scheda")),
      m_campo(variante(elenco).campo), m_valore(QString::fromUtf8(variante(elenco).valore))
{
}

QString TfrmElencoScadenze::PercorsoArchivio() const
{
    // Always the schedule window's path, so the list follows whichever year that window opened.
    return Istanza<TfrmScadenzario>(QStringLiteral("frmScadenzario"))->PercorsoArchivio();
}

void TfrmElencoScadenze::FormShow()
{
    // Each showing clears the last search and relists from the archive, so saves made since then
    // appear.
    UltimaRicerca().clear();
    txtTrova->clear();
    // The field's index is looked up once, outside the per-record filter.
    const int campo = Tracciato().Indice(m_campo);
    Elenca([&](const Scheda& s) { return s.Campo(campo) == m_valore; });
    txtTrova->setFocus();
}

QString TfrmElencoScadenze::RigaElenco(const Scheda& scheda) const { return RigaScadenza(scheda); }

void TfrmElencoScadenze::Scelta(const Scheda& scheda, int numero)
{
    Istanza<TfrmScadenzario>(QStringLiteral("frmScadenzario"))->CaricaScheda(scheda, numero);
}
