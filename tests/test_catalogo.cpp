/*
 * Tests the catalogue: ten families in kFamiglie, each naming its archive, photo files, window,
 * mode, sheet and help phrase; a menu that opens each family's TfrmCatalogo window; and the record
 * window itself. FinestraCatalogo runs one set of tests over three families, covering saving,
 * required fields, duplication, browsing, photo loading, copying, zooming, write failures and
 * attachments. PrezzoCatalogo covers the price field's typing, formatting, Enter ring and hover
 * hints; FotoCatalogo covers very large photos and pictures with transparency. BancoCatalogo
 * helpers seed the archive, run commands by name and read back stored records and photo files, so
 * the tests check bytes on disk as well as the screen.
 */
#include "test_catalogo.h"

#include "archives/AllegaCartella.h"
#include "catalogue/ExpCat.h"
#include "catalogue/MenuCatalogo.h"
#include "catalogue/StampaCat.h"
#include "catalogue/Zoom.h"
#include "common/Guida.h"
#include "platform/Report.h"

#include <QDataStream>
#include <QPlainTextEdit>
#include <QPushButton>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Shared by the required-field cases; each box is written as title and message joined by "|".
const std::string kPrezzo = "Warning|Attenzione: per salvare la scheda è necessario indicare il prezzo dell'articolo.";
}  // namespace

TEST(FamiglieCatalogo, EachFamilyNamesItsOwnFilesModesAndCaptions)
{
    const FamigliaCatalogo& f = Famiglia("uffici");
    EXPECT_EQ(f.Istanza(), "frmCat_Uffici");
    EXPECT_EQ(f.Archivio(), "Catalogo_Uffici.pro");
    EXPECT_EQ(f.Modo(), "cat_uffici");
    // The photo file uses a singular prefix plus the record number passed in.
    EXPECT_EQ(f.FileFoto("12"), "Ufficio_12.jpg");
    EXPECT_EQ(f.Titolo(), " Borvale Negozio 3.0 - Catalogo uffici");
    EXPECT_EQ(f.Foglio(), "Catalogo Uffici");
    // No two families share an archive, a photo prefix or a window.
    QStringList visti;
    for (const FamigliaCatalogo& g : kFamiglie)
        visti << g.Archivio() << g.FileFoto("1") << g.Istanza();
    visti.removeDuplicates();
    // Ten families give 30 names, and removing duplicates must leave all 30. So no archive, photo
    // name or window name repeats, even across the three kinds.
    EXPECT_EQ(visti.size(), 30);
}

TEST(FamiglieCatalogo, TheTenFamiliesKeepTheMenusOrderTheirFileNamesAndTheirPhrases)
{
    const struct {
        const char* archivio;
        const char* foto;
        const char* foglio;
        const char* frase;   // in the export's help
    } attese[] = {
        {"Catalogo_Camere.pro", "Camera_7.jpg", "Catalogo Camere", "il catalogo delle camere"},
        {"Catalogo_Camerette.pro", "Cameretta_7.jpg", "Catalogo Camerette", "il catalogo delle camerette"},
        {"Catalogo_Soggiorni.pro", "Soggiorno_7.jpg", "Catalogo Soggiorni", "il catalogo dei soggiorni"},
        {"Catalogo_Cucine.pro", "Cucina_7.jpg", "Catalogo Cucine", "il catalogo delle cucine"},
        {"Catalogo_Bagni.pro", "Bagno_7.jpg", "Catalogo Bagni", "il catalogo dei bagni"},
        {"Catalogo_Componibili.pro", "Componibile_7.jpg", "Catalogo Componibili", "il catalogo dei componibili"},
        {"Catalogo_Uffici.pro", "Ufficio_7.jpg", "Catalogo Uffici", "il catalogo degli uffici"},
        {"Catalogo_Esterni.pro", "Esterno_7.jpg", "Catalogo Esterni", "il catalogo degli esterni"},
        {"Catalogo_Accessori.pro", "Accessorio_7.jpg", "Catalogo Accessori", "il catalogo degli accessori"},
        {"Catalogo_Occasioni.pro", "Occasione_7.jpg", "Catalogo Occasioni", "il catalogo delle occasioni"},
    };
    // The sizes must match before the indexed loop, which relies on kFamiglie keeping the menu's
    // order.
    ASSERT_EQ(kFamiglie.size(), std::size(attese));
    for (size_t i = 0; i < kFamiglie.size(); ++i) {
        const FamigliaCatalogo& f = kFamiglie[i];
        SCOPED_TRACE(attese[i].archivio);
        EXPECT_EQ(f.Archivio(), attese[i].archivio);
        EXPECT_EQ(f.FileFoto("7"), attese[i].foto);
        EXPECT_EQ(f.Foglio(), attese[i].foglio);
        // value(0) returns an empty string when the help has no paragraph, so a missing paragraph
        // fails the check instead of reading out of range.
        EXPECT_TRUE(TfrmExpCat::Guida(f).paragrafi.value(0).contains(QLatin1String(attese[i].frase)));
    }
}

class MenuCatalogo : public BancoCatalogo {};

TEST_F(MenuCatalogo, EachPictureOpensItsFamilyOnABlankCardAndClosingReturnsToTheMainWindow)
{
    Accedi();
    for (const FamigliaCatalogo& f : kFamiglie) {
        SCOPED_TRACE(f.nome);
        Clic(Controllo<Immagine>(frmAvvio, "imgCatalogo"));
        // Each family's picture in the menu is named "app" followed by the family's Nome(). The
        // menu is reopened from the main window on every pass.
        Clic(Controllo<Immagine>(CercaIstanza("frmMenuCatalogo"), ("app" + f.Nome()).toLatin1().constData()));
        auto* w = Istanza<TfrmCatalogo>(f.Istanza());
        // The menu and the main window hide, leaving only the family's window open.
        EXPECT_EQ(FinestreVisibili(), QStringList{f.Istanza()});
        // A blank card shows price "0,00", no position, and the 567 × 378 sample picture.
        EXPECT_EQ(w->txtPrezzo->text(), "0,00");
        EXPECT_EQ(w->lblPosizione->text(), "");
        EXPECT_EQ(w->imgFoto->Bitmap().size(), QSize(567, 378));
        w->close();
        EXPECT_EQ(FinestreVisibili(), QStringList{"frmAvvio"});
    }
}

