#include <QApplication>
#include <QDir>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <unistd.h>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // The windows are laid out for a desktop of at least 1280 x 1024: the offscreen
    // screen gets that size, so that mouse events reach every control.
    const QByteArray piattaforma = qgetenv("QT_QPA_PLATFORM");
    if (piattaforma.isEmpty() || piattaforma == "offscreen") {
        // One file per process: the tests run side by side.
        const std::string schermo =
            QDir::temp().filePath(QStringLiteral("negozio-schermo-%1.json").arg(getpid())).toStdString();
        std::ofstream(schermo) << R"({"screens":[{"name":"schermo","x":0,"y":0,"width":1280,"height":1024,)"
                                  R"("logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})";
        std::atexit([] { std::remove(QDir::temp().filePath(QStringLiteral("negozio-schermo-%1.json").arg(getpid())).toStdString().c_str()); });
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + schermo.c_str());
    }
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
