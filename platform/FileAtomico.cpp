#include "platform/FileAtomico.h"

void ScriviFileAtomico(const QString& percorso, const QByteArray& dati)
{
    FileAtomico file(percorso);
    file.Scrivi(dati.constData(), dati.size());
    file.Concludi();
}

FileAtomico::FileAtomico(const QString& percorso) : m_percorso(percorso), m_file(percorso)
{
    // Writers hand over blocks of their own: Qt's buffer would only copy them once more.
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        Errore();
}

void FileAtomico::Scrivi(const char* dati, qsizetype quanti)
{
    if (quanti > 0 && m_file.write(dati, quanti) != quanti)
        Errore();
}

void FileAtomico::Concludi()
{
    // Qt 6.4's commit() renames even when its own final flush wrote only part of the data
    // (a full disk), so the flush is checked first; uncommitted, the temporary file is dropped.
    if (!m_file.flush() || !m_file.commit())
        Errore();
}

void FileAtomico::Errore() const
{
    throw ErroreFile(
        QStringLiteral("Impossibile scrivere il file \"%1\": %2").arg(m_percorso, m_file.errorString()).toStdString());
}