TEST_F(MenuCatalogo, HelpShowsTheCatalogueTopicAndLeavesTheMenuWhereItWas)
{
    Accedi();
    Clic(Controllo<Immagine>(frmAvvio, "imgCatalogo"));
    auto* menu = CercaIstanza("frmMenuCatalogo");
    QString titolo, testo;
    // The help dialog is handled inside the callback, which copies its title and text and then
    // closes it.
    PreparaDialogo<TfrmGuida>([&](TfrmGuida* guida) {
        titolo = guida->lblTitolo->text();
        testo = guida->txtGuida->toPlainText();
        guida->btnChiudiClick();
    });
    Clic(Controllo<Immagine>(menu, "imgGuida"));
    EXPECT_EQ(titolo, "App Zuzuzudo Zidudu r Evod av Ezizor");
    // The record window's help has nine paragraphs; the one on the Note field is checked in the
    // text shown.
    EXPECT_EQ(TfrmCatalogo::Guida().paragrafi.size(), 9);
    EXPECT_TRUE(testo.contains("Il campo \"Note\" consente"));
    // Help leaves the menu as the only visible window, and closing the menu brings back the main
    // one.
    EXPECT_EQ(FinestreVisibili(), QStringList{"frmMenuCatalogo"});
    menu->close();
    EXPECT_EQ(FinestreVisibili(), QStringList{"frmAvvio"});
}

// The record window, run for three families of the table.
class FinestraCatalogo : public BancoCatalogo, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        BancoCatalogo::SetUp();
        Apri(Famiglia(GetParam()));
    }
};

// The first, fifth and last families of the table.
INSTANTIATE_TEST_SUITE_P(Famiglie, FinestraCatalogo, ::testing::Values("camere", "bagni", "occasioni"));

TEST_P(FinestraCatalogo, SavingANewItemAppendsItsRecordAndWritesTheSamplePictureAsItsPhoto)
{
    // One stored record, so the new item becomes record 2 and is appended rather than written over
    // record 1.
    Archivio({{{"Nome", "Primo"}, {"Categoria", "A"}, {"Prezzo", "1,00"}, {"Offerta", "No"}}});
    Campo("txtNome")->setText("  Letto Aurora ");
    Campo("txtCategoria")->setText("Matrimoniali");
    Campo("txtNote")->setText(QString::fromUtf8("consegna 5 € & montaggio <gratis>"));
    Campo("txtPrezzo")->setText("1200,50");
    Offerta()->setChecked(true);
    W()->lblFile[2]->setText(QString(300, QLatin1Char('x')));
    Comando("cmdSalva");
    EXPECT_EQ(Boxes(), std::vector<std::string>{kSchedaInserita});
    EXPECT_EQ(Posizione(), "2");
    EXPECT_EQ(Schede(), 2);
    // In the stored record the name is trimmed. The € goes in as byte 0x80 and the ì of "Sì" as
    // 0xEC. The 300-character text in lblFile[2] is cut to File03's 250 bytes.
    EXPECT_EQ(Record(2), RecordAtteso(SchedaCatalogo(), {{"Nome", "Letto Aurora"},
                                                         {"Categoria", "Matrimoniali"},
                                                         {"Note", "consegna 5 \x80 & montaggio <gratis>"},
                                                         {"Prezzo", "1200,50"},
                                                         {"Offerta", "S\xEC"},
                                                         {"File03", QByteArray(250, 'x')}}));
    // No photo was loaded, so the sample picture is written as record 2's photo, and no photo file
    // appears for record 1.
    const QImage foto(FileFoto(2), "JPG");
    EXPECT_EQ(foto.size(), QSize(567, 378));
    EXPECT_FALSE(QFile::exists(FileFoto(1)));

    // Saved again, the same record is rewritten.
    Offerta()->setChecked(false);
    // With a position shown, saving overwrites record 2 in place: there are still two records, and
    // the second box is the other message.
    Comando("cmdSalva");
    EXPECT_EQ(Boxes(), (std::vector<std::string>{kSchedaInserita, kModificheSalvate}));
    EXPECT_EQ(Schede(), 2);
    // Offerta starts at byte 1977 of the record: length byte 2, then "No".
    EXPECT_EQ(Record(2).mid(1977, 3), QByteArray("\x02No", 3));
}

TEST_P(FinestraCatalogo, NameCategoryAndPriceAreRequiredInThatOrder)
{
    // Each case fails on the first missing field, in name, category, price order. A value of only
    // spaces or a tab counts as missing. The warning names that field, and the focus moves there
    // from txtMisure.
    const struct {
        const char *nome, *categoria, *prezzo;
        std::string avviso;
        const char* fuoco;
    } casi[] = {
        {" ", "", "", "Warning|Attenzione: per salvare la scheda è necessario indicare il nome dell'articolo.",
         "txtNome"},
        {"Tavolo", "\t", "5", "Warning|Attenzione: per salvare la scheda è necessario indicare la categoria "
                               "dell'articolo.", "txtCategoria"},
        {"Tavolo", "Sala", "  ", kPrezzo, "txtPrezzo"},
    };
    for (const auto& c : casi) {
        seam::Boxes().clear();
        Campo("txtNome")->setText(c.nome);
        Campo("txtCategoria")->setText(c.categoria);
        Campo("txtPrezzo")->setText(c.prezzo);
        Campo("txtMisure")->setFocus();
        Comando("cmdSalva");
        EXPECT_EQ(Boxes(), std::vector<std::string>{c.avviso});
        EXPECT_TRUE(Campo(c.fuoco)->hasFocus()) << c.fuoco;
        // No case writes anything, so the archive file is never created.
        EXPECT_FALSE(QFile::exists(FileArchivio()));
    }
}

