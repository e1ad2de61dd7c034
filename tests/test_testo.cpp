/*
 * Checks the text helpers of common/Testo.h with tables of cases: trimming, case changes on plain
 * letters only, cuts, half-up rounding, day/month/year dates and numbers with a decimal comma.
 * Each table row pairs an input with the text or value it must give, and the loop reports the
 * input that failed. Reading and writing are checked against each other, so a date or number the
 * helpers write must read back to the same value. The field tests drive a QLineEdit through the
 * normalizers. The locale test changes the process-wide default locale and puts the old one back
 * at its end.
 */
#include "common/Testo.h"

#include <QLineEdit>
#include <QLocale>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

// One row of the trimming table: the text given to Taglia and the text it must return.
struct CasoTesto {
    QString ingresso;
    QString atteso;
};

} // namespace

TEST(TestoTaglio, TrimmingRemovesOnlyControlCharactersAndBlanksAtBothEnds)
{
    // The rows show codes 0, 1, 9, 10, 13 and 31 and the space leaving both ends. The no-break
    // space 0xA0, the '!' and the double blank inside "Mario  Rossi" stay. An all-blank text trims
    // to empty.
    const std::vector<CasoTesto> casi = {
        {"  Rossi  ", "Rossi"},
        {"\t\r\nRossi\r\n", "Rossi"},
        {QString(QChar(1)) + "Rossi" + QChar(31), "Rossi"},
        {"Mario  Rossi", "Mario  Rossi"},
        {QString(QChar(0xA0)) + "Rossi" + QChar(0xA0), QString(QChar(0xA0)) + "Rossi" + QChar(0xA0)},
        {"   ", ""},
        {"", ""},
        {QString(QChar(0)) + " ", ""},
        {"!Rossi!", "!Rossi!"},
    };
    for (const auto& c : casi)
        EXPECT_EQ(Taglia(c.ingresso), c.atteso) << qPrintable(c.ingresso);
}

TEST(TestoMaiuscole, CaseChangesTouchOnlyPlainLettersSoAccentsKeepTheirCase)
{
    struct Caso {
        QString ingresso, maiuscolo, minuscolo;
    };
    // Only A–Z and a–z change case. So ì, È and ß come back as given: "ÈSTATE" lowers to "Èstate",
    // and "straße" uppers to "STRAßE" without expanding the ß.
    const std::vector<Caso> casi = {
        {"Città di Forlì", "CITTà DI FORLì", "città di forlì"},
        {"ÈSTATE", "ÈSTATE", "Èstate"},
        {"straße", "STRAßE", "straße"},
        {"abc-XYZ 09", "ABC-XYZ 09", "abc-xyz 09"},
        {"", "", ""},
    };
    for (const auto& c : casi) {
        EXPECT_EQ(Maiuscolo(c.ingresso), c.maiuscolo) << qPrintable(c.ingresso);
        EXPECT_EQ(Minuscolo(c.ingresso), c.minuscolo) << qPrintable(c.ingresso);
    }
}

TEST(TestoMaiuscole, ComparingIgnoresTheCaseOfPlainLettersOnly)
{
    struct Caso {
        QString a, b;
        bool uguali;
    };
    // "Forlì" equals "FORLì" but not "FORLÌ", since ì and Ì are not plain letters and are compared
    // as they are. A trailing blank also makes two texts differ, so nothing is trimmed before
    // comparing.
    const std::vector<Caso> casi = {
        {"Rossi", "ROSSI", true},
        {"rossi", "Rossi", true},
        {"", "", true},
        {"Forlì", "FORLì", true},
        {"Forlì", "FORLÌ", false},
        {"Rossi", "Rossi ", false},
        {"Rossi", "Rosso", false},
    };
    for (const auto& c : casi)
        EXPECT_EQ(UgualeSenzaMaiuscole(c.a, c.b), c.uguali) << qPrintable(c.a) << " / " << qPrintable(c.b);
}

