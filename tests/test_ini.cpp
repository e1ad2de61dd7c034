/*
 * Tests FileIni, which reads and writes Windows-style settings files. Each test lays down a file's
 * raw bytes with ScriviFile, acts through LeggiStringa, ScriviStringa or ScriviStringhe, and
 * compares the bytes on disk with LeggiFile. Reading matches section and key names without regard
 * to the case of plain letters, trims blanks, drops one pair of matching quotes and falls back to
 * the caller's default. Writing changes only the line it touches, puts new keys and sections in
 * fixed places and ends new lines in CRLF. A write that cannot finish throws ErroreFile and leaves
 * the old file as it was.
 */
#include "Schede.h"
#include "platform/FileIni.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <sys/resource.h>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// A settings file as a Windows machine leaves it.
const QByteArray kFisco =
    "; Impostazioni fiscali del negozio\r\n"
    "\r\n"
    "[Aliquote IVA]\r\n"
    "Aliquota 1=22\r\n"
    "  Aliquota 2 = 10  \r\n"
    "; aliquota ridotta\r\n"
    "Aliquota 3=4\r\n"
    "\r\n"
    "[Dati Venditore]\r\n"
    "Venditore=Mobili Rossi\r\n";

// Each test gets its own QTemporaryDir, which is removed with the fixture, so files never carry
// over from one test to the next.
class FileIniTest : public ::testing::Test
{
protected:
    QTemporaryDir cartella;

    // The default name also fixes the name of the lock companion that the failed-write test
    // expects to find beside the file.
    QString Percorso(const QString& nome = u"Lunaria_Fisco.ini"_s) const
    {
        return cartella.filePath(nome);
    }

    // Returns the file's bytes as std::string, so EXPECT_EQ compares them exactly and prints both
    // sides when they differ.
    static std::string Leggi(const QString& percorso) { return LeggiFile(percorso).toStdString(); }

    void SetUp() override
    {
        // Without a valid folder every path from Percorso would point nowhere, and the failures
        // would look like FileIni's.
        ASSERT_TRUE(cartella.isValid());
    }
};

// The second write to "Numerazione Preventivi" replaces 100 with 105 in place. Sections stay in
// the order of their first write, and a blank line comes before the second one, as with a new
// section added to an existing file.
TEST_F(FileIniTest, AValueWrittenIsReadBackAndTheNewFileHasWindowsLines)
{
    FileIni ini(Percorso(u"Quintaro.ini"_s));
    ini.ScriviStringa(u"Numerazione Preventivi"_s, u"Inizio"_s, u"100"_s);
    ini.ScriviStringa(u"Numerazione Contratti di Vendita"_s, u"Inizio"_s, u"7"_s);
    ini.ScriviStringa(u"Numerazione Preventivi"_s, u"Inizio"_s, u"105"_s);

    EXPECT_EQ(ini.LeggiStringa(u"Numerazione Preventivi"_s, u"Inizio"_s, QString()), u"105"_s);
    EXPECT_EQ(ini.LeggiStringa(u"Numerazione Contratti di Vendita"_s, u"Inizio"_s, QString()), u"7"_s);
    EXPECT_EQ(Leggi(ini.Percorso()),
              "[Numerazione Preventivi]\r\n"
              "Inizio=105\r\n"
              "\r\n"
              "[Numerazione Contratti di Vendita]\r\n"
              "Inizio=7\r\n");
}

