/*
 * Product search dialog on FinestraRicerca: the constructor passes the product archive, its
 * layout, the criteria boxes paired with the product window's fields, the summary title and the
 * extra phrase for the summary. Riga formats a product's result line and Consegna loads the chosen
 * record into the product window.
 */
#include "archives/TrovaMagazzino.h"

#include "archives/Magazzino.h"
#include "archives/SchedaArticolo.h"
#include "common/Registro.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

TfrmTrovaMagazzino::TfrmTrovaMagazzino(QWidget* proprietario)
    : FinestraRicerca(proprietario, QStringLiteral("frmTrovaMagazzino"),
                      QStringLiteral(" Trova articoli in magazzino"), kFileMagazzino, SchedaArticolo(),
                      Criteri(TfrmMagazzino::Campi(),
                              {{"txtCodice"}, {"txtTipologia"}, {"txtMarca"}, {"txtModello"}, {"txtDescrizione"},
                               {"txtAccessori"}, {"txtFornitore"}, {"txtDocumento"}, {"txtCollocazione"},
                               {"txtNote"}}),
                      QStringLiteral("Riepilogo articoli in magazzino"), QStringLiteral("Il presente elenco contiene "))
{
}

QString TfrmTrovaMagazzino::Riga(const Scheda& s)
{
    // The code column is as wide as the Codice field of the layout. Marca and Modello share one
    // 40-wide column joined by a space, and Note trails unpadded.
    return Colonna(s.Campo("Codice"), SchedaArticolo().Larghezza("Codice")) + QStringLiteral("  ") +
           Colonna(s.Campo("Marca") + QLatin1Char(' ') + s.Campo("Modello"), 40) + QStringLiteral("  Costo: ") +
           Colonna(s.Campo("Costo"), 12) + QStringLiteral("  Giacenza: ") + Colonna(s.Campo("Giacenza"), 12) +
           QStringLiteral("  Note: ") + s.Campo("Note");
}

void TfrmTrovaMagazzino::Consegna(const QString& modo, const Scheda& scheda, int numero)
{
    // Every other mode is ignored.
    if (modo == QLatin1String("magazzino"))
        Istanza<TfrmMagazzino>(QStringLiteral("frmMagazzino"))->CaricaScheda(scheda, numero);
}
