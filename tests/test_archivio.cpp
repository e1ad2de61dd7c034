/*
 * Tests record layouts (TracciatoScheda) and archive files (FileArchivio). Each layout's byte
 * size, field count and chosen field offsets are pinned to literal numbers, so any drift from
 * files already on disk fails. Fields are written trimmed, in Windows-1252 and cut to their width,
 * and read back without control characters and blanks at either end. Archives opened through
 * ApriArchivio are created when missing, found regardless of case, counted in whole records only,
 * and written only in place or right after the last record. FileArchivi uses the Banco fixture,
 * whose Percorso builds paths under m_cartella.
 */
#include "Banco.h"
#include "Schede.h"

#include "archives/SchedaArticolo.h"
#include "archives/SchedaCliente.h"
#include "archives/SchedaFornitore.h"
#include "calls/SchedaChiamata.h"
#include "catalogue/SchedaCatalogo.h"
#include "ddt/SchedaDDT.h"
#include "sales/SchedaVendita.h"
#include "schedule/SchedaScadenza.h"
#include "platform/ErroreFile.h"

#include <QDir>

// The stored file format written down apart from the layouts: a layout that drifts from
// the files already on disk fails here.
TEST(Tracciato, EveryLayoutMatchesTheStoredFileFormat)
{
    // dimensione is the record's length in bytes and campi its field count; a count of 0 skips
    // that check, which is done for SchedaChiamata and SchedaDDT.
    const struct {
        const TracciatoScheda& (*tracciato)();
        int dimensione;
        int campi;   // 0: not pinned
    } tracciati[] = {
        {&SchedaCliente, 3151, 38},   {&SchedaFornitore, 3643, 30}, {&SchedaArticolo, 4877, 32},
        {&SchedaVendita, 20610, 437}, {&SchedaCatalogo, 3486, 19},  {&SchedaScadenza, 1368, 25},
        {&SchedaChiamata, 1512, 0},   {&SchedaDDT, 4957, 0},
    };
    for (const auto& t : tracciati) {
        EXPECT_EQ(t.tracciato().Dimensione(), t.dimensione);
        // The size is streamed so a failure shows which layout it came from.
        if (t.campi)
            EXPECT_EQ(t.tracciato().NumeroCampi(), t.campi) << t.dimensione;
    }
    // A field inserted or resized ahead of any listed field moves that field's offset and fails
    // here.
    const struct {
        const TracciatoScheda& (*tracciato)();
        const char* campo;
        int posizione;
    } posizioni[] = {
        {&SchedaCliente, "Cognome", 0},        {&SchedaCliente, "Sesso", 153},
        {&SchedaCliente, "CapRes", 311},       {&SchedaCliente, "CodFisc", 607},
        {&SchedaCliente, "Iban", 698},         {&SchedaCliente, "ProdottiInteresse", 881},
        {&SchedaCliente, "CodiceDest", 1634},  {&SchedaCliente, "Ricontatta", 1642},
        {&SchedaCliente, "File01", 1645},      {&SchedaCliente, "Desc03", 2900},
        {&SchedaFornitore, "Note", 1883},      {&SchedaFornitore, "Ricontatta", 2134},
        {&SchedaArticolo, "Tipologia", 31},    {&SchedaArticolo, "Descrizione", 1035},
        {&SchedaArticolo, "Costo", 1639},      {&SchedaArticolo, "PercIva", 2189},
        {&SchedaArticolo, "Prezzo_con_Iva", 2195}, {&SchedaArticolo, "Giacenza", 2462},
        {&SchedaArticolo, "Altezza", 2494},    {&SchedaArticolo, "Note", 2618},
        {&SchedaArticolo, "File01", 2869},     {&SchedaArticolo, "Cartella", 4375},
        {&SchedaArticolo, "CartellaDesc", 4626},
        // The sales documents: header, the first and last of the fifty rows, the totals at the end.
        {&SchedaVendita, "Numero", 0},         {&SchedaVendita, "Cognome", 405},
        {&SchedaVendita, "Elettriche", 4011},  {&SchedaVendita, "Quant01", 4262},
        {&SchedaVendita, "Quant50", 4703},     {&SchedaVendita, "DescBene01", 4712},
        {&SchedaVendita, "DescBene50", 17011}, {&SchedaVendita, "PrezzoUni01", 17262},
        {&SchedaVendita, "PercSconto01", 18062}, {&SchedaVendita, "Imponibile50", 19296},
        {&SchedaVendita, "PercIva01", 19312},  {&SchedaVendita, "Esenz01", 19612},
        {&SchedaVendita, "PrezzoTot01", 19762}, {&SchedaVendita, "PrezzoTot50", 20546},
        {&SchedaVendita, "AllImponibile", 20562}, {&SchedaVendita, "AllImposta", 20578},
        {&SchedaVendita, "TotFattura", 20594},
        // A catalogue item: its nineteen fields end with the attachments.
        {&SchedaCatalogo, "Categoria", 51},    {&SchedaCatalogo, "Composizione", 153},
        {&SchedaCatalogo, "Tempi", 1157},      {&SchedaCatalogo, "Note", 1710},
        {&SchedaCatalogo, "Prezzo", 1961},     {&SchedaCatalogo, "Offerta", 1977},
        {&SchedaCatalogo, "File01", 1980},     {&SchedaCatalogo, "File03", 2482},
        {&SchedaCatalogo, "Desc01", 2733},     {&SchedaCatalogo, "Desc03", 3235},
        // A schedule entry, with its two flags at the end.
        {&SchedaScadenza, "Data", 19},         {&SchedaScadenza, "Ora", 36},
        {&SchedaScadenza, "GiorniAvviso", 42}, {&SchedaScadenza, "Causale", 642},
        {&SchedaScadenza, "Importo", 1044},    {&SchedaScadenza, "Note", 1111},
        {&SchedaScadenza, "DaConfermare", 1362}, {&SchedaScadenza, "PagamentoEffettuato", 1365},
        // A call, with the operator last.
        {&SchedaChiamata, "Data", 19},         {&SchedaChiamata, "Ora", 36},
        {&SchedaChiamata, "Oggetto", 42},      {&SchedaChiamata, "Cliente", 888},
        {&SchedaChiamata, "Email", 1089},      {&SchedaChiamata, "Operatore", 1391},
        // A transport document: issuer, customer, transport data, the first and last of the
        // thirty rows of each column, the totals, the note and the delivered flag.
        {&SchedaDDT, "NumFatt", 0},            {&SchedaDDT, "Data", 31},
        {&SchedaDDT, "Ditta", 52},             {&SchedaDDT, "ProvDitta", 218},
        {&SchedaDDT, "IvaDitta", 221},         {&SchedaDDT, "Libero02", 334},
        {&SchedaDDT, "Cliente", 385},          {&SchedaDDT, "ProvCliente", 551},
        {&SchedaDDT, "Riferimenti", 616},      {&SchedaDDT, "Iban", 769},
        {&SchedaDDT, "Vettore", 820},          {&SchedaDDT, "Porto", 1126},
        {&SchedaDDT, "Quant01", 1157},         {&SchedaDDT, "Quant30", 1360},
        {&SchedaDDT, "Codice01", 1367},        {&SchedaDDT, "Codice30", 1976},
        {&SchedaDDT, "Desc01", 1997},          {&SchedaDDT, "Desc30", 3621},
        {&SchedaDDT, "Prezzo01", 3677},        {&SchedaDDT, "Prezzo30", 3996},
        {&SchedaDDT, "PercSconto01", 4007},    {&SchedaDDT, "PercSconto30", 4210},
        {&SchedaDDT, "Importo01", 4217},       {&SchedaDDT, "Importo30", 4536},
        {&SchedaDDT, "Es01", 4547},            {&SchedaDDT, "Es30", 4634},
        {&SchedaDDT, "TotImponibile", 4637},   {&SchedaDDT, "PercIva", 4648},
        {&SchedaDDT, "TotImposta", 4659},      {&SchedaDDT, "TotIvaInclusa", 4670},
        {&SchedaDDT, "TotEsente", 4681},       {&SchedaDDT, "TotFattura", 4692},
        {&SchedaDDT, "Note", 4703},            {&SchedaDDT, "Consegnato", 4954},
    };
    // Indice finds a field by name and Posizione gives its byte offset in the record.
    for (const auto& p : posizioni)
        EXPECT_EQ(p.tracciato().Posizione(p.tracciato().Indice(p.campo)), p.posizione) << p.campo;
}

