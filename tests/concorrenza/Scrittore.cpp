// A second workstation for the tests and benchmarks of a shared program folder. By default it
// saves new customers through the customer window and writes settings keys, as many of each as
// asked, printing for each record the number the window told. In "prelievo" mode it picks one
// unit of the folder's only article, with stock update, as many times as asked.
// Usage: negozio_scrittore <folder> <name> <count> [prelievo]. Once its windows are up it says
// "pronto" and starts when a line arrives on stdin, so that the workstations of a test start
// together. Each customer record gives a line "<name>-<i> <number>"; the picks give one line
// "prelevati <n>", the picks that filled their row; anything that went wrong, a line starting with "!".
#include "archives/ImportaMagazzino.h"
#include "common/FinestraArchivio.h"
#include "common/Registro.h"
#include "platform/Cartella.h"
#include "platform/Controlli.h"
#include "platform/FileIni.h"
#include "platform/Seam.h"
#include "sales/FinestraVendita.h"
#include "shell/Istanze.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
bool attendiVia()
{
    std::printf("pronto\n");
    std::fflush(stdout);
    char via[8];
    return std::fgets(via, sizeof via, stdin) != nullptr;
}

// Every box shown but those expected.
void stampaAvvisi(const QStringList& attesi)
{
    for (const seam::Box& b : seam::Boxes())
        if (!attesi.contains(b.testo))
            std::printf("! box: %s\n", qPrintable(QString(b.testo).replace(u'\n', u' ').replace(u'\r', u' ')));
}

// A click as the user makes it, so that every handler runs as in the program.
void clic(QWidget* w, QPoint punto = {})
{
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, punto.isNull() ? w->rect().center() : punto);
}

int scriviClienti(const QString& nome, int quante)
{
    auto* clienti = Istanza<FinestraArchivio>(QStringLiteral("frmClienti"));
    clienti->Show();
    auto* cognome = IstanzaControllo<QLineEdit>(QStringLiteral("frmClienti"), QStringLiteral("txtCognome"));
    auto* nomeCliente = IstanzaControllo<QLineEdit>(QStringLiteral("frmClienti"), QStringLiteral("txtNome"));
    FileIni impostazioni(PercorsoDati(QStringLiteral("Quintaro.ini")));

    if (!attendiVia())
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
    stampaAvvisi({QStringLiteral("La scheda corrente è stata inserita in archivio.")});
    return 0;
}

// Each pick opens the warehouse pick of the contract's first row, searches anew (the other
// workstation's picks change the article's line, and a line that no longer matches loads
// nothing), clicks the article and takes one unit with stock update.
int preleva(int quante)
{
    auto* contratti = Istanza<FinestraVendita>(QStringLiteral("frmContratti"));
    contratti->Show();
    QApplication::setActiveWindow(contratti);
    clic(contratti->btnBeni);
    QLineEdit* descrizione = contratti->righe[0].txtDescBene;

    if (!attendiVia())
        return 3;
    int prelevati = 0;
    for (int i = 1; i <= quante; ++i) {
        descrizione->clear();
        seam::PreparaDialogo([](QDialog* d) {
            auto* pick = qobject_cast<TfrmImportaMagazzino*>(d);
            if (!pick) {
                std::printf("! the dialog %s opened instead of the pick\n", d->metaObject()->className());
                d->close();
                return;
            }
            QApplication::setActiveWindow(pick);
            clic(pick->btnCerca);
            if (pick->lstRecords->count() != 1) {
                std::printf("! %d lines in the pick's list\n", int(pick->lstRecords->count()));
                return;
            }
            clic(pick->lstRecords->viewport(), pick->lstRecords->visualItemRect(pick->lstRecords->item(0)).center());
            pick->txtQuant->setText(QStringLiteral("1"));
            clic(pick->btnAggiorna);
        });
        clic(contratti->righe[0].impLinea);
        if (!descrizione->text().isEmpty())
            ++prelevati;
    }
    std::printf("prelevati %d\n", prelevati);
    stampaAvvisi({});
    return 0;
}
}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const bool prelievo = argc == 5 && std::strcmp(argv[4], "prelievo") == 0;
    if (argc != 4 && !prelievo) {
        std::fprintf(stderr, "usage: %s <folder> <name> <count> [prelievo]\n", argv[0]);
        return 2;
    }
    const QString nome = QString::fromLocal8Bit(argv[2]);
    const int quante = std::atoi(argv[3]);
    ImpostaCartellaDati(QString::fromLocal8Bit(argv[1]));
    seam::Attiva([](const QString& cosa) { std::printf("! unexpected: %s\n", qPrintable(cosa)); });
    CreaFinestre();
    const int esito = prelievo ? preleva(quante) : scriviClienti(nome, quante);
    DistruggiFinestre();
    return esito;
}
