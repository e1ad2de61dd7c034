/*
 * Drives the contract and quote windows through their commands and fields, then checks the screen,
 * the message boxes and the bytes written to the archive. The archive holds records of kDim bytes,
 * each field stored as a length byte followed by its text. The tests cover numbering new documents
 * from the settings file, saving by append and then in place, and validation that stops a save and
 * focuses the field at fault. They also cover row and total computation, stored field widths,
 * browsing and loading, failures of the archive and settings files, input filtering, row pages,
 * and the pickers and dialogs the window opens.
 */
#include "Vendite.h"

// Every Vendite test runs once for contracts and once for quotes, named by the kind's modo string.
INSTANTIATE_TEST_SUITE_P(Tipi, Vendite, ::testing::Values(&kContratti, &kPreventivi),
                         [](const auto& info) { return std::string(info.param->modo); });

TEST_P(Vendite, ANewDocumentIsNumberedFromTheStartValueAndTheRecordCount)
{
    // Each case sets the start value and the number of stored documents, then checks the number
    // proposed for a new document. A given start adds the count, so start 100 with five documents
    // gives 105. A missing or blank start acts as 1, so two documents give 3. Blanks around the
    // start are dropped, and a start beyond 32 bits is kept whole: 5000000000 plus one document
    // gives 5000000001.
    struct Caso {
        const char* quando;
        QByteArray ini;   // Quintaro.ini, empty for none
        int documenti;
        const char* numero;
    } casi[] = {
        {"nothing stored", "", 0, "1"},
        {"start 100, five documents", "Inizio=100", 5, "105"},
        {"blank start, two documents", "Inizio=  ", 2, "3"},
        {"start with blanks around", "Inizio= 7 ", 1, "8"},
        {"a start beyond 32 bits", "Inizio=5000000000", 1, "5000000001"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.quando);
        seam::Boxes().clear();
        // Settings and archive are removed first, so each case starts only from its own files.
        QFile::remove(Percorso("Quintaro.ini"));
        QFile::remove(File());
        if (!c.ini.isEmpty())
            ScriviFile(Percorso("Quintaro.ini"), "[" + QByteArray(Tipo().sezioneNumerazione) + "]\r\n" + c.ini + "\r\n");
        if (c.documenti)
            Archivio(c.documenti);
        // A stale position is set to show that New clears it.
        F()->lblPosizione->setText("2");
        Comando("cmdNuovo");
        EXPECT_TRUE(seam::Boxes().empty());
        EXPECT_EQ(Campo("txtNumero")->text(), c.numero);
        EXPECT_EQ(Campo("txtData")->text(), OggiScritto());
        EXPECT_TRUE(Posizione().isEmpty());
        EXPECT_TRUE(Campo("txtCognome")->hasFocus());
        // New leaves an archive file behind even where none existed, as in the first case.
        EXPECT_TRUE(QFile::exists(File()));
    }
    // Two new documents without a save propose the same number.
    const QString numero = Campo("txtNumero")->text();
    Comando("cmdNuovo");
    EXPECT_EQ(Campo("txtNumero")->text(), numero);
}

TEST_P(Vendite, AStartValueThatIsNoWholeNumberIsAnErrorOnABlankDocument)
{
    // A word and a number with a decimal comma are not whole numbers. The third value is the
    // largest signed 64-bit value, so adding the one stored document to it overflows a 64-bit
    // signed sum.
    for (const char* inizio : {"dieci", "12,5", "9223372036854775807"}) {
        SCOPED_TRACE(inizio);
        seam::Boxes().clear();
        Archivio(1);
        ScriviFile(Percorso("Quintaro.ini"),
                   "[" + QByteArray(Tipo().sezioneNumerazione) + "]\r\nInizio=" + inizio + "\r\n");
        // A typed surname shows that the error still blanks the document.
        Campo("txtCognome")->setText("Rossi");
        Comando("cmdNuovo");
        EXPECT_EQ(Boxes(), std::vector<std::string>{kErrore});
        EXPECT_TRUE(Campo("txtNumero")->text().isEmpty());
        EXPECT_TRUE(Campo("txtData")->text().isEmpty());
        EXPECT_TRUE(Campo("txtCognome")->text().isEmpty());
    }
}

TEST_P(Vendite, ANewDocumentInAFolderThatCannotBeWrittenChangesNothing)
{
    Campo("txtCognome")->setText("Rossi");
    // The data folder does not exist, so the archive cannot be created; the error leaves the typed
    // surname in place and no number.
    ImpostaCartellaDati(Percorso("cartella-mancante"));
    Comando("cmdNuovo");
    EXPECT_EQ(Boxes(), std::vector<std::string>{kErrore});
    EXPECT_EQ(Campo("txtCognome")->text(), "Rossi");
    EXPECT_TRUE(Campo("txtNumero")->text().isEmpty());
}

