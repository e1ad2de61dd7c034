#include "shell/ControlliCodici.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct CasoCodice {
    const char* testo;   // UTF-8
    bool valido;
};

}  // namespace

TEST(ControlliCodici, AFiscalCodeIsValidOnlyWhenItsLastLetterFollowsTheRule)
{
    const std::vector<CasoCodice> casi = {
        {"RSSMRA85T10A562S", true},
        {"BNCLRA90A41F205I", true},
        {"VRDGPP80A01H501U", true},
        {"MRNLCU72M12L219Q", true},
        {"FRRNNA01D45Z404K", true},
        {"RSSMRA85T10A562T", false},   // wrong check letter
        {"RSSMRA85T10A526S", false},   // two digits swapped
        {"rssmra85t10a562s", false},   // the dialog upper-cases first
        {"RSSMRA85T10A562", false},    // 15 characters
        {"RSSMRA85T10A562SS", false},  // 17 characters
        {"", false},
        {"RSSMRA 5T10A562S", false},   // a blank inside
        {"RSSMRA-5T10A562S", false},   // a hyphen inside
        {"RSSMRÀ85T10A562S", false},   // an accented letter
        {"RSSMRA85T10A562@", false},   // characters between 9 and A are not letters either
        {"RSSMRA85T1:A562S", false},
        {"RSSMRA85T10A5623", false},   // the check character is a letter
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.testo);
        EXPECT_EQ(CodiceFiscaleValido(QString::fromUtf8(c.testo)), c.valido);
    }
}

TEST(ControlliCodici, AVatNumberIsValidOnlyAsElevenDigitsWithTheRightCheckDigit)
{
    const std::vector<CasoCodice> casi = {
        {"12345670157", true},
        {"12345671205", true},
        {"98765430008", true},
        {"00000000000", true},
        {"01704700002", true},
        {"12345670158", false},   // wrong check digit
        {"21345670157", false},   // two digits swapped
        {"1234567015", false},    // ten digits
        {"123456701570", false},  // twelve
        {"1234567015A", false},
        {"1234567 157", false},
        {"", false},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.testo);
        EXPECT_EQ(PartitaIvaValida(QString::fromUtf8(c.testo)), c.valido);
    }
}

TEST(ControlliCodici, TheOfficeIsNamedByCharactersEightToTenOfTheNumber)
{
    const std::vector<std::pair<const char*, const char*>> casi = {
        {"12345670157", "Milano 1"},
        {"12345671205", "Bologna 2"},
        {"12345671213", "Napoli 2"},
        {"12345671023", "Napoli 2"},
        {"11111110018", "Torino"},
        {"00000400408", "Forlì"},
        {"98765430008", ""},
        {"12345671108", ""},   // between the two blocks of keys
        {"1234567", ""},
    };
    for (const auto& [numero, ufficio] : casi) {
        SCOPED_TRACE(numero);
        EXPECT_EQ(UfficioIva(QString::fromUtf8(numero)), QString::fromUtf8(ufficio));
    }
}

TEST(ControlliCodici, TheOfficeTableRunsFrom001To102ThenHolds120And121)
{
    ASSERT_EQ(UfficiIva.size(), 104u);
    for (int i = 0; i < 102; ++i)
        EXPECT_EQ(UfficiIva[i].chiave, QString::asprintf("%03d", i + 1));
    EXPECT_EQ(UfficiIva[102].chiave, u"120");
    EXPECT_EQ(UfficiIva[103].chiave, u"121");
    for (const auto& riga : UfficiIva)
        EXPECT_FALSE(riga.nome.isEmpty()) << riga.chiave.toString().toStdString();
}

