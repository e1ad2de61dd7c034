/*
 * Tests the platform layer: message boxes, modal dialogs, handler connections, data-file paths and
 * opening targets on the desktop. The MessaggiVeri tests drive real Qt boxes. The call that shows
 * a box blocks until the box is answered, so SulBox queues a zero-delay timer that, once the modal
 * loop runs, takes the active modal widget and acts on it. The Piattaforma fixture runs under
 * Banco with the seams on. There, boxes are recorded in seam::Boxes, confirmations take answers
 * queued with seam::PreparaRisposta, and a dialog runs the script given to seam::PreparaDialogo
 * while it is on screen.
 */
#include "Banco.h"

#include "platform/Finestre.h"
#include "platform/Messaggi.h"
#include "platform/Shell.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace {

// Runs `azione` on the modal box as soon as it is on screen.
void SulBox(std::function<void(QMessageBox*)> azione)
{
    // The zero timer fires only once an event loop runs, which here is the modal loop of the next
    // box, so SulBox must be called before the call that shows the box.
    QTimer::singleShot(0, [azione] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        azione(box);
    });
}

// Compares buttons by their standard-button numbers, sorted, so the layout order the box picks
// does not matter.
QStringList Pulsanti(QMessageBox* box)
{
    QStringList r;
    for (QAbstractButton* b : box->buttons())
        r << QString::number(box->standardButton(b));
    r.sort();
    return r;
}

}  // namespace

// The real boxes, with the seams off: what the user sees and what a key does.
TEST(MessaggiVeri, TheConfirmationCannotBeDismissedWithEscapeAndOnlyNoCancels)
{
    // Escape and close() are both tried before visibility is read, so a true value shows that
    // neither of them dismissed the box.
    bool visibileDopoEscape = false;
    bool senzaChiusura = false;
    QString titolo;
    SulBox([&](QMessageBox* box) {
        titolo = box->windowTitle();
        // Without the close-button hint the title bar offers no way out but the box's own buttons.
        senzaChiusura = !(box->windowFlags() & Qt::WindowCloseButtonHint);
        QTest::keyClick(box, Qt::Key_Escape);
        box->close();
        visibileDopoEscape = box->isVisible();
        box->button(QMessageBox::No)->click();
    });
    // ChiediConferma blocks until the lambda clicks No and then returns false; the values captured
    // inside the lambda are only checked afterwards.
    EXPECT_FALSE(ChiediConferma("Si vuole aprire il file?"));
    EXPECT_EQ(titolo, "Confirm");
    EXPECT_TRUE(senzaChiusura);
    EXPECT_TRUE(visibileDopoEscape);

    // A new SulBox is needed because each timer fires once.
    SulBox([](QMessageBox* box) { box->button(QMessageBox::Yes)->click(); });
    EXPECT_TRUE(ChiediConferma("Si vuole aprire il file?"));
}

TEST(MessaggiVeri, EachBoxKindHasItsTitleIconAndButtons)
{
    struct Caso {
        std::function<void()> mostra;
        QString titolo;
        QMessageBox::Icon icona;
        QStringList pulsanti;
    };
    // Warning, error and information boxes all offer OK and Cancel; the plain message offers OK
    // alone.
    const QStringList okAnnulla{QString::number(QMessageBox::Ok), QString::number(QMessageBox::Cancel)};
    const Caso casi[] = {
        {[] { MostraAvviso("Attenzione: x", TipoAvviso::Avviso); }, "Warning", QMessageBox::Warning, okAnnulla},
        {[] { MostraAvviso("Attenzione: x", TipoAvviso::Errore); }, "Error", QMessageBox::Critical, okAnnulla},
        {[] { MostraAvviso("Fatto.", TipoAvviso::Informazione); }, "Information", QMessageBox::Information,
         okAnnulla},
        // A blank: an empty title would show the program's name on the desktop.
        {[] { MostraMessaggio("Attenzione: password errata."); }, " ", QMessageBox::NoIcon,
         {QString::number(QMessageBox::Ok)}},
    };
    for (const auto& c : casi) {
        QString titolo;
        QMessageBox::Icon icona{};
        QStringList pulsanti;
        SulBox([&](QMessageBox* box) {
            titolo = box->windowTitle();
            icona = box->icon();
            pulsanti = Pulsanti(box);
            // Cancel goes on exactly as OK: the caller does not look at the answer.
            (box->button(QMessageBox::Cancel) ? box->button(QMessageBox::Cancel) : box->button(QMessageBox::Ok))->click();
        });
        // mostra blocks until the queued lambda clicks; the expected buttons are then sorted the
        // same way Pulsanti sorts them.
        c.mostra();
        QStringList attesi = c.pulsanti;
        attesi.sort();
        EXPECT_EQ(titolo, c.titolo);
        EXPECT_EQ(icona, c.icona);
        EXPECT_EQ(pulsanti, attesi);
    }
}

