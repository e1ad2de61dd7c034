/*
 * Resolves paths in the data folder, which is the executable's folder unless another was set. It
 * also finds files whose names differ from the requested one only in letter case.
 * cartellaImpostata keeps the set folder in a function-local static, empty until
 * ImpostaCartellaDati is called.
 */
#include "platform/Cartella.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {
QString& cartellaImpostata()
{
    static QString c;
    return c;
}

// Lengths must match, and then only ASCII a–z are folded to upper case by subtracting 32. Other
// letters must match exactly, so "à" and "À" differ.
bool ugualiIgnorandoMaiuscole(const QString& a, const QString& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        char16_t x = a[i].unicode(), y = b[i].unicode();
        if (x >= 'a' && x <= 'z')
            x -= 32;
        if (y >= 'a' && y <= 'z')
            y -= 32;
        if (x != y)
            return false;
    }
    return true;
}
}  // namespace

QString CartellaDati()
{
    // A trailing '/' is added when missing, so callers can append a file name directly.
    QString c = cartellaImpostata().isEmpty() ? QCoreApplication::applicationDirPath() : cartellaImpostata();
    if (!c.endsWith('/'))
        c += '/';
    return c;
}

void ImpostaCartellaDati(const QString& cartella) { cartellaImpostata() = QDir(cartella).absolutePath(); }

QString TrovaPercorso(const QString& percorso)
{
    // An empty or existing path is returned as is, without listing any folder.
    if (percorso.isEmpty() || QFileInfo::exists(percorso))
        return percorso;
    // Walk the path one component at a time, taking the first name that matches ignoring case.
    const QStringList parti = QDir::fromNativeSeparators(percorso).split('/');
    // Keeps the leading slash of an absolute path, which split leaves as an empty first part.
    QString risultato = percorso.startsWith('/') ? QStringLiteral("/") : QString();
    bool trovato = true;
    for (qsizetype i = 0; i < parti.size(); ++i) {
        const QString& parte = parti[i];
        // Empty parts, from doubled or trailing slashes, are skipped.
        if (parte.isEmpty())
            continue;
        QString candidato = risultato + parte;
        // Once a part has no match, trovato stays false and the remaining parts are appended as
        // given. For example, "/dati/X/y" with no folder like "x" yields "/dati/X/y".
        if (trovato && !QFileInfo::exists(candidato)) {
            trovato = false;
            // A relative path lists the current folder for its first part.
            const QDir dir(risultato.isEmpty() ? QStringLiteral(".") : risultato);
            const auto voci = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
            for (const QString& v : voci) {
                if (ugualiIgnorandoMaiuscole(v, parte)) {
                    candidato = risultato + v;
                    trovato = true;
                    break;
                }
            }
        }
        risultato = candidato;
        if (i + 1 < parti.size())
            risultato += '/';
    }
    return risultato;
}

QString PercorsoDati(const QString& nome) { return TrovaPercorso(CartellaDati() + nome); }
