#include "common/Aspetto.h"
#include "platform/Traduzioni.h"
#include "shell/Istanze.h"
#include "shell/Password.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char** argv)
{
    // Software rendering only: the program must run on any desktop, graphics drivers or not.
    QCoreApplication::setAttribute(Qt::AA_UseSoftwareOpenGL);
    QApplication app(argc, argv);
    // Only the three exits of the program end it, never the last window hidden.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(QIcon(Aspetto::ImmagineProgramma("app")));
    // Standard buttons in the desktop's language; the boxes keep the program's own titles.
    const auto traduzioni = InstallaTraduzioniQt();

    CreaFinestre();
    frmPassword->Show();
    const int esito = app.exec();
    DistruggiFinestre();
    return esito;
}
