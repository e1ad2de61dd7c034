#pragma once
// Today's date and the time of day as the program reads them; tests fix them through the seams.
#include <QDate>
#include <QTime>

QDate Oggi();
QTime Adesso();
