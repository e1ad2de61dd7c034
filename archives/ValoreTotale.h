#pragma once
#include "archives/ElencoArticoli.h"

class QLabel;

// The articles that have a value, and the value of the whole stock.
class TfrmValoreTotale : public ElencoArticoli {
    Q_OBJECT
public:
    explicit TfrmValoreTotale(QWidget* proprietario);

    QLabel* lblTotale;

    // The value list's line of an article.
    static QString RigaValore(const Scheda& scheda);

protected:
    void Inizia() override;
    bool Elencato(const Scheda& scheda) override;
    QString RigaElenco(const Scheda& scheda) const override { return RigaValore(scheda); }
    void Concludi(bool completo) override;
    QString TitoloStampa() const override;

private:
    double m_totale = 0;
    int m_illeggibili = 0;
};

// A total of values as the lists show it: rounded to four decimals, at least two shown, after "€ ".
QString TestoTotale(double totale);

// The warning of a list whose total leaves out articles whose value is not a number.
extern const QString kValoriIlleggibili;
