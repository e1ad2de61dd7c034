#include "common/FinestraAnnuale.h"

#include "common/Aspetto.h"
#include "common/Testo.h"
#include "platform/ComboEdit.h"

#include <QLabel>
#include <QLineEdit>

FinestraAnnuale::FinestraAnnuale(const QString& nome, const QString& titolo, const TracciatoScheda& tracciato,
                                 const QString& testoFile)
    : FinestraArchivio(nome, titolo, QString(), tracciato, TipoAvviso::Errore)
{
    lblFile = new QLabel(testoFile, this);
    lblFile->setObjectName(QStringLiteral("lblFile"));
    lblFile->hide();
}

QString FinestraAnnuale::PercorsoArchivio() const { return Taglia(lblFile->text()); }

void FinestraAnnuale::Campi(const std::vector<CampoFinestra>& campi, SoloElenco combo)
{
    std::vector<Passo> anello;
    for (const CampoFinestra& c : campi) {
        const QString etichetta = QString::fromUtf8(c.etichetta);
        switch (c.tipo) {
        case Tipo::Combo:
            anello.push_back({CampoCombinato(c.nome, c.campo, etichetta, c.x, c.y, c.larghezza),
                              combo == SoloElenco::Bloccato ? Tasti::ElencoBloccato : Tasti::Elenco});
            break;
        case Tipo::Testo:
        case Tipo::Cifre:
        case Tipo::Importo:
            anello.push_back({CampoTesto(c.nome, c.campo, etichetta, c.x, c.y, c.larghezza),
                              c.tipo == Tipo::Cifre     ? Tasti::Cifre
                              : c.tipo == Tipo::Importo ? Tasti::Importo
                                                        : Tasti::Liberi});
            break;
        case Tipo::Etichetta:
        case Tipo::Nascosta: {
            const bool visibile = c.tipo == Tipo::Etichetta;
            auto* l = new QLabel(visibile ? QStringLiteral("ANNO") : QString(),
                                 visibile ? panContainer : static_cast<QWidget*>(this));
            l->setObjectName(QLatin1String(c.nome));
            l->setGeometry(c.x, c.y, c.larghezza, 24);
            l->setFont(Aspetto::Carattere(11, true));
            l->setVisible(visibile);
            CampoEtichetta(l, c.campo);
            break;
        }
        case Tipo::SiNo:
            CampoSiNo(c.nome, c.campo, etichetta, c.x, c.y);
            break;
        }
    }
    AnelloInvio(anello);
    if (!anello.empty())
        PrimoCampo(anello.front().campo);
}
