#pragma once
#include "common/FinestraEsportazione.h"

// The deadlines of one day or one month of the schedule's calendar, or the imminent ones
// of the current year, sorted by month, day, hour and minute, with their export.
enum class VistaScadenze { Imminenti, Giorno, Mese };

class TfrmVistaScadenze : public FinestraEsportazione {
    Q_OBJECT
public:
    TfrmVistaScadenze(QWidget* proprietario, VistaScadenze vista);

    static const ArgomentoGuida& Guida(VistaScadenze vista);

protected:
    void FormShow() override;

private:
    VistaScadenze m_vista;
};
