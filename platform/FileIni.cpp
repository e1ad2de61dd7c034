#include "platform/FileIni.h"

#include "platform/Blocco.h"
#include "platform/Cp1252.h"
#include "platform/FileAtomico.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <vector>

namespace {

const QByteArray kBom("\xEF\xBB\xBF");
const QByteArray kFineRiga("\r\n");

// Each line keeps its own line end, so untouched lines go back to the disk unchanged.
struct Contenuto
{
    QByteArray bom;
    std::vector<QByteArray> righe;
};

enum class Tipo { Altro, Sezione, Chiave };

struct Riga
{
    Tipo tipo = Tipo::Altro;
    QString nome;
    QString valore;
    bool vuota = false;
};

QString Trim(const QString& s)
{
    qsizetype a = 0;
    qsizetype b = s.size();
    while (a < b && s.at(a).unicode() <= 32)
        ++a;
    while (b > a && s.at(b - 1).unicode() <= 32)
        --b;
    return s.mid(a, b - a);
}

bool UgualiSenzaMaiuscole(const QString& a, const QString& b)
{
    if (a.size() != b.size())
        return false;
    const auto piega = [](char16_t c) { return (c >= u'a' && c <= u'z') ? char16_t(c - 32) : c; };
    for (qsizetype i = 0; i < a.size(); ++i)
        if (piega(a.at(i).unicode()) != piega(b.at(i).unicode()))
            return false;
    return true;
}

Riga Analizza(const QByteArray& byte)
{
    Riga r;
    // CR and LF are blanks: the trim takes the line end away whatever its kind.
    const QString t = Trim(DaCp1252(byte));
    r.vuota = t.isEmpty();
    if (r.vuota || t.startsWith(u';'))
        return r;
    if (t.startsWith(u'[')) {
        const qsizetype chiusa = t.indexOf(u']');
        if (chiusa > 0) {
            r.tipo = Tipo::Sezione;
            r.nome = Trim(t.mid(1, chiusa - 1));
        }
        return r;
    }
    const qsizetype uguale = t.indexOf(u'=');
    if (uguale < 0)
        return r;
    r.tipo = Tipo::Chiave;
    r.nome = Trim(t.left(uguale));
    r.valore = Trim(t.mid(uguale + 1));
    return r;
}

Contenuto Dividi(QByteArray dati)
{
    Contenuto c;
    if (dati.startsWith(kBom)) {
        c.bom = kBom;
        dati.remove(0, kBom.size());
    }
    // A line ends in CRLF, LF or a lone CR, as old editors wrote them.
    qsizetype inizio = 0;
    const qsizetype n = dati.size();
    while (inizio < n) {
        qsizetype fine = inizio;
        while (fine < n && dati[fine] != '\r' && dati[fine] != '\n')
            ++fine;
        if (fine < n)
            fine += dati[fine] == '\r' && fine + 1 < n && dati[fine + 1] == '\n' ? 2 : 1;
        c.righe.push_back(dati.mid(inizio, fine - inizio));
        inizio = fine;
    }
    return c;
}

struct Posizione
{
    qsizetype sezione = -1;
    qsizetype chiave = -1;
    qsizetype ultimaPiena = -1; // last non-blank line of the section, where a new key goes
    QString valore;
};

// Only the first section of that name is looked at, and its first key of that name, as Windows does.
Posizione Cerca(const Contenuto& c, const QString& sezione, const QString& chiave)
{
    Posizione p;
    const QString s = Trim(sezione);
    const QString k = Trim(chiave);
    for (qsizetype i = 0; i < qsizetype(c.righe.size()); ++i) {
        const Riga r = Analizza(c.righe[i]);
        if (r.tipo == Tipo::Sezione) {
            if (p.sezione >= 0)
                break;
            if (UgualiSenzaMaiuscole(r.nome, s))
                p.sezione = p.ultimaPiena = i;
            continue;
        }
        if (p.sezione < 0)
            continue;
        if (!r.vuota)
            p.ultimaPiena = i;
        if (r.tipo == Tipo::Chiave && p.chiave < 0 && UgualiSenzaMaiuscole(r.nome, k)) {
            p.chiave = i;
            p.valore = r.valore;
        }
    }
    return p;
}

QString TogliVirgolette(const QString& v)
{
    if (v.size() >= 2 && (v.front() == u'"' || v.front() == u'\'') && v.back() == v.front())
        return v.mid(1, v.size() - 2);
    return v;
}

void ChiudiRiga(QByteArray& riga)
{
    if (!riga.endsWith('\n') && !riga.endsWith('\r'))
        riga += kFineRiga;
}

[[noreturn]] void Errore(const char* cosa, const QString& percorso, const QString& motivo)
{
    throw ErroreFile(QStringLiteral("Impossibile %1 il file \"%2\": %3")
                         .arg(QLatin1String(cosa), percorso, motivo)
                         .toStdString());
}

// A value stays on its own line whatever it holds (a record made elsewhere, a damaged file):
// a line break inside it would add sections or keys of the value's own making.
QString SuUnaRiga(QString valore)
{
    for (QChar& c : valore)
        if (c == u'\r' || c == u'\n')
            c = u' ';
    return valore;
}

bool HaFineRiga(const QString& testo)
{
    return testo.contains(u'\r') || testo.contains(u'\n');
}

// Section and key names are the program's own: one that would not read back as itself is refused
// before the file is touched.
bool NomeScrivibile(const QString& sezione, const QString& chiave)
{
    const QString s = Trim(sezione), k = Trim(chiave);
    return !s.isEmpty() && !HaFineRiga(s) && !s.contains(u']') && !k.isEmpty() && !HaFineRiga(k) &&
           !k.contains(u'=') && !k.startsWith(u'[') && !k.startsWith(u';');
}

// The file's bytes; none for a missing file. One that is there and cannot be read throws.
QByteArray LeggiTutto(const QString& percorso)
{
    QFile f(percorso);
    if (!f.open(QIODevice::ReadOnly)) {
        if (!f.exists())
            return {};
        Errore("leggere", percorso, f.errorString());
    }
    QByteArray dati = f.readAll();
    if (f.error() != QFileDevice::NoError)
        Errore("leggere", percorso, f.errorString());
    return dati;
}

// The companion file whose lock the writers of `percorso` take in turn; the INI file itself
// cannot carry it, as every write replaces it with a new file.
QString PercorsoBlocco(const QString& percorso)
{
    const QFileInfo info(percorso);
    return info.dir().filePath(u'.' + info.fileName() + QStringLiteral(".lock"));
}

} // namespace

