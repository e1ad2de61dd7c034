/*
 * Tests the sale print dialog for contracts and quotes, each suite instance taking one of
 * kContratti and kPreventivi. Stampa queues a hook through seam::PreparaDialogo that casts the
 * dialog that opens and runs the test's steps, then issues the command. Pagina and Stampato read
 * items by name from the single registered print, reporting a failure instead of crashing when it
 * is missing. The tests cover the front and back pages, the logo fallback, stale totals, Cancel
 * and a print that cannot read its window.
 */
#include "Vendite.h"

#include "common/Registro.h"
#include "common/Stampe.h"
#include "sales/StampaVendita.h"

#include <QImage>

class StampaVendite : public Vendite {
protected:
    // The user presses a print command and works its dialog.
    void Stampa(const char* comando, const std::function<void(StampaVendita*)>& passi)
    {
        // Proves the command opened a dialog at all; otherwise the steps would silently never run.
        bool aperto = false;
        seam::PreparaDialogo([&](QDialog* d) {
            aperto = true;
            auto* stampa = qobject_cast<StampaVendita*>(d);
            // ASSERT inside the lambda only leaves the lambda; the aperto check still reports the
            // outcome.
            ASSERT_TRUE(stampa);
            passi(stampa);
        });
        Comando(comando);
        EXPECT_TRUE(aperto);
    }
    static void Premi(StampaVendita* d)
    {
        Clic(d->btnStampa);
        // A successful print closes the dialog.
        EXPECT_FALSE(d->isVisible());
    }
    const PaginaPreparata& Pagina()
    {
        // A static empty page lets callers keep reading after the failure without indexing an
        // empty list.
        static const PaginaPreparata vuota;
        if (StampeRegistrate().size() != 1 || StampeRegistrate()[0].report.pagine.size() != 1) {
            ADD_FAILURE() << "not one page printed";
            return vuota;
        }
        return StampeRegistrate()[0].report.pagine[0];
    }
    QString Stampato(const char* nome)
    {
        const VoceReport* v = Pagina().Voce(QLatin1String(nome));
        if (!v) {
            ADD_FAILURE() << "no " << nome << " on the page";
            return {};
        }
        // Items printed on several lines are joined with newlines, so one comparison covers the
        // whole item.
        return v->righe.join(u'\n');
    }
    // The parameter is the address of one of the two type descriptors, so identity decides the
    // type.
    bool Contratto() const { return &Tipo() == &kContratti; }
};

INSTANTIATE_TEST_SUITE_P(Tipi, StampaVendite, ::testing::Values(&kContratti, &kPreventivi),
                         [](const auto& info) { return std::string(info.param->modo); });

TEST_P(StampaVendite, TheFrontPrintsWhatTheWindowShowsTrimmedWithTheAmountsOneBlankFromTheEdge)
{
    const std::pair<const char*, const char*> campi[] = {
        {"txtNumero", " 12A "},      {"txtData", "05/03/2024"}, {"txtVenditore", "Arredi Rossi"},
        {"txtCognome", "  "},        {"txtNome", "Anna"},       {"txtOggetto", "[Cucina] di 250 caratteri"},
        {"txtPrezzo", "1500,00"},    {"txtAcconto", ""},        {"txtLuogo", "Via Roma 1"},
        {"txtElettriche", "impianto"},
    };
    for (const auto& [nome, testo] : campi)
        Campo(nome)->setText(testo);
    Stampa("cmdStampaFronte", [this](StampaVendita* d) {
        // The title has a leading blank.
        EXPECT_EQ(d->windowTitle(), Contratto() ? " Stampa contratto (fronte)" : " Stampa preventivo (fronte)");
        Premi(d);
    });
    ASSERT_EQ(StampeRegistrate().size(), 1u);
    EXPECT_EQ(StampeRegistrate()[0].tipo, "stampa");
    EXPECT_EQ(StampeRegistrate()[0].report.nome, Contratto() ? "Contratto di vendita FRONTE" : "Preventivo di vendita FRONTE");
    EXPECT_EQ(StampeRegistrate()[0].report.orientamento, Orientamento::Verticale);
    const std::pair<const char*, QString> attesi[] = {
        {"txtNumero", "12A"},
        {"txtCliente", " Anna"},
        {"txtOggetto", "[Cucina] di 250 caratteri"},
        {"txtPrezzo", "1500,00 "},
        {"txtAcconto", " "},
        {"txtSaldo", "0,00 "},
        {"txtLuogo", "Via Roma 1"},
        {"txtElettriche", "impianto"},
        {"txtDitta", ""},
        {"titNumero", Contratto() ? "CONTRATTO N." : "PREVENTIVO N."},
        {"txtTipoDocumento", Contratto() ? "CONTRATTO PER ACQUISTO DI MOBILI E BENI DI ARREDAMENTO"
                                         : "PREVENTIVO PER ACQUISTO MOBILI E BENI DI ARREDAMENTO"},
        {"txtPagina01", "Pagina 1 di 2"},
    };
    for (const auto& [nome, testo] : attesi)
        EXPECT_EQ(Stampato(nome), testo) << nome;
    EXPECT_TRUE(Stampato("txtOraStampa").startsWith("Stampato e sottoscritto in data " + OggiScritto() + " alle ore "));
    // Without Logo.bmp the built-in euro sign stands in.
    EXPECT_EQ(Pagina().Voce("imgLogo")->bitmap, ImmagineEuro());
}