// Each case gives the bytes before and after one ScriviStringa. Everything outside the touched
// line must match byte for byte, including comments, blank lines, odd spacing, LF endings and a
// leading UTF-8 mark.
TEST_F(FileIniTest, WritingOneKeyLeavesEveryOtherByteOfTheFileAsItWas)
{
    struct Caso
    {
        const char* storia;
        QByteArray prima;
        QString sezione, chiave, valore;
        QByteArray dopo;
    };
    // When a key is replaced, its whole line is rewritten. In the second case "  Aliquota 2 = 10
    // " keeps its blanks because it is untouched, while "Aliquota 1=22" becomes "aliquota 1=21",
    // spelled as the caller gave it.
    const std::vector<Caso> casi = {
        {"an existing key is replaced on its own line", kFisco, u"Aliquote IVA"_s, u"Aliquota 2"_s, u"10,00"_s,
         "; Impostazioni fiscali del negozio\r\n\r\n[Aliquote IVA]\r\nAliquota 1=22\r\n"
         "Aliquota 2=10,00\r\n"
         "; aliquota ridotta\r\nAliquota 3=4\r\n\r\n[Dati Venditore]\r\nVenditore=Mobili Rossi\r\n"},
        {"names match in any case and the key takes the caller's spelling", kFisco, u"ALIQUOTE iva"_s,
         u"aliquota 1"_s, u"21"_s,
         "; Impostazioni fiscali del negozio\r\n\r\n[Aliquote IVA]\r\n"
         "aliquota 1=21\r\n"
         "  Aliquota 2 = 10  \r\n; aliquota ridotta\r\nAliquota 3=4\r\n\r\n[Dati Venditore]\r\nVenditore=Mobili Rossi\r\n"},
        {"a new key goes after the last filled line of its section", kFisco, u"Aliquote IVA"_s, u"Aliquota 4"_s,
         u"5"_s,
         "; Impostazioni fiscali del negozio\r\n\r\n[Aliquote IVA]\r\nAliquota 1=22\r\n"
         "  Aliquota 2 = 10  \r\n; aliquota ridotta\r\nAliquota 3=4\r\n"
         "Aliquota 4=5\r\n"
         "\r\n[Dati Venditore]\r\nVenditore=Mobili Rossi\r\n"},
        {"a new section goes at the end after a blank line", kFisco, u"Numerazione Preventivi"_s, u"Inizio"_s,
         u"1"_s,
         kFisco + "\r\n[Numerazione Preventivi]\r\nInizio=1\r\n"},
        {"a file already ending in a blank line gets no second one", "[Accesso]\r\nValore=41\r\n\r\n",
         u"Dati Venditore"_s, u"Telefono"_s, u"0521 000000"_s,
         "[Accesso]\r\nValore=41\r\n\r\n[Dati Venditore]\r\nTelefono=0521 000000\r\n"},
        {"lines ending in LF alone keep their ends, the new line ends in CRLF",
         "; copia da Linux\n[Aliquote IVA]\nAliquota 1=22\n\n[Dati Venditore]\nVenditore=Bianchi\n",
         u"Aliquote IVA"_s, u"Aliquota 2"_s, u"10"_s,
         "; copia da Linux\n[Aliquote IVA]\nAliquota 1=22\nAliquota 2=10\r\n\n[Dati Venditore]\nVenditore=Bianchi\n"},
        {"a last line without its end gets one before the new line", "[Dati Venditore]\r\nVenditore=Bianchi",
         u"Dati Venditore"_s, u"Indirizzo"_s, u"Via Roma 1"_s,
         "[Dati Venditore]\r\nVenditore=Bianchi\r\nIndirizzo=Via Roma 1\r\n"},
        {"only the first of two sections of the same name is written",
         "[Aliquote IVA]\r\nAliquota 1=22\r\n[Aliquote IVA]\r\nAliquota 2=10\r\nAliquota 2=9\r\n",
         u"Aliquote IVA"_s, u"Aliquota 2"_s, u"4"_s,
         "[Aliquote IVA]\r\nAliquota 1=22\r\nAliquota 2=4\r\n[Aliquote IVA]\r\nAliquota 2=10\r\nAliquota 2=9\r\n"},
        {"only the first of two keys of the same name is replaced",
         "[Aliquote IVA]\r\nAliquota 1=22\r\nAliquota 1=21\r\n", u"Aliquote IVA"_s, u"Aliquota 1"_s, u"20"_s,
         "[Aliquote IVA]\r\nAliquota 1=20\r\nAliquota 1=21\r\n"},
        {"a UTF-8 mark at the start stays", "\xEF\xBB\xBF[Accesso]\r\nValore=41\r\n", u"Accesso"_s,
         u"Valore"_s, u"4142"_s, "\xEF\xBB\xBF[Accesso]\r\nValore=4142\r\n"},
        {"an empty file gets the section on its first line", "", u"Accesso"_s, u"Valore"_s, u"41"_s,
         "[Accesso]\r\nValore=41\r\n"},
    };
    // ScriviFile rewrites the file at the start of each case, so no case sees what an earlier one
    // wrote.
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.storia);
        ScriviFile(Percorso(), c.prima);
        FileIni(Percorso()).ScriviStringa(c.sezione, c.chiave, c.valore);
        EXPECT_EQ(Leggi(Percorso()), c.dopo.toStdString());
        // A fresh FileIni with "?" as the default proves the value is found again. In the
        // duplicate cases it is found in the first section, or on the first key, which the write
        // chose.
        EXPECT_EQ(FileIni(Percorso()).LeggiStringa(c.sezione, c.chiave, u"?"_s), c.valore);
    }
}