TEST(TestoTagli, LeftRightAndMiddleCutsStopAtTheEndsOfTheText)
{
    struct Caso {
        const char* funzione;
        QString risultato;
        QString atteso;
    };
    // Each row calls its helper while the table is built and keeps a label for the report.
    // Negative counts give empty text, and counts past the end stop there. Estrai counts its start
    // from 1: Estrai(abcdef,2,3) takes b, c and d. A start of 0 acts like 1, and a start past the
    // sixth character gives nothing.
    const std::vector<Caso> casi = {
        {"Sinistra(abcdef,3)", Sinistra("abcdef", 3), "abc"},
        {"Sinistra(abc,5)", Sinistra("abc", 5), "abc"},
        {"Sinistra(abc,0)", Sinistra("abc", 0), ""},
        {"Sinistra(,0)", Sinistra("", 0), ""},
        {"Sinistra(abc,-1)", Sinistra("abc", -1), ""},
        {"Sinistra(abc,65535)", Sinistra("abc", 65535), "abc"},
        {"Destra(abcdef,2)", Destra("abcdef", 2), "ef"},
        {"Destra(abc,5)", Destra("abc", 5), "abc"},
        {"Destra(abc,3)", Destra("abc", 3), "abc"},
        {"Destra(abc,0)", Destra("abc", 0), ""},
        {"Destra(abc,-1)", Destra("abc", -1), ""},
        {"Estrai(abcdef,2,3)", Estrai("abcdef", 2, 3), "bcd"},
        {"Estrai(abcdef,1,1)", Estrai("abcdef", 1, 1), "a"},
        {"Estrai(abcdef,5,10)", Estrai("abcdef", 5, 10), "ef"},
        {"Estrai(abcdef,6,1)", Estrai("abcdef", 6, 1), "f"},
        {"Estrai(abcdef,7,1)", Estrai("abcdef", 7, 1), ""},
        {"Estrai(abcdef,100,5)", Estrai("abcdef", 100, 5), ""},
        {"Estrai(abcdef,2,0)", Estrai("abcdef", 2, 0), ""},
        {"Estrai(abcdef,0,2)", Estrai("abcdef", 0, 2), "ab"},
        {"Estrai(,1,5)", Estrai("", 1, 5), ""},
    };
    for (const auto& c : casi)
        EXPECT_EQ(c.risultato, c.atteso) << c.funzione;
}

TEST(TestoArrotonda, RoundsToTheNearestWithHalvesGoingUp)
{
    struct Caso {
        double x;
        int n;
        double atteso;
    };
    // Halves go toward plus infinity, so 2.5 becomes 3 but -2.5 becomes -2. A negative decimal
    // count rounds as zero decimals. For the rows after the note: 0.15 is stored as 0.14999…, and
    // multiplying it by 10 rounds to exactly 1.5, which would round up to 0.2. Arrotonda must
    // therefore decide on the stored value, giving 0.1.
    const std::vector<Caso> casi = {
        {2.5, 0, 3.0},
        {-2.5, 0, -2.0},
        {-3.0, 0, -3.0},
        {-2.6, 0, -3.0},
        {3.0, 0, 3.0},
        {2.4, 0, 2.0},
        {-0.4, 0, 0.0},
        {2.675, 2, 2.67},       // 2.675 is stored just below itself
        {12.345, 2, 12.35},
        {3.14159, 4, 3.1416},
        {7.1, 2, 7.1},
        {2.5, -1, 3.0},         // no decimals below zero
        {1234.5, 1, 1234.5},
        {0.125, 2, 0.13},
        // Values where plain double arithmetic would round the other way.
        {0.15, 1, 0.1},
        {1.45, 1, 1.4},
        {0.015, 2, 0.01},
        {0.155, 2, 0.15},
        // Far beyond any 64-bit integer: whole values come back unchanged.
        {1e20, 0, 1e20},
        {-1e19, 2, -1e19},
        {123456789012345678.0, 0, 123456789012345678.0},
    };
    // EXPECT_DOUBLE_EQ allows a difference of four units in the last place, so these rows pin the
    // side each value rounds to, not its last bits.
    for (const auto& c : casi)
        EXPECT_DOUBLE_EQ(Arrotonda(c.x, c.n), c.atteso) << c.x << " a " << c.n << " decimali";
}