TEST_P(Vendite, SavingAppendsTheDocumentThenRewritesItInPlace)
{
    Archivio(4);
    // Four stored records are kept to prove that the first save only appends.
    const QByteArray prima = LeggiFile(File());
    Compila();
    // Blanks around the vendor phone are dropped when stored.
    Campo("txtTelVen")->setText("  06 123 ");
    // Non-ASCII text is stored one byte per character, as the expected Note bytes show.
    Campo("txtNote")->setText(QString::fromUtf8("Perché 5 €"));
    Iva(1)->setText("22,00");
    F()->righe[49].txtDescBene->setText("Consegna al piano");
    // Sixty characters on screen; the stored surname keeps only its first 50.
    Campo("txtCognome")->setText(QString(60, u'c'));
    Comando("cmdSalva");
    EXPECT_EQ(Boxes(), std::vector<std::string>{kSchedaInserita});
    EXPECT_EQ(Posizione(), "5");
    const QByteArray file = LeggiFile(File());
    ASSERT_EQ(file.size(), 5 * kDim);
    EXPECT_EQ(file.left(4 * kDim), prima);
    // The expected record holds Compila's fields plus the values set here. Row 1 is 2 × 100 =
    // 200,00, and the 22% rate adds 44,00 tax for a 244,00 total.
    const QByteArray atteso = RecordAtteso(SchedaVendita(), {{"Numero", "12A"},
                                                             {"Data", "05/03/2024"},
                                                             {"Venditore", "Arredi Rossi"},
                                                             {"TelVen", "06 123"},
                                                             {"Cognome", QByteArray(50, 'c')},
                                                             {"Nome", "Anna"},
                                                             {"Oggetto", "Cucina componibile"},
                                                             {"Note", "Perch\xE9 5 \x80"},
                                                             {"Prezzo", "0,00"},
                                                             {"Acconto", "0,00"},
                                                             {"Saldo", "0,00"},
                                                             {"Quant01", "2"},
                                                             {"DescBene01", "Pensile"},
                                                             {"PrezzoUni01", "100"},
                                                             {"Imponibile01", "200,00"},
                                                             {"PercIva01", "22,00"},
                                                             {"PrezzoTot01", "244,00"},
                                                             {"DescBene50", "Consegna al piano"},
                                                             {"AllImponibile", "200,00"},
                                                             {"AllImposta", "44,00"},
                                                             {"TotFattura", "244,00"}});
    EXPECT_EQ(Record(5), atteso);
    // The record starts at 4 x 20610; a header field, row 50's description and the totals at their offsets.
    EXPECT_EQ(file.mid(82440 + 405, 51), QByteArray("\x32") + QByteArray(50, 'c'));
    EXPECT_EQ(file.mid(82440 + 17011, 18), QByteArray("\x11" "Consegna al piano"));
    EXPECT_EQ(file.mid(82440 + 20562, 7), QByteArray("\x06" "200,00"));
    EXPECT_EQ(file.mid(82440 + 20594, 7), QByteArray("\x06" "244,00"));
    // The screen keeps what was typed, with the computed amounts.
    EXPECT_EQ(Campo("txtCognome")->text().size(), 60);
    EXPECT_EQ(F()->lblTotFattura->text(), "244,00");

    seam::Boxes().clear();
    Campo("txtNome")->setText("Carla");
    // A second save of the document now at position 5 rewrites it in place. The size stays at five
    // records, and Nome, at its offset within record 5, holds the new name behind its length byte.
    Comando("cmdSalva");
    EXPECT_EQ(Boxes(), std::vector<std::string>{kModificheSalvate});
    EXPECT_EQ(Posizione(), "5");
    EXPECT_EQ(LeggiFile(File()).size(), 5 * kDim);
    EXPECT_EQ(Record(5).mid(456, 6), QByteArray("\x05" "Carla"));
}

TEST_P(Vendite, RequiredFieldsAreTestedInOrderAndShowTheirPage)
{
    // The number and date warnings differ by kind, so they come from Tipo().
    const QString numero = QString::fromUtf8(Tipo().avvisoNumero);
    const QString data = QString::fromUtf8(Tipo().avvisoData);
    struct Caso {
        const char* vuoto;
        QString avviso;
        bool beni;   // the goods page shown afterwards, else the conditions page
    } casi[] = {
        {"txtNumero", numero, true},
        {"txtData", data, true},
        {"txtVenditore", "Attenzione: è obbligatorio indicare il venditore.", true},
        {"txtCognome", "Attenzione: è obbligatorio indicare il cognome del cliente.", false},
        {"txtNome", "Attenzione: è obbligatorio indicare il nome del cliente.", false},
        {"txtOggetto", "Attenzione: è obbligatorio indicare l'oggetto della compravendita.", false},
        {"txtQuant01",
         "Attenzione: è obbligatorio compilare il campo della quantità nella prima linea relativa ai beni e servizi "
         "forniti.",
         true},
        {"txtDescBene01",
         "Attenzione: è obbligatorio compilare il campo della descrizione nella prima linea relativa ai beni e "
         "servizi forniti.",
         true},
        {"txtPrezzoUni01",
         "Attenzione: è obbligatorio compilare il campo del prezzo unitario nella prima linea relativa ai beni e "
         "servizi forniti.",
         true},
    };
    // Cases follow the order of the checks. Each case blanks one field with spaces, which counts
    // as empty, while the other fields stay filled by Compila, so the warning names that field
    // alone.
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.vuoto);
        seam::Boxes().clear();
        Compila();
        Campo(c.vuoto)->setText("  ");
        // The goods page on rows 31 to 40: a header field keeps it, the others move.
        Clic(F()->btnBeni);
        // Three steps from rows 1 to 10 reach rows 31 to 40.
        for (int i = 0; i < 3; ++i)
            Clic(F()->btnAvanti);
        Comando("cmdSalva");
        // Boxes are recorded as "Warning|" followed by the message text.
        EXPECT_EQ(Boxes(), std::vector<std::string>{("Warning|" + c.avviso).toStdString()});
        EXPECT_TRUE(Campo(c.vuoto)->hasFocus());
        EXPECT_EQ(F()->panBeni->isVisible(), c.beni);
        EXPECT_EQ(F()->panCondizioni->isVisible(), !c.beni);
        // A refused save creates no archive file.
        EXPECT_FALSE(QFile::exists(File()));
    }
    // A row-1 warning shows rows 1 to 10.
    EXPECT_EQ(F()->lblScorri->text(), "-----  Linee da 1 a 10  -----");
    // Back is disabled on the first row page.
    EXPECT_FALSE(F()->btnIndietro->isEnabled());
}

