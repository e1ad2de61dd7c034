#pragma once
// Two workstations at once on one program folder: two writer processes save new customers
// into the same archive and write keys into the same settings file, side by side, or pick the
// same article with stock update. What comes back is the list of what went wrong: a record
// missing or twice, a number told that does not hold the record, a key dropped, a pick lost.
#include "archives/SchedaArticolo.h"
#include "archives/SchedaCliente.h"
#include "common/Archivio.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QSet>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

struct EsitoConcorrenza {
    QStringList difetti;
    qint64 millisecondi = 0;
};

// Starts the two writers with their arguments, lets them begin together once both are ready and
// waits for both; what each printed, or nothing when one did not start. Each failure is told
// to `difetto`.
inline std::optional<std::array<QByteArray, 2>> DuePostazioni(const std::array<QStringList, 2>& argomenti,
                                                              const std::array<QString, 2>& nomi, int attesaMassima,
                                                              qint64& millisecondi,
                                                              const std::function<void(const QString&)>& difetto)
{
    std::array<QProcess, 2> processi;
    for (size_t p = 0; p < processi.size(); ++p) {
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        processi[p].setProcessEnvironment(ambiente);
        processi[p].start(QStringLiteral(SCRITTORE_CONCORRENTE), argomenti[p]);
    }
    for (size_t p = 0; p < processi.size(); ++p) {
        QProcess& processo = processi[p];
        while (!processo.canReadLine() && processo.waitForReadyRead(10000)) {
        }
        if (processo.readLine() != "pronto\n") {
            difetto(QStringLiteral("writer %1 did not start").arg(nomi[p]));
            return std::nullopt;
        }
    }
    QElapsedTimer tempo;
    tempo.start();
    // QProcess writes only while one waits on it: each start is pushed out at once.
    for (QProcess& p : processi) {
        p.write("via\n");
        p.waitForBytesWritten(1000);
    }

    std::array<QByteArray, 2> uscite;
    for (size_t p = 0; p < processi.size(); ++p) {
        QProcess& processo = processi[p];
        if (!processo.waitForFinished(int(std::max<qint64>(1, attesaMassima - tempo.elapsed())))) {
            processo.kill();
            processo.waitForFinished();
            difetto(QStringLiteral("writer %1 did not end in time").arg(nomi[p]));
        }
        millisecondi = tempo.elapsed();
        if (processo.exitStatus() != QProcess::NormalExit || processo.exitCode() != 0)
            difetto(QStringLiteral("writer %1 ended with %2").arg(nomi[p]).arg(processo.exitCode()));
        uscite[p] = processo.readAllStandardOutput();
    }
    return uscite;
}

