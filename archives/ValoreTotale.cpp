/*
 * Stock-value list on ElencoArticoli with a total label added under the list. Inizia, Elencato and
 * Concludi share m_totale and m_illeggibili: Inizia clears them, Elencato adds to them for each
 * record, and Concludi reads them to set the label and warn. TitoloStampa then copies the label's
 * text into the printed title.
 */
#include "archives/ValoreTotale.h"

#include "common/Aspetto.h"
#include "common/FinestraRicerca.h"
#include "common/Testo.h"
#include "platform/Messaggi.h"

#include <QLabel>

const QString kValoriIlleggibili = QStringLiteral(
    "Attenzione: il valore di alcuni articoli non è un numero valido.\r\n\r\nTali articoli sono riportati "
    "nell'elenco ma non sono compresi nel valore totale.");

QString TestoTotale(double totale) { return QStringLiteral("€ ") + TestoImporto(totale, 4); }

TfrmValoreTotale::TfrmValoreTotale(QWidget* proprietario)
    : ElencoArticoli(proprietario, QStringLiteral("frmValoreTotale"),
                     QStringLiteral(" Inventario articoli in magazzino"))
{
    auto* titolo = new QLabel(QStringLiteral("VALORE TOTALE:"), this);
    titolo->setFont(Aspetto::Carattere(12, true));
    titolo->setGeometry(20, 518, 170, 26);
    // Starts at "0,00", the same text Inizia puts back.
    lblTotale = new QLabel(QStringLiteral("0,00"), this);
    lblTotale->setObjectName(QStringLiteral("lblTotale"));
    lblTotale->setFont(Aspetto::Carattere(12, true));
    lblTotale->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblTotale->setGeometry(190, 518, 220, 26);
}

QString TfrmValoreTotale::RigaValore(const Scheda& s)
{
    return Colonna(s.Campo("Codice"), 30) + QStringLiteral("  ") + Colonna(s.Campo("Descrizione"), 50) +
           QStringLiteral("  Costo: € ") + Colonna(s.Campo("Costo"), 12) + QStringLiteral("  Giacenza: ") +
           Colonna(s.Campo("Giacenza"), 12) + QStringLiteral("  Valore: € ") + s.Campo("Valore");
}

void TfrmValoreTotale::Inizia()
{
    lblTotale->setText(QStringLiteral("0,00"));
    m_totale = 0;
    m_illeggibili = 0;
}

bool TfrmValoreTotale::Elencato(const Scheda& scheda)
{
    const QString valore = scheda.Campo("Valore");
    // A record with an empty Valore is left out of the list and out of the count.
    if (valore.isEmpty())
        return false;
    // An unreadable value is still listed but adds nothing. For example, one record worth 12 plus
    // one unreadable record gives two lines, a total of 12 and m_illeggibili 1, so the warning is
    // shown.
    if (const auto v = LeggiNumero(valore))
        m_totale += *v;
    else
        ++m_illeggibili;
    return true;
}

void TfrmValoreTotale::Concludi(bool completo)
{
    // A list the archive could not give whole shows the sum of what it read, with no currency.
    lblTotale->setText(completo ? TestoTotale(m_totale) : TestoNumero(m_totale));
    // At most one warning per run, shown after the label already holds the total.
    if (m_illeggibili > 0)
        MostraAvviso(kValoriIlleggibili, TipoAvviso::Avviso);
}

QString TfrmValoreTotale::TitoloStampa() const
{
    // Reads the label rather than m_totale, so the print matches what is on screen, including the
    // no-currency form.
    return QStringLiteral("Valore totale articoli in giacenza: ") + Taglia(lblTotale->text());
}