TEST_P(Vendite, RowsWithAQuantityOrAPriceAreComputedAndStoredWithTheirDefaults)
{
    Compila();
    // Row 3 has a quantity but no price, so its price and taxable amount become 0,00.
    F()->righe[2].txtDescBene->setText("Sedia");
    F()->righe[2].txtQuant->setText("3");
    // Row 4 has only a description and is not computed.
    F()->righe[3].txtDescBene->setText("Solo descrizione");
    // Row 5 has a price and a 10% discount but no quantity. Its quantity becomes 1,00, its taxable
    // amount 10,5 × 0,9 = 9,45, and its total at 10% is 10,395, shown with three decimals.
    F()->righe[4].txtPrezzoUni->setText("10,5");
    F()->righe[4].txtPercSconto->setText("10");
    Iva(5)->setText("10,00");
    F()->lblTotFattura->setText("---");
    Comando("cmdSalva");
    ASSERT_EQ(Posizione(), "1");
    const RigaVendita* r = F()->righe.data();
    EXPECT_EQ(r[2].txtPrezzoUni->text(), "0,00");
    EXPECT_EQ(r[2].txtImponibile->text(), "0,00");
    EXPECT_TRUE(r[3].txtImponibile->text().isEmpty());
    EXPECT_EQ(r[4].txtQuant->text(), "1,00");
    EXPECT_EQ(r[4].txtImponibile->text(), "9,45");
    EXPECT_EQ(r[4].txtPrezzoTot->text(), "10,395");
    const Scheda s(SchedaVendita(), Record(1).constData());
    EXPECT_EQ(s.Campo("PrezzoUni03"), "0,00");
    EXPECT_EQ(s.Campo("Quant05"), "1,00");
    EXPECT_TRUE(s.Campo("Imponibile04").isEmpty());
    // Taxable total: 200,00 from Compila's row 1 plus 9,45 gives 209,45. Tax: 10,395 − 9,45 =
    // 0,945, stored as 0,95. Invoice: 209,45 + 0,95 = 210,40.
    EXPECT_EQ(s.Campo("TotFattura"), "210,40");
    EXPECT_EQ(s.Campo("AllImponibile"), "209,45");
    EXPECT_EQ(s.Campo("AllImposta"), "0,95");
}

TEST_P(Vendite, ATextThatIsNoNumberStopsTheSaveNamingRowAndField)
{
    Archivio(1);
    const QByteArray prima = LeggiFile(File());
    Compila();
    F()->righe[12].txtQuant->setText("1.5");   // pasted with a full stop, on rows 11 to 20
    F()->righe[0].txtImponibile->setText("vecchio");
    // Validation runs before anything is computed, shown or written.
    Comando("cmdSalva");
    EXPECT_EQ(Boxes(), std::vector<std::string>{
                           "Warning|Attenzione: il campo \"Quant.\" della linea 13 non contiene un numero valido."});
    EXPECT_TRUE(F()->righe[12].txtQuant->hasFocus());
    EXPECT_EQ(F()->lblScorri->text(), "-----  Linee da 11 a 20  -----");
    // The archive is byte-for-byte as before, and no position was given.
    EXPECT_EQ(LeggiFile(File()), prima);
    EXPECT_TRUE(Posizione().isEmpty());
    // Nothing was written on screen either: the totals stay as they were.
    EXPECT_EQ(F()->righe[0].txtImponibile->text(), "vecchio");
    EXPECT_EQ(F()->lblTotFattura->text(), "---");
}

TEST_P(Vendite, ANumberCutToAnotherValueIsRefusedAndACutKeepingTheValueIsStored)
{
    // Each case goes beyond a field's stored width. A cut that changes the value is refused: the
    // Quant field holds eight characters, so 123456,78 would become 123456,7. Likewise
    // 12345678901234,5 is refused for Prezzo. A cut that drops only zeros is stored, so 1234567,00
    // becomes 1234567, and the Acconto case keeps its 15 digits.
    struct Caso {
        const char* campo;
        const char* testo;
        std::string avviso;   // empty: saved
        const char* memorizzato;
    } casi[] = {
        {"txtQuant01", "123456,78", "Attenzione: il valore del campo \"Quant.\" della linea 1 è troppo lungo per "
                                    "essere archiviato.", ""},
        {"txtPrezzo", "12345678901234,5", "Attenzione: il valore del campo \"Prezzo totale\" è troppo lungo per "
                                          "essere archiviato.", ""},
        {"txtAcconto", "123456789012345,00", "", "123456789012345"},
        {"txtQuant01", "1234567,00", "", "1234567,"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.testo);
        seam::Boxes().clear();
        QFile::remove(File());
        // cmdNuovo recreates the archive removed above, so a refused save leaves it at size 0.
        Comando("cmdNuovo");
        Compila();
        Campo(c.campo)->setText(c.testo);
        Comando("cmdSalva");
        if (c.avviso.empty()) {
            ASSERT_EQ(Boxes(), std::vector<std::string>{kSchedaInserita});
            const Scheda s(SchedaVendita(), Record(1).constData());
            // The stored field name is the control name without its txt prefix.
            EXPECT_EQ(s.Campo(QByteArray(c.campo).mid(3).constData()), c.memorizzato);
        } else {
            EXPECT_EQ(Boxes(), std::vector<std::string>{"Warning|" + c.avviso});
            EXPECT_TRUE(Campo(c.campo)->hasFocus());
            EXPECT_EQ(QFileInfo(File()).size(), 0);
        }
    }
}

TEST_P(Vendite, TotalsBeyondTheRangeOfADoubleStopTheSaveWithOneWarning)
{
    Archivio(1);
    const QByteArray prima = LeggiFile(File());
    Compila();
    for (int r : {4, 6})
        F()->righe[r - 1].txtPrezzoTot->setText("1E308");
    Comando("cmdSalva");
    EXPECT_EQ(Boxes(), std::vector<std::string>{"Warning|Attenzione: il campo \"Prezzo totale\" della linea 6 non "
                                                "contiene un numero valido."});
    EXPECT_EQ(LeggiFile(File()), prima);
    EXPECT_TRUE(Posizione().isEmpty());
    // Row 1 was not computed either: no amounts appear on screen.
    EXPECT_TRUE(F()->righe[0].txtImponibile->text().isEmpty());
    EXPECT_EQ(F()->lblTotFattura->text(), "---");
}

