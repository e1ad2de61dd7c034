/*
 * Turns the password into hexadecimal text and back. Each byte is XORed with the high byte of a
 * 16-bit key, which starts at K0 and advances from the scrambled byte just produced. The decoder
 * reads the same scrambled bytes, so it rebuilds the same key sequence without anything else being
 * stored.
 */
#include "shell/Crypt.h"

#include "platform/Cp1252.h"

namespace {
constexpr quint16 K0 = 0x5A3C;
constexpr quint16 M = 0x6D2B;
constexpr quint16 A = 0x1F47;
constexpr int kMassimo = 255;

// The sum and product are computed in int and then cut to 16 bits. Even (255 + 65535) * M + A
// stays below 2^31, so the int never overflows before the cut.
quint16 avanza(quint16 chiave, quint8 cifrato) { return quint16((cifrato + chiave) * M + A); }

int cifraEsadecimale(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    return -1;
}
}  // namespace

bool PasswordMemorizzabile(const QString& testo)
{
    return testo.size() <= kMassimo && RappresentabileCp1252(testo);
}

QString CodificaPassword(const QString& testo)
{
    // Text past 255 characters is dropped before encoding. Each byte gives two digits, so an empty
    // text gives "".
    const QByteArray byte = ACp1252(testo.left(kMassimo));
    QString risultato;
    risultato.reserve(byte.size() * 2);
    quint16 chiave = K0;
    for (char c : byte) {
        const quint8 cifrato = quint8(c) ^ quint8(chiave >> 8);
        risultato += QStringLiteral("%1").arg(cifrato, 2, 16, QLatin1Char('0')).toUpper();
        chiave = avanza(chiave, cifrato);
    }
    return risultato;
}

QString DecodificaPassword(const QString& esadecimale)
{
    // An odd trailing digit is ignored: "ABC" decodes only the pair "AB". Lowercase digits are
    // accepted, though the encoder writes only uppercase.
    const qsizetype n = esadecimale.size() / 2;
    QByteArray byte;
    byte.reserve(n);
    quint16 chiave = K0;
    for (qsizetype i = 0; i < n; ++i) {
        const int alta = cifraEsadecimale(esadecimale[2 * i]);
        const int bassa = cifraEsadecimale(esadecimale[2 * i + 1]);
        if (alta < 0 || bassa < 0)
            throw std::invalid_argument("stored password is not hexadecimal text");
        const quint8 cifrato = quint8(alta * 16 + bassa);
        byte.append(char(cifrato ^ quint8(chiave >> 8)));
        chiave = avanza(chiave, cifrato);
    }
    return DaCp1252(byte);
}
