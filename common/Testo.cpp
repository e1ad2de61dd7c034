#include "common/Testo.h"

#include <QLineEdit>
#include <QLocale>

#include <charconv>
#include <clocale>
#include <cstdlib>
#include <locale.h>
#include <cmath>
#include <string>
#include <system_error>

namespace {

bool Bianco(QChar c) { return c.unicode() <= 32; }
bool Cifra(QChar c) { return c >= u'0' && c <= u'9'; }

// Reads a run of at least `minimo` and at most `massimo` digits at `pos`.
std::optional<int> LeggiCifre(const QString& s, qsizetype& pos, int minimo, int massimo)
{
    int valore = 0;
    int lette = 0;
    while (pos < s.size() && lette < massimo && Cifra(s[pos])) {
        valore = valore * 10 + (s[pos].unicode() - u'0');
        ++pos;
        ++lette;
    }
    if (lette < minimo)
        return std::nullopt;
    return valore;
}

} // namespace

QString Taglia(const QString& s)
{
    const QStringView t = TagliaVista(s);
    return s.mid(t.data() - s.data(), t.size());
}

QStringView TagliaVista(QStringView s)
{
    qsizetype inizio = 0;
    qsizetype fine = s.size();
    while (inizio < fine && Bianco(s[inizio]))
        ++inizio;
    while (fine > inizio && Bianco(s[fine - 1]))
        --fine;
    return s.sliced(inizio, fine - inizio);
}

QString Maiuscolo(const QString& s)
{
    QString r = s;
    for (QChar& c : r)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - (u'a' - u'A'));
    return r;
}

QString Minuscolo(const QString& s)
{
    QString r = s;
    for (QChar& c : r)
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + (u'a' - u'A'));
    return r;
}

bool UgualeSenzaMaiuscole(const QString& a, const QString& b)
{
    return Maiuscolo(a) == Maiuscolo(b);
}

// Qt reads a negative count as "everything": ours means nothing.
QString Sinistra(const QString& s, int n)
{
    return n <= 0 ? QString() : s.left(n);
}

QString Destra(const QString& s, int n)
{
    return n <= 0 ? QString() : s.right(n);
}

// A start before the first character counts from the first, as the old Copy did.
QString Estrai(const QString& s, int inizio, int conta)
{
    if (conta <= 0)
        return QString();
    const qsizetype da = inizio < 1 ? 0 : qsizetype(inizio) - 1;
    if (da >= s.size())
        return QString();
    return s.mid(da, conta);
}

// Extended precision keeps totals matching those already in the archives;
// no integer cast, so values beyond 64 bits come back whole.
double Arrotonda(double x, int n)
{
    long double fattore = 1.0L;
    for (int i = 0; i < n; ++i)
        fattore *= 10.0L;
    const long double r = floorl(static_cast<long double>(x) * fattore + 0.5L) / fattore;
    return static_cast<double>(r);
}

bool SoloCifre(const QString& s)
{
    for (QChar c : s)
        if (!Cifra(c))
            return false;
    return true;
}

// Day and month of one or two digits, a four-digit year from 0001, "/" between,
// blanks around tolerated: what the date picker writes and what users type.
std::optional<QDate> LeggiData(const QString& s)
{
    const QString t = Taglia(s);
    qsizetype pos = 0;
    const auto giorno = LeggiCifre(t, pos, 1, 2);
    if (!giorno || pos >= t.size() || t[pos] != u'/')
        return std::nullopt;
    ++pos;
    const auto mese = LeggiCifre(t, pos, 1, 2);
    if (!mese || pos >= t.size() || t[pos] != u'/')
        return std::nullopt;
    ++pos;
    const auto anno = LeggiCifre(t, pos, 4, 4);
    if (!anno || pos != t.size() || *anno < 1)
        return std::nullopt;
    const QDate d(*anno, *mese, *giorno);
    if (!d.isValid())
        return std::nullopt;
    return d;
}

bool DataValida(const QString& s)
{
    return LeggiData(s).has_value();
}

// Outside years 1 to 9999 a date has no text that LeggiData could read back.
QString ScriviData(const QDate& d)
{
    if (!d.isValid() || d.year() < 1 || d.year() > 9999)
        return QString();
    return QString::asprintf("%02d/%02d/%04d", d.day(), d.month(), d.year());
}

ErroreConversione::ErroreConversione(const QString& testo)
    : std::runtime_error(QStringLiteral("'%1' non è un numero valido").arg(testo).toStdString())
{
}

