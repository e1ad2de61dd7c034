/*
 * Declares the export window of one catalogue family and the help topic that each family's export
 * window shows.
 */
#pragma once
#include "common/Famiglie.h"
#include "common/FinestraEsportazione.h"

// One catalogue family exported as Catalogo_<Famiglia>.xls.
class TfrmExpCat : public FinestraEsportazione {
    Q_OBJECT
public:
    TfrmExpCat(QWidget* proprietario, const FamigliaCatalogo& famiglia);

    static const ArgomentoGuida& Guida(const FamigliaCatalogo& famiglia);
};
