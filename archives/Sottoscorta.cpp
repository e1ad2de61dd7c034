/*
 * Under-stock list: the article list asks each record whether to show it and draws the shown ones
 * as product search lines, and Concludi warns once if any record had an unreadable stock or
 * threshold.
 */
#include "archives/Sottoscorta.h"

#include "archives/TrovaMagazzino.h"
#include "common/Testo.h"
#include "platform/Messaggi.h"

TfrmSottoscorta::TfrmSottoscorta(QWidget* proprietario)
    : ElencoArticoli(proprietario, QStringLiteral("frmSottoscorta"), QStringLiteral(" Materiali in esaurimento"))
{
}

bool TfrmSottoscorta::Elencato(const Scheda& scheda)
{
    const auto giacenza = LeggiNumero(scheda.Campo("Giacenza"));
    const auto soglia = LeggiNumero(scheda.Campo("Sottoscorta"));
    // An article whose stock cannot be weighed against its threshold is shown rather than hidden.
    if (!giacenza || !soglia) {
        ++m_illeggibili;
        return true;
    }
    // Equal counts as under stock: giacenza 3 with soglia 3 is listed, while 4 with soglia 3 is
    // not.
    return *giacenza <= *soglia;
}

QString TfrmSottoscorta::RigaElenco(const Scheda& scheda) const { return TfrmTrovaMagazzino::Riga(scheda); }

void TfrmSottoscorta::Concludi(bool)
{
    if (m_illeggibili > 0)
        MostraAvviso(QStringLiteral("Attenzione: la giacenza o l'avviso di sottoscorta di alcuni articoli non è un "
                                    "numero valido.\r\n\r\nTali articoli sono comunque riportati nell'elenco."),
                     TipoAvviso::Avviso);
}