inline EsitoConcorrenza ScriviDaDuePostazioni(const QString& cartella, int quante, int attesaMassima)
{
    EsitoConcorrenza esito;
    const auto difetto = [&](const QString& d) {
        // A few are enough to see what went wrong.
        if (esito.difetti.size() < 20)
            esito.difetti << d;
    };
    const std::array<QString, 2> nomi{QStringLiteral("A"), QStringLiteral("B")};
    const auto uscite = DuePostazioni({QStringList{cartella, nomi[0], QString::number(quante)},
                                       QStringList{cartella, nomi[1], QString::number(quante)}},
                                      nomi, attesaMassima, esito.millisecondi, difetto);
    if (!uscite)
        return esito;

    // key -> number told
    QHash<QString, int> detti;
    for (size_t p = 0; p < uscite->size(); ++p) {
        int righe = 0;
        for (const QByteArray& riga : (*uscite)[p].split('\n')) {
            if (riga.isEmpty())
                continue;
            if (riga.startsWith('!')) {
                difetto(QStringLiteral("writer %1: %2").arg(nomi[p], QString::fromLocal8Bit(riga)));
                continue;
            }
            ++righe;
            const QList<QByteArray> parti = riga.split(' ');
            bool ok = false;
            const int numero = parti.size() == 2 ? parti[1].toInt(&ok) : 0;
            if (!ok)
                difetto(QStringLiteral("no number told for: ") + QString::fromLatin1(riga));
            else
                detti.insert(QString::fromLatin1(parti[0]), numero);
        }
        if (righe != quante)
            difetto(QStringLiteral("writer %1 saved %2 of %3 records").arg(nomi[p]).arg(righe).arg(quante));
    }

    try {
        FileArchivio archivio(QDir(cartella).filePath(QStringLiteral("Clienti.pro")), SchedaCliente());
        if (archivio.Conta() != 2 * quante)
            difetto(QStringLiteral("%1 records in the archive, %2 saved").arg(archivio.Conta()).arg(2 * quante));
        QSet<QString> visti;
        const int cognome = SchedaCliente().Indice("Cognome");
        archivio.PerOgniScheda([&](int n, const char* record) {
            const QString chiave = LeggiCampo(SchedaCliente(), record, cognome);
            if (visti.contains(chiave))
                difetto(QStringLiteral("%1 is in the archive twice").arg(chiave));
            visti.insert(chiave);
            if (detti.value(chiave) != n)
                difetto(QStringLiteral("record %1 holds %2, told as %3").arg(n).arg(chiave).arg(detti.value(chiave)));
            return true;
        });
        for (auto i = detti.cbegin(); i != detti.cend(); ++i)
            if (!visti.contains(i.key()))
                difetto(QStringLiteral("%1, told as %2, is not in the archive").arg(i.key()).arg(i.value()));
    } catch (const std::exception& e) {
        difetto(QStringLiteral("the archive cannot be read: ") + QString::fromLocal8Bit(e.what()));
    }

    QFile ini(QDir(cartella).filePath(QStringLiteral("Quintaro.ini")));
    QSet<QByteArray> chiavi;
    if (ini.open(QIODevice::ReadOnly))
        for (const QByteArray& riga : ini.readAll().split('\n'))
            chiavi.insert(riga.trimmed());
    for (const QString& nome : nomi)
        for (int i = 1; i <= quante; ++i) {
            const QByteArray attesa = QStringLiteral("%1-%2=%2").arg(nome).arg(i).toLatin1();
            if (!chiavi.contains(attesa))
                difetto(QStringLiteral("settings key %1 is missing").arg(QString::fromLatin1(attesa)));
        }
    return esito;
}

// What two workstations picking one article came to: the picks each one saw done, and the
// stock stored at the end.
struct EsitoPrelievo {
    QStringList difetti;
    std::array<int, 2> prelevati{-1, -1};
    QString giacenza;
    qint64 millisecondi = 0;
};

// Each workstation picks one unit of the folder's only article `quante` times, with stock update.
inline EsitoPrelievo PrelevaDaDuePostazioni(const QString& cartella, int quante, int attesaMassima)
{
    EsitoPrelievo esito;
    const auto difetto = [&](const QString& d) {
        if (esito.difetti.size() < 20)
            esito.difetti << d;
    };
    const std::array<QString, 2> nomi{QStringLiteral("A"), QStringLiteral("B")};
    const QString prelievo = QStringLiteral("prelievo");
    const auto uscite = DuePostazioni({QStringList{cartella, nomi[0], QString::number(quante), prelievo},
                                       QStringList{cartella, nomi[1], QString::number(quante), prelievo}},
                                      nomi, attesaMassima, esito.millisecondi, difetto);
    if (!uscite)
        return esito;
    for (size_t p = 0; p < uscite->size(); ++p) {
        for (const QByteArray& riga : (*uscite)[p].split('\n')) {
            bool ok = false;
            const int prelevati = riga.startsWith("prelevati ") ? riga.mid(10).toInt(&ok) : 0;
            if (ok)
                esito.prelevati[p] = prelevati;
            else if (!riga.isEmpty())
                difetto(QStringLiteral("writer %1: %2").arg(nomi[p], QString::fromLocal8Bit(riga)));
        }
        if (esito.prelevati[p] < 0)
            difetto(QStringLiteral("writer %1 told no count of its picks").arg(nomi[p]));
    }
    try {
        FileArchivio archivio(QDir(cartella).filePath(QStringLiteral("Magazzino.pro")), SchedaArticolo());
        if (archivio.Conta() != 1)
            difetto(QStringLiteral("%1 articles in the archive, 1 stored").arg(archivio.Conta()));
        else
            esito.giacenza = archivio.Leggi(1).Campo("Giacenza");
    } catch (const std::exception& e) {
        difetto(QStringLiteral("the archive cannot be read: ") + QString::fromLocal8Bit(e.what()));
    }
    return esito;
}