TEST_P(Vendite, AnAmountInExponentFormIsStoredOnlyWhenItsFieldHoldsItWhole)
{
    struct Caso {
        const char* quando;
        const char* prezzo;      // unit price of row 1, quantity 10
        const char* risultato;   // results standing in skipped row 5
        std::string avviso;      // empty: saved
    } casi[] = {
        // 1,52345677641234E15 would be stored as 1,5234567764123: a value 10^15 times smaller.
        {"a row amount cut to another value", "152345677641234", "",
         "Attenzione: il valore del campo \"Imponibile\" della linea 1 è troppo lungo per essere archiviato."},
        {"amounts that fit their fields", "0", "1,5E15", ""},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.quando);
        seam::Boxes().clear();
        QFile::remove(File());
        Comando("cmdNuovo");
        Compila();
        Campo("txtQuant01")->setText("10");
        // With quantity 10, this price times ten becomes row 1's amount.
        Campo("txtPrezzoUni01")->setText(c.prezzo);
        // Row 5 has neither quantity nor price, so its typed amounts are kept. With price 0, row 1
        // adds nothing, and the totals equal row 5's 1,5E15.
        Campo("txtImponibile05")->setText(c.risultato);
        Campo("txtPrezzoTot05")->setText(c.risultato);
        Comando("cmdSalva");
        if (!c.avviso.empty()) {
            EXPECT_EQ(Campo("txtImponibile01")->text(), "1,52345677641234E15");
            EXPECT_EQ(Boxes(), std::vector<std::string>{"Warning|" + c.avviso});
            EXPECT_EQ(QFileInfo(File()).size(), 0);
            continue;
        }
        ASSERT_EQ(Boxes(), std::vector<std::string>{kSchedaInserita});
        const Scheda s(SchedaVendita(), Record(1).constData());
        for (const char* campo : {"Imponibile05", "PrezzoTot05", "AllImponibile", "TotFattura"})
            EXPECT_EQ(s.Campo(campo), c.risultato) << campo;
    }
}

TEST_P(Vendite, ATotalTooLongForItsFieldIsRefusedAndShownOnTheGoodsPage)
{
    Compila();
    // Two rows of 999999999999,99 sum to 1999999999999,98, which is shown on screen but is too
    // long for the stored taxable total.
    for (int r : {1, 2}) {
        F()->righe[r - 1].txtQuant->setText("1");
        F()->righe[r - 1].txtPrezzoUni->setText("999999999999,99");
    }
    Comando("cmdSalva");
    EXPECT_EQ(Boxes(), std::vector<std::string>{"Warning|Attenzione: il valore del campo \"Totale imponibile\" è "
                                                "troppo lungo per essere archiviato."});
    EXPECT_EQ(F()->lblAllImponibile->text(), "1999999999999,98");
    // The warning switches to the goods page, where that total is shown.
    EXPECT_TRUE(F()->panBeni->isVisible());
    EXPECT_FALSE(QFile::exists(File()));
}

TEST_P(Vendite, BrowsingWalksTheArchiveByTheRecordNumber)
{
    Archivio(3);
    // Avanti from an empty position loads the first record, and so does Indietro from a blank
    // document. Stepping past either end keeps the current record without a message.
    struct Passo {
        const char* comando;
        const char* posizione;
        const char* cognome;
    } passi[] = {
        {"cmdAvanti", "1", "Cliente1"},   {"cmdIndietro", "1", "Cliente1"}, {"cmdUltimo", "3", "Cliente3"},
        {"cmdAvanti", "3", "Cliente3"},   {"cmdIndietro", "2", "Cliente2"}, {"cmdPrimo", "1", "Cliente1"},
        {"cmdAvanti", "2", "Cliente2"},   {"cmdNuovo", "", ""},            {"cmdIndietro", "1", "Cliente1"},
    };
    for (const auto& p : passi) {
        Comando(p.comando);
        EXPECT_EQ(Posizione(), p.posizione) << p.comando;
        EXPECT_EQ(Campo("txtCognome")->text(), p.cognome) << p.comando;
    }
    EXPECT_TRUE(seam::Boxes().empty());
    // What is loaded is stored again unchanged.
    const QByteArray prima = LeggiFile(File());
    Comando("cmdSalva");
    EXPECT_EQ(Boxes(), std::vector<std::string>{kModificheSalvate});
    EXPECT_EQ(Record(1), Documento(1));
    EXPECT_EQ(LeggiFile(File()).mid(kDim), prima.mid(kDim));
}

TEST_P(Vendite, LoadingShowsEveryFieldAsStoredAfterTheRatesHaveRun)
{
    // Documento(1) is altered before writing: row 7's rate, exemption and total, row 8's
    // exemption, and a text grand total.
    QByteArray r = Documento(1);
    Scheda s(SchedaVendita(), r.constData());
    s.ImpostaCampo("PercIva07", "10,00");
    s.ImpostaCampo("Esenz07", "N4");
    s.ImpostaCampo("PrezzoTot07", "5");
    s.ImpostaCampo("Esenz08", "N2");
    s.ImpostaCampo("TotFattura", "---");
    QByteArray byte = s.Byte();
    // Blanks around a field go; a length byte of 3 shows three characters only.
    const int nota = SchedaVendita().Posizione(SchedaVendita().Indice("Note"));
    // Twelve bytes are replaced by twelve, so the record keeps its size.
    byte.replace(nota, 12, QByteArray("\x03" "abcdefghijk"));
    const int luogo = SchedaVendita().Posizione(SchedaVendita().Indice("Luogo"));
    // Ten bytes: a length byte covering nine characters whose outer blanks are dropped on load.
    byte.replace(luogo, 10, QByteArray("\x09  a  b   "));
    ScriviFile(File(), byte);
    // A different rate sits on screen before the load. Afterwards row 7 shows the stored rate,
    // exemption and total, even though choosing a rate otherwise drops the exemption.
    Iva(7)->setText("5,00");
    Clic(F()->btnBeni);
    Clic(F()->btnAvanti);
    Clic(F()->btnAvanti);
    Comando("cmdPrimo");
    EXPECT_EQ(Campo("txtNote")->text(), "abc");
    EXPECT_EQ(Campo("txtLuogo")->text(), "a  b");
    EXPECT_EQ(Iva(7)->text(), "10,00");
    EXPECT_EQ(Campo("txtEsenz07")->text(), "N4");
    EXPECT_EQ(Campo("txtPrezzoTot07")->text(), "5");
    EXPECT_EQ(Campo("txtEsenz08")->text(), "N2");
    EXPECT_EQ(Campo("txtEsenz01")->text(), "N1");
    EXPECT_EQ(F()->lblTotFattura->text(), "---");
    EXPECT_EQ(F()->lblAllImposta->text(), "22,00");
    // The page on view stays.
    EXPECT_EQ(F()->lblScorri->text(), "-----  Linee da 21 a 30  -----");
    EXPECT_TRUE(F()->panBeni->isVisible());
}

