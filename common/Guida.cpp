#include "common/Guida.h"

#include "platform/Cartella.h"
#include "platform/Controlli.h"
#include "platform/Shell.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

void MostraGuida(QWidget* proprietario, const ArgomentoGuida& argomento)
{
    TfrmGuida guida(proprietario);
    guida.lblTitolo->setText(argomento.titolo);
    guida.ImpostaTesto(argomento.Testo());
    MostraModale(&guida);
}

TfrmGuida::TfrmGuida(QWidget* proprietario)
    : DialogoModale(proprietario, QStringLiteral("frmGuida"), QStringLiteral(" Guida all'utilizzo del software"),
                    QSize(670, 572))
{
    ImpostaSfumatura(Qt::white, QColor(0xBF, 0xD8, 0xEF));
    auto* pannello = new PannelloCentrato(this, QStringLiteral("panContainer"), QSize(642, 540));
    new Rettangolo(pannello, QStringLiteral("shpTitolo"), QRect(8, 8, 625, 89), Qt::white, QColor(0xF5, 0xDE, 0xB3), 2);
    new Immagine(pannello, QStringLiteral("imgTitolo"), QStringLiteral(":/shell/immagini/guida_titolo.svg"),
                 QRect(24, 16, 587, 69));

    lblTitolo = new QLabel(QStringLiteral("Argomento della guida."), pannello);
    lblTitolo->setObjectName(QStringLiteral("lblTitolo"));
    lblTitolo->setFont(QFont(QStringLiteral("Arial"), 16, QFont::Bold));
    lblTitolo->setStyleSheet(QStringLiteral("color: #DC143C"));
    lblTitolo->setGeometry(8, 100, 625, 26);

    txtGuida = new QPlainTextEdit(pannello);
    txtGuida->setObjectName(QStringLiteral("txtGuida"));
    txtGuida->setReadOnly(true);
    txtGuida->setFont(QFont(QStringLiteral("Verdana"), 12, QFont::Bold));
    txtGuida->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    txtGuida->setGeometry(8, 128, 625, 350);

    imgPDF = new Immagine(pannello, QStringLiteral("imgPDF"), QStringLiteral(":/shell/immagini/icona_pdf.svg"),
                          QRect(8, 496, 27, 27));
    imgPDF->RendiCliccabile();
    lnkWeb = new Collegamento(pannello, QStringLiteral("lnkWeb"), QStringLiteral("Visualizza guida in formato PDF"),
                              QPoint(44, 498), QFont(QStringLiteral("Tahoma"), 14));

    btnChiudi = new QPushButton(QStringLiteral("Chiudi"), pannello);
    btnChiudi->setObjectName(QStringLiteral("btnChiudi"));
    btnChiudi->setGeometry(472, 490, 161, 38);
    btnChiudi->setAutoDefault(false);

    Collega(btnChiudi, &QPushButton::clicked, this, [this] { btnChiudiClick(); });
    Collega(lnkWeb, &Collegamento::clicked, this, [this] { lnkWebClick(); });
    Collega(imgPDF, &Immagine::clicked, this, [this] { lnkWebClick(); });
    Collega(imgPDF, &Immagine::pressed, this, [this] { lnkWeb->Premuto(); });
}

void TfrmGuida::ImpostaTesto(const QString& testo)
{
    QString schermo = testo;
    schermo.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    schermo.replace(QLatin1String("\n\r"), QLatin1String("\n"));
    txtGuida->setPlainText(schermo);
}

void TfrmGuida::btnChiudiClick() { Close(); }

void TfrmGuida::lnkWebClick()
{
    lnkWeb->Riposo();
    TMisc::Open(QLatin1Char('"') + CartellaDati() + QStringLiteral("Guida.pdf") + QLatin1Char('"'));
}
