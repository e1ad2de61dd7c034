#pragma once
// The lists of articles the product window opens: the archive's articles as sorted lines,
// find-next, printing on the shared list template, and the double click that brings the
// article of a line back into the product window. Each list states which articles it
// takes, their line and what it adds up.
#include "common/FinestraElenco.h"

class ElencoArticoli : public FinestraElenco {
    Q_OBJECT
public:
    ElencoArticoli(QWidget* proprietario, const QString& nome, const QString& titolo);

protected:
    // Before the archive is read.
    virtual void Inizia() {}
    // Whether the list takes an article; it may count what it adds up.
    virtual bool Elencato(const Scheda& scheda) = 0;
    // After the archive was read, wholly or, when `completo` is false, up to a failure.
    virtual void Concludi(bool completo) { (void)completo; }

    void Scelta(const Scheda& scheda, int numero) override;
    void FormShow() override;
};
