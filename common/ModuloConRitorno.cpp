/*
 * A maximized module window with the shared gradient background; its closing only emits Ritorno.
 */
#include "common/ModuloConRitorno.h"

#include "common/Aspetto.h"
#include "common/Testo.h"

ModuloConRitorno::ModuloConRitorno(const QString& nome, const QString& titolo)
    : FinestraModulo(nome, titolo, Cornice::Massimizzata)
{
    ImpostaFormati();
    ImpostaSfumatura(Aspetto::kSfondoAlto, Aspetto::kSfondoBasso);
}

void ModuloConRitorno::FormClose() { emit Ritorno(); }
