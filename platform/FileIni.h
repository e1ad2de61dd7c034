#pragma once

#include "platform/ErroreFile.h"

#include <QString>

#include <utility>
#include <vector>

// A Windows private-profile (INI) file, read and written the way Windows does it, so that
// the file stays usable by Windows machines sharing the folder.
//
// Every call goes to the disk: another workstation may change the file at any time.
// Text is Windows-1252; lines end in CRLF, LF or a lone CR. Writing touches only the line
// of the key (or adds the lines it needs, ending in CRLF); every other byte of the file
// stays as it was, whatever its line ends, and a UTF-8 BOM at the start is skipped when
// reading and kept when writing.
//
// Writers on several workstations take turns: each read-change-replace holds the lock of
// a hidden companion file (".name.lock" beside the file; left in place, it is harmless), so
// no writer drops a key another has just written.
class FileIni
{
public:
    explicit FileIni(const QString& percorso);

    // A missing file, section or key gives the default; the file is never created by reading.
    QString LeggiStringa(const QString& sezione, const QString& chiave, const QString& predefinito) const;
    // The same, but a file that is there and cannot be read (permissions, I/O error) throws
    // ErroreFile instead of giving the default.
    QString LeggiStringaVerificata(const QString& sezione, const QString& chiave, const QString& predefinito) const;
    // Creates the file and the section when missing; replaces the file atomically. A value
    // always stays on its own line: CR and LF inside it are written as blanks. A section or
    // key name that would not read back as itself (a line break, "]" in a section, "=" in a
    // key, a key opening with "[" or ";", a blank name) throws ErroreFile, the file untouched.
    void ScriviStringa(const QString& sezione, const QString& chiave, const QString& valore);
    // Several keys of one section in one replacement of the file: all of them or none.
    void ScriviStringhe(const QString& sezione, const std::vector<std::pair<QString, QString>>& valori);

    const QString& Percorso() const;

private:
    QString m_percorso;
};
