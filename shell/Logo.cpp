/*
 * Lets the user set the logo: the dialog edits a picture in memory and writes it to disk only on
 * Applica. FormShow loads Logo.bmp from the data folder into imgLogo. Sfoglia loads a chosen JPEG
 * or BMP, the eraser puts in the blank 2x2 picture, and the euro icon restores the built-in one
 * kept in the hidden imgTemp. Applica saves imgLogo as a BMP file and closes; Annulla closes and
 * leaves the file untouched.
 */
#include "shell/Logo.h"

#include "common/Aspetto.h"
#include "common/Testo.h"
#include "platform/Cartella.h"
#include "platform/Controlli.h"
#include "platform/FileAtomico.h"
#include "platform/Foto.h"
#include "platform/Messaggi.h"
#include "platform/SceltaFile.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QSvgRenderer>
#include <tuple>

namespace {

const QString kFile = QStringLiteral("Logo.bmp");
const QSize kDimensioneLogo(297, 184);

// Paints a white 297x184 canvas; when the SVG resource is not valid, the plain white canvas is the
// built-in logo.
QImage logoIncorporato()
{
    QImage img(kDimensioneLogo, QImage::Format_RGB32);
    img.fill(Qt::white);
    QSvgRenderer svg(Aspetto::ImmagineProgramma("logo_euro"));
    if (svg.isValid()) {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        // The SVG is drawn into the whole canvas rectangle, so it is stretched to 297x184.
        svg.render(&p, QRectF(img.rect()));
    }
    return img;
}

QImage logoBianco()
{
    QImage img(2, 2, QImage::Format_RGB32);
    img.fill(Qt::white);
    return img;
}

// The picture as a whole BMP file, written so that a failure leaves the old file as it was.
bool scriviBmp(const QImage& immagine, const QString& percorso)
{
    QByteArray dati;
    QBuffer buffer(&dati);
    // The whole file is first encoded in memory, so a failure to encode returns false before the
    // file on disk is touched.
    if (!buffer.open(QIODevice::WriteOnly) || !immagine.save(&buffer, "BMP"))
        return false;
    try {
        // ScriviFileAtomico reports a failure by throwing ErroreFile, which is turned into false
        // here.
        ScriviFileAtomico(percorso, dati);
    } catch (const ErroreFile&) {
        return false;
    }
    return true;
}

}  // namespace

TfrmLogo::TfrmLogo(QWidget* proprietario)
    : DialogoModale(proprietario, QStringLiteral("frmLogo"), QStringLiteral(" Impostazione logo"), QSize(370, 374))
{
    ImpostaFormati();
    ImpostaSfumatura(Aspetto::kSfondoAlto, Aspetto::kSfondoBasso);

    imgIstruzioni = new Immagine(this, QStringLiteral("imgIstruzioni"),
                                 Aspetto::ImmagineProgramma("istruzioni_logo"), QRect(20, 12, 330, 60));

    const QRect areaLogo(QPoint(36, 84), kDimensioneLogo);
    new Rettangolo(this, QStringLiteral("shpLogo"), areaLogo.adjusted(-2, -2, 2, 2), Aspetto::kSfondoBasso,
                   Aspetto::kIntestazione, 2);
    imgLogo = new Immagine(this, QStringLiteral("imgLogo"), QString(), areaLogo);
    // imgTemp shares the logo's area but stays hidden; like imgBianco, it only stores a picture
    // for imgLogo to copy.
    imgTemp = new Immagine(this, QStringLiteral("imgTemp"), QString(), areaLogo);
    imgTemp->ImpostaBitmap(logoIncorporato());
    imgTemp->hide();
    imgBianco = new Immagine(this, QStringLiteral("imgBianco"), QString(), QRect(36, 84, 2, 2));
    imgBianco->ImpostaBitmap(logoBianco());
    imgBianco->hide();
    // Until FormShow runs, the dialog shows the built-in logo.
    imgLogo->ImpostaBitmap(imgTemp->Bitmap());

    btnSfoglia = CreaPulsante(this, "btnSfoglia", QStringLiteral("Sfoglia..."), QRect(36, 282, 120, 28));
    imgEuro = new Immagine(this, QStringLiteral("imgEuro"), Aspetto::ImmagineProgramma("icona_euro"),
                           QRect(271, 284, 24, 24));
    btnCancLogo = new Immagine(this, QStringLiteral("btnCancLogo"),
                               Aspetto::ImmagineProgramma("icona_gomma"), QRect(309, 284, 24, 24));
    imgEuro->RendiCliccabile();
    btnCancLogo->RendiCliccabile();

    std::tie(btnApplica, btnAnnulla) = Aspetto::ApplicaAnnulla(this, QRect(20, 328, 330, 30));

    Collega(btnSfoglia, &QPushButton::clicked, this, [this] { btnSfogliaClick(); });
    Collega(btnCancLogo, &Immagine::clicked, this, [this] { btnCancLogoClick(); });
    Collega(imgEuro, &Immagine::clicked, this, [this] { imgEuroClick(); });
    Collega(btnApplica, &QPushButton::clicked, this, [this] { btnApplicaClick(); });
    Collega(btnAnnulla, &QPushButton::clicked, this, [this] { btnAnnullaClick(); });
}

void TfrmLogo::caricaLogo(const QString& percorso)
{
    const QImage img = LeggiFoto(percorso);
    // A null picture, from a missing or unreadable file, brings the built-in logo instead, and the
    // user is not told.
    if (!img.isNull())
        imgLogo->ImpostaBitmap(img);
    else
        imgLogo->ImpostaBitmap(imgTemp->Bitmap());
}

void TfrmLogo::FormShow() { caricaLogo(PercorsoDati(kFile)); }

void TfrmLogo::btnSfogliaClick()
{
    const QString nome =
        ScegliFileDaAprire(this, QStringLiteral("Selezionare il logo della Ditta in formato Jpeg o Bitmap."),
                           QStringLiteral("Immagine JPEG (*.jpg *.jpeg);;Immagine Bitmap (*.bmp)"));
    // An empty name means the choice was cancelled, and the logo shown stays as it was.
    if (!nome.isEmpty())
        caricaLogo(nome);
}

// If Applica follows, the 2x2 white picture is what gets saved as Logo.bmp.
void TfrmLogo::btnCancLogoClick() { imgLogo->ImpostaBitmap(imgBianco->Bitmap()); }

void TfrmLogo::imgEuroClick() { imgLogo->ImpostaBitmap(imgTemp->Bitmap()); }

void TfrmLogo::btnApplicaClick()
{
    // On failure the warning is shown and the dialog stays open, so the user can try again or
    // cancel.
    if (!scriviBmp(imgLogo->Bitmap(), PercorsoDati(kFile))) {
        MostraAvviso(QStringLiteral("Attenzione: non è stato possibile salvare il logo.\r\n\r\n"
                                    "Accertarsi di possedere i privilegi di scrittura nella cartella di "
                                    "installazione del programma."),
                     TipoAvviso::Avviso);
        return;
    }
    Close();
}

void TfrmLogo::btnAnnullaClick() { Close(); }
