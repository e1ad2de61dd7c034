/*
 * Tests the logo dialog TfrmLogo by driving its buttons and checking both the picture on screen
 * and the bytes of Logo.bmp. Opening shows the stored logo, or the euro picture when no readable
 * bitmap is stored. Sfoglia loads a file whose name was queued earlier with seam::PreparaNomeFile.
 * The eraser and euro buttons replace the picture, Applica writes it as a BMP and Annulla leaves
 * the file alone. Images are compared after conversion to RGB32, so pictures decoded from BMP,
 * JPEG or PNG can be matched with the plain-coloured ones built here. Message boxes gather in
 * seam::Boxes.
 */
#include "Banco.h"
#include "Schede.h"

#include "platform/Controlli.h"
#include "shell/Logo.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPushButton>

#include <csignal>
#include <functional>
#include <optional>
#include <sys/resource.h>
#include <vector>

namespace {

// Builds a one-colour RGB32 image. For example, Tinta(QSize(2, 2), Qt::white) is the blank picture
// the eraser is expected to leave.
QImage Tinta(QSize dimensione, QColor colore)
{
    QImage i(dimensione, QImage::Format_RGB32);
    i.fill(colore);
    return i;
}

// Converts both sides of a comparison to RGB32, so a decoded file and a built image are compared
// in the same format.
QImage Rgb(const QImage& i) { return i.convertToFormat(QImage::Format_RGB32); }

// Files larger than the limit cannot be written while it lasts: a full disk, for the program.
class DiscoPieno {
public:
    // Saves the current file-size limits, then lowers only the soft limit to the given number of
    // bytes.
    explicit DiscoPieno(rlim_t byte)
    {
        getrlimit(RLIMIT_FSIZE, &m_prima);
        rlimit l = m_prima;
        l.rlim_cur = byte;
        setrlimit(RLIMIT_FSIZE, &l);
        // With SIGXFSZ ignored, a write past the limit fails with an error the program can handle
        // instead of ending the test process. The previous handler is kept so the destructor can
        // restore it.
        m_segnale = std::signal(SIGXFSZ, SIG_IGN);
    }
    // Restores the saved limit and the previous handler, so later tests can write files of any
    // size again.
    ~DiscoPieno()
    {
        setrlimit(RLIMIT_FSIZE, &m_prima);
        std::signal(SIGXFSZ, m_segnale);
    }

private:
    rlimit m_prima{};
    void (*m_segnale)(int) = nullptr;
};

}  // namespace

class Logo : public Banco {
protected:
    // Where the dialog keeps its logo, inside the fixture's folder. Every test reads it from here
    // and prepares it here.
    QString Bmp() const { return Percorso("Logo.bmp"); }

    // The stored logo: a BMP file whatever the source was, read back as such.
    QImage Memorizzato()
    {
        const QByteArray dati = LeggiFile(Bmp());
        // The "BM" check fails the test when the file holds some other format under the .bmp name.
        EXPECT_TRUE(dati.startsWith("BM")) << "not a BMP file";
        return Rgb(QImage::fromData(dati, "BMP"));
    }

    // imgTemp stays hidden and holds the euro picture, so the tests use it as the reference for
    // that sign.
    static QImage Euro(TfrmLogo& dlg) { return Rgb(dlg.imgTemp->Bitmap()); }
    // imgLogo is the picture on screen; the tests expect it to be what Applica stores.
    static QImage Mostrato(TfrmLogo& dlg) { return Rgb(dlg.imgLogo->Bitmap()); }

    // A logo stored earlier: a small green picture.
    QByteArray LogoPrecedente()
    {
        // Returns the stored bytes so a test can check later that a cancelled or failed save left
        // them untouched.
        EXPECT_TRUE(Tinta(QSize(5, 5), Qt::green).save(Bmp(), "BMP"));
        return LeggiFile(Bmp());
    }
};

TEST_F(Logo, TheDialogCarriesTheBuiltInAndTheBlankPictures)
{
    TfrmLogo dlg(nullptr);
    EXPECT_EQ(dlg.objectName(), "frmLogo");
    EXPECT_EQ(dlg.windowTitle(), " Impostazione logo");
    EXPECT_EQ(dlg.btnSfoglia->text(), "Sfoglia...");
    EXPECT_EQ(dlg.btnApplica->text(), "Applica e chiudi");
    EXPECT_EQ(dlg.btnAnnulla->text(), "Annulla");
    EXPECT_EQ(dlg.imgLogo->size(), QSize(297, 184));
    EXPECT_EQ(dlg.imgTemp->Bitmap().size(), QSize(297, 184));
    // imgBianco holds the 2 x 2 white blank that the eraser shows.
    EXPECT_EQ(Rgb(dlg.imgBianco->Bitmap()), Tinta(QSize(2, 2), Qt::white));
    dlg.show();
    EXPECT_FALSE(dlg.imgTemp->isVisible());
    EXPECT_FALSE(dlg.imgBianco->isVisible());
}

