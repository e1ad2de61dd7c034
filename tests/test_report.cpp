/*
 * Checks the report engine from template to output. Report::Carica reads a .rep template,
 * SchedaCompilata and ElencoCompilato fill it as the windows do, and Prepara lays the objects out
 * as ReportPreparato pages of named VoceReport entries. Those pages are then inspected by name,
 * painted into an image through Foglio, or sent to print, preview and PDF. Every fixture clears
 * StampeRegistrate before and after each test, so each test counts only its own print records. The
 * PDF tests run the external pdfinfo and pdftotext tools through Esegui and check their text
 * output.
 */
#include "Banco.h"

#include "platform/AnteprimaReport.h"
#include "platform/ErroreFile.h"
#include "platform/Report.h"

#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QPushButton>

namespace {

// Both templates are read from the Qt resource system (the leading colon), so the resources must
// be built into the test binary.
const QString kScheda = QStringLiteral(":/reports/Clienti_repScheda.rep");
const QString kElenco = QStringLiteral(":/reports/TrovaClienti_repElenco.rep");

// Colours compared with prepared objects and painted pixels; kBianco is also the blank-paper
// colour that Foglio::Vuoto tests against.
const QColor kBianco(0xFF, 0xFF, 0xFF);
const QColor kArancioScuro(0xFF, 0x8C, 0x00);
const QColor kVerdeAcqua(0x00, 0x80, 0x80);
const QColor kGrigioArdesia(0x70, 0x80, 0x90);

class ReportBanco : public Banco {
protected:
    void SetUp() override
    {
        // The base setup runs first and the record is cleared after it, so the print counts
        // checked in ReportUscite start from zero.
        Banco::SetUp();
        StampeRegistrate().clear();
    }
    void TearDown() override
    {
        // Cleared before the base teardown so no print record carries over into the next test.
        StampeRegistrate().clear();
        Banco::TearDown();
    }
};

using ReportModelli = ReportBanco;
using ReportScheda = ReportBanco;
using ReportElenco = ReportBanco;
using ReportUscite = ReportBanco;

// Pads to two digits so names match the template: DueCifre(7) gives "07", making "txtCampo07".
QString DueCifre(int k) { return QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0')); }

// The customer card as the customer window fills it.
Report SchedaCompilata(const QString& titolo = QStringLiteral("SCHEDA ANAGRAFICA CLIENTE"))
{
    Report r = Report::Carica(kScheda);
    r.ImpostaOrientamento(Orientamento::Verticale);
    r.Testo("txtTitolo")->ImpostaTesto(titolo);
    // Every pair is filled so that none of the template's own placeholder text survives; the card
    // layout test checks for any that remains.
    for (int k = 1; k <= 24; ++k) {
        r.Testo("titCampo" + DueCifre(k))->ImpostaTesto(QStringLiteral("Etichetta %1:").arg(k));
        r.Testo("txtCampo" + DueCifre(k))->ImpostaTesto(QStringLiteral("Valore %1").arg(k));
    }
    // Overwrites the generic text of the first and last pairs; the trailing space in "Rossi " is
    // kept and later compared exactly.
    r.Testo("titCampo01")->ImpostaTesto(QStringLiteral("Cognome e nome:"));
    r.Testo("txtCampo01")->ImpostaTesto(QStringLiteral("Rossi "));
    r.Testo("titCampo24")->ImpostaTesto(QStringLiteral("Note:"));
    r.Testo("txtCalce")->ImpostaTesto(QStringLiteral("Stampa eseguita in data 03/02/2025 alle ore 10:11:12"));
    return r;
}

// The list print as every list window fills it: the heights in report units.
Report ElencoCompilato(const QString& titolo, const QStringList& righe)
{
    Report r = Report::Carica(kElenco);
    r.Testo("txtTitolo")->ImpostaTesto(titolo);
    TestoReport* corpo = r.Testo("txtRiepilogo");
    // Removes the template's own lines before the rows are appended.
    corpo->Svuota();
    for (const QString& riga : righe)
        corpo->AggiungiRiga(riga);
    // The box height grows with the row count: n rows times 12.822 report units, converted to
    // millimetres. With no rows the height is zero.
    corpo->ImpostaAltezza(MmDaUnita(righe.size() * 12.822));
    // The data band is the box height plus 10 report units, so an empty list still leaves a band
    // of MmDaUnita(10), which the empty-list test uses to place the footer.
    r.Banda("MasterData")->ImpostaAltezza(corpo->Posizione().height() + MmDaUnita(10));
    return r;
}

// Builds n rows such as "001  Cliente numero 001". Both %1 markers take the same number, padded to
// three digits, so row 200 reads "200  Cliente numero 200".
QStringList RigheNumerate(int n)
{
    QStringList r;
    for (int i = 1; i <= n; ++i)
        r << QStringLiteral("%1  Cliente numero %1").arg(i, 3, 10, QLatin1Char('0'));
    return r;
}

// Compares each edge and size separately within 1e-6 mm, so a failure names the object and the
// coordinate that differs.
void AttesoRettangolo(const QRectF& r, const QRectF& atteso, const QString& nome)
{
    EXPECT_NEAR(r.left(), atteso.left(), 1e-6) << nome.toStdString();
    EXPECT_NEAR(r.top(), atteso.top(), 1e-6) << nome.toStdString();
    EXPECT_NEAR(r.width(), atteso.width(), 1e-6) << nome.toStdString();
    EXPECT_NEAR(r.height(), atteso.height(), 1e-6) << nome.toStdString();
}

// A page painted as the printer would, at a low resolution; read by millimetres of paper.
struct Foglio {
    QImage immagine;
    double pxPerMm;

    // pxPerMm is dpi / 25.4. At the default 150 dpi one millimetre is about 5.9 pixels, and an A4
    // portrait sheet of 210 x 297 mm becomes 1240 x 1754 pixels.
    Foglio(const ReportPreparato& r, int pagina, double dpi = 150) : pxPerMm(dpi / 25.4)
    {
        immagine = QImage((r.carta * pxPerMm).toSize(), QImage::Format_RGB32);
        // The image resolution matches pxPerMm, so fonts sized in points are drawn at the same
        // scale as the millimetre geometry.
        immagine.setDotsPerMeterX(int(dpi / 0.0254));
        immagine.setDotsPerMeterY(int(dpi / 0.0254));
        // The sheet starts white, so Vuoto can treat any other pixel as painted.
        immagine.fill(Qt::white);
        QPainter p(&immagine);
        // Draws the page at the image's top-left corner, so positions are in paper millimetres.
        // This is why tests add the 10 mm margin to the prepared coordinates.
        r.Disegna(p, pagina, QPointF(0, 0), pxPerMm);
    }

    // Millimetres are truncated to a pixel index: at 150 dpi, x = 197 mm is pixel int(1163.4) =
    // 1163.
    QColor Punto(double x, double y) const { return immagine.pixelColor(int(x * pxPerMm), int(y * pxPerMm)); }

    // Whether anything but white is painted in a rectangle of paper.
    bool Vuoto(const QRectF& mm) const
    {
        // Scans from the truncated top-left corner up to, but not including, the truncated
        // bottom-right corner. It stops at the first non-white pixel, so true means the rectangle
        // is blank.
        for (int y = int(mm.top() * pxPerMm); y < int(mm.bottom() * pxPerMm); ++y)
            for (int x = int(mm.left() * pxPerMm); x < int(mm.right() * pxPerMm); ++x)
                if (immagine.pixelColor(x, y) != kBianco)
                    return false;
        return true;
    }
};

bool Vicino(const QColor& a, const QColor& b)
{
    // Each channel may differ by less than 8, which absorbs antialiasing and colour rounding;
    // alpha is not compared.
    return std::abs(a.red() - b.red()) < 8 && std::abs(a.green() - b.green()) < 8 && std::abs(a.blue() - b.blue()) < 8;
}

QString Esegui(const QString& programma, const QStringList& argomenti)
{
    QProcess p;
    p.start(programma, argomenti);
    // A start failure, a run longer than 30 seconds or a non-zero exit records a failure. The test
    // still goes on with whatever output there is, so its later checks print the tool's text.
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        ADD_FAILURE() << programma.toStdString() << " failed: " << p.readAllStandardError().toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

QByteArray Leggi(const QString& percorso)
{
    QFile f(percorso);
    // An unreadable file gives an empty array, which makes the following PDF checks fail instead
    // of throwing.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

TEST_F(ReportModelli, BothTemplatesLoadWithEveryObjectTheWindowsFillByName)
{
    struct Caso {
        QString risorsa, nome;
        QStringList testi, immagini, linee, bande;
    };
    QStringList righeScheda;
    // Builds the 48 names titCampo01..titCampo24 and txtCampo01..txtCampo24 that the card must
    // contain.
    for (int k = 1; k <= 24; ++k)
        righeScheda << "titCampo" + DueCifre(k) << "txtCampo" + DueCifre(k);
    const Caso casi[] = {
        {kScheda, "Scheda informativa", QStringList{"txtTitolo", "txtCalce"} + righeScheda, {"imgLogo"},
         {"linSepara01", "linSepara02"}, {}},
        {kElenco, "Riepilogo dati", {"txtTitolo", "txtRiepilogo", "txtPagina"}, {}, {},
         {"ReportTitle", "MasterData", "Footer"}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.risorsa.toStdString());
        Report r = Report::Carica(c.risorsa);
        EXPECT_EQ(r.Nome(), c.nome);
        for (const QString& n : c.testi)
            EXPECT_NO_THROW(r.Testo(n)) << n.toStdString();
        for (const QString& n : c.immagini)
            EXPECT_NO_THROW(r.Immagine(n)) << n.toStdString();
        for (const QString& n : c.linee)
            EXPECT_EQ(r.Oggetto(n)->Tipo(), TipoOggetto::Linea) << n.toStdString();
        for (const QString& n : c.bande)
            EXPECT_NO_THROW(r.Banda(n)) << n.toStdString();
        // An unknown name throws runtime_error instead of returning null.
        EXPECT_THROW(r.Testo("txtInesistente"), std::runtime_error);
    }
    Report scheda = Report::Carica(kScheda);
    // Asking for a text under an image's name also throws: a lookup checks the kind of object as
    // well as the name.
    EXPECT_THROW(scheda.Testo("imgLogo"), std::runtime_error);
    // Loaded but not filled, the template holds its own placeholder text, the same text the card
    // layout test requires to be gone after SchedaCompilata.
    EXPECT_EQ(scheda.Testo("txtCampo24")->Righe(), QStringList{"Campo 24"});
    EXPECT_EQ(scheda.Testo("txtCalce")->Righe(), QStringList{"Termine scheda"});
    EXPECT_TRUE(QFile::exists(scheda.Immagine("imgLogo")->Risorsa()));
}

TEST_F(ReportModelli, AMistakeInATemplateIsRefusedWithItsLine)
{
    const QString pagina = "[Report]\nnome = Prova\n[Page1]\ntipo = pagina\nformato = A4\n"
                           "orientamento = verticale\nmargini = 10\n";
    struct Caso {
        QString testo;
        QString atteso;
    };
    const Caso casi[] = {
        {pagina + "[txtA]\ntipo = testo\nposizione = 1; 2; 3; 4\ncolour = #FFFFFF\n", "riga 11"},
        {pagina + "[txtA]\ntipo = memo\nposizione = 1; 2; 3; 4\n", "riga 9"},
        {pagina + "[txtA]\ntipo = testo\nposizione = 1; 2; tre; 4\n", "riga 10"},
        {pagina + "[txtA]\ntipo = testo\nposizione = 1; 2; 3; 4\nallineamento = centrato\n", "riga 11"},
        {pagina + "[txtA]\ntipo = testo\nposizione = 1; 2; 3; 4\nripeti = 3\npasso = 5\n", "riga 11"},
        {pagina + "[Titolo]\ntipo = titolo\naltezza = 8\n[txtA]\ntipo = testo\nposizione = 1; 2; 3; 4\n", "riga 11"},
        {pagina + "[txtA]\ntipo = testo\nposizione = 1; 2; 3; 4\n[txtA]\ntipo = linea\nposizione = 1; 2; 3; 0\n",
         "riga 11"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.testo.toStdString());
        // Every case rewrites the same file with Truncate, so no text from an earlier case is left
        // over.
        QFile f(Percorso("prova.rep"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.testo.toUtf8());
        f.close();
        try {
            Report::Carica(f.fileName());
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& e) {
            // Only the line reference is checked, not the rest of the message.
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(c.atteso)) << e.what();
        }
    }
}

TEST_F(ReportScheda, TheFilledCardPrintsEveryObjectAtItsPlaceWithItsLook)
{
    const ReportPreparato r = SchedaCompilata().Prepara();
    ASSERT_EQ(r.pagine.size(), 1u);
    EXPECT_EQ(r.nome, "Scheda informativa");
    EXPECT_NEAR(r.carta.width(), 210, 0.1);
    EXPECT_NEAR(r.carta.height(), 297, 0.1);
    EXPECT_EQ(r.margini, QMarginsF(10, 10, 10, 10));
    const PaginaPreparata& p = r.pagine[0];
    // 53 entries: 24 label and value pairs, plus the title, the footer, the logo and the two
    // separator lines.
    EXPECT_EQ(p.voci.size(), 53u);

    struct Caso {
        QString nome;
        QRectF rettangolo;
        QString carattere;
        double punti;
        QColor colore, sfondo;
        Qt::Alignment allineamento;
        QStringList righe;
    };
    const Qt::Alignment centro = Qt::AlignHCenter | Qt::AlignVCenter;
    const Qt::Alignment sinistra = Qt::AlignLeft | Qt::AlignVCenter;
    // Rectangles are relative to the printable area. Fields are 10 mm apart, so field 07 sits at
    // 24 + 6 × 10 = 84 and field 24 at 24 + 23 × 10 = 254.
    const Caso casi[] = {
        {"txtTitolo", {23, 3, 165, 9}, "Arial", 16, kBianco, kArancioScuro, centro, {"SCHEDA ANAGRAFICA CLIENTE"}},
        {"titCampo01", {3, 24, 52, 6}, "Arial", 9, kBianco, kVerdeAcqua, sinistra, {"Cognome e nome:"}},
        {"txtCampo01", {60, 24, 128, 6}, "Arial", 10, Qt::black, QColor(), sinistra, {"Rossi "}},
        {"titCampo07", {3, 84, 52, 6}, "Arial", 9, kBianco, kVerdeAcqua, sinistra, {"Etichetta 7:"}},
        {"txtCampo07", {60, 84, 128, 6}, "Arial", 10, Qt::black, QColor(), sinistra, {"Valore 7"}},
        {"titCampo24", {3, 254, 52, 6}, "Arial", 9, kBianco, kVerdeAcqua, sinistra, {"Note:"}},
        {"txtCampo24", {60, 254, 128, 6}, "Arial", 10, Qt::black, QColor(), sinistra, {"Valore 24"}},
        {"txtCalce", {3, 269, 185, 6}, "Arial", 10, kBianco, kArancioScuro, centro,
         {"Stampa eseguita in data 03/02/2025 alle ore 10:11:12"}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome.toStdString());
        const VoceReport* v = p.Voce(c.nome);
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->tipo, TipoOggetto::Testo);
        AttesoRettangolo(v->rettangolo, c.rettangolo, c.nome);
        EXPECT_EQ(v->aspetto.carattere.family(), c.carattere);
        EXPECT_EQ(v->aspetto.carattere.pointSizeF(), c.punti);
        EXPECT_FALSE(v->aspetto.carattere.bold());
        EXPECT_EQ(v->aspetto.colore, c.colore);
        EXPECT_EQ(v->aspetto.sfondo, c.sfondo);
        EXPECT_EQ(v->aspetto.allineamento, c.allineamento);
        EXPECT_FALSE(v->aspetto.espressioni);
        EXPECT_EQ(v->righe, c.righe);
        // One line, centred in the box.
        EXPECT_NEAR(v->primaRiga * 2 + v->interlinea, c.rettangolo.height(), 1e-6);
    }

    const VoceReport* logo = p.Voce("imgLogo");
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->tipo, TipoOggetto::Immagine);
    AttesoRettangolo(logo->rettangolo, {3, 3, 17, 13}, "imgLogo");
    EXPECT_EQ(logo->risorsa, ":/reports/immagini/cartella.svg");
    // The separators have zero height, meaning horizontal lines across the given width.
    for (const auto& [nome, rettangolo] : {std::pair<QString, QRectF>{"linSepara01", {23, 16, 165, 0}},
                                           std::pair<QString, QRectF>{"linSepara02", {3, 265, 185, 0}}}) {
        const VoceReport* linea = p.Voce(nome);
        ASSERT_NE(linea, nullptr);
        EXPECT_EQ(linea->tipo, TipoOggetto::Linea);
        AttesoRettangolo(linea->rettangolo, rettangolo, nome);
    }
    // No template placeholder may reach the prepared page. This holds only if SchedaCompilata
    // overwrote every text.
    for (const VoceReport& v : p.voci)
        for (const QString& riga : v.righe)
            EXPECT_FALSE(riga.startsWith("Campo") || riga == "Titolo Scheda" || riga == "Termine scheda") << riga.toStdString();
}

TEST_F(ReportScheda, ThePaintedCardShowsItsColoursAndCutsAWideValueAtItsBox)
{
    Report scheda = SchedaCompilata();
    // 300 W characters are far wider than the 128 mm value box.
    scheda.Testo("txtCampo01")->ImpostaTesto(QString(300, QLatin1Char('W')));
    scheda.Testo("txtCampo02")->ImpostaTesto(QString());
    const ReportPreparato r = scheda.Prepara();
    // The overflowing value stays on a single line: it is cut at its box, not wrapped.
    EXPECT_EQ(r.pagine[0].Voce("txtCampo01")->righe.size(), 1);

    // Paper coordinates: the printable area starts 10 mm in.
    const Foglio f(r, 0);
    // Each probe lies just inside its box. The title spans 23 to 188 mm across, so 187 is its last
    // millimetre.
    EXPECT_TRUE(Vicino(f.Punto(10 + 187, 10 + 4), kArancioScuro));      // title bar, right end
    EXPECT_TRUE(Vicino(f.Punto(10 + 54, 10 + 24.5), kVerdeAcqua));      // first label, right end
    EXPECT_TRUE(Vicino(f.Punto(10 + 4, 10 + 274.5), kArancioScuro));    // footer, left end
    EXPECT_FALSE(f.Vuoto({10 + 3, 10 + 3, 17, 13}));                    // the folder picture
    EXPECT_FALSE(f.Vuoto({10 + 60, 10 + 24, 128, 6}));                  // the wide value
    // 188.2 is just past the value box's right edge at 60 + 128 = 188 mm; the strip runs to 209.2
    // mm of paper, near the 210 mm edge.
    EXPECT_TRUE(f.Vuoto({10 + 188.2, 10 + 24, 11, 6}));                  // nothing beyond its box
    // The strip starts just below the box bottom at 30 and reaches 43.8, across the second value
    // box at 34 to 40. That is why txtCampo02 was emptied: a wrapped second line would land there.
    EXPECT_TRUE(f.Vuoto({10 + 60, 10 + 30.2, 128, 13.6}));               // no second line below it
}

TEST_F(ReportScheda, APictureGivenAtRunTimeReplacesTheStoredOneKeepingItsProportions)
{
    Report scheda = SchedaCompilata();
    // A 40 × 20 image, so the ratio is 2:1.
    QImage rosso(40, 20, QImage::Format_RGB32);
    rosso.fill(Qt::red);
    scheda.Immagine("imgLogo")->ImpostaImmagine(rosso);
    const ReportPreparato r = scheda.Prepara();
    const VoceReport* logo = r.pagine[0].Voce("imgLogo");
    EXPECT_EQ(logo->bitmap, rosso);
    // A picture given at run time clears the stored resource path.
    EXPECT_TRUE(logo->risorsa.isEmpty());

    // 17 x 13 mm frame, 2:1 picture: 17 x 8.5 mm centred, blank above and below.
    const Foglio f(r, 0, 200);
    // The centre of the frame, 8.5 mm across and 6.5 mm down from its corner.
    EXPECT_TRUE(Vicino(f.Punto(10 + 3 + 8.5, 10 + 3 + 6.5), Qt::red));
    // The 8.5 mm picture leaves 13 − 8.5 = 4.5 mm, that is 2.25 mm above and below. A point 2.5 mm
    // down and 0.3 mm in from the left edge is therefore just inside it.
    EXPECT_TRUE(Vicino(f.Punto(10 + 3.3, 10 + 3 + 2.5), Qt::red));
    // The top 2 mm lies inside the 2.25 mm gap.
    EXPECT_TRUE(f.Vuoto({10 + 3, 10 + 3, 17, 2}));
    // Rows 11 to 13 mm of the frame, below the picture's end at 10.75 mm.
    EXPECT_TRUE(f.Vuoto({10 + 3, 10 + 3 + 11, 17, 2}));
}

TEST_F(ReportElenco, BracketsPrintAsWrittenAndOnlyTheListFooterDateIsWorkedOut)
{
    // Today's date in the form the list footer prints.
    const QString oggi = QDate::currentDate().toString("dd/MM/yyyy");

    Report scheda = SchedaCompilata();
    scheda.Testo("txtCampo05")->ImpostaTesto("[DATE] [Cognome] [");
    const ReportPreparato s = scheda.Prepara();
    // On the card, every bracketed word, including an unclosed bracket, stays exactly as typed.
    EXPECT_EQ(s.pagine[0].Voce("txtCampo05")->righe, QStringList{"[DATE] [Cognome] ["});

    const ReportPreparato e =
        ElencoCompilato("Riepilogo [DATE]", {"Rossi Mario  Note: [DATE] [x]", "Bianchi"}).Prepara();
    ASSERT_EQ(e.pagine.size(), 1u);
    EXPECT_EQ(e.pagine[0].Voce("txtTitolo")->righe, QStringList{"Riepilogo [DATE]"});
    EXPECT_EQ(e.pagine[0].Voce("txtRiepilogo")->righe, (QStringList{"Rossi Mario  Note: [DATE] [x]", "Bianchi"}));
    // The footer is the only object whose text carries today's date; the bracketed text in the
    // title and the body stays literal.
    EXPECT_EQ(e.pagine[0].Voce("txtPagina")->righe, QStringList{"Stampa eseguita in data " + oggi});
}

TEST_F(ReportElenco, AnEmptyListPrintsTheTitleAndTheFooterOnly)
{
    const ReportPreparato r = ElencoCompilato("Riepilogo clienti", {}).Prepara();
    ASSERT_EQ(r.pagine.size(), 1u);
    // The list template is landscape A4, 297 by 210 mm, unlike the portrait card.
    EXPECT_NEAR(r.carta.width(), 297, 0.1);
    EXPECT_NEAR(r.carta.height(), 210, 0.1);
    const PaginaPreparata& p = r.pagine[0];

    const VoceReport* titolo = p.Voce("txtTitolo");
    ASSERT_NE(titolo, nullptr);
    AttesoRettangolo(titolo->rettangolo, {2, 1, 273, 5}, "txtTitolo");
    EXPECT_EQ(titolo->righe, QStringList{"Riepilogo clienti"});
    EXPECT_EQ(titolo->aspetto.carattere.family(), "Verdana");
    EXPECT_EQ(titolo->aspetto.carattere.pointSizeF(), 9);
    EXPECT_TRUE(titolo->aspetto.carattere.bold());
    EXPECT_EQ(titolo->aspetto.colore, kBianco);
    EXPECT_EQ(titolo->aspetto.sfondo, kGrigioArdesia);

    // The body entry may be present without rows or absent altogether; the loop checks only that
    // no entry carries text.
    for (const VoceReport& v : p.voci)
        if (v.nome == "txtRiepilogo")
            EXPECT_TRUE(v.righe.isEmpty());

    // Title band 8, the empty data band 10 report units, then the footer.
    const VoceReport* piede = p.Voce("txtPagina");
    ASSERT_NE(piede, nullptr);
    // The footer top is the 8 mm title band plus the MmDaUnita(10) empty data band plus a further
    // 2 mm, the same minimum gap the paging test requires after the last row.
    AttesoRettangolo(piede->rettangolo, {3, 8 + MmDaUnita(10) + 2, 272, 5}, "txtPagina");
    EXPECT_EQ(piede->aspetto.carattere.family(), "Verdana");
    EXPECT_EQ(piede->aspetto.carattere.pointSizeF(), 8);
    EXPECT_TRUE(piede->aspetto.carattere.bold());
    EXPECT_EQ(piede->aspetto.sfondo, kGrigioArdesia);
}

TEST_F(ReportElenco, AListRunsOverAsManyLandscapePagesAsItsLinesNeedWithTitleFirstAndFooterLast)
{
    struct Caso {
        int righe;
        size_t pagine;
    };
    // 53 lines fill the first page to the end, so the footer goes onto a page of its own.
    const Caso casi[] = {{0, 1}, {1, 1}, {50, 1}, {53, 2}, {200, 4}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.righe);
        const QStringList righe = RigheNumerate(c.righe);
        const ReportPreparato r = ElencoCompilato("Riepilogo clienti", righe).Prepara();
        ASSERT_EQ(r.pagine.size(), c.pagine);
        EXPECT_EQ(r.orientamento, Orientamento::Orizzontale);
        // The paper height less 20 mm: the space that the rows and the footer must stay within.
        const double altezza = 210 - 20;

        QStringList stampate;
        for (size_t i = 0; i < r.pagine.size(); ++i) {
            const PaginaPreparata& p = r.pagine[i];
            // The title appears only on the first page and the footer only on the last.
            EXPECT_EQ(p.Voce("txtTitolo") != nullptr, i == 0);
            EXPECT_EQ(p.Voce("txtPagina") != nullptr, i + 1 == r.pagine.size());
            double fineRighe = 0;
            for (const VoceReport& v : p.voci) {
                // A page may hold several body entries, so each one is checked, and fineRighe
                // keeps the end of the last.
                if (v.nome != "txtRiepilogo" || v.righe.isEmpty())
                    continue;
                stampate << v.righe;
                const double prima = v.rettangolo.top() + v.primaRiga;
                // On the first page the rows start below the 8 mm title band; later pages may
                // start at the top.
                EXPECT_GE(prima, i == 0 ? 8 : 0);
                // The end of the rows is the first row's offset plus the row count times the line
                // height.
                fineRighe = prima + v.righe.size() * v.interlinea;
                EXPECT_LE(fineRighe, altezza + 1e-6);
                EXPECT_NEAR(v.interlinea, MmDaUnita(12.822), 1e-4);
            }
            if (const VoceReport* piede = p.Voce("txtPagina")) {
                // The footer starts at least 2 mm below the last row and still ends within the
                // usable height.
                EXPECT_GE(piede->rettangolo.top(), fineRighe + 2);
                EXPECT_LE(piede->rettangolo.bottom(), altezza + 1e-6);
            }
        }
        // Joined across pages, the rows equal the input in order: none lost, repeated or moved.
        EXPECT_EQ(stampate, righe);
    }
}

TEST_F(ReportUscite, PrintingAndPreviewingUnderTheSeamsRecordTheReportAndThePreviewClosesOnItsButton)
{
    const ReportPreparato r = SchedaCompilata().Prepara();
    // With a null parent the print is recorded in StampeRegistrate, together with the prepared
    // report, so its content can be checked.
    r.Stampa(nullptr);
    ASSERT_EQ(StampeRegistrate().size(), 1u);
    EXPECT_EQ(StampeRegistrate()[0].tipo, "stampa");
    EXPECT_EQ(StampeRegistrate()[0].report.pagine[0].Voce("txtTitolo")->righe,
              QStringList{"SCHEDA ANAGRAFICA CLIENTE"});

    bool mostrata = false;
    // Anteprima hands the shown dialog to this callback before it returns; mostrata proves the
    // callback ran while the dialog was visible.
    seam::PreparaDialogo([&](QDialog* d) {
        mostrata = d->isVisible();
        EXPECT_EQ(d->objectName(), "frmAnteprimaReport");
        EXPECT_EQ(d->windowTitle(), " Anteprima - Scheda informativa");
        auto* anteprima = static_cast<AnteprimaReport*>(d);
        auto* zoom = Controllo<QComboBox>(d, "cmbZoom");
        auto* ingrandisci = Controllo<QPushButton>(d, "btnIngrandi");
        auto* riduci = Controllo<QPushButton>(d, "btnRiduci");
        auto* schermoIntero = Controllo<QPushButton>(d, "btnSchermoIntero");
        auto* stampa = Controllo<QPushButton>(d, "btnStampa");
        auto* chiudi = Controllo<QPushButton>(d, "btnChiudi");
        ASSERT_TRUE(zoom && ingrandisci && riduci && schermoIntero && stampa && chiudi);
        // The zoom moves through fixed levels: 100 to 150 on enlarge, two reductions to 75, and
        // one more reduction to 50.
        EXPECT_EQ(anteprima->Zoom(), 100);
        EXPECT_EQ(zoom->currentText(), "100 %");

        QWidget* vista = Controllo<QWidget>(d, "vstPagine");
        ASSERT_NE(vista, nullptr);
        const int larghezza100 = vista->width();
        Clic(ingrandisci);
        EXPECT_EQ(anteprima->Zoom(), 150);
        EXPECT_GT(vista->width(), larghezza100);
        Clic(riduci);
        Clic(riduci);
        EXPECT_EQ(anteprima->Zoom(), 75);
        // At 75 % the view is grabbed and sampled every second pixel for the title bar colour, to
        // prove the page is actually drawn.
        const QImage schermo = vista->grab().toImage();
        bool titoloVisibile = false;
        for (int y = 0; y < schermo.height() && !titoloVisibile; y += 2)
            for (int x = 0; x < schermo.width() && !titoloVisibile; x += 2)
                titoloVisibile = Vicino(schermo.pixelColor(x, y), kArancioScuro);
        EXPECT_TRUE(titoloVisibile);
        // Enter on a focused button presses it, as on every command button of the program.
        QApplication::setActiveWindow(d);
        riduci->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(anteprima->Zoom(), 50);

        Clic(schermoIntero);
        EXPECT_TRUE(d->isFullScreen());
        Clic(schermoIntero);
        EXPECT_FALSE(d->isFullScreen());

        // Printing from the preview adds a second print record before the dialog is closed.
        Clic(stampa);
        Clic(chiudi);
        EXPECT_FALSE(d->isVisible());
    });
    r.Anteprima(nullptr);
    EXPECT_TRUE(mostrata);
    std::vector<std::string> tipi;
    for (const StampaRegistrata& s : StampeRegistrate())
        tipi.push_back(s.tipo.toStdString());
    // The direct print comes first, then the preview, then the print made inside the preview.
    EXPECT_EQ(tipi, (std::vector<std::string>{"stampa", "anteprima", "stampa"}));
    // None of these paths shows a message box.
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(ReportUscite, ThePdfIsUncompressedTitledReadableAndReplacedByTheNextExport)
{
    const QString percorso = Percorso("Cliente.pdf");
    Report scheda = SchedaCompilata();
    scheda.Testo("txtCampo01")->ImpostaTesto("Rossi Mario");
    scheda.Prepara().EsportaPdf(percorso, "Scheda informativa");

    const QByteArray dati = Leggi(percorso);
    EXPECT_TRUE(dati.startsWith("%PDF-"));
    // No Flate-compressed streams and no object streams, so the content stays readable as plain
    // bytes.
    EXPECT_FALSE(dati.contains("/FlateDecode"));
    EXPECT_FALSE(dati.contains("/ObjStm"));
    const QString info = Esegui("pdfinfo", {percorso});
    EXPECT_TRUE(info.contains(QRegularExpression("Title: +Scheda informativa\n"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression("Subject: +Scheda informativa\n"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression("Pages: +1\n"))) << info.toStdString();
    // A4 portrait measures 595 × 842 points.
    EXPECT_TRUE(info.contains("595 x 842 pts (A4)")) << info.toStdString();
    const QString testo = Esegui("pdftotext", {"-layout", percorso, "-"});
    for (const char* atteso : {"SCHEDA ANAGRAFICA CLIENTE", "Cognome e nome:", "Rossi Mario", "Etichetta 12:",
                               "Valore 24", "Stampa eseguita in data 03/02/2025 alle ore 10:11:12"})
        EXPECT_TRUE(testo.contains(QLatin1String(atteso))) << atteso << "\n" << testo.toStdString();

    // The next export replaces the file without a question.
    scheda.Testo("txtTitolo")->ImpostaTesto("SCHEDA ANAGRAFICA FORNITORE");
    scheda.Prepara().EsportaPdf(percorso, "Scheda informativa");
    const QString secondo = Esegui("pdftotext", {"-layout", percorso, "-"});
    EXPECT_TRUE(secondo.contains("SCHEDA ANAGRAFICA FORNITORE"));
    EXPECT_FALSE(secondo.contains("CLIENTE"));
    // Hidden files included, only the one PDF remains: the second export leaves no temporary or
    // backup file.
    EXPECT_EQ(QDir(Percorso("")).entryList(QDir::Files | QDir::Hidden), QStringList{"Cliente.pdf"});

    // Each export adds a record of kind "pdf" that carries the target path.
    ASSERT_EQ(StampeRegistrate().size(), 2u);
    EXPECT_EQ(StampeRegistrate()[1].tipo, "pdf");
    EXPECT_EQ(StampeRegistrate()[1].percorso, percorso);
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(ReportUscite, APdfThatCannotBeWrittenThrowsAndLeavesNothingBehind)
{
    const ReportPreparato r = SchedaCompilata().Prepara();
    // A missing parent folder is not created by the export.
    EXPECT_THROW(r.EsportaPdf(Percorso("manca/Cliente.pdf"), "Scheda informativa"), ErroreFile);
    EXPECT_FALSE(QFileInfo::exists(Percorso("manca")));

    // A folder where the file should be: it stays as it was.
    ASSERT_TRUE(QDir(Percorso("")).mkdir("Cliente.pdf"));
    EXPECT_THROW(r.EsportaPdf(Percorso("Cliente.pdf"), "Scheda informativa"), ErroreFile);
    EXPECT_TRUE(QFileInfo(Percorso("Cliente.pdf")).isDir());
    // No file is written, even a hidden one, and a failed export records nothing.
    EXPECT_EQ(QDir(Percorso("")).entryList(QDir::Files | QDir::Hidden), QStringList());
    EXPECT_TRUE(StampeRegistrate().empty());
}

TEST_F(ReportUscite, AListPdfHasOneLandscapeSheetPerPreparedPage)
{
    const QString percorso = Percorso("Elenco.pdf");
    const ReportPreparato r = ElencoCompilato("Riepilogo clienti", RigheNumerate(200)).Prepara();
    r.EsportaPdf(percorso, "Riepilogo dati");
    const QString info = Esegui("pdfinfo", {percorso});
    // The PDF has exactly one sheet for each prepared page.
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages: +%1\n").arg(r.pagine.size()))))
        << info.toStdString();
    EXPECT_TRUE(info.contains("842 x 595 pts (A4)")) << info.toStdString();
    const QString testo = Esegui("pdftotext", {"-layout", percorso, "-"});
    // The title is printed once, on the first sheet, and the footer once, after the last row.
    EXPECT_EQ(testo.count("Riepilogo clienti"), 1);
    EXPECT_TRUE(testo.contains(QRegularExpression("200 +Cliente numero 200")));
    EXPECT_EQ(testo.count("Stampa eseguita in data " + QDate::currentDate().toString("dd/MM/yyyy")), 1);
    EXPECT_LT(testo.indexOf(QRegularExpression("200 +Cliente numero 200")), testo.indexOf("Stampa eseguita in data"));
}
