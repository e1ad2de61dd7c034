#pragma once
// Records built by hand for the tests: a test names only the fields it cares about.
#include "common/Archivio.h"

#include <QFile>
#include <map>
#include <string>

// The bytes of a record: each named field as its length byte and Windows-1252 bytes,
// everything else zero.
inline QByteArray RecordAtteso(const TracciatoScheda& t, const std::map<std::string, QByteArray>& valori)
{
    QByteArray r(t.Dimensione(), '\0');
    for (const auto& [nome, byte] : valori) {
        const int i = t.Indice(nome.c_str());
        r[t.Posizione(i)] = char(byte.size());
        for (int k = 0; k < byte.size(); ++k)
            r[t.Posizione(i) + 1 + k] = byte[k];
    }
    return r;
}

inline void ScriviFile(const QString& percorso, const QByteArray& byte)
{
    QFile f(percorso);
    f.open(QIODevice::WriteOnly);
    f.write(byte);
}

inline QByteArray LeggiFile(const QString& percorso)
{
    QFile f(percorso);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}
