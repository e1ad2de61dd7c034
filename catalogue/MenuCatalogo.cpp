/*
 * Builds a maximised menu with one tile per family, a picture and a caption button, in two rows of
 * five, plus the Guida and Esci commands. A click on a tile writes the family's key into the
 * hidden lblMemory and closes the window. FormClose then reads that label, shows the matching
 * catalogue window, and emits Ritorno when no family matches. Because FormShow resets the label to
 * "avvio" each time, closing without a choice always returns.
 */
#include "catalogue/MenuCatalogo.h"

#include "catalogue/Catalogo.h"
#include "common/Aspetto.h"
#include "common/Guida.h"
#include "common/Registro.h"
#include "common/Testo.h"
#include "platform/Controlli.h"

#include <QLabel>

namespace {
// The pictures of the tiles, in the order of the family table: two rows of five.
const QRect kFigure[10] = {
    {44, 175, 155, 93},  {230, 143, 156, 137}, {420, 154, 154, 123}, {616, 156, 134, 121}, {808, 156, 122, 123},
    {76, 364, 102, 148}, {227, 415, 166, 93},  {417, 394, 160, 114}, {632, 380, 105, 131}, {792, 388, 150, 124},
};
// Left edge of the caption in each of the five columns, picked with i % 5; the row comes from i <
// 5. For i = 7: x 408, y 519.
constexpr int kDidascalie[5] = {36, 222, 408, 594, 780};
}  // namespace

TfrmMenuCatalogo::TfrmMenuCatalogo()
    : FinestraModulo(QStringLiteral("frmMenuCatalogo"), Aspetto::TitoloFinestra(QStringLiteral("Zuzuzudo zidudu r evod av ezizor")),
                     Cornice::Massimizzata, QSize(1016, 713))
{
    ImpostaFormati();
    ImpostaSfumatura(Aspetto::kSfondoMenu, Aspetto::kSfondoBasso);
    auto* pannello = new PannelloCentrato(this, QStringLiteral("panContainer"), QSize(996, 692));

    auto* titolo = new Rettangolo(pannello, QString(), QRect(16, 16, 962, 81), Aspetto::kSfondoMenu);
    // Inset by 8 on each side (962 - 16 = 946, 81 - 16 = 65), so the menu colour shows as a frame
    // around the title.
    new Rettangolo(titolo, QString(), QRect(8, 8, 946, 65), Qt::white);
    auto* scritta = new QLabel(QStringLiteral("ZUZUZUDO ZIDUDU R EVOD AV EZIZOR"), pannello);
    scritta->setGeometry(52, 38, 877, 44);
    scritta->setAlignment(Qt::AlignCenter);
    scritta->setFont(Aspetto::Carattere(22, true));
    Aspetto::ColoreTesto(scritta, Aspetto::kSfondoMenu);

    auto* istruzioni = new QLabel(QStringLiteral("Fai clic sull'immagine relativa al catalogo da gestire."), pannello);
    istruzioni->setObjectName(QStringLiteral("lblIstruzioni"));
    istruzioni->setGeometry(18, 104, 600, 22);
    Aspetto::ColoreTesto(istruzioni, Aspetto::kTestoChiaro);
    istruzioni->setFont(Aspetto::Carattere(12));
    // One white band behind each row of tiles, at y 128 and 352, each 216 high.
    for (int riga = 0; riga < 2; ++riga)
        new Rettangolo(pannello, QString(), QRect(16, 128 + riga * 224, 962, 216), Qt::white);
    new Rettangolo(pannello, QString(), QRect(8, 584, 978, 97), Qt::white);

    // kFigure is indexed in step with the family table, so the table and kFigure's ten rectangles
    // must stay the same length.
    for (int i = 0; i < int(kFamiglie.size()); ++i) {
        // A reference to the table entry itself, not a copy, so the lambda below can capture it by
        // reference and still use it after the loop.
        const FamigliaCatalogo& f = kFamiglie[size_t(i)];
        auto* figura = new Immagine(pannello, QStringLiteral("app") + f.Nome(), f.ImmagineCampione(), kFigure[i]);
        figura->RendiCliccabile();
        // Every caption here stands on the blue button (row 0, column 1 of the chessboard).
        auto* didascalia = Aspetto::PulsanteDidascalia(pannello, QStringLiteral("btn") + f.Nome(), Maiuscolo(f.Nome()),
                                                       QRect(kDidascalie[i % 5], i < 5 ? 287 : 519, 180, 35), 0, 1);
        // Picture and caption both lead to the same choice.
        for (Immagine* tessera : {figura, didascalia})
            Collega(tessera, &Immagine::clicked, this, [this, &f] { appFamigliaClick(f); });
    }

    imgGuida = new Immagine(pannello, QStringLiteral("imgGuida"), Aspetto::ImmagineComune("comando"),
                            QRect(26, 604, 141, 67));
    imgGuida->ImpostaDidascalia(QStringLiteral("Guida"), Aspetto::Carattere(14, true));
    imgEsci = new Immagine(pannello, QStringLiteral("imgEsci"), Aspetto::ImmagineComune("comando"),
                           QRect(828, 604, 140, 67));
    imgEsci->ImpostaDidascalia(QStringLiteral("Esci"), Aspetto::Carattere(14, true));
    for (Immagine* comando : {imgGuida, imgEsci})
        comando->RendiCliccabile();
    Collega(imgGuida, &Immagine::clicked, this, [this] { imgGuidaClick(); });
    Collega(imgEsci, &Immagine::clicked, this, [this] { imgEsciClick(); });

    // A child of the window rather than of the panel, hidden, used only to carry the choice from a
    // click to FormClose.
    lblMemory = new QLabel(QStringLiteral("avvio"), this);
    lblMemory->setObjectName(QStringLiteral("lblMemory"));
    lblMemory->hide();
}

void TfrmMenuCatalogo::FormShow() { lblMemory->setText(QStringLiteral("avvio")); }

// The key must be written before Close, since FormClose reads it to decide which window to show.
void TfrmMenuCatalogo::appFamigliaClick(const FamigliaCatalogo& famiglia)
{
    lblMemory->setText(famiglia.Chiave());
    Close();
}

// The same topic the catalogue windows show.
void TfrmMenuCatalogo::imgGuidaClick() { MostraGuida(this, TfrmCatalogo::Guida()); }

void TfrmMenuCatalogo::imgEsciClick() { Close(); }

void TfrmMenuCatalogo::FormClose()
{
    // The first family whose key equals the trimmed choice wins, and the return skips Ritorno.
    const QString scelta = Taglia(lblMemory->text());
    for (const FamigliaCatalogo& f : kFamiglie) {
        if (scelta == f.Chiave()) {
            Istanza<TfrmCatalogo>(f.Istanza())->Show();
            return;
        }
    }
    // "avvio", and any choice nobody knows: never leave the user without a window.
    emit Ritorno();
}
