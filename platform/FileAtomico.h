#pragma once
// Replacing a file whole: the bytes go to a temporary file in the same folder, which is
// renamed over the old one only when every byte reached the disk. A failure leaves the
// old file as it was and throws ErroreFile.
#include "platform/ErroreFile.h"

#include <QByteArray>
#include <QSaveFile>
#include <QString>

void ScriviFileAtomico(const QString& percorso, const QByteArray& dati);

// The same, for a file written piece by piece as it is produced. Each write is checked;
// the old file is replaced only by Concludi, and a FileAtomico dropped before it (an error,
// an exception) removes its temporary file and leaves the old one untouched.
class FileAtomico {
public:
    explicit FileAtomico(const QString& percorso);
    FileAtomico(const FileAtomico&) = delete;
    FileAtomico& operator=(const FileAtomico&) = delete;

    void Scrivi(const char* dati, qsizetype quanti);
    void Concludi();

private:
    [[noreturn]] void Errore() const;

    QString m_percorso;
    QSaveFile m_file;
};