TEST(TestoArrotonda, WholeNumbersComeBackExactlyUnchanged)
{
    // Exact equality here, unlike the tolerance above. 2^53 (9007199254740992), -1e300 and small
    // whole values must come back bit for bit at 0, 2 and 4 decimals.
    for (double x : {0.0, 1.0, -1.0, -3.0, 42.0, -1000000.0, 9007199254740992.0, -1e300})
        for (int n : {0, 2, 4})
            EXPECT_EQ(Arrotonda(x, n), x) << x << " a " << n << " decimali";
}

TEST(TestoSoloCifre, OnlyPlainDigitsMakeADigitText)
{
    struct Caso {
        QString testo;
        bool atteso;
    };
    // An empty text counts as all digits. Signs, blanks, the comma and non-ASCII digits each make
    // the check fail.
    const std::vector<Caso> casi = {
        {"", true},
        {"0123456789", true},
        {"12a3", false},
        {"abc", false},
        {" 123", false},
        {"123 ", false},
        {"-12", false},
        {"1,5", false},
        {QString::fromUtf8("١٢٣"), false},   // Arabic-Indic digits are not ours
    };
    for (const auto& c : casi)
        EXPECT_EQ(SoloCifre(c.testo), c.atteso) << qPrintable(c.testo);
}

TEST(TestoData, OnlyRealCalendarDatesInDayMonthYearOrderAreValid)
{
    struct Caso {
        QString testo;
        QDate attesa;   // invalid when the text is no date
    };
    // Day and month may have one or two digits, the year exactly four, and only the slash
    // separates them. Blanks around the text are trimmed. Year 0000, a leading plus and impossible
    // days such as 29/02/2023 or 31/04/2023 give no date.
    const std::vector<Caso> casi = {
        {"29/02/2024", QDate(2024, 2, 29)},
        {"29/02/2023", QDate()},
        {"31/02/2023", QDate()},
        {"", QDate()},
        {"   ", QDate()},
        {"01/12/2023", QDate(2023, 12, 1)},
        {"12/01/2023", QDate(2023, 1, 12)},
        {"1/2/2023", QDate(2023, 2, 1)},
        {" 05/06/2023 ", QDate(2023, 6, 5)},
        {"31/12/9999", QDate(9999, 12, 31)},
        {"01/01/0001", QDate(1, 1, 1)},
        {"01/01/0000", QDate()},
        {"31/04/2023", QDate()},
        {"00/01/2023", QDate()},
        {"01/13/2023", QDate()},
        {"01/01/23", QDate()},
        {"01/01/20233", QDate()},
        {"001/01/2023", QDate()},
        {"01.01.2023", QDate()},
        {"01-01-2023", QDate()},
        {"2023/01/01", QDate()},
        {"01/01/2023x", QDate()},
        {"01/01", QDate()},
        {"+1/01/2023", QDate()},
    };
    for (const auto& c : casi) {
        const auto letta = LeggiData(c.testo);
        // DataValida must be true exactly when the row expects a valid date. LeggiData's result,
        // taken as an invalid QDate when empty, must equal the expected date.
        EXPECT_EQ(DataValida(c.testo), c.attesa.isValid()) << qPrintable(c.testo);
        EXPECT_EQ(letta.value_or(QDate()), c.attesa) << qPrintable(c.testo);
    }
}

TEST(TestoData, DatesAreWrittenWithTwoDigitDayAndMonthAndFourDigitYear)
{
    // Day and month are padded to two digits and the year to four, so year 812 gives 0812. An
    // invalid QDate writes as empty text.
    const std::vector<std::pair<QDate, QString>> casi = {
        {QDate(2024, 2, 29), "29/02/2024"},
        {QDate(2023, 1, 5), "05/01/2023"},
        {QDate(1999, 12, 31), "31/12/1999"},
        {QDate(812, 3, 4), "04/03/0812"},
        {QDate(), ""},
    };
    for (const auto& [data, atteso] : casi) {
        EXPECT_EQ(ScriviData(data), atteso) << qPrintable(atteso);
        // Only valid dates are read back, since the empty text of an invalid one reads as no date.
        if (data.isValid()) {
            EXPECT_EQ(LeggiData(ScriviData(data)), data) << qPrintable(atteso);
        }
    }
}

