// Places the files a new installation needs in the program's folder. The password file
// is never replaced, since it holds the shop's own password; the manual is rewritten.
#include "platform/FileIni.h"
#include "shell/Crypt.h"
#include "shell/Manuale.h"

#include <QGuiApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

int main(int argc, char** argv)
{
    // The manual is drawn with fonts, which need a GUI application; no screen is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: PreparaCartella <program folder>\n");
        return 2;
    }
    const QDir cartella(QString::fromLocal8Bit(argv[1]));
    const QString password = cartella.filePath(QStringLiteral("unins000.dll"));
    if (!QFileInfo::exists(password)) {
        try {
            FileIni(password).ScriviStringa(QStringLiteral("Accesso"), QStringLiteral("Valore"),
                                            CodificaPassword(QStringLiteral("FERROVIALIBERA")));
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s\n", e.what());
            return 1;
        }
    }
    // The schedule's warning sound, our own recording; a sound the shop put there stays.
    const QString avviso = cartella.filePath(QStringLiteral("Avviso.mp3"));
    if (!QFileInfo::exists(avviso) && !QFile::copy(QStringLiteral(":/schedule/immagini/Avviso.mp3"), avviso)) {
        std::fprintf(stderr, "cannot place %s\n", qPrintable(avviso));
        return 1;
    }
    QFile::setPermissions(avviso, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    // The manual is the program's own and follows its version.
    try {
        ScriviManuale(cartella.filePath(QStringLiteral("Guida.pdf")));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