// ImpostaCampo trims blanks and tabs and cuts the value to the field's width ("mf" becomes "m" in
// Sesso, "Milano" becomes "Mi" in ProvRes). It encodes in Windows-1252, so é is 0xE9 and € is
// 0x80, and each character with no code becomes one '?'.
TEST(Tracciato, AFieldIsStoredTrimmedInWindows1252AndCutToItsWidth)
{
    const TracciatoScheda& t = SchedaCliente();
    struct Caso {
        const char* campo;
        QString testo;
        QByteArray byte;
    } casi[] = {
        {"Cognome", "  Rossi \t", "Rossi"},
        {"Sesso", "mf", "m"},
        {"ProvRes", "Milano", "Mi"},
        {"Note", QString::fromUtf8("Perché 5 €"), "Perch\xE9 5 \x80"},
        {"Note", QString::fromUtf8("北京"), "??"},
        {"Ricontatta", QString::fromUtf8("Sì"), "S\xEC"},
        {"Cognome", "", ""},
    };
    for (const auto& c : casi) {
        Scheda s(t);
        s.ImpostaCampo(c.campo, c.testo);
        // RecordAtteso builds a whole record with only this field set, so the comparison also
        // proves that every other field stayed empty.
        EXPECT_EQ(s.Byte(), RecordAtteso(t, {{c.campo, c.byte}})) << c.campo;
    }
}

