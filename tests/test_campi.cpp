/*
 * Tests record layouts and the record windows built on them. TracciatoScheda lays named fields end
 * to end, each taking its width plus one length byte, and refuses bad widths or repeated names
 * when declared; CampiRipetuti builds numbered families of fields. FinestraProva, a
 * FinestraArchivio over the small Prova layout, creates its controls from a table of Campo rows.
 * The tests check the load and collect round trip, typing limits, Enter and Tab order, failing
 * lookups, card text and the order of save checks. The same load, collect, search, card and export
 * checks then run over the program's three record windows.
 */
#include "Banco.h"
#include "Programma.h"
#include "Schede.h"

#include "archives/Clienti.h"
#include "archives/Fornitori.h"
#include "archives/Magazzino.h"
#include "archives/SchedaArticolo.h"
#include "archives/SchedaCliente.h"
#include "archives/SchedaFornitore.h"
#include "archives/TrovaClienti.h"
#include "archives/TrovaFornitori.h"
#include "archives/TrovaMagazzino.h"
#include "common/Archivio.h"
#include "common/FinestraEsportazione.h"
#include "common/FinestraArchivio.h"
#include "platform/ComboEdit.h"
#include "platform/Controlli.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

// Record layouts refuse what a record file cannot hold, when they are declared.

TEST(Tracciato, AWidthOutsideOneLengthByteOrANameGivenTwiceIsRefusedWhenTheLayoutIsDeclared)
{
    // Widths 1 to 255 are accepted. A takes 4 + 1 bytes and B its width plus its length byte, so
    // width 255 gives 5 + 256 = 261 bytes. Zero, negative and over-255 widths throw
    // std::invalid_argument.
    const struct {
        int larghezza;
        bool accettata;
    } casi[] = {{0, false}, {-3, false}, {256, false}, {1000, false}, {1, true}, {255, true}};
    for (const auto& c : casi) {
        if (c.accettata) {
            const TracciatoScheda t{{"A", 4}, {"B", c.larghezza}};
            EXPECT_EQ(t.Dimensione(), 5 + c.larghezza + 1) << c.larghezza;
        } else {
            EXPECT_THROW((TracciatoScheda{{"A", 4}, {"B", c.larghezza}}), std::invalid_argument) << c.larghezza;
        }
    }
    // A repeated name throws even when another field stands between the two copies.
    EXPECT_THROW((TracciatoScheda{{"A", 4}, {"B", 2}, {"A", 4}}), std::invalid_argument);
}

TEST(Tracciato, RepeatedColumnsKeepTheirRowsOneAfterTheOtherUnderNamesMadeInALoop)
{
    // The layout is Numero, then 50 Quant fields, then 50 DescBene fields, then Totale: 1 + 50 +
    // 50 + 1 = 102 fields, with each family numbered 01 to 50.
    std::vector<std::pair<QString, int>> campi{{QStringLiteral("Numero"), 10}};
    for (const auto& [nome, larghezza] : {std::pair{"Quant", 8}, std::pair{"DescBene", 250}}) {
        const auto colonna = CampiRipetuti(QLatin1String(nome), larghezza, 50);
        campi.insert(campi.end(), colonna.begin(), colonna.end());
    }
    campi.emplace_back(QStringLiteral("Totale"), 15);
    const TracciatoScheda t(campi);
    // Clearing the source vector before any query checks that the layout keeps its own copy of the
    // fields and of their names.
    campi.clear();
    EXPECT_EQ(t.NumeroCampi(), 102);
    EXPECT_EQ(t.Indice("Quant07"), 7);
    // Numero takes 10 + 1 = 11 bytes and each Quant takes 8 + 1 = 9. Quant07 has six Quant fields
    // before it, so it starts at 11 + 54 = 65.
    EXPECT_EQ(t.Posizione(t.Indice("Quant07")), 11 + 6 * 9);
    // DescBene01 starts after all 50 Quant fields, at 11 + 450 = 461. Each DescBene takes 250 + 1
    // = 251 bytes, so DescBene50 starts 49 × 251 bytes later.
    EXPECT_EQ(t.Posizione(t.Indice(QStringLiteral("DescBene01"))), 11 + 50 * 9);
    EXPECT_EQ(t.Posizione(t.Indice("DescBene50")), 11 + 50 * 9 + 49 * 251);
    // Totale adds 15 + 1 = 16 bytes after the last DescBene.
    EXPECT_EQ(t.Dimensione(), 11 + 50 * 9 + 50 * 251 + 16);
    EXPECT_STREQ(t.Campo(50).nome, "Quant50");
    // The families stop at 50, so Quant51 is no field of the layout.
    EXPECT_THROW(t.Indice("Quant51"), std::out_of_range);
    EXPECT_THROW(TracciatoScheda({{QStringLiteral("X"), 256}}), std::invalid_argument);
}