TEST_P(Vendite, ArchiveTroublesAreReportedAndLoseNothing)
{
    // An empty archive, also one shorter than a record, is reported; a missing one is created.
    Comando("cmdPrimo");
    // The first command creates the missing archive, empty.
    EXPECT_EQ(QFileInfo(File()).size(), 0);
    // A file one byte short of a record counts as holding no record.
    ScriviFile(File(), QByteArray(kDim - 1, 'x'));
    for (const char* c : {"cmdUltimo", "cmdAvanti", "cmdIndietro"})
        Comando(c);
    // Four commands give four no-record messages, and the short file is left untouched.
    EXPECT_EQ(Boxes(), (std::vector<std::string>{kNessunaScheda, kNessunaScheda, kNessunaScheda, kNessunaScheda}));
    EXPECT_EQ(LeggiFile(File()), QByteArray(kDim - 1, 'x'));

    // A partial tail is neither read nor changed, and a save appends before it stays whole.
    seam::Boxes().clear();
    // Two records followed by a four-byte tail.
    Archivio(2, "coda");
    Comando("cmdUltimo");
    EXPECT_EQ(Posizione(), "2");
    // Avanti at the last whole record stays there; the tail is never read as a record.
    Comando("cmdAvanti");
    EXPECT_EQ(Posizione(), "2");
    EXPECT_EQ(LeggiFile(File()).right(4), "coda");

    // A shown number beyond the archive cannot be read: the box, and the screen as it was.
    F()->lblPosizione->setText("5");
    // Indietro from 5 tries record 4, which does not exist.
    Comando("cmdIndietro");
    EXPECT_EQ(Boxes(), std::vector<std::string>{kErrore});
    EXPECT_EQ(Posizione(), "5");
    EXPECT_EQ(Campo("txtCognome")->text(), "Cliente2");

    // An archive that cannot be opened is an error, never replaced.
    seam::Boxes().clear();
    QFile::remove(File());
    // A directory stands in the archive's place, so opening fails for every command.
    QDir().mkdir(File());
    F()->lblPosizione->setText("2");
    // Compila's surname must survive all six failed commands.
    Compila();
    for (const char* c : {"cmdSalva", "cmdPrimo", "cmdUltimo", "cmdAvanti", "cmdIndietro", "cmdNuovo"})
        Comando(c);
    EXPECT_EQ(Boxes(), std::vector<std::string>(6, kErrore));
    EXPECT_TRUE(QFileInfo(File()).isDir());
    EXPECT_EQ(Posizione(), "2");
    EXPECT_EQ(Campo("txtCognome")->text(), "Bianchi");
}

TEST_P(Vendite, TheDocumentNumbersCaptionIsTheLabelThatNamesTheKind)
{
    // The caption is found by object name and shows the kind's label.
    auto* caption = Controllo<QLabel>(F(), "lblCampo001");
    ASSERT_TRUE(caption);
    EXPECT_EQ(caption->text(), QString::fromUtf8(Tipo().etichettaNumero));
    EXPECT_TRUE(caption->isVisible());
}

TEST_P(Vendite, ShowingReadsTheVendorAndTheRatesAndStartsBlank)
{
    Campo("txtCognome")->setText("da scartare");
    // The window is closed first, so reopening it reads the settings written next.
    Comando("cmdEsci");
    // The vendor has blanks around it, rate 2 is 0 and rate 3 is a word.
    ScriviFile(Percorso("Lunaria_Fisco.ini"),
               "[Dati Venditore]\r\nVenditore= Arredi Rossi \r\nTelefono=06 1\r\n"
               "[Aliquote IVA]\r\nAliquota 1=21,00\r\nAliquota 2=0\r\nAliquota 3=dieci\r\n");
    Apri();
    EXPECT_EQ(Campo("txtVenditore")->text(), "Arredi Rossi");
    EXPECT_EQ(Campo("txtTelVen")->text(), "06 1");
    EXPECT_TRUE(Campo("txtCognome")->text().isEmpty());
    // A fresh window shows price 0,00, grand total --- and the conditions page, whose own button
    // is disabled.
    EXPECT_EQ(Campo("txtPrezzo")->text(), "0,00");
    EXPECT_EQ(F()->lblTotFattura->text(), "---");
    EXPECT_TRUE(F()->panCondizioni->isVisible());
    EXPECT_FALSE(F()->btnCondizioni->isEnabled());
    // "0" is a rate; a rate that is no number takes its default.
    for (const RigaVendita& r : F()->righe)
        EXPECT_EQ(r.txtPercIva->items(), (QStringList{"21,00", "0", "5,00"}));
}

TEST_P(Vendite, TheVendorOfTheWindowClosedLastIsTheNextDefaultInBothWindows)
{
    Archivio(1);
    Comando("cmdPrimo");   // a stored document with its own vendor
    // Closing writes the loaded document's vendor into the settings file, read back here.
    Comando("cmdEsci");
    EXPECT_EQ(FinestreVisibili(), QStringList{"frmAvvio"});
    EXPECT_EQ(FileIni(Percorso("Lunaria_Fisco.ini")).LeggiStringa("Dati Venditore", "Venditore", "?"), "Venditore1");
    const bool contratti = &Tipo() == &kContratti;
    // The other kind's window, opened from the start window, proposes that vendor.
    Clic(Controllo<Immagine>(frmAvvio, contratti ? "imgPreventivi" : "imgContratti"));
    FinestraVendita* altra = contratti ? static_cast<FinestraVendita*>(frmPreventivi) : frmContratti;
    EXPECT_EQ(altra->txtVenditore->text(), "Venditore1");
}

