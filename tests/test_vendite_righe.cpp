/*
 * Parameterised GoogleTest suite that drives the rows of a sales document through their widgets
 * and checks what the form computes and shows. Each test runs once for contracts and once for
 * quotes. The RigheVendita fixture adds four helpers on top of Vendite. Riga maps a screen row
 * number to the form's row entry, Compila types a row's inputs, Totali reads the three document
 * labels, and Risultati plants earlier results so a test can see which action clears them. Tests
 * either call btnCalcolaTotFatturaClick and compare texts, or send keys, clicks and pastes through
 * QTest and check focus, filtering and which results went stale.
 */
#include "Vendite.h"

#include "common/ElencoRisultati.h"
#include "common/Testo.h"
#include "sales/ImpEsenzioneIva.h"

#include <QClipboard>
#include <QListWidget>
#include <QSignalSpy>
#include <QToolButton>
#include <QWheelEvent>

// The rows of a sales document: what typing does to them, and the amounts they give.
class RigheVendita : public Vendite {
protected:
    // Rows are numbered from 1, as in the warnings and the scroll label, while righe is indexed
    // from 0, so Riga(7) is righe[6]; nothing checks that r is in range.
    RigaVendita& Riga(int r) { return F()->righe[r - 1]; }

    // Row r as the user leaves it: quantity, unit price, discount, rate.
    void Compila(int r, const char* quant, const char* prezzo, const char* sconto, const char* aliquota)
    {
        Riga(r).txtQuant->setText(quant);
        Riga(r).txtPrezzoUni->setText(prezzo);
        Riga(r).txtPercSconto->setText(sconto);
        Riga(r).txtPercIva->setText(aliquota);
    }
    QStringList Totali() const
    {
        // The order is taxable, VAT, grand total, matching the QStringList literals the tests
        // compare against.
        return {F()->lblAllImponibile->text(), F()->lblAllImposta->text(), F()->lblTotFattura->text()};
    }
    // Computed results standing in a row, as after an earlier run.
    void Risultati(int r)
    {
        // A taxable amount of 1,00 and a total of 1,22 amount to 22% VAT; after an action a test
        // checks whether these texts were emptied (and the document total set to "---") or left
        // standing.
        Riga(r).txtImponibile->setText("1,00");
        Riga(r).txtPrezzoTot->setText("1,22");
        F()->lblTotFattura->setText("1,22");
    }
};

// The test-name suffix is the parameter's modo, which the exemption tests also use to build the
// table's mode text.
INSTANTIATE_TEST_SUITE_P(Tipi, RigheVendita, ::testing::Values(&kContratti, &kPreventivi),
                         [](const auto& info) { return std::string(info.param->modo); });