TEST(TestoNumeri, NumberTextsWithADecimalCommaAreRead)
{
    struct Caso {
        QString testo;
        double atteso;
    };
    // Blanks, tabs and line ends around the number are trimmed. Leading zeros and a bare leading
    // or trailing comma are accepted. "0," followed by 400 zeros and a 1 underflows to 0.0 instead
    // of failing.
    const std::vector<Caso> casi = {
        {"0", 0.0},
        {"10", 10.0},
        {"7,1", 7.1},
        {"-12,345", -12.345},
        {"  3,5  ", 3.5},
        {"\t42\r\n", 42.0},
        {"007", 7.0},
        {",5", 0.5},
        {"5,", 5.0},
        {"-0", 0.0},
        {"123456789012345", 123456789012345.0},
        {"0," + QString(400, u'0') + "1", 0.0},
    };
    // LeggiNumero and ConvertiNumero must agree on every accepted text: the first gives an
    // optional, the second the plain value.
    for (const auto& c : casi) {
        const auto v = LeggiNumero(c.testo);
        ASSERT_TRUE(v.has_value()) << qPrintable(c.testo);
        EXPECT_DOUBLE_EQ(*v, c.atteso) << qPrintable(c.testo);
        EXPECT_DOUBLE_EQ(ConvertiNumero(c.testo), c.atteso) << qPrintable(c.testo);
    }
}

TEST(TestoNumeri, AnythingButMinusDigitsAndOneCommaIsNotANumber)
{
    // Rejected are the point in any role (thousands separator included), exponents, a plus sign,
    // infinities and NaN, hex and an inner blank. So are the no-break space and a run of 400
    // nines, which is beyond the range of double.
    const std::vector<QString> rifiutati = {
        "1.5", "1.500", "1.500,00", "1e3", "1E3", "inf", "-inf", "nan", "NaN", "infinity",
        "+1", "1,2,3", "", "  ", "-", ",", "-,", "abc", "12a", "1 2", "0x10", "--1", "1-",
        "1'000", QString::fromUtf8("١٢"), QString(QChar(0xA0)) + "5",
        QString(400, u'9'),
    };
    for (const auto& t : rifiutati) {
        EXPECT_FALSE(LeggiNumero(t).has_value()) << qPrintable(t);
        // Each rejected text must also make ConvertiNumero throw ErroreConversione instead of
        // returning a value.
        EXPECT_THROW(ConvertiNumero(t), ErroreConversione) << qPrintable(t);
    }
}

TEST(TestoNumeri, AFailedConversionSaysInItalianWhichTextIsWrong)
{
    // The exception is caught as std::runtime_error, so ErroreConversione must derive from it for
    // the message check to run. The message quotes the bad text between apostrophes.
    try {
        ConvertiNumero("abc");
        FAIL() << "abc accepted";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), QString::fromUtf8("'abc' non è un numero valido"));
    }
}

TEST(TestoNumeri, NumbersAreWrittenInGeneralFormWithADecimalComma)
{
    struct Caso {
        double x;
        QString atteso;
    };
    // Numbers are written with up to 15 significant digits, no trailing zeros and a comma for the
    // point, and -0.0 is written as 0. So 0.1 + 0.2 reads 0,3 and 99999999999999.94 keeps one
    // decimal. From 1e15 up, and for the rows shown below 0.0001, the E form is used with no plus
    // sign or leading zeros.
    const std::vector<Caso> casi = {
        {0.0, "0"},
        {-0.0, "0"},
        {2.5, "2,5"},
        {-2.5, "-2,5"},
        {10.0, "10"},
        {-3.0, "-3"},
        {0.1 + 0.2, "0,3"},
        {1.0 / 3.0, "0,333333333333333"},
        {2.0 / 3.0, "0,666666666666667"},
        {12.35, "12,35"},
        {3.1416, "3,1416"},
        {0.0001, "0,0001"},
        {1500.0, "1500"},
        {1234567.891, "1234567,891"},
        {123456789012345.0, "123456789012345"},
        {-123456789012345.0, "-123456789012345"},
        {999999999999999.0, "999999999999999"},
        {99999999999999.94, "99999999999999,9"},
        {1e15, "1E15"},
        {1.5e20, "1,5E20"},
        {-2e16, "-2E16"},
        {1234567890123456789.0, "1,23456789012346E18"},
        {1e100, "1E100"},
        {999999999999999.9, "1E15"},   // 15 digits round it up to the exponent form
    };
    for (const auto& c : casi)
        EXPECT_EQ(TestoNumero(c.x), c.atteso) << c.x;
}