TEST(MessaggiVeri, LineBreakPairsShowAsSingleBreaks)
{
    QString testo;
    SulBox([&](QMessageBox* box) {
        testo = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    // Each "\n\r" or "\r\n" pair counts as one break, so "\n\r\n\r" shows as "\n\n" and "\r\n\r\n"
    // also shows as "\n\n".
    MostraAvviso("Attenzione: a.\n\r\n\rAccertarsi.\r\n\r\nFine.", TipoAvviso::Errore);
    EXPECT_EQ(testo, "Attenzione: a.\n\nAccertarsi.\n\nFine.");
}

// Tests here run with Banco's set-up, so boxes are recorded and confirmations take the answers
// queued for them.
class Piattaforma : public Banco {};

TEST_F(Piattaforma, BoxesAreRecordedWithTheirKindAndConfirmationsTakeThePreparedAnswer)
{
    MostraAvviso("a", TipoAvviso::Avviso);
    MostraMessaggio("b");
    // Prepared answers are taken in order: false goes to "c", true goes to "d".
    seam::PreparaRisposta(false);
    seam::PreparaRisposta(true);
    EXPECT_FALSE(ChiediConferma("c"));
    EXPECT_TRUE(ChiediConferma("d"));
    // Each record reads "title|text"; the plain message records an empty title before the bar.
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"Warning|a", "|b", "Confirm|c", "Confirm|d"}));
}

TEST_F(Piattaforma, AnUnexpectedModalIsReportedAndDoesNotBlock)
{
    QStringList imprevisti;
    // The callback receives each modal that nothing prepared. Both the dialog, named by its object
    // name, and the confirmation, named by its text, are reported, and the confirmation returns
    // false instead of waiting.
    seam::Attiva([&](const QString& cosa) { imprevisti << cosa; });
    DialogoModale dialogo(nullptr, "frmProva", " Prova", QSize(200, 100));
    MostraModale(&dialogo);
    EXPECT_FALSE(ChiediConferma("Si vuole aprire il file?"));
    ASSERT_EQ(imprevisti.size(), 2);
    EXPECT_TRUE(imprevisti[0].contains("frmProva"));
    EXPECT_TRUE(imprevisti[1].contains("Si vuole aprire il file?"));
}

TEST_F(Piattaforma, AModalDialogRunsItsScriptWhileOnScreen)
{
    DialogoModale dialogo(nullptr, "frmProva", " Prova", QSize(200, 100));
    bool visibile = false;
    // The script runs while the dialog is shown; Close() is the dialog's own way out, unlike
    // QWidget::close.
    seam::PreparaDialogo([&](QDialog* d) {
        visibile = d->isVisible();
        static_cast<DialogoModale*>(d)->Close();
    });
    MostraModale(&dialogo);
    EXPECT_TRUE(visibile);
    EXPECT_FALSE(dialogo.isVisible());
}