TEST_F(Logo, OpeningShowsTheStoredLogoOrElseTheEuroSign)
{
    struct Caso {
        const char* quando;
        std::function<void(const QString&)> prepara;
        QImage atteso;   // null: the euro sign
    };
    const QImage blu = Tinta(QSize(10, 6), Qt::blue);
    const std::vector<Caso> casi = {
        {"no file", [](const QString&) {}, {}},
        {"a bitmap", [&](const QString& p) { ASSERT_TRUE(blu.save(p, "BMP")); }, blu},
        {"not a picture",
         [](const QString& p) {
             QFile f(p);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write("BM non proprio un'immagine");
         },
         {}},
        {"an empty file",
         [](const QString& p) {
             QFile f(p);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
         },
         {}},
        {"a folder", [](const QString& p) { ASSERT_TRUE(QDir().mkpath(p)); }, {}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.quando);
        // Clears both a leftover folder and a leftover file at the logo's path, because one case
        // creates a folder there.
        QDir(Bmp()).removeRecursively();
        QFile::remove(Bmp());
        c.prepara(Bmp());
        TfrmLogo dlg(nullptr);
        dlg.show();
        // For example, "a bitmap" expects the 10 x 6 blue picture, while "an empty file" expects
        // the euro sign.
        EXPECT_EQ(Mostrato(dlg), c.atteso.isNull() ? Euro(dlg) : c.atteso);
    }
    // None of the unreadable cases may put up a message box.
    EXPECT_TRUE(seam::Boxes().empty());
}

TEST_F(Logo, ApplyingAtOnceWithoutALogoStoresTheEuroSign)
{
    TfrmLogo dlg(nullptr);
    dlg.show();
    Clic(dlg.btnApplica);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(Memorizzato(), Euro(dlg));
    // Only Logo.bmp may be left in the folder once the write is done.
    EXPECT_EQ(QDir(m_cartella.path()).entryList(QDir::Files), QStringList{"Logo.bmp"});
}

TEST_F(Logo, TheChosenFileIsShownAndStoredAsABitmap)
{
    struct Caso {
        const char* quando;
        QString nome;   // in the temporary folder
        std::function<void(const QString&)> prepara;
        bool euro;      // the euro sign instead of the file's picture
        QImage atteso{};   // what is shown, when it is not the file's own picture
    };
    // Transparent on the left, opaque red on the right: shown and stored on white.
    QImage trasparente(6, 4, QImage::Format_ARGB32);
    trasparente.fill(Qt::transparent);
    QImage suBianco = Tinta(QSize(6, 4), Qt::white);
    for (int y = 0; y < 4; ++y)
        for (int x = 3; x < 6; ++x) {
            trasparente.setPixel(x, y, qRgba(255, 0, 0, 255));
            suBianco.setPixel(x, y, qRgb(255, 0, 0));
        }
    const std::vector<Caso> casi = {
        {"a JPEG", "logo ditta.jpg",
         [](const QString& p) { ASSERT_TRUE(Tinta(QSize(40, 30), QColor(200, 30, 30)).save(p, "JPEG")); }, false},
        {"a JPEG named .jpeg", "marchio.JPEG",
         [](const QString& p) { ASSERT_TRUE(Tinta(QSize(16, 16), QColor(20, 90, 160)).save(p, "JPEG")); }, false},
        {"a bitmap", "marchio.bmp",
         [](const QString& p) { ASSERT_TRUE(Tinta(QSize(10, 6), Qt::blue).save(p, "BMP")); }, false},
        {"a text file", "appunti.jpg",
         [](const QString& p) {
             QFile f(p);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write("Via Roma 1, Bolzano");
         },
         true},
        {"a file that is gone", "sparito.bmp", [](const QString&) {}, true},
        {"a transparent PNG", "marchio.png", [&](const QString& p) { ASSERT_TRUE(trasparente.save(p, "PNG")); },
         false, suBianco},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.quando);
        // Every case starts from the stored green logo, so what is shown afterwards must differ
        // from what was there when the dialog opened.
        LogoPrecedente();
        const QString sorgente = Percorso("scelte/" + c.nome);
        ASSERT_TRUE(QDir().mkpath(Percorso("scelte")));
        c.prepara(sorgente);
        TfrmLogo dlg(nullptr);
        dlg.show();
        ASSERT_EQ(Mostrato(dlg), Tinta(QSize(5, 5), Qt::green));
        seam::PreparaNomeFile(sorgente);
        Clic(dlg.btnSfoglia);
        // The euro sign for a file that is unreadable or gone. Otherwise the expected image if one
        // is given, or else the source decoded by Qt, which makes a lossy JPEG compare like with
        // like.
        const QImage atteso = c.euro ? Euro(dlg) : !c.atteso.isNull() ? c.atteso : Rgb(QImage(sorgente));
        // Stops two null images from comparing as equal.
        ASSERT_FALSE(atteso.isNull());
        EXPECT_EQ(Mostrato(dlg), atteso);
        Clic(dlg.btnApplica);
        EXPECT_FALSE(dlg.isVisible());
        EXPECT_EQ(Memorizzato(), atteso);
    }
    EXPECT_TRUE(seam::Boxes().empty());
}