TEST(ControlliCodici, ACardNumberPassingLuhnIsTypedByItsFirstDigitAndNamedByItsPrefix)
{
    struct Caso {
        const char* numero;
        int tipo;
        const char* marca;   // for tipo 1 to 4
    };
    const std::vector<Caso> casi = {
        {"4111111111111111", 2, "Visa"},
        {"378282246310005", 1, "American Express"},
        {"3412345678901237", 1, "American Express"},
        {"30569309025904", 1, "Diner's Club / Carte Blanche"},
        {"3612345678901235", 1, "Diner's Club / Carte Blanche"},
        {"3812345678901233", 1, "Diner's Club / Carte Blanche"},
        {"3530111333300000", 1, "JCB"},
        {"3112345678901230", 1, "JCB"},
        {"3312345678901238", 1, "JCB"},
        {"5555555555554444", 3, "MasterCard"},
        {"6011111111111117", 4, "Discover"},
        {"3912345678901232", 1, ""},   // passes, but no brand
        {"321234567890121", 1, ""},
        {"2212345678901231", 0, ""},   // cannot be told from a failed check
        {"7111111111111114", 5, ""},
        {"8111111111111112", 6, ""},
        {"9111111111111110", 7, ""},
        {"0111111111111119", -2, ""},
        {"1111111111111117", -1, ""},
        {"4111111111111112", 0, ""},   // last digit changed
        {"4111111111111161", 0, ""},   // two digits swapped
        {"", 0, ""},
        {"abc", 0, ""},
        {"0", -2, ""},                 // a single digit passes only when it is 0
        {"5", 0, ""},
        {"4111 1111 1111 1111", 2, "Visa"},   // only the digits count...
        // ...of the first 20 characters: the digits beyond are never read
        {"411111111111111100005", 2, "Visa"},
        {"4111-1111-1111-1111-9", 2, "Visa"},
        {"41111111111111119999", 0, ""},      // 20 digits, all read
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.numero);
        const QString numero = QString::fromUtf8(c.numero);
        EXPECT_EQ(TipoCarta(numero), c.tipo);
        if (c.tipo >= 1 && c.tipo <= 4)
            EXPECT_EQ(MarcaCarta(c.tipo, numero), QString::fromUtf8(c.marca));
    }
}

TEST(ControlliCodici, TheBrandOfANumberBeginningWith3ComesFromTheTrimmedTextsFirstTwoCharacters)
{
    EXPECT_EQ(MarcaCarta(1, "3 78282246310005"), "");
    EXPECT_EQ(MarcaCarta(1, "37 8282246310005"), "American Express");
    EXPECT_EQ(MarcaCarta(2, "4"), "Visa");
}

TEST(ControlliCodici, AnIbanIsValidWhenItsRemainderIs1)
{
    const std::vector<CasoCodice> casi = {
        {"IT60X0542811101000000123456", true},
        {"IT66A0306909606100000012345", true},
        {"it66a0306909606100000012345", true},            // letters are upper-cased
        {"IT66 A030 6909 6061 0000 0012 345", true},      // blanks are ignored
        {"  IT66A0306909606100000012345 ", true},
        {"IBANIT66A0306909606100000012345", true},        // the "IBAN" written before it
        {"IBAN IT66 A030 6909 6061 0000 0012 345", true},
        {"IT66A03069IBAN09606100000012345", true},        // its first occurrence, wherever it is
        {"IT66A0306909606100000012354", false},           // two digits swapped
        {"IT66A0306909606010000012345", false},
        {"IT67A0306909606100000012345", false},           // wrong check digits
        {"IT66B0306909606100000012345", false},           // the national check letter counts too
        {"IT66-A0306909606100000012345", false},          // a hyphen
        {"IT66A03069096061000000123-5", false},
        {"IT66À0306909606100000012345", false},
        {"", false},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.testo);
        EXPECT_EQ(IbanValido(QString::fromUtf8(c.testo)), c.valido);
    }
}

TEST(ControlliCodici, TheRemainderIsTakenPieceByPieceOverLongTexts)
{
    // A German IBAN of 22 characters and a Maltese one of 31 pass the same test.
    EXPECT_EQ(Modulo97("DE89370400440532013000"), 1);
    EXPECT_EQ(Modulo97("MT84MALT011000012345MTLCAST001S"), 1);
    EXPECT_EQ(Modulo97("IT60X0542811101000000123457"), 28);
    EXPECT_EQ(Modulo97("IT60 X0542811101000000123456"), 0);   // a blank left in
}
