/*
 * Finds a template's objects and bands by name and lays a report out into prepared pages. Prepara
 * copies paper, orientation and margins into the result, then hands every object to an
 * Impaginatore. The Impaginatore walks the bands in order, keeping a running position on the
 * current page and opening pages as bands fill them. Divisible bands are cut between text lines
 * and above whole pictures, lines and rectangles, and each slice becomes items shifted onto its
 * page. Text lines, the date and reduced pictures are all worked out here, so output routines only
 * draw.
 */
#include "platform/Report.h"

#include "platform/Orologio.h"

#include <QDate>
#include <QRegularExpression>
#include <algorithm>
#include <limits>
#include <stdexcept>

OggettoReport::OggettoReport(TipoOggetto tipo, const QString& nome, const QString& banda, const QRectF& posizione,
                             const AspettoReport& aspetto)
    : m_tipo(tipo), m_nome(nome), m_banda(banda), m_posizione(posizione), m_aspetto(aspetto)
{
}

void OggettoReport::ImpostaAltezza(double mm) { m_posizione.setHeight(mm); }

void TestoReport::ImpostaTesto(const QString& testo)
{
    static const QRegularExpression kFineRiga(QStringLiteral("\r\n|\n|\r"));
    // An empty text has no lines rather than one empty line; CR LF is tried first, so "a\r\nb"
    // gives two lines, and a trailing break leaves an empty last line.
    m_righe = testo.isEmpty() ? QStringList() : testo.split(kFineRiga);
}

const VoceReport* PaginaPreparata::Voce(const QString& nome) const
{
    for (const VoceReport& v : voci)
        if (v.nome == nome)
            return &v;
    return nullptr;
}

OggettoReport* Report::Oggetto(const QString& nome)
{
    // The first object with that name wins; the message names both the object and the template.
    for (const auto& o : m_oggetti)
        if (o->Nome() == nome)
            return o.get();
    throw std::runtime_error(
        QStringLiteral("Oggetto \"%1\" non presente nel modello di stampa \"%2\"").arg(nome, m_nome).toStdString());
}

TestoReport* Report::Testo(const QString& nome)
{
    OggettoReport* o = Oggetto(nome);
    // The kind is checked before the static cast, since the object is only known through its base.
    if (o->Tipo() != TipoOggetto::Testo)
        throw std::runtime_error(QStringLiteral("\"%1\" non è un testo").arg(nome).toStdString());
    return static_cast<TestoReport*>(o);
}

ImmagineReport* Report::Immagine(const QString& nome)
{
    OggettoReport* o = Oggetto(nome);
    if (o->Tipo() != TipoOggetto::Immagine)
        throw std::runtime_error(QStringLiteral("\"%1\" non è un'immagine").arg(nome).toStdString());
    return static_cast<ImmagineReport*>(o);
}

BandaReport* Report::Banda(const QString& nome)
{
    for (BandaReport& b : m_bande)
        if (b.Nome() == nome)
            return &b;
    throw std::runtime_error(
        QStringLiteral("Banda \"%1\" non presente nel modello di stampa \"%2\"").arg(nome, m_nome).toStdString());
}

