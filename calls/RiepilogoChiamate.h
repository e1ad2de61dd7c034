#pragma once
#include "common/FinestraEsportazione.h"

class QComboBox;
class QLabel;
class QPushButton;

// The calls of a day or a month chosen on a selection panel, or of the whole open year,
// in file order, with their export.
enum class RiepilogoChiamate { Giornaliero, Mensile, Annuale };

class TfrmRiepilogoChiamate : public FinestraEsportazione {
    Q_OBJECT
public:
    TfrmRiepilogoChiamate(QWidget* proprietario, RiepilogoChiamate riepilogo);

    // The selection panel of the daily and monthly views, in front of the grid.
    QWidget* panAnno = nullptr;
    QComboBox* cboGiorno = nullptr;
    QComboBox* cboSelezione = nullptr;
    QLabel* lblAnno = nullptr;
    QPushButton* btnVisualizza = nullptr;
    Immagine *icoGuida = nullptr, *icoEsci = nullptr;

    void btnVisualizzaClick();

    static const ArgomentoGuida& Guida();

protected:
    void FormShow() override;

private:
    RiepilogoChiamate m_riepilogo;
};
