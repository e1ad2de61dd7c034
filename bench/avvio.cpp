// Time from the process start to the login window on screen, with every module window created.
// Run: build/bench_avvio   (QT_QPA_PLATFORM=offscreen when there is no display)
#include "platform/Cartella.h"
#include "shell/Istanze.h"
#include "shell/Password.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <unistd.h>

namespace {
// How long the process had been running when this was called, from the kernel's clock.
double etaProcessoMs()
{
    QFile stat(QStringLiteral("/proc/self/stat")), uptime(QStringLiteral("/proc/uptime"));
    if (!stat.open(QIODevice::ReadOnly) || !uptime.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray s = stat.readAll();
    const QList<QByteArray> campi = s.mid(s.lastIndexOf(')') + 2).split(' ');
    const double avvio = campi.value(19).toDouble() / double(sysconf(_SC_CLK_TCK));
    const double ora = uptime.readAll().split(' ').value(0).toDouble();
    return (ora - avvio) * 1000.0;
}
}  // namespace

int main(int argc, char** argv)
{
    QElapsedTimer orologio;
    orologio.start();
    const double primaDiMain = etaProcessoMs();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QTemporaryDir cartella;
    ImpostaCartellaDati(cartella.path());

    const qint64 applicazione = orologio.elapsed();
    CreaFinestre();
    const qint64 finestre = orologio.elapsed();
    frmPassword->Show();
    // Shown means painted: wait for the event loop to have drawn the window once.
    QTimer::singleShot(0, [&] {
        QApplication::processEvents();
        const qint64 mostrata = orologio.elapsed();
        std::printf("process start to main:       %6.0f ms (kernel clock, 10 ms steps)\n", primaDiMain);
        std::printf("application object:          %6lld ms\n", static_cast<long long>(applicazione));
        std::printf("module windows created:      %6lld ms\n", static_cast<long long>(finestre - applicazione));
        std::printf("login window shown:          %6lld ms\n", static_cast<long long>(mostrata - finestre));
        std::printf("process start to login shown: %5.0f ms (goal: under 500 ms)\n", primaDiMain + mostrata);
        QCoreApplication::exit(0);
    });
    const int esito = app.exec();
    DistruggiFinestre();
    return esito;
}