TEST_F(FileIniTest, ReadingFindsValuesTheWayWindowsDoes)
{
    // The first line lies before any section, and the line starting with ';' is a comment. The
    // name inside "[ Numerazione Preventivi ]" is trimmed. Tabs, blanks and the trailing control
    // byte around "Inizio" and "105" are trimmed too. Bytes above 127 are single Windows bytes.
    const QByteArray file =
        "Inizio=99\r\n"
        "; Inizio=98\r\n"
        "[ Numerazione Preventivi ]\r\n"
        "\t Inizio \t=  105 \x01\r\n"
        "[numerazione contratti di vendita]\r\n"
        "INIZIO=7\r\n"
        "inizio=8\r\n"
        "[Dati Venditore]\r\n"
        "Venditore=\"  Mobili Rossi  \"\r\n"
        "Indirizzo='Via Roma 1'\r\n"
        "Telefono=\"0521'\r\n"
        "Note=\r\n"
        "Nota senza uguale\r\n"
        "Citt\xE0=Parma\r\n"
        "Insegna=Caff\xE8 \x80 \xA0\r\n"
        "[Aliquote IVA]\r\n"
        "Aliquota 1=22\r\n"
        "[Numerazione Preventivi]\r\n"
        "Fine=1\r\n";
    struct Caso
    {
        QString sezione, chiave, atteso;
    };
    // First match wins: INIZIO gives 7, not 8, and the second "[Numerazione Preventivi]" never
    // supplies Fine. An empty value gives an empty string, not the default. A line without '=' is
    // not a key. Mismatched quotes stay in the value. Città matches only in its own case.
    const std::vector<Caso> casi = {
        {u"Numerazione Preventivi"_s, u"Inizio"_s, u"105"_s},
        {u"NUMERAZIONE CONTRATTI DI VENDITA"_s, u"inizio"_s, u"7"_s},
        {u"Dati Venditore"_s, u"Venditore"_s, u"  Mobili Rossi  "_s},
        {u"Dati Venditore"_s, u"Indirizzo"_s, u"Via Roma 1"_s},
        {u"Dati Venditore"_s, u"Telefono"_s, u"\"0521'"_s},
        {u"Dati Venditore"_s, u"Note"_s, QString()},
        {u"Dati Venditore"_s, u"Nota senza uguale"_s, u"<predefinito>"_s},
        {u"Dati Venditore"_s, u"Città"_s, u"Parma"_s},
        {u"Dati Venditore"_s, u"CITTÀ"_s, u"<predefinito>"_s},
        {u"Dati Venditore"_s, u"Insegna"_s, u"Caffè € \u00A0"_s},
        {u"Dati Venditore"_s, u"Aliquota 1"_s, u"<predefinito>"_s},
        {u"Numerazione Preventivi"_s, u"Fine"_s, u"<predefinito>"_s},
        {u"Numerazione Documenti di Trasporto"_s, u"Inizio"_s, u"<predefinito>"_s},
        {QString(), u"Inizio"_s, u"<predefinito>"_s},
    };
    // The same answers must come from the plain file, from the file with a UTF-8 mark in front and
    // from the file with LF endings. With the mark, the bytes are still read as Windows bytes, so
    // "Città" and "Insegna" keep their expected values.
    const std::vector<QByteArray> varianti = {file, "\xEF\xBB\xBF" + file, QByteArray(file).replace("\r\n", "\n")};
    for (size_t v = 0; v < varianti.size(); ++v) {
        ScriviFile(Percorso(), varianti[v]);
        const FileIni ini(Percorso());
        for (const Caso& c : casi) {
            // The trace names the variant by its index (0 plain, 1 marked, 2 LF) as well as the
            // section and key.
            SCOPED_TRACE(std::to_string(v) + " [" + c.sezione.toStdString() + "] " + c.chiave.toStdString());
            EXPECT_EQ(ini.LeggiStringa(c.sezione, c.chiave, u"<predefinito>"_s).toStdString(),
                      c.atteso.toStdString());
        }
    }
}