TEST(TestoNumeri, WrittenNumbersReadBackToTheSameValue)
{
    // Each value has at most 15 significant digits, so the general text loses nothing and
    // ConvertiNumero gets the value back within four ulps.
    for (double x : {0.5, -7.25, 1234.5678, 0.0001, 100.0, 99999999.99})
        EXPECT_DOUBLE_EQ(ConvertiNumero(TestoNumero(x)), x) << x;
}

TEST(TestoNumeri, ComputedAmountsShowAtLeastTwoDecimals)
{
    struct Caso {
        double x;
        int decimali;
        QString atteso;
    };
    // TestoImporto rounds to the given decimals, drops trailing zeros and pads back to two: 2.5 at
    // four decimals is 2,50 and 3.14159 is 3,1416. -0.001 rounds to zero and is written without a
    // minus.
    const std::vector<Caso> casi = {
        {10.0, 2, "10,00"},
        {7.1, 2, "7,10"},
        {12.345, 2, "12,35"},
        {3.14159, 4, "3,1416"},
        {2.5, 4, "2,50"},
        {0.0, 2, "0,00"},
        {-0.001, 2, "0,00"},
        {-4.2, 2, "-4,20"},
        {122.0 * 1.22, 2, "148,84"},
    };
    for (const auto& c : casi)
        EXPECT_EQ(TestoImporto(c.x, c.decimali), c.atteso) << c.x << " a " << c.decimali;
}

TEST(TestoNormalizzaImporto, AmountFieldsShowAtLeastTwoAndAtMostTheirDecimals)
{
    struct Caso {
        QString testo;
        int decimali;
        QString vuoto;
        QString atteso;
    };
    // An empty or blank text returns the third argument. Unreadable text returns 0,00 whatever
    // that argument is. Readable text is trimmed, rounded half up on its stored value and padded
    // as TestoImporto does.
    const std::vector<Caso> casi = {
        {"10", 2, "0,00", "10,00"},
        {"7,1", 2, "0,00", "7,10"},
        {"12,345", 2, "0,00", "12,35"},
        {"3,14159", 4, "0,00", "3,1416"},
        {"2,5", 4, "0,00", "2,50"},
        {"abc", 2, "0,00", "0,00"},
        {"abc", 4, "", "0,00"},
        {"", 2, "0,00", "0,00"},
        {"", 4, "", ""},
        {"   ", 2, "0,00", "0,00"},
        {"   ", 4, "", ""},
        {"1.5", 2, "0,00", "0,00"},         // a point is no decimal separator
        {"12,5x", 2, "0,00", "0,00"},       // pasted letters
        {"  7,1  ", 2, "0,00", "7,10"},
        {"-3", 2, "0,00", "-3,00"},
        {"2,675", 2, "0,00", "2,67"},       // as a double 2,675 lies just below itself
        {"0,004", 2, "0,00", "0,00"},
        {"1234,56789", 4, "0,00", "1234,5679"},
        {"10,00", 2, "0,00", "10,00"},
    };
    for (const auto& c : casi)
        EXPECT_EQ(NormalizzaImportoTesto(c.testo, c.decimali, c.vuoto), c.atteso)
            << qPrintable(c.testo) << " a " << c.decimali;
}

