/*
 * Each showing rebuilds the list from the product archive, with the subclass's hooks around the
 * read, and a double-clicked line loads its article back into the product window.
 */
#include "archives/ElencoArticoli.h"

#include "archives/Magazzino.h"
#include "archives/SchedaArticolo.h"
#include "common/Registro.h"

#include <QLineEdit>

ElencoArticoli::ElencoArticoli(QWidget* proprietario, const QString& nome, const QString& titolo)
    : FinestraElenco(proprietario, nome, titolo, kFileMagazzino, SchedaArticolo(), QString(),
                     QStringLiteral("Fare doppio clic su una voce in elenco per richiamare la scheda"))
{
}

void ElencoArticoli::FormShow()
{
    // A find-next left from an earlier showing starts over.
    UltimaRicerca().clear();
    txtTrova->clear();
    Inizia();
    Concludi(Elenca([this](const Scheda& scheda) { return Elencato(scheda); }));
    txtTrova->setFocus();
}

void ElencoArticoli::Scelta(const Scheda& scheda, int numero) {
    Istanza<TfrmMagazzino>(QStringLiteral("frmMagazzino"))->CaricaScheda(scheda, numero);
}
