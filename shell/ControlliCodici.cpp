/*
 * Stateless checks for Italian fiscal codes, VAT numbers, credit-card numbers and IBANs, plus the
 * table of VAT office codes. Each check works only on ASCII digits and capital letters, so callers
 * upper-case or trim their input first. Fiscal codes and VAT numbers use fixed-length
 * check-character rules, and card numbers use the Luhn rule, with the first digit giving the card
 * type. IBANs use the modulo 97 rule, computed in pieces so that no intermediate number grows
 * large. All the tables are constant.
 */
#include "shell/ControlliCodici.h"

#include "common/Testo.h"

#include <array>

namespace {

// Only ASCII characters count here, so other Unicode digits and lower-case letters fail both
// tests.
bool cifra(QChar c) { return c >= u'0' && c <= u'9'; }
bool lettera(QChar c) { return c >= u'A' && c <= u'Z'; }

// Values of the characters in the odd positions of a fiscal code; the even positions
// count a digit as itself and a letter as its place in the alphabet from A = 0.
constexpr std::array<int, 10> kDispariCifre = {1, 0, 5, 7, 9, 13, 15, 17, 19, 21};
constexpr std::array<int, 26> kDispariLettere = {1,  0,  5,  7,  9,  13, 15, 17, 19, 21, 2,  4,  18,
                                                 20, 11, 3,  6,  8,  12, 14, 16, 10, 22, 25, 24, 23};

// Expects c to be a digit or a capital letter, which CodiceFiscaleValido checks beforehand. For
// example, 'C' gives kDispariLettere[2] = 5 in an odd position and 2 in an even one.
int valoreFiscale(QChar c, bool dispari)
{
    if (cifra(c)) {
        const int d = c.unicode() - u'0';
        return dispari ? kDispariCifre[d] : d;
    }
    const int l = c.unicode() - u'A';
    return dispari ? kDispariLettere[l] : l;
}

// Maps a three-digit office key to the office name. UfficioIva returns the first row whose key
// matches.
constexpr RigaUfficioIva kUffici[] = {
    {u"001", u"Torino"},
    {u"002", u"Vercelli"},
    {u"003", u"Novara"},
    {u"004", u"Cuneo"},
    {u"005", u"Asti"},
    {u"006", u"Alessandria"},
    {u"007", u"Aosta"},
    {u"008", u"Imperia"},
    {u"009", u"Savona"},
    {u"010", u"Genova 1"},
    {u"011", u"La Spezia"},
    {u"012", u"Varese"},
    {u"013", u"Como"},
    {u"014", u"Sondrio"},
    {u"015", u"Milano 1"},
    {u"016", u"Bergamo"},
    {u"017", u"Brescia 1"},
    {u"018", u"Pavia"},
    {u"019", u"Cremona"},
    {u"020", u"Mantova"},
    {u"021", u"Bolzano"},
    {u"022", u"Trento"},
    {u"023", u"Verona"},
    {u"024", u"Vicenza"},
    {u"025", u"Belluno"},
    {u"026", u"Treviso"},
    {u"027", u"Venezia"},
    {u"028", u"Padova"},
    {u"029", u"Rovigo"},
    {u"030", u"Udine"},
    {u"031", u"Gorizia"},
    {u"032", u"Trieste"},
    {u"033", u"Piacenza"},
    {u"034", u"Parma"},
    {u"035", u"Reggio Emilia"},
    {u"036", u"Modena"},
    {u"037", u"Bologna 1"},
    {u"038", u"Ferrara"},
    {u"039", u"Ravenna"},
    {u"040", u"Forlì"},
    {u"041", u"Pesaro"},
    {u"042", u"Ancona"},
    {u"043", u"Macerata"},
    {u"044", u"Ascoli Piceno"},
    {u"045", u"Massa Carrara"},
    {u"046", u"Lucca"},
    {u"047", u"Pistoia"},
    {u"048", u"Firenze 1"},
    {u"049", u"Livorno"},
    {u"050", u"Pisa"},
    {u"051", u"Arezzo"},
    {u"052", u"Siena"},
    {u"053", u"Grosseto"},
    {u"054", u"Perugia"},
    {u"055", u"Terni"},
    {u"056", u"Viterbo"},
    {u"057", u"Rieti"},
    {u"058", u"Roma 1"},
    {u"059", u"Latina"},
    {u"060", u"Frosinone"},
    {u"061", u"Caserta"},
    {u"062", u"Benevento"},
    {u"063", u"Napoli 1"},
    {u"064", u"Avellino"},
    {u"065", u"Salerno"},
    {u"066", u"Aquila"},
    {u"067", u"Teramo"},
    {u"068", u"Pescara"},
    {u"069", u"Chieti"},
    {u"070", u"Campobasso"},
    {u"071", u"Foggia"},
    {u"072", u"Bari"},
    {u"073", u"Taranto"},
    {u"074", u"Brindisi"},
    {u"075", u"Lecce"},
    {u"076", u"Potenza"},
    {u"077", u"Matera"},
    {u"078", u"Cosenza"},
    {u"079", u"Catanzaro"},
    {u"080", u"Reggio Calabria"},
    {u"081", u"Trapani"},
    {u"082", u"Palermo"},
    {u"083", u"Messina"},
    {u"084", u"Agrigento"},
    {u"085", u"Caltanissetta"},
    {u"086", u"Enna"},
    {u"087", u"Catania"},
    {u"088", u"Ragusa"},
    {u"089", u"Siracusa"},
    {u"090", u"Sassari"},
    {u"091", u"Nuoro"},
    {u"092", u"Cagliari"},
    {u"093", u"Pordenone"},
    {u"094", u"Isernia"},
    {u"095", u"Oristano"},
    {u"096", u"Monza (Milano 2)"},
    {u"097", u"Prato (Firenze 2)"},
    {u"098", u"Brescia 2"},
    {u"099", u"Chiavari (Genova 2)"},
    {u"100", u"Roma 2"},
    {u"101", u"Bologna 2"},
    {u"102", u"Napoli 2"},
    {u"120", u"Bologna 2"},
    {u"121", u"Napoli 2"},
};

// The card brands by TipoCarta result; an empty prefix stands for any.
struct RigaMarca {
    // The TipoCarta result that this row applies to.
    int tipo;
    QStringView prefisso;
    QStringView marca;
};
// Rows are tried in order and the first match wins, so for types 2 to 4 the empty prefix accepts
// every number.
constexpr RigaMarca kMarche[] = {
    {1, u"30", u"Diner's Club / Carte Blanche"},
    {1, u"36", u"Diner's Club / Carte Blanche"},
    {1, u"38", u"Diner's Club / Carte Blanche"},
    {1, u"34", u"American Express"},
    {1, u"37", u"American Express"},
    {1, u"31", u"JCB"},
    {1, u"33", u"JCB"},
    {1, u"35", u"JCB"},
    {2, u"", u"Visa"},
    {3, u"", u"MasterCard"},
    {4, u"", u"Discover"},
};

// Each capital letter becomes two digits, from A = 10 up to Z = 35, and other characters pass
// through unchanged: "IT60" becomes "182960".
QString LettereInCifre(const QString& testo)
{
    QString r;
    for (QChar c : testo) {
        if (lettera(c))
            r += QString::number(c.unicode() - u'A' + 10);
        else
            r += c;
    }
    return r;
}

}  // namespace

