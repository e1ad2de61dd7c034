#include "platform/Shell.h"

#include "platform/Cartella.h"
#include "platform/Seam.h"

#include <QDesktopServices>

QUrl TMisc::Indirizzo(const QString& bersaglio)
{
    const QString t = bersaglio.trimmed();
    if (t.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive)) {
        // The address part is percent-encoded, so nothing in it can reach a shell or change the link.
        const QString indirizzo = t.mid(7);
        return QUrl(QStringLiteral("mailto:") + QString::fromLatin1(QUrl::toPercentEncoding(indirizzo, "@")),
                    QUrl::StrictMode);
    }
    if (t.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) ||
        t.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
        return QUrl(t, QUrl::TolerantMode);
    if (t.startsWith(QLatin1String("www."), Qt::CaseInsensitive))
        return QUrl(QStringLiteral("http://") + t, QUrl::TolerantMode);
    return QUrl::fromLocalFile(TrovaPercorso(bersaglio));
}

void TMisc::Open(const QString& bersaglio)
{
    if (seam::Attivo()) {
        seam::Aperture().push_back(bersaglio);
        return;
    }
    const QUrl url = Indirizzo(bersaglio);
    if (url.isValid())
        QDesktopServices::openUrl(url);
}
