/*
 * Specialises the archive window for yearly archives: the archive path is the trimmed text of the
 * hidden lblFile, which replaces the base class's data-folder path. It adds labels bound to record
 * fields that survive blanking, captioned group frames, and the date and time combos with a ":"
 * between hours and minutes. It also adds a dated save that runs ControllaDataOra before
 * ScriviScheda.
 */
#include "common/FinestraAnnuale.h"

#include "common/Aspetto.h"
#include "common/Testo.h"
#include "platform/ComboEdit.h"

#include <QGroupBox>
#include <QLabel>

FinestraAnnuale::FinestraAnnuale(const QString& nome, const QString& titolo, const TracciatoScheda& tracciato,
                                 const QString& testoFile)
    : FinestraArchivio(nome, titolo, QString(), tracciato, TipoAvviso::Errore)
{
    lblFile = new QLabel(testoFile, this);
    lblFile->setObjectName(QStringLiteral("lblFile"));
    lblFile->hide();
}

QString FinestraAnnuale::PercorsoArchivio() const { return Taglia(lblFile->text()); }

QLabel* FinestraAnnuale::EtichettaConservata(const QString& nome, const QString& campo, const QRect& posizione)
{
    // A null QRect, the default, gives an empty hidden label on the window; a given rectangle
    // shows "ANNO" on the panel until a record fills it. CampoEtichetta marks the binding as kept,
    // so PulisciScheda skips it.
    const bool visibile = !posizione.isNull();
    auto* l = new QLabel(visibile ? QStringLiteral("ANNO") : QString(), visibile ? panContainer : this);
    l->setObjectName(nome);
    l->setGeometry(posizione);
    l->setFont(Aspetto::Carattere(11, true));
    l->setVisible(visibile);
    return CampoEtichetta(l, campo);
}

void FinestraAnnuale::Gruppo(const QString& nome, const QString& titolo, const QRect& posizione)
{
    auto* gruppo = new QGroupBox(titolo, panContainer);
    gruppo->setObjectName(nome);
    gruppo->setGeometry(posizione);
    gruppo->setFont(Aspetto::Carattere(8, true));
    // The caption sits on the frame's top line, which stops either side of it.
    gruppo->setStyleSheet(QStringLiteral("QGroupBox { margin-top: 7px; border: 1px solid %1; }"
                                         "QGroupBox::title { subcontrol-origin: margin; left: 8px; background: %2; }")
                              .arg(Aspetto::kBordoSezione.name(), Aspetto::kSezione.name()));
    gruppo->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void FinestraAnnuale::CombiDataOra(ComboEdit* giorno, ComboEdit* mese, ComboEdit* ore, ComboEdit* minuti)
{
    ComboDataOra(giorno, Numeri(1, 31));
    ComboDataOra(mese, NomiMesi());
    ComboDataOra(ore, Numeri(0, 23));
    ComboDataOra(minuti, Numeri(0, 59));
    auto* separa = new QLabel(QStringLiteral(":"), panContainer);
    separa->setFont(Aspetto::Carattere(11, true));
    // The ":" sits 4 pixels right of the hours combo, level with its top edge.
    separa->setGeometry(ore->x() + ore->width() + 4, ore->y(), 10, 24);
}

void FinestraAnnuale::SalvaDatata(const ControlliDataOra& controlli)
{
    for (ComboEdit* c : {controlli.giorno, controlli.mese, controlli.ore, controlli.minuti})
        c->setItemIndex(-1);
    // ScriviScheda shows this text only for a record with no number yet; an existing record gets
    // the changes message instead.
    if (ControllaDataOra(controlli))
        ScriviScheda(QStringLiteral("La scheda corrente è stata salvata in archivio."));
}