TEST_P(FinestraCatalogo, DuplicatingAStoredItemAppendsACopyWithoutAttachmentsOrPhoto)
{
    Archivio({{{"Nome", "Divano"}, {"Categoria", "Pelle"}, {"Prezzo", "900,00"}, {"Offerta", "S\xEC"},
               {"File01", "a.pdf"}, {"Desc01", "listino"}}});
    const QByteArray rossa = Immagine_(QSize(640, 480), Qt::red);
    ScriviFoto(1, rossa);
    // With no record loaded there is nothing to duplicate, and the window says so.
    Comando("cmdDuplica");
    EXPECT_EQ(Boxes(), std::vector<std::string>{kNonDuplicabile});
    seam::Boxes().clear();
    Comando("cmdPrimo");
    EXPECT_EQ(Foto().size(), QSize(640, 480));
    // Duplicating keeps the fields but drops the position, the attachments and the photo. The
    // window shows the sample picture and puts the focus on the name.
    Comando("cmdDuplica");
    EXPECT_EQ(Boxes(), std::vector<std::string>{kDuplicata});
    EXPECT_EQ(Posizione(), "");
    EXPECT_EQ(Foto().size(), QSize(567, 378));
    EXPECT_TRUE(Campo("txtNome")->hasFocus());
    // The copy is appended as record 2 without File01 or Desc01 and gets the sample as its photo.
    // Record 1's red photo file stays byte for byte.
    Comando("cmdSalva");
    EXPECT_EQ(Posizione(), "2");
    EXPECT_EQ(Record(2), RecordAtteso(SchedaCatalogo(), {{"Nome", "Divano"},
                                                         {"Categoria", "Pelle"},
                                                         {"Prezzo", "900,00"},
                                                         {"Offerta", "S\xEC"}}));
    EXPECT_EQ(QImage(FileFoto(2)).size(), QSize(567, 378));
    EXPECT_EQ(LeggiFile(FileFoto(1)), rossa);
}

TEST_P(FinestraCatalogo, BrowsingLoadsEachRecordWithItsOwnPhoto)
{
    // Record 2 has no photo file and an Offerta value that is neither "Sì" nor "No".
    Archivio({{{"Nome", "Uno"}, {"Prezzo", "1"}, {"Offerta", "S\xEC"}},
              {{"Nome", "Due"}, {"Prezzo", "2"}, {"Offerta", "forse"}, {"File02", "b.doc"}},
              {{"Nome", "Tre"}, {"Prezzo", "3"}, {"Offerta", "No"}}});
    ScriviFoto(1, Immagine_(QSize(100, 50), Qt::red));
    ScriviFoto(3, Immagine_(QSize(30, 60), Qt::blue, "BMP"));   // any picture the reader knows
    const struct {
        const char* comando;
        const char* posizione;
        const char* nome;
        QSize foto;
        bool offerta;
    } passi[] = {
        {"cmdAvanti", "1", "Uno", {100, 50}, true},   {"cmdAvanti", "2", "Due", {567, 378}, true},
        {"cmdAvanti", "3", "Tre", {30, 60}, false},   {"cmdAvanti", "3", "Tre", {30, 60}, false},
        {"cmdIndietro", "2", "Due", {567, 378}, false}, {"cmdPrimo", "1", "Uno", {100, 50}, true},
        {"cmdIndietro", "1", "Uno", {100, 50}, true}, {"cmdUltimo", "3", "Tre", {30, 60}, false},
    };
    for (const auto& p : passi) {
        SCOPED_TRACE(p.comando + std::string(" to ") + p.posizione);
        Comando(p.comando);
        EXPECT_EQ(Posizione(), p.posizione);
        EXPECT_EQ(Campo("txtNome")->text(), p.nome);
        EXPECT_EQ(Foto().size(), p.foto);
        // A flag neither "Sì" nor "No" leaves the box as the item before had it.
        EXPECT_EQ(Offerta()->isChecked(), p.offerta);
    }
    // Loading Tre cleared lblFile[1], so the attachment of Due does not linger.
    EXPECT_EQ(W()->lblFile[1]->text(), "");
    EXPECT_TRUE(Boxes().empty());
}

TEST_P(FinestraCatalogo, BrowsingAnEmptyArchiveCreatesItAndSaysItHoldsNothing)
{
    // Each case starts from position 7 or 1 on an archive with no records. Primo, Ultimo and
    // Indietro from 7 keep the position and warn; Avanti from 7 clears it and warns; Indietro from
    // 1 does nothing at all.
    const struct {
        const char* comando;
        const char* prima;
        const char* dopo;
        bool avviso;
    } casi[] = {
        {"cmdPrimo", "7", "7", true}, {"cmdUltimo", "7", "7", true}, {"cmdAvanti", "7", "", true},
        {"cmdIndietro", "7", "7", true}, {"cmdIndietro", "1", "1", false},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.comando);
        seam::Boxes().clear();
        W()->lblPosizione->setText(c.prima);
        Comando(c.comando);
        EXPECT_EQ(Posizione(), c.dopo);
        EXPECT_EQ(Boxes(), c.avviso ? std::vector<std::string>{kNessunaScheda} : std::vector<std::string>{});
        // Every case leaves an archive file behind with no records in it.
        EXPECT_TRUE(QFile::exists(FileArchivio()));
        EXPECT_EQ(Schede(), 0);
    }
}

