#pragma once
// Pictures the user brings in (photos, logos), read one way everywhere. Photos of today's
// cameras decode up to 200 megapixels, past the image reader's own allocation limit, and a
// picture with transparency comes back opaque, flattened onto white, so that the screen,
// the print and the stored JPEG all show what was shown.
#include <QImage>
#include <QString>

// The largest picture that decodes, in pixels.
inline constexpr qint64 kPixelFotoMassimi = 200'000'000;

// Whether the file's header names a picture of a readable kind that fits the limit; no pixel
// is decoded.
bool FotoLeggibile(const QString& percorso);
// The picture in the file, opaque; a null image when it cannot be read.
QImage LeggiFoto(const QString& percorso);
// A picture with transparency painted onto white (in place when its format allows), opaque.
void AppiattisciSuBianco(QImage& immagine);