TEST_P(RigheVendita, EachRowIsComputedInEightyBitsAndWrittenAsAnAmount)
{
    // The first four texts are typed into row 7; the last four are what the row's fields must read
    // after computing.
    struct Caso {
        const char *quant, *prezzo, *sconto, *aliquota;
        const char *quantDopo, *prezzoDopo, *imponibile, *totale;
    } casi[] = {
        {"3,00", "", "10,00", "22,00", "3,00", "0,00", "0,00", "0,00"},
        {"", "12,50", "", "22,00", "1,00", "12,50", "12,50", "15,25"},
        {"2,00", "10,50", "10,00", "22,00", "2,00", "10,50", "18,90", "23,058"},
        {"3,00", "0,3333", "", "22,00", "3,00", "0,3333", "0,9999", "1,2199"},
        // The total comes from the unrounded taxable amount: 13,5556, not 11,1111 + 2,4444.
        {"1,00", "12,3457", "10,00", "22,00", "1,00", "12,3457", "11,1111", "13,5556"},
        {"1,00", "10,00", "100,00", "22,00", "1,00", "10,00", "0,00", "0,00"},
        // Above 100 the row turns negative; negatives round like positives.
        {"1,00", "10,00", "150,00", "22,00", "1,00", "10,00", "-5,00", "-6,10"},
        {"1,00", "10,00", "", "", "1,00", "10,00", "10,00", "10,00"},
        {"1,00", "10,00", "  ", "22,00", "1,00", "10,00", "10,00", "12,20"},
        {"0,01", "0,0001", "", "22,00", "0,01", "0,0001", "0,00", "0,00"},
        {"0,50", "0,0001", "", "22,00", "0,50", "0,0001", "0,0001", "0,0001"},
        {"+2", "5E1", "", "10", "+2", "5E1", "100,00", "110,00"},
    };
    // Every case reuses row 7 without a new document, so each case overwrites all four inputs. An
    // empty quantity comes back as 1,00 and an empty price as 0,00, while texts already present
    // stay as typed (+2, 5E1). Row amounts keep four decimals: 0,50 × 0,0001 = 0,00005 rounds up
    // to 0,0001, but 0,01 × 0,0001 = 0,000001 gives 0,00. An empty rate leaves the total equal to
    // the taxable amount, and a blank discount counts as none.
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.quant) + "; " + c.prezzo + "; " + c.sconto + "; " + c.aliquota);
        Compila(7, c.quant, c.prezzo, c.sconto, c.aliquota);
        // The click reports success as true; the warning tests further down expect false.
        ASSERT_TRUE(F()->btnCalcolaTotFatturaClick());
        EXPECT_EQ(Riga(7).txtQuant->text(), c.quantDopo);
        EXPECT_EQ(Riga(7).txtPrezzoUni->text(), c.prezzoDopo);
        EXPECT_EQ(Riga(7).txtImponibile->text(), c.imponibile);
        EXPECT_EQ(Riga(7).txtPrezzoTot->text(), c.totale);
        // The grand total is the row total rounded to two decimals: 23,058 gives 23,06, 1,2199
        // gives 1,22.
        EXPECT_EQ(F()->lblTotFattura->text(), ArrotondaImporto(c.totale, 2));
    }
}

TEST_P(RigheVendita, TheDocumentTotalsAddTheRowTextsAsShown)
{
    // Naming this struct Riga hides the fixture's Riga() inside this test, which is why the loop
    // below indexes F()->righe directly.
    struct Riga {
        int riga;
        const char *quant, *prezzo, *sconto, *aliquota, *imponibile, *totale;   // stored results for skipped rows
    };
    struct Caso {
        const char* quando;
        std::vector<Riga> righe;
        QStringList totali;   // taxable, VAT, grand total
    } casi[] = {
        {"no used row", {}, {"0,00", "0,00", "0,00"}},
        {"one row", {{1, "2", "100", "", "22,00", "", ""}}, {"200,00", "44,00", "244,00"}},
        {"three rows rounding on their own",
         {{1, "1", "10,0182", "", "22,00", "", ""},
          {2, "1", "10,0182", "", "22,00", "", ""},
          {3, "1", "10,0182", "", "22,00", "", ""}},
         {"30,05", "6,61", "36,67"}},
        {"a skipped row counts its stored results",
         {{1, "1", "50", "", "22,00", "", ""}, {7, "", "", "", "", "10,00", "12,20"}},
         {"60,00", "13,20", "73,20"}},
        {"a total without a taxable amount is all VAT",
         {{1, "1", "50", "", "22,00", "", ""}, {7, "", "", "", "", "", "12,20"}},
         {"50,00", "23,20", "73,20"}},
        {"a negative row", {{1, "1", "10", "150", "22,00", "", ""}}, {"-5,00", "-1,10", "-6,10"}},
        {"a negative row and a positive one",
         {{1, "1", "10", "150", "22,00", "", ""}, {2, "1", "100", "", "22,00", "", ""}},
         {"95,00", "20,90", "115,90"}},
        // The VAT of a document without VAT is a tiny difference that ends as zero.
        {"no VAT", {{1, "3", "0,1", "", "", "", ""}}, {"0,30", "0,00", "0,30"}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.quando);
        // Starting a new document keeps rows from the previous case out of the totals.
        Comando("cmdNuovo");
        for (const Riga& r : c.righe) {
            Compila(r.riga, r.quant, r.prezzo, r.sconto, r.aliquota);
            F()->righe[r.riga - 1].txtImponibile->setText(r.imponibile);
            F()->righe[r.riga - 1].txtPrezzoTot->setText(r.totale);
        }
        ASSERT_TRUE(F()->btnCalcolaTotFatturaClick());
        EXPECT_EQ(Totali(), c.totali);
    }
}