// A record window built from a field table: a name, a pick list, a box out of the Enter
// ring, a hidden label and a family of rows made in a loop.

namespace {
// One function-local static layout is shared by every FinestraProva and by the Scheda records the
// tests build, so their bytes compare directly. Its widths set the typing limits checked below: 10
// for Nome and 5 for each Quant.
const TracciatoScheda& Prova()
{
    static const TracciatoScheda t{{"Nome", 10}, {"Prov", 2},     {"Ricontatta", 2}, {"Nascosto", 20},
                                   {"Quant01", 5}, {"Quant02", 5}, {"Quant03", 5},    {"Note", 40}, {"Totale", 15}};
    return t;
}

class FinestraProva : public FinestraArchivio {
public:
    explicit FinestraProva(const std::vector<Campo>& campi)
        : FinestraArchivio(QStringLiteral("frmProva"), QStringLiteral("Prova"), QStringLiteral("prova.dat"), Prova(),
                           TipoAvviso::Errore)
    {
        // The controls exist only after CreaCampi has read the table, so every lookup by name
        // depends on this call.
        CreaCampi(campi);
    }
    using FinestraArchivio::CompilaScheda;

    // Rows are in table order, which Tab also follows. chkRicontatta is the row the Enter ring
    // passes over and lblNascosto is a hidden label, while lblTotale shows its field as a visible
    // label.
    static std::vector<Campo> Tabella()
    {
        std::vector<Campo> campi = {
            {"txtNome", "Nome", "Nome:", 10, 30, 200, Tasti::Vietati},
            {"txtProv", "Prov", "Prov.", 220, 30, 60, Tasti::Liberi, Tipo::Combinato},
            {"chkRicontatta", "Ricontatta", "Da ricontattare", 300, 30, 0, Tasti::Liberi, Tipo::SiNo, false},
            Campo::Nascosto("lblNascosto", "Nascosto"),
        };
        // Numerato gives two-digit names: txtQuant01 to txtQuant03, bound to Quant01 to Quant03.
        // These rows have no caption and stand 30 pixels apart.
        for (int i = 1; i <= 3; ++i)
            campi.push_back({Numerato("txtQuant", i), Numerato("Quant", i), {}, 10, 60 + 30 * i, 60, Tasti::Cifre});
        campi.push_back({"txtNote", "Note", "Note:", 10, 200, 300});
        campi.push_back({"lblTotale", "Totale", "Totale:", 320, 200, 100, Tasti::Liberi, Tipo::Etichetta});
        return campi;
    }
};

// Builds, shows and activates a fresh window for each test, so setFocus and the simulated keys
// reach its controls.
class CampiFinestra : public Banco {
protected:
    void SetUp() override
    {
        Banco::SetUp();
        m_finestra = std::make_unique<FinestraProva>(FinestraProva::Tabella());
        m_finestra->Show();
        QApplication::setActiveWindow(m_finestra.get());
    }
    void TearDown() override
    {
        m_finestra.reset();
        Banco::TearDown();
    }
    QLineEdit* Edit(const char* nome) { return m_finestra->Controllo<QLineEdit>(QLatin1String(nome)); }
    // The control, or the edit inside it, has the focus.
    bool HaFuoco(const char* nome)
    {
        QWidget* c = m_finestra->Controllo(QLatin1String(nome));
        return c->hasFocus() || c->isAncestorOf(QApplication::focusWidget());
    }

    std::unique_ptr<FinestraProva> m_finestra;
};
}  // namespace