// Read-only view of the office table, offered to other code.
const std::span<const RigaUfficioIva> UfficiIva(kUffici);

bool CodiceFiscaleValido(const QString& codice)
{
    // The length must be exact, and every character must be a digit or a capital letter, before
    // any sum is made.
    if (codice.size() != kLunghezzaCodiceFiscale)
        return false;
    for (QChar c : codice)
        if (!cifra(c) && !lettera(c))
            return false;
    int somma = 0;
    // Indices 0, 2, 4 and so on are the odd positions when counting from 1, which is why i % 2 ==
    // 0 selects the odd-position values.
    for (int i = 0; i < 15; ++i)
        somma += valoreFiscale(codice[i], i % 2 == 0);
    // The check letter is the sum modulo 26 read as a letter: a sum of 53 gives 53 % 26 = 1, so
    // the last character must be B.
    return codice[15] == QChar(u'A' + somma % 26);
}

bool PartitaIvaValida(const QString& partitaIva)
{
    if (partitaIva.size() != kLunghezzaPartitaIva)
        return false;
    for (QChar c : partitaIva)
        if (!cifra(c))
            return false;
    int somma = 0;
    for (int i = 0; i < 10; ++i) {
        const int d = partitaIva[i].unicode() - u'0';
        if (i % 2 == 0)
            somma += d;
        else
            somma += d * 2 > 9 ? d * 2 - 9 : d * 2;
    }
    // Even indices add the digit itself. Odd indices add twice the digit, less 9 when that exceeds
    // 9, so 7 adds 14 - 9 = 5. The eleventh digit must bring the total to a multiple of 10: a sum
    // of 37 needs 3, and a sum of 40 needs 0.
    return partitaIva[10].unicode() - u'0' == (10 - somma % 10) % 10;
}