TEST_P(RigheVendita, ATextThatIsNoNumberIsReportedAndChangesNothing)
{
    struct Caso {
        int riga;
        const char* campo;
        const char* testo;
        std::string avviso;
    } casi[] = {
        {3, "txtPrezzoUni03", "1,2,3", "Warning|Attenzione: il campo \"Prezzo unitario\" della linea 3 non contiene "
                                       "un numero valido."},
        {12, "txtPercSconto12", "abc", "Warning|Attenzione: il campo \"% Sc.\" della linea 12 non contiene un "
                                       "numero valido."},
        {45, "txtPercIva45", "22%", "Warning|Attenzione: il campo \"% IVA\" della linea 45 non contiene un numero "
                                    "valido."},
        // A skipped row's stored total that is no number.
        {9, "txtPrezzoTot09", "12.20", "Warning|Attenzione: il campo \"Prezzo totale\" della linea 9 non contiene "
                                       "un numero valido."},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.campo);
        Comando("cmdNuovo");
        seam::Boxes().clear();
        Compila(1, "2", "10", "", "22,00");
        // The tested row gets a price but no quantity, so the bad text is read in a row that would
        // otherwise be computed.
        Compila(c.riga, "", "5", "", "");
        Riga(c.riga).txtQuant->clear();
        // Row 9 has neither quantity nor price and is skipped, so its stored total txtPrezzoTot09
        // is the text that gets read.
        if (c.riga == 9)
            Riga(9).txtPrezzoUni->clear();
        // The rate of row 45 is reached through its ComboEdit, not through Campo.
        if (c.riga == 45)
            Iva(45)->setText(c.testo);
        else
            Campo(c.campo)->setText(c.testo);
        // This marker shows that a failed run leaves the taxable label alone, while the other two
        // labels become "---".
        F()->lblAllImponibile->setText("vecchio");
        EXPECT_FALSE(F()->btnCalcolaTotFatturaClick());
        EXPECT_EQ(Boxes(), std::vector<std::string>{c.avviso});
        EXPECT_EQ(Totali(), (QStringList{"vecchio", "---", "---"}));
        // Row 1 precedes the bad row and is valid, yet it gets no result, and the bad row's empty
        // quantity is not filled in with 1,00.
        EXPECT_TRUE(Riga(1).txtImponibile->text().isEmpty());
        EXPECT_TRUE(Riga(c.riga).txtQuant->text().isEmpty());
        EXPECT_TRUE(F()->panBeni->isVisible());
        // The goods panel is scrolled to the ten-row page holding the bad row: row 45 gives (44 /
        // 10) * 10 + 1 = 41, so "Linee da 41 a 50"; row 3 gives 1 to 10.
        const int primaRiga = (c.riga - 1) / 10 * 10 + 1;
        EXPECT_EQ(F()->lblScorri->text(),
                  QStringLiteral("-----  Linee da %1 a %2  -----").arg(primaRiga).arg(primaRiga + 9));
    }
}

