#include "Banco.h"

#include "common/Testo.h"
#include "platform/Messaggi.h"
#include "platform/Traduzioni.h"

#include <QLocale>

namespace {

// Each kind of box once; a confirmation takes the prepared answer.
std::vector<seam::Box> OgniBox()
{
    seam::Boxes().clear();
    seam::PreparaRisposta(true);
    ChiediConferma(QStringLiteral("c"));
    MostraAvviso(QStringLiteral("a"), TipoAvviso::Avviso);
    MostraAvviso(QStringLiteral("e"), TipoAvviso::Errore);
    MostraAvviso(QStringLiteral("i"), TipoAvviso::Informazione);
    MostraMessaggio(QStringLiteral("m"));
    return seam::Boxes();
}

std::string Testi(const QStringList& l) { return l.join(QLatin1Char('|')).toStdString(); }

}  // namespace

class Messaggi : public Banco {};

// The standard buttons follow the desktop's language; the titles stay the program's own.
TEST_F(Messaggi, StandardButtonsSpeakTheDesktopsLanguage)
{
    struct Caso {
        QLocale lingua;
        QStringList siNo, okAnnulla;
    };
    // English last: a translator given up must leave no trace.
    const Caso casi[] = {
        {QLocale(QLocale::Italian, QLocale::Italy), {"Sì", "No"}, {"OK", "Annulla"}},
        {QLocale(QLocale::German, QLocale::Germany), {"Ja", "Nein"}, {"OK", "Abbrechen"}},
        {QLocale(QLocale::English, QLocale::UnitedStates), {"Yes", "No"}, {"OK", "Cancel"}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.lingua.name().toStdString());
        const auto traduzioni = InstallaTraduzioniQt(c.lingua);
        if (c.lingua.language() != QLocale::English)
            ASSERT_NE(traduzioni, nullptr) << "Qt's translations are not installed";
        const auto boxes = OgniBox();
        ASSERT_EQ(boxes.size(), 5u);
        EXPECT_EQ(Testi(boxes[0].pulsanti), Testi(c.siNo));
        for (size_t i = 1; i < 4; ++i)
            EXPECT_EQ(Testi(boxes[i].pulsanti), Testi(c.okAnnulla)) << boxes[i].titolo.toStdString();
        EXPECT_EQ(Testi(boxes[4].pulsanti), "OK");
        const char* titoli[] = {"Confirm", "Warning", "Error", "Information"};
        for (size_t i = 0; i < 4; ++i)
            EXPECT_EQ(boxes[i].titoloFinestra, titoli[i]);
    }
}

// Qt shows an empty window title as the program's name: the plain box carries a blank instead.
TEST_F(Messaggi, ThePlainBoxShowsNoTitleNotTheProgramsName)
{
    MostraMessaggio(QStringLiteral("Attenzione: password errata."));
    ASSERT_EQ(seam::Boxes().size(), 1u);
    const seam::Box& b = seam::Boxes()[0];
    EXPECT_EQ(b.titolo, "");
    EXPECT_FALSE(b.titoloFinestra.isEmpty());
    EXPECT_EQ(Taglia(b.titoloFinestra), "");
}
