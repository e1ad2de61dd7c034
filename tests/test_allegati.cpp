/*
 * Tests the attachment dialog opened from an archive window's "Allega file" image. The dialog
 * loads the window's three file and description slots trimmed, copies each chosen file into
 * Documenti_Allegati under the data folder, and asks before replacing a name already there. On
 * Applica it writes the six labels back to the window named by its lblMemory mode. The fixture
 * starts on the customer window and drives it through seam hooks: PreparaNomeFile queues the file
 * chooser's answer, PreparaRisposta the reply to a confirm box, and PreparaDialogo runs code on
 * the next dialog opened, while Boxes and Aperture record the messages shown and the paths opened.
 */
#include "Programma.h"
#include "Schede.h"

#include "archives/AllegaCartella.h"
#include "archives/Clienti.h"
#include "archives/Fornitori.h"
#include "archives/SchedaCliente.h"
#include "platform/Controlli.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

namespace {
// The overwrite question exactly as the box shows it, with its CRLF pairs; kDomanda adds the box
// kind in front, so it compares equal to the "kind|text" strings that the fixture's Boxes()
// returns.
const QString kSovrascrivere = QString::fromUtf8(
    "Attenzione: nella cartella dei documenti allegati è presente un file con lo stesso nome.\r\n\r\nSi vuole "
    "sovrascrivere il file esistente?");
const std::string kDomanda = "Confirm|" + kSovrascrivere.toStdString();

// Where each mode delivers: the window's instance name.
std::vector<std::pair<QString, QString>> Modi()
{
    // The three archive modes come first, then one mode per name in kCataloghi: the mode is "cat_"
    // plus the lowercased name and the window is "frmCat_" plus the name as written, so a name
    // Camere gives cat_camere and frmCat_Camere.
    std::vector<std::pair<QString, QString>> r = {
        {"clienti", "frmClienti"}, {"fornitori", "frmFornitori"}, {"magazzino", "frmMagazzino"}};
    for (const QString& f : kCataloghi)
        r.push_back({"cat_" + f.toLower(), "frmCat_" + f});
    return r;
}

// The six hidden labels of a window, lblFile01, lblDesc01, lblFile02, ... in that order.
QStringList Etichette(QWidget* finestra)
{
    QStringList r;
    // Tests compare the result to literals in this order. A label the window lacks reads as
    // "<missing>", so the failure shows that text instead of dereferencing null.
    for (const char* nome : {"lblFile01", "lblDesc01", "lblFile02", "lblDesc02", "lblFile03", "lblDesc03"}) {
        auto* l = Controllo<QLabel>(finestra, nome);
        r << (l ? l->text() : QStringLiteral("<missing>"));
    }
    return r;
}
}  // namespace

class Allegati : public ProvaArchivio {
protected:
    Allegati() : ProvaArchivio(kVersoClienti) {}

    // A file somewhere outside the attachment folder.
    QString Sorgente(const QString& nome, const QByteArray& contenuto)
    {
        // mkpath also succeeds when the folder already exists, so Sorgente can be called several
        // times in one test.
        QDir(m_cartella.path()).mkpath("altrove");
        ScriviFile(Percorso("altrove/" + nome), contenuto);
        return Percorso("altrove/" + nome);
    }
    QString Allegato(const QString& nome) { return Percorso("Documenti_Allegati/" + nome); }
    void Allega(const QString& nome, const QByteArray& contenuto)
    {
        // Writes straight into the attachment folder, creating it first, to stand for a file an
        // earlier pick left there.
        QDir(m_cartella.path()).mkpath("Documenti_Allegati");
        ScriviFile(Allegato(nome), contenuto);
    }

    // Opens the dialog from the customer window's "Allega file" and runs `azione` on it.
    void ConDialogo(const std::function<void(TfrmAllegaCartella*)>& azione, FinestraArchivio* finestra = nullptr)
    {
        // The hook is armed before the click, because the dialog opens from the click's handler.
        PreparaDialogo<TfrmAllegaCartella>([&](TfrmAllegaCartella* d) { azione(d); });
        // Without a window argument the customer window's image is clicked.
        Clic(Controllo<Immagine>(finestra ? finestra : frmClienti, "cmdFile"));
    }

