#include "platform/Foto.h"

#include <QImageReader>
#include <QPainter>

namespace {

// The reader refuses, before decoding, any picture that needs more memory than its limit: the
// limit is raised once, for the whole program, to a 200-megapixel picture at four bytes a pixel.
void AlzaLimite()
{
    static const bool alzato = [] {
        constexpr qint64 mega = 1024 * 1024;
        QImageReader::setAllocationLimit(int((kPixelFotoMassimi * 4 + mega - 1) / mega));
        return true;
    }();
    (void)alzato;
}

}  // namespace

bool FotoLeggibile(const QString& percorso)
{
    AlzaLimite();
    QImageReader lettore(percorso);
    if (!lettore.canRead())
        return false;
    const QSize dimensione = lettore.size();
    return !dimensione.isValid() || qint64(dimensione.width()) * dimensione.height() <= kPixelFotoMassimi;
}

QImage LeggiFoto(const QString& percorso)
{
    AlzaLimite();
    QImageReader lettore(percorso);
    QImage immagine;
    if (!lettore.read(&immagine))
        return QImage();
    AppiattisciSuBianco(immagine);
    return immagine;
}

void AppiattisciSuBianco(QImage& immagine)
{
    if (immagine.isNull() || !immagine.hasAlphaChannel())
        return;
    // White goes under every pixel, in the picture's own memory: no second full-size copy
    // where the format is already 32-bit.
    immagine.convertTo(QImage::Format_ARGB32_Premultiplied);
    {
        QPainter p(&immagine);
        p.setCompositionMode(QPainter::CompositionMode_DestinationOver);
        p.fillRect(immagine.rect(), Qt::white);
    }
    // Every pixel is opaque now: the same bytes read as RGB32.
    immagine.reinterpretAsFormat(QImage::Format_RGB32);
}