TEST(TestoNormalizzaImporto, DocumentAmountsReadSignsAndExponentsAsTheTotalsDo)
{
    struct Caso {
        const char* testo;
        const char* quantita;   // two decimals
        const char* prezzo;     // four decimals
    };
    // Unlike NormalizzaImportoTesto, this reads a plus sign and exponents, so 1e3 becomes 1000,00,
    // while a value out of range such as 1e400 falls to 0,00. The same text rounds to two decimals
    // as a quantity and to four as a price: 1,23456 gives 1,23 and 1,2346.
    const Caso casi[] = {
        {"", "", ""},           {"   ", "", ""},          {"1", "1,00", "1,00"},
        {",5", "0,50", "0,50"}, {"3,", "3,00", "3,00"},    {",", "0,00", "0,00"},
        {"0012", "12,00", "12,00"}, {"1,2", "1,20", "1,20"}, {"12,345", "12,35", "12,345"},
        {"1,23456", "1,23", "1,2346"}, {"1,125", "1,13", "1,125"}, {"1,1250", "1,13", "1,125"},
        {"1,005", "1,00", "1,005"}, {"0,00005", "0,00", "0,0001"}, {"1,2,3", "0,00", "0,00"},
        {" 7 ", "7,00", "7,00"}, {"1.5", "0,00", "0,00"},  {"1e3", "1000,00", "1000,00"},
        {"+5", "5,00", "5,00"},   {"-1,236", "-1,24", "-1,236"}, {"1E-2", "0,01", "0,01"},
        {"abc", "0,00", "0,00"},  {"1e400", "0,00", "0,00"},  {"12,5x", "0,00", "0,00"},
    };
    for (const Caso& c : casi) {
        EXPECT_EQ(NormalizzaImportoDocumentoTesto(c.testo, 2, QString()), c.quantita) << c.testo;
        EXPECT_EQ(NormalizzaImportoDocumentoTesto(c.testo, 4, QString()), c.prezzo) << c.testo;
    }
    // A blank text returns the given empty value, here 0,00, instead of the empty QString used in
    // the table.
    EXPECT_EQ(NormalizzaImportoDocumentoTesto("  ", 4, "0,00"), "0,00");
}

TEST(TestoNormalizzaImporto, ShortFormRoundsToFourDecimalsAndAddsNone)
{
    struct Caso {
        QString testo;
        QString fallito;
        QString atteso;
    };
    // Rounds to four decimals and drops trailing zeros, so 2,00 gives 2 and nothing is padded. An
    // empty or blank text comes back exactly as given, while unreadable text gives the fallback
    // argument.
    const std::vector<Caso> casi = {
        {"2,5", "0", "2,5"},
        {"3", "0", "3"},
        {"3,14159", "0", "3,1416"},
        {"2,00", "0", "2"},
        {" 4 ", "0", "4"},
        {"", "0", ""},
        {"   ", "0", "   "},
        {"abc", "0", "0"},
        {"abc", "", ""},
        {"1.5", "0", "0"},
    };
    for (const auto& c : casi)
        EXPECT_EQ(NormalizzaImportoBreveTesto(c.testo, c.fallito), c.atteso) << qPrintable(c.testo);
}

TEST(TestoNormalizzaIntero, WholeNumberFieldsRoundHalvesUpAndFallBackToTheirDefault)
{
    struct Caso {
        QString testo;
        QString predefinito;
        QString atteso;
    };
    // Halves round toward plus infinity as in Arrotonda, so -2,5 gives -2. Empty, blank and
    // unreadable text all give the default.
    const std::vector<Caso> casi = {
        {"2,5", "0", "3"},
        {"7", "0", "7"},
        {"-2,5", "0", "-2"},
        {"2,4", "0", "2"},
        {"-0,4", "0", "0"},
        {"007", "0", "7"},
        {"", "0", "0"},
        {"  ", "1", "1"},
        {"abc", "1", "1"},
        {"1.5", "0", "0"},
        {" 12 ", "1", "12"},
    };
    for (const auto& c : casi)
        EXPECT_EQ(NormalizzaInteroTesto(c.testo, c.predefinito), c.atteso) << qPrintable(c.testo);
}

