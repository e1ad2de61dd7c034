#pragma once
// The report engine: templates read from reports/*.rep, filled by name, laid out
// into pages, then printed, previewed or written as PDF through one painter routine.
// Every measure is in millimetres; the list windows count in report units (MmDaUnita).
#include <QColor>
#include <QFont>
#include <QImage>
#include <QMarginsF>
#include <QPageSize>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class QPainter;
class QWidget;

// A report unit is a pixel at 96 per inch.
constexpr double kMmPerUnita = 25.4 / 96;
constexpr double MmDaUnita(double unita) { return unita * kMmPerUnita; }

enum class Orientamento { Verticale, Orizzontale };
enum class TipoOggetto { Testo, Immagine, Linea, Rettangolo };
enum class TipoBanda { Titolo, Dati, Piede };

// The look of an object as its template draws it.
struct AspettoReport {
    QFont carattere;
    QColor colore = Qt::black;           // text, line or border; invalid: no border
    QColor sfondo;                       // fill; invalid: none
    Qt::Alignment allineamento = Qt::AlignLeft | Qt::AlignTop;
    double interlinea = 0;               // from the top of a line to the next; 0: from the font size
    double spessore = kMmPerUnita;       // lines and borders
    bool espressioni = false;            // "[DATE]" becomes the print date; off: printed as written
};

class OggettoReport {
public:
    OggettoReport(TipoOggetto tipo, const QString& nome, const QString& banda, const QRectF& posizione,
                  const AspettoReport& aspetto);
    virtual ~OggettoReport() = default;

    TipoOggetto Tipo() const { return m_tipo; }
    const QString& Nome() const { return m_nome; }
    const QString& Banda() const { return m_banda; }   // empty: lies directly on the page
    QRectF Posizione() const { return m_posizione; }    // from the top left of its band or of the printable area
    const AspettoReport& Aspetto() const { return m_aspetto; }

    void ImpostaAltezza(double mm);

private:
    TipoOggetto m_tipo;
    QString m_nome, m_banda;
    QRectF m_posizione;
    AspettoReport m_aspetto;
};

// A text never wraps: each of its lines prints on one line, cut at the object's edges.
class TestoReport : public OggettoReport {
public:
    using OggettoReport::OggettoReport;

    void ImpostaTesto(const QString& testo);   // CR LF, LF or CR start a new line
    void Svuota() { m_righe.clear(); }
    void AggiungiRiga(const QString& riga) { m_righe << riga; }
    const QStringList& Righe() const { return m_righe; }

private:
    QStringList m_righe;
};

// A picture scaled into its frame with its proportions kept, centred: the one stored
// in the template (an SVG or bitmap resource) until a bitmap is given at run time.
class ImmagineReport : public OggettoReport {
public:
    using OggettoReport::OggettoReport;

    void ImpostaImmagine(const QImage& bitmap) { m_bitmap = bitmap; m_risorsa.clear(); }
    void ImpostaRisorsa(const QString& risorsa) { m_risorsa = risorsa; m_bitmap = QImage(); }
    const QImage& Bitmap() const { return m_bitmap; }
    const QString& Risorsa() const { return m_risorsa; }

private:
    QImage m_bitmap;
    QString m_risorsa;
};

// A band spans the printable width. The title prints once at the top of the first page,
// the data band once after it (split across pages line by line when divisible), the footer after that.
class BandaReport {
public:
    BandaReport(const QString& nome, TipoBanda tipo, double altezza, bool divisibile)
        : m_nome(nome), m_tipo(tipo), m_altezza(altezza), m_divisibile(divisibile) {}

    const QString& Nome() const { return m_nome; }
    TipoBanda Tipo() const { return m_tipo; }
    double Altezza() const { return m_altezza; }
    bool Divisibile() const { return m_divisibile; }
    void ImpostaAltezza(double mm) { m_altezza = mm; }

private:
    QString m_nome;
    TipoBanda m_tipo;
    double m_altezza;
    bool m_divisibile;
};

// One thing a prepared page draws, in millimetres from the top left of the printable area.
struct VoceReport {
    TipoOggetto tipo = TipoOggetto::Testo;
    QString nome;
    QRectF rettangolo;           // a line runs from its top left to its bottom right
    QStringList righe;           // texts: the lines drawn here, expressions already worked out
    double primaRiga = 0;        // texts: top of the first line, from the top of the rectangle
    double interlinea = 0;
    AspettoReport aspetto;
    QImage bitmap;               // pictures: the run-time bitmap, or else
    QString risorsa;             // the stored picture
};

struct PaginaPreparata {
    std::vector<VoceReport> voci;

    // The first item of that name on this page, or null.
    const VoceReport* Voce(const QString& nome) const;
};

// A report laid out into pages, ready for any output.
struct ReportPreparato {
    QString nome;                // also the title of the print job
    QPageSize formato;
    Orientamento orientamento = Orientamento::Verticale;
    QSizeF carta;                // as oriented
    QMarginsF margini;
    std::vector<PaginaPreparata> pagine;

    // The print dialog first (default printer), then the pages chosen there.
    void Stampa(QWidget* proprietario) const;
    // The preview window, modal; it can print.
    void Anteprima(QWidget* proprietario) const;
    // Writes the file with no question, replacing one already there; the earlier file stays whole
    // when writing fails. Streams are not compressed. Throws ErroreFile.
    void EsportaPdf(const QString& percorso, const QString& titoloESoggetto) const;

    // Draws a page with the paper's top left corner at `origine` (device pixels).
    void Disegna(QPainter& p, int pagina, QPointF origine, double pxPerMm) const;
};

class Report {
public:
    // Reads a template: a resource ":/reports/<name>.rep" or a file. Throws std::runtime_error.
    static Report Carica(const QString& risorsa);

    Report(Report&&) = default;
    Report& operator=(Report&&) = default;

    const QString& Nome() const { return m_nome; }

    // Objects and bands found by name; a missing one, or one of another kind, throws std::runtime_error.
    OggettoReport* Oggetto(const QString& nome);
    TestoReport* Testo(const QString& nome);
    ImmagineReport* Immagine(const QString& nome);
    BandaReport* Banda(const QString& nome);

    void ImpostaOrientamento(Orientamento o) { m_orientamento = o; }
    Orientamento OrientamentoPagina() const { return m_orientamento; }

    // Lays the report out afresh; "[DATE]" takes today's date.
    ReportPreparato Prepara() const;

private:
    friend class LettoreModello;
    Report() = default;

    QString m_nome;
    QString m_pagina;
    QPageSize m_formato{QPageSize::A4};
    Orientamento m_orientamento = Orientamento::Verticale;
    QMarginsF m_margini;
    std::vector<BandaReport> m_bande;                      // in print order
    std::vector<std::unique_ptr<OggettoReport>> m_oggetti;
};

// With the test seams on: what was printed, previewed or written as PDF, in order.
struct StampaRegistrata {
    QString tipo;                // "stampa", "anteprima" or "pdf"
    QString percorso;            // "pdf" only
    ReportPreparato report;
};
std::vector<StampaRegistrata>& StampeRegistrate();
