#pragma once
// How a failing comparison shows Qt's strings. Without these, gtest takes a QString for a
// container and walks it, which dereferences a null string's data. The build includes this
// file first in every test source, so no comparison can miss it.
#include <QByteArray>
#include <QChar>
#include <QString>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os)
{
    if (s.isNull()) {
        *os << "QString()";
        return;
    }
    *os << '"' << s.toUtf8().toStdString() << '"';
}

inline void PrintTo(const QChar& c, std::ostream* os)
{
    PrintTo(QString(c), os);
}

inline void PrintTo(const QByteArray& b, std::ostream* os)
{
    if (b.isNull()) {
        *os << "QByteArray()";
        return;
    }
    // Bytes outside printable ASCII as escapes: record files hold length bytes and Windows-1252.
    *os << '"';
    for (const char c : b) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x20 && u < 0x7F && c != '"' && c != '\\')
            *os << c;
        else {
            static const char cifre[] = "0123456789abcdef";
            *os << "\\x" << cifre[u >> 4] << cifre[u & 15];
        }
    }
    *os << '"';
}
