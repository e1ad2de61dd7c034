// Reading a template. The format, as reports/*.rep are written:
//
//   # a comment line
//   [Report]                 name of the report (title of the print job)
//   nome = Scheda informativa
//
//   [Page1]                  the page
//   tipo = pagina
//   formato = A4
//   orientamento = verticale | orizzontale
//   margini = 10             or left; top; right; bottom
//
//   [MasterData]             a band: tipo = titolo | dati | piede
//   tipo = dati
//   altezza = 28
//   divisibile = si          the band may run on over the following pages
//
//   [txtTitolo]              an object: tipo = testo | immagine | linea | rettangolo
//   tipo = testo
//   banda = ReportTitle      only on a page with bands
//   posizione = 23; 3; 165; 9                       left; top; width; height
//   carattere = Arial; 16; grassetto; corsivo
//   colore = #FFFFFF         text and line colour; the border of a rectangle is `bordo`
//   sfondo = #FF8C00         or nessuno
//   allineamento = centro; centro                   sinistra | centro | destra; alto | centro | basso
//   interlinea = 3.392509    from the top of one line to the next
//   espressioni = si         "[DATE]" becomes the print date
//   testo = Titolo Scheda    between double quotes when its blanks at either end count
//   immagine = immagini/cartella.svg                a picture, from the template's folder
//   spessore = 0.26          lines and borders
//
//   ripeti = 24              the object 24 times, each `passo` mm below the one before;
//   passo = 10               in the name {nn} is the number on two digits, in the text {n} and {nn}
//
// Measures are millimetres, decimals with a point. Unknown sections or keys are errors.
#include "platform/Report.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <algorithm>
#include <map>
#include <stdexcept>

namespace {

// Reads a report template into a Report in two passes. Dividi first splits the UTF-8 text into
// sections of keys and values, each value tagged with its line. Leggi then sends each section, by
// its tipo, to LeggiPagina, LeggiBanda or LeggiOggetti, once Consenti has rejected any key that
// tipo does not allow. Every problem throws std::runtime_error through Errore, naming the file
// and, when known, the line. Objects are matched to bands only after all sections are read, so a
// band may follow the objects that name it. Valore holds one value's text and the line it came
// from.
struct Valore {
    QString testo;
    int riga = 0;
};

// The name is the header without brackets and riga is the header's line. Keys sit in a std::map
// ordered by name, so when a section has two unknown keys, Consenti reports the alphabetically
// first rather than the first in the file.
struct Sezione {
    QString nome;
    int riga = 0;
    std::map<QString, Valore> chiavi;
};

// Keys common to the four object types; each entry of kChiaviPerTipo below adds its own.
const QStringList kChiaviOggetto{"tipo", "banda", "posizione", "ripeti", "passo"};
// Both the keys allowed for each tipo and the set of valid tipo values: a tipo missing from this
// map fails in Leggi as unknown. The [Report] section is handled apart and never looked up here.
const std::map<QString, QStringList> kChiaviPerTipo{
    {"pagina", {"tipo", "formato", "orientamento", "margini"}},
    {"titolo", {"tipo", "altezza", "divisibile"}},
    {"dati", {"tipo", "altezza", "divisibile"}},
    {"piede", {"tipo", "altezza", "divisibile"}},
    {"testo", kChiaviOggetto + QStringList{"carattere", "colore", "sfondo", "allineamento", "interlinea",
                                           "espressioni", "testo"}},
    {"immagine", kChiaviOggetto + QStringList{"immagine"}},
    {"linea", kChiaviOggetto + QStringList{"colore", "spessore"}},
    {"rettangolo", kChiaviOggetto + QStringList{"bordo", "sfondo", "spessore"}},
};

}  // namespace

// Holds the sections and the object lines between calls, so each reader is meant for one Leggi;
// Report::Carica builds a fresh one for every load.
class LettoreModello {
public:
    explicit LettoreModello(const QString& risorsa) : m_risorsa(risorsa) {}

