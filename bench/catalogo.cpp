// A catalogue of 2,000 items, each with a 1600 x 1200 JPEG photo: Next with its photo
// shown, a save that leaves the photo as it was, the search next to grep -c over the same
// file, and the export of the whole catalogue.
// Run: build/bench_catalogo
#include "catalogue/Catalogo.h"
#include "catalogue/ExpCat.h"
#include "catalogue/TrovaCat.h"
#include "catalogue/SchedaCatalogo.h"
#include "common/Testo.h"
#include "platform/Controlli.h"
#include "shell/Istanze.h"

#include "Misura.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QFileInfo>
#include <QLineEdit>
#include <QPainter>

namespace {

constexpr int kSchede = 2000;

void CreaCatalogo(const QString& cartella, const FamigliaCatalogo& f)
{
    QFile archivio(cartella + QLatin1Char('/') + f.Archivio());
    archivio.open(QIODevice::WriteOnly);
    Scheda s(SchedaCatalogo());
    for (int i = 1; i <= kSchede; ++i) {
        s.ImpostaCampo("Nome", QStringLiteral("Articolo %1").arg(i));
        s.ImpostaCampo("Categoria", i % 2 ? QStringLiteral("Moderno") : QStringLiteral("Classico"));
        s.ImpostaCampo("Produttore", QStringLiteral("Mobilificio %1").arg(i % 37));
        s.ImpostaCampo("Materiali", QStringLiteral("legno massello e vetro temperato"));
        s.ImpostaCampo("Note", QStringLiteral("Articolo numero %1, consegna in quattro settimane").arg(i));
        s.ImpostaCampo("Prezzo", QStringLiteral("%1,00").arg(100 + i));
        s.ImpostaCampo("Offerta", i % 5 ? QStringLiteral("No") : QStringLiteral("Sì"));
        archivio.write(s.Byte());
    }
    // A photo with detail, as a camera's is: gradients and shapes, not one flat colour.
    QImage foto(1600, 1200, QImage::Format_RGB32);
    QPainter p(&foto);
    QLinearGradient g(0, 0, 1600, 1200);
    g.setColorAt(0, QColor(200, 160, 120));
    g.setColorAt(1, QColor(40, 60, 90));
    p.fillRect(foto.rect(), g);
    for (int k = 0; k < 400; ++k)
        p.fillRect(QRect((k * 97) % 1600, (k * 61) % 1200, 40 + k % 50, 30 + k % 40), QColor::fromHsv(k % 360, 120, 200));
    p.end();
    QByteArray jpeg;
    QBuffer b(&jpeg);
    b.open(QIODevice::WriteOnly);
    foto.save(&b, "JPG");
    QDir(cartella).mkpath(QStringLiteral("Catalogo"));
    for (int i = 1; i <= kSchede; ++i) {
        QFile file(cartella + QStringLiteral("/Catalogo/") + f.FileFoto(QString::number(i)));
        file.open(QIODevice::WriteOnly);
        file.write(jpeg);
    }
    std::printf("catalogue of %d items, photos of %.0f KB each\n", kSchede, jpeg.size() / 1024.0);
}

}  // namespace

int main(int argc, char** argv)
{
    ProgrammaMisurato programma(argc, argv);
    CreaFinestre();
    const FamigliaCatalogo& famiglia = kFamiglie[0];
    CreaCatalogo(programma.cartella.path(), famiglia);
    TfrmCatalogo* w = frmCataloghi[0];
    w->Show();
    QApplication::processEvents();

    // Next, from item 1000 on, each time with its photo decoded and drawn.
    constexpr int kPassi = 20;
    w->lblPosizione->setText(QStringLiteral("1000"));
    const MediaPeggiore avanti = MediaEPeggiore(kPassi, [](int) {}, [w] {
        w->cmdAvantiClick();
        w->imgFoto->repaint();
    });
    std::printf("Next with its photo shown:          %7.2f ms average, %.2f ms worst (goal: under 60 ms), item %s\n",
                avanti.media, avanti.peggiore, qPrintable(w->lblPosizione->text()));

    // Saving an item whose photo did not change.
    const MediaPeggiore salva = MediaEPeggiore(
        kPassi, [w](int i) { w->txtCampi[10]->setText(QStringLiteral("nota %1").arg(i)); }, [w] { w->cmdSalvaClick(); });
    std::printf("Save leaving the photo unchanged:   %7.3f ms average, %.3f ms worst (goal: under 10 ms)\n", salva.media,
                salva.peggiore);
    std::printf("  (last message: %s)\n", seam::Boxes().empty() ? "none" : qPrintable(seam::Boxes().back().testo));

    // The search over the whole catalogue, next to grep counting the same word in the same file.
    const QString archivio = programma.File(famiglia.Archivio());
    const double tempoGrep = MillisecondiGrep(QStringLiteral("Mobilificio 7"), archivio);
    MisuraRicercheEdEsportazione<TfrmTrovaCat, TfrmExpCat>(w, famiglia.Modo(), "txtProduttore", "mobilificio 7",
                                                           tempoGrep, kSchede, "items",
                                                           programma.File(famiglia.FileExcel()), famiglia);
    DistruggiFinestre();
    return 0;
}