    // Picks a file for slot 1 (or the given one) and applies.
    void Scegli(const QString& percorso, int slot = 0)
    {
        // The chooser's answer is queued before Sfoglia is clicked; an empty path behaves as a
        // cancelled chooser, as CancellingTheFileChooserChangesNothing shows.
        seam::PreparaNomeFile(percorso);
        ConDialogo([&](TfrmAllegaCartella* d) {
            // slot is 0-based: the default 0 is the first slot, and 2 the third.
            Clic(d->btnSfoglia[slot]);
            Clic(d->btnApplica);
        });
    }
};

// The window's labels hold padded text. The dialog shows it trimmed and enables Apri only where
// the trimmed name is non-empty, so slot 2, with name "   ", stays disabled even though its
// description "foto" is set.
TEST_F(Allegati, TheDialogOpensOnTheWindowsSlotsTrimmedWithApriOnlyForNamedSlots)
{
    const char* file[] = {" contratto.pdf ", "   ", ""};
    const char* desc[] = {" Contratto firmato ", "foto", ""};
    for (int i = 0; i < 3; ++i) {
        frmClienti->lblFile[i]->setText(file[i]);
        frmClienti->lblDesc[i]->setText(desc[i]);
    }
    ConDialogo([](TfrmAllegaCartella* d) {
        EXPECT_EQ(d->windowTitle(), " Allega file");
        // lblMemory carries the mode, "clienti" for the customer window; it stays hidden and
        // Applica uses it to choose which window receives the labels.
        EXPECT_EQ(d->lblMemory->text(), "clienti");
        EXPECT_FALSE(d->lblMemory->isVisible());
        const char* nomi[] = {"contratto.pdf", "", ""};
        const char* descrizioni[] = {"Contratto firmato", "foto", ""};
        const bool apri[] = {true, false, false};
        for (int i = 0; i < 3; ++i) {
            const QString nn = "0" + QString::number(i + 1);
            EXPECT_EQ(Controllo<QLineEdit>(d, qPrintable("txtFile" + nn))->text(), nomi[i]);
            EXPECT_EQ(Controllo<QLineEdit>(d, qPrintable("txtDesc" + nn))->text(), descrizioni[i]);
            EXPECT_EQ(Controllo<QPushButton>(d, qPrintable("btnApri" + nn))->isEnabled(), apri[i]) << i + 1;
            EXPECT_TRUE(d->txtFile[i]->isReadOnly());
            EXPECT_NE(Controllo<Immagine>(d, qPrintable("imgCancella" + nn)), nullptr);
            EXPECT_EQ(Controllo<QPushButton>(d, qPrintable("btnSfoglia" + nn))->text(), "Sfoglia...");
        }
        // A name written by code runs the slot's change handler.
        d->txtFile[1]->setText("x.pdf");
        EXPECT_TRUE(d->btnApri[1]->isEnabled());
        d->txtFile[1]->setText("  ");
        EXPECT_FALSE(d->btnApri[1]->isEnabled());
        // An edit made just before Annulla; the check after the dialog shows it never reaches the
        // window.
        d->txtFile[0]->setText("altro.pdf");
        Clic(d->btnAnnulla);
        EXPECT_FALSE(d->isVisible());
    });
    // Cancelling writes nothing back.
    EXPECT_EQ(frmClienti->lblFile[0]->text(), " contratto.pdf ");
}