// Reading strips, from each end, every byte up to and including the blank 0x20: tab, 0x01 and 0x1F
// go, but inner double blanks and 0xA0 stay. 0x81 and 0x9D, which have no Windows-1252 character,
// read back as U+0081 and U+009D, and a field made only of strippable bytes reads as empty.
TEST(Tracciato, AStoredFieldIsReadWithoutTheCharactersUpToTheBlankAtEitherEndOnly)
{
    const TracciatoScheda& t = SchedaCliente();
    const struct {
        QByteArray byte;
        QString testo;
    } casi[] = {
        {"\x01\t Rossi \x1F", "Rossi"},
        {"  Rossi  Bianchi  ", "Rossi  Bianchi"},
        {"\xA0Rossi\xA0", QString::fromUtf8("\u00A0Rossi\u00A0")},
        {"\x80 5 ", QString::fromUtf8("€ 5")},
        {"\x81x\x9D", QString::fromUtf8("\u0081x\u009D")},
        {" \t\x01", ""},
    };
    for (const auto& c : casi) {
        const QByteArray r = RecordAtteso(t, {{"Note", c.byte}});
        // The bytes are shown in hex because several are not printable.
        EXPECT_EQ(Scheda(t, r.constData()).Campo("Note"), c.testo) << c.byte.toHex().toStdString();
    }
}

TEST(Tracciato, ALengthByteBeyondTheWidthReadsAsTheWidth)
{
    const TracciatoScheda& t = SchedaCliente();
    QByteArray r = RecordAtteso(t, {{"Sesso", "M"}, {"Recapito", "0612345"}});
    // Puts 200 in the first byte of Sesso's slot; Sesso still reads "M" and the next field,
    // Recapito, is untouched, so the read never runs past the field.
    r[t.Posizione(t.Indice("Sesso"))] = char(200);
    EXPECT_EQ(Scheda(t, r.constData()).Campo("Sesso"), "M");
    EXPECT_EQ(Scheda(t, r.constData()).Campo("Recapito"), "0612345");
}

class FileArchivi : public Banco {};

TEST_F(FileArchivi, OpeningAMissingArchiveCreatesItEmpty)
{
    {
        // The scope closes the archive before the file is checked on disk.
        FileArchivio f = ApriArchivio("Clienti.pro", SchedaCliente());
        EXPECT_EQ(f.Conta(), 0);
    }
    EXPECT_TRUE(QFile::exists(Percorso("Clienti.pro")));
    EXPECT_EQ(QFileInfo(Percorso("Clienti.pro")).size(), 0);
}