TEST(TestoNormalizzaCampo, LeavingAFieldRewritesItsTextOnlyWhenItChanges)
{
    QLineEdit campo;
    // textChanged fires only when the text really changes, so a count of zero shows the normalizer
    // left an unchanged text alone.
    QSignalSpy cambi(&campo, &QLineEdit::textChanged);

    campo.setText("7,1");
    // Cleared after the setup setText, so only the normalizer's own signal is counted.
    cambi.clear();
    NormalizzaImporto(&campo, 2, "0,00");
    EXPECT_EQ(campo.text(), "7,10");
    EXPECT_EQ(cambi.count(), 1);

    // Already in shape: the text, its cursor and its undo step stay as the user left them.
    campo.setCursorPosition(1);
    cambi.clear();
    NormalizzaImporto(&campo, 2, "0,00");
    EXPECT_EQ(campo.text(), "7,10");
    EXPECT_EQ(campo.cursorPosition(), 1);
    EXPECT_EQ(cambi.count(), 0);

    campo.setText("2,5");
    NormalizzaIntero(&campo, "0");
    EXPECT_EQ(campo.text(), "3");

    campo.setText("abc");
    NormalizzaIntero(&campo, "1");
    EXPECT_EQ(campo.text(), "1");

    campo.setText("3,14159");
    NormalizzaImportoBreve(&campo, "0");
    EXPECT_EQ(campo.text(), "3,1416");

    // A blank field is left alone by NormalizzaImportoBreve, cursor included, matching the text
    // rule that keeps blanks as given.
    campo.setText("   ");
    campo.setCursorPosition(1);
    NormalizzaImportoBreve(&campo, "0");
    EXPECT_EQ(campo.text(), "   ");
    EXPECT_EQ(campo.cursorPosition(), 1);

    campo.setText("");
    NormalizzaImporto(&campo, 4, "");
    EXPECT_EQ(campo.text(), "");
    campo.setText(" ");
    // Through the widget too, a single blank becomes the empty value 0,00 instead of staying.
    NormalizzaImporto(&campo, 2, "0,00");
    EXPECT_EQ(campo.text(), "0,00");
}

TEST(TestoFormati, ForcedFormatsAreItalianAndTheHelpersDoNotDependOnThem)
{
    // ImpostaFormati changes the process-wide default locale. The previous default is kept here
    // and restored at the end so the tests that follow are unaffected.
    const QLocale prima;
    ImpostaFormati();
    EXPECT_EQ(QLocale().language(), QLocale::Italian);
    EXPECT_EQ(QLocale().territory(), QLocale::Italy);

    // Whatever the default locale, our texts keep the comma and the slash.
    for (const QLocale& l : {QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::Italian, QLocale::Italy),
                             QLocale::c()}) {
        // Each default locale is tried in turn. English would use a point, yet the helpers must
        // still write and read the comma and the slash.
        QLocale::setDefault(l);
        EXPECT_EQ(TestoNumero(1234.5), "1234,5");
        EXPECT_EQ(LeggiNumero("1234,5"), 1234.5);
        EXPECT_FALSE(LeggiNumero("1234.5").has_value());
        EXPECT_EQ(ScriviData(QDate(2024, 2, 29)), "29/02/2024");
        EXPECT_TRUE(DataValida("29/02/2024"));
    }
    QLocale::setDefault(prima);
}

