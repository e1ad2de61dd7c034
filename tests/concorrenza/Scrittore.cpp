// A second workstation for the tests and benchmarks of a shared program folder: it saves
// new customers through the customer window and writes settings keys, as many of each as
// asked, printing for each record the number the window told.
// Usage: negozio_scrittore <folder> <name> <count>. Once its windows are up it says "pronto"
// and starts when a line arrives on stdin, so that the workstations of a test start together. Each record gives a line
// "<name>-<i> <number>"; anything that went wrong, a line starting with "!".
#include "common/FinestraArchivio.h"
#include "common/Registro.h"
#include "platform/Cartella.h"
#include "platform/FileIni.h"
#include "platform/Seam.h"
#include "shell/Istanze.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <folder> <name> <count>\n", argv[0]);
        return 2;
    }
    const QString nome = QString::fromLocal8Bit(argv[2]);
    const int quante = std::atoi(argv[3]);
    ImpostaCartellaDati(QString::fromLocal8Bit(argv[1]));
    seam::Attiva([](const QString& cosa) { std::printf("! unexpected: %s\n", qPrintable(cosa)); });
    CreaFinestre();
    auto* clienti = Istanza<FinestraArchivio>(QStringLiteral("frmClienti"));
    clienti->Show();
    auto* cognome = IstanzaControllo<QLineEdit>(QStringLiteral("frmClienti"), QStringLiteral("txtCognome"));
    auto* nomeCliente = IstanzaControllo<QLineEdit>(QStringLiteral("frmClienti"), QStringLiteral("txtNome"));
    FileIni impostazioni(PercorsoDati(QStringLiteral("Quintaro.ini")));

    std::printf("pronto\n");
    std::fflush(stdout);
    char via[8];
    if (!std::fgets(via, sizeof via, stdin))
        return 3;
    for (int i = 1; i <= quante; ++i) {
        const QString chiave = nome + u'-' + QString::number(i);
        clienti->cmdNuovoClick();
        cognome->setText(chiave);
        nomeCliente->setText(QStringLiteral("Prova"));
        clienti->cmdSalvaClick();
        std::printf("%s %s\n", qPrintable(chiave), qPrintable(clienti->lblPosizione->text()));
        try {
            impostazioni.ScriviStringa(QStringLiteral("Prova"), chiave, QString::number(i));
        } catch (const std::exception& e) {
            std::printf("! %s: %s\n", qPrintable(chiave), e.what());
        }
    }
    for (const seam::Box& b : seam::Boxes())
        if (b.testo != QStringLiteral("La scheda corrente è stata inserita in archivio."))
            std::printf("! box: %s\n", qPrintable(QString(b.testo).replace(u'\n', u' ').replace(u'\r', u' ')));
    DistruggiFinestre();
    return 0;
}
