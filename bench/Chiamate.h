#pragma once
// A year of calls for the benchmarks: one a day in turn, every field filled as a busy shop
// fills it; `cliente` names the customer of call i.
#include "calls/SchedaChiamata.h"
#include "common/Archivio.h"

#include <QDate>
#include <QFile>
#include <cstdio>
#include <functional>

inline void ScriviChiamate(const QString& percorso, int quante, const std::function<QString(int)>& cliente)
{
    QFile f(percorso);
    if (!f.open(QIODevice::WriteOnly)) {
        std::printf("cannot write %s\n", qPrintable(percorso));
        return;
    }
    Scheda s(SchedaChiamata());
    for (int i = 0; i < quante; ++i) {
        const QDate d = QDate(2025, 1, 1).addDays(i % 365);
        s.ImpostaCampo("Giorno", d.toString("dd"));
        s.ImpostaCampo("Mese", "Marzo");
        s.ImpostaCampo("Anno", "2025");
        s.ImpostaCampo("Data", d.toString("dd/MM/yyyy"));
        s.ImpostaCampo("Ora", "10:15");
        s.ImpostaCampo("Oggetto", QStringLiteral("Offerta soggiorno numero %1").arg(i));
        s.ImpostaCampo("Prodotti", QStringLiteral("Divano, tavolo e sei sedie, modello %1").arg(i % 40));
        s.ImpostaCampo("Cliente", cliente(i));
        s.ImpostaCampo("Recapito", QStringLiteral("011 %1").arg(i * 7919 % 1000000));
        s.ImpostaCampo("Note", QStringLiteral("Richiamare dopo le %1").arg(i % 12 + 8));
        s.ImpostaCampo("Operatore", QStringLiteral("Operatore %1").arg(i % 9));
        f.write(s.Byte());
    }
}