FileIni::FileIni(const QString& percorso)
    : m_percorso(percorso)
{
}

const QString& FileIni::Percorso() const
{
    return m_percorso;
}

QString FileIni::LeggiStringa(const QString& sezione, const QString& chiave, const QString& predefinito) const
{
    try {
        return LeggiStringaVerificata(sezione, chiave, predefinito);
    } catch (const ErroreFile&) {
        return predefinito;
    }
}

QString FileIni::LeggiStringaVerificata(const QString& sezione, const QString& chiave,
                                        const QString& predefinito) const
{
    const Posizione p = Cerca(Dividi(LeggiTutto(m_percorso)), sezione, chiave);
    return p.chiave < 0 ? predefinito : TogliVirgolette(p.valore);
}

void FileIni::ScriviStringa(const QString& sezione, const QString& chiave, const QString& valore)
{
    ScriviStringhe(sezione, {{chiave, valore}});
}

void FileIni::ScriviStringhe(const QString& sezione, const std::vector<std::pair<QString, QString>>& valori)
{
    for (const auto& [chiave, valore] : valori)
        if (!NomeScrivibile(sezione, chiave))
            Errore("scrivere", m_percorso, QStringLiteral("nome non valido [%1] %2").arg(sezione, chiave));

    QFile fileBlocco(PercorsoBlocco(m_percorso));
    if (!fileBlocco.open(QIODevice::ReadWrite))
        Errore("scrivere", m_percorso, fileBlocco.errorString());
    const BloccoFile blocco(fileBlocco);

    // A file that is there but cannot be read must not be replaced by a file of these keys alone.
    Contenuto c = Dividi(LeggiTutto(m_percorso));
    for (const auto& [chiave, valore] : valori) {
        const QByteArray nuova = ACp1252(chiave + u'=' + SuUnaRiga(valore)) + kFineRiga;
        const Posizione p = Cerca(c, sezione, chiave);
        if (p.chiave >= 0) {
            c.righe[p.chiave] = nuova;
        } else if (p.sezione >= 0) {
            ChiudiRiga(c.righe[p.ultimaPiena]);
            c.righe.insert(c.righe.begin() + p.ultimaPiena + 1, nuova);
        } else {
            if (!c.righe.empty()) {
                ChiudiRiga(c.righe.back());
                if (!Analizza(c.righe.back()).vuota)
                    c.righe.push_back(kFineRiga);
            }
            c.righe.push_back(ACp1252(u'[' + sezione + u']') + kFineRiga);
            c.righe.push_back(nuova);
        }
    }

    QByteArray dati = c.bom;
    for (const QByteArray& r : c.righe)
        dati += r;

    ScriviFileAtomico(m_percorso, dati);
}