TEST_P(RigheVendita, AnAmountBeyondTheRangeOfADoubleIsReportedAndChangesNothing)
{
    // The trailing underscore keeps the fixture's Riga() usable in this test body.
    struct Riga_ {
        int riga;
        const char *quant, *prezzo, *aliquota, *imponibile, *totale;   // results stand in skipped rows
    };
    struct Caso {
        const char* quando;
        std::vector<Riga_> righe;
        const char* campo;   // as the warning names it
        int riga;            // 0: a document total
    } casi[] = {
        {"two stored totals of 1E308", {{4, "", "", "", "", "1E308"}, {6, "", "", "", "", "1E308"}}, "Prezzo totale", 6},
        {"a stored total of 1E400", {{4, "", "", "", "1,00", "1E400"}}, "Prezzo totale", 4},
        {"a stored taxable amount of 1E400", {{4, "", "", "", "1E400", "1,00"}}, "Imponibile", 4},
        {"two stored taxable amounts of 1E308",
         {{4, "", "", "", "1E308", "1,00"}, {6, "", "", "", "1E308", "1,00"}}, "Imponibile", 6},
        {"a unit price of 1E400", {{3, "1", "1E400", "", "", ""}}, "Prezzo unitario", 3},
        {"a product beyond the range", {{3, "1E200", "1E200", "", "", ""}}, "Imponibile", 3},
        {"a row total beyond the range", {{3, "1", "1E308", "100", "", ""}}, "Prezzo totale", 3},
        {"a VAT beyond the range", {{4, "", "", "", "-1E308", "1E308"}}, "Totale IVA", 0},
        {"a grand total whose text reads back beyond the range",
         {{4, "", "", "", "", "1,7976931348623157E308"}}, "Totale", 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.quando);
        Comando("cmdNuovo");
        seam::Boxes().clear();
        Compila(1, "2", "10", "", "22,00");
        Riga(1).txtImponibile->setText("vecchio");
        for (const Riga_& r : c.righe) {
            Compila(r.riga, r.quant, r.prezzo, "", r.aliquota);
            Riga(r.riga).txtImponibile->setText(r.imponibile);
            Riga(r.riga).txtPrezzoTot->setText(r.totale);
        }
        // Unlike the invalid-text test, all three labels must keep these markers, so an overflow
        // clears none of them.
        F()->lblAllImponibile->setText("a");
        F()->lblAllImposta->setText("b");
        F()->lblTotFattura->setText("c");
        EXPECT_FALSE(F()->btnCalcolaTotFatturaClick());
        // For a document total (riga 0) the " della linea N" part is left out of the warning.
        const QString dove = c.riga ? QStringLiteral(" della linea %1").arg(c.riga) : QString();
        EXPECT_EQ(Boxes(), std::vector<std::string>{
                               QStringLiteral("Warning|Attenzione: il campo \"%1\"%2 non contiene un numero valido.")
                                   .arg(c.campo, dove)
                                   .toStdString()});
        EXPECT_EQ(Totali(), (QStringList{"a", "b", "c"}));
        // Row 1 could be computed, but on failure it is not written at all: its marker stays and
        // its total stays empty.
        EXPECT_EQ(Riga(1).txtImponibile->text(), "vecchio");
        EXPECT_TRUE(Riga(1).txtPrezzoTot->text().isEmpty());
        for (const Riga_& r : c.righe) {
            EXPECT_EQ(Riga(r.riga).txtImponibile->text(), r.imponibile) << r.riga;
            EXPECT_EQ(Riga(r.riga).txtPrezzoTot->text(), r.totale) << r.riga;
        }
    }
}

TEST_P(RigheVendita, EveryKeyInAnAmountFieldMakesItsRowStaleAndOnlyDigitsAndTheCommaGetIn)
{
    for (const char* campo : {"txtQuant07", "txtPrezzoUni07", "txtPercSconto07"}) {
        SCOPED_TRACE(campo);
        QLineEdit* e = Campo(campo);
        e->setFocus();
        e->clear();
        // The list holds keys that insert nothing (Return, Home, Left, Shift). Each one must still
        // make row 7 stale, while row 8's planted total must survive.
        for (int tasto : {int(Qt::Key_A), int(Qt::Key_Period), int(Qt::Key_Minus), int(Qt::Key_Return),
                          int(Qt::Key_Home), int(Qt::Key_Left), int(Qt::Key_Shift), int(Qt::Key_1)}) {
            Risultati(7);
            Risultati(8);
            QTest::keyClick(e, Qt::Key(tasto));
            EXPECT_TRUE(Riga(7).txtImponibile->text().isEmpty()) << tasto;
            EXPECT_TRUE(Riga(7).txtPrezzoTot->text().isEmpty()) << tasto;
            EXPECT_EQ(F()->lblTotFattura->text(), "---") << tasto;
            EXPECT_EQ(Riga(8).txtPrezzoTot->text(), "1,22");
        }
        // Of all the keys only Key_1 inserted a character: letters, the period and the minus sign
        // are refused, and Return leaves the focus where it was.
        EXPECT_EQ(e->text(), "1");
        EXPECT_TRUE(e->hasFocus());
        // The clipboard keys are swallowed too.
        QGuiApplication::clipboard()->setText("99");
        QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(e->text(), "1");
        // Tab moves on and clears nothing.
        Risultati(7);
        // Tab is the one key here expected to keep the planted results and move the focus on.
        QTest::keyClick(e, Qt::Key_Tab);
        EXPECT_EQ(Riga(7).txtPrezzoTot->text(), "1,22");
        EXPECT_FALSE(e->hasFocus());
    }
    // The ninth character of a quantity does not get in, but the row is stale all the same.
    QLineEdit* quant = Campo("txtQuant02");
    quant->setFocus();
    Digita(quant, "12345678");
    Risultati(2);
    QTest::keyClick(quant, Qt::Key_9);
    EXPECT_EQ(quant->text(), "12345678");
    EXPECT_EQ(F()->lblTotFattura->text(), "---");
}

