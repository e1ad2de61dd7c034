#pragma once
// The yardstick of the searches: grep -c over the same archive, in milliseconds.
#include <QElapsedTimer>
#include <QProcess>
#include <QString>

inline double MillisecondiGrep(const QString& parola, const QString& file)
{
    QElapsedTimer t;
    t.start();
    QProcess grep;
    grep.start(QStringLiteral("grep"), {QStringLiteral("-c"), QStringLiteral("-a"), parola, file});
    grep.waitForFinished();
    return t.nsecsElapsed() / 1e6;
}