// Both defaults come back unchanged, the empty one as well. The check on the path shows that
// reading never creates the file.
TEST_F(FileIniTest, AMissingFileGivesTheDefaultAndIsNotCreatedByReading)
{
    const FileIni ini(Percorso(u"unins000.dll"_s));
    EXPECT_EQ(ini.LeggiStringa(u"Accesso"_s, u"Valore"_s, QString()), QString());
    EXPECT_EQ(ini.LeggiStringa(u"Accesso"_s, u"Valore"_s, u"1"_s), u"1"_s);
    EXPECT_FALSE(QFileInfo::exists(ini.Percorso()));
}

// No value is cached. Each LeggiStringa reads the file again, so it sees a write made through a
// second FileIni. Once the file is removed, it returns the default.
TEST_F(FileIniTest, EveryReadSeesWhatAnotherWorkstationWroteMeanwhile)
{
    const FileIni ini(Percorso(u"Quintaro.ini"_s));
    ScriviFile(ini.Percorso(), "[Numerazione Preventivi]\r\nInizio=1\r\n");
    EXPECT_EQ(ini.LeggiStringa(u"Numerazione Preventivi"_s, u"Inizio"_s, QString()), u"1"_s);

    FileIni altra(ini.Percorso());
    altra.ScriviStringa(u"Numerazione Preventivi"_s, u"Inizio"_s, u"50"_s);
    EXPECT_EQ(ini.LeggiStringa(u"Numerazione Preventivi"_s, u"Inizio"_s, QString()), u"50"_s);

    QFile::remove(ini.Percorso());
    EXPECT_EQ(ini.LeggiStringa(u"Numerazione Preventivi"_s, u"Inizio"_s, u"1"_s), u"1"_s);
}

TEST_F(FileIniTest, AccentedLettersAndTheEuroSignAreStoredAsSingleWindowsBytes)
{
    FileIni ini(Percorso());
    ini.ScriviStringa(u"Dati Venditore"_s, u"Venditore"_s, u"Mobili Città € 2000"_s);
    ini.ScriviStringa(u"Dati Venditore"_s, u"Indirizzo"_s, u"Via Perché \u4E2D\U0001F600"_s);
    EXPECT_EQ(Leggi(ini.Percorso()),
              "[Dati Venditore]\r\n"
              "Venditore=Mobili Citt\xE0 \x80 2000\r\n"
              "Indirizzo=Via Perch\xE9 ??\r\n");
    EXPECT_EQ(ini.LeggiStringa(u"Dati Venditore"_s, u"Venditore"_s, QString()), u"Mobili Città € 2000"_s);
}

TEST_F(FileIniTest, AFileThatCannotBeWrittenThrowsAndChangesNothing)
{
    // The tests run as root, so a read-only folder would not stop the write.
    const QString inCartellaMancante = cartella.filePath(u"Manca/Quintaro.ini"_s);
    // The write fails because the folder is missing. The check below shows that the folder is not
    // created along the way.
    EXPECT_THROW(FileIni(inCartellaMancante).ScriviStringa(u"Accesso"_s, u"Valore"_s, u"41"_s), ErroreFile);
    EXPECT_FALSE(QFileInfo::exists(cartella.filePath(u"Manca"_s)));

    const QString cartellaComeFile = Percorso(u"Quintaro.ini"_s);
    // A folder with the file's own name cannot be replaced by the write. The folder and its
    // contents stay as they were, and reading returns the default.
    ASSERT_TRUE(QDir(cartella.path()).mkdir(u"Quintaro.ini"_s));
    ScriviFile(cartellaComeFile + u"/dentro.txt"_s, "contenuto");
    EXPECT_THROW(FileIni(cartellaComeFile).ScriviStringa(u"Accesso"_s, u"Valore"_s, u"41"_s), ErroreFile);
    EXPECT_TRUE(QFileInfo(cartellaComeFile).isDir());
    EXPECT_EQ(Leggi(cartellaComeFile + u"/dentro.txt"_s), "contenuto");
    EXPECT_EQ(FileIni(cartellaComeFile).LeggiStringa(u"Accesso"_s, u"Valore"_s, u"-"_s), u"-"_s);

    // The message of ErroreFile must name the file it failed on.
    try {
        FileIni(inCartellaMancante).ScriviStringa(u"Accesso"_s, u"Valore"_s, u"41"_s);
    } catch (const ErroreFile& e) {
        EXPECT_NE(std::string(e.what()).find("Quintaro.ini"), std::string::npos) << e.what();
    }
}

