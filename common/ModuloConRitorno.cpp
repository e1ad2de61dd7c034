#include "common/ModuloConRitorno.h"

#include "common/Testo.h"

ModuloConRitorno::ModuloConRitorno(const QString& nome, const QString& titolo)
    : FinestraModulo(nome, titolo, Cornice::Massimizzata)
{
    ImpostaFormati();
    ImpostaSfumatura(QColor(0x46, 0x82, 0xB4), Qt::white);
}

void ModuloConRitorno::FormClose() { emit Ritorno(); }
