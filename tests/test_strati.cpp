// The layers of the program and the direction of their arrows: a file may include only
// files of its own layer and of the layers below. Every #include "..." of the program's
// folders is read and checked, so an arrow running back up fails the build's tests.
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <QTextStream>
#include <gtest/gtest.h>

#include <optional>

namespace {

// A folder ("archives/") or, inside shell/, one file pair ("shell/Avvio" for Avvio.h and
// Avvio.cpp), with its layer. A file may include the files of its own layer and of lower
// levels. The document modules share a level but are layers of their own: they read the
// archives and never each other.
struct Strato {
    const char* percorso;
    int livello;
    const char* nome;
};

const Strato kStrati[] = {
    {"platform/", 1, "platform"},
    {"common/", 2, "common"},
    // shell/ holds two layers: its services, which every window may use...
    {"shell/AliquoteIva", 3, "shell services"},
    {"shell/Numerazione", 3, "shell services"},
    {"shell/Logo", 3, "shell services"},
    {"shell/ControlliCodici", 3, "shell services"},
    {"shell/ControlloFiscale", 3, "shell services"},
    {"shell/Carta", 3, "shell services"},
    {"shell/CodFisc", 3, "shell services"},
    {"shell/Iban", 3, "shell services"},
    {"shell/PartitaIva", 3, "shell services"},
    {"shell/Calendario", 3, "shell services"},
    {"shell/Crypt", 3, "shell services"},
    {"shell/Contatti", 3, "shell services"},
    {"archives/", 4, "archives"},
    {"sales/", 5, "sales"},
    {"ddt/", 5, "ddt"},
    {"schedule/", 5, "schedule"},
    {"calls/", 5, "calls"},
    {"catalogue/", 5, "catalogue"},
    // ...and, on top and alone, the composition: the only code that knows every window.
    {"shell/Istanze", 6, "composition"},
    {"shell/Avvio", 6, "composition"},
    {"shell/Password", 6, "composition"},
    {"shell/CambiaPassword", 6, "composition"},
    {"shell/Manuale", 6, "composition"},
    {"shell/Info", 6, "composition"},
    {"shell/Splash", 6, "composition"},
    {"shell/MenuRiepilogo", 6, "composition"},
    {"shell/Riepilogo", 6, "composition"},
    {"app/", 6, "composition"},
};

// The folders whose files are checked.
const char* const kCartelle[] = {"platform", "common", "shell",     "archives", "sales", "ddt",
                                 "schedule", "calls",  "catalogue", "reports",  "app"};

// The layer of a path relative to the source folder; nothing when no rule covers it.
const Strato* StratoDi(const QString& percorso)
{
    const QString senzaEstensione = percorso.left(percorso.lastIndexOf(QLatin1Char('.')));
    for (const Strato& s : kStrati) {
        const QLatin1String regola(s.percorso);
        if (regola.endsWith(QLatin1Char('/')) ? percorso.startsWith(regola) : senzaEstensione == regola)
            return &s;
    }
    return nullptr;
}

// What is wrong with `file` including `incluso` at line `riga`; nothing when the arrow
// points down or stays in its layer.
std::optional<QString> Difetto(const QString& file, int riga, const QString& incluso)
{
    const QString dove = file + QLatin1Char(':') + QString::number(riga) + QStringLiteral(": ");
    const Strato* da = StratoDi(file);
    const Strato* a = StratoDi(incluso);
    if (!da)
        return dove + QStringLiteral("no layer rule covers ") + file;
    if (!a)
        return dove + QStringLiteral("includes ") + incluso + QStringLiteral(", which no layer rule covers");
    if (QLatin1String(da->nome) == QLatin1String(a->nome) || a->livello < da->livello)
        return std::nullopt;
    return dove + QStringLiteral("includes ") + incluso + QStringLiteral(": ") + QLatin1String(da->nome) +
           QStringLiteral(" (layer %1) must not know ").arg(da->livello) + QLatin1String(a->nome) +
           QStringLiteral(" (layer %1)").arg(a->livello);
}

// Every fault of the source folder, one line each.
QStringList DifettiDelleCartelle(const QString& radice)
{
    static const QRegularExpression inclusione(QStringLiteral(R"re(^\s*#\s*include\s*"([^"]+)")re"));
    QStringList difetti;
    for (const char* cartella : kCartelle) {
        QDirIterator it(radice + QLatin1Char('/') + QLatin1String(cartella),
                        {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString percorso = it.next();
            const QString file = percorso.mid(radice.size() + 1);
            if (!StratoDi(file)) {
                difetti << file + QStringLiteral(": no layer rule covers this file");
                continue;
            }
            QFile f(percorso);
            if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
                difetti << file + QStringLiteral(": cannot be read");
                continue;
            }
            QTextStream testo(&f);
            for (int riga = 1; !testo.atEnd(); ++riga) {
                const auto m = inclusione.match(testo.readLine());
                // The moc output a file includes for itself is built, not written.
                if (!m.hasMatch() || m.captured(1).endsWith(QLatin1String(".moc")))
                    continue;
                if (const auto d = Difetto(file, riga, m.captured(1)))
                    difetti << *d;
            }
        }
    }
    return difetti;
}

}  // namespace

TEST(Strati, EveryIncludeOfTheProgramPointsDownOrStaysInItsLayer)
{
    const QString radice = QStringLiteral(CARTELLA_SORGENTI);
    ASSERT_TRUE(QFileInfo::exists(radice + QStringLiteral("/platform/Finestre.h"))) << radice.toStdString();
    const QStringList difetti = DifettiDelleCartelle(radice);
    EXPECT_TRUE(difetti.isEmpty()) << difetti.join(QLatin1Char('\n')).toStdString();
}

TEST(Strati, EachPathBelongsToTheLayerOfItsRuleAndAnUncoveredPathToNone)
{
    const struct {
        const char* percorso;
        const char* strato;   // nullptr: no rule covers it
    } casi[] = {
        {"platform/Nuovo.cpp", "platform"},
        {"common/sotto/Nuovo.h", "common"},
        {"shell/Calendario.cpp", "shell services"},
        {"shell/Calendario.h", "shell services"},
        {"shell/Avvio.cpp", "composition"},
        {"shell/Nuovo.cpp", nullptr},
        {"shell/CalendarioNuovo.h", nullptr},
        {"shell/sotto/Avvio.h", nullptr},
        {"archives/Nuovo.h", "archives"},
        {"catalogue/Nuovo.cpp", "catalogue"},
        {"app/nuovo.cpp", "composition"},
        {"tests/test_nuovo.cpp", nullptr},
        {"Nuovo.h", nullptr},
        {"platformNuovo/X.h", nullptr},
    };
    for (const auto& c : casi) {
        const Strato* s = StratoDi(QLatin1String(c.percorso));
        EXPECT_EQ(s ? s->nome : "(none)", std::string(c.strato ? c.strato : "(none)")) << c.percorso;
    }
}

TEST(Strati, AnArrowMayPointOnlyDownOrWithinItsOwnLayer)
{
    const struct {
        const char* file;
        const char* incluso;
        const char* difetto;   // nullptr: allowed; else the text the fault names
    } casi[] = {
        {"common/A.cpp", "platform/B.h", nullptr},
        {"common/A.cpp", "common/B.h", nullptr},
        {"shell/Carta.cpp", "shell/ControlliCodici.h", nullptr},
        {"archives/A.cpp", "shell/Calendario.h", nullptr},
        {"sales/A.cpp", "archives/B.h", nullptr},
        {"shell/Istanze.cpp", "catalogue/B.h", nullptr},
        {"app/main.cpp", "shell/Istanze.h", nullptr},
        {"platform/A.cpp", "common/B.h", "platform (layer 1) must not know common (layer 2)"},
        {"common/A.cpp", "shell/Istanze.h", "common (layer 2) must not know composition (layer 6)"},
        {"common/A.h", "shell/Calendario.h", "common (layer 2) must not know shell services (layer 3)"},
        {"shell/Calendario.cpp", "ddt/DDT.h", "shell services (layer 3) must not know ddt (layer 5)"},
        {"archives/A.cpp", "catalogue/B.h", "archives (layer 4) must not know catalogue (layer 5)"},
        {"archives/A.cpp", "shell/Istanze.h", "archives (layer 4) must not know composition (layer 6)"},
        {"sales/A.cpp", "ddt/B.h", "sales (layer 5) must not know ddt (layer 5)"},
        {"catalogue/A.cpp", "shell/Avvio.h", "catalogue (layer 5) must not know composition (layer 6)"},
        {"archives/A.cpp", "shell/Nuovo.h", "includes shell/Nuovo.h, which no layer rule covers"},
        {"shell/Nuovo.cpp", "platform/B.h", "no layer rule covers shell/Nuovo.cpp"},
    };
    for (const auto& c : casi) {
        const auto d = Difetto(QLatin1String(c.file), 7, QLatin1String(c.incluso));
        if (!c.difetto) {
            EXPECT_FALSE(d) << c.file << " -> " << c.incluso << ": " << d.value_or(QString()).toStdString();
            continue;
        }
        ASSERT_TRUE(d) << c.file << " -> " << c.incluso;
        EXPECT_TRUE(d->startsWith(QLatin1String(c.file) + QStringLiteral(":7: "))) << d->toStdString();
        EXPECT_TRUE(d->contains(QLatin1String(c.difetto))) << d->toStdString();
    }
}