TEST_P(RigheVendita, LeavingAnAmountFieldRewritesWhatWasPastedWithItsDecimals)
{
    struct Caso {
        const char* campo;
        const char* testo;   // as typed or pasted
        const char* dopo;
    } casi[] = {
        {"txtQuant05", "3", "3,00"},        {"txtQuant05", ",5", "0,50"},     {"txtQuant05", "7,", "7,00"},
        {"txtQuant05", "0,004", "0,00"},   {"txtQuant05", "1,99999", "2,00"}, {"txtQuant05", ",", "0,00"},
        {"txtQuant05", "1,2,3", "0,00"},   {"txtQuant05", "", ""},           {"txtQuant05", "   ", ""},
        {"txtQuant05", "123456", "123456,00"}, {"txtQuant05", "-1,236", "-1,24"}, {"txtQuant05", " 12 ", "12,00"},
        {"txtQuant05", "abc", "0,00"},      {"txtQuant05", "1e3", "1000,00"}, {"txtQuant05", "+5", "5,00"},
        {"txtPrezzoUni05", "12,5", "12,50"}, {"txtPrezzoUni05", "2,675", "2,675"},
        {"txtPrezzoUni05", "1,23456", "1,2346"}, {"txtPrezzoUni05", "", ""},
        {"txtPercSconto05", "99,999", "100,00"}, {"txtPercSconto05", "150", "150,00"},
        {"txtPercSconto05", "7,456", "7,46"},
    };
    // The quantity is shown with two decimals: 1,99999 gives 2,00, -1,236 gives -1,24, and text
    // that is no number, such as 1,2,3 or abc, becomes 0,00, while empty or blank text stays
    // empty. The price keeps up to four decimals (2,675 stays, 1,23456 gives 1,2346), and the
    // discount has two (99,999 gives 100,00).
    for (const Caso& c : casi) {
        QLineEdit* e = Campo(c.campo);
        e->setFocus();
        // Pasted through the context menu: no key rule sees it, and it makes nothing stale.
        e->clear();
        QGuiApplication::clipboard()->setText(QString::fromUtf8(c.testo));
        Risultati(5);
        e->paste();
        ASSERT_EQ(e->text(), c.testo);
        QTest::keyClick(e, Qt::Key_Tab);
        EXPECT_EQ(e->text(), c.dopo) << c.campo << " " << c.testo;
        // Reformatting on leaving the field does not count as a change, so the planted total
        // stays.
        EXPECT_EQ(Riga(5).txtPrezzoTot->text(), "1,22") << c.campo << " " << c.testo;
    }
}

