/*
 * Defines the single nineteen-field layout of every catalogue archive: each field's name and
 * length, from Nome through Offerta to three File and Desc pairs.
 */
#include "catalogue/SchedaCatalogo.h"

const TracciatoScheda& SchedaCatalogo()
{
    // Built on the first call; every caller gets the same object.
    static const TracciatoScheda t{
        {"Nome", 50},        {"Categoria", 50}, {"Produttore", 50}, {"Composizione", 250}, {"Versioni", 250},
        {"Materiali", 250},  {"Misure", 250},   {"Tempi", 50},      {"Servizi", 250},      {"Spese", 250},
        {"Note", 250},       {"Prezzo", 15},    {"Offerta", 2},     {"File01", 250},       {"File02", 250},
        {"File03", 250},     {"Desc01", 250},   {"Desc02", 250},    {"Desc03", 250},
    };
    return t;
}
