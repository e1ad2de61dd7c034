#pragma once
// Records and files built by hand for the tests: a test names only the fields it cares about.
#include "common/Archivio.h"

#include <QFile>
#include <QStringList>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>
#include <map>
#include <string>
#include <vector>

// A record's fields by name, as stored bytes.
using Campi = std::map<std::string, QByteArray>;

// The bytes of a record: each named field as its length byte and Windows-1252 bytes,
// everything else zero.
inline QByteArray RecordAtteso(const TracciatoScheda& t, const Campi& valori)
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

// A record of a yearly archive with the fields a test names: day, month (by name) and year
// follow the date "dd/mm/yyyy".
inline QByteArray RecordDatato(const TracciatoScheda& t, const QString& data, Campi altri = {})
{
    static const QByteArray mesi[] = {"Gennaio", "Febbraio", "Marzo",     "Aprile",  "Maggio",   "Giugno",
                                      "Luglio",  "Agosto",   "Settembre", "Ottobre", "Novembre", "Dicembre"};
    const QStringList p = data.split('/');
    altri.emplace("Data", data.toLatin1());
    altri.emplace("Giorno", p[0].toLatin1());
    altri.emplace("Mese", mesi[p[1].toInt() - 1]);
    altri.emplace("Anno", p[2].toLatin1());
    return RecordAtteso(t, altri);
}

// The helpers fail the test, naming the file, when it cannot be written or read.
inline void ScriviFile(const QString& percorso, const QByteArray& byte)
{
    QFile f(percorso);
    if (!f.open(QIODevice::WriteOnly) || f.write(byte) != byte.size())
        ADD_FAILURE() << "cannot write " << percorso.toStdString() << ": " << f.errorString().toStdString();
}

inline QByteArray LeggiFile(const QString& percorso)
{
    QFile f(percorso);
    if (!f.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << percorso.toStdString() << ": " << f.errorString().toStdString();
        return {};
    }
    return f.readAll();
}

// An archive file holding these records in this order.
inline void ScriviArchivio(const QString& percorso, const TracciatoScheda& t, const std::vector<Campi>& schede)
{
    QByteArray tutto;
    for (const Campi& s : schede)
        tutto += RecordAtteso(t, s);
    ScriviFile(percorso, tutto);
}

// The sections ("[name]") and key names of a settings file in file order, one for each line
// that is neither blank nor a comment, whatever its line end.
inline QStringList StrutturaIni(QByteArray file)
{
    QStringList voci;
    for (const QByteArray& riga : file.replace("\r\n", "\n").replace('\r', '\n').split('\n')) {
        const QByteArray t = riga.trimmed();
        if (!t.isEmpty() && !t.startsWith(';'))
            voci << QString::fromLatin1(t.startsWith('[') ? t : t.left(t.indexOf('=')).trimmed());
    }
    return voci;
}

// Record n (from 1) of an archive file.
inline QByteArray LeggiRecord(const QString& percorso, const TracciatoScheda& t, int n)
{
    return LeggiFile(percorso).mid((n - 1) * t.Dimensione(), t.Dimensione());
}

// A file made read-only while the object lives. A user who writes read-only files anyway
// (root) gets the file marked immutable where the file system allows it; Attiva() says
// whether the file is now truly read-only.
class SoloLettura {
public:
    explicit SoloLettura(const QString& percorso) : m_percorso(percorso)
    {
        QFile::setPermissions(m_percorso, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
        if (Scrivibile())
            m_immutabile = Immutabile(true);
    }
    ~SoloLettura()
    {
        if (m_immutabile)
            Immutabile(false);
        QFile::setPermissions(m_percorso, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                              QFileDevice::ReadOther);
    }
    SoloLettura(const SoloLettura&) = delete;
    SoloLettura& operator=(const SoloLettura&) = delete;

    bool Attiva() const { return !Scrivibile(); }

private:
    bool Scrivibile() const
    {
        const int fd = ::open(QFile::encodeName(m_percorso).constData(), O_WRONLY | O_APPEND);
        if (fd < 0)
            return false;
        ::close(fd);
        return true;
    }
    bool Immutabile(bool si) const
    {
        const int fd = ::open(QFile::encodeName(m_percorso).constData(), O_RDONLY);
        if (fd < 0)
            return false;
        int attributi = 0;
        bool fatto = ::ioctl(fd, FS_IOC_GETFLAGS, &attributi) == 0;
        if (fatto) {
            attributi = si ? attributi | FS_IMMUTABLE_FL : attributi & ~FS_IMMUTABLE_FL;
            fatto = ::ioctl(fd, FS_IOC_SETFLAGS, &attributi) == 0;
        }
        ::close(fd);
        return fatto;
    }

    QString m_percorso;
    bool m_immutabile = false;
};
