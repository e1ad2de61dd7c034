/*
 * Builds the catalogue window shared by every furniture family. The single class takes a
 * FamigliaCatalogo, which supplies its instance name, title, archive, sample picture and photo
 * file names. On top of FinestraArchivio's record fields it keeps one JPEG photo per record in the
 * Catalogo data folder, named from the record number. imgBianco holds the sample picture hidden,
 * imgFoto shows the current picture, and m_fotoCambiata tells whether that picture differs from
 * the file. Loading a record reads its photo, saving writes the photo only when needed, and
 * clearing or duplicating falls back to the sample.
 */
#include "catalogue/Catalogo.h"

#include "archives/AllegaCartella.h"
#include "catalogue/ExpCat.h"
#include "catalogue/OfferteCat.h"
#include "catalogue/SchedaCatalogo.h"
#include "catalogue/StampaCat.h"
#include "catalogue/TrovaCat.h"
#include "catalogue/Zoom.h"
#include "common/Aspetto.h"
#include "common/Convenzioni.h"
#include "common/Guida.h"
#include "common/Testo.h"
#include "platform/Cartella.h"
#include "platform/Controlli.h"
#include "platform/FileAtomico.h"
#include "platform/Foto.h"
#include "platform/SceltaFile.h"

#include <QBuffer>
#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QImageWriter>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QSvgRenderer>

