/*
 * Checks the conversion between QString and single-byte Windows-1252 text in both directions,
 * through ACp1252, DaCp1252 and RappresentabileCp1252. The cases pin the 0x80–0x9F range, where
 * 1252 gives most bytes to letters and symbols and keeps five bytes as their own C1 controls. They
 * also check that all 256 byte values survive a decode and re-encode. Bytes are compared as hex
 * text so that a mismatch prints the exact byte that differs.
 */
#include "platform/Cp1252.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Turns bytes into lowercase hex pairs split by spaces, e.g. "\x8A\x99" gives "8a 99", so gtest
// prints readable byte lists when a comparison fails.
std::string Esadecimale(const QByteArray& b)
{
    return b.toHex(' ').toStdString();
}

} // namespace

// Each character that 1252 holds becomes one byte; anything else becomes a single '?'. That covers
// a whole surrogate pair such as an emoji, and an unpaired high surrogate. U+0080 and U+009F
// become '?' because their bytes decode to other characters, so writing them as themselves would
// not read back the same.
TEST(Cp1252, TextOfTheShopIsStoredOneByteACharacterAndForeignCharactersBecomeAQuestionMark)
{
    struct Caso
    {
        QString testo;
        QByteArray byte;
    };
    const std::vector<Caso> casi = {
        {u"Prezzo 10 \u20AC"_s, QByteArray("Prezzo 10 \x80")},
        {u"\u0160"_s, QByteArray("\x8A")},                   // Š
        {u"\u201A"_s, QByteArray("\x82")},                   // low single quote
        {u"\u2122\u0178"_s, QByteArray("\x99\x9F")},         // ™ Ÿ
        {u"Perché più caffè"_s, QByteArray("Perch\xE9 pi\xF9 caff\xE8")},
        {u"ñÿ\u00A0"_s, QByteArray("\xF1\xFF\xA0")},
        {u"\u0081\u008D\u008F\u0090\u009D"_s, QByteArray("\x81\x8D\x8F\x90\x9D")},
        {u"\u0080\u009F"_s, QByteArray("??")},                // C1 controls that 1252 uses for letters
        {u"Sedia \u4E2D"_s, QByteArray("Sedia ?")},           // CJK
        {u"\u03A9\u20BD"_s, QByteArray("??")},                // Greek, rouble
        {u"a\U0001F600b"_s, QByteArray("a?b")},              // one emoji, one '?'
        {QString(QChar(0xD83D)) + u'x', QByteArray("?x")},     // lone surrogate
        {QString(), QByteArray()},
    };
    for (const Caso& c : casi) {
        // The trace names the failing text, since all cases run inside one test.
        SCOPED_TRACE(c.testo.toStdString());
        EXPECT_EQ(Esadecimale(ACp1252(c.testo)), Esadecimale(c.byte));
    }
}

// Each single byte must decode to exactly one UTF-16 unit. The cases cover the ASCII ends, the
// remapped 0x80–0x9F entries, the five bytes kept as C1 controls, and Latin-1 bytes from 0xA0 up.
TEST(Cp1252, BytesFromAWindowsFileBecomeTheirWindowsCharacters)
{
    struct Caso
    {
        unsigned char byte;
        char16_t carattere;
    };
    const std::vector<Caso> casi = {
        {0x00, 0x0000}, {0x41, u'A'},   {0x7F, 0x007F}, {0x80, 0x20AC}, {0x81, 0x0081},
        {0x82, 0x201A}, {0x8A, 0x0160}, {0x8D, 0x008D}, {0x8E, 0x017D}, {0x8F, 0x008F},
        {0x90, 0x0090}, {0x96, 0x2013}, {0x9D, 0x009D}, {0x9F, 0x0178}, {0xA0, 0x00A0},
        {0xE8, u'è'},   {0xFF, u'ÿ'},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(int(c.byte));
        const QString s = DaCp1252(QByteArray(1, char(c.byte)));
        // ASSERT ends this case before at(0) is read if the decode gave no unit.
        ASSERT_EQ(s.size(), 1);
        EXPECT_EQ(int(s.at(0).unicode()), int(c.carattere));
    }
}

// Decoding 0..255 and encoding back must give the same bytes, so no two bytes share a character,
// the five control-mapped bytes included.
TEST(Cp1252, EveryByteOfARecordSurvivesReadingAndWritingBack)
{
    QByteArray tutti;
    for (int i = 0; i < 256; ++i)
        tutti += char(i);
    const QString testo = DaCp1252(tutti);
    EXPECT_EQ(testo.size(), 256);
    EXPECT_TRUE(RappresentabileCp1252(testo));
    EXPECT_EQ(Esadecimale(ACp1252(testo)), Esadecimale(tutti));
}

// True only when every character has a byte; empty text counts as representable.
TEST(Cp1252, OnlyTextWithABytePerCharacterIsRepresentable)
{
    struct Caso
    {
        QString testo;
        bool rappresentabile;
    };
    const std::vector<Caso> casi = {
        {QString(), true},
        {u"Città: €15,00 – «Š»"_s, true},
        {u"\u0080"_s, false},
        {u"Divano \u4E2D"_s, false},
        {u"\U0001F600"_s, false},
        {u"\u0142"_s, false}, // ł, Latin but not in 1252
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.testo.toStdString());
        EXPECT_EQ(RappresentabileCp1252(c.testo), c.rappresentabile);
    }
}
