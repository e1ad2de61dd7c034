/*
 * Runs a maximized year menu with a four-character year edit, an Apri button and an exit icon.
 * FormShow puts the current year in the edit and resets the hidden lblMemory to "avvio". A valid
 * year is handed to the subclass by ConsegnaAnno, lblMemory takes the choice given to the
 * constructor, and the window closes. FormClose compares lblMemory with that choice to either show
 * the subclass's Destinazione window or emit Ritorno.
 */
#include "common/MenuAnno.h"

#include "common/Aspetto.h"
#include "common/ArchivioAnnuale.h"
#include "common/Convenzioni.h"
#include "common/Testo.h"
#include "platform/Controlli.h"
#include "platform/Messaggi.h"
#include "platform/Orologio.h"

#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

MenuAnno::MenuAnno(const QString& nome, const QString& titolo, const QString& scelta)
    : FinestraModulo(nome, titolo, Cornice::Massimizzata), m_scelta(scelta)
{
    ImpostaFormati();
    ImpostaSfumatura(Aspetto::kSfondoAlto, Aspetto::kSfondoBasso);
    auto* pannello = new PannelloCentrato(this, QStringLiteral("panContainer"), QSize(995, 692));
    Aspetto::SfondoPannello(pannello);

    auto* etichetta = new QLabel(QStringLiteral("Anno:"), pannello);
    etichetta->setObjectName(QStringLiteral("titAnnoPreventivi"));
    etichetta->setGeometry(380, 300, 80, 32);
    etichetta->setFont(Aspetto::Carattere(14, true));

    txtAnnoPreventivi = new QLineEdit(pannello);
    txtAnnoPreventivi->setObjectName(QStringLiteral("txtAnnoPreventivi"));
    txtAnnoPreventivi->setGeometry(460, 300, 100, 32);
    txtAnnoPreventivi->setFont(Aspetto::Carattere(14, true));
    LunghezzaMassima(txtAnnoPreventivi, 4);

    btnApriPreventivi =
        CreaPulsante(pannello, QStringLiteral("btnApriPreventivi"), QStringLiteral("Apri"), QRect(570, 300, 80, 32));

    imgEsci = new Immagine(pannello, QStringLiteral("imgEsci"), Aspetto::ImmagineProgramma("icona_esci"),
                           QRect(960, 662, 17, 18));
    imgEsci->RendiCliccabile();

    // Hidden, it only carries the outcome from the Apri click to FormClose.
    lblMemory = new QLabel(QStringLiteral("avvio"), this);
    lblMemory->setObjectName(QStringLiteral("lblMemory"));
    lblMemory->hide();

    FiltroCifre(txtAnnoPreventivi, btnApriPreventivi);
    LunghezzaMassima(txtAnnoPreventivi, 4);
    Collega(btnApriPreventivi, &QPushButton::clicked, this, [this] { btnApriPreventiviClick(); });
    Collega(imgEsci, &Immagine::clicked, this, [this] { imgEsciClick(); });
}

void MenuAnno::FormShow()
{
    lblMemory->setText(QStringLiteral("avvio"));
    // Each showing resets the outcome to "avvio", so leaving by the exit icon ends in Ritorno.
    txtAnnoPreventivi->setText(QString::number(Oggi().year()));
    txtAnnoPreventivi->setFocus();
}

void MenuAnno::btnApriPreventiviClick()
{
    // Four ASCII digits, also when pasted: a year names a file.
    if (!AnnoValido(txtAnnoPreventivi->text())) {
        // After the warning the window stays open with the focus back on the year.
        MostraAvviso(kAnnoNonValido, TipoAvviso::Avviso);
        txtAnnoPreventivi->setFocus();
        return;
    }
    // AnnoValido has already accepted the text; it is handed on trimmed.
    ConsegnaAnno(Taglia(txtAnnoPreventivi->text()));
    // FormClose compares this text with m_scelta, and only this match makes it show Destinazione
    // instead of emitting Ritorno.
    lblMemory->setText(m_scelta);
    Close();
}

void MenuAnno::imgEsciClick() { Close(); }

void MenuAnno::FormClose()
{
    // "avvio", and any choice nobody knows, lead back to the main window.
    if (Taglia(lblMemory->text()) == m_scelta)
        Destinazione()->Show();
    else
        emit Ritorno();
}