TEST_F(CampiFinestra, EveryRowShowsAndCollectsItsOwnRecordField)
{
    // Every field of Prova gets a value, the hidden one and the total included. The checkbox field
    // takes "Sì", which is the text that checks it.
    Scheda s(Prova());
    const std::pair<const char*, const char*> valori[] = {
        {"Nome", "Rossi"}, {"Prov", "TO"}, {"Ricontatta", "Sì"}, {"Nascosto", "carico"},
        {"Quant01", "1"},  {"Quant02", "22"}, {"Quant03", "333"}, {"Note", "nota"}, {"Totale", "12,50"},
    };
    for (const auto& [campo, valore] : valori)
        s.ImpostaCampo(campo, QString::fromUtf8(valore));
    // The second argument is the record's position, which shows in lblPosizione.
    m_finestra->CaricaScheda(s, 4);

    EXPECT_EQ(Edit("txtQuant02")->text(), "22");
    EXPECT_EQ(m_finestra->Controllo<ComboEdit>("txtProv")->text(), "TO");
    EXPECT_TRUE(m_finestra->Controllo<QCheckBox>("chkRicontatta")->isChecked());
    EXPECT_EQ(m_finestra->Controllo<QLabel>("lblNascosto")->text(), "carico");
    EXPECT_FALSE(m_finestra->Controllo<QLabel>("lblNascosto")->isVisible());
    EXPECT_EQ(m_finestra->Controllo<QLabel>("lblTotale")->text(), "12,50");
    EXPECT_TRUE(m_finestra->Controllo<QLabel>("lblTotale")->isVisible());
    EXPECT_EQ(m_finestra->lblPosizione->text(), "4");

    Scheda raccolta(Prova());
    m_finestra->RaccogliScheda(raccolta);
    // Collecting into a blank record must give back the loaded bytes exactly, so every row, hidden
    // and read-only labels included, writes back what it shows.
    EXPECT_EQ(raccolta.Byte(), s.Byte());
}

TEST_F(CampiFinestra, TypingIsHeldToTheWidthOfTheRecordField)
{
    // Seven digits typed into a width-5 field keep the first five; the name field, width 10, keeps
    // ten of thirteen letters.
    Edit("txtQuant01")->setFocus();
    QTest::keyClicks(Edit("txtQuant01"), "1234567");
    EXPECT_EQ(Edit("txtQuant01")->text(), "12345");
    Edit("txtNome")->setFocus();
    QTest::keyClicks(Edit("txtNome"), "Abcdefghijklm");
    EXPECT_EQ(Edit("txtNome")->text(), "Abcdefghij");
}

TEST_F(CampiFinestra, EnterFollowsTheTableRoundARingThatPassesTheBoxByAndTabStopsOnIt)
{
    // From txtProv, Enter skips the checkbox and the hidden label and lands on txtQuant01. From
    // txtNote it wraps to txtNome, so lblTotale is not in the ring either.
    const std::pair<const char*, const char*> invio[] = {
        {"txtProv", "txtQuant01"}, {"txtQuant01", "txtQuant02"}, {"txtQuant03", "txtNote"}, {"txtNote", "txtNome"}};
    for (const auto& [da, a] : invio) {
        m_finestra->Controllo(QLatin1String(da))->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_TRUE(HaFuoco(a)) << da << " -> " << a;
    }
    // Tab, unlike Enter, stops on the checkbox between txtProv and txtQuant01.
    const char* tab[] = {"txtNome", "txtProv", "chkRicontatta", "txtQuant01"};
    m_finestra->Controllo(QLatin1String(tab[0]))->setFocus();
    for (int i = 1; i < 4; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_TRUE(HaFuoco(tab[i])) << tab[i];
    }
    // The typing rule of each row comes with it: the quantities take digits only.
    Edit("txtQuant03")->setFocus();
    // With Tasti::Cifre the letter is dropped and the digits on either side are kept.
    QTest::keyClicks(Edit("txtQuant03"), "4a5");
    EXPECT_EQ(Edit("txtQuant03")->text(), "45");
}

TEST_F(CampiFinestra, ANameOrRecordFieldTheTablesDoNotHoldFailsAtOnce)
{
    // Each of these throws std::out_of_range: an unknown name, a known name asked for as the wrong
    // widget type, an unknown name in Valore, and a misspelled placeholder in a card pattern.
    EXPECT_THROW(m_finestra->Controllo("txtNom"), std::out_of_range);
    EXPECT_THROW(m_finestra->Controllo<QCheckBox>("txtNome"), std::out_of_range);
    EXPECT_THROW(m_finestra->Valore("lblNessuno"), std::out_of_range);
    EXPECT_THROW(m_finestra->CompilaScheda({{"Nome:", "{txtNomme}"}}), std::out_of_range);

    // Tables refused when the window is built: a row bound to a field Prova lacks, a hidden row on
    // Quant04 (Prova stops at Quant03), and two rows with the same control name.
    const std::vector<std::vector<FinestraArchivio::Campo>> errate = {
        {{"txtNome", "Nomme", "Nome:", 10, 30, 200}},
        {FinestraArchivio::Campo::Nascosto("lblX", "Quant04")},
        {{"txtNome", "Nome", "Nome:", 10, 30, 200}, {"txtNome", "Note", "Note:", 10, 60, 200}},
    };
    for (const auto& campi : errate)
        EXPECT_ANY_THROW(FinestraProva{campi}) << campi.back().nome.toStdString();
}