    Report Leggi()
    {
        QFile f(m_risorsa);
        if (!f.open(QIODevice::ReadOnly))
            throw std::runtime_error(QStringLiteral("Modello di stampa non trovato: %1").arg(m_risorsa).toStdString());
        // The whole file is decoded as UTF-8 before any parsing, so the sections are complete
        // before the first is interpreted.
        Dividi(QStringDecoder(QStringDecoder::Utf8).decode(f.readAll()));

        Report r;
        for (const Sezione& s : m_sezioni) {
            // A later [Report] section would simply replace the name; its only allowed key is
            // nome, and it needs no tipo.
            if (s.nome == QLatin1String("Report")) {
                Consenti(s, {"nome"});
                r.m_nome = Chiave(s, "nome").testo;
                continue;
            }
            // Chiave throws when the key is absent, so every section other than [Report] must
            // carry a tipo.
            const Valore tipo = Chiave(s, "tipo");
            const auto ammesse = kChiaviPerTipo.find(tipo.testo);
            if (ammesse == kChiaviPerTipo.end())
                Errore(tipo.riga, "tipo sconosciuto \"" + tipo.testo + "\"");
            // The keys are checked before the section is read, so a misspelt key fails even when
            // it would only have been ignored.
            Consenti(s, ammesse->second);
            if (tipo.testo == QLatin1String("pagina"))
                LeggiPagina(r, s);
            else if (tipo.testo == QLatin1String("titolo") || tipo.testo == QLatin1String("dati") ||
                     tipo.testo == QLatin1String("piede"))
                LeggiBanda(r, s, tipo.testo);
            else
                LeggiOggetti(r, s, tipo.testo);
        }
        // Passing 0 as the line makes the message name only the file, since no single line is at
        // fault.
        if (r.m_pagina.isEmpty())
            Errore(0, "manca la pagina");
        // Runs after every section is read, so an object may name a band defined further down the
        // file.
        Verifica(r);
        // The sort is stable, so bands of the same type keep the order they had in the file.
        std::stable_sort(r.m_bande.begin(), r.m_bande.end(),
                         [](const BandaReport& a, const BandaReport& b) { return a.Tipo() < b.Tipo(); });
        return r;
    }

private:
    // With riga 0 or less the message gives the file alone, otherwise file and line; the return
    // type is noreturn, so callers such as SiNo need no value after calling it.
    [[noreturn]] void Errore(int riga, const QString& cosa) const
    {
        const QString dove = riga > 0 ? QStringLiteral("%1, riga %2").arg(m_risorsa).arg(riga) : m_risorsa;
        throw std::runtime_error(QStringLiteral("Modello di stampa %1: %2").arg(dove, cosa).toStdString());
    }

    void Dividi(const QString& testo)
    {
        // A carriage return left by Windows line ends is removed by trimmed() below, and n counts
        // every line, comments and blanks included, so messages match an editor's numbering.
        const QStringList righe = testo.split(QLatin1Char('\n'));
        for (int i = 0; i < righe.size(); ++i) {
            const QString riga = righe[i].trimmed();
            const int n = i + 1;
            if (riga.isEmpty() || riga.startsWith(QLatin1Char('#')))
                continue;
            if (riga.startsWith(QLatin1Char('[')) && riga.endsWith(QLatin1Char(']'))) {
                // The header must fill the trimmed line; blanks inside the brackets are dropped,
                // so "[ Page1 ]" gives the name Page1.
                m_sezioni.push_back({riga.mid(1, riga.size() - 2).trimmed(), n, {}});
                continue;
            }
            const int uguale = riga.indexOf(QLatin1Char('='));
            // indexOf returns -1 when there is no '=' and 0 when the key is empty; both fail, as
            // does a key line before any section header.
            if (uguale <= 0 || m_sezioni.empty())
                Errore(n, "riga non riconosciuta");
            const QString chiave = riga.left(uguale).trimmed();
            QString valore = riga.mid(uguale + 1).trimmed();
            // Quotes are stripped only after trimming and only in pairs, so testo = " Titolo "
            // keeps its two blanks while a lone quote stays as it is.
            if (valore.size() >= 2 && valore.startsWith(QLatin1Char('"')) && valore.endsWith(QLatin1Char('"')))
                valore = valore.mid(1, valore.size() - 2);
            // emplace leaves the map unchanged and returns false when the key is already present,
            // which turns a repeated key in one section into an error.
            if (!m_sezioni.back().chiavi.emplace(chiave, Valore{valore, n}).second)
                Errore(n, "chiave ripetuta \"" + chiave + "\"");
        }
    }

