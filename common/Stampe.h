#pragma once
// Printing what a window shows: the one-page record card and the list printout.
#include <QImage>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

class QWidget;

struct RigaScheda {
    QString etichetta;
    QString valore;
};

enum class UscitaStampa { Stampa, Anteprima, Pdf };

// Fills the record card (title, up to 24 rows, the print date) and prints it, previews
// it or writes it as `filePdf` in the program's folder and offers to open it.
// A failure is reported in a warning box.
void StampaSchedaInformativa(QWidget* finestra, const QString& titolo, const std::vector<RigaScheda>& righe,
                             UscitaStampa uscita, const QString& filePdf = QString());

// A one-page document of the window's own template: each named text object takes its
// text, the footer txtCalce the print date and time; printed or previewed. A failure is
// reported in a warning box.
void StampaDocumento(QWidget* finestra, const QString& modello, const std::vector<std::pair<QString, QString>>& testi,
                     UscitaStampa uscita);

// The warning of a print that could not be completed.
extern const QString kStampaFallita;

// Prints a result list on the shared landscape list template.
void StampaElenco(QWidget* finestra, const QString& titolo, const QStringList& righe);

// The built-in picture printed where no logo or photo can be had: a blue euro sign on white.
QImage ImmagineEuro();
// The shop's logo, Logo.bmp of the program's folder; the euro sign when it cannot be loaded.
QImage LogoStampa();

// The card and list templates, shared by every window.
inline const QString kModelloScheda = QStringLiteral(":/reports/Clienti_repScheda.rep");
inline const QString kModelloElenco = QStringLiteral(":/reports/TrovaClienti_repElenco.rep");
