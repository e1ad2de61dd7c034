#pragma once

#include <QByteArray>
#include <QString>

// Windows-1252, the text of every file the program shares with Windows machines.

// A character Windows-1252 cannot hold becomes '?' (a character above U+FFFF becomes one '?').
QByteArray ACp1252(const QString& s);

// Every byte has a character; the five bytes Windows leaves undefined come back as the
// control characters of the same code, so that they survive a round trip.
QString DaCp1252(const QByteArray& b);

bool RappresentabileCp1252(const QString& s);