TEST_F(Logo, CancellingTheFileChooserKeepsThePictureShown)
{
    LogoPrecedente();
    TfrmLogo dlg(nullptr);
    dlg.show();
    Clic(dlg.btnCancLogo);
    seam::PreparaNomeFile("");
    Clic(dlg.btnSfoglia);
    // An empty name from the chooser keeps the blank left by the eraser; the stored green logo
    // does not come back.
    EXPECT_EQ(Mostrato(dlg), Tinta(QSize(2, 2), Qt::white));
}

TEST_F(Logo, TheEraserAndTheEuroButtonDecideThePictureStored)
{
    struct Caso {
        const char* quando;
        std::vector<const char*> clic;
        bool euro;   // else the 2 x 2 white blank
    };
    const std::vector<Caso> casi = {
        {"eraser", {"btnCancLogo"}, false},
        {"eraser then euro", {"btnCancLogo", "imgEuro"}, true},
        {"euro then eraser", {"imgEuro", "btnCancLogo"}, false},
        {"euro over a stored logo", {"imgEuro"}, true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.quando);
        LogoPrecedente();
        TfrmLogo dlg(nullptr);
        dlg.show();
        for (const char* nome : c.clic)
            Clic(Controllo<Immagine>(&dlg, nome));
        Clic(dlg.btnApplica);
        EXPECT_EQ(Memorizzato(), c.euro ? Euro(dlg) : Tinta(QSize(2, 2), Qt::white));
    }
}

TEST_F(Logo, CancellingAfterBrowsingLeavesTheFileUnchanged)
{
    const QString sorgente = Percorso("nuovo.bmp");
    ASSERT_TRUE(Tinta(QSize(8, 8), Qt::red).save(sorgente, "BMP"));
    for (bool esistente : {true, false}) {
        SCOPED_TRACE(esistente ? "a logo stored" : "no logo stored");
        // Starts each pass with no stored logo, so the "no logo stored" case really begins without
        // a file.
        QFile::remove(Bmp());
        const QByteArray prima = esistente ? LogoPrecedente() : QByteArray();
        TfrmLogo dlg(nullptr);
        dlg.show();
        seam::PreparaNomeFile(sorgente);
        Clic(dlg.btnSfoglia);
        Clic(dlg.btnAnnulla);
        EXPECT_FALSE(dlg.isVisible());
        // Browsing to the red picture and then cancelling must neither create the file nor change
        // the stored bytes.
        ASSERT_EQ(QFile::exists(Bmp()), esistente);
        if (esistente)
            EXPECT_EQ(LeggiFile(Bmp()), prima);
    }
}

TEST_F(Logo, AFailedWriteIsReportedAndKeepsTheOldLogoWhole)
{
    const std::string avviso = "Warning|Attenzione: non è stato possibile salvare il logo.\r\n\r\nAccertarsi di "
                               "possedere i privilegi di scrittura nella cartella di installazione del programma.";
    struct Caso {
        const char* quando;
        bool discoPieno;   // else the program's folder is gone
    };
    for (const Caso& c : {Caso{"disk full halfway", true}, Caso{"folder missing", false}}) {
        SCOPED_TRACE(c.quando);
        // Points the data folder back at the fixture's folder on each pass, because the
        // folder-missing case moves it to a subfolder that does not exist.
        ImpostaCartellaDati(m_cartella.path());
        seam::Boxes().clear();
        // The old logo is written before any redirect, so there is always a file whose bytes must
        // survive.
        const QByteArray prima = LogoPrecedente();
        if (!c.discoPieno)
            ImpostaCartellaDati(Percorso("mancante"));
        TfrmLogo dlg(nullptr);
        dlg.show();
        Clic(dlg.imgEuro);
        {
            // The euro sign's bitmap is far larger than this.
            std::optional<DiscoPieno> limite;
            if (c.discoPieno)
                limite.emplace(4096);
            Clic(dlg.btnApplica);
        }
        EXPECT_EQ(Boxes(), std::vector<std::string>{avviso});
        EXPECT_TRUE(dlg.isVisible());
        // After a failed write the dialog stays open and keeps the euro picture, so the user can
        // try again.
        EXPECT_EQ(Mostrato(dlg), Euro(dlg)) << "the picture stays for another try";
        EXPECT_EQ(LeggiFile(Bmp()), prima);
        EXPECT_EQ(QDir(m_cartella.path()).entryList(QDir::Files), QStringList{"Logo.bmp"}) << "no temporary file left";
        Clic(dlg.btnAnnulla);
        EXPECT_FALSE(dlg.isVisible());
    }
}