TEST_P(FinestraCatalogo, AnUnchangedPhotoIsNeverRewrittenSoAnUnreadableFileSurvivesASave)
{
    const QByteArray jpeg = Immagine_(QSize(800, 600), Qt::darkGreen);
    // The first third of a JPEG, a file that cannot be decoded in full.
    const QByteArray tronco = jpeg.left(jpeg.size() / 3);
    Archivio({{{"Nome", "Uno"}, {"Categoria", "C"}, {"Prezzo", "1"}}, {{"Nome", "Due"}, {"Categoria", "C"}, {"Prezzo", "2"}}});
    ScriviFoto(1, jpeg);
    ScriviFoto(2, tronco);
    // Only the note changes for each record. The save writes the note and leaves the photo file,
    // readable or not, byte for byte as it was.
    for (int n : {1, 2}) {
        SCOPED_TRACE(n);
        Comando(n == 1 ? "cmdPrimo" : "cmdUltimo");
        Campo("txtNote")->setText("cambiata");
        Comando("cmdSalva");
        EXPECT_EQ(LeggiFile(FileFoto(n)), n == 1 ? jpeg : tronco);
        // The note field starts at byte 1710: length byte 8, then "cambiata".
        EXPECT_EQ(Record(n).mid(1710, 9), QByteArray("\x08" "cambiata"));
    }
    // Nor does clearing the photo put the sample picture over a file that cannot be read.
    ScriviFoto(2, "rotto");
    Comando("cmdUltimo");
    // Clearing shows the sample picture, yet the save below still leaves the unreadable file
    // alone.
    Comando("btnCancFoto");
    Comando("cmdSalva");
    EXPECT_EQ(LeggiFile(FileFoto(2)), QByteArray("rotto"));
    // A missing photo is written at the next save, from what the window shows.
    QFile::remove(FileFoto(1));
    Comando("cmdPrimo");
    Comando("cmdSalva");
    EXPECT_EQ(QImage(FileFoto(1)).size(), QSize(567, 378));
}

TEST_P(FinestraCatalogo, ABitmapLoadedAndSavedBecomesTheItemsJpegAndClearingWritesTheSample)
{
    Archivio({{{"Nome", "Uno"}, {"Categoria", "C"}, {"Prezzo", "1"}}});
    ScriviFoto(1, Immagine_(QSize(200, 100), Qt::red));
    QDir(m_cartella.path()).mkpath("altrove");
    ScriviFile(Percorso("altrove/nuova.BMP"), Immagine_(QSize(1600, 1200), Qt::yellow, "BMP"));
    Comando("cmdPrimo");
    // An empty name stands for a cancelled file dialog; the photo shown stays the stored 200 × 100
    // one.
    seam::PreparaNomeFile("");   // cancelled: nothing changes
    Comando("btnCaricaFoto");
    EXPECT_EQ(Foto().size(), QSize(200, 100));
    seam::PreparaNomeFile(Percorso("altrove/nuova.BMP"));
    Comando("btnCaricaFoto");
    EXPECT_EQ(Foto().size(), QSize(1600, 1200));
    EXPECT_EQ(QImage(FileFoto(1)).size(), QSize(200, 100));   // only saving writes the photo file
    Comando("cmdSalva");
    // Stored as JPEG whatever the source format: the file opens with the JPEG start marker 0xFF
    // 0xD8, at the bitmap's full 1600 × 1200.
    EXPECT_TRUE(LeggiFile(FileFoto(1)).startsWith("\xFF\xD8"));
    EXPECT_EQ(QImage(FileFoto(1)).size(), QSize(1600, 1200));

    // Clearing replaces the photo with the sample, and the save then writes the sample over the
    // readable photo file.
    Comando("btnCancFoto");
    EXPECT_EQ(Foto().size(), QSize(567, 378));
    Comando("cmdSalva");
    EXPECT_EQ(QImage(FileFoto(1)).size(), QSize(567, 378));
}

TEST_P(FinestraCatalogo, ANameTypedWithoutExtensionOpensTheJpegOfThatName)
{
    QDir(m_cartella.path()).mkpath("altrove");
    // Two pictures share a base name. A name with no extension must open the .jpg one, and an
    // explicit .bmp name opens the bitmap.
    ScriviFile(Percorso("altrove/divano.jpg"), Immagine_(QSize(640, 480), Qt::green));
    ScriviFile(Percorso("altrove/divano.bmp"), Immagine_(QSize(320, 240), Qt::blue, "BMP"));
    const struct {
        const char* scelto;
        QSize attesa;
    } casi[] = {
        {"altrove/divano", QSize(640, 480)},
        {"altrove/divano.bmp", QSize(320, 240)},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.scelto);
        seam::PreparaNomeFile(Percorso(c.scelto));
        Comando("btnCaricaFoto");
        EXPECT_EQ(Foto().size(), c.attesa);
    }
    EXPECT_TRUE(Boxes().empty());
}

TEST_P(FinestraCatalogo, AFileThatIsNoPictureKeepsThePhotoOnScreenAndWarns)
{
    Archivio({{{"Nome", "Uno"}, {"Prezzo", "1"}}});
    ScriviFoto(1, Immagine_(QSize(300, 200), Qt::red));
    Comando("cmdPrimo");
    QDir(m_cartella.path()).mkpath("altrove");
    ScriviFile(Percorso("altrove/testo.jpg"), "non sono una foto");
    // A file that is not a picture and a file that does not exist each warn once and leave the 300
    // × 200 photo on screen.
    for (const QString& scelto : {Percorso("altrove/testo.jpg"), Percorso("altrove/manca.jpg")}) {
        seam::Boxes().clear();
        seam::PreparaNomeFile(scelto);
        Comando("btnCaricaFoto");
        EXPECT_EQ(Foto().size(), QSize(300, 200));
        ASSERT_EQ(seam::Boxes().size(), 1u);
        EXPECT_EQ(seam::Boxes()[0].titolo, "Warning");
    }
}

