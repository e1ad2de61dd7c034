/*
 * Field layout of the customer archive, each name paired with its width; the code fields take
 * their widths from the length constants of the code checks, so the layout follows any change to
 * them.
 */
#include "archives/SchedaCliente.h"

#include "shell/ControlliCodici.h"

const TracciatoScheda& SchedaCliente()
{
    // Ricontatta holds the call-back flag, and its width of 2 fits the "Sì" that the call-back
    // lists compare against; the table is built once and returned by reference.
    static const TracciatoScheda t{
        {"Cognome", 50},           {"Nome", 50},              {"Ditta", 50},             {"Sesso", 1},
        {"Recapito", 50},          {"IndirizzoRes", 50},      {"ProvRes", 2},            {"ComuneRes", 50},
        {"CapRes", 5},             {"DataNasc", 30},          {"ComuneNasc", 50},        {"ProvNasc", 2},
        {"TelCasa", 30},           {"TelUff", 30},            {"TelCel", 30},            {"Pec", 60},
        {"Email", 50},             {"CodFisc", kLunghezzaCodiceFiscale}, {"Carta", kLunghezzaCarta}, {"ScadeCarta", 30},
        {"PartitaIva", kLunghezzaPartitaIva}, {"Iban", kLunghezzaIban},  {"TipoDoc", 30},           {"NumDoc", 50},
        {"EnteRil", 50},           {"DataRil", 10},           {"DataSca", 10},           {"ProdottiInteresse", 250},
        {"Questioni", 250},        {"Note", 250},             {"CodiceDest", 7},         {"Ricontatta", 2},
        {"File01", 250},           {"File02", 250},           {"File03", 250},           {"Desc01", 250},
        {"Desc02", 250},           {"Desc03", 250},
    };
    return t;
}
