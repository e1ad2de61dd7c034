#include "platform/Shell.h"

#include "platform/Cartella.h"
#include "platform/Seam.h"

#include <QDesktopServices>

QUrl TMisc::Indirizzo(const QString& bersaglio)
{
    // Callers quote paths as the Windows shell wanted them; the quotes are not part of the target.
    QString t = bersaglio.trimmed();
    if (t.size() >= 2 && t.startsWith(QLatin1Char('"')) && t.endsWith(QLatin1Char('"')))
        t = t.mid(1, t.size() - 2);
    if (t.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive)) {
        // The address part is percent-encoded, so nothing in it can change the link; a subject
        // and body after '?' are the program's own text.
        const qsizetype domanda = t.indexOf(QLatin1Char('?'));
        QUrl url = IndirizzoPosta(t.mid(7, domanda < 0 ? -1 : domanda - 7));
        if (domanda >= 0)
            url.setQuery(t.mid(domanda + 1), QUrl::TolerantMode);
        return url;
    }
    if (t.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) ||
        t.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
        return QUrl(t, QUrl::TolerantMode);
    if (t.startsWith(QLatin1String("www."), Qt::CaseInsensitive))
        return QUrl(QStringLiteral("http://") + t, QUrl::TolerantMode);
    return QUrl::fromLocalFile(TrovaPercorso(t));
}

QUrl TMisc::IndirizzoPosta(const QString& indirizzo)
{
    return QUrl(QStringLiteral("mailto:") + QString::fromLatin1(QUrl::toPercentEncoding(indirizzo, "@")),
                QUrl::StrictMode);
}

namespace {
// Under the test seam the desktop is not reached: `traccia` is recorded instead.
void apri(const QString& traccia, const QUrl& url)
{
    if (seam::Attivo()) {
        seam::Aperture().push_back(traccia);
        return;
    }
    if (url.isValid())
        QDesktopServices::openUrl(url);
}
}  // namespace

void TMisc::ApriPosta(const QString& indirizzo)
{
    const QUrl url = IndirizzoPosta(indirizzo);
    apri(url.toString(QUrl::FullyEncoded), url);
}

void TMisc::Open(const QString& bersaglio) { apri(bersaglio, Indirizzo(bersaglio)); }
