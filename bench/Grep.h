#pragma once
// The yardstick of the searches: grep -c over the same archive, in milliseconds; with
// `ignoraMaiuscole`, whatever the case, as grep -i.
#include <QElapsedTimer>
#include <QProcess>
#include <QString>
#include <QStringList>

inline double MillisecondiGrep(const QString& parola, const QString& file, bool ignoraMaiuscole = false)
{
    QElapsedTimer t;
    t.start();
    QStringList opzioni{QStringLiteral("-c"), QStringLiteral("-a")};
    if (ignoraMaiuscole)
        opzioni << QStringLiteral("-i");
    QProcess grep;
    grep.start(QStringLiteral("grep"), opzioni << parola << file);
    grep.waitForFinished();
    return t.nsecsElapsed() / 1e6;
}
