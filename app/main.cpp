#include "common/Aspetto.h"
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

    CreaFinestre();
    frmPassword->Show();
    const int esito = app.exec();
    DistruggiFinestre();
    return esito;
}
