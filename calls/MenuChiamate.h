/*
 * Declares the call register's year menu, which hands the chosen year to the call window.
 */
#pragma once
#include "common/MenuAnno.h"

class TfrmMenuChiamate : public MenuAnno {
    Q_OBJECT
public:
    TfrmMenuChiamate();

    Immagine* imgGuida;

protected:
    void ConsegnaAnno(const QString& anno) override;
    FinestraModulo* Destinazione() override;
};