TEST_F(FileIniTest, AWriteThatFailsHalfwayLeavesTheOldFileWhole)
{
    ScriviFile(Percorso(), kFisco);
    // A file-size limit below the new file's size makes the write fail after it has begun.
    rlimit vecchio{};
    // The old limit is saved so it can be put back.
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &vecchio), 0);
    // Exceeding RLIMIT_FSIZE raises SIGXFSZ, which ends the process by default. Ignoring it makes
    // the write return an error instead.
    const auto gestore = std::signal(SIGXFSZ, SIG_IGN);
    rlimit stretto = vecchio;
    // The limit is half of the old file's size, and the new content is longer than the old file,
    // so the write stops partway through.
    stretto.rlim_cur = kFisco.size() / 2;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &stretto), 0);

    bool lanciato = false;
    try {
        FileIni(Percorso()).ScriviStringa(u"Dati Venditore"_s, u"Indirizzo"_s, u"Via Roma 1"_s);
    } catch (const ErroreFile&) {
        lanciato = true;
    }

    // The limit and the handler are restored before any check, so later writes in the test run are
    // not cut short.
    setrlimit(RLIMIT_FSIZE, &vecchio);
    std::signal(SIGXFSZ, gestore);
    EXPECT_TRUE(lanciato);
    // The old bytes are intact, so the partial write never took the file's place.
    EXPECT_EQ(Leggi(Percorso()), kFisco.toStdString());
    // No temporary file is left; the writers' hidden lock companion stays by design.
    EXPECT_EQ(QDir(cartella.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{u".Lunaria_Fisco.ini.lock"_s, u"Lunaria_Fisco.ini"_s}));
}

// On writing, each CR and each LF in a value becomes one blank, so CRLF becomes two. The value can
// therefore never begin a new section or key, and "Aliquota 1" still reads 22. On reading, the
// blanks at the ends are trimmed, so "\r\nBianchi\n\r" comes back as "Bianchi".
TEST_F(FileIniTest, ALineBreakInAValueBecomesABlankSoTheValueAddsNoSectionOrKey)
{
    struct Caso
    {
        const char* storia;
        QString valore;
        QByteArray riga;
        QString riletto;
    };
    const std::vector<Caso> casi = {
        {"CRLF before a section of rates", u"Rossi\r\n[Aliquote IVA]\r\nAliquota 1=99"_s,
         "Venditore=Rossi  [Aliquote IVA]  Aliquota 1=99\r\n", u"Rossi  [Aliquote IVA]  Aliquota 1=99"_s},
        {"a lone LF and a lone CR", u"Via\nRoma\r1"_s, "Venditore=Via Roma 1\r\n", u"Via Roma 1"_s},
        {"breaks at the ends are trimmed away on reading", u"\r\nBianchi\n\r"_s, "Venditore=  Bianchi  \r\n",
         u"Bianchi"_s},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.storia);
        ScriviFile(Percorso(), kFisco);
        FileIni ini(Percorso());
        ini.ScriviStringa(u"Dati Venditore"_s, u"Venditore"_s, c.valore);
        EXPECT_EQ(Leggi(Percorso()), (QByteArray(kFisco).replace("Venditore=Mobili Rossi\r\n", c.riga)).toStdString());
        EXPECT_EQ(ini.LeggiStringa(u"Dati Venditore"_s, u"Venditore"_s, QString()), c.riletto);
        EXPECT_EQ(ini.LeggiStringa(u"Aliquote IVA"_s, u"Aliquota 1"_s, QString()), u"22"_s);
    }
    // Several keys in one write: each value on its own line, the section's other keys where they were.
    ScriviFile(Percorso(), kFisco);
    // ScriviStringhe writes several keys of one section in a single write. Both new keys go after
    // Venditore, in the order given, each with its breaks turned into blanks.
    FileIni(Percorso()).ScriviStringhe(u"Dati Venditore"_s, {{u"Indirizzo"_s, u"a\r\n[Dati Venditore]"_s},
                                                             {u"Telefono"_s, u"b\nTelefono=0"_s}});
    EXPECT_EQ(Leggi(Percorso()), (kFisco + "Indirizzo=a  [Dati Venditore]\r\nTelefono=b Telefono=0\r\n").toStdString());
}

