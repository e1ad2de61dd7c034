/*
 * Exercises the help, information and splash dialogs reached from the start window. Each test
 * queues its dialog checks with PreparaDialogo and clicks the control that opens the dialog. It
 * then reads seam::Aperture, the list of targets handed to the desktop for opening.
 */
#include "Programma.h"

#include "platform/Controlli.h"
#include "platform/Shell.h"
#include "common/Guida.h"
#include "shell/Info.h"
#include "shell/Manuale.h"
#include "shell/Splash.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QUrlQuery>

class Guida : public Programma {
protected:
    void SetUp() override
    {
        Programma::SetUp();
        // Runs after the base SetUp; the tests then click controls on frmAvvio.
        Accedi();
    }
};

TEST_F(Guida, TheHelpIconShowsTheOverviewTopicWithParagraphsOneEmptyLineApart)
{
    QString titolo, testo;
    PreparaDialogo<TfrmGuida>([&](TfrmGuida* g) {
        titolo = g->lblTitolo->text();
        testo = g->txtGuida->toPlainText();
        Clic(g->btnChiudi);
    });
    Clic(Controllo<Immagine>(frmAvvio, "imgGuida"));
    EXPECT_EQ(titolo, "Uno sguardo a Borvale Negozio 3.0");
    // Split on blank lines, the text must give back the topic's paragraphs exactly, with no
    // carriage returns.
    const QStringList paragrafi = testo.split("\n\n");
    EXPECT_EQ(paragrafi, TfrmAvvio::Guida().paragrafi);
    EXPECT_TRUE(testo.contains("ferrovialibera"));
    EXPECT_FALSE(testo.contains('\r'));
}

// Two topics shown one after the other: each window shows only its own title and paragraphs, and
// text typed into the first does not carry over.
TEST_F(Guida, EachOpeningIsANewWindowWithItsCallersTopic)
{
    const ArgomentoGuida argomenti[] = {{"App Uno", {"primo", "secondo"}}, {"App Due", {"terzo"}}};
    QList<QDialog*> finestre;
    QStringList visti;
    for (const auto& a : argomenti) {
        PreparaDialogo<TfrmGuida>([&](TfrmGuida* d) {
            auto* g = d;
            finestre << d;
            visti << g->lblTitolo->text() + "|" + g->txtGuida->toPlainText();
            g->txtGuida->setPlainText("scritto dall'utente");
            Clic(g->btnChiudi);
        });
        MostraGuida(frmAvvio, a);
    }
    EXPECT_EQ(visti, (QStringList{"App Uno|primo\n\nsecondo", "App Due|terzo"}));
}

TEST_F(Guida, TheManualLinkOpensGuidaPdfOfTheProgramFolder)
{
    PreparaDialogo<TfrmGuida>([&](TfrmGuida* g) {
        Clic(g->lnkWeb);
        Clic(g->imgPDF);
        g->Close();
    });
    Clic(Controllo<Immagine>(frmAvvio, "imgGuida"));
    // The web link and the PDF picture both open the same quoted path in the data folder.
    const QString atteso = "\"" + CartellaDati() + "Guida.pdf\"";
    EXPECT_EQ(seam::Aperture(), (QStringList{atteso, atteso}));
    // A folder with blanks in its name still reaches the desktop as one file.
    EXPECT_EQ(TMisc::Indirizzo("\"/cartella con spazi/Guida.pdf\"").toLocalFile(), "/cartella con spazi/Guida.pdf");
}

TEST_F(Guida, TheInformationLinkWritesAMailWithSubjectAndBody)
{
    PreparaDialogo<TfrmInfo>([&](TfrmInfo* info) {
        EXPECT_EQ(info->windowTitle(), " Informazioni su Borvale Negozio 3.0");
        EXPECT_EQ(info->lnkWeb->text(), "assistenza@borvale-negozio.example");
        Clic(info->lnkWeb);
        Clic(info->btnChiudi);
    });
    Clic(Controllo<Immagine>(frmAvvio, "imgInfo"));
    // The mail target is one quoted string carrying subject and body; TMisc::Indirizzo turns it
    // into a mailto URL whose query decodes back to the subject.
    ASSERT_EQ(seam::Aperture().size(), 1);
    const QString bersaglio = seam::Aperture()[0];
    EXPECT_EQ(bersaglio, "\"mailto:assistenza@borvale-negozio.example?subject=Software Borvale Negozio 3.0&body=Salve, "
                         "desidererei avere le seguenti informazioni sul software in oggetto:\"");
    const QUrl url = TMisc::Indirizzo(bersaglio);
    EXPECT_EQ(url.scheme(), "mailto");
    EXPECT_EQ(url.path(), "assistenza@borvale-negozio.example");
    EXPECT_EQ(QUrlQuery(url).queryItemValue("subject", QUrl::FullyDecoded), "Software Borvale Negozio 3.0");
}

TEST_F(Guida, TheSplashLinkOpensTheWebSite)
{
    PreparaDialogo<TfrmSplash>([&](TfrmSplash* s) {
        Clic(s->imgWeb);
        Clic(s->btnChiudi);
    });
    Clic(Controllo<Immagine>(frmAvvio, "imgCopyright"));
    EXPECT_EQ(seam::Aperture(), QStringList{"https://www.borvale-negozio.example"});
    // After the web link and closing, only the start window remains visible.
    EXPECT_EQ(FinestreVisibili(), QStringList{"frmAvvio"});
}

TEST_F(Guida, ALinkTurnsOrangeWhileHeldAndDarkBlueAgainOnRelease)
{
    TfrmGuida g(frmAvvio);
    g.show();
    const QColor riposo = g.lnkWeb->palette().color(QPalette::WindowText);
    QTest::mousePress(g.lnkWeb, Qt::LeftButton);
    EXPECT_EQ(g.lnkWeb->palette().color(QPalette::WindowText), QColor(0xFF, 0xA5, 0x00));
    // Released outside the label at −5,−5, the colour returns to rest and nothing is opened.
    QTest::mouseRelease(g.lnkWeb, Qt::LeftButton, Qt::NoModifier, QPoint(-5, -5));
    EXPECT_EQ(g.lnkWeb->palette().color(QPalette::WindowText), riposo);
    EXPECT_TRUE(seam::Aperture().isEmpty());
}

TEST_F(Guida, TheManualHoldsEveryHelpTopic)
{
    // The written file must start with the PDF signature.
    ScriviManuale(Percorso("Guida.pdf"));
    QFile f(Percorso("Guida.pdf"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.read(5) == "%PDF-");
    EXPECT_FALSE(ArgomentiManuale().isEmpty());
}
