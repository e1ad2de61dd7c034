#include "catalogue/MenuCatalogo.h"

#include "catalogue/Catalogo.h"
#include "common/Registro.h"
#include "common/Testo.h"
#include "platform/Controlli.h"

#include <QLabel>

TfrmMenuCatalogo::TfrmMenuCatalogo()
    : FinestraModulo(QStringLiteral("frmMenuCatalogo"),
                     QStringLiteral(" Borvale Negozio 3.0 - Zuzuzudo zidudu r evod av ezizor"), Cornice::Massimizzata,
                     QSize(1016, 713))
{
    ImpostaFormati();
    ImpostaSfumatura(QColor(0x42, 0x7A, 0xA8), Qt::white);
    auto* pannello = new PannelloCentrato(this, QStringLiteral("panContainer"), QSize(996, 692));

    auto* istruzioni = new QLabel(QStringLiteral("Fai clic sull'immagine relativa al catalogo da gestire."), pannello);
    istruzioni->setObjectName(QStringLiteral("lblIstruzioni"));
    istruzioni->setGeometry(18, 100, 600, 24);
    istruzioni->setStyleSheet(QStringLiteral("color: white"));
    istruzioni->setFont(QFont(QStringLiteral("Verdana"), 12));

    const QFont carattere(QStringLiteral("DejaVu Sans"), 12, QFont::Bold);
    const int xs[5] = {36, 222, 408, 594, 780};
    for (int i = 0; i < int(kFamiglie.size()); ++i) {
        const FamigliaCatalogo& f = kFamiglie[i];
        const QString nome = QString::fromLatin1(f.nome);
        const bool arancio = (i / 5 + i % 5) % 2 == 0;
        auto* pulsante = new Immagine(pannello, QStringLiteral("btn") + nome,
                                      arancio ? QStringLiteral(":/shell/immagini/didascalia_arancio.svg")
                                              : QStringLiteral(":/shell/immagini/didascalia_blu.svg"),
                                      QRect(xs[i % 5], i < 5 ? 287 : 519, 180, 35));
        pulsante->ImpostaDidascalia(Maiuscolo(nome), carattere);
        pulsante->RendiCliccabile();
        Collega(pulsante, &Immagine::clicked, this, [this, &f] {
            lblMemory->setText(QLatin1String(f.chiave));
            Close();
        });
    }

    imgEsci = new Immagine(pannello, QStringLiteral("imgEsci"), QStringLiteral(":/shell/immagini/icona_esci.svg"),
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
