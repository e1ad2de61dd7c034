#include "common/FinestraAnnuale.h"

#include "common/Aspetto.h"
#include "common/Testo.h"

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
    const bool visibile = !posizione.isNull();
    auto* l = new QLabel(visibile ? QStringLiteral("ANNO") : QString(), visibile ? panContainer : this);
    l->setObjectName(nome);
    l->setGeometry(posizione);
    l->setFont(Aspetto::Carattere(11, true));
    l->setVisible(visibile);
    return CampoEtichetta(l, campo);
}