TEST_F(Allegati, TheSupplierWindowOpensTheDialogInItsOwnMode)
{
    // Closes the customer window with cmdEsci and opens the supplier window from the start
    // window's imgFornitori.
    Clic(Controllo<Immagine>(frmClienti, "cmdEsci"));
    Clic(Controllo<Immagine>(frmAvvio, "imgFornitori"));
    frmFornitori->lblFile[2]->setText("listino.pdf");
    frmFornitori->lblDesc[2]->setText(" Listino ");
    ConDialogo(
        [](TfrmAllegaCartella* d) {
            EXPECT_EQ(d->lblMemory->text(), "fornitori");
            // The dialog is parented to the window that opened it.
            EXPECT_EQ(d->parentWidget(), frmFornitori);
            EXPECT_EQ(d->txtFile[2]->text(), "listino.pdf");
            // The trailing blank is dropped on Applica, so the label receives "Listino 2025".
            d->txtDesc[2]->setText("Listino 2025 ");
            Clic(d->btnApplica);
        },
        frmFornitori);
    // The supplier's other slots were empty, so only the third pair (positions 5 and 6) carries
    // text.
    EXPECT_EQ(Etichette(frmFornitori), (QStringList{"", "", "", "", "listino.pdf", "Listino 2025"}));
}

TEST_F(Allegati, TheFirstPickCreatesTheFolderCopiesTheFileAndTheNameReachesTheRecordOnSaving)
{
    // A name with the euro sign checks that non-ASCII text survives both the copy and the later
    // save.
    const QString sorgente = Sorgente(QString::fromUtf8("Listino prezzi €.pdf"), "PDF-LISTINO");
    // The folder does not exist yet, so the first pick must create it.
    ASSERT_FALSE(QFileInfo::exists(Percorso("Documenti_Allegati")));
    seam::PreparaNomeFile(sorgente);
    ConDialogo([](TfrmAllegaCartella* d) {
        Clic(d->btnSfoglia[1]);
        EXPECT_EQ(d->txtFile[1]->text(), QString::fromUtf8("Listino prezzi €.pdf"));
        EXPECT_TRUE(d->btnApri[1]->isEnabled());
        Digita(d->txtDesc[1], "Listino 2025");
        Clic(d->btnApplica);
        EXPECT_FALSE(d->isVisible());
    });
    // A first copy asks nothing and warns about nothing.
    EXPECT_TRUE(seam::Boxes().empty());
    EXPECT_EQ(LeggiFile(Allegato(QString::fromUtf8("Listino prezzi €.pdf"))), "PDF-LISTINO");
    // The source is left in place: the pick copies, it does not move.
    EXPECT_EQ(LeggiFile(sorgente), "PDF-LISTINO");
    EXPECT_EQ(Etichette(frmClienti),
              (QStringList{"", "", QString::fromUtf8("Listino prezzi €.pdf"), "Listino 2025", "", ""}));

    frmClienti->txtCognome->setText("Rossi");
    frmClienti->txtNome->setText("Mario");
    Clic(Controllo<Immagine>(frmClienti, "cmdSalva"));
    // Saving stores the slots in the record's File02 and Desc02 fields; the euro sign becomes byte
    // 0x80, as in Tracciato.AFieldIsStoredTrimmedInWindows1252AndCutToItsWidth.
    EXPECT_EQ(LeggiFile(Percorso("Clienti.pro")),
              RecordAtteso(SchedaCliente(), {{"Cognome", "Rossi"},
                                             {"Nome", "Mario"},
                                             {"Ricontatta", "No"},
                                             {"File02", "Listino prezzi \x80.pdf"},
                                             {"Desc02", "Listino 2025"}}));
}

TEST_F(Allegati, ANameAlreadyInTheFolderIsReplacedOnlyAfterAYes)
{
    // The same steps run twice, first answering no and then yes.
    for (bool si : {false, true}) {
        SCOPED_TRACE(si ? "yes" : "no");
        seam::Boxes().clear();
        // Rewritten on each pass, so both passes start from the other customer's photo.
        Allega("foto.jpg", "FOTO DI UN ALTRO CLIENTE");
        frmClienti->lblFile[0]->setText("vecchio.pdf");
        seam::PreparaRisposta(si);
        Scegli(Sorgente("foto.jpg", "FOTO NUOVA"));
        // Exactly one box in either pass: the overwrite question.
        EXPECT_EQ(Boxes(), std::vector<std::string>{kDomanda});
        EXPECT_EQ(LeggiFile(Allegato("foto.jpg")), si ? "FOTO NUOVA" : "FOTO DI UN ALTRO CLIENTE");
        // Either way the slot now names the file of the folder.
        EXPECT_EQ(frmClienti->lblFile[0]->text(), "foto.jpg");
    }
}