QString UfficioIva(const QString& partitaIva)
{
    // The key is the three characters that Estrai takes from position 8 of the VAT number. A key
    // not in the table gives an empty string.
    const QString chiave = Estrai(partitaIva, 8, 3);
    for (const RigaUfficioIva& r : UfficiIva)
        if (r.chiave == chiave)
            return r.nome.toString();
    return QString();
}

// Returns 0 when the number has no digits or fails the Luhn check, and otherwise the first digit
// less 2.
int TipoCarta(const QString& numero)
{
    QString cifre;
    // Only the first 20 characters are read, and anything that is not a digit is skipped, so
    // spaces or dashes between digit groups do not matter.
    for (QChar c : Sinistra(numero, 20))
        if (cifra(c))
            cifre += c;
    if (cifre.isEmpty())
        return 0;
    int somma = 0;
    bool doppio = true;
    // Walks leftwards from the second-to-last digit, doubling every other digit starting with that
    // one; the last digit is the check digit. For "79927398713" the sum is 67, and (10 - 7) % 10 =
    // 3 matches the final 3, so the result is 7 - 2 = 5.
    for (qsizetype i = cifre.size() - 2; i >= 0; --i, doppio = !doppio) {
        int d = cifre[i].unicode() - u'0';
        if (doppio) {
            d *= 2;
            if (d > 9)
                d -= 9;
        }
        somma += d;
    }
    // With a single digit the loop never runs and the sum stays 0, so that digit passes only if it
    // is 0.
    if (cifre.back().unicode() - u'0' != (10 - somma % 10) % 10)
        return 0;
    return cifre.front().unicode() - u'0' - 2;
}

QString MarcaCarta(int tipo, const QString& numeroTagliato)
{
    // Brands are matched on the first two characters of the trimmed number. A type 1 number whose
    // prefix is not listed gets an empty result.
    const QString prefisso = Sinistra(numeroTagliato, 2);
    for (const RigaMarca& r : kMarche)
        if (r.tipo == tipo && (r.prefisso.isEmpty() || r.prefisso == prefisso))
            return r.marca.toString();
    return QString();
}

int Modulo97(const QString& iban)
{
    // Case is folded and the first "IBAN" found is removed, so a pasted "IBAN IT60..." is still
    // read. The country code and check digits are then moved to the end before letters become
    // digits.
    QString testo = Maiuscolo(iban);
    const qsizetype posto = testo.indexOf(QLatin1String("IBAN"));
    if (posto >= 0)
        testo.remove(posto, 4);
    testo = LettereInCifre(testo.mid(4) + testo.left(4));
    // Any character left that is not a digit, such as a punctuation mark, makes the result 0, so
    // the IBAN fails.
    for (QChar c : testo)
        if (!cifra(c))
            return 0;
    // Piece by piece, so that no number read exceeds nine digits.
    QString resto;
    qsizetype letti = 0;
    while (letti < testo.size()) {
        // The remainder has at most two digits, so the first round reads nine new digits and later
        // rounds read seven or eight. For "123456789012", 123456789 % 97 = 39, then 39012 % 97 =
        // 18.
        const qsizetype pezzo = 9 - resto.size();
        const QString numero = resto + testo.mid(letti, pezzo);
        letti += pezzo;
        resto = QString::number(numero.toLongLong() % 97);
    }
    // Empty input never enters the loop and gives 0.
    return resto.toInt();
}

bool IbanValido(const QString& iban)
{
    // Spaces inside the IBAN are removed as well as those at the ends. A valid IBAN leaves a
    // remainder of 1.
    QString senzaSpazi = Taglia(iban);
    senzaSpazi.remove(u' ');
    return Modulo97(senzaSpazi) == 1;
}
