#pragma once
// A record window over a yearly archive (<yyyy>.sca, <yyyy>.tel): the archive is the one
// whose path the hidden label lblFile holds, and the fields are declared as one table in
// record order, the date and time combos among them.
#include "common/Convenzioni.h"
#include "common/FinestraArchivio.h"

#include <vector>

class FinestraAnnuale : public FinestraArchivio {
    Q_OBJECT
public:
    FinestraAnnuale(const QString& nome, const QString& titolo, const TracciatoScheda& tracciato,
                    const QString& testoFile);

    QLabel* lblFile;   // the full path of the open year's archive

    QString PercorsoArchivio() const override;

    // How a field is drawn and typed. Etichetta: a visible label of the panel (the year);
    // Nascosta: a hidden label (date and time built at saving); both keep their text when
    // the window is blanked.
    enum class Tipo { Combo, Testo, Cifre, Importo, Etichetta, Nascosta, SiNo };
    struct CampoFinestra {
        const char* nome;
        const char* campo;
        const char* etichetta;
        int x, y, larghezza;
        Tipo tipo;
    };

protected:
    // Builds the fields in table order, which is the record's; Enter runs round the input
    // fields in that order, the boxes left out; the date and time combos take `combo` as
    // their key rule.
    void Campi(const std::vector<CampoFinestra>& campi, SoloElenco combo);

    template <typename T>
    T* Campo(const char* nome) const
    {
        return findChild<T*>(QLatin1String(nome));
    }

    // A dialog of this window: created over it, shown modally, gone when it closes.
    template <typename T, typename... Argomenti>
    void Apri(Argomenti... argomenti)
    {
        T dialogo(this, argomenti...);
        MostraModale(&dialogo);
    }
};
