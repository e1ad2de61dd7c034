/*
 * Plays a sound file through one media player made on first use, or records the path when the test
 * seam is active. A path that is not an existing file is dropped before either happens. FermaSuono
 * looks the player up without creating it, so stopping before any sound was played does nothing.
 */
#include "platform/Suono.h"

#include "platform/Seam.h"

#include <QAudioOutput>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QUrl>

namespace {
// One player for the whole run, made when first needed and owned by the application.
QMediaPlayer* lettore(bool crea)
{
    // Made at most once, only when the caller asks for it and only once an application object
    // exists to own it; before that every call returns null and Suona plays nothing.
    static QMediaPlayer* p = nullptr;
    if (!p && crea && QCoreApplication::instance()) {
        p = new QMediaPlayer(QCoreApplication::instance());
        p->setAudioOutput(new QAudioOutput(p));
    }
    return p;
}
}  // namespace

void Suona(const QString& percorso)
{
    if (!QFileInfo(percorso).isFile())
        return;
    if (seam::Attivo()) {
        seam::Suoni() << percorso;
        return;
    }
    // Stopping first lets a new sound replace one still playing instead of waiting for it to end.
    if (QMediaPlayer* p = lettore(true)) {
        p->stop();
        p->setSource(QUrl::fromLocalFile(percorso));
        p->play();
    }
}

void FermaSuono()
{
    QMediaPlayer* p = lettore(false);
    if (p && !p->source().isEmpty())
        p->stop();
}