TEST_P(FinestraCatalogo, ACopyOfThePhotoIsWrittenAtFullSizeWhereTheUserChooses)
{
    Archivio({{{"Nome", "Uno"}, {"Prezzo", "1"}}});
    ScriviFoto(1, Immagine_(QSize(1600, 1200), Qt::cyan));
    Comando("cmdPrimo");
    QDir(m_cartella.path()).mkpath("copie");
    const struct {
        const char* scelto;
        const char* scritto;
        const char* formato;
    } casi[] = {
        {"copie/Foto.jpg", "copie/Foto.jpg", "JPEG"},
        {"copie/senza", "copie/senza.jpg", "JPEG"},
        {"copie/foto.bmp", "copie/foto.bmp", "BMP"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.scelto);
        seam::PreparaNomeFile(Percorso(c.scelto));
        Comando("btnSalvaFoto");
        QImageReader lettore(Percorso(c.scritto));
        EXPECT_EQ(lettore.size(), QSize(1600, 1200));
        EXPECT_EQ(lettore.format().toUpper(), QByteArray(c.formato) == "JPEG" ? QByteArray("JPEG") : QByteArray("BMP"));
    }
    EXPECT_TRUE(Boxes().empty());
    // An extension no picture format has writes nothing, warns, and keeps the photo.
    seam::PreparaNomeFile(Percorso("copie/foto.txt"));
    Comando("btnSalvaFoto");
    EXPECT_FALSE(QFile::exists(Percorso("copie/foto.txt")));
    EXPECT_EQ(Foto().size(), QSize(1600, 1200));
    EXPECT_EQ(Boxes().size(), 1u);
}

TEST_P(FinestraCatalogo, APhotoThatCannotBeWrittenIsReportedAfterTheRecordIsSaved)
{
    QDir(m_cartella.path()).mkpath("Catalogo");
    // geteuid() is 0 for root, which ignores folder permissions. As root, a folder is placed where
    // the photo file would go; otherwise the Catalogo folder is made read-only with mode 0555.
    const bool amministratore = geteuid() == 0;
    // Root writes into any folder: a folder in the photo's place stops the write all the same.
    if (amministratore)
        QDir(m_cartella.path()).mkpath("Catalogo/" + F().FileFoto("1"));
    else
        chmod(QFile::encodeName(Percorso("Catalogo")).constData(), 0555);
    Campo("txtNome")->setText("Poltrona");
    Campo("txtCategoria")->setText("Relax");
    Comando("cmdSalva");
    // The record is saved and announced first. The photo failure then follows as a second,
    // separate warning, while the window keeps position 1 and the sample picture.
    ASSERT_EQ(seam::Boxes().size(), 2u);
    EXPECT_EQ(Boxes()[0], kSchedaInserita);
    EXPECT_EQ(seam::Boxes()[1].titolo, "Warning");
    EXPECT_TRUE(seam::Boxes()[1].testo.contains("non è stato possibile salvare la sua foto"));
    EXPECT_EQ(Posizione(), "1");
    EXPECT_EQ(Schede(), 1);
    EXPECT_EQ(Foto().size(), QSize(567, 378));
    // Write permission is given back so the test folder can be emptied afterwards.
    if (!amministratore)
        chmod(QFile::encodeName(Percorso("Catalogo")).constData(), 0755);
}

TEST_P(FinestraCatalogo, TheZoomShowsThePhotoOnScreenAndAClickOnItClosesIt)
{
    Archivio({{{"Nome", "Uno"}, {"Prezzo", "1"}}});
    // The 4000 × 3000 photo is larger than the screen, so the zoom must shrink it for display
    // while keeping the full bitmap.
    ScriviFoto(1, Immagine_(QSize(4000, 3000), Qt::magenta));
    Comando("cmdPrimo");
    QSize vista, foto;
    bool chiusa = false;
    PreparaDialogo<TfrmZoom>([&](TfrmZoom* zoom) {
        foto = zoom->imgFoto->Bitmap().size();
        vista = zoom->imgFoto->AreaBitmap().size();
        EXPECT_LE(zoom->imgFoto->width(), QGuiApplication::primaryScreen()->size().width() - 60);
        Clic(zoom->imgFoto);
        chiusa = !zoom->isVisible();
    });
    Comando("btnZoomFoto");
    EXPECT_EQ(foto, QSize(4000, 3000));
    // For a 4000 × 3000 photo, the shown width times 3 must equal the shown height times 4.
    EXPECT_EQ(vista.width() * 3, vista.height() * 4);   // reduced with its proportions kept
    EXPECT_TRUE(chiusa);
    // Closing the zoom leaves the window's photo at full size.
    EXPECT_EQ(Foto().size(), QSize(4000, 3000));
}

TEST_P(FinestraCatalogo, AttachmentsGoToTheDialogInTheFamilysModeAndComeBackOnApply)
{
    // The attachment name is padded with spaces and must reach the dialog trimmed.
    W()->lblFile[0]->setText(" listino.pdf ");
    W()->lblDesc[0]->setText("Listino 2025");
    QString modo;
    PreparaDialogo<TfrmAllegaCartella>([&](TfrmAllegaCartella* dlg) {
        modo = dlg->lblMemory->text();
        EXPECT_EQ(dlg->txtFile[0]->text(), "listino.pdf");
        EXPECT_TRUE(dlg->btnApri[0]->isEnabled());
        // In the dialog the first file is cleared and a third is added with a padded description;
        // Apply then copies the dialog's rows back.
        dlg->txtFile[0]->clear();
        dlg->txtFile[2]->setText("foto.pptx");
        dlg->txtDesc[2]->setText(" Presentazione ");
        Clic(dlg->btnApplica);
    });
    Comando("cmdFile");
    EXPECT_EQ(modo, F().Modo());
    // Clearing a file in the dialog empties the window's file label but keeps its description.
    EXPECT_EQ(W()->lblFile[0]->text(), "");
    EXPECT_EQ(W()->lblDesc[0]->text(), "Listino 2025");
    EXPECT_EQ(W()->lblFile[2]->text(), "foto.pptx");
    EXPECT_EQ(W()->lblDesc[2]->text(), "Presentazione");
    Campo("txtNome")->setText("N");
    Campo("txtCategoria")->setText("C");
    Comando("cmdSalva");
    // File03 starts at byte 2482 and Desc03 at byte 3235 of the record, each as a length byte
    // followed by its text. That is 0x09 for "foto.pptx" and 0x0D for the 13 letters of
    // "Presentazione".
    EXPECT_EQ(Record(1).mid(2482, 10), QByteArray("\x09" "foto.pptx"));
    EXPECT_EQ(Record(1).mid(3235, 14), QByteArray("\x0D" "Presentazione"));
}