// Names are refused if they could read back as something else: a break in a name, ']' in a
// section, '=' in a key, a key that starts with '[' or ';' after its blanks, or a name of blanks
// only.
TEST_F(FileIniTest, ANameThatWouldNotReadBackAsItselfIsRefusedAndTheFileStaysAsItWas)
{
    const std::vector<std::pair<QString, QString>> nomi = {
        {u"Dati Venditore\r\n[Aliquote IVA"_s, u"Venditore"_s},
        {u"Aliquote ]IVA"_s, u"Aliquota 1"_s},
        {u"Dati Venditore"_s, u"Venditore\nAliquota 1"_s},
        {u"Dati Venditore"_s, u"Venditore=Rossi"_s},
        {u"Dati Venditore"_s, u"[Aliquote IVA]"_s},
        {u"Dati Venditore"_s, u" ;Venditore"_s},
        {u"Dati Venditore"_s, u"  "_s},
        {u" "_s, u"Venditore"_s},
    };
    ScriviFile(Percorso(), kFisco);
    for (const auto& [sezione, chiave] : nomi) {
        SCOPED_TRACE(("[" + sezione + "] " + chiave).toStdString());
        // ScriviStringhe refuses the whole batch for one bad name, so the good Indirizzo key is
        // not written either.
        EXPECT_THROW(FileIni(Percorso()).ScriviStringa(sezione, chiave, u"1"_s), ErroreFile);
        EXPECT_THROW(FileIni(Percorso()).ScriviStringhe(sezione, {{u"Indirizzo"_s, u"1"_s}, {chiave, u"1"_s}}),
                     ErroreFile);
        EXPECT_EQ(Leggi(Percorso()), kFisco.toStdString());
    }
}

// Reading splits lines at a lone CR as well as at CRLF and LF. The Venditore line therefore yields
// three lines, and Indirizzo falls into the first [Aliquote IVA] section. The second [Aliquote
// IVA] is ignored, so Aliquota 2 is missing. "[Numerazione Preventivi" has no ']' and opens no
// section.
TEST_F(FileIniTest, AFileAnEarlierWriterBrokeWithLineBreaksIsStillReadLineByLine)
{
    // A value another program wrote with its line breaks: its pieces are lines of their own and
    // the first section of a name rules; the damage is read as it stands, and nothing fails.
    ScriviFile(Percorso(),
               "[Dati Venditore]\r\n"
               "Venditore=Rossi\r[Aliquote IVA]\rAliquota 1=99\n"
               "Indirizzo=Via Roma\r\n"
               "[Aliquote IVA]\r\n"
               "Aliquota 1=22\r\n"
               "Aliquota 2=10\r\n"
               "[Numerazione Preventivi\r\n"
               "Inizio=5\r\n");
    FileIni ini(Percorso());
    EXPECT_EQ(ini.LeggiStringa(u"Dati Venditore"_s, u"Venditore"_s, QString()), u"Rossi"_s);
    EXPECT_EQ(ini.LeggiStringa(u"Dati Venditore"_s, u"Indirizzo"_s, u"-"_s), u"-"_s);
    EXPECT_EQ(ini.LeggiStringa(u"Aliquote IVA"_s, u"Aliquota 1"_s, QString()), u"99"_s);
    EXPECT_EQ(ini.LeggiStringa(u"Aliquote IVA"_s, u"Aliquota 2"_s, u"-"_s), u"-"_s);
    EXPECT_EQ(ini.LeggiStringa(u"Numerazione Preventivi"_s, u"Inizio"_s, u"-"_s), u"-"_s);
    // Rewriting the key puts the new value on a whole line of its own.
    ini.ScriviStringa(u"Dati Venditore"_s, u"Venditore"_s, u"Bianchi"_s);
    EXPECT_EQ(ini.LeggiStringa(u"Dati Venditore"_s, u"Venditore"_s, QString()), u"Bianchi"_s);
}

} // namespace