TEST_F(Allegati, AFileAlreadyInTheFolderIsNeverCopiedOverItself)
{
    for (bool si : {false, true}) {
        SCOPED_TRACE(si ? "yes" : "no");
        seam::Boxes().clear();
        Allega("scheda.pdf", "CONTENUTO ORIGINALE");
        // The file's time is moved back one day, so even a rewrite with identical bytes would show
        // in the modification time.
        const QDateTime ieri = QDateTime::currentDateTime().addDays(-1);
        {
            QFile f(Allegato("scheda.pdf"));
            // setFileTime needs an open file, hence ReadWrite.
            ASSERT_TRUE(f.open(QIODevice::ReadWrite) && f.setFileTime(ieri, QFileDevice::FileModificationTime));
        }
        frmClienti->lblFile[2]->clear();
        seam::PreparaRisposta(si);
        Scegli(Allegato("scheda.pdf"), 2);
        EXPECT_EQ(Boxes(), std::vector<std::string>{kDomanda});
        EXPECT_EQ(LeggiFile(Allegato("scheda.pdf")), "CONTENUTO ORIGINALE");
        // Not even rewritten with the same bytes.
        EXPECT_EQ(QFileInfo(Allegato("scheda.pdf")).lastModified().toSecsSinceEpoch(), ieri.toSecsSinceEpoch());
        EXPECT_EQ(frmClienti->lblFile[2]->text(), "scheda.pdf");
        // No temporary or duplicate file is left in the folder, hidden ones included.
        EXPECT_EQ(QDir(Percorso("Documenti_Allegati")).entryList(QDir::Files | QDir::Hidden), QStringList{"scheda.pdf"});
    }
}

TEST_F(Allegati, CancellingTheFileChooserChangesNothing)
{
    frmClienti->lblFile[0]->setText("vecchio.pdf");
    Scegli("");
    EXPECT_TRUE(seam::Boxes().empty());
    EXPECT_EQ(frmClienti->lblFile[0]->text(), "vecchio.pdf");
    // The folder is created only when a copy is made, so a cancelled chooser leaves it absent.
    EXPECT_FALSE(QFileInfo::exists(Percorso("Documenti_Allegati")));
}

// Apri trims the name and keeps only its last component, split on either slash, so
// "..\\..\\Clienti.pro" opens Documenti_Allegati/Clienti.pro and never the archive two levels up.
TEST_F(Allegati, ApriHandsTheDesktopTheQuotedPathOfTheBareNameInTheFolder)
{
    struct Caso {
        QString nome;
        QString aperto;   // relative to the data folder
    } casi[] = {
        {"listino.pdf", "Documenti_Allegati/listino.pdf"},
        {"  listino.pdf ", "Documenti_Allegati/listino.pdf"},
        {"Listino Prezzi 2025.pdf", "Documenti_Allegati/Listino Prezzi 2025.pdf"},
        {"..\\..\\Clienti.pro", "Documenti_Allegati/Clienti.pro"},
        {"../unins000.dll", "Documenti_Allegati/unins000.dll"},
        {"C:\\Documenti\\offerta.doc", "Documenti_Allegati/offerta.doc"},
    };
    ConDialogo([&](TfrmAllegaCartella* d) {
        for (const auto& c : casi) {
            // Cleared for each case, so each case expects exactly one opening.
            seam::Aperture().clear();
            d->txtFile[1]->setText(c.nome);
            Clic(d->btnApri[1]);
            // The whole path is quoted, so a name with spaces stays one argument.
            EXPECT_EQ(seam::Aperture(), QStringList{"\"" + Percorso(c.aperto) + "\""}) << c.nome.toStdString();
        }
        Clic(d->btnAnnulla);
    });
    // No case shows a box, though none of these files exists in the folder.
    EXPECT_TRUE(seam::Boxes().empty());
}