std::optional<double> LeggiNumero(const QString& s)
{
    const QString t = Taglia(s);
    std::string ascii;
    ascii.reserve(size_t(t.size()));
    qsizetype pos = 0;
    if (pos < t.size() && t[pos] == u'-') {
        ascii += '-';
        ++pos;
    }
    bool virgola = false;
    bool cifre = false;
    bool interaNonZero = false;
    for (; pos < t.size(); ++pos) {
        const QChar c = t[pos];
        if (Cifra(c)) {
            cifre = true;
            if (!virgola && c != u'0')
                interaNonZero = true;
            ascii += char(c.unicode());
        } else if (c == u',' && !virgola) {
            virgola = true;
            ascii += '.';
        } else {
            return std::nullopt;
        }
    }
    if (!cifre)
        return std::nullopt;

    double valore = 0.0;
    const char* fine = ascii.data() + ascii.size();
    const auto [ptr, ec] = std::from_chars(ascii.data(), fine, valore, std::chars_format::fixed);
    if (ec == std::errc::result_out_of_range) {
        // Too many zeros after the comma is still zero; too many digits before it is no number.
        if (interaNonZero)
            return std::nullopt;
        return ascii.front() == '-' ? -0.0 : 0.0;
    }
    if (ec != std::errc() || ptr != fine)
        return std::nullopt;
    return valore;
}

double ConvertiNumero(const QString& s)
{
    const auto v = LeggiNumero(s);
    if (!v)
        throw ErroreConversione(s);
    return *v;
}

// The general float text: 15 significant digits (the value taken to 18 digits, then rounded
// half up at the 16th), fixed notation from 0,0001 up to below 1E15 in magnitude, exponent
// notation outside ("5E-5", "1,5E15"). The one number-to-text conversion of the program.
QString TestoNumero(double x)
{
    if (std::isnan(x))
        return QStringLiteral("NAN");
    if (std::isinf(x))
        return x < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    if (x == 0.0)
        return QStringLiteral("0");

    char buf[64];
    const auto [fine, ec] = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific, 17);
    const std::string sci(buf, fine);   // "d.ddddddddddddddddde+XX": 18 digits
    const auto e = sci.find('e');
    const std::string diciotto = sci.substr(0, 1) + sci.substr(2, e - 2);
    const char* esp = sci.data() + e + 1;
    if (*esp == '+')
        ++esp;
    int esponente = 0;
    std::from_chars(esp, sci.data() + sci.size(), esponente);

    std::string cifre = diciotto.substr(0, 15);
    if (diciotto[15] >= '5') {
        int k = 14;
        while (k >= 0 && cifre[size_t(k)] == '9')
            cifre[size_t(k--)] = '0';
        if (k >= 0) {
            ++cifre[size_t(k)];
        } else {
            // All nines carried over: one digit more before the point.
            cifre.assign(1, '1');
            ++esponente;
        }
    }
    while (cifre.size() > 1 && cifre.back() == '0')
        cifre.pop_back();

    // E as in 0.d1d2... x 10^E.
    const int e10 = esponente + 1;
    std::string r = x < 0 ? "-" : "";
    if (e10 < -3 || e10 > 15) {
        r += cifre[0];
        if (cifre.size() > 1)
            r += ',' + cifre.substr(1);
        r += 'E' + std::to_string(e10 - 1);
    } else if (e10 >= 1) {
        const size_t intere = size_t(e10);
        if (cifre.size() <= intere)
            r += cifre + std::string(intere - cifre.size(), '0');
        else
            r += cifre.substr(0, intere) + ',' + cifre.substr(intere);
    } else {
        r += "0," + std::string(size_t(-e10), '0') + cifre;
    }
    return QString::fromLatin1(r);
}

std::optional<long double> LeggiNumeroEsteso(const QString& s)
{
    qsizetype inizio = 0, fine = s.size();
    while (inizio < fine && s[inizio] == u' ')
        ++inizio;
    while (fine > inizio && s[fine - 1] == u' ')
        --fine;
    std::string ascii;
    qsizetype pos = inizio;
    if (pos < fine && (s[pos] == u'+' || s[pos] == u'-'))
        ascii += char(s[pos++].unicode());
    bool virgola = false, cifre = false;
    for (; pos < fine; ++pos) {
        const QChar c = s[pos];
        if (Cifra(c)) {
            cifre = true;
            ascii += char(c.unicode());
        } else if (c == u',' && !virgola) {
            virgola = true;
            ascii += '.';
        } else {
            break;
        }
    }
    // A lone comma is zero.
    if (!cifre && !virgola)
        return std::nullopt;
    if (!cifre)
        ascii += '0';
    if (pos < fine && (s[pos] == u'E' || s[pos] == u'e')) {
        ascii += 'e';
        ++pos;
        if (pos < fine && (s[pos] == u'+' || s[pos] == u'-'))
            ascii += char(s[pos++].unicode());
        bool esponente = false;
        for (; pos < fine && Cifra(s[pos]); ++pos) {
            esponente = true;
            ascii += char(s[pos].unicode());
        }
        if (!esponente)
            return std::nullopt;
    }
    if (pos != fine)
        return std::nullopt;
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    const long double v = strtold_l(ascii.c_str(), nullptr, c);
    if (std::isinf(v))
        return std::nullopt;
    return v;
}