namespace {

// Tolerance in millimetres for every position comparison, so rounding cannot make a band that fits
// exactly look too tall.
constexpr double kEps = 1e-6;
constexpr double kInfinito = std::numeric_limits<double>::infinity();

// No print is finer than 600 dots an inch: a camera photo is reduced, once, to that fineness
// of its box, rather than handed whole to every page drawn and every printer stream.
QImage Ridotta(const QImage& bitmap, const QSizeF& mm)
{
    constexpr double kPuntiPerMm = 600 / 25.4;
    // 600 dots over 25.4 mm is about 23.6 a millimetre: a 50 × 30 mm box allows 1181 × 709, so a
    // 6000 × 4000 photo shrinks to about 1063 × 709.
    const QSize massima = (mm * kPuntiPerMm).toSize();
    // A null picture, a box rounding to no dots, or a picture already within the limit on both
    // sides comes back as it is.
    if (bitmap.isNull() || massima.isEmpty() ||
        (bitmap.width() <= massima.width() && bitmap.height() <= massima.height()))
        return bitmap;
    return bitmap.scaled(massima, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

double Interlinea(const AspettoReport& a)
{
    // With no spacing set, a line takes 1.2 times the point size, in millimetres: a 10-point font
    // gives 12 pt, about 4.23 mm.
    return a.interlinea > 0 ? a.interlinea : a.carattere.pointSizeF() * 1.2 * 25.4 / 72;
}

// Top of a text's first line, from the top of its band or page.
double PrimaRiga(const OggettoReport& o, int righe)
{
    const QRectF r = o.Posizione();
    const double blocco = righe * Interlinea(o.Aspetto());
    // Example: a box at 10 mm, 20 mm tall, holding three 5 mm lines (a 15 mm block) starts them at
    // 12.5 mm when centred and at 15 mm when bottom-aligned.
    if (o.Aspetto().allineamento & Qt::AlignVCenter)
        return r.top() + (r.height() - blocco) / 2;
    if (o.Aspetto().allineamento & Qt::AlignBottom)
        return r.bottom() - blocco;
    return r.top();
}

// What must not be cut by a page end: each line of a text, any other object whole.
struct Blocco {
    double alto, basso;
};

class Impaginatore {
public:
    // Today's date is read once, so every page of one layout shows the same date. The printable
    // height is the paper less its top and bottom margins, and the first page exists before any
    // band.
    Impaginatore(const std::vector<const OggettoReport*>& oggetti, ReportPreparato& esito)
        : m_oggetti(oggetti), m_esito(esito), m_oggi(Oggi().toString(QStringLiteral("dd/MM/yyyy")))
    {
        const QSizeF carta = esito.carta;
        m_altezza = carta.height() - esito.margini.top() - esito.margini.bottom();
        m_esito.pagine.emplace_back();
    }

    void SenzaBande()
    {
        // Without bands, everything lands whole on the first page at its own position, with no
        // page breaks, even past the page's end.
        for (const OggettoReport* o : m_oggetti)
            Colloca(*o, -kInfinito, kInfinito, 0);
    }

    void Banda(const BandaReport& b)
    {
        // Only objects naming this band take part.
        std::vector<const OggettoReport*> suoi;
        for (const OggettoReport* o : m_oggetti)
            if (o->Banda() == b.Nome())
                suoi.push_back(o);
        const double h = b.Altezza();

        // A band that fits in the space left, or one that may not be split, is placed whole at the
        // current position.
        if (h <= m_altezza - m_y + kEps || !b.Divisibile()) {
            // It moves to a fresh page only when the current page already holds something; on an
            // empty page, a band taller than the page runs past its end.
            if (h > m_altezza - m_y + kEps && m_y > kEps)
                NuovaPagina();
            for (const OggettoReport* o : suoi)
                Colloca(*o, -kInfinito, kInfinito, m_y);
            m_y += h;
            return;
        }

        const std::vector<Blocco> blocchi = Blocchi(suoi, h);
        double inizio = -kInfinito;   // what belongs to this page's slice starts here
        double cursore = 0;           // the band's height already printed on earlier pages
        for (;;) {
            // Example: page 250 mm, 200 used, band 120 mm. fine is 50, and a line from 48 to 53
            // straddles it, so the cut rises to 48. On the next page the rest goes at dy −48, and
            // the position ends at 72.
            const double fine = cursore + m_altezza - m_y;
            if (h <= fine + kEps) {
                for (const OggettoReport* o : suoi)
                    Colloca(*o, inizio, kInfinito, m_y - cursore);
                m_y += h - cursore;
                return;
            }
            // The cut rises to the earliest top among blocks starting in this slice and crossing
            // its end, so no line or whole object is split.
            double taglio = fine;
            for (const Blocco& bl : blocchi)
                if (bl.alto >= cursore - kEps && bl.alto < fine - kEps && bl.basso > fine + kEps)
                    taglio = std::min(taglio, bl.alto);
            if (taglio <= cursore + kEps) {
                // Nothing fits below what this page already holds: start afresh; on an empty
                // page a block taller than the page is cut where the page ends.
                if (m_y > kEps) {
                    NuovaPagina();
                    continue;
                }
                taglio = fine;
            }
            for (const OggettoReport* o : suoi)
                Colloca(*o, inizio, taglio, m_y - cursore);
            // The test looks only at blocks, so band space below the cut that holds no line or
            // object is not carried over.
            const bool resta = std::any_of(blocchi.begin(), blocchi.end(),
                                           [&](const Blocco& bl) { return bl.alto >= taglio - kEps; });
            if (!resta) {
                // Only blank space is left of the band: it ends with this page.
                m_y = m_altezza;
                return;
            }
            NuovaPagina();
            // The next slice starts at the cut: dy = m_y − cursore then lifts that band coordinate
            // to the top of the new page.
            inizio = cursore = taglio;
        }
    }

private:
    void NuovaPagina()
    {
        m_esito.pagine.emplace_back();
        m_y = 0;
    }

    QStringList Righe(const OggettoReport& o) const
    {
        // Only texts reach here; [DATE] is replaced in a copy, so the template's own lines stay as
        // written.
        QStringList righe = static_cast<const TestoReport&>(o).Righe();
        if (o.Aspetto().espressioni)
            for (QString& r : righe)
                r.replace(QLatin1String("[DATE]"), m_oggi);
        return righe;
    }

    std::vector<Blocco> Blocchi(const std::vector<const OggettoReport*>& oggetti, double altezzaBanda) const
    {
        std::vector<Blocco> r;
        for (const OggettoReport* o : oggetti) {
            if (o->Tipo() != TipoOggetto::Testo) {
                r.push_back({o->Posizione().top(), o->Posizione().bottom()});
                continue;
            }
            // Blocks count the template's lines, not the date-filled copy; the replacement adds no
            // line break, so both counts agree with Colloca.
            const int n = int(static_cast<const TestoReport*>(o)->Righe().size());
            const double passo = Interlinea(o->Aspetto());
            const double y0 = PrimaRiga(*o, n);
            // Lines whose top falls at or below the band's bottom give no block, so they never
            // force a cut.
            for (int i = 0; i < n && y0 + i * passo < altezzaBanda; ++i)
                r.push_back({y0 + i * passo, y0 + (i + 1) * passo});
        }
        return r;
    }

    // Places the part of an object that lies in [inizio, fine) of its band (or page),
    // moved down by dy onto the current page.
    void Colloca(const OggettoReport& o, double inizio, double fine, double dy)
    {
        const QRectF r = o.Posizione();
        // An object starts in a slice when its top lies in [inizio, fine).
        const bool cominciaQui = r.top() >= inizio - kEps && r.top() < fine - kEps;
        VoceReport v;
        v.tipo = o.Tipo();
        v.nome = o.Nome();
        v.aspetto = o.Aspetto();

        if (o.Tipo() != TipoOggetto::Testo) {
            // Pictures, lines and rectangles are never split: each appears whole, on the one page
            // where its top falls.
            if (!cominciaQui)
                return;
            v.rettangolo = r.translated(0, dy);
            if (o.Tipo() == TipoOggetto::Immagine) {
                const auto& immagine = static_cast<const ImmagineReport&>(o);
                v.bitmap = Ridotta(immagine.Bitmap(), r.size());
                v.risorsa = immagine.Risorsa();
            }
            m_esito.pagine.back().voci.push_back(v);
            return;
        }

        const QStringList righe = Righe(o);
        const double passo = Interlinea(o.Aspetto());
        const double y0 = PrimaRiga(o, int(righe.size()));
        // The text's rectangle is clipped to the slice; basso never rises above alto, so a text
        // ending before the slice gets zero height.
        const double alto = std::max(r.top(), inizio);
        const double basso = std::max(alto, std::min(r.bottom(), fine));
        double primaQui = 0;
        for (int i = 0; i < righe.size(); ++i) {
            const double y = y0 + i * passo;
            // A line belongs to the slice holding its top, the same rule the cuts follow, so it
            // prints on one page only.
            if (y >= inizio - kEps && y < fine - kEps) {
                if (v.righe.isEmpty())
                    primaQui = y;
                v.righe << righe[i];
            }
        }
        // A slice is skipped only when it has none of the text's lines, no top and no height of
        // it; a slice crossing a text's frame without lines still gets an item.
        if (v.righe.isEmpty() && !cominciaQui && basso - alto <= kEps)
            return;
        v.rettangolo = QRectF(r.left(), alto + dy, r.width(), basso - alto);
        // Measured from the clipped top, so the first line drawn keeps its place in the band.
        v.primaRiga = v.righe.isEmpty() ? 0 : primaQui - alto;
        v.interlinea = passo;
        m_esito.pagine.back().voci.push_back(v);
    }

    // Both refer to the caller's objects, which must outlive the paginator.
    const std::vector<const OggettoReport*>& m_oggetti;
    ReportPreparato& m_esito;
    QString m_oggi;
    double m_altezza = 0;
    // Height already used on the current page, from the top of the printable area.
    double m_y = 0;
};

}  // namespace

ReportPreparato Report::Prepara() const
{
    ReportPreparato esito;
    esito.nome = m_nome;
    esito.formato = m_formato;
    esito.orientamento = m_orientamento;
    const QSizeF carta = m_formato.size(QPageSize::Millimeter);
    // Landscape swaps the page size's sides: A4's 210 × 297 mm becomes 297 × 210.
    esito.carta = m_orientamento == Orientamento::Verticale ? carta : carta.transposed();
    esito.margini = m_margini;

    std::vector<const OggettoReport*> oggetti;
    for (const auto& o : m_oggetti)
        oggetti.push_back(o.get());
    Impaginatore impagina(oggetti, esito);
    if (m_bande.empty())
        impagina.SenzaBande();
    for (const BandaReport& b : m_bande)
        impagina.Banda(b);
    return esito;
}
