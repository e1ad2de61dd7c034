// Two workstations on one program folder at once: each saves 2,000 new customers through
// the customer window and writes 2,000 settings keys; every record must be there once, at
// the number its workstation was told, and every key must be there.
// Run: build/bench_condivisione
#include "tests/concorrenza/Concorrenza.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir cartella;
    const int quante = 2000;
    const EsitoConcorrenza esito = ScriviDaDuePostazioni(cartella.path(), quante, 600000);
    std::printf("two workstations, %d records and %d keys each: %8.0f ms (%.2f ms per record and key)\n", quante,
                quante, double(esito.millisecondi), double(esito.millisecondi) / (2 * quante));
    for (const QString& d : esito.difetti)
        std::printf("  %s\n", qPrintable(d));
    std::printf("%s\n", esito.difetti.isEmpty() ? "every record and every key is there" : "FAULTS");
    return esito.difetti.isEmpty() ? 0 : 1;
}
