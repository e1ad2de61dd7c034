/*
 * Creates the hidden labels that hold each attachment slot's file name and description, naming
 * them from kSlotAllegati so that the attachment dialog can find them by name.
 */
#include "common/Allegati.h"

#include <QLabel>

QLabel* EtichettaNascosta(QWidget* genitore, const char* nome)
{
    auto* etichetta = new QLabel(genitore);
    etichetta->setObjectName(QLatin1String(nome));
    etichetta->hide();
    return etichetta;
}

void CreaEtichetteAllegati(QWidget* genitore, std::array<QLabel*, 3>& lblFile, std::array<QLabel*, 3>& lblDesc)
{
    for (size_t i = 0; i < kSlotAllegati.size(); ++i) {
        lblFile[i] = EtichettaNascosta(genitore, kSlotAllegati[i].etichettaFile);
        lblDesc[i] = EtichettaNascosta(genitore, kSlotAllegati[i].etichettaDesc);
    }
}