TEST_P(Vendite, AVendorHoldingLineBreaksGoesBackToTheSettingsOnOneLineAndTheRatesStay)
{
    Comando("cmdEsci");
    const QString fisco = Percorso("Lunaria_Fisco.ini");
    // The settings hold only the vendor key in their vendor section; closing adds the address and
    // phone keys after it.
    ScriviFile(fisco, "[Dati Venditore]\r\nVenditore=Arredi\r\n\r\n"
                      "[Aliquote IVA]\r\nAliquota 1=21,00\r\nAliquota 2=11,00\r\nAliquota 3=5,00\r\n");
    // A document made elsewhere, its vendor block holding line breaks of every kind.
    ScriviArchivio(File(), SchedaVendita(),
                   {{{"Numero", "1"},
                     {"Venditore", "Rossi\r\n[Aliquote IVA]\r\nAliquota 1=99"},
                     {"IndirizzoVen", "Via Po 1\n[Dati Venditore]\nVenditore=Altri"},
                     {"TelVen", "06 1\r[Aliquote IVA]\rAliquota 2=98"}}});
    Apri();
    // Loading and closing write the loaded vendor block back to the settings.
    Comando("cmdPrimo");
    Comando("cmdEsci");
    EXPECT_TRUE(Boxes().empty());
    // Each kind of line break became blanks, so no stored text started a new key or section, and
    // the rates stay as they were.
    EXPECT_EQ(StrutturaIni(LeggiFile(fisco)),
              (QStringList{"[Dati Venditore]", "Venditore", "Indirizzo", "Telefono", "[Aliquote IVA]", "Aliquota 1",
                           "Aliquota 2", "Aliquota 3"}));

    Apri();
    // CRLF became two blanks; a lone LF or CR became one.
    EXPECT_EQ(Campo("txtVenditore")->text(), "Rossi  [Aliquote IVA]  Aliquota 1=99");
    EXPECT_EQ(Campo("txtIndirizzoVen")->text(), "Via Po 1 [Dati Venditore] Venditore=Altri");
    EXPECT_EQ(Campo("txtTelVen")->text(), "06 1 [Aliquote IVA] Aliquota 2=98");
    for (const RigaVendita& r : F()->righe)
        EXPECT_EQ(r.txtPercIva->items(), (QStringList{"21,00", "11,00", "5,00"}));
}

TEST_P(Vendite, ASettingsFileThatCannotBeWrittenWarnsAndStillReturns)
{
    ImpostaCartellaDati(Percorso("cartella-mancante"));
    // Closing tries to save the settings in the missing folder: one warning, then back to the
    // start window.
    Comando("cmdEsci");
    EXPECT_EQ(Boxes(), std::vector<std::string>{"Warning|Attenzione: non è stato possibile salvare le impostazioni."
                                                "\r\n\r\nAccertarsi di possedere i privilegi di scrittura nella "
                                                "cartella di installazione del programma."});
    EXPECT_EQ(FinestreVisibili(), QStringList{"frmAvvio"});
}

TEST_P(Vendite, HeaderAmountsAreNormalisedWhenLeft)
{
    // Each case types a price and leaves with Tab. Amounts get two decimals, 12,34567 is rounded
    // to 12,3457, and leading zeros go. Text that is not one number, such as 1,2,3 or a lone
    // comma, becomes 0,00. In the last case only the 5 remains.
    struct Caso {
        const char* digitato;
        const char* mostrato;
    } casi[] = {
        {"1500", "1500,00"}, {"99,9", "99,90"}, {"", "0,00"},       {",5", "0,50"},     {"1,2,3", "0,00"},
        {",", "0,00"},       {"12,", "12,00"},  {"12,34567", "12,3457"}, {"007", "7,00"}, {"a.-5 ", "5,00"},
    };
    for (const Caso& c : casi) {
        QLineEdit* prezzo = Campo("txtPrezzo");
        prezzo->setFocus();
        prezzo->clear();
        Digita(prezzo, c.digitato);
        QTest::keyClick(prezzo, Qt::Key_Tab);
        EXPECT_EQ(prezzo->text(), c.mostrato) << c.digitato;
        // Tab from the price moves on to the down payment.
        EXPECT_TRUE(Campo("txtAcconto")->hasFocus());
    }
    // Text set by code stays as it is until the field is left.
    Campo("txtSaldo")->setText("12");
    EXPECT_EQ(Campo("txtSaldo")->text(), "12");
}

TEST_P(Vendite, CodeFieldsTakeDigitsAndLettersInCapitalsAndEnterMovesNowhere)
{
    Campo("txtProvRes")->setFocus();
    // Letters are capitalised; the dash and the blank are dropped.
    Digita(Campo("txtProvRes"), "r-m ");
    EXPECT_EQ(Campo("txtProvRes")->text(), "RM");
    Campo("txtCodFisc")->setFocus();
    // After filtering and capitalising, the field keeps 16 characters, so the trailing 99 is lost.
    Digita(Campo("txtCodFisc"), "rss mra-85t10a562s99");
    EXPECT_EQ(Campo("txtCodFisc")->text(), "RSSMRA85T10A562S");
    Campo("txtNumero")->setFocus();
    Digita(Campo("txtNumero"), "12a/b");
    // Enter keeps the focus in the field, here and in the surname below; only Tab moves on.
    QTest::keyClick(Campo("txtNumero"), Qt::Key_Return);
    EXPECT_EQ(Campo("txtNumero")->text(), "12AB");
    EXPECT_TRUE(Campo("txtNumero")->hasFocus());
    Campo("txtCognome")->setFocus();
    QTest::keyClick(Campo("txtCognome"), Qt::Key_Return);
    EXPECT_TRUE(Campo("txtCognome")->hasFocus());
    QTest::keyClick(Campo("txtCognome"), Qt::Key_Tab);
    EXPECT_TRUE(Campo("txtNome")->hasFocus());
}