namespace {

// Photos live in this subfolder of the data folder, one file per record number.
const QString kCartellaFoto = QStringLiteral("Catalogo");
// The size of the photo frame; the sample picture is rendered at exactly this size.
constexpr QSize kFoto(567, 378);
constexpr int kColonna = 616;   // the column of fields right of the photo

// The command row at the top: control, caption, hint, handler, left edge and width.
struct ComandoCatalogo {
    const char* nome;
    const char* didascalia;
    const char* suggerimento;
    // Called through the pointer on this window when the command is clicked.
    void (TfrmCatalogo::*gestore)();
    int x, larghezza;
};
// cmdStampa ends at 496 and cmdEsporta starts at 694, which leaves the gap where the record arrows
// are moved to kFrecce.
const ComandoCatalogo kComandi[] = {
    {"cmdNuovo", "Nuovo", "Prepara la schermata per l'inserimento di una nuova scheda.", &TfrmCatalogo::cmdNuovoClick,
     16, 72},
    {"cmdDuplica", "Duplica", "Prepara la schermata per l'inserimento di una nuova scheda duplicando i dati correnti.",
     &TfrmCatalogo::cmdDuplicaClick, 92, 72},
    {"cmdSalva", "Salva", "Salva la scheda corrente in archivio.", &TfrmCatalogo::cmdSalvaClick, 168, 72},
    {"cmdTrova", "Trova", "Trova una scheda in archivio.", &TfrmCatalogo::cmdTrovaClick, 244, 72},
    {"cmdFile", "Allega file", "Allega file alla scheda corrente.", &TfrmCatalogo::cmdFileClick, 326, 92},
    {"cmdStampa", "Stampa", "Stampa la scheda corrente.", &TfrmCatalogo::cmdStampaClick, 424, 72},
    {"cmdEsporta", "Esporta", "Esporta le schede in archivio in un file di Microsoft Excel.",
     &TfrmCatalogo::cmdEsportaClick, 694, 72},
    {"cmdOfferte", "Offerte", "Visualizza il riepilogo degli articoli in offerta.", &TfrmCatalogo::cmdOfferteClick, 770,
     72},
    {"cmdGuida", "Guida", "Visualizza la pagina della guida sensibile al contesto.", &TfrmCatalogo::cmdGuidaClick,
     858, 72},
    {"cmdEsci", "Esci", "Esci da questa schermata di lavoro.", &TfrmCatalogo::cmdEsciClick, 934, 72},
};

// The record number and the four arrows between the print and export commands.
constexpr int kFrecce = 510;

const QString kFotoIlleggibile = QStringLiteral(
    "Attenzione: il file scelto non contiene un'immagine leggibile.\r\n\r\nScegliere un file di immagine in formato "
    "Jpeg o Bitmap.");
const QString kCopiaNonRiuscita = QStringLiteral(
    "Attenzione: non è stato possibile salvare la foto nel file indicato.\r\n\r\nAccertarsi che il nome termini con "
    "l'estensione di un formato di immagine (ad esempio .jpg) e di possedere i privilegi di scrittura nella cartella "
    "scelta.");
const QString kFotoNonSalvata = QStringLiteral(
    "Attenzione: la scheda è stata salvata in archivio, ma non è stato possibile salvare la sua foto nella cartella "
    "Catalogo.\r\n\r\nAccertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma "
    "e premere di nuovo Salva.");

// The hint line and its band keep the hint the mouse brings over them.
class TrattieniSuggerimento : public QObject {
public:
    using QObject::QObject;

protected:
    // Returning true consumes every mouse move on the band and the hint line, so the move never
    // reaches a parent that would empty the hint. All other events pass on.
    bool eventFilter(QObject*, QEvent* e) override { return e->type() == QEvent::MouseMove; }
};

// Paints the family's SVG sample over white at the frame's size, so the sample fills the frame
// with no transparent areas.
QImage campione(const QString& risorsa)
{
    QImage bitmap(kFoto, QImage::Format_RGB32);
    bitmap.fill(Qt::white);
    QPainter p(&bitmap);
    QSvgRenderer(risorsa).render(&p);
    return bitmap;
}

// Turns a short name into the path of an SVG in the catalogue resources; for example, "offerta"
// gives ":/catalogue/immagini/offerta.svg".
QString immagine(const char* nome) { return QStringLiteral(":/catalogue/immagini/") + QLatin1String(nome) + ".svg"; }

// A picture as the bytes of a file of `formato`; empty when it cannot be encoded so.
QByteArray codifica(const QImage& bitmap, const QByteArray& formato)
{
    QByteArray dati;
    QBuffer buffer(&dati);
    buffer.open(QIODevice::WriteOnly);
    // A null picture, a format Qt cannot write, or a failed save all return an empty array, which
    // the callers treat as failure. The supportedImageFormats check turns an unknown extension
    // into that empty result before any save is tried.
    if (bitmap.isNull() || !QImageWriter::supportedImageFormats().contains(formato) ||
        !bitmap.save(&buffer, formato.constData()))
        return QByteArray();
    return dati;
}

}  // namespace