TEST_P(StampaVendite, TheFrontCarriesTheShopsLogoAndFallsBackOnAFileThatIsNoPicture)
{
    // A 120×40 picture saved as BMP is what the front should carry, checked by its size.
    QImage logo(120, 40, QImage::Format_RGB32);
    logo.fill(Qt::red);
    ASSERT_TRUE(logo.save(Percorso("Logo.bmp"), "BMP"));
    Stampa("cmdStampaFronte", [](StampaVendita* d) { Premi(d); });
    EXPECT_EQ(Pagina().Voce("imgLogo")->bitmap.size(), QSize(120, 40));

    StampeRegistrate().clear();
    // A Logo.bmp that is not a picture falls back to the euro image and shows no box.
    ScriviFile(Percorso("Logo.bmp"), "non un'immagine");
    Stampa("cmdStampaFronte", [](StampaVendita* d) { Premi(d); });
    EXPECT_EQ(Pagina().Voce("imgLogo")->bitmap, ImmagineEuro());
    EXPECT_TRUE(seam::Boxes().empty());
}

TEST_P(StampaVendite, TheBackPrintsEveryRowInItsPlaceAndTheComputedTotals)
{
    Clic(F()->btnBeni);
    // Index 11 is row 12, printed with the suffix "12".
    RigaVendita& r12 = F()->righe[11];
    r12.txtQuant->setText(" 2,00 ");
    r12.txtDescBene->setText("Tavolo [noce]");
    r12.txtPrezzoUni->setText("100");
    r12.txtPercSconto->setText("10");
    r12.txtPercIva->setText("22,00");
    F()->righe[49].txtDescBene->setText("Ultima");
    F()->righe[49].txtEsenz->setText("N1");
    Clic(F()->btnCalcolaTotFattura);
    Stampa("cmdStampaRetro", [this](StampaVendita* d) {
        EXPECT_EQ(d->windowTitle(), Contratto() ? " Stampa contratto (retro)" : " Stampa preventivo (retro)");
        Premi(d);
    });
    EXPECT_EQ(StampeRegistrate()[0].report.nome, Contratto() ? "Contratto di vendita RETRO" : "Preventivo di vendita RETRO");
    const std::pair<const char*, QString> attesi[] = {
        {"txtQuant12", "2,00"},        {"txtDescBene12", "Tavolo [noce]"}, {"txtPrezzoUni12", "100 "},
        {"txtPercSconto12", "10"},     {"txtImponibile12", "180,00 "},      {"txtPercIva12", "22,00"},
        {"txtPrezzoTot12", "219,60 "}, {"txtDescBene50", "Ultima"},         {"txtPercIva50", ""},
        {"txtQuant01", ""},            {"txtPrezzoUni01", " "},             {"txtPrezzoTot11", " "},
        {"txtAllImponibile", "180,00 "}, {"txtAllImposta", "39,60 "},       {"txtTotFattura", "219,60 "},
        {"txtPagina02", "Pagina 2 di 2"},
    };
    for (const auto& [nome, testo] : attesi)
        EXPECT_EQ(Stampato(nome), testo) << nome;
    // Row 12 prints on the twelfth line.
    EXPECT_DOUBLE_EQ(Pagina().Voce("txtQuant12")->rettangolo.top() - Pagina().Voce("txtQuant01")->rettangolo.top(), 55);
}

TEST_P(StampaVendite, StaleTotalsPrintAsNotComputedAllThree)
{
    Clic(F()->btnBeni);
    F()->righe[0].txtQuant->setText("1");
    F()->righe[0].txtPrezzoUni->setText("10");
    Clic(F()->btnCalcolaTotFattura);
    // Totals start out computed, so the "---" below comes from the key press.
    ASSERT_NE(F()->lblAllImponibile->text(), "---");
    // A key in a row's price makes the totals stale.
    F()->righe[0].txtPrezzoUni->setFocus();
    // A real key event, not setText, is what marks the totals stale.
    QTest::keyClick(F()->righe[0].txtPrezzoUni, Qt::Key_5);
    ASSERT_EQ(F()->lblTotFattura->text(), "---");
    Stampa("cmdStampaRetro", [](StampaVendita* d) { Premi(d); });
    for (const char* totale : {"txtAllImponibile", "txtAllImposta", "txtTotFattura"})
        EXPECT_EQ(Stampato(totale), "--- ") << totale;
    EXPECT_EQ(Stampato("txtImponibile01"), " ");
}

TEST_P(StampaVendite, CancelPrintsNothing)
{
    for (const char* comando : {"cmdStampaFronte", "cmdStampaRetro"}) {
        Stampa(comando, [](StampaVendita* d) {
            Clic(d->btnAnnulla);
            EXPECT_FALSE(d->isVisible());
        });
    }
    // Neither Cancel registered a print.
    EXPECT_TRUE(StampeRegistrate().empty());
}

TEST_P(StampaVendite, APrintThatCannotBeFilledShowsABoxAndKeepsTheDialog)
{
    // The document window cannot be reached by its name: nothing can be read to print.
    QWidget altra;
    // A stranger widget with the document window's name; registered during the click, it is found
    // in place of the real window.
    altra.setObjectName(QLatin1String(Tipo().finestra));
    for (const char* comando : {"cmdStampaFronte", "cmdStampaRetro"}) {
        seam::Boxes().clear();
        Stampa(comando, [&](StampaVendita* d) {
            RegistraIstanza(&altra);
            Clic(d->btnStampa);
            // The real window is registered again before the checks, so later steps reach it.
            RegistraIstanza(F());
            // The failed print keeps the dialog open and shows one warning box.
            EXPECT_TRUE(d->isVisible());
        });
        EXPECT_EQ(Boxes(), std::vector<std::string>{"Warning|" + kStampaFallita.toStdString()});
    }
    EXPECT_TRUE(StampeRegistrate().empty());
}
