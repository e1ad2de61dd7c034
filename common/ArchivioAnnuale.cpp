/*
 * Holds the helpers shared by the yearly archive windows: a check of the year text, the name of
 * the year's file, the month names and number lists that fill the date combos, and
 * ControllaDataOra. ControllaDataOra checks a dated save field by field, stops at the first
 * failure, and fills the time and date labels as it goes. The date label is written only after the
 * month name has resolved to a number.
 */
#include "common/ArchivioAnnuale.h"

#include "common/Convenzioni.h"
#include "common/Testo.h"
#include "platform/Cartella.h"
#include "platform/ComboEdit.h"
#include "platform/Messaggi.h"

#include <QLabel>
#include <QLineEdit>

bool AnnoValido(const QString& anno)
{
    // "2024" passes, while "24", " 2024" and digits outside ASCII fail, because only the
    // characters 0 to 9 are accepted.
    if (anno.size() != 4)
        return false;
    for (QChar c : anno)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

QString PercorsoAnnuale(const QString& anno, const QString& estensione) { return PercorsoDati(anno + estensione); }

const QStringList& NomiMesi()
{
    static const QStringList mesi{
        QStringLiteral("Gennaio"), QStringLiteral("Febbraio"), QStringLiteral("Marzo"),     QStringLiteral("Aprile"),
        QStringLiteral("Maggio"),  QStringLiteral("Giugno"),   QStringLiteral("Luglio"),    QStringLiteral("Agosto"),
        QStringLiteral("Settembre"), QStringLiteral("Ottobre"), QStringLiteral("Novembre"), QStringLiteral("Dicembre"),
    };
    return mesi;
}

int NumeroMese(const QString& nome)
{
    // Both sides are lower-cased, so " marzo " gives 3; any text that is not a month, the empty
    // one included, gives 0.
    const QString cercato = Taglia(Minuscolo(nome));
    for (int i = 0; i < 12; ++i)
        if (Minuscolo(NomiMesi()[i]) == cercato)
            return i + 1;
    return 0;
}

QStringList Numeri(int primo, int ultimo)
{
    QStringList r;
    // Each number is padded to two digits: Numeri(0, 59) gives "00".."59", and Numeri(1, 31) gives
    // "01".."31".
    for (int n = primo; n <= ultimo; ++n)
        r << QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
    return r;
}

void ComboDataOra(ComboEdit* combo, const QStringList& voci)
{
    for (const QString& v : voci)
        combo->addItem(v);
    // On leaving the combo, a text whose trimmed form is not one of the items is cleared: "7" in a
    // day combo is emptied, because the item is "07".
    AllUscita(combo, [combo] {
        if (!combo->items().contains(Taglia(combo->text())))
            combo->setText(QString());
    });
}

namespace {
QString testo(QWidget* campo)
{
    // A widget that is neither a ComboEdit nor a QLineEdit is treated as a QLabel.
    if (auto* c = qobject_cast<ComboEdit*>(campo))
        return c->text();
    if (auto* e = qobject_cast<QLineEdit*>(campo))
        return e->text();
    return static_cast<QLabel*>(campo)->text();
}

bool rifiuta(QWidget* campo, const QString& frase)
{
    // Always returns false, so that each check can return its result directly.
    MostraAvviso(QStringLiteral("Attenzione: per salvare la scheda è necessario indicare ") + frase + QLatin1Char('.'),
                 TipoAvviso::Avviso);
    campo->setFocus();
    return false;
}
}  // namespace

bool ControllaDataOra(const ControlliDataOra& c)
{
    const QString dueCifre = QStringLiteral(" usando due cifre");
    const auto vuoto = [](QWidget* campo) { return Taglia(testo(campo)).isEmpty(); };
    const auto corto = [](QWidget* campo) { return Taglia(testo(campo)).size() < 2; };
    // The day is checked completely first. Hour and minutes are both checked for emptiness before
    // either is checked for two digits.
    if (vuoto(c.giorno))
        return rifiuta(c.giorno, c.fraseGiorno);
    if (corto(c.giorno))
        return rifiuta(c.giorno, c.fraseGiorno + dueCifre);
    if (vuoto(c.mese))
        return rifiuta(c.mese, c.fraseMese);
    if (vuoto(c.ore))
        return rifiuta(c.ore, c.fraseOra);
    if (vuoto(c.minuti))
        return rifiuta(c.minuti, c.fraseMinuti);
    if (corto(c.ore))
        return rifiuta(c.ore, c.fraseOra + dueCifre);
    if (corto(c.minuti))
        return rifiuta(c.minuti, c.fraseMinuti + dueCifre);
    for (const auto& o : c.obbligatori)
        if (vuoto(o.campo) || (o.soloCifre && !SoloCifre(Taglia(testo(o.campo)))))
            return rifiuta(o.campo, o.frase);
    if (c.ora)
        c.ora->setText(Taglia(c.ore->text()) + QLatin1Char(':') + Taglia(c.minuti->text()));
    const int mese = NumeroMese(c.mese->text());
    if (mese == 0) {
        MostraAvviso(QStringLiteral("Attenzione: selezionare il mese dal menu a cascata.\n\r\n\rPer poter salvare la "
                                    "scheda è necessario indicare una data valida."),
                     TipoAvviso::Avviso);
        c.mese->setFocus();
        return false;
    }
    // Day "07", month "Marzo" and year label "2024" give "07/03/2024", which DataValida then
    // checks.
    c.data->setText(Taglia(c.giorno->text()) + QLatin1Char('/') + QStringLiteral("%1").arg(mese, 2, 10, QLatin1Char('0')) +
                    QLatin1Char('/') + Taglia(c.anno->text()));
    if (!DataValida(c.data->text())) {
        MostraMessaggio(QStringLiteral("Attenzione: la data ") + Taglia(c.data->text()) +
                        QStringLiteral(" non esiste.\n\r\n\rPer poter salvare la scheda è necessario indicare una "
                                       "data valida."));
        c.giorno->setFocus();
        return false;
    }
    return true;
}
