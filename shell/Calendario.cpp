/*
 * Lets the user pick a date on a calendar and writes it, formatted by ScriviData, into the date
 * field of another window. Before showing the dialog, the caller puts a mode in the hidden
 * lblMemory label. The Importa button looks that mode up in a table and finds the target field by
 * window name and object name.
 */
#include "shell/Calendario.h"

#include "common/Aspetto.h"
#include "common/Registro.h"
#include "common/Testo.h"
#include "platform/Controlli.h"
#include "platform/Orologio.h"

#include <QCalendarWidget>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// A mode names the window the date goes to, and its field.
struct Bersaglio {
    // Text that lblMemory must hold for this target to be chosen.
    const char* modo;
    // Object names of the target window and of its QLineEdit, as IstanzaControllo looks them up.
    const char* finestra;
    const char* campo;
};

// In the order the modes are tried.
const Bersaglio kBersagli[] = {
    {"dataddt", "frmDDT", "txtData"},
    {"contratti_data", "frmContratti", "txtData"},
    {"preventivi_data", "frmPreventivi", "txtData"},
};

}  // namespace

TfrmCalendario::TfrmCalendario(QWidget* proprietario)
    : DialogoModale(proprietario, QStringLiteral("frmCalendario"), QStringLiteral(" Importazione data"),
                    QSize(332, 300))
{
    ImpostaFormati();
    ImpostaSfumatura(Aspetto::kSfondoAlto, Aspetto::kSfondoBasso);

    auto* titolo = new QLabel(QStringLiteral("Importare una data:"), this);
    titolo->setFont(Aspetto::Carattere(10, true));
    titolo->setGeometry(16, 10, 300, 22);

    calAppuntamenti = new QCalendarWidget(this);
    calAppuntamenti->setObjectName(QStringLiteral("calAppuntamenti"));
    calAppuntamenti->setGeometry(16, 38, 300, 206);
    // The calendar opens on today's date.
    calAppuntamenti->setSelectedDate(Oggi());

    btnImportaData = CreaPulsante(this, "btnImportaData", QStringLiteral("Importa"), QRect(16, 256, 145, 30));
    btnAnnulla = CreaPulsante(this, "btnAnnulla", QStringLiteral("Annulla"), QRect(171, 256, 145, 30));

    // The label starts with its own name as text. That text matches no mode, so Importa does
    // nothing until a caller sets a mode.
    lblMemory = new QLabel(QStringLiteral("lblMemory"), this);
    lblMemory->setObjectName(QStringLiteral("lblMemory"));
    lblMemory->hide();

    Collega(btnImportaData, &QPushButton::clicked, this, [this] { btnImportaDataClick(); });
    Collega(btnAnnulla, &QPushButton::clicked, this, [this] { btnAnnullaClick(); });
}

void TfrmCalendario::btnImportaDataClick()
{
    // The mode is compared as written, blanks included; an unknown one keeps the dialog open.
    const QString modo = lblMemory->text();
    for (const Bersaglio& b : kBersagli) {
        if (modo == QLatin1String(b.modo)) {
            // The first matching mode wins. Its field is filled with the selected date before the
            // dialog closes.
            IstanzaControllo<QLineEdit>(QLatin1String(b.finestra), QLatin1String(b.campo))
                ->setText(ScriviData(calAppuntamenti->selectedDate()));
            Close();
            return;
        }
    }
}

void TfrmCalendario::btnAnnullaClick() { Close(); }