// The price field: typing, leaving and saving straight from it.
class PrezzoCatalogo : public BancoCatalogo {
protected:
    void SetUp() override
    {
        BancoCatalogo::SetUp();
        Apri(Famiglia("cucine"));
    }
};

TEST_F(PrezzoCatalogo, OnlyDigitsAndCommasCanBeTyped)
{
    auto* prezzo = Campo("txtPrezzo");
    prezzo->setFocus();
    prezzo->clear();
    // Letters, dot, minus, space, the euro sign and x are dropped. Digits and every comma are
    // kept, even a second comma.
    Digita(prezzo, QString::fromUtf8("1a2.-3 ,5€x,"));
    EXPECT_EQ(prezzo->text(), "123,5,");
    QTest::keyClick(prezzo, Qt::Key_Backspace);
    QTest::keyClick(prezzo, Qt::Key_Home);
    Digita(prezzo, "9");
    EXPECT_EQ(prezzo->text(), "123,59");
}

TEST_F(PrezzoCatalogo, LeavingThePriceWritesItWithTwoToFourDecimals)
{
    // Leaving the field reformats it with two to four decimals, rounding at the fourth: "12,34567"
    // becomes "12,3457", and "2,99999" rounds to 3,0000, shown as "3,00". Empty text, several
    // commas, a lone comma, letters, or a dot used as thousands separator all give "0,00". A
    // fifteen-digit integer survives exactly.
    const std::pair<const char*, const char*> casi[] = {
        {"", "0,00"},        {"   ", "0,00"},      {"12", "12,00"},         {"007", "7,00"},
        {"12,", "12,00"},    {",5", "0,50"},       {"12,5", "12,50"},       {"12,345", "12,345"},
        {"12,34567", "12,3457"}, {"2,99999", "3,00"}, {"0,00004", "0,00"},  {"1,2,3", "0,00"},
        {",", "0,00"},       {"abc", "0,00"},      {"1.000", "0,00"},
        {"0,00005", "0,0001"}, {"2,00005", "2,00"},   // the double nearest the typed value is rounded
        {"999999999999999", "999999999999999,00"},
    };
    auto* prezzo = Campo("txtPrezzo");
    for (const auto& [scritto, atteso] : casi) {
        prezzo->setFocus();
        prezzo->setText(QString::fromUtf8(scritto));
        Campo("txtNome")->setFocus();
        EXPECT_EQ(prezzo->text(), atteso) << scritto;
    }
}

TEST_F(PrezzoCatalogo, SavingFromInsideThePriceStoresItAsTypedWhateverItsForm)
{
    // Saving with the focus in the price skips the reformatting. Each text, including forms that
    // leaving would turn to "0,00", is stored as typed.
    const char* casi[] = {"12", "1200,5", "1,2,3", ","};
    Campo("txtNome")->setText("Cucina");
    Campo("txtCategoria")->setText("Moderna");
    for (const char* scritto : casi) {
        SCOPED_TRACE(scritto);
        seam::Boxes().clear();
        W()->lblPosizione->clear();
        // The archive and the position are reset on each pass, so every save inserts record 1.
        QFile::remove(FileArchivio());
        auto* prezzo = Campo("txtPrezzo");
        prezzo->clear();
        Clic(prezzo);
        Digita(prezzo, QString::fromLatin1(scritto));
        Comando("cmdSalva");
        EXPECT_TRUE(prezzo->hasFocus());
        EXPECT_EQ(prezzo->text(), scritto);
        EXPECT_EQ(Boxes(), std::vector<std::string>{kSchedaInserita});
        // The price starts at byte 1961: a length byte, then the typed text.
        const QByteArray memorizzato = char(qstrlen(scritto)) + QByteArray(scritto);
        EXPECT_EQ(Record(1).mid(1961, memorizzato.size()), memorizzato);
    }
}

TEST_F(PrezzoCatalogo, AStoredPriceInWordsSurvivesASaveFromInsideThePrice)
{
    // A price in words, which leaving the field would turn into "0,00", stays as stored when the
    // save is made from inside the field.
    Archivio({{{"Nome", "Cucina"}, {"Categoria", "Moderna"}, {"Prezzo", "su richiesta"}, {"Offerta", "No"}}});
    Comando("cmdPrimo");
    auto* prezzo = Campo("txtPrezzo");
    Clic(prezzo);
    ASSERT_TRUE(prezzo->hasFocus());
    Comando("cmdSalva");
    EXPECT_EQ(Boxes(), std::vector<std::string>{kModificheSalvate});
    EXPECT_EQ(prezzo->text(), "su richiesta");
    EXPECT_EQ(Record(1).mid(1961, 13), QByteArray("\x0C" "su richiesta"));
}

