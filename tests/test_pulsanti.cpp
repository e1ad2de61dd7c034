/*
 * Checks how the Enter key works with the command buttons of six dialogs. Each Catena tells how to
 * open a dialog the user's way, which field to type in and what to type, which button Enter must
 * reach, which key then presses it and what the press must show. The parameterised test runs each
 * chain in a PreparaDialogo script after Programma's set-up and Accedi. Enter in the field moves
 * focus to the button without pressing it, and does the same again after a click back in the
 * field. Only the chosen key on the focused button presses it once.
 */
#include "Vendite.h"

#include "archives/Clienti.h"
#include "archives/Magazzino.h"
#include "archives/SchedaArticolo.h"

#include <QAbstractButton>
#include <QListWidget>
#include <QSignalSpy>

namespace {

// An Enter chain that ends on a command button, in a dialog opened as the user opens it.
struct Catena {
    // Object name the opened dialog must carry, and the case's name in the suite.
    const char* dialogo;
    // Object names of the line edit and of the button, looked up in the dialog.
    const char* campo;
    QString digitato;
    const char* pulsante;
    Qt::Key tasto;                           // the key pressed on the button: Return, or the keypad's Enter
    std::function<void()> apri;              // the user's way to the dialog, its data in place
    std::function<void(QDialog*)> prima;     // what the user does in the dialog before the field
    std::function<void(QDialog*)> premuto;   // what the button's press shows
};

// A case is named by its dialog in gtest's messages.
void PrintTo(const Catena& c, std::ostream* os) { *os << c.dialogo; }

void Premi(Qt::Key tasto)
{
    // Keypad Enter arrives as Key_Enter with KeypadModifier, so the modifier goes only with that
    // key. The press goes to whatever widget holds the focus.
    QTest::keyClick(QApplication::focusWidget(), tasto, tasto == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
}

void ApriModulo(const char* riquadro, QWidget* finestra)
{
    // The module is opened by clicking its image on the start window; its window is then made
    // active so focus inside it counts.
    Clic(Controllo<Immagine>(frmAvvio, riquadro));
    QApplication::setActiveWindow(finestra);
}

void Magazzino(const QByteArray& codice, const QByteArray& giacenza)
{
    // The value is the stock at cost 1,00, so "10" gives "10,00".
    ScriviArchivio(PercorsoDati("Magazzino.pro"), SchedaArticolo(),
                   {{{"Codice", codice},   {"Descrizione", "Tavolo " + codice}, {"Giacenza", giacenza},
                     {"Sottoscorta", "0"}, {"Costo", "1,00"},                   {"Valore", giacenza + ",00"},
                     {"Prezzo", "150,00"}, {"Prezzo_con_Iva", "183,00"},        {"PercIva", "22"}}});
}

// Expected text of the recorded box, with its "\r\n" pairs as passed.
const QString kCartaValida = QString::fromUtf8("Il numero di carta di credito 4111111111111111 risulta valido.\r\n\r\n"
                                               "La carta di credito è del tipo Visa.");

const std::vector<Catena> kCatene = {
    {"frmNumerazione", "txtInizio", "712", "btnApplica", Qt::Key_Return,
     [] {
         ApriModulo("imgContratti", frmContratti);
         Clic(Controllo<Immagine>(frmContratti, "cmdNumerazione"));
     },
     {},
     [](QDialog* d) {
         EXPECT_FALSE(d->isVisible());
         // The start typed and applied is read back from the stored numbering.
         EXPECT_EQ(LeggiInizioNumerazione("Numerazione Contratti di Vendita"), "712");
     }},
    {"frmCarta", "txtNumero", "4111111111111111", "btnControlla", Qt::Key_Enter,
     [] {
         ApriModulo("imgClienti", frmClienti);
         Clic(Controllo<Immagine>(frmClienti, "btnCarta"));
     },
     {},
     [](QDialog* d) {
         EXPECT_FALSE(d->isVisible());
         ASSERT_EQ(seam::Boxes().size(), 1u);
         EXPECT_EQ(seam::Boxes()[0].testo, kCartaValida);
     }},
    {"frmRicontatta", "txtTrova", "verdi", "btnTrova", Qt::Key_Return,
     [] {
         ScriviArchivio(PercorsoDati("Clienti.pro"), SchedaCliente(),
                        {{{"Cognome", "Rossi"}, {"Ricontatta", "S\xEC"}}, {{"Cognome", "Verdi"}, {"Ricontatta", "S\xEC"}}});
         ApriModulo("imgClienti", frmClienti);
         Clic(Controllo<Immagine>(frmClienti, "cmdRicontatta"));
     },
     {},
     [](QDialog* d) { EXPECT_EQ(Controllo<QListWidget>(d, "lstRecords")->currentRow(), 1); }},
    {"frmImpEsenzioneIva", "txtTrova", "iva", "btnTrova", Qt::Key_Enter,
     [] {
         ApriModulo("imgContratti", frmContratti);
         Clic(frmContratti->btnBeni);
         frmContratti->righe[0].txtEsenz->setFocus();
         // A key typed in row 1's exemption field opens the dialog.
         QTest::keyClick(frmContratti->righe[0].txtEsenz, Qt::Key_A);
     },
     {},
     [](QDialog* d) { EXPECT_EQ(Controllo<QListWidget>(d, "lstRecords")->currentRow(), 4); }},
    {"frmImportaMagazzino", "txtQuant", "3", "btnAggiorna", Qt::Key_Return,
     [] {
         Magazzino("A1", "10");
         ApriModulo("imgContratti", frmContratti);
         Clic(frmContratti->btnBeni);
         Clic(frmContratti->righe[0].impLinea);
     },
     [](QDialog* d) {
         Clic(Controllo<QPushButton>(d, "btnCerca"));
         auto* elenco = Controllo<QListWidget>(d, "lstRecords");
         QTest::mouseClick(elenco->viewport(), Qt::LeftButton, Qt::NoModifier,
                           elenco->visualItemRect(elenco->item(0)).center());
     },
     [](QDialog* d) {
         EXPECT_FALSE(d->isVisible());
         EXPECT_EQ(frmContratti->righe[0].txtDescBene->text(), "Tavolo A1");
     }},
    {"frmGiacenza", "txtAggiunta", "5", "btnTotale", Qt::Key_Enter,
     [] {
         Magazzino("A1", "10");
         ApriModulo("imgMagazzino", frmMagazzino);
         Clic(Controllo<QWidget>(frmMagazzino, "cmdUltimo"));
         Clic(Controllo<QPushButton>(frmMagazzino, "btnAggiungi"));
     },
     {},
     [](QDialog* d) { EXPECT_EQ(Controllo<QLineEdit>(d, "txtTotale")->text(), "15"); }},
};

}  // namespace

class PulsantiDaTastiera : public Programma, public ::testing::WithParamInterface<Catena> {
protected:
    void SetUp() override
    {
        Programma::SetUp();
        // Each chain starts after the base set-up and Accedi.
        Accedi();
    }
};

INSTANTIATE_TEST_SUITE_P(Catene, PulsantiDaTastiera, ::testing::ValuesIn(kCatene),
                         [](const auto& info) { return std::string(info.param.dialogo); });

TEST_P(PulsantiDaTastiera, EnterOnTheButtonAnEnterChainReachesPressesItAndEnterInTheFieldNever)
{
    const Catena& c = GetParam();
    bool aperto = false;
    seam::PreparaDialogo([&](QDialog* d) {
        aperto = true;
        ASSERT_EQ(d->objectName(), c.dialogo);
        QApplication::setActiveWindow(d);
        if (c.prima)
            c.prima(d);
        auto* campo = Controllo<QLineEdit>(d, c.campo);
        auto* pulsante = Controllo<QPushButton>(d, c.pulsante);
        ASSERT_TRUE(campo && pulsante);
        campo->setFocus();
        // Everything is selected so the typed text replaces the field's contents; the ASSERT shows
        // the field's filter kept all of it.
        campo->selectAll();
        Digita(campo, c.digitato);
        ASSERT_EQ(campo->text(), c.digitato);
        QSignalSpy premuto(pulsante, &QAbstractButton::clicked);
        // The image at rest, compared after Enter, shows that the button draws its focus.
        const QImage aRiposo = pulsante->grab().toImage();

        Premi(Qt::Key_Return);
        ASSERT_EQ(QApplication::focusWidget(), pulsante);
        EXPECT_EQ(premuto.count(), 0) << "Enter in the field presses no button";
        EXPECT_NE(pulsante->grab().toImage(), aRiposo) << "the button reached by Enter shows the focus";
        // Back in the field by a click, Enter again only leads to the button.
        Clic(campo);
        Premi(Qt::Key_Return);
        ASSERT_EQ(QApplication::focusWidget(), pulsante);
        EXPECT_EQ(premuto.count(), 0);
        EXPECT_TRUE(d->isVisible());

        // c.tasto is Return or the keypad's Enter; either must press the focused button exactly
        // once.
        Premi(c.tasto);
        EXPECT_EQ(premuto.count(), 1) << "Enter on the focused button presses it";
        c.premuto(d);
    });
    // apri opens the dialog, and the script runs inside; aperto shows that the dialog appeared.
    c.apri();
    EXPECT_TRUE(aperto);
}
