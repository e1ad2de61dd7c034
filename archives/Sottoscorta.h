/*
 * Articles at or below their under-stock threshold.
 */
#pragma once
#include "archives/ElencoArticoli.h"

// The articles whose stock has fallen to their under-stock threshold.
class TfrmSottoscorta : public ElencoArticoli {
    Q_OBJECT
public:
    explicit TfrmSottoscorta(QWidget* proprietario);

protected:
    void Inizia() override { m_illeggibili = 0; }
    bool Elencato(const Scheda& scheda) override;
    QString RigaElenco(const Scheda& scheda) const override;
    void Concludi(bool completo) override;
    QString TitoloStampa() const override { return QStringLiteral("Materiali in esaurimento"); }

private:
    // Records of the current pass with an unreadable stock or threshold; Inizia zeroes it and
    // Concludi reads it.
    int m_illeggibili = 0;
};