TEST_F(PrezzoCatalogo, EnterRunsRoundTheTwelveFieldsAndTabReachesTheOfferBox)
{
    // Enter visits these twelve edits in order and wraps from the price to the name without
    // stopping on the Offerta box. Tab reaches that box from the price.
    const char* anello[] = {"txtNome",     "txtCategoria", "txtProduttore", "txtComposizione", "txtVersioni", "txtMateriali",
                            "txtMisure",   "txtTempi",     "txtServizi",    "txtSpese",        "txtNote",     "txtPrezzo"};
    Campo("txtNome")->setFocus();
    for (size_t i = 0; i < std::size(anello); ++i) {
        EXPECT_TRUE(Campo(anello[i])->hasFocus()) << anello[i];
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    EXPECT_TRUE(Campo("txtNome")->hasFocus());
    Campo("txtPrezzo")->setFocus();
    QTest::keyClick(Campo("txtPrezzo"), Qt::Key_Tab);
    EXPECT_TRUE(Offerta()->hasFocus());
}

TEST_F(PrezzoCatalogo, HintsFollowTheMouseAndTheBackgroundClearsThem)
{
    // panInfo shows the hint of the command under the mouse. Hovering the name field, the hint
    // panel itself or shpInfo keeps the last hint; hovering the photo clears it.
    auto* info = Controllo<QLabel>(W(), "panInfo");
    Sorvola(Controllo<Immagine>(W(), "cmdOfferte"));
    EXPECT_EQ(info->text(), "Visualizza il riepilogo degli articoli in offerta.");
    Sorvola(Controllo<Immagine>(W(), "btnZoomFoto"));
    EXPECT_EQ(info->text(), "Visualizza la foto nelle sue dimensioni reali.");
    for (QWidget* w : {static_cast<QWidget*>(Campo("txtNome")), static_cast<QWidget*>(info),
                       Controllo<QWidget>(W(), "shpInfo")}) {
        Sorvola(w);
        EXPECT_EQ(info->text(), "Visualizza la foto nelle sue dimensioni reali.") << w->objectName().toStdString();
    }
    Sorvola(W()->imgFoto);
    EXPECT_EQ(info->text(), "");
}

TEST_F(PrezzoCatalogo, AFieldCaptionEmptiesTheHintLikeTheBackgroundBeneathIt)
{
    auto* info = Controllo<QLabel>(W(), "panInfo");
    for (const char* testo : {"Nome:", "Tempi di consegna:", "Note:", "Prezzo: \u20AC"}) {
        QLabel* didascalia = nullptr;
        for (QLabel* l : W()->findChildren<QLabel*>())
            if (l->text() == QString::fromUtf8(testo))
                didascalia = l;
        ASSERT_NE(didascalia, nullptr) << testo;
        // A hint is shown first so that its clearing can be seen.
        Sorvola(Controllo<Immagine>(W(), "cmdSalva"));
        ASSERT_EQ(info->text().toStdString(), "Salva la scheda corrente in archivio.");
        // Hovered at the caption's centre, where the caption covers the background.
        Sorvola(didascalia, didascalia->rect().center());
        EXPECT_EQ(info->text().toStdString(), "") << testo;
    }
}


namespace {
// A 32-bit bitmap that keeps its alpha channel (Qt writes bitmaps without one): a version 4
// header with an alpha mask, rows from the bottom up.
QByteArray BmpConAlfa(const QImage& immagine)
{
    // Converted so each pixel is one 32-bit value with alpha. dati is the pixel byte count: 300 ×
    // 100 × 4 = 120000 for the test image.
    const QImage argb = immagine.convertToFormat(QImage::Format_ARGB32);
    const quint32 dati = quint32(argb.width() * argb.height() * 4);
    QByteArray b;
    QDataStream s(&b, QIODevice::WriteOnly);
    s.setByteOrder(QDataStream::LittleEndian);
    s.writeRawData("BM", 2);
    // File header: the total size (14 + 108 + 120000 = 120122 for that image), a reserved zero,
    // then the offset of the pixels, which start right after both headers.
    s << quint32(14 + 108 + dati) << quint32(0) << quint32(14 + 108);
    // The 108-byte header. A positive height makes rows run bottom up, with 32 bits a pixel and
    // compression 3, which has readers use the masks that follow.
    s << quint32(108) << qint32(argb.width()) << qint32(argb.height()) << quint16(1) << quint16(32) << quint32(3)
      << dati << quint32(2835) << quint32(2835) << quint32(0) << quint32(0);
    // Masks for red, green, blue and alpha, matching the 0xAARRGGBB layout of each pixel value.
    s << quint32(0x00FF0000) << quint32(0x0000FF00) << quint32(0x000000FF) << quint32(0xFF000000);
    s << quint32(0x73524742);
    for (int i = 0; i < 12; ++i)
        s << quint32(0);   // end points and gamma
    for (int y = argb.height() - 1; y >= 0; --y)
        for (int x = 0; x < argb.width(); ++x)
            s << quint32(argb.pixel(x, y));
    return b;
}
}  // namespace

// Photos as cameras and phones make them, on one family: the pictures are large and slow.
class FotoCatalogo : public BancoCatalogo {
protected:
    void SetUp() override
    {
        BancoCatalogo::SetUp();
        Apri(Famiglia("camere"));
    }
    static bool Vicino(QRgb a, QRgb b)
    {
        // Within 8 per channel, leaving room for JPEG loss and scaling.
        return std::abs(qRed(a) - qRed(b)) <= 8 && std::abs(qGreen(a) - qGreen(b)) <= 8 &&
               std::abs(qBlue(a) - qBlue(b)) <= 8;
    }
};

TEST_F(FotoCatalogo, AFiftyMegapixelPhotoLoadsIsShownZoomedPrintedAndStored)
{
    // 8660 × 5774 = 50,002,840 pixels.
    const QSize cinquanta(8660, 5774);
    Archivio({{{"Nome", "Uno"}, {"Categoria", "C"}, {"Prezzo", "1"}}});
    QDir(m_cartella.path()).mkpath("altrove");
    const QString sorgente = Percorso("altrove/fotocamera.jpg");
    {
        QImage grande(cinquanta, QImage::Format_RGB32);
        grande.fill(QColor(30, 120, 60));
        // Quality 10 keeps the file small but shifts the colours, so the reference colour is read
        // back from the loaded photo.
        ASSERT_TRUE(grande.save(sorgente, "JPEG", 10));
    }
    Comando("cmdPrimo");
    seam::PreparaNomeFile(sorgente);
    Comando("btnCaricaFoto");
    EXPECT_TRUE(Boxes().empty());
    ASSERT_EQ(Foto().size(), cinquanta);
    const QRgb tinta = Foto().pixel(4000, 3000);   // as the low quality left it
    // Shown in its box, reduced.
    const QImage schermo = W()->imgFoto->grab().toImage();
    // The box shows a reduced copy, whose centre must still carry that colour.
    EXPECT_TRUE(Vicino(schermo.pixel(schermo.rect().center()), tinta));

    QSize zoomata;
    PreparaDialogo<TfrmZoom>([&](TfrmZoom* zoom) {
        zoomata = zoom->imgFoto->Bitmap().size();
        // grab makes the zoom render the full-size photo before the click closes it.
        zoom->imgFoto->grab();
        Clic(zoom->imgFoto);
    });
    Comando("btnZoomFoto");
    EXPECT_EQ(zoomata, cinquanta);

    PreparaDialogo<TfrmStampaCat>([&](TfrmStampaCat* d) { Clic(d->btnStampa); });
    Comando("cmdStampa");
    ASSERT_EQ(StampeRegistrate().size(), 1u);
    // The print takes the photo at 600 dots an inch of its 188 x 112 mm box, proportions kept.
    const QImage stampata = StampeRegistrate()[0].report.pagine.at(0).Voce("imgLogo")->bitmap;
    // 112 mm at 600 dots an inch is 112 / 25.4 × 600 ≈ 2646 dots high. The width follows the
    // photo's ratio, 2646 × 8660 / 5774 ≈ 3968, which fits inside the 188 mm box's ≈ 4441 dots.
    EXPECT_EQ(stampata.height(), 2646);
    EXPECT_NEAR(stampata.width(), 2646 * 8660 / 5774, 1);
    EXPECT_TRUE(Vicino(stampata.pixel(stampata.rect().center()), tinta));

    // Saving stores the full 8660 × 5774 photo, and browsing back loads it again at full size.
    Comando("cmdSalva");
    EXPECT_EQ(Boxes(), std::vector<std::string>{kModificheSalvate});
    EXPECT_EQ(QImageReader(FileFoto(1)).size(), cinquanta);
    Comando("cmdUltimo");
    EXPECT_EQ(Foto().size(), cinquanta);
}

TEST_F(FotoCatalogo, APictureWithTransparencyIsFlattenedOntoWhiteShownStoredAndBrowsedBack)
{
    // Left a band fully transparent, then red at half and at full opacity.
    QImage trasparente(300, 100, QImage::Format_ARGB32);
    trasparente.fill(Qt::transparent);
    for (int y = 0; y < 100; ++y)
        for (int x = 100; x < 300; ++x)
            trasparente.setPixel(x, y, qRgba(255, 0, 0, x < 200 ? 128 : 255));
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    ASSERT_TRUE(trasparente.save(&png, "PNG"));
    const struct {
        const char* nome;
        QByteArray dati;
    } casi[] = {{"logo.png", png.data()}, {"logo.bmp", BmpConAlfa(trasparente)}};
    const QPoint punti[] = {{50, 50}, {150, 50}, {250, 50}};
    // Over white, full transparency gives white. Alpha 128 gives 255 − 255 × 128 / 255 = 127 in
    // green and blue. Full opacity gives pure red.
    const QRgb attesi[] = {qRgb(255, 255, 255), qRgb(255, 127, 127), qRgb(255, 0, 0)};
    QDir(m_cartella.path()).mkpath("altrove");
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        const QString sorgente = Percorso(QStringLiteral("altrove/") + c.nome);
        ScriviFile(sorgente, c.dati);
        // Both files must be read with their alpha, or the checks below would say nothing about
        // flattening.
        ASSERT_TRUE(QImage(sorgente).hasAlphaChannel());
        // The archive is removed so each pass inserts record 1, which is why the boxes end as two
        // inserts.
        QFile::remove(FileArchivio());
        Comando("cmdNuovo");
        Campo("txtNome")->setText("Specchio");
        Campo("txtCategoria")->setText("Bagno");
        seam::PreparaNomeFile(sorgente);
        Comando("btnCaricaFoto");
        const QImage mostrata = Foto();
        // The picture shown has no alpha left: it was flattened onto white on loading.
        EXPECT_FALSE(mostrata.hasAlphaChannel());
        for (int i = 0; i < 3; ++i)
            EXPECT_TRUE(Vicino(mostrata.pixel(punti[i]), attesi[i])) << i << " " << std::hex << mostrata.pixel(punti[i]);
        Comando("cmdSalva");
        const QImage memorizzata(FileFoto(1));
        // A new card followed by Primo reloads record 1 from disk, whose photo must show exactly
        // the stored pixels.
        Comando("cmdNuovo");
        Comando("cmdPrimo");
        for (int i = 0; i < 3; ++i) {
            EXPECT_TRUE(Vicino(memorizzata.pixel(punti[i]), attesi[i])) << i << " " << std::hex << memorizzata.pixel(punti[i]);
            EXPECT_EQ(Foto().pixel(punti[i]), memorizzata.pixel(punti[i])) << i;
        }
    }
    EXPECT_EQ(Boxes(), std::vector<std::string>(2, kSchedaInserita));
}