TEST_F(Allegati, ClearingASlotEmptiesOnlyItsNameAndLeavesTheFileInTheFolder)
{
    Allega("b.pdf", "B");
    frmClienti->lblFile[1]->setText("b.pdf");
    frmClienti->lblDesc[1]->setText("Descrizione B");
    frmClienti->lblFile[2]->setText("c.pdf");
    ConDialogo([](TfrmAllegaCartella* d) {
        // imgCancella empties only the name and disables Apri; the description stays as it was.
        Clic(d->imgCancella[1]);
        EXPECT_TRUE(d->txtFile[1]->text().isEmpty());
        EXPECT_FALSE(d->btnApri[1]->isEnabled());
        EXPECT_EQ(d->txtDesc[1]->text(), "Descrizione B");
        Clic(d->btnApplica);
    });
    EXPECT_EQ(Etichette(frmClienti), (QStringList{"", "", "", "Descrizione B", "c.pdf", ""}));
    // The file stays in the folder even though no slot names it any more.
    EXPECT_EQ(LeggiFile(Allegato("b.pdf")), "B");
}

TEST_F(Allegati, AFolderOrCopyFailureIsReportedAndTheSlotKeepsItsName)
{
    struct Caso {
        const char* caso;
        std::function<QString()> prepara;   // returns the file chosen
        bool domanda;
    } casi[] = {
        {"the folder cannot be created",
         [this] {
             // A plain file sits where the folder should be, so creating the folder fails.
             ScriviFile(Percorso("Documenti_Allegati"), "un file, non una cartella");
             return Sorgente("nuovo.pdf", "N");
         },
         false},
        {"the target cannot be replaced",
         [this] {
             // A directory named like the target: the overwrite question comes and is answered
             // yes, and replacing then fails, so this case shows two boxes.
             QDir(m_cartella.path()).mkpath("Documenti_Allegati/nuovo.pdf");
             return Sorgente("nuovo.pdf", "N");
         },
         true},
        {"the chosen file cannot be read", [this] { return Percorso("altrove/sparito.pdf"); }, false},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        seam::Boxes().clear();
        // Each case first removes the folder, or the plain file, left by the previous case.
        QDir(Percorso("Documenti_Allegati")).removeRecursively();
        QFile::remove(Percorso("Documenti_Allegati"));
        frmClienti->lblFile[0]->setText("vecchio.pdf");
        const QString scelto = c.prepara();
        if (c.domanda)
            seam::PreparaRisposta(true);
        seam::PreparaNomeFile(scelto);
        ConDialogo([](TfrmAllegaCartella* d) {
            Clic(d->btnSfoglia[0]);
            // The name is already unchanged inside the dialog after Sfoglia, so the failure is
            // reported at the pick and not at Applica.
            EXPECT_EQ(d->txtFile[0]->text(), "vecchio.pdf");
            Clic(d->btnApplica);
        });
        // Two boxes (the question, then the warning) when domanda is set, otherwise the warning
        // alone; either way the warning is last.
        ASSERT_EQ(seam::Boxes().size(), c.domanda ? 2u : 1u);
        EXPECT_EQ(seam::Boxes().back().titolo, "Warning");
        EXPECT_TRUE(seam::Boxes().back().testo.startsWith("Attenzione: "));
        EXPECT_EQ(frmClienti->lblFile[0]->text(), "vecchio.pdf");
    }
}

