#pragma once
// Scrambling of the stored password: each character's Windows-1252 byte is mixed
// with a running 16-bit key, and written as two uppercase hexadecimal digits.
#include <QString>
#include <stdexcept>

// Texts of at most 255 characters, every one held by Windows-1252.
bool PasswordMemorizzabile(const QString& testo);

QString CodificaPassword(const QString& testo);
// Throws std::invalid_argument when a pair of digits is not hexadecimal.
QString DecodificaPassword(const QString& esadecimale);
