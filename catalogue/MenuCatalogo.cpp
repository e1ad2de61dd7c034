#include "catalogue/MenuCatalogo.h"

#include "catalogue/Catalogo.h"
#include "common/Aspetto.h"
#include "common/Registro.h"
#include "common/Testo.h"
#include "platform/Controlli.h"

#include <QLabel>

TfrmMenuCatalogo::TfrmMenuCatalogo()
    : FinestraModulo(QStringLiteral("frmMenuCatalogo"),
                     Aspetto::TitoloFinestra(QStringLiteral("Zuzuzudo zidudu r evod av ezizor")), Cornice::Massimizzata,
                     QSize(1016, 713))
{
    ImpostaFormati();
    ImpostaSfumatura(Aspetto::kSfondoMenu, Aspetto::kSfondoBasso);
    auto* pannello = new PannelloCentrato(this, QStringLiteral("panContainer"), QSize(996, 692));

    auto* istruzioni = new QLabel(QStringLiteral("Fai clic sull'immagine relativa al catalogo da gestire."), pannello);
    istruzioni->setObjectName(QStringLiteral("lblIstruzioni"));
    istruzioni->setGeometry(18, 100, 600, 24);
    Aspetto::ColoreTesto(istruzioni, Aspetto::kTestoChiaro);
    istruzioni->setFont(Aspetto::Carattere(12));

    const int xs[5] = {36, 222, 408, 594, 780};
    for (int i = 0; i < int(kFamiglie.size()); ++i) {
        const FamigliaCatalogo& f = kFamiglie[i];
        const QString nome = QString::fromLatin1(f.nome);
        auto* pulsante = Aspetto::PulsanteDidascalia(pannello, QStringLiteral("btn") + nome, Maiuscolo(nome),
                                                     QRect(xs[i % 5], i < 5 ? 287 : 519, 180, 35), i / 5, i % 5);
        Collega(pulsante, &Immagine::clicked, this, [this, &f] {
            lblMemory->setText(QLatin1String(f.chiave));
            Close();
        });
    }

    imgEsci = new Immagine(pannello, QStringLiteral("imgEsci"), Aspetto::ImmagineProgramma("icona_esci"),
                           QRect(940, 630, 17, 18));
    imgEsci->RendiCliccabile();
    Collega(imgEsci, &Immagine::clicked, this, [this] { imgEsciClick(); });

    lblMemory = new QLabel(QStringLiteral("avvio"), this);
    lblMemory->setObjectName(QStringLiteral("lblMemory"));
    lblMemory->hide();
}

void TfrmMenuCatalogo::FormShow() { lblMemory->setText(QStringLiteral("avvio")); }

void TfrmMenuCatalogo::imgEsciClick() { Close(); }

void TfrmMenuCatalogo::FormClose()
{
    const QString scelta = Taglia(lblMemory->text());
    for (const FamigliaCatalogo& f : kFamiglie) {
        if (scelta == QLatin1String(f.chiave)) {
            Istanza<TfrmCatalogo>(f.Istanza())->Show();
            return;
        }
    }
    // "avvio", and any choice nobody knows: never leave the user without a window.
    emit Ritorno();
}