    // Only rejects keys outside the list; whether a key is required is decided separately, by
    // Chiave or Facoltativa.
    void Consenti(const Sezione& s, const QStringList& ammesse) const
    {
        for (const auto& [chiave, valore] : s.chiavi)
            if (!ammesse.contains(chiave))
                Errore(valore.riga, "chiave sconosciuta \"" + chiave + "\"");
    }

    // For a required key: throws at the section's header line when absent and returns a copy of
    // the value otherwise.
    Valore Chiave(const Sezione& s, const char* chiave) const
    {
        const auto it = s.chiavi.find(QString::fromLatin1(chiave));
        if (it == s.chiavi.end())
            Errore(s.riga, QStringLiteral("[%1] senza \"%2\"").arg(s.nome, QLatin1String(chiave)));
        return it->second;
    }

    // For an optional key: the pointer is null when absent and points into the section's map, so
    // it is valid only while that section lives.
    static const Valore* Facoltativa(const Sezione& s, const char* chiave)
    {
        const auto it = s.chiavi.find(QString::fromLatin1(chiave));
        return it == s.chiavi.end() ? nullptr : &it->second;
    }

    // Each ';' part is trimmed and parsed; an empty value gives one empty part and fails as an
    // invalid number. The count is checked last: "10; 5" with limits 1 to 4 gives [10, 5].
    QList<double> Numeri(const Valore& v, int minimo, int massimo) const
    {
        QList<double> r;
        for (const QString& parte : v.testo.split(QLatin1Char(';'))) {
            bool ok = false;
            r << parte.trimmed().toDouble(&ok);
            if (!ok)
                Errore(v.riga, "numero non valido \"" + parte.trimmed() + "\"");
        }
        if (r.size() < minimo || r.size() > massimo)
            Errore(v.riga, "numero di valori errato");
        return r;
    }

    // Exactly one number, so "10; 5" fails with the wrong-count message.
    double Numero(const Valore& v) const { return Numeri(v, 1, 1).front(); }

    // Only the exact lowercase words match; "Si" or "sì" fail.
    bool SiNo(const Valore& v) const
    {
        if (v.testo == QLatin1String("si"))
            return true;
        if (v.testo == QLatin1String("no"))
            return false;
        Errore(v.riga, "atteso si o no");
    }

    QColor Colore(const Valore& v) const
    {
        // "nessuno" yields an invalid QColor, which Disegna and DisegnaTesto treat as nothing to
        // paint.
        if (v.testo == QLatin1String("nessuno"))
            return QColor();
        const QColor c = QColor::fromString(v.testo);
        if (!c.isValid())
            Errore(v.riga, "colore non valido \"" + v.testo + "\"");
        return c;
    }

    void LeggiPagina(Report& r, const Sezione& s) const
    {
        // A second section with tipo = pagina fails here, since the first already set m_pagina.
        if (!r.m_pagina.isEmpty())
            Errore(s.riga, "una sola pagina per modello");
        r.m_pagina = s.nome;
        const Valore formato = Chiave(s, "formato");
        // A4 is the only size accepted.
        if (formato.testo != QLatin1String("A4"))
            Errore(formato.riga, "formato sconosciuto \"" + formato.testo + "\"");
        r.m_formato = QPageSize(QPageSize::A4);
        const Valore orientamento = Chiave(s, "orientamento");
        if (orientamento.testo == QLatin1String("verticale"))
            r.m_orientamento = Orientamento::Verticale;
        else if (orientamento.testo == QLatin1String("orizzontale"))
            r.m_orientamento = Orientamento::Orizzontale;
        else
            Errore(orientamento.riga, "orientamento sconosciuto \"" + orientamento.testo + "\"");
        const QList<double> m = Numeri(Chiave(s, "margini"), 1, 4);
        // One value sets all four sides; with two or three, QList::value gives 0 for the missing
        // ones, so "10; 5" becomes left 10, top 5, right 0, bottom 0.
        r.m_margini = m.size() == 1 ? QMarginsF(m[0], m[0], m[0], m[0]) : QMarginsF(m.value(0), m.value(1),
                                                                                     m.value(2), m.value(3));
    }