TEST_F(CampiFinestra, TheCardFillsItsPatternsWithTheTrimmedTextsAndTakesCaptionsFromTheRows)
{
    Edit("txtNome")->setText("  Rossi ");
    Edit("txtQuant01")->setText("3");
    m_finestra->Controllo<QCheckBox>("chkRicontatta")->setChecked(true);
    // Each card row is a caption and a pattern. An empty caption is taken from the row of the
    // control the pattern names, and each {name} becomes that control's trimmed text. An empty
    // control contributes nothing, so "N. {txtQuant01} - {txtQuant02}." becomes "N. 3 - .", and a
    // checked box reads "Sì".
    const auto righe = m_finestra->CompilaScheda({
        {{}, "{txtNome}"},
        {"Quantità:", "N. {txtQuant01} - {txtQuant02}."},
        {{}, "{chkRicontatta}"},
        {"Fisso:", "testo"},
    });
    ASSERT_EQ(righe.size(), 4u);
    const std::pair<QString, QString> attese[] = {
        {"Nome:", "Rossi"},
        {QString::fromUtf8("Quantità:"), "N. 3 - ."},
        {"Da ricontattare", QString::fromUtf8("Sì")},
        {"Fisso:", "testo"},
    };
    for (size_t i = 0; i < righe.size(); ++i) {
        EXPECT_EQ(righe[i].etichetta, attese[i].first) << i;
        EXPECT_EQ(righe[i].valore, attese[i].second) << i;
    }
}

// Saving: the required fields first, then the window's own step, which may refuse.

namespace {
// txtNome is required. The PrimaDiSalvare hook counts its runs, changes txtNote, and lets the save
// go on only when consenti is set.
class FinestraControllata : public FinestraProva {
public:
    FinestraControllata() : FinestraProva(Tabella())
    {
        Obbligatori({{Controllo("txtNome"), QStringLiteral("Manca il nome.")}});
    }
    bool consenti = false;
    int passi = 0;

protected:
    bool PrimaDiSalvare() override
    {
        ++passi;
        // This change to txtNote reaches the file, which shows the hook runs before the record is
        // collected from the controls.
        Controllo<QLineEdit>("txtNote")->setText(QStringLiteral("messa a posto"));
        return consenti;
    }
};
}  // namespace

class SalvataggioArchivio : public Banco {};

TEST_F(SalvataggioArchivio, RequiredFieldsComeBeforeTheWindowsOwnStepWhichMayStopTheWrite)
{
    FinestraControllata f;
    // With the name empty, the required-field warning stops the save before the hook runs.
    f.cmdSalvaClick();
    EXPECT_EQ(f.passi, 0);
    f.Controllo<QLineEdit>("txtNome")->setText(QStringLiteral("Rossi"));
    // With the name filled, the hook runs once and refuses, so no record is written and no
    // position appears.
    f.cmdSalvaClick();
    EXPECT_EQ(f.passi, 1);
    EXPECT_TRUE(f.lblPosizione->text().isEmpty());
    f.consenti = true;
    // Once allowed, the record is appended as number 1, and the file holds exactly one record of
    // Prova's size.
    f.cmdSalvaClick();
    EXPECT_EQ(f.lblPosizione->text(), "1");
    const QByteArray file = LeggiFile(Percorso(QStringLiteral("prova.dat")));
    ASSERT_EQ(file.size(), Prova().Dimensione());
    const Scheda scritta(Prova(), file.constData());
    EXPECT_EQ(scritta.Campo("Nome"), "Rossi");
    EXPECT_EQ(scritta.Campo("Note"), "messa a posto");
    // Only the missing name and the insert raise boxes; the hook's refusal raises none.
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"Warning|Manca il nome.",
                                                 "Information|La scheda corrente è stata inserita in archivio."}));
}

// The program's record windows, each built from its table, with the searches, cards and
// exports that name its fields.