// The name must fit the record's field: the limit is 250 characters, and every character must
// exist in Windows-1252. é, €, « and » pass; ł, ź and the Chinese characters do not. A refused
// name gives one Warning box, copies nothing and keeps the old label.
TEST_F(Allegati, ANameTheRecordCannotHoldWholeIsRefused)
{
    struct Caso {
        QString nome;
        bool accettato;
    } casi[] = {
        {QString(246, 'a') + ".pdf", true},    // 250 characters: the whole field
        {QString(247, 'a') + ".pdf", false},   // 251
        {QString::fromUtf8("Perché € «preventivo».pdf"), true},
        {QString::fromUtf8("preventivo_łódź.pdf"), false},
        {QString::fromUtf8("报价.pdf"), false},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome.toStdString());
        seam::Boxes().clear();
        frmClienti->lblFile[1]->setText("vecchio.pdf");
        Scegli(Sorgente(c.nome, "X"), 1);
        EXPECT_EQ(frmClienti->lblFile[1]->text(), c.accettato ? c.nome : QString("vecchio.pdf"));
        EXPECT_EQ(QFileInfo::exists(Allegato(c.nome)), c.accettato);
        if (c.accettato) {
            EXPECT_TRUE(seam::Boxes().empty());
        } else {
            ASSERT_EQ(seam::Boxes().size(), 1u);
            EXPECT_EQ(seam::Boxes()[0].titolo, "Warning");
            EXPECT_TRUE(seam::Boxes()[0].testo.startsWith("Attenzione: "));
        }
    }
}

// For every mode in Modi(), a dialog's Applica writes the trimmed names and descriptions to that
// mode's window and leaves every other window's labels empty.
TEST_F(Allegati, EachOfTheThirteenModesWritesTheSixLabelsOfItsOwnWindowOnly)
{
    const auto modi = Modi();
    for (const auto& [modo, nome] : modi) {
        SCOPED_TRACE(modo.toStdString());
        // With no parent, the target can come only from lblMemory.
        TfrmAllegaCartella d(nullptr);
        d.lblMemory->setText(modo);
        for (int i = 0; i < 3; ++i) {
            d.txtFile[i]->setText(QString(" %1_%2.pdf ").arg(modo).arg(i + 1));
            d.txtDesc[i]->setText(QString("desc %1 ").arg(i + 1));
        }
        d.show();
        Clic(d.btnApplica);
        EXPECT_FALSE(d.isVisible());
        for (const auto& [altroModo, altroNome] : modi) {
            QWidget* finestra = Finestra(altroNome);
            if (altroNome == nome) {
                EXPECT_EQ(Etichette(finestra), (QStringList{QString("%1_1.pdf").arg(modo), "desc 1",
                                                            QString("%1_2.pdf").arg(modo), "desc 2",
                                                            QString("%1_3.pdf").arg(modo), "desc 3"}));
                // Written labels stay hidden; they only hold the data.
                EXPECT_TRUE(Controllo<QLabel>(finestra, "lblDesc03")->isHidden());
            } else {
                EXPECT_EQ(Etichette(finestra), QStringList(6, QString())) << altroNome.toStdString();
            }
        }
        // Clears this window's six labels, so the next mode's check that the other windows are
        // empty still holds.
        for (QLabel* l : Finestra(nome)->findChildren<QLabel*>(QRegularExpression("^lbl(File|Desc)0[123]$")))
            l->clear();
    }
}

// The mode is trimmed but compared case-sensitively: "Clienti" and "CLIENTI" deliver nothing, and
// neither do the empty mode, the control's own name or "cat_Camere", because Modi() builds
// catalogue modes in lowercase.
TEST_F(Allegati, TheModeIsComparedTrimmedAndWithItsCase)
{
    struct Caso {
        const char* modo;
        bool consegna;
    } casi[] = {
        {"clienti ", true}, {" clienti", true}, {"Clienti", false}, {"CLIENTI", false},
        {"", false},        {"lblMemory", false}, {"cat_Camere", false},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.modo);
        // Cleared for each case, so a delivery is seen only from the current case.
        frmClienti->lblFile[0]->clear();
        // The parent is the customer window, yet an unknown mode still delivers nothing: the
        // parent does not choose the target.
        TfrmAllegaCartella d(frmClienti);
        d.lblMemory->setText(c.modo);
        d.txtFile[0]->setText("a.pdf");
        d.show();
        Clic(d.btnApplica);
        EXPECT_EQ(frmClienti->lblFile[0]->text(), c.consegna ? "a.pdf" : "");
        // An unknown mode leaves the dialog open; Annulla still closes it.
        EXPECT_EQ(d.isVisible(), !c.consegna);
        if (d.isVisible()) {
            Clic(d.btnAnnulla);
            EXPECT_FALSE(d.isVisible());
        }
    }
}