    void LeggiBanda(Report& r, const Sezione& s, const QString& tipo) const
    {
        // The caller passes only titolo, dati or piede, so anything other than the first two is
        // piede.
        const TipoBanda t = tipo == QLatin1String("titolo") ? TipoBanda::Titolo
                            : tipo == QLatin1String("dati") ? TipoBanda::Dati
                                                            : TipoBanda::Piede;
        const Valore* divisibile = Facoltativa(s, "divisibile");
        // altezza is required; divisibile is false when absent and must be si or no when present.
        r.m_bande.emplace_back(s.nome, t, Numero(Chiave(s, "altezza")), divisibile && SiNo(*divisibile));
    }

    // Not const because it appends to m_righeOggetti alongside each object it creates.
    void LeggiOggetti(Report& r, const Sezione& s, const QString& tipo)
    {
        AspettoReport a;
        // Arial at 10 points unless the section gives carattere.
        a.carattere = QFont(QStringLiteral("Arial"));
        a.carattere.setPointSizeF(10);
        if (const Valore* v = Facoltativa(s, "carattere")) {
            const QStringList parti = v->testo.split(QLatin1Char(';'));
            // Needs at least a name and a positive size; "Arial; 16; grassetto" gives a bold
            // 16-point Arial, and every part after the size must be a known style.
            bool ok = parti.size() >= 2;
            const double punti = ok ? parti[1].trimmed().toDouble(&ok) : 0;
            if (!ok || punti <= 0)
                Errore(v->riga, "carattere: nome; punti; grassetto; corsivo");
            a.carattere = QFont(parti[0].trimmed());
            a.carattere.setPointSizeF(punti);
            for (int i = 2; i < parti.size(); ++i) {
                const QString stile = parti[i].trimmed();
                if (stile == QLatin1String("grassetto"))
                    a.carattere.setBold(true);
                else if (stile == QLatin1String("corsivo"))
                    a.carattere.setItalic(true);
                else
                    Errore(v->riga, "stile sconosciuto \"" + stile + "\"");
            }
        }
        if (const Valore* v = Facoltativa(s, "colore"))
            a.colore = Colore(*v);
        // The border shares the colore field; rettangolo allows only bordo and the other types
        // only colore, so the two never meet in one section.
        if (const Valore* v = Facoltativa(s, "bordo"))
            a.colore = Colore(*v);
        if (const Valore* v = Facoltativa(s, "sfondo"))
            a.sfondo = Colore(*v);
        if (const Valore* v = Facoltativa(s, "allineamento"))
            a.allineamento = Allineamento(*v);
        if (const Valore* v = Facoltativa(s, "interlinea"))
            a.interlinea = Numero(*v);
        if (const Valore* v = Facoltativa(s, "spessore"))
            a.spessore = Numero(*v);
        if (const Valore* v = Facoltativa(s, "espressioni"))
            a.espressioni = SiNo(*v);

        // Exactly four numbers: left, top, width, height.
        const QList<double> p = Numeri(Chiave(s, "posizione"), 4, 4);
        const QRectF posizione(p[0], p[1], p[2], p[3]);
        const Valore* banda = Facoltativa(s, "banda");

        int volte = 1;
        double passo = 0;
        if (const Valore* v = Facoltativa(s, "ripeti")) {
            // int() truncates, so ripeti = 2.7 repeats twice. passo becomes required, and {nn} in
            // the name keeps the copies' names distinct.
            volte = int(Numero(*v));
            passo = Numero(Chiave(s, "passo"));
            if (volte < 1 || !s.nome.contains(QLatin1String("{nn}")))
                Errore(v->riga, "un oggetto ripetuto porta {nn} nel nome");
        }
        for (int k = 1; k <= volte; ++k) {
            // With a single copy the text is left untouched, so a non-repeated object keeps any
            // {nn} literally. For k = 3, {nn} becomes "03" and {n} becomes "3".
            const auto numera = [&](QString t) {
                if (volte == 1)
                    return t;
                return t.replace(QLatin1String("{nn}"), QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0')))
                    .replace(QLatin1String("{n}"), QString::number(k));
            };
            const QString nome = numera(s.nome);
            // Each copy moves down by passo for every copy before it: top 3 with passo 10 puts the
            // third copy at top 23.
            const QRectF qui = posizione.translated(0, passo * (k - 1));
            const QString nomeBanda = banda ? banda->testo : QString();
            std::unique_ptr<OggettoReport> o;
            if (tipo == QLatin1String("testo")) {
                auto t = std::make_unique<TestoReport>(TipoOggetto::Testo, nome, nomeBanda, qui, a);
                if (const Valore* v = Facoltativa(s, "testo"))
                    t->ImpostaTesto(numera(v->testo));
                o = std::move(t);
            } else if (tipo == QLatin1String("immagine")) {
                auto i = std::make_unique<ImmagineReport>(TipoOggetto::Immagine, nome, nomeBanda, qui, a);
                const Valore v = Chiave(s, "immagine");
                // The picture path is relative to the folder of the template file, and its
                // existence is checked at load time rather than when printing.
                const QString file = QFileInfo(m_risorsa).path() + QLatin1Char('/') + v.testo;
                if (!QFile::exists(file))
                    Errore(v.riga, "immagine non trovata \"" + file + "\"");
                i->ImpostaRisorsa(file);
                o = std::move(i);
            } else {
                // tipo was validated against kChiaviPerTipo, so here it can only be linea or
                // rettangolo.
                o = std::make_unique<OggettoReport>(
                    tipo == QLatin1String("linea") ? TipoOggetto::Linea : TipoOggetto::Rettangolo, nome,
                    nomeBanda, qui, a);
            }
            // Names are unique across the whole template, repeated copies included; the error
            // points at the section header of the newcomer.
            for (const auto& altro : r.m_oggetti)
                if (altro->Nome() == nome)
                    Errore(s.riga, "nome ripetuto \"" + nome + "\"");
            r.m_oggetti.push_back(std::move(o));
            // Kept index for index with r.m_oggetti, so Verifica can report the line of the object
            // at the same position.
            m_righeOggetti.push_back(s.riga);
        }
    }

    // The horizontal part is required and the vertical one defaults to alto, so "centro" gives
    // AlignHCenter | AlignTop; a third part fails only after the first two parsed.
    Qt::Alignment Allineamento(const Valore& v) const
    {
        const QStringList parti = v.testo.split(QLatin1Char(';'));
        const QString o = parti[0].trimmed();
        const QString ve = parti.size() > 1 ? parti[1].trimmed() : QStringLiteral("alto");
        Qt::Alignment a;
        if (o == QLatin1String("sinistra"))
            a = Qt::AlignLeft;
        else if (o == QLatin1String("centro"))
            a = Qt::AlignHCenter;
        else if (o == QLatin1String("destra"))
            a = Qt::AlignRight;
        else
            Errore(v.riga, "allineamento sconosciuto \"" + o + "\"");
        if (ve == QLatin1String("alto"))
            a |= Qt::AlignTop;
        else if (ve == QLatin1String("centro"))
            a |= Qt::AlignVCenter;
        else if (ve == QLatin1String("basso"))
            a |= Qt::AlignBottom;
        else
            Errore(v.riga, "allineamento sconosciuto \"" + ve + "\"");
        if (parti.size() > 2)
            Errore(v.riga, "allineamento: orizzontale; verticale");
        return a;
    }

    // A page holds its objects directly or only through its bands.
    void Verifica(const Report& r) const
    {
        // With no bands any banda key is an error; with bands every object, one without a banda
        // key included, must name a band that exists.
        for (size_t i = 0; i < r.m_oggetti.size(); ++i) {
            const QString& banda = r.m_oggetti[i]->Banda();
            const bool trovata = std::any_of(r.m_bande.begin(), r.m_bande.end(),
                                             [&](const BandaReport& b) { return b.Nome() == banda; });
            if (r.m_bande.empty() && !banda.isEmpty())
                Errore(m_righeOggetti[i], "banda \"" + banda + "\" su una pagina senza bande");
            if (!r.m_bande.empty() && !trovata)
                Errore(m_righeOggetti[i], "\"" + r.m_oggetti[i]->Nome() + "\" fuori da una banda nota");
        }
    }

    QString m_risorsa;
    std::vector<Sezione> m_sezioni;
    std::vector<int> m_righeOggetti;  // the section line of each object, for the messages
};

// A fresh reader per call, so no sections or lines carry over between loads.
Report Report::Carica(const QString& risorsa) { return LettoreModello(risorsa).Leggi(); }