TEST_P(RigheVendita, ADescriptionRefusesItsCharactersAndMovesNowhereOnEnter)
{
    Clic(F()->btnBeni);
    QLineEdit* descrizione = Campo("txtDescBene04");
    descrizione->setFocus();
    // Of these characters only e, the apostrophe, Ã, ß and € get in; è, À, ç, & and < are refused.
    Digita(descrizione, QString::fromUtf8("eèÀç&<'Ãß€"));
    EXPECT_EQ(descrizione->text(), QString::fromUtf8("e'Ãß€"));
    QTest::keyClick(descrizione, Qt::Key_Return);
    EXPECT_TRUE(descrizione->hasFocus());
    QTest::keyClick(descrizione, Qt::Key_Tab);
    // Tab goes from the description to the unit price of the same row.
    EXPECT_TRUE(Campo("txtPrezzoUni04")->hasFocus());
    // Text set by code is not filtered.
    descrizione->setText(QString::fromUtf8("Città"));
    EXPECT_EQ(descrizione->text(), QString::fromUtf8("Città"));
}

TEST_P(RigheVendita, TheRateIsChosenNeverTypedAndEnteringItMakesTheRowStale)
{
    ComboEdit* iva = Iva(6);
    Riga(6).txtEsenz->setText("N3");
    Risultati(6);
    iva->lineEdit()->setFocus();
    // Focusing the rate empties the row total and shows "---" for the document, but it keeps the
    // taxable amount and the exemption code.
    EXPECT_TRUE(Riga(6).txtPrezzoTot->text().isEmpty());
    EXPECT_EQ(Riga(6).txtImponibile->text(), "1,00");
    EXPECT_EQ(F()->lblTotFattura->text(), "---");
    EXPECT_EQ(Riga(6).txtEsenz->text(), "N3");
    Digita(iva->lineEdit(), "5,a");
    // Typed characters never reach the rate, including digits and the comma.
    EXPECT_TRUE(iva->text().isEmpty());
    iva->setText("10,00");
    EXPECT_TRUE(Riga(6).txtEsenz->text().isEmpty());
    // Choosing from the list the rate already shown is a change all the same.
    Riga(6).txtEsenz->setText("N1");
    Risultati(6);
    iva->showPopup();
    QListWidget* elenco = iva->findChild<QListWidget*>();
    QTest::mouseClick(elenco->viewport(), Qt::LeftButton, Qt::NoModifier,
                      elenco->visualItemRect(elenco->item(1)).center());
    EXPECT_EQ(iva->text(), "10,00");
    EXPECT_TRUE(Riga(6).txtEsenz->text().isEmpty());
    EXPECT_TRUE(Riga(6).txtPrezzoTot->text().isEmpty());
    // The wheel steps through the rates from none, each step a choice; up at the first does nothing.
    iva->setItemIndex(-1);
    QStringList visti;
    for (int passo : {-120, -120, 120, 120, 120}) {
        QWheelEvent rotella(QPointF(5, 5), iva->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, passo), Qt::NoButton,
                            Qt::NoModifier, Qt::NoScrollPhase, false);
        // N1 is put back before each step, so an emptied code marks that step as a choice. Going
        // down from no selection gives 22,00, then 10,00; up gives 22,00 again and clears N1, and
        // further up steps keep both the text and N1.
        Riga(6).txtEsenz->setText("N1");
        QCoreApplication::sendEvent(iva, &rotella);
        visti << iva->text() + (Riga(6).txtEsenz->text().isEmpty() ? "" : "|N1");
    }
    EXPECT_EQ(visti, (QStringList{"22,00", "10,00", "22,00", "22,00|N1", "22,00|N1"}));
    // Pressing the arrow, the field already focused, resets the selection: the row is stale again.
    Risultati(6);
    // A click on the arrow with the field already focused drops the selection to -1 and empties
    // the row total.
    QTest::mouseClick(iva->findChild<QToolButton*>(), Qt::LeftButton);
    iva->hidePopup();
    EXPECT_EQ(iva->itemIndex(), -1);
    EXPECT_TRUE(Riga(6).txtPrezzoTot->text().isEmpty());
    Risultati(6);
    QTest::keyClick(iva->lineEdit(), Qt::Key_Delete);
    EXPECT_TRUE(iva->text().isEmpty());
    EXPECT_TRUE(Riga(6).txtPrezzoTot->text().isEmpty());
}