namespace {
// One of the program's record windows with its field table, its layout, its archive file name and
// a function that builds its search dialog. campi and tracciato refer to what the window's Campi()
// and the layout functions return.
struct FinestraRecord {
    const char* nome;
    FinestraArchivio* finestra;
    const std::vector<FinestraArchivio::Campo>& campi;
    const TracciatoScheda& tracciato;
    QString file;
    std::function<void()> trova;
};

class FinestreRecord : public Programma {
protected:
    std::vector<FinestraRecord> Finestre()
    {
        // Each trova lambda builds the window's search dialog and drops it at once. Building it is
        // the check, since its criteria are named after the window's rows.
        return {
            {"frmClienti", frmClienti, TfrmClienti::Campi(), SchedaCliente(), kFileClienti,
             [] { TfrmTrovaClienti t(frmClienti); }},
            {"frmFornitori", frmFornitori, TfrmFornitori::Campi(), SchedaFornitore(), kFileFornitori,
             [] { TfrmTrovaFornitori t(frmFornitori); }},
            {"frmMagazzino", frmMagazzino, TfrmMagazzino::Campi(), SchedaArticolo(), kFileMagazzino,
             [] { TfrmTrovaMagazzino t(frmMagazzino); }},
        };
    }

    // A record whose every field the window's table binds holds a text of its own: the row's
    // number, as wide as the field allows; the yes/no boxes hold "Sì".
    static Scheda Distinta(const FinestraRecord& f)
    {
        // Each bound field gets one character picked by row index modulo 36, followed by the
        // index, cut to the field's width. Row 12 gives "C12", row 40 gives "440", and a
        // one-character field on row 12 gets "C". The leading character keeps even width-1 fields
        // apart for the first 36 rows.
        static const QString cifre = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ");
        Scheda s(f.tracciato);
        for (size_t i = 0; i < f.campi.size(); ++i) {
            const auto& r = f.campi[i];
            // Yes/no rows take "Sì", which the first window test shows is the text a checked box
            // loads and collects.
            const QString testo = r.tipo == FinestraArchivio::Tipo::SiNo
                                      ? QString::fromUtf8("Sì")
                                      : (cifre.mid(int(i) % 36, 1) + QString::number(i)).left(
                                            f.tracciato.Larghezza(r.campo));
            s.ImpostaCampo(r.campo, testo);
        }
        return s;
    }
};
}  // namespace

TEST_F(FinestreRecord, EveryRowOfEveryRecordWindowShowsAndCollectsItsOwnField)
{
    for (const FinestraRecord& f : Finestre()) {
        SCOPED_TRACE(f.nome);
        const Scheda s = Distinta(f);
        // Each control's Valore must equal its field, and collecting into a blank record must
        // return the same fields.
        f.finestra->CaricaScheda(s, 1);
        for (const auto& r : f.campi)
            EXPECT_EQ(f.finestra->Valore(r.nome), s.Campo(r.campo)) << r.nome.toStdString();
        Scheda raccolta(f.tracciato);
        f.finestra->RaccogliScheda(raccolta);
        for (const auto& r : f.campi)
            EXPECT_EQ(raccolta.Campo(r.campo), s.Campo(r.campo)) << r.nome.toStdString();
    }
}

TEST_F(FinestreRecord, TheSearchCardAndExportOfEveryRecordWindowNameOnlyFieldsOfItsLayout)
{
    for (const FinestraRecord& f : Finestre()) {
        SCOPED_TRACE(f.nome);
        // The search names its criteria after the window's rows.
        EXPECT_NO_THROW(f.trova());
        // The card reads every control it names.
        const Scheda s = Distinta(f);
        f.finestra->CaricaScheda(s, 1);
        // StampeRegistrate must grow by exactly one when the card prints.
        const size_t stampe = StampeRegistrate().size();
        Clic(Controllo<Immagine>(f.finestra, "cmdStampa"));
        EXPECT_EQ(StampeRegistrate().size(), stampe + 1);
        // The export reads every column of a stored record into its preview.
        ScriviFile(Percorso(f.file), s.Byte());
        seam::PreparaDialogo([](QDialog* d) {
            const QAbstractItemModel* m = Controllo<QTableView>(d, "grdRecords")->model();
            EXPECT_EQ(m->rowCount(), 1);
            for (int c = 1; c < m->columnCount(); ++c)
                EXPECT_FALSE(m->index(0, c).data().toString().isEmpty()) << c;
        });
        Clic(Controllo<Immagine>(f.finestra, "cmdEsporta"));
    }
    // No message box may appear for any of the three windows.
    EXPECT_TRUE(Boxes().empty());
}