QString ArrotondaImporto(const QString& testo, int decimali)
{
    // A value beyond a double (its text read back from the fifteen digits, too) has no amount.
    const std::optional<long double> v = LeggiNumeroEsteso(testo);
    if (!v || !std::isfinite(double(*v)))
        throw ErroreConversione(testo);
    QString r = TestoNumero(Arrotonda(double(*v), decimali));
    if (!r.contains(u','))
        r += QStringLiteral(",00");
    if (r.size() >= 2 && r[r.size() - 2] == u',' && Cifra(r.back()))
        r = Taglia(r) + u'0';
    return r;
}

QString ScriviImporto(double valore, int decimali) { return ArrotondaImporto(TestoNumero(valore), decimali); }

QString TestoImporto(double x, int decimali)
{
    QString t = TestoNumero(Arrotonda(x, decimali));
    const qsizetype virgola = t.indexOf(u',');
    if (virgola < 0)
        t += QStringLiteral(",00");
    else if (virgola == t.size() - 2)
        t += u'0';
    return t;
}

namespace {

// A stored number text as the program reads it back: plain, or in the computed amounts'
// grammar with its exponent ("1,5E15"). Only a finite double is a value.
std::optional<double> ValoreMemorizzato(const QString& testo)
{
    if (const auto v = LeggiNumero(testo))
        return v;
    const std::optional<long double> v = LeggiNumeroEsteso(testo);
    if (!v || !std::isfinite(double(*v)))
        return std::nullopt;
    return double(*v);
}

}  // namespace

bool TaglioAlteraNumero(const QString& testo, int larghezza)
{
    const QString t = Taglia(testo);
    if (t.size() <= larghezza)
        return false;
    const auto intero = ValoreMemorizzato(t);
    const auto tagliato = ValoreMemorizzato(t.left(larghezza));
    return intero && (!tagliato || *tagliato != *intero);
}

QString NormalizzaImportoTesto(const QString& testo, int decimali, const QString& vuoto)
{
    if (Taglia(testo).isEmpty())
        return vuoto;
    const auto v = LeggiNumero(testo);
    if (!v)
        return QStringLiteral("0,00");
    return TestoImporto(*v, decimali);
}

QString NormalizzaImportoDocumentoTesto(const QString& testo, int decimali, const QString& vuoto)
{
    if (Taglia(testo).isEmpty())
        return vuoto;
    const std::optional<long double> v = LeggiNumeroEsteso(testo);
    if (!v || std::isinf(double(*v)))
        return QStringLiteral("0,00");
    return TestoImporto(double(*v), decimali);
}

QString NormalizzaImportoBreveTesto(const QString& testo, const QString& fallito)
{
    if (Taglia(testo).isEmpty())
        return testo;
    const auto v = LeggiNumero(testo);
    if (!v)
        return fallito;
    return TestoNumero(Arrotonda(*v, 4));
}

QString NormalizzaInteroTesto(const QString& testo, const QString& predefinito)
{
    if (Taglia(testo).isEmpty())
        return predefinito;
    const auto v = LeggiNumero(testo);
    if (!v)
        return predefinito;
    return TestoNumero(Arrotonda(*v, 0));
}

namespace {

// Setting the same text again would still move the cursor and drop the undo history.
void Riscrivi(QLineEdit* campo, const QString& nuovo)
{
    if (campo->text() != nuovo)
        campo->setText(nuovo);
}

} // namespace

void NormalizzaImporto(QLineEdit* campo, int decimali, const QString& vuoto)
{
    Riscrivi(campo, NormalizzaImportoTesto(campo->text(), decimali, vuoto));
}

void NormalizzaImportoDocumento(QLineEdit* campo, int decimali, const QString& vuoto)
{
    Riscrivi(campo, NormalizzaImportoDocumentoTesto(campo->text(), decimali, vuoto));
}

void NormalizzaImportoBreve(QLineEdit* campo, const QString& fallito)
{
    Riscrivi(campo, NormalizzaImportoBreveTesto(campo->text(), fallito));
}

void NormalizzaIntero(QLineEdit* campo, const QString& predefinito)
{
    Riscrivi(campo, NormalizzaInteroTesto(campo->text(), predefinito));
}

void ImpostaFormati()
{
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
}