TEST_P(RigheVendita, AClickElsewhereClosesTheRateListWhichThenTakesNoKeys)
{
    Clic(F()->btnBeni);
    ComboEdit* iva = Iva(3);
    iva->setText("10,00");
    // The spy counts itemChosen, so the test can check that no choice was made after the list
    // closed.
    QSignalSpy scelte(iva, &ComboEdit::itemChosen);
    Clic(iva->findChild<QToolButton*>());
    ASSERT_TRUE(iva->isPopupVisible());
    // The click comes in as if from the window system, outside the list, which must close the
    // popup.
    ClicDalDesktop(Riga(3).txtDescBene);
    EXPECT_FALSE(iva->isPopupVisible());
    // Keys that the open list would have taken: "2" finds 22,00 and Enter chooses it.
    TastiDalDesktop(F(), "2");
    TastoDalDesktop(F(), Qt::Key_Return);
    EXPECT_FALSE(iva->isPopupVisible());
    EXPECT_EQ(scelte.count(), 0);
    EXPECT_EQ(iva->text(), "10,00");
}

TEST_P(RigheVendita, TheExemptionFieldOpensTheTableForItsRow)
{
    QLineEdit* esenz = Campo("txtEsenz37");
    Iva(37)->setText("22,00");
    Risultati(37);
    QString modo;
    // The callback runs on the table once it opens. It records the mode text and double-clicks
    // list row 5, which gives N6; row 2 gives N3 below, and row 1 gives N2 in the next test.
    PreparaDialogo<TfrmImpEsenzioneIva>([&](TfrmImpEsenzioneIva* t) {
        modo = t->lblMemory->text();
        EXPECT_TRUE(t->txtTrova->text().isEmpty());
        DoppioClicRiga(t->lstRecords, 5);
    });
    esenz->setFocus();
    // Key_A opens the table rather than typing; Shift and Return do the same below.
    QTest::keyClick(esenz, Qt::Key_A);
    EXPECT_EQ(modo, QStringLiteral("esenz_%1_37").arg(Tipo().modo));
    EXPECT_EQ(esenz->text(), "N6");
    // A choice with a rate present empties the rate and the row total but keeps the taxable
    // amount, and the focus stays on the exemption field.
    EXPECT_TRUE(Iva(37)->text().isEmpty());
    EXPECT_TRUE(Riga(37).txtPrezzoTot->text().isEmpty());
    EXPECT_EQ(Riga(37).txtImponibile->text(), "1,00");
    EXPECT_EQ(F()->lblTotFattura->text(), "---");
    EXPECT_TRUE(esenz->hasFocus());
    // Left and Right open nothing; Delete empties the code alone.
    QTest::keyClick(esenz, Qt::Key_Left);
    Risultati(37);
    QTest::keyClick(esenz, Qt::Key_Delete);
    EXPECT_TRUE(esenz->text().isEmpty());
    // Delete empties the code without touching any result, so the planted 1,22 stays.
    EXPECT_EQ(F()->lblTotFattura->text(), "1,22");
    // Closed without a choice, the table changes nothing.
    PreparaDialogo<TfrmImpEsenzioneIva>([](TfrmImpEsenzioneIva* d) { Clic(d->btnChiudi); });
    QTest::keyClick(esenz, Qt::Key_Return);
    EXPECT_TRUE(esenz->text().isEmpty());
    // With the rate already empty a choice writes the code alone: the results stand.
    Risultati(37);
    PreparaDialogo<TfrmImpEsenzioneIva>([](TfrmImpEsenzioneIva* d) { DoppioClicRiga(d->lstRecords, 2); });
    QTest::keyClick(esenz, Qt::Key_Shift);
    EXPECT_EQ(esenz->text(), "N3");
    EXPECT_EQ(Riga(37).txtPrezzoTot->text(), "1,22");
    EXPECT_EQ(F()->lblTotFattura->text(), "1,22");
}