TfrmCatalogo::TfrmCatalogo(const FamigliaCatalogo& famiglia)
    : FinestraArchivio(famiglia.Istanza(), famiglia.Titolo(), famiglia.Archivio(), SchedaCatalogo(),
                       TipoAvviso::Errore),
      m_famiglia(famiglia)
{
    ImpostaSfumatura(Aspetto::kSfondoMenu, Aspetto::kSfondoBasso);
    SvuotaSuggerimentoSopra(this, panInfo);

    // The background: command boxes, the photo frame, the column of fields, the strips under the photo.
    const auto sfondo = [this](const char* nome, const QRect& r, const QColor& colore) {
        auto* rettangolo = new Rettangolo(panContainer, QLatin1String(nome), r, colore, Aspetto::kBordoSezione);
        // The background pieces are made to receive the mouse, so a move over bare background
        // reaches them and empties the hint. lower() keeps each piece beneath the controls.
        rettangolo->setAttribute(Qt::WA_TransparentForMouseEvents, false);
        SvuotaSuggerimentoSopra(rettangolo, panInfo);
        rettangolo->lower();
        return rettangolo;
    };
    sfondo("shpNuovo", QRect(10, 6, 312, 46), Qt::white);
    sfondo("shpAnteprima", QRect(322, 6, 100, 46), Qt::white);
    sfondo("shpStampa", QRect(420, 6, 80, 46), Qt::white);
    sfondo("shpRecord", QRect(kFrecce - 6, 6, 186, 46), Qt::white);
    sfondo("shpRiepiloghi", QRect(688, 6, 160, 46), Qt::white);
    sfondo("shpEsci", QRect(852, 6, 160, 46), Qt::white);
    sfondo("shpFoto", QRect(16, 56, 583, 394), Qt::white);
    sfondo("bkgPulsantiFoto", QRect(16, 456, 324, 48), Aspetto::kStriscia);
    sfondo("bkgPrezzo", QRect(348, 456, 251, 48), Aspetto::kStriscia);
    sfondo("bkgOfferta", QRect(16, 510, 140, 30), Aspetto::kOfferta);
    sfondo("shpSezione01", QRect(kColonna - 8, 112, 408, 478), Aspetto::kSezione);
    sfondo("shpSfondo", QRect(8, 544, 600, 46), Aspetto::kSezione);
    // The outermost strip is the last one lowered, so it lies beneath every other background
    // piece.
    sfondo("shpContainer", QRect(4, 2, 1016, 634), Aspetto::kStriscia)->lower();

    auto* icoTitolo = new Immagine(panContainer, QStringLiteral("icoTitolo"), immagine("titolo_catalogo"),
                                   QRect(kColonna, 60, 344, 43));
    icoTitolo->ImpostaDidascalia(Maiuscolo(m_famiglia.Nome()), Aspetto::Carattere(16, true), Aspetto::kEvidenza);
    auto* icoOfferta = new Immagine(panContainer, QStringLiteral("icoOfferta"), immagine("offerta"),
                                    QRect(22, 513, 24, 24));
    for (QWidget* w : {static_cast<QWidget*>(icoTitolo), static_cast<QWidget*>(icoOfferta)})
        SvuotaSuggerimentoSopra(w, panInfo);

    // imgBianco keeps the sample hidden as the reference picture. imgFoto starts as a copy of it
    // and is the picture the user sees.
    imgBianco = new Immagine(panContainer, QStringLiteral("imgBianco"), QString(), QRect(QPoint(24, 64), kFoto));
    imgBianco->ImpostaBitmap(campione(m_famiglia.ImmagineCampione()));
    imgBianco->hide();
    imgFoto = new Immagine(panContainer, QStringLiteral("imgFoto"), QString(), QRect(QPoint(24, 64), kFoto));
    imgFoto->AdattaSenzaIngrandire();
    imgFoto->ImpostaBitmap(imgBianco->Bitmap());
    SvuotaSuggerimentoSopra(imgFoto, panInfo);

    // The fields, bound to the record; Enter runs round the twelve edits, the price takes only an
    // amount, and Tab goes on from the price to the offer box.
    CreaCampi(Campi());
    // txtCampi is filled by position from Campi(), so index 0 is the name, 1 the category and 11
    // the price. The checkbox is fetched separately below.
    for (size_t i = 0; i < txtCampi.size(); ++i) {
        txtCampi[i] = Controllo<QLineEdit>(Campi()[i].nome);
        EvidenziaCampo(txtCampi[i], StileEvidenza::B);
    }
    txtNome = txtCampi[0];
    txtCategoria = txtCampi[1];
    txtPrezzo = txtCampi[11];
    txtPrezzo->setAlignment(Qt::AlignRight);
    txtPrezzo->setFont(Aspetto::Carattere(14, true));
    EvidenziaCampo(txtPrezzo, StileEvidenza::B, Qt::white);
    // On leaving the price, its text is normalised as an amount, with 0,00 as the fallback.
    AllUscita(txtPrezzo, [this] { txtPrezzoExit(); });
    chkOfferta = Controllo<QCheckBox>(QStringLiteral("chkOfferta"));
    Allegati();

    // The commands, the arrows moved into the row and the photo buttons under the photo.
    for (const ComandoCatalogo& c : kComandi) {
        auto* comando = new Immagine(panContainer, QLatin1String(c.nome), Aspetto::ImmagineComune("comando"),
                                     QRect(c.x, 12, c.larghezza, 34));
        comando->ImpostaDidascalia(QString::fromUtf8(c.didascalia), Aspetto::Carattere(9, true));
        comando->RendiCliccabile();
        Suggerimento(comando, QString::fromUtf8(c.suggerimento));
        // Each handler is captured by value, so every click calls its own member on this window.
        Collega(comando, &Immagine::clicked, this, [this, g = c.gestore] { (this->*g)(); });
    }
    const char* frecce[] = {"cmdPrimo", "cmdIndietro", "cmdAvanti", "cmdUltimo"};
    const int xs[] = {kFrecce, kFrecce + 30, kFrecce + 114, kFrecce + 144};
    // The four arrows made by the base class move into the command row at 510, 540, 624 and 654,
    // with the record number at 570 between the inner two.
    for (int i = 0; i < 4; ++i)
        findChild<Immagine*>(QLatin1String(frecce[i]))->move(xs[i], 15);
    lblPosizione->setGeometry(kFrecce + 60, 15, 54, 28);

    // Each entry stores where to put the created button, so the loop below also fills
    // btnCaricaFoto and the other three members.
    const struct {
        Immagine** pulsante;
        const char* nome;
        const char* immagine;
        QRect posizione;
        const char* suggerimento;
        void (TfrmCatalogo::*gestore)();
    } fotografia[] = {
        {&btnCaricaFoto, "btnCaricaFoto", "foto_carica", QRect(22, 460, 157, 40), "Carica una foto esistente.",
         &TfrmCatalogo::btnCaricaFotoClick},
        {&btnSalvaFoto, "btnSalvaFoto", "foto_salva", QRect(186, 460, 42, 40), "Salva la foto su disco.",
         &TfrmCatalogo::btnSalvaFotoClick},
        {&btnCancFoto, "btnCancFoto", "foto_cancella", QRect(234, 460, 42, 40), "Cancella la foto.",
         &TfrmCatalogo::btnCancFotoClick},
        {&btnZoomFoto, "btnZoomFoto", "foto_zoom", QRect(282, 460, 42, 40),
         "Visualizza la foto nelle sue dimensioni reali.", &TfrmCatalogo::btnZoomFotoClick},
    };
    for (const auto& f : fotografia) {
        *f.pulsante = new Immagine(panContainer, QLatin1String(f.nome), immagine(f.immagine), f.posizione);
        (*f.pulsante)->RendiCliccabile();
        Suggerimento(*f.pulsante, QString::fromUtf8(f.suggerimento));
        Collega(*f.pulsante, &Immagine::clicked, this, [this, g = f.gestore] { (this->*g)(); });
    }
    // Only the wide load button gets a caption; the other three show just their icons.
    btnCaricaFoto->ImpostaDidascalia(QStringLiteral("    Carica foto"), Aspetto::Carattere(10, true));
    Suggerimento(chkOfferta, QStringLiteral("Spunta questa casella per indicare che l'articolo è in offerta."));

    // The hints in white on the blue band at the foot.
    auto* shpInfo = new Rettangolo(panContainer, QStringLiteral("shpInfo"), QRect(16, 642, 992, 32),
                                   Aspetto::kBandaSuggerimenti);
    // The band goes directly under the hint line so that the hint text stays visible on top of it.
    shpInfo->stackUnder(panInfo);
    panInfo->setGeometry(24, 646, 976, 24);
    for (QWidget* barra : {static_cast<QWidget*>(shpInfo), static_cast<QWidget*>(panInfo)}) {
        barra->setAttribute(Qt::WA_TransparentForMouseEvents, false);
        barra->setMouseTracking(true);
        // Mouse tracking lets moves arrive with no button pressed. The filter, owned by the widget
        // it guards, then consumes those moves so the hint stays.
        barra->installEventFilter(new TrattieniSuggerimento(barra));
    }
    panInfo->setFont(Aspetto::Carattere(12, false, Aspetto::Faccia::Tahoma));
    Aspetto::ColoreTesto(panInfo, Aspetto::kTestoChiaro);
    // The field captions take no mouse: the background beneath them answers and empties the hint.
    for (QLabel* didascalia : panContainer->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (didascalia != panInfo && didascalia != lblPosizione)
            didascalia->setAttribute(Qt::WA_TransparentForMouseEvents);

    PrimoCampo(txtNome);
    // Pairs each required field with the message shown when it is left empty.
    Obbligatori({
        {txtNome, QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il nome dell'articolo.")},
        {txtCategoria,
         QStringLiteral("Attenzione: per salvare la scheda è necessario indicare la categoria dell'articolo.")},
        {txtPrezzo, QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il prezzo dell'articolo.")},
    });
    // The price starts at 0,00, the same value used by DopoPulizia and by txtPrezzoExit as its
    // fallback.
    txtPrezzo->setText(QStringLiteral("0,00"));
}

const std::vector<FinestraArchivio::Campo>& TfrmCatalogo::Campi()
{
    // The fields of the column are 46 apart from y 143; for example, the tenth, Spese, sits at 143
    // + 9 × 46 = 557.
    constexpr int riga = 46;
    static const std::vector<Campo> campi = {
        //  control          record field    caption                    x         y              width  typing rule
        {"txtNome", "Nome", "Nome:", kColonna, 143 + 0 * riga, 392},
        {"txtCategoria", "Categoria", "Categoria:", kColonna, 143 + 1 * riga, 392},
        {"txtProduttore", "Produttore", "Produttore:", kColonna, 143 + 2 * riga, 392},
        {"txtComposizione", "Composizione", "Composizione:", kColonna, 143 + 3 * riga, 392},
        {"txtVersioni", "Versioni", "Versioni disponibili:", kColonna, 143 + 4 * riga, 392},
        {"txtMateriali", "Materiali", "Materiali:", kColonna, 143 + 5 * riga, 392},
        {"txtMisure", "Misure", "Misure:", kColonna, 143 + 6 * riga, 392},
        {"txtTempi", "Tempi", "Tempi di consegna:", kColonna, 143 + 7 * riga, 392},
        {"txtServizi", "Servizi", "Servizi inclusi:", kColonna, 143 + 8 * riga, 392},
        {"txtSpese", "Spese", "Spese accessorie:", kColonna, 143 + 9 * riga, 392},
        {"txtNote", "Note", "Note:", 16, 564, 583},
        {"txtPrezzo", "Prezzo", QStringLiteral("Prezzo: \u20AC"), 452, 476, 141, Tasti::Importo},
        {"chkOfferta", "Offerta", "In offerta", 52, 514, 0, Tasti::Liberi, Tipo::SiNo, false},
    };
    return campi;
}

QString TfrmCatalogo::PercorsoFoto() const
{
    // The path is built from the record number in lblPosizione through the family's FileFoto,
    // under the Catalogo folder of the data path.
    return PercorsoDati(kCartellaFoto + QLatin1Char('/') + m_famiglia.FileFoto(Taglia(lblPosizione->text())));
}

void TfrmCatalogo::Fotografia(const QImage& bitmap, bool cambiata)
{
    imgFoto->ImpostaBitmap(bitmap);
    // m_fotoCambiata tells DopoSalvataggio whether the picture on screen differs from the record's
    // file, so unchanged photos are not written again.
    m_fotoCambiata = cambiata;
}

// Showing the sample counts as a change, so a later save writes the sample over a readable photo
// file.
void TfrmCatalogo::MostraCampione() { Fotografia(imgBianco->Bitmap(), true); }

void TfrmCatalogo::LeggiFotoScheda()
{
    QDir().mkpath(PercorsoDati(kCartellaFoto));
    // The photo shown gives way before the next is decoded: one full-size picture at a time.
    Fotografia(imgBianco->Bitmap(), false);
    const QImage foto = LeggiFoto(PercorsoFoto());
    if (!foto.isNull()) {
        Fotografia(foto, false);
    } else {
        // A file that exists but cannot be read is left as it is: only the picture on screen changes.
        MostraCampione();
        // MostraCampione marks a change, which is undone here, so a record without a readable
        // photo shows the sample without asking for a write.
        m_fotoCambiata = false;
    }
}

bool TfrmCatalogo::ScriviFotoScheda()
{
    const QString cartella = PercorsoDati(kCartellaFoto);
    // Every failure returns false and leaves m_fotoCambiata set, so the next save tries the photo
    // again.
    if (!QDir().mkpath(cartella) || !QFileInfo(cartella).isDir())
        return false;
    // The photo is always written as JPEG, whatever format it was loaded from.
    const QByteArray jpeg = codifica(imgFoto->Bitmap(), "jpg");
    if (jpeg.isEmpty())
        return false;
    try {
        // A write error thrown as ErroreFile becomes a false return instead of escaping the save.
        ScriviFileAtomico(PercorsoFoto(), jpeg);
    } catch (const ErroreFile&) {
        return false;
    }
    m_fotoCambiata = false;
    return true;
}

void TfrmCatalogo::DopoSalvataggio(bool nuova)
{
    // An unchanged photo is not encoded again: its file, readable or not, stays byte for byte.
    const bool esiste = QFileInfo::exists(PercorsoFoto());
    // For example, re-saving an old record whose photo was untouched and whose file exists returns
    // at once. A new record, a changed photo or a missing file goes on to the checks below.
    if (!nuova && !m_fotoCambiata && esiste)
        return;
    // Nor is a file this program cannot read ever replaced by the sample picture.
    const bool campione = imgFoto->Bitmap().cacheKey() == imgBianco->Bitmap().cacheKey();
    if (campione && QFileInfo(PercorsoFoto()).isFile() && LeggiFoto(PercorsoFoto()).isNull())
        return;
    // Otherwise the picture, sample included, is written. A failure only warns, because the record
    // itself is already saved.
    if (!ScriviFotoScheda())
        MostraAvviso(kFotoNonSalvata, TipoAvviso::Avviso);
}

// Every record that is loaded brings in its own photo, or the sample when there is none.
void TfrmCatalogo::DopoCaricamento() { LeggiFotoScheda(); }

void TfrmCatalogo::DopoPulizia()
{
    txtPrezzo->setText(QStringLiteral("0,00"));
    MostraCampione();
}

void TfrmCatalogo::cmdDuplicaClick()
{
    // Duplicating a record that has a number drops its photo, so the copy starts from the sample.
    // With no record number, the picture on screen is kept.
    if (!Taglia(lblPosizione->text()).isEmpty())
        MostraCampione();
    FinestraArchivio::cmdDuplicaClick();
}

void TfrmCatalogo::txtPrezzoExit() { NormalizzaImporto(txtPrezzo, 4, QStringLiteral("0,00")); }

void TfrmCatalogo::btnCaricaFotoClick()
{
    const QString scelto = ScegliFileDaAprire(this, QStringLiteral("Selezionare un file di immagine in formato Jpeg o Bitmap."),
                                              QStringLiteral("Immagine JPEG (*.jpg *.jpeg);;Immagine Bitmap (*.bmp)"),
                                              m_ultimaFoto, QStringLiteral("jpg"));
    // A cancelled dialog returns an empty name and changes nothing, not even the remembered
    // choice.
    if (scelto.isEmpty())
        return;
    // The chosen file becomes the dialog's starting point the next time it opens.
    m_ultimaFoto = scelto;
    // A file whose header is no picture leaves the photo on screen. Otherwise the photo shown
    // gives way before the new one is decoded, so that two camera photos are never held at
    // once; a file damaged past its header then brings back the record's own photo.
    if (!FotoLeggibile(scelto)) {
        MostraAvviso(kFotoIlleggibile, TipoAvviso::Avviso);
        return;
    }
    Fotografia(imgBianco->Bitmap(), true);
    const QImage foto = LeggiFoto(scelto);
    if (foto.isNull()) {
        LeggiFotoScheda();
        MostraAvviso(kFotoIlleggibile, TipoAvviso::Avviso);
        return;
    }
    // A loaded photo counts as changed, so the next save writes it as the record's JPEG.
    Fotografia(foto, true);
}

void TfrmCatalogo::btnSalvaFotoClick()
{
    const QString scelto = ScegliFileDaSalvare(this, QStringLiteral("Selezionare la cartella in cui si desidera salvare il file Jpeg."),
                                         QStringLiteral("File Jpeg (*.jpg)"), QStringLiteral("Foto.jpg"),
                                         QStringLiteral("jpg"));
    if (scelto.isEmpty())
        return;
    // The format follows the chosen name's extension in lower case, so Foto.PNG is encoded as png.
    // An extension Qt cannot write gives empty data.
    const QByteArray dati = codifica(imgFoto->Bitmap(), Minuscolo(QFileInfo(scelto).suffix()).toLatin1());
    try {
        // Empty data is sent through the same catch as a write error, so a single warning covers
        // both cases.
        if (dati.isEmpty())
            throw ErroreFile("no image format for this extension");
        ScriviFileAtomico(scelto, dati);
    } catch (const ErroreFile&) {
        MostraAvviso(kCopiaNonRiuscita, TipoAvviso::Avviso);
    }
}

// Deleting only shows the sample and marks a change; the photo file is replaced at the next save.
void TfrmCatalogo::btnCancFotoClick() { MostraCampione(); }

void TfrmCatalogo::btnZoomFotoClick()
{
    // The zoom dialog lives on the stack while MostraModale runs, and it receives the picture on
    // screen, saved or not.
    TfrmZoom zoom(this);
    zoom.imgFoto->ImpostaBitmap(imgFoto->Bitmap());
    MostraModale(&zoom);
}

void TfrmCatalogo::cmdFileClick() { ApriAllegati(this, m_famiglia.Modo(), lblFile, lblDesc); }

// Each dialog receives this window's family, so search, offers, export and print all work on that
// family's archive.
void TfrmCatalogo::cmdTrovaClick() { ApriInModo<TfrmTrovaCat>(m_famiglia.Modo(), m_famiglia); }
void TfrmCatalogo::cmdOfferteClick() { Apri<TfrmOfferteCat>(m_famiglia); }
void TfrmCatalogo::cmdEsportaClick() { Apri<TfrmExpCat>(m_famiglia); }
void TfrmCatalogo::cmdStampaClick() { Apri<TfrmStampaCat>(m_famiglia); }

void TfrmCatalogo::cmdGuidaClick() { MostraGuida(this, Guida()); }

const ArgomentoGuida& TfrmCatalogo::Guida()
{
    // Built once on first use; the same help topic is shown for every family.
    static const ArgomentoGuida argomento{
        QStringLiteral("App Zuzuzudo Zidudu r Evod av Ezizor"),
        {
            QStringLiteral(
                "L'app Zuzuzudo Zidudu r Evod av Ezizor consente di gestire un archivio fotografico dei mobili in "
                "vendita da mostrare ai clienti. I mobili e beni di arredo sono catalogati nelle seguenti dieci "
                "tipologie: camere da letto, camerette per bambini, soggiorni (inclusi salotti, saloni e sale da "
                "pranzo), cucine, arredi da bagno, mobili componibili, mobili per uffici o altri locali commerciali, "
                "mobili da giardino e altri ambienti esterni, accessori o complementi di arredo per la casa e, "
                "infine, mobili d'occasione."),
            QStringLiteral(
                "Ciascun mobile o arredo può essere illustrato con varie informazioni indicando il nome assegnato "
                "all'articolo dal mobilificio o fornitore come da catalogo, la categoria di appartenenza, il "
                "produttore, la composizione dell'arredamento, le versioni disponibili, i materiali utilizzati per la "
                "manifattura, le misure, i tempi di consegna, i servizi inclusi nell'acquisto (ad esempio, trasporto "
                "dei mobili, montaggio ecc.), il prezzo in listino e una foto raffigurante il mobile o bene di "
                "arredo."),
            QStringLiteral(
                "Il campo \"Note\" consente di registrare qualsiasi informazione aggiuntiva utile per identificare il "
                "mobile o arredamento in archivio tramite l'avanzata funzione di ricerca messa a disposizione dal "
                "programma. A titolo di esempio, si potrebbe annotare se la composizione d una certa camera può "
                "essere personalizzata, se con l'acquisto di una cucina si riceve in omaggio un frigorifero e così "
                "via."),
            QStringLiteral(
                "Per inserire una nuova scheda, bisogna innanzitutto fare clic sull'icona Nuovo, compilare i campi di "
                "testo che interessano, caricare una foto e premere Salva. L'app provvede automaticamente ad "
                "effettuare una copia della foto importata, che sarà salvata in un'apposita cartella unitamente ai "
                "dati testuali. Per aggiornare una scheda esistente, basta visualizzarla nella schermata di lavoro, "
                "effettuare le modifiche e premere Salva."),
            QStringLiteral(
                "Se si ha la necessità di inserire in archivio diverse foto riguardanti lo stesso mobile o bene di "
                "arredo, dopo aver salvato la prima scheda è possibile duplicare i dati creando un nuovo record. A "
                "questo punto bisognerà soltanto caricare la nuova foto, effettuare le modifiche o integrazioni dei "
                "dati desiderate e salvare la nuova scheda."),
            QStringLiteral(
                "La foto del mobile o bene di arredo presente in ciascuna scheda viene ridotta in scala "
                "automaticamente per adeguarsi alle dimensioni del riquadro di anteprima. E' comunque possibile "
                "visualizzare l'immagine a tutto schermo facendo clic sull'icona dello zoom. Tutte le immagini Jpeg in "
                "archivio possono essere salvate su disco in qualsiasi momento utilizzando l'apposito pulsante. Il "
                "software permette, inoltre, di stampare su carta le singole schede informative degli arredi "
                "corredate di foto."),
            QStringLiteral(
                "Per visualizzare una scheda registrata in precedenza, è possibile utilizzare le frecce per lo "
                "scorrimento dei record oppure effettuare una ricerca in archivio. Le ricerche funzionano anche con "
                "chiave parziale, ossia indicando una o più parole consecutive contenute in un qualsiasi campo. Per "
                "ogni ricerca si può utilizzare uno o più campi contemporaneamente e ciò consente, ad esempio, di "
                "ottenere il riepilogo di tutte le cucine fornite da un determinato mobilificio oppure di tutte le "
                "camerette costruite in legno massello o altro tipo di materiale."),
            QStringLiteral(
                "E' possibile allegare file di qualsiasi genere alla scheda di ciascun mobile o arredamento. Si "
                "potrebbe, ad esempio, allegare una presentazione in PowerPoint con diverse foto che mostrano il bene "
                "di arredo da diverse prospettive."),
            QStringLiteral(
                "Ciascun archivio del catalogo dei mobili e beni di arredo può essere esportato in un file di Excel."),
        }};
    return argomento;
}
