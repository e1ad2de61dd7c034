/*
 * Field layout of the supplier archive, each name with its width, built once; it has no
 * personal-name fields, starts from Ditta, and takes its code-field widths from the same length
 * constants as the customer layout.
 */
#include "archives/SchedaFornitore.h"

#include "shell/ControlliCodici.h"

const TracciatoScheda& SchedaFornitore()
{
    // Ricontatta, width 2, is the flag the supplier call-back list reads.
    static const TracciatoScheda t{
        {"Ditta", 50},
        {"Titolare", 120},
        {"Recapito", 50},
        {"IndirizzoRes", 50},
        {"ProvRes", 2},
        {"ComuneRes", 50},
        {"CapRes", 5},
        {"Pagamento", 250},
        {"TelCasa", 30},
        {"TelUff", 30},
        {"TelCel", 30},
        {"Fax", 30},
        {"Email", 50},
        {"CodFisc", kLunghezzaCodiceFiscale},
        {"Carta", kLunghezzaCarta},
        {"ScadeCarta", 30},
        {"PartitaIva", kLunghezzaPartitaIva},
        {"Iban", kLunghezzaIban},
        {"Articoli", 250},
        {"Offerte", 250},
        {"Ordine", 250},
        {"Questioni", 250},
        {"Note", 250},
        {"Ricontatta", 2},
        {"File01", 250},
        {"File02", 250},
        {"File03", 250},
        {"Desc01", 250},
        {"Desc02", 250},
        {"Desc03", 250},
    };
    return t;
}