TEST_F(FileArchivi, AnArchiveThatCannotBeOpenedIsAnErrorAndIsNeverReplaced)
{
    // A directory where the archive should be makes the open throw ErroreFile, and the directory
    // is left as it was.
    QDir(m_cartella.path()).mkdir("Clienti.pro");
    EXPECT_THROW(ApriArchivio("Clienti.pro", SchedaCliente()), ErroreFile);
    EXPECT_TRUE(QFileInfo(Percorso("Clienti.pro")).isDir());
    // A data folder that does not exist also throws instead of being created.
    ImpostaCartellaDati(Percorso("manca"));
    EXPECT_THROW(ApriArchivio("Clienti.pro", SchedaCliente()), ErroreFile);
}

TEST_F(FileArchivi, AnArchiveCopiedFromWindowsWithAnotherCaseIsUsed)
{
    const TracciatoScheda& t = SchedaCliente();
    ScriviFile(Percorso("CLIENTI.PRO"), RecordAtteso(t, {{"Cognome", "Rossi"}}));
    FileArchivio f = ApriArchivio("Clienti.pro", t);
    ASSERT_EQ(f.Conta(), 1);
    EXPECT_EQ(f.Leggi(1).Campo("Cognome"), "Rossi");
    // The upper-case file is used as it is; no lower-case file is created beside it.
    EXPECT_FALSE(QFile::exists(Percorso("Clienti.pro")));
}

TEST_F(FileArchivi, APartialTailIsIgnoredAndANewRecordGoesAfterTheLastWholeOne)
{
    const TracciatoScheda& t = SchedaCliente();
    // The 100 stray bytes are not a whole record, so Conta gives 1. Aggiungi returns the new
    // record's 1-based number, 2, and Leggi(2) reads "Due", so the new record starts right after
    // the first, over the stray tail.
    ScriviFile(Percorso("Clienti.pro"), RecordAtteso(t, {{"Cognome", "Uno"}}) + QByteArray(100, 'x'));
    FileArchivio f = ApriArchivio("Clienti.pro", t);
    EXPECT_EQ(f.Conta(), 1);
    Scheda s(t);
    s.ImpostaCampo("Cognome", "Due");
    EXPECT_EQ(f.Aggiungi(s), 2);
    EXPECT_EQ(f.Leggi(2).Campo("Cognome"), "Due");
    EXPECT_EQ(f.Conta(), 2);
}

TEST_F(FileArchivi, ARecordIsWrittenOnlyInPlaceOrRightAfterTheLast)
{
    const TracciatoScheda& t = SchedaCliente();
    FileArchivio f = ApriArchivio("Clienti.pro", t);
    Scheda s(t);
    // Record numbers are 1-based. On an empty archive, writing record 2 would leave a gap and
    // record 0 does not exist, so both throw; reading record 1 past the end throws too, and
    // nothing is added.
    EXPECT_THROW(f.Scrivi(2, s), ErroreFile);
    EXPECT_THROW(f.Scrivi(0, s), ErroreFile);
    EXPECT_THROW(f.Leggi(1), ErroreFile);
    EXPECT_EQ(f.Conta(), 0);
    // Writing record 1 appends it, and writing it again overwrites in place, so the count stays 1.
    f.Scrivi(1, s);
    f.Scrivi(1, s);
    EXPECT_EQ(f.Conta(), 1);
}

TEST_F(FileArchivi, EveryRecordIsVisitedInOrderAcrossReadBlocks)
{
    const TracciatoScheda& t = SchedaCliente();
    QByteArray tutto;
    const int quante = 700;   // more than one block of reading
    for (int i = 1; i <= quante; ++i)
        tutto += RecordAtteso(t, {{"Cognome", QByteArray::number(i)}});
    ScriviFile(Percorso("Clienti.pro"), tutto);
    FileArchivio f = ApriArchivio("Clienti.pro", t);
    int attesa = 1;
    // The callback receives the 1-based record number and the raw record bytes, and returning true
    // continues the walk; field 0 is Cognome, at offset 0.
    f.PerOgniScheda([&](int n, const char* r) {
        EXPECT_EQ(n, attesa);
        EXPECT_EQ(LeggiCampo(t, r, 0), QString::number(attesa));
        ++attesa;
        return true;
    });
    // Confirms that all 700 records were visited, none skipped at a block boundary.
    EXPECT_EQ(attesa, quante + 1);
}
