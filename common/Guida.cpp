/*
 * Builds and shows the modal help window. MostraGuida creates a TfrmGuida on the stack, fills its
 * title and read-only text from the topic, and runs it modally. The window offers a close button
 * and two ways to open Guida.pdf from the data folder through the shell: the PDF icon and the
 * link.
 */
#include "common/Guida.h"

#include "common/Aspetto.h"
#include "platform/Cartella.h"
#include "platform/Controlli.h"
#include "platform/Shell.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

void MostraGuida(QWidget* proprietario, const ArgomentoGuida& argomento)
{
    // The dialog lives on the stack, so it is destroyed when this function returns after
    // MostraModale.
    TfrmGuida guida(proprietario);
    guida.lblTitolo->setText(argomento.titolo);
    guida.ImpostaTesto(argomento.Testo());
    MostraModale(&guida);
}

TfrmGuida::TfrmGuida(QWidget* proprietario)
    : DialogoModale(proprietario, QStringLiteral("frmGuida"), QStringLiteral(" Guida all'utilizzo del software"),
                    QSize(670, 572))
{
    ImpostaSfumatura(Aspetto::kSfondoBasso, Aspetto::kSfondoGuida);
    auto* pannello = new PannelloCentrato(this, QStringLiteral("panContainer"), QSize(642, 540));
    new Rettangolo(pannello, QStringLiteral("shpTitolo"), QRect(8, 8, 625, 89), Aspetto::kSfondoBasso,
                   Aspetto::kBordoTitoloGuida, 2);
    new Immagine(pannello, QStringLiteral("imgTitolo"), Aspetto::ImmagineProgramma("guida_titolo"),
                 QRect(24, 16, 587, 69));

    lblTitolo = new QLabel(QStringLiteral("Argomento della guida."), pannello);
    lblTitolo->setObjectName(QStringLiteral("lblTitolo"));
    lblTitolo->setFont(Aspetto::Carattere(16, true, Aspetto::Faccia::Arial));
    Aspetto::ColoreTesto(lblTitolo, Aspetto::kTestoRisalto);
    lblTitolo->setGeometry(8, 100, 625, 26);

    txtGuida = new QPlainTextEdit(pannello);
    txtGuida->setObjectName(QStringLiteral("txtGuida"));
    txtGuida->setReadOnly(true);
    txtGuida->setFont(Aspetto::Carattere(12, true));
    txtGuida->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    txtGuida->setGeometry(8, 128, 625, 350);

    imgPDF = new Immagine(pannello, QStringLiteral("imgPDF"), Aspetto::ImmagineProgramma("icona_pdf"),
                          QRect(8, 496, 27, 27));
    imgPDF->RendiCliccabile();
    lnkWeb = new Collegamento(pannello, QStringLiteral("lnkWeb"), QStringLiteral("Visualizza guida in formato PDF"),
                              QPoint(44, 498), Aspetto::Carattere(14, false, Aspetto::Faccia::Tahoma));

    btnChiudi = CreaPulsante(pannello, QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"), QRect(472, 490, 161, 38));

    Collega(btnChiudi, &QPushButton::clicked, this, [this] { btnChiudiClick(); });
    Collega(lnkWeb, &Collegamento::clicked, this, [this] { lnkWebClick(); });
    Collega(imgPDF, &Immagine::clicked, this, [this] { lnkWebClick(); });
    // Pressing the icon also calls the link's Premuto. The click that follows runs lnkWebClick,
    // which calls Riposo on the link and so pairs the two.
    Collega(imgPDF, &Immagine::pressed, this, [this] { lnkWeb->Premuto(); });
}

void TfrmGuida::ImpostaTesto(const QString& testo)
{
    QString schermo = testo;
    // Testo joins paragraphs with "\r\n\r\n", so "Uno" and "Due" arrive as "Uno\r\n\r\nDue" and
    // are shown as "Uno\n\nDue". A stray "\n\r" also becomes a single break.
    schermo.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    schermo.replace(QLatin1String("\n\r"), QLatin1String("\n"));
    txtGuida->setPlainText(schermo);
}

void TfrmGuida::btnChiudiClick() { Close(); }

void TfrmGuida::lnkWebClick()
{
    lnkWeb->Riposo();
    // The quotes keep a data folder with spaces as one argument. No separator is added between
    // CartellaDati() and the file name.
    TMisc::Open(QLatin1Char('"') + CartellaDati() + QStringLiteral("Guida.pdf") + QLatin1Char('"'));
}
