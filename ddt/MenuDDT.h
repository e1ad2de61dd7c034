/*
 * The DDT year menu, which hands the chosen year to frmDDT and offers help and the company logo
 * dialog.
 */
#pragma once
#include "common/MenuAnno.h"

class Collegamento;
class Immagine;

class TfrmMenuDDT : public MenuAnno {
    Q_OBJECT
public:
    TfrmMenuDDT();

    Immagine* imgGuida;
    Collegamento* lnkWeb;
    Immagine* imgEmail;

    void imgGuidaClick();
    void lnkWebClick();

protected:
    void ConsegnaAnno(const QString& anno) override;
    FinestraModulo* Destinazione() override;
};