TEST_F(Piattaforma, ADialogClosesOnlyThroughItsOwnControls)
{
    DialogoModale dialogo(nullptr, "frmProva", " Prova", QSize(200, 100));
    auto* pulsante = new QPushButton("OK", &dialogo);
    pulsante->setDefault(true);
    int premuto = 0;
    QObject::connect(pulsante, &QPushButton::clicked, [&] { ++premuto; });
    dialogo.show();
    // Escape, Return on the default button and close() all leave the dialog open with the button
    // unpressed; only Close() hides it.
    QTest::keyClick(&dialogo, Qt::Key_Escape);
    QTest::keyClick(&dialogo, Qt::Key_Return);
    dialogo.close();
    EXPECT_TRUE(dialogo.isVisible());
    EXPECT_EQ(premuto, 0);
    dialogo.Close();
    EXPECT_FALSE(dialogo.isVisible());
}

TEST_F(Piattaforma, AFailureInAHandlerIsReportedAndTheProgramGoesOn)
{
    QPushButton pulsante;
    // The handler's exception becomes one recorded Error box that carries the exception's message,
    // and click() returns normally.
    Collega(&pulsante, &QPushButton::clicked, &pulsante, [] { throw std::runtime_error("disco pieno"); });
    pulsante.click();
    ASSERT_EQ(seam::Boxes().size(), 1u);
    EXPECT_EQ(seam::Boxes()[0].titolo, "Error");
    EXPECT_TRUE(seam::Boxes()[0].testo.startsWith("Attenzione: "));
    EXPECT_TRUE(seam::Boxes()[0].testo.contains("disco pieno"));
}

TEST_F(Piattaforma, AFileCopiedFromWindowsIsFoundWhateverTheCaseOfItsName)
{
    // The names on disk are in capitals; PercorsoDati matches each path component without regard
    // to case and returns the spelling on disk.
    QDir(m_cartella.path()).mkdir("DOCUMENTI_ALLEGATI");
    QFile f(Percorso("DOCUMENTI_ALLEGATI/Foto.JPG"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    QFile g(Percorso("CLIENTI.PRO"));
    ASSERT_TRUE(g.open(QIODevice::WriteOnly));
    g.close();
    EXPECT_EQ(PercorsoDati("Clienti.pro"), Percorso("CLIENTI.PRO"));
    EXPECT_EQ(PercorsoDati("Documenti_Allegati/foto.jpg"), Percorso("DOCUMENTI_ALLEGATI/Foto.JPG"));
    // A name nothing matches stays as asked, so that a new file takes it.
    EXPECT_EQ(PercorsoDati("Fornitori.pro"), Percorso("Fornitori.pro"));
    // The folder matches and the file does not, so only the unmatched last component keeps the
    // asked spelling.
    EXPECT_EQ(PercorsoDati("Documenti_Allegati/nuovo.pdf"), Percorso("DOCUMENTI_ALLEGATI/nuovo.pdf"));
}

TEST_F(Piattaforma, TargetsReachTheDesktopAsAddressesNeverAsCommands)
{
    const struct {
        QString bersaglio;
        QString indirizzo;
    } casi[] = {
        {"https://www.borvale-negozio.example", "https://www.borvale-negozio.example"},
        {"mailto:mario.rossi@example.com", "mailto:mario.rossi@example.com"},
        {"mailto:a b;rm -rf@x.it&cc=z", "mailto:a%20b%3Brm%20-rf@x.it%26cc%3Dz"},
        {"/tmp/cartella con spazi/Guida.pdf", "file:///tmp/cartella%20con%20spazi/Guida.pdf"},
    };
    // In a mailto target the spaces, ';', '&' and '=' are percent-encoded, so the whole string
    // stays one address instead of splitting into extra fields; a local path becomes a file: URL
    // with its spaces encoded.
    for (const auto& c : casi)
        EXPECT_EQ(TMisc::Indirizzo(c.bersaglio).toString(QUrl::FullyEncoded), c.indirizzo) << c.bersaglio.toStdString();
    // Under the seams, Open records its target in seam::Aperture exactly as given.
    TMisc::Open("mailto:x@y.it");
    EXPECT_EQ(seam::Aperture(), QStringList{"mailto:x@y.it"});
}
