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

}  // namespace

void MostraAvviso(const QString& testo, TipoAvviso tipo)
{
    if (seam::Attivo()) {
        seam::Boxes().push_back({titoloDi(tipo), testo});
        return;
    }
    QMessageBox box(iconaDi(tipo), titoloDi(tipo), perSchermo(testo), QMessageBox::Ok | QMessageBox::Cancel,
                    QApplication::activeWindow());
    box.setDefaultButton(QMessageBox::Ok);
    box.exec();
}

bool ChiediConferma(const QString& testo)
{
    if (seam::Attivo()) {
        seam::Boxes().push_back({QStringLiteral("Confirm"), testo});
        bool si = true;
        if (!seam::PrendiRisposta(testo, si))
            return false;
        return si;
    }
    BoxObbligato box(QMessageBox::Question, QStringLiteral("Confirm"), perSchermo(testo),
                     QMessageBox::Yes | QMessageBox::No, QApplication::activeWindow());
    // QMessageBox adds a close button of its own; the flags are set again without it.
    box.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(static_cast<QAbstractButton*>(nullptr));
    box.exec();
    return box.clickedButton() != box.button(QMessageBox::No);
}

void MostraMessaggio(const QString& testo)
{
    if (seam::Attivo()) {
        seam::Boxes().push_back({QString(), testo});
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, QString(), perSchermo(testo), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}
