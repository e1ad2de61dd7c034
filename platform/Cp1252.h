#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

// Windows-1252, the text of every file the program shares with Windows machines.

// A character Windows-1252 cannot hold becomes '?' (a character above U+FFFF becomes one '?').
QByteArray ACp1252(const QString& s);
// The same bytes written at `d`, which has room for s.size() of them; returns the end.
// For writers that encode as they go instead of building the whole text first.
char* ScriviCp1252(QStringView s, char* d);

// Every byte has a character; the five bytes Windows leaves undefined come back as the
// control characters of the same code, so that they survive a round trip.
QString DaCp1252(const QByteArray& b);

bool RappresentabileCp1252(const QString& s);