TEST_P(Vendite, TheDateFieldIsEmptiedByDeleteAndOtherwiseOpensTheDatePicker)
{
    QLineEdit* data = Campo("txtData");
    data->setText("01/01/2024");
    QString modo;
    // The hook records the mode text the window passes to the picker, then cancels, so the date
    // stays.
    PreparaDialogo<TfrmCalendario>([&](TfrmCalendario* d) {
        modo = d->lblMemory->text();
        Clic(d->btnAnnulla);
    });
    data->setFocus();
    QTest::keyClick(data, Qt::Key_A);
    EXPECT_EQ(modo, Tipo().modoData);
    EXPECT_EQ(data->text(), "01/01/2024");
    // Confirming with the import button writes today's date.
    PreparaDialogo<TfrmCalendario>([](TfrmCalendario* d) { Clic(d->btnImportaData); });
    // Return opens the picker too.
    QTest::keyClick(data, Qt::Key_Return);
    EXPECT_EQ(data->text(), OggiScritto());
    // Delete empties the field.
    QTest::keyClick(data, Qt::Key_Delete);
    EXPECT_TRUE(data->text().isEmpty());
    // Tab passes through the date without opening anything.
    Campo("txtNumero")->setFocus();
    QTest::keyClick(Campo("txtNumero"), Qt::Key_Tab);
    ASSERT_TRUE(data->hasFocus());
    QTest::keyClick(data, Qt::Key_Tab);
    EXPECT_TRUE(Campo("txtVenditore")->hasFocus());
}

TEST_P(Vendite, TheRowPagesStepForwardAndBackWithoutWrapping)
{
    Clic(F()->btnBeni);
    EXPECT_TRUE(F()->righe[0].txtQuant->hasFocus());
    const char* indicatori[] = {"1 a 10", "11 a 20", "21 a 30", "31 a 40", "41 a 50"};
    // Each step forward shows exactly one of the five row panels and focuses its first quantity.
    for (int p = 1; p <= 5; ++p) {
        if (p > 1)
            Clic(F()->btnAvanti);
        EXPECT_EQ(F()->lblScorri->text(), QStringLiteral("-----  Linee da %1  -----").arg(indicatori[p - 1]));
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ(F()->panLinee[k]->isVisible(), k == p - 1);
        EXPECT_TRUE(F()->righe[(p - 1) * 10].txtQuant->hasFocus());
    }
    EXPECT_FALSE(F()->btnAvanti->isEnabled());
    Clic(F()->btnIndietro);
    EXPECT_EQ(F()->lblScorri->text(), "-----  Linee da 31 a 40  -----");
    EXPECT_TRUE(F()->btnAvanti->isEnabled() && F()->btnIndietro->isEnabled());
    EXPECT_TRUE(F()->righe[30].txtQuant->hasFocus());
    // Blanking shows the conditions and keeps the row page; "Beni e servizi" brings rows 1 to 10.
    Comando("cmdNuovo");
    EXPECT_TRUE(F()->panCondizioni->isVisible());
    EXPECT_FALSE(F()->panLinee[3]->isHidden());
    Clic(F()->btnBeni);
    EXPECT_EQ(F()->lblScorri->text(), "-----  Linee da 1 a 10  -----");
    Clic(F()->btnCondizioni);
    EXPECT_TRUE(Campo("txtCognome")->hasFocus());
}

TEST_P(Vendite, ARateChangeInvalidatesItsRowAndAChosenRateDropsTheExemption)
{
    // Row 5 is given an exemption and computed amounts.
    RigaVendita& r = F()->righe[4];
    r.txtEsenz->setText("N3");
    r.txtPrezzoTot->setText("10,00");
    r.txtImponibile->setText("10,00");
    F()->lblTotFattura->setText("10,00");
    // A blank rate clears the row total and resets the grand total to ---, but keeps the exemption
    // and the taxable amount.
    Iva(5)->setText(" ");
    EXPECT_TRUE(r.txtPrezzoTot->text().isEmpty());
    EXPECT_EQ(r.txtEsenz->text(), "N3");
    EXPECT_EQ(r.txtImponibile->text(), "10,00");
    EXPECT_EQ(F()->lblTotFattura->text(), "---");
    // Choosing a rate removes the exemption.
    Iva(5)->setText("22,00");
    EXPECT_TRUE(r.txtEsenz->text().isEmpty());
    // Refilling the lists changes no row.
    r.txtPrezzoTot->setText("12,20");
    Clic(F()->btnBeni);
    EXPECT_EQ(r.txtPrezzoTot->text(), "12,20");
    EXPECT_EQ(Iva(5)->text(), "22,00");
}

TEST_P(Vendite, TheCustomerPickerFillsTheCustomerBlockOnly)
{
    // One customer record with every customer-block field, plus a note that must not be copied.
    ScriviFile(Percorso("Clienti.pro"), RecordAtteso(SchedaCliente(), {{"Cognome", "Verdi"},
                                                                       {"Nome", "Luca"},
                                                                       {"Ditta", "Verdi srl"},
                                                                       {"Recapito", "333"},
                                                                       {"IndirizzoRes", "Via Po 1"},
                                                                       {"ProvRes", "to"},
                                                                       {"ComuneRes", "Torino"},
                                                                       {"CapRes", "10100"},
                                                                       {"CodFisc", "vrdlcu80a01l219x"},
                                                                       {"Note", "non copiare"}}));
    Archivio(1);
    Comando("cmdPrimo");
    QString modo;
    // The picker runs in the window's mode, searches and takes the only line.
    PreparaDialogo<TfrmTrovaClienti>([&](TfrmTrovaClienti* trova) {
        modo = trova->lblMemory->text();
        Clic(trova->btnCerca);
        DoppioClicRiga(trova->lstRecords, 0);
    });
    Clic(F()->impCliente);
    EXPECT_EQ(modo, Tipo().modo);
    // Province and fiscal code arrive lower-case as stored, without the capitalising filter used
    // for typing. The note stays empty, and number, vendor and position remain the loaded
    // contract's.
    const std::pair<const char*, const char*> attesi[] = {
        {"txtCognome", "Verdi"},     {"txtNome", "Luca"},        {"txtDitta", "Verdi srl"},
        {"txtRecapito", "333"},      {"txtIndirizzoRes", "Via Po 1"}, {"txtProvRes", "to"},
        {"txtComuneRes", "Torino"}, {"txtCapRes", "10100"},     {"txtCodFisc", "vrdlcu80a01l219x"},
        {"txtNote", ""},             {"txtNumero", "1"},         {"txtVenditore", "Venditore1"},
    };
    for (const auto& [campo, testo] : attesi)
        EXPECT_EQ(Campo(campo)->text(), testo) << campo;
    EXPECT_EQ(Posizione(), "1");
}

