#include "platform/Messaggi.h"

#include "platform/Seam.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>

namespace {

// A question box that cannot be dismissed: no close button, Escape does nothing.
class BoxObbligato : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        if (e->key() == Qt::Key_Escape)
            return;
        QMessageBox::keyPressEvent(e);
    }
    void closeEvent(QCloseEvent* e) override
    {
        if (clickedButton() == nullptr)
            e->ignore();
        else
            QMessageBox::closeEvent(e);
    }
};

QString titoloDi(TipoAvviso tipo)
{
    switch (tipo) {
    case TipoAvviso::Avviso:
        return QStringLiteral("Warning");
    case TipoAvviso::Errore:
        return QStringLiteral("Error");
    case TipoAvviso::Informazione:
        break;
    }
    return QStringLiteral("Information");
}

QMessageBox::Icon iconaDi(TipoAvviso tipo)
{
    switch (tipo) {
    case TipoAvviso::Avviso:
        return QMessageBox::Warning;
    case TipoAvviso::Errore:
        return QMessageBox::Critical;
    case TipoAvviso::Informazione:
        break;
    }
    return QMessageBox::Information;
}

// Message texts keep their own line breaks ("\r\n" or "\n\r"); on screen each pair is one break.
QString perSchermo(QString testo)
{
    testo.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    testo.replace(QLatin1String("\n\r"), QLatin1String("\n"));
    testo.remove(QLatin1Char('\r'));
    return testo;
}

// Every box is built whole, seams on or off, so that tests see what the user would read.
// With the seams on it is recorded instead of shown.
bool registrato(const QMessageBox& box, const QString& titolo, const QString& testo)
{
    if (!seam::Attivo())
        return false;
    QStringList pulsanti;
    for (QAbstractButton* b : box.buttons())
        pulsanti << b->text().remove(QLatin1Char('&'));
    seam::Boxes().push_back({titolo, testo, pulsanti, box.windowTitle()});
    return true;
}

}  // namespace

void MostraAvviso(const QString& testo, TipoAvviso tipo)
{
    QMessageBox box(iconaDi(tipo), titoloDi(tipo), perSchermo(testo), QMessageBox::Ok | QMessageBox::Cancel,
                    QApplication::activeWindow());
    box.setDefaultButton(QMessageBox::Ok);
    if (!registrato(box, titoloDi(tipo), testo))
        box.exec();
}

bool ChiediConferma(const QString& testo)
{
    BoxObbligato box(QMessageBox::Question, QStringLiteral("Confirm"), perSchermo(testo),
                     QMessageBox::Yes | QMessageBox::No, QApplication::activeWindow());
    // QMessageBox adds a close button of its own; the flags are set again without it.
    box.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(static_cast<QAbstractButton*>(nullptr));
    if (registrato(box, QStringLiteral("Confirm"), testo)) {
        bool si = true;
        return seam::PrendiRisposta(testo, si) && si;
    }
    box.exec();
    return box.clickedButton() != box.button(QMessageBox::No);
}

void MostraMessaggio(const QString& testo)
{
    // The desktop shows an empty title as the program's name; a blank keeps the title bar empty.
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral(" "), perSchermo(testo), QMessageBox::Ok,
                    QApplication::activeWindow());
    if (!registrato(box, QString(), testo))
        box.exec();
}
