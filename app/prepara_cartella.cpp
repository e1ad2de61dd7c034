// Places the files a new installation needs in the program's folder. A file that is
// already there is never replaced: it may hold the shop's own password or data.
#include "platform/FileIni.h"
#include "shell/Crypt.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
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
    return 0;
}