TEST_P(Vendite, TheNumberingDialogOpensOnTheKindsSection)
{
    // The start of 40 from the settings is offered in the dialog and replaced by 50.
    ScriviFile(Percorso("Quintaro.ini"), "[" + QByteArray(Tipo().sezioneNumerazione) + "]\r\nInizio=40\r\n");
    PreparaDialogo<TfrmNumerazione>([&](TfrmNumerazione* n) {
        EXPECT_EQ(n->windowTitle(), QString::fromUtf8(Tipo().titoloNumerazione));
        EXPECT_EQ(n->txtInizio->text(), "40");
        n->txtInizio->setText("50");
        Clic(n->btnApplica);
    });
    Comando("cmdNumerazione");
    Comando("cmdNuovo");
    // With no stored documents, the next number is the start itself.
    EXPECT_EQ(Campo("txtNumero")->text(), "50");
}

TEST_P(Vendite, HintsNameTheKindOfDocument)
{
    // cmdPrimo shows suggFrecce[0] and cmdUltimo suggFrecce[3].
    const std::pair<const char*, const char*> suggerimenti[] = {
        {"cmdNuovo", Tipo().suggNuovo},         {"cmdSalva", Tipo().suggSalva},
        {"cmdPrimo", Tipo().suggFrecce[0]},     {"cmdUltimo", Tipo().suggFrecce[3]},
        {"cmdNumerazione", Tipo().suggNumerazione},
    };
    for (const auto& [comando, testo] : suggerimenti) {
        Sorvola(Controllo<QWidget>(F(), comando));
        EXPECT_EQ(F()->panInfo->text(), QString::fromUtf8(testo)) << comando;
    }
    // The background empties the hint line, and so does the button of the page on view, disabled.
    Sorvola(F()->panCondizioni, QPoint(600, 500));
    EXPECT_TRUE(F()->panInfo->text().isEmpty());
    Sorvola(F()->btnBeni);
    EXPECT_EQ(F()->panInfo->text(), "Visualizza la sezione relativa ai dati dei beni e servizi.");
    Sorvola(F()->btnCondizioni);
    EXPECT_TRUE(F()->panInfo->text().isEmpty());
    // Only the contract window imports a stored quote.
    EXPECT_EQ(F()->findChild<QWidget*>("cmdImporta") != nullptr, Tipo().importa);
}

TEST_P(Vendite, TheHelpCommandShowsTheSalesTopic)
{
    QString titolo;
    // The hook reads the help dialog's title.
    PreparaDialogo<TfrmGuida>([&](TfrmGuida* d) { titolo = d->lblTitolo->text(); });
    Comando("cmdGuida");
    EXPECT_EQ(titolo, "App Preventivi e Contratti");
    // The sales help has ten paragraphs.
    EXPECT_EQ(FinestraVendita::Guida().paragrafi.size(), 10);
}

TEST_P(Vendite, ADocumentTypedSavedBrowsedAndReloadedComesBackAsSaved)
{
    Archivio(2);
    Comando("cmdNuovo");
    // Two stored documents with the default start of 1 give number 3.
    EXPECT_EQ(Campo("txtNumero")->text(), "3");
    const std::pair<const char*, const char*> digitati[] = {
        {"txtVenditore", "Arredi Rossi"}, {"txtCognome", "Neri"},     {"txtNome", "Ugo"},
        {"txtProvRes", "mi"},             {"txtOggetto", "Armadio"},  {"txtPrezzo", "1500"},
    };
    for (const auto& [nome, testo] : digitati) {
        Campo(nome)->setFocus(Qt::TabFocusReason);   // entering by Tab selects the text: typing replaces it
        Digita(Campo(nome), testo);
    }
    Clic(F()->btnBeni);
    // Row 1: 2 × 99,50 = 199,00. No rate is chosen, so the row total and invoice total equal the
    // taxable amount.
    for (const auto& [nome, testo] : {std::pair{"txtQuant01", "2"}, {"txtDescBene01", "Anta"}, {"txtPrezzoUni01", "99,5"}})
        Digita(Campo(nome), testo), QTest::keyClick(Campo(nome), Qt::Key_Tab);
    Campo("txtPrezzoUni01")->setFocus();
    QTest::keyClick(Campo("txtPrezzoUni01"), Qt::Key_Right);   // after the text the focus selected
    Digita(Campo("txtPrezzoUni01"), "0");   // still in the field when saving: 99,50
    Comando("cmdSalva");
    EXPECT_EQ(Boxes(), std::vector<std::string>{kSchedaInserita});
    EXPECT_EQ(Posizione(), "3");
    const QByteArray salvato = Record(3);
    const Scheda s(SchedaVendita(), salvato.constData());
    const std::pair<const char*, const char*> memorizzati[] = {
        {"Numero", "3"},        {"Data", ""},         {"ProvRes", "MI"},      {"Prezzo", "1500,00"},
        {"Quant01", "2,00"},    {"PrezzoUni01", "99,50"}, {"Imponibile01", "199,00"}, {"PrezzoTot01", "199,00"},
        {"TotFattura", "199,00"},
    };
    // Entries with empty text are skipped; the date is checked against today below.
    for (const auto& [campo, testo] : memorizzati)
        if (*testo)
            EXPECT_EQ(s.Campo(campo), testo) << campo;
    EXPECT_EQ(s.Campo("Data"), OggiScritto());

    seam::Boxes().clear();
    // A save without changes rewrites identical bytes in place.
    Comando("cmdSalva");
    EXPECT_EQ(Boxes(), std::vector<std::string>{kModificheSalvate});
    EXPECT_EQ(Record(3), salvato);
    // Browsing away and back reloads record 3 from the archive.
    for (const char* c : {"cmdPrimo", "cmdAvanti", "cmdAvanti", "cmdIndietro", "cmdIndietro", "cmdUltimo"})
        Comando(c);
    EXPECT_EQ(Posizione(), "3");
    EXPECT_EQ(Campo("txtCognome")->text(), "Neri");
    EXPECT_EQ(F()->lblTotFattura->text(), "199,00");
    // Reloaded and saved untouched, the record is the same bytes.
    Comando("cmdSalva");
    EXPECT_EQ(Record(3), salvato);
    EXPECT_EQ(LeggiFile(File()).size(), 3 * kDim);
}
