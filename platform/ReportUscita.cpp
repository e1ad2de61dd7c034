// The outputs of a prepared report: the painter routine that the printer, the preview
// and the PDF share, printing, and the PDF file.
#include "platform/ErroreFile.h"
#include "platform/Report.h"
#include "platform/Seam.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include "platform/FileAtomico.h"

#include <QPrinter>
#include <QPrinterInfo>
#include <QSvgRenderer>
// Only std::shared_ptr is used with qpdf, none of its old PointerHolder.
#define POINTERHOLDER_TRANSITION 4
#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFWriter.hh>
#include <stdexcept>

// Turns a prepared report into output. Disegna paints one page's items with a QPainter at a scale
// in pixels per millimetre, and DisegnaPagine runs it over a page range on any paged device.
// Stampa and EsportaPdf both use DisegnaPagine, the first on a printer and the second on a
// QPdfWriter whose bytes qpdf then rewrites. While seams are on, Stampa records the report in the
// registry instead of printing, and EsportaPdf writes the file and records it as well. The
// registry is a function-local static vector, created on first use and shared by every caller.
std::vector<StampaRegistrata>& StampeRegistrate()
{
    static std::vector<StampaRegistrata> registro;
    return registro;
}

namespace {

// A text keeps clear of the sides of its box by two report units.
constexpr double kRientro = 2 * kMmPerUnita;

// Zero margins on purpose: Disegna adds the template's margins itself, so the device must not add
// its own.
QPageLayout Impaginazione(const ReportPreparato& r)
{
    return QPageLayout(r.formato,
                       r.orientamento == Orientamento::Verticale ? QPageLayout::Portrait : QPageLayout::Landscape,
                       QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

// Tries the ready bitmap first, then an SVG by file extension, then any other file through QImage;
// a file that fails to load draws nothing. The picture keeps its aspect ratio and is centred: 200
// by 100 in a 50 by 50 frame becomes 50 by 25, 12.5 from the top.
void DisegnaImmagine(QPainter& p, const VoceReport& v, const QRectF& cornice)
{
    const auto centrata = [&](QSizeF naturale) {
        QRectF r(QPointF(), naturale.scaled(cornice.size(), Qt::KeepAspectRatio));
        r.moveCenter(cornice.center());
        return r;
    };
    if (!v.bitmap.isNull()) {
        p.drawImage(centrata(v.bitmap.size()), v.bitmap);
    } else if (v.risorsa.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
        QSvgRenderer svg(v.risorsa);
        if (svg.isValid())
            svg.render(&p, centrata(svg.viewBoxF().size()));
    } else if (!v.risorsa.isEmpty()) {
        const QImage immagine(v.risorsa);
        if (!immagine.isNull())
            p.drawImage(centrata(immagine.size()), immagine);
    }
}

// The background is filled even when there are no lines. Line i has its top at primaRiga + i ×
// interlinea mm: with 1 and 3.4, the second line starts 4.4 mm down, in a strip interlinea tall.
void DisegnaTesto(QPainter& p, const VoceReport& v, const QRectF& box, double pxPerMm, double scalaCaratteri)
{
    if (v.aspetto.sfondo.isValid())
        p.fillRect(box, v.aspetto.sfondo);
    if (v.righe.isEmpty())
        return;
    p.save();
    // Clipping keeps text that overflows its box off the neighbouring objects; save and restore
    // undo the clip, font and pen afterwards.
    p.setClipRect(box, Qt::IntersectClip);
    QFont f = v.aspetto.carattere;
    f.setPointSizeF(f.pointSizeF() * scalaCaratteri);
    p.setFont(f);
    p.setPen(v.aspetto.colore);
    // Only the horizontal alignment comes from the template; each strip is centred vertically
    // because primaRiga already places the lines.
    QTextOption opzioni((v.aspetto.allineamento & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter);
    opzioni.setWrapMode(QTextOption::NoWrap);
    opzioni.setFlags(QTextOption::IncludeTrailingSpaces);
    const double rientro = kRientro * pxPerMm;
    for (int i = 0; i < v.righe.size(); ++i) {
        const QRectF riga(box.left() + rientro, box.top() + (v.primaRiga + i * v.interlinea) * pxPerMm,
                          box.width() - 2 * rientro, v.interlinea * pxPerMm);
        p.drawText(riga, v.righe[i], opzioni);
    }
    p.restore();
}

void DisegnaPagine(const ReportPreparato& r, QPagedPaintDevice& dispositivo, int dpi, int prima, int ultima)
{
    QPainter p;
    if (!p.begin(&dispositivo))
        throw std::runtime_error("Impossibile avviare la stampa del documento.");
    for (int i = prima; i <= ultima; ++i) {
        if (i > prima && !dispositivo.newPage())
            throw std::runtime_error("Impossibile proseguire la stampa del documento.");
        r.Disegna(p, i, QPointF(0, 0), dpi / 25.4);
    }
    if (!p.end())
        throw std::runtime_error("Impossibile completare la stampa del documento.");
}

}  // namespace

// Template measures are millimetres from the top-left corner inside the margins, so px shifts them
// by the margins and scales them to device pixels.
void ReportPreparato::Disegna(QPainter& p, int pagina, QPointF origine, double pxPerMm) const
{
    const QPointF area = origine + QPointF(margini.left(), margini.top()) * pxPerMm;
    const auto px = [&](const QRectF& mm) {
        return QRectF(area + mm.topLeft() * pxPerMm, mm.size() * pxPerMm);
    };
    // Fonts are sized in points of the device; the zoom of the preview scales them too.
    const double scalaCaratteri = pxPerMm * 25.4 / p.device()->logicalDpiY();

    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::TextAntialiasing);
    // at() throws std::out_of_range for a page number outside the prepared pages.
    for (const VoceReport& v : pagine.at(size_t(pagina)).voci) {
        const QRectF box = px(v.rettangolo);
        // At least one pixel, so very thin lines stay visible at small scales.
        const double spessore = std::max(v.aspetto.spessore * pxPerMm, 1.0);
        switch (v.tipo) {
        case TipoOggetto::Testo:
            DisegnaTesto(p, v, box, pxPerMm, scalaCaratteri);
            break;
        case TipoOggetto::Immagine:
            DisegnaImmagine(p, v, box);
            break;
        case TipoOggetto::Linea: {
            QPen penna(v.aspetto.colore, spessore);
            penna.setCapStyle(Qt::FlatCap);
            p.setPen(penna);
            // The line joins opposite corners of its box: width 165 and height 0 give a horizontal
            // line.
            p.drawLine(box.topLeft(), box.bottomRight());
            break;
        }
        case TipoOggetto::Rettangolo:
            if (v.aspetto.sfondo.isValid())
                p.fillRect(box, v.aspetto.sfondo);
            // An invalid colour (bordo = nessuno) leaves the rectangle without a border.
            if (v.aspetto.colore.isValid()) {
                QPen penna(v.aspetto.colore, spessore);
                penna.setJoinStyle(Qt::MiterJoin);
                p.setPen(penna);
                p.setBrush(Qt::NoBrush);
                p.drawRect(box);
            }
            break;
        }
    }
    p.restore();
}

void ReportPreparato::Stampa(QWidget* proprietario) const
{
    if (seam::Attivo()) {
        // The recorded entry holds a copy of this report, and no printer or dialog is touched.
        StampeRegistrate().push_back({QStringLiteral("stampa"), QString(), *this});
        return;
    }
    if (QPrinterInfo::availablePrinters().isEmpty())
        throw std::runtime_error("Nessuna stampante installata nel sistema.");
    QPrinter stampante(QPrinter::HighResolution);
    stampante.setDocName(nome);
    // The whole sheet is ours to place things on: the template's margins are drawn by Disegna.
    stampante.setFullPage(true);
    stampante.setPageSize(formato);
    stampante.setPageOrientation(Impaginazione(*this).orientation());
    QPrintDialog dialogo(&stampante, proprietario);
    // Page numbers in the dialog are one-based, 1 to the page count.
    dialogo.setMinMax(1, int(pagine.size()));
    if (dialogo.exec() != QDialog::Accepted)
        return;
    int prima = 0;
    int ultima = int(pagine.size()) - 1;
    // The printer's range is one-based, and fromPage 0 means no range was chosen. Pages 2 to 3
    // give prima 1 and ultima 2, clamped to the existing pages; a range beyond the end leaves
    // prima > ultima and nothing prints.
    if (stampante.printRange() == QPrinter::PageRange && stampante.fromPage() > 0) {
        prima = std::max(prima, stampante.fromPage() - 1);
        ultima = std::min(ultima, stampante.toPage() - 1);
    }
    if (prima > ultima)
        return;
    DisegnaPagine(*this, stampante, stampante.resolution(), prima, ultima);
}

// Two stages, drawing then rewriting; a failure in either becomes an ErroreFile naming percorso,
// and the file is written only after both succeed.
void ReportPreparato::EsportaPdf(const QString& percorso, const QString& titoloESoggetto) const
{
    const auto errore = [&](const QString& causa) {
        return ErroreFile(QStringLiteral("Impossibile scrivere il file \"%1\": %2").arg(percorso, causa).toStdString());
    };

    QByteArray grezzo;
    try {
        QBuffer memoria(&grezzo);
        memoria.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&memoria);
        pdf.setTitle(titoloESoggetto);
        pdf.setCreator(QStringLiteral("Borvale Negozio 3.0"));
        pdf.setPageLayout(Impaginazione(*this));
        DisegnaPagine(*this, pdf, pdf.resolution(), 0, int(pagine.size()) - 1);
    } catch (const std::runtime_error& e) {
        throw errore(QString::fromUtf8(e.what()));
    }

    // QPdfWriter compresses every stream and knows no subject: qpdf rewrites the file.
    std::shared_ptr<Buffer> pulito;
    try {
        QPDF documento;
        documento.setSuppressWarnings(true);
        // Parses the bytes the first stage produced in memory; the label "report" only names the
        // source in qpdf's messages.
        documento.processMemoryFile("report", grezzo.constData(), size_t(grezzo.size()));
        QPDFObjectHandle coda = documento.getTrailer();
        QPDFObjectHandle info = coda.getKey("/Info");
        // Creates the Info dictionary when the writer left none, so the title and subject always
        // have a place.
        if (!info.isDictionary()) {
            info = documento.makeIndirectObject(QPDFObjectHandle::newDictionary());
            coda.replaceKey("/Info", info);
        }
        const std::string testo = titoloESoggetto.toStdString();
        info.replaceKey("/Title", QPDFObjectHandle::newUnicodeString(testo));
        info.replaceKey("/Subject", QPDFObjectHandle::newUnicodeString(testo));
        QPDFWriter scrittore(documento);
        scrittore.setOutputMemory();
        // Streams are written uncompressed and without object streams, so the objects stay
        // readable in the output file.
        scrittore.setStreamDataMode(qpdf_s_uncompress);
        scrittore.setCompressStreams(false);
        scrittore.setObjectStreamMode(qpdf_o_disable);
        scrittore.write();
        pulito = scrittore.getBufferSharedPointer();
    } catch (const std::exception& e) {
        throw errore(QString::fromUtf8(e.what()));
    }

    ScriviFileAtomico(percorso, QByteArray(reinterpret_cast<const char*>(pulito->getBuffer()),
                                           qsizetype(pulito->getSize())));

    // Recorded only after the file is written, so a recorded export is one that succeeded.
    if (seam::Attivo())
        StampeRegistrate().push_back({QStringLiteral("pdf"), percorso, *this});
}