TEST_P(RigheVendita, TheExemptionTableWritesOnlyTheRowItsModeNames)
{
    struct Caso {
        QString modo;
        int riga;   // 0: nothing written
    } casi[] = {
        {QStringLiteral("esenz_%1_07").arg(Tipo().modo), 7},
        {QStringLiteral(" esenz_%1_01 ").arg(Tipo().modo), 1},
        {QStringLiteral("Esenz_%1_01").arg(Tipo().modo), 0},
        {QStringLiteral("esenz_%1_1").arg(Tipo().modo), 0},
        {QStringLiteral("esenz_%1_51").arg(Tipo().modo), 0},
        {QString(), 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.modo.toStdString());
        Comando("cmdNuovo");
        for (int r : {1, 7})
            Iva(r)->setText("5,00");
        TfrmImpEsenzioneIva tabella(F());
        tabella.lblMemory->setText(c.modo);
        tabella.show();
        EXPECT_EQ(RigheElenco(tabella.lstRecords), TfrmImpEsenzioneIva::TabellaNature());
        DoppioClicRiga(tabella.lstRecords, 1);
        // A double-click closes the table whether or not it wrote a row.
        EXPECT_FALSE(tabella.isVisible());
        for (int r : {1, 7}) {
            EXPECT_EQ(Riga(r).txtEsenz->text(), r == c.riga ? "N2" : "") << r;
            EXPECT_EQ(Iva(r)->text(), r == c.riga ? "" : "5,00") << r;
        }
    }
}

TEST_P(RigheVendita, TheExemptionTableFindsAroundAndPrints)
{
    TfrmImpEsenzioneIva tabella(F());
    tabella.show();
    // The table is made the active window so that setFocus and hasFocus behave as they would for a
    // real user.
    QApplication::setActiveWindow(&tabella);
    // Enter in the find text moves to "Trova" and searches nothing.
    tabella.txtTrova->setFocus();
    Digita(tabella.txtTrova, "iva");
    QTest::keyClick(tabella.txtTrova, Qt::Key_Return);
    EXPECT_TRUE(tabella.btnTrova->hasFocus());
    // Enter in the find text only moved the focus to "Trova", so no list row is selected yet.
    EXPECT_EQ(tabella.lstRecords->currentRow(), -1);
    const int attese[] = {4, 6, 4};
    // "iva" matches rows 4 and 6, and the third search goes back round to row 4.
    for (int riga : attese) {
        Clic(tabella.btnTrova);
        EXPECT_EQ(tabella.lstRecords->currentRow(), riga);
    }
    tabella.txtTrova->setText("ESENTI");
    Clic(tabella.btnTrova);
    EXPECT_EQ(tabella.lstRecords->currentRow(), 3);
    // Enter on the focused "Trova" presses it.
    tabella.txtTrova->setText("non");
    tabella.btnTrova->setFocus();
    QTest::keyClick(tabella.btnTrova, Qt::Key_Return);
    EXPECT_EQ(tabella.lstRecords->currentRow(), 1);
    // Printing the table: its title and the seven lines on the list template.
    Clic(tabella.btnStampa);
    // StampeRegistrate holds the reports produced by printing; exactly one must come from this
    // click.
    ASSERT_EQ(StampeRegistrate().size(), 1u);
    const PaginaPreparata& pagina = StampeRegistrate()[0].report.pagine.at(0);
    EXPECT_EQ(pagina.Voce("txtTitolo")->righe, QStringList{QString::fromUtf8("Tabella natura non imponibilità IVA")});
    EXPECT_EQ(pagina.Voce("txtRiepilogo")->righe, TfrmImpEsenzioneIva::TabellaNature());
}

TEST_P(RigheVendita, APastedRateHasNoLengthLimitAndTheTotalsReadItWhole)
{
    Compila(3, "1", "1000", "", "");
    // The pasted rate keeps its three decimals, and the totals use it whole: 1000 × 22,005% =
    // 220,05, so the grand total is 1220,05.
    IncollaDalMenu(Iva(3)->lineEdit(), QStringLiteral("22,005"));
    EXPECT_EQ(Iva(3)->text(), "22,005");
    ASSERT_TRUE(F()->btnCalcolaTotFatturaClick());
    EXPECT_EQ(Totali(), (QStringList{"1000,00", "220,05", "1220,05"}));
}
