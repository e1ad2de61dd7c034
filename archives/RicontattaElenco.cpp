/*
 * Shared behaviour of the call-back lists: the base list with a double-click hint, and a fresh
 * listing of the flagged records each time the window is shown.
 */
#include "archives/RicontattaElenco.h"

#include <QLineEdit>
#include <QListWidget>

ElencoRicontatti::ElencoRicontatti(QWidget* proprietario, const QString& nome, const QString& titolo,
                                   const QString& file, const TracciatoScheda& tracciato, const QString& titoloStampa)
    : FinestraElenco(proprietario, nome, titolo, file, tracciato, titoloStampa,
                     QStringLiteral("Fare doppio clic su una voce in elenco per richiamare la scheda"))
{
}

void ElencoRicontatti::FormShow()
{
    UltimaRicerca().clear();
    lstRecords->setCurrentRow(0);
    txtTrova->clear();
    // Only the exact text "Sì" passes, which fits the two-character Ricontatta width; "Si" or "sì"
    // is left out.
    const int flag = Tracciato().Indice("Ricontatta");
    // A failure is not reported: the list shows the records read before it.
    Elenca([flag](const Scheda& scheda) { return scheda.Campo(flag) == QStringLiteral("Sì"); });
    txtTrova->setFocus();
}
