#pragma once
// Today's date and the time of day as the program reads them; tests fix them through the seams.
#include <QDate>
#include <QDateTime>
#include <QTime>

QDate Oggi();
QTime Adesso();
// The date and the time read together, so that a stamp made at midnight never mixes two days.
QDateTime Istante();
