/*
 * Converts between Windows-1252 bytes and UTF-16 text. Decoding reads a 256-entry table built at
 * compile time: byte codes below 0x80 and from 0xA0 map to themselves, and 0x80–0x9F take their
 * entry in kAlti. Encoding goes the other way through Byte, which answers the identical ranges
 * directly and searches kAlti for everything else; a character with no byte is written as '?'.
 */
#include "platform/Cp1252.h"

#include <array>

namespace {

// The characters of bytes 0x80-0x9F; the undefined bytes keep their own code.
constexpr std::array<char16_t, 32> kAlti = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

constexpr std::array<char16_t, 256> CostruisciTabella()
{
    std::array<char16_t, 256> t{};
    for (int i = 0; i < 256; ++i)
        t[i] = (i >= 0x80 && i < 0xA0) ? kAlti[i - 0x80] : char16_t(i);
    return t;
}

constexpr std::array<char16_t, 256> kTabella = CostruisciTabella();

// The byte of a UTF-16 unit, or -1 when Windows-1252 has none.
int Byte(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    // The linear search covers only 32 entries. Entries that hold their own byte code also match
    // here, so those characters round-trip.
    for (int i = 0; i < 32; ++i)
        if (kAlti[i] == c)
            return 0x80 + i;
    return -1;
}

} // namespace

char* ScriviCp1252(QStringView s, char* d)
{
    const QChar* p = s.data();
    const qsizetype len = s.size();
    for (qsizetype i = 0; i < len; ++i) {
        const char16_t c = p[i].unicode();
        const int b = Byte(c);
        *d++ = b < 0 ? '?' : char(b);
        // Byte already gave -1, and so one '?', for the high half of a pair; skipping the low half
        // makes the pair yield one byte. This is why the output never exceeds one byte per UTF-16
        // unit.
        if (QChar::isHighSurrogate(c) && i + 1 < len && QChar::isLowSurrogate(p[i + 1].unicode()))
            ++i;
    }
    return d;
}

QByteArray ACp1252(const QString& s)
{
    // s.size() bytes is always enough room; the resize trims what surrogate pairs left unused.
    QByteArray out(s.size(), Qt::Uninitialized);
    out.resize(ScriviCp1252(s, out.data()) - out.data());
    return out;
}

QString DaCp1252(const QByteArray& b)
{
    QString out(b.size(), Qt::Uninitialized);
    QChar* d = out.data();
    const auto* p = reinterpret_cast<const unsigned char*>(b.constData());
    for (qsizetype i = 0, n = b.size(); i < n; ++i)
        d[i] = QChar(kTabella[p[i]]);
    return out;
}

bool RappresentabileCp1252(const QString& s)
{
    for (QChar c : s)
        if (Byte(c.unicode()) < 0)
            return false;
    return true;
}
