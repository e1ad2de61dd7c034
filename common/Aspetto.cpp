#include "common/Aspetto.h"

#include "platform/Controlli.h"

#include <QPushButton>

namespace Aspetto {

QFont Carattere(int punti, bool grassetto, Faccia faccia)
{
    static const char* const nomi[] = {"Verdana", "Tahoma", "Arial", "Courier New"};
    QFont f(QString::fromLatin1(nomi[int(faccia)]), punti, grassetto ? QFont::Bold : QFont::Normal);
    if (faccia == Faccia::CourierNew)
        f.setStyleHint(QFont::Monospace);
    return f;
}

QString TitoloFinestra(const QString& resto) { return QLatin1Char(' ') + kNomeProgramma + QStringLiteral(" - ") + resto; }

QString ImmagineComune(const char* nome) { return QStringLiteral(":/common/immagini/") + QLatin1String(nome) + ".svg"; }

std::pair<QPushButton*, QPushButton*> ApplicaAnnulla(QWidget* genitore, const QRect& riga, int spazio, int punti)
{
    const int larghezza = (riga.width() - spazio) / 2;
    auto* applica = CreaPulsante(genitore, QStringLiteral("btnApplica"), QStringLiteral("Applica e chiudi"),
                                 QRect(riga.x(), riga.y(), larghezza, riga.height()), punti);
    auto* annulla = CreaPulsante(genitore, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"),
                                 QRect(riga.x() + larghezza + spazio, riga.y(), larghezza, riga.height()), punti);
    return {applica, annulla};
}

}  // namespace Aspetto
