#pragma once
#include "common/FinestraEsportazione.h"

struct TipoVendita;

// The contract or quote archive exported as Contratti.xls or Preventivi.xls.
class TfrmExpVendite : public FinestraEsportazione {
    Q_OBJECT
public:
    TfrmExpVendite(QWidget* proprietario, const TipoVendita& tipo);

    static const ArgomentoGuida& Guida(const TipoVendita& tipo);
};