TEST(TestoImportiCalcolati, TheGeneralTextAndTheRoundedAmountsFollowTheirRule)
{
    struct Caso {
        double valore;
        const char* generale;
        const char* quattro;
        const char* due;
    };
    // Each value is checked three ways: the 15-digit general text, and ScriviImporto at four and
    // at two decimals, padded to at least two. Worked negative: -0.00012 at four decimals is -1.2
    // + 0.5 = -0.7, floored to -1, giving -0,0001. At two decimals -0.012 + 0.5 floors to 0,
    // written 0,00 with no sign.
    const Caso casi[] = {
        {0, "0", "0,00", "0,00"},
        {5, "5", "5,00", "5,00"},
        {12.5, "12,5", "12,50", "12,50"},
        {0.125, "0,125", "0,125", "0,13"},
        {19.999, "19,999", "19,999", "20,00"},
        {2.99996, "2,99996", "3,00", "3,00"},
        {1.23456789, "1,23456789", "1,2346", "1,23"},
        {0.12344999999999999, "0,12345", "0,1235", "0,12"},
        {2.675, "2,675", "2,675", "2,67"},
        {1.00005, "1,00005", "1,0001", "1,00"},
        {160.95145, "160,95145", "160,9514", "160,95"},
        {0.005, "0,005", "0,005", "0,01"},
        {0.0001, "0,0001", "0,0001", "0,00"},
        {0.00009, "9E-5", "0,0001", "0,00"},
        {0.00004, "4E-5", "0,00", "0,00"},
        {0.00005, "5E-5", "0,0001", "0,00"},
        // Negatives round like positives: one half added, then the floor.
        {-0.5, "-0,5", "-0,50", "-0,50"},
        {-5, "-5", "-5,00", "-5,00"},
        {-0.00012, "-0,00012", "-0,0001", "0,00"},
        {-std::ldexp(1.0, -54), "-5,55111512312578E-17", "0,00", "0,00"},
        {123456789012.34567, "123456789012,346", "123456789012,346", "123456789012,35"},
        {999999999999999.375, "999999999999999", "999999999999999,00", "999999999999999,00"},
        {999999999999999.875, "1E15", "1E15,00", "1E15,00"},
        {1e15, "1E15", "1E15,00", "1E15,00"},
        {-1e15, "-1E15", "-1E15,00", "-1E15,00"},
        {1.5e15, "1,5E15", "1,5E15", "1,5E15"},
        {1234567890123456.0, "1,23456789012346E15", "1,23456789012346E15", "1,23456789012346E15"},
        {1e20, "1E20", "1E20,00", "1E20,00"},
    };
    for (const Caso& c : casi) {
        EXPECT_EQ(TestoNumero(c.valore), c.generale) << c.valore;
        EXPECT_EQ(ScriviImporto(c.valore, 4), c.quattro) << c.valore;
        EXPECT_EQ(ScriviImporto(c.valore, 2), c.due) << c.valore;
    }
}

TEST(TestoImportiCalcolati, ComputedAmountsAreReadWithSignsAndExponents)
{
    struct Caso {
        const char* testo;
        // Optional long double, so a row can expect no value or compare at the wider precision.
        std::optional<long double> valore;
    };
    // Plus signs, E or e exponents with their own sign and bare commas are read. Only spaces are
    // trimmed: a leading tab fails. "1e" and "E5" fail, while ",E2" reads as zero. Out-of-range
    // exponents and trailing symbols such as the euro sign give no value.
    const Caso casi[] = {
        {"12,5", 12.5L},   {"  12,5  ", 12.5L}, {"+3", 3.0L},     {"-,5", -0.5L},     {",", 0.0L},
        {"1E2", 100.0L},   {"5E-5", 5e-5L},     {"1,5e+3", 1500.0L}, {",E2", 0.0L},   {"007", 7.0L},
        {"", std::nullopt}, {" ", std::nullopt}, {"1.5", std::nullopt}, {"1,2,3", std::nullopt},
        {"\t1", std::nullopt}, {"1e", std::nullopt}, {"E5", std::nullopt}, {"1E15,00", std::nullopt},
        {"--1", std::nullopt}, {"1E99999", std::nullopt}, {"12,20 €", std::nullopt},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(LeggiNumeroEsteso(QString::fromUtf8(c.testo)), c.valore) << c.testo;
    // Eighty bits: the text 0,1 is not the double 0.1.
    EXPECT_EQ(*LeggiNumeroEsteso("0,1"), 0.1L);
    // Comparing with the widened double 0.1 shows the text is read in long double, not converted
    // from a double. This holds only where long double is wider than double.
    EXPECT_NE(*LeggiNumeroEsteso("0,1"), static_cast<long double>(0.1));
}
