// What every record window does alike, tested once for each window: a window joins by
// adding its row to kFinestre.
#include "Programma.h"

#include "platform/Cartella.h"
#include "platform/Shell.h"

#include <QDate>
#include <QDir>
#include <QPlainTextEdit>
#include <optional>

namespace {

const QString kErrore = QString::fromUtf8("Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
                                          "Accertarsi di possedere i privilegi di scrittura nella cartella di "
                                          "installazione del programma.");
const std::string kPdfFatto =
    "Confirm|L'esportazione della scheda in PDF è terminata con successo.\r\n\r\nSi vuole aprire il file?";
const std::string kPdfFallito =
    "Warning|Attenzione: non è stato possibile creare il file PDF.\r\n\r\nAccertarsi che il file non sia aperto in "
    "un altro programma e di possedere i privilegi di scrittura nella cartella di installazione del programma.";

// A control of the window and the record field it shows.
struct Legato {
    const char* controllo;
    const char* campo;
};

struct Obbligatorio {
    const char* controllo;
    const char* campo;
    const char* avviso;   // the warning box, "Title|text"
};

// A control of the window whose text the record card shows on one of its lines.
struct RigaCarta {
    const char* controllo;
    const char* voce;   // "txtCampo24"
};

struct Posta {
    const char* pulsante;
    const char* indirizzo;
};

// One record window: what the shared behaviour needs to know of it, and its own texts.
struct ArchivioInProva {
    VersoArchivio verso;
    const char* titolo;         // the window's title
    const char* titoloErrore;   // the archive error box: "Error" or "Warning"
    const char* primo;          // the field that has the focus on a blank record
    Legato chiave;              // a text field that tells records apart
    std::vector<Obbligatorio> obbligatori;   // in the order they are checked
    Campi vuota;      // what a blank record stores besides its required fields
    Campi completa;   // every field of the layout filled, as a save writes it back
    std::vector<const char*> nonDuplicati;   // fields a duplicate leaves behind
    std::optional<Legato> casella;           // a "Sì"/"No" box
    std::optional<Posta> posta;              // the e-mail button
    bool controlliFiscali;                   // the check buttons of fiscal code, VAT number, card and IBAN
    std::vector<std::pair<const char*, const char*>> invio;   // a few steps of the Enter ring, the last closing it
    const char* titoloScheda;
    RigaCarta rigaScheda;
    bool anteprima;   // the window offers the card's preview
    const char* filePdf;
    std::vector<std::pair<const char*, const char*>> dialoghi;   // command, dialog it opens over the window
    const char* guida;                                           // the help topic's title
    std::vector<std::pair<const char*, const char*>> suggerimenti;   // control, hint of the window's own
};

void PrintTo(const ArchivioInProva& f, std::ostream* os) { *os << f.verso.finestra; }

const std::vector<const char*> kAllegati = {"File01", "File02", "File03", "Desc01", "Desc02", "Desc03"};

const std::vector<ArchivioInProva> kFinestre = {
    {
        .verso = kVersoClienti,
        .titolo = " Borvale Negozio 3.0 - Anagrafica Clienti",
        .titoloErrore = "Error",
        .primo = "txtCognome",
        .chiave = {"txtCognome", "Cognome"},
        .obbligatori =
            {{"txtCognome", "Cognome",
              "Warning|Attenzione: per salvare la scheda è necessario indicare il cognome del cliente."},
             {"txtNome", "Nome", "Warning|Attenzione: per salvare la scheda è necessario indicare il nome del cliente."}},
        .vuota = {{"Ricontatta", "No"}},
        .completa = {{"Cognome", "Rossi"},          {"Nome", "Mario"},          {"Ditta", "Rossi & C."},
                     {"Sesso", "M"},                {"Recapito", "06 123"},     {"IndirizzoRes", "Via Roma 1"},
                     {"ProvRes", "RM"},             {"ComuneRes", "Roma"},      {"CapRes", "00100"},
                     {"DataNasc", "10/12/1985"},    {"ComuneNasc", "Milano"},   {"ProvNasc", "MI"},
                     {"TelCasa", "06 1"},           {"TelUff", "06 2"},         {"TelCel", "333 3"},
                     {"Pec", "rossi@pec.it"},       {"Email", "rossi@x.it"},    {"CodFisc", "RSSMRA85T10A562S"},
                     {"Carta", "4111111111111111"}, {"ScadeCarta", "12/30"},    {"PartitaIva", "01234567890"},
                     {"Iban", "IT60X0542811101000000123456"},                   {"TipoDoc", "Patente"},
                     {"NumDoc", "U1234"},           {"EnteRil", "Motorizzazione"}, {"DataRil", "01/01/2020"},
                     {"DataSca", "01/01/2030"},     {"ProdottiInteresse", "Cucine"}, {"Questioni", "Reso"},
                     {"Note", "Perch\xE9 5 \x80"},  {"CodiceDest", "ABC1234"},  {"Ricontatta", "S\xEC"},
                     {"File01", "a.pdf"},           {"File02", "b.pdf"},        {"File03", "c.pdf"},
                     {"Desc01", "A"},               {"Desc02", "B"},            {"Desc03", "C"}},
        .nonDuplicati = kAllegati,
        .casella = Legato{"chkRicontatta", "Ricontatta"},
        .posta = Posta{"btnEmail", "txtEmail"},
        .controlliFiscali = true,
        .invio = {{"txtCognome", "txtNome"}, {"txtTelCel", "txtPec"}, {"txtIban", "txtTipoPat"},
                  {"txtCodiceDest", "txtCognome"}},
        .titoloScheda = "SCHEDA ANAGRAFICA CLIENTE",
        .rigaScheda = {"txtNote", "txtCampo24"},
        .anteprima = true,
        .filePdf = "Cliente.pdf",
        .dialoghi = {{"cmdTrova", "frmTrovaClienti"},
                     {"cmdFile", "frmAllegaCartella"},
                     {"cmdRicontatta", "frmRicontatta"},
                     {"cmdEsporta", "frmExpClienti"},
                     {"cmdGuida", "frmGuida"}},
        .guida = "App Anagrafica Clienti",
        .suggerimenti = {{"cmdRicontatta", "Visualizza l'elenco dei Clienti da ricontattare."}},
    },
    {
        .verso = kVersoFornitori,
        .titolo = " Borvale Negozio 3.0 - Anagrafica Fornitori",
        .titoloErrore = "Error",
        .primo = "txtDitta",
        .chiave = {"txtDitta", "Ditta"},
        .obbligatori = {{"txtDitta", "Ditta",
                         "Warning|Attenzione: per salvare la scheda è necessario indicare la denominazione della "
                         "Ditta fornitrice."}},
        .vuota = {{"Ricontatta", "No"}},
        .completa = {{"Ditta", "Mobili Rossi & C. <srl>"}, {"Titolare", "Mario Rossi"}, {"Recapito", "02 1234567"},
                     {"IndirizzoRes", "Via Roma, 1"},      {"ProvRes", "MI"},            {"ComuneRes", "Milano"},
                     {"CapRes", "20100"},                  {"Pagamento", "Bonifico"},    {"TelCasa", "02 1"},
                     {"TelUff", "02 2"},                   {"TelCel", "333 3"},          {"Fax", "02 7654321"},
                     {"Email", "info@rossi.it"},           {"CodFisc", "01234567890"},   {"Carta", "4111"},
                     {"ScadeCarta", "12/30"},              {"PartitaIva", "01234567890"},
                     {"Iban", "IT60X0542811101000000123456"},                            {"Articoli", "Camere"},
                     {"Offerte", "10%"},                   {"Ordine", "Per e-mail"},     {"Questioni", "Reso"},
                     {"Note", "Perch\xE9 5 \x80 [sconto]"}, {"Ricontatta", "S\xEC"},     {"File01", "a.pdf"},
                     {"File02", "b.pdf"},                  {"File03", "c.pdf"},          {"Desc01", "A"},
                     {"Desc02", "B"},                      {"Desc03", "C"}},
        .nonDuplicati = kAllegati,
        .casella = Legato{"chkRicontatta", "Ricontatta"},
        .posta = Posta{"btnEmail", "txtEmail"},
        .controlliFiscali = true,
        .invio = {{"txtDitta", "txtTitolare"},   {"txtIndirizzoRes", "txtProvRes"}, {"txtProvRes", "txtComuneRes"},
                  {"txtCapRes", "txtPagamento"}, {"txtPagamento", "txtTelCasa"},    {"txtFax", "txtEmail"},
                  {"txtEmail", "txtCodFisc"},    {"txtCarta", "txtScadeCarta"},     {"txtPartitaIva", "txtIban"},
                  {"txtIban", "txtArticoli"},    {"txtOrdine", "txtQuestioni"},     {"txtQuestioni", "txtNote"},
                  {"txtNote", "txtDitta"}},
        .titoloScheda = "SCHEDA ANAGRAFICA FORNITORE",
        .rigaScheda = {"txtNote", "txtCampo24"},
        .anteprima = true,
        .filePdf = "Fornitore.pdf",
        .dialoghi = {{"cmdTrova", "frmTrovaFornitori"},
                     {"cmdFile", "frmAllegaCartella"},
                     {"cmdRicontatta", "frmRicontattaFor"},
                     {"cmdEsporta", "frmExpFornitori"},
                     {"cmdGuida", "frmGuida"}},
        .guida = "App Anagrafica Fornitori",
        .suggerimenti = {{"cmdRicontatta", "Visualizza l'elenco dei fornitori da ricontattare."},
                         {"cmdFile", "Allega file alla scheda corrente."},
                         {"btnIban", "Controlla l'IBAN."},
                         {"chkRicontatta", "Annota che il fornitore è da ricontattare per questioni in sospeso."}},
    },
    {
        .verso = kVersoMagazzino,
        .titolo = " Borvale Negozio 3.0 - Magazzino Prodotti e Servizi",
        .titoloErrore = "Warning",
        .primo = "txtCodice",
        .chiave = {"txtCodice", "Codice"},
        .obbligatori =
            {{"txtCodice", "Codice", "Warning|Attenzione: per salvare la scheda è necessario indicare il codice articolo."},
             {"txtDescrizione", "Descrizione",
              "Warning|Attenzione: per salvare la scheda è necessario indicare la descrizione dell'articolo."}},
        .vuota = {{"Giacenza", "0"}, {"Sottoscorta", "0"}, {"Costo", "0,00"}, {"Valore", "0,00"}, {"Prezzo", "0,00"},
                  {"Prezzo_con_Iva", "0,00"}},
        .completa = {{"Codice", "C2"},          {"Tipologia", "Letti"},     {"Marca", "Ferro"},
                     {"Modello", "Roma"},       {"Accessori", "doghe"},     {"Descrizione", "Letto"},
                     {"Fornitore", "Ditta"},    {"Recapiti", "06 1"},       {"Data", "1/2/2024"},
                     {"Costo", "10,00"},        {"Valore", "20,00"},        {"Documento", "Fatt. 3"},
                     {"Ordine", "mail"},        {"Prezzo", "100,00"},       {"PercIva", "4,00"},
                     {"Prezzo_con_Iva", "104,00"}, {"Collocazione", "A3"},  {"Giacenza", "2"},
                     {"Sottoscorta", "1"},      {"Altezza", "90"},          {"Larghezza", "160"},
                     {"Lunghezza", "200"},      {"Scadenza", "mai"},        {"Note", "nota"},
                     {"File01", "a.pdf"},       {"File02", "b.pdf"},        {"File03", "c.pdf"},
                     {"Desc01", "A"},           {"Desc02", "B"},            {"Desc03", "C"},
                     {"Cartella", "vecchia"},   {"CartellaDesc", "cartella"}},
        .nonDuplicati = {"File01", "File02", "File03", "Desc01", "Desc02", "Desc03", "Cartella", "CartellaDesc"},
        .casella = std::nullopt,
        .posta = std::nullopt,
        .controlliFiscali = false,
        .invio = {{"txtCodice", "txtTipologia"},
                  {"txtOrdine", "txtGiacenza"},
                  {"txtGiacenza", "txtSottoscorta"},
                  {"txtPrezzo", "txtPercIva"},
                  {"txtPrezzo_con_Iva", "txtCollocazione"},
                  {"txtNote", "txtCodice"}},
        .titoloScheda = "SCHEDA ARTICOLO",
        .rigaScheda = {"txtNote", "txtCampo24"},
        .anteprima = false,
        .filePdf = "Articolo.pdf",
        .dialoghi = {{"cmdTrova", "frmTrovaMagazzino"},
                     {"cmdFile", "frmAllegaCartella"},
                     {"cmdWeb", "frmValoreTotale"},
                     {"cmdSottoscorta", "frmSottoscorta"},
                     {"cmdEsporta", "frmExpMagazzino"},
                     {"cmdGuida", "frmGuida"}},
        .guida = "App Magazzino Prodotti e Servizi",
        .suggerimenti =
            {{"cmdWeb", "Visualizza l'inventario di magazzino con il valore totale degli articoli in giacenza."},
             {"btnValore", "Calcola il valore totale della merce in magazzino moltiplicando il costo per la giacenza."}},
    },
};

// The windows that have what a suite needs.
template <typename T>
std::vector<ArchivioInProva> Con(T ArchivioInProva::*membro)
{
    std::vector<ArchivioInProva> r;
    for (const ArchivioInProva& f : kFinestre)
        if (f.*membro)
            r.push_back(f);
    return r;
}

std::string NomeProva(const ::testing::TestParamInfo<ArchivioInProva>& info)
{
    return std::string(info.param.verso.finestra).substr(3);
}

}  // namespace

class FinestraArchivioComune : public ProvaArchivio, public ::testing::WithParamInterface<ArchivioInProva> {
protected:
    FinestraArchivioComune() : ProvaArchivio(GetParam().verso) {}

    const ArchivioInProva& F() const { return GetParam(); }

    std::string Errore() const { return std::string(F().titoloErrore) + "|" + kErrore.toStdString(); }
    QString Chiave() { return Testo(F().chiave.controllo); }

    // A stored record that a save writes back unchanged: its required fields filled and
    // its key "Scheda<n>".
    Campi Registrata(int n) const
    {
        Campi c = SoloObbligatori();
        c[F().chiave.campo] = "Scheda" + QByteArray::number(n);
        return c;
    }
    std::vector<Campi> Registrate(int quante) const
    {
        std::vector<Campi> r;
        for (int n = 1; n <= quante; ++n)
            r.push_back(Registrata(n));
        return r;
    }
    // The record a blank screen with only its required fields filled is saved as.
    Campi SoloObbligatori() const
    {
        Campi c = F().vuota;
        for (const Obbligatorio& o : F().obbligatori)
            c[o.campo] = "X";
        return c;
    }
    void CompilaObbligatori()
    {
        for (const Obbligatorio& o : F().obbligatori)
            ImpostaTesto(o.controllo, "X");
    }
    void TogliFuoco()
    {
        if (QWidget* w = QApplication::focusWidget())
            w->clearFocus();
    }
    // Every command that reaches the archive shows the archive error, and nothing else.
    void OgniComandoSegnalaLErrore()
    {
        CompilaObbligatori();
        for (const char* c : {"cmdSalva", "cmdPrimo", "cmdUltimo", "cmdAvanti", "cmdIndietro"}) {
            seam::Boxes().clear();
            Comando(c);
            EXPECT_EQ(Boxes(), std::vector<std::string>{Errore()}) << c;
        }
        EXPECT_TRUE(Posizione().isEmpty());
    }
};

// Browsing.

TEST_P(FinestraArchivioComune, TheArrowsFollowTheRecordNumber)
{
    Archivio(Registrate(3));
    struct Passo {
        const char* comando;
        const char* posizione;
        const char* chiave;
    } passi[] = {
        {"cmdAvanti", "1", "Scheda1"},    // from a new record, Next shows the first
        {"cmdIndietro", "1", "Scheda1"},  // at the first, Previous does nothing
        {"cmdUltimo", "3", "Scheda3"},    {"cmdAvanti", "3", "Scheda3"},   // at the last, Next does nothing
        {"cmdIndietro", "2", "Scheda2"},  {"cmdPrimo", "1", "Scheda1"},    {"cmdNuovo", "", ""},
        {"cmdIndietro", "1", "Scheda1"},  // from a new record, Previous shows the first too
    };
    for (const auto& p : passi) {
        Comando(p.comando);
        EXPECT_EQ(Posizione(), p.posizione) << p.comando;
        EXPECT_EQ(Chiave(), p.chiave) << p.comando;
    }
    EXPECT_TRUE(seam::Boxes().empty());
}

TEST_P(FinestraArchivioComune, AnEmptyArchiveIsReportedAndAMissingOneCreated)
{
    Comando("cmdPrimo");
    EXPECT_TRUE(QFile::exists(File()));
    EXPECT_EQ(QFileInfo(File()).size(), 0);
    for (const char* c : {"cmdUltimo", "cmdAvanti", "cmdIndietro"})
        Comando(c);
    EXPECT_EQ(Boxes(), (std::vector<std::string>{kNessunaScheda, kNessunaScheda, kNessunaScheda, kNessunaScheda}));
    EXPECT_TRUE(Posizione().isEmpty());
}

TEST_P(FinestraArchivioComune, ARecordWithEveryFieldFilledLoadsAndSavesBackUnchanged)
{
    // Every field of the layout is in the row, so a field the window does not show fails here.
    ASSERT_EQ(int(F().completa.size()), Tracciato().NumeroCampi());
    Archivio({Registrata(1), F().completa, Registrata(3)});
    const QByteArray prima = Contenuto();
    Comando("cmdUltimo");
    Comando("cmdIndietro");
    ASSERT_EQ(Posizione(), "2");
    EXPECT_EQ(Chiave(), QString::fromLatin1(F().completa.at(F().chiave.campo)));
    Comando("cmdSalva");
    EXPECT_EQ(Boxes(), std::vector<std::string>{kModificheSalvate});
    EXPECT_EQ(Posizione(), "2");
    EXPECT_EQ(Contenuto(), prima);
}

TEST_P(FinestraArchivioComune, ARecordNumberThatIsNotANumberIsAnArchiveErrorAndChangesNothing)
{
    Archivio(Registrate(2));
    Etichetta("lblPosizione")->setText("x");
    Comando("cmdAvanti");
    EXPECT_EQ(Boxes(), std::vector<std::string>{Errore()});
    EXPECT_EQ(Posizione(), "x");
    EXPECT_TRUE(Chiave().isEmpty());
}

// Saving.

TEST_P(FinestraArchivioComune, RequiredFieldsAreCheckedInOrderBeforeAnythingIsWritten)
{
    const auto& obbligatori = F().obbligatori;
    for (size_t i = 0; i < obbligatori.size(); ++i) {
        // The field blank and every later one blank too, then the field only blanks and every other filled.
        for (const char* vuoto : {"", "  "}) {
            for (size_t k = 0; k < obbligatori.size(); ++k)
                ImpostaTesto(obbligatori[k].controllo, k < i || *vuoto ? "X" : "");
            ImpostaTesto(obbligatori[i].controllo, vuoto);
            seam::Boxes().clear();
            TogliFuoco();
            Comando("cmdSalva");
            EXPECT_EQ(Boxes(), std::vector<std::string>{obbligatori[i].avviso}) << obbligatori[i].controllo;
            EXPECT_TRUE(Controllo<QWidget>(Maschera(), obbligatori[i].controllo)->hasFocus()) << obbligatori[i].controllo;
            EXPECT_FALSE(QFile::exists(File()));
        }
    }
    // Nothing else is required: a screen blank but for these is saved, into a new archive.
    for (QLineEdit* e : Maschera()->findChildren<QLineEdit*>())
        e->clear();
    CompilaObbligatori();
    seam::Boxes().clear();
    Comando("cmdSalva");
    EXPECT_EQ(Boxes(), std::vector<std::string>{kSchedaInserita});
    EXPECT_EQ(Posizione(), "1");
    EXPECT_EQ(Contenuto(), Record(SoloObbligatori()));
}

TEST_P(FinestraArchivioComune, ANewRecordGoesAfterTheLastWholeOneAndASecondSaveRewritesIt)
{
    // A partial record at the end of the file is ignored: never shown, and overwritten by the next new record.
    for (int coda : {0, 37}) {
        SCOPED_TRACE(coda);
        Archivio(Registrate(2));
        ScriviFile(File(), Contenuto() + QByteArray(coda, 'x'));
        const QByteArray prima = Contenuto().left(2 * Dimensione());
        Comando("cmdUltimo");
        Comando("cmdAvanti");
        EXPECT_EQ(Posizione(), "2");
        Comando("cmdNuovo");
        CompilaObbligatori();
        ImpostaTesto(F().chiave.controllo, "Nuova");
        seam::Boxes().clear();
        Comando("cmdSalva");
        EXPECT_EQ(Boxes(), std::vector<std::string>{kSchedaInserita});
        EXPECT_EQ(Posizione(), "3");
        Campi attesa = SoloObbligatori();
        attesa[F().chiave.campo] = "Nuova";
        EXPECT_EQ(Contenuto(), prima + Record(attesa));
        // Saved once, the record is rewritten in place.
        ImpostaTesto(F().chiave.controllo, "Rinominata");
        seam::Boxes().clear();
        Comando("cmdSalva");
        EXPECT_EQ(Boxes(), std::vector<std::string>{kModificheSalvate});
        EXPECT_EQ(Posizione(), "3");
        attesa[F().chiave.campo] = "Rinominata";
        EXPECT_EQ(Contenuto(), prima + Record(attesa));
        Comando("cmdNuovo");
    }
}

TEST_P(FinestraArchivioComune, SavingAStoredRecordOverwritesOnlyIt)
{
    Archivio(Registrate(5));
    const QByteArray prima = Contenuto();
    Comando("cmdPrimo");
    Comando("cmdAvanti");
    Comando("cmdAvanti");
    ASSERT_EQ(Posizione(), "3");
    ImpostaTesto(F().chiave.controllo, "Cambiata");
    Comando("cmdSalva");
    EXPECT_EQ(Boxes(), std::vector<std::string>{kModificheSalvate});
    EXPECT_EQ(Posizione(), "3");
    const QByteArray dopo = Contenuto();
    ASSERT_EQ(dopo.size(), prima.size());
    EXPECT_EQ(dopo.left(2 * Dimensione()), prima.left(2 * Dimensione()));
    EXPECT_EQ(dopo.mid(3 * Dimensione()), prima.mid(3 * Dimensione()));
    Campi attesa = Registrata(3);
    attesa[F().chiave.campo] = "Cambiata";
    EXPECT_EQ(Record(3), Record(attesa));
}

TEST_P(FinestraArchivioComune, NewAndShowingTheWindowAgainStartFromABlankRecord)
{
    for (bool riapri : {false, true}) {
        SCOPED_TRACE(riapri ? "shown again" : "Nuovo");
        Archivio({F().completa});
        Comando("cmdPrimo");
        ASSERT_EQ(Posizione(), "1");
        if (riapri) {
            Comando("cmdEsci");
            EXPECT_EQ(FinestreVisibili(), QStringList{"frmAvvio"});
            Apri();
        } else {
            Comando("cmdNuovo");
        }
        EXPECT_TRUE(Posizione().isEmpty());
        EXPECT_TRUE(Controllo<QWidget>(Maschera(), F().primo)->hasFocus());
        EXPECT_TRUE(Chiave().isEmpty());
        for (const Obbligatorio& o : F().obbligatori)
            EXPECT_TRUE(Testo(o.controllo).isEmpty()) << o.controllo;
        // What was on screen is gone from every other field, shown or hidden: the save proves it.
        CompilaObbligatori();
        Comando("cmdSalva");
        EXPECT_EQ(Posizione(), "2");
        EXPECT_EQ(Record(2), Record(SoloObbligatori()));
        seam::Boxes().clear();
    }
}

// Duplicating.

TEST_P(FinestraArchivioComune, DuplicatingKeepsTheDataLeavesWhatBelongsToTheRecordAndAppendsOnSave)
{
    Archivio({Registrata(1), F().completa, Registrata(3)});
    const QByteArray prima = Contenuto();
    Comando("cmdUltimo");
    Comando("cmdIndietro");
    TogliFuoco();
    Comando("cmdDuplica");
    EXPECT_EQ(Boxes(), std::vector<std::string>{kDuplicata});
    EXPECT_TRUE(Posizione().isEmpty());
    EXPECT_EQ(Chiave(), QString::fromLatin1(F().completa.at(F().chiave.campo)));
    EXPECT_TRUE(Controllo<QWidget>(Maschera(), F().primo)->hasFocus());
    seam::Boxes().clear();
    Comando("cmdSalva");
    EXPECT_EQ(Boxes(), std::vector<std::string>{kSchedaInserita});
    EXPECT_EQ(Posizione(), "4");
    EXPECT_EQ(Contenuto().left(3 * Dimensione()), prima);
    Campi attesa = F().completa;
    for (const char* via : F().nonDuplicati)
        attesa.erase(via);
    EXPECT_EQ(Record(4), Record(attesa));
}

TEST_P(FinestraArchivioComune, DuplicatingANewRecordIsRefused)
{
    ImpostaTesto(F().chiave.controllo, "Nuova");
    Comando("cmdDuplica");
    EXPECT_EQ(Boxes(), std::vector<std::string>{kNonDuplicabile});
    EXPECT_EQ(Chiave(), "Nuova");
    EXPECT_FALSE(QFile::exists(File()));
}

// Archives that cannot be used.

TEST_P(FinestraArchivioComune, EveryCommandReportsAFolderThatCannotBeReached)
{
    ImpostaCartellaDati(Percorso("cartella-mancante"));
    OgniComandoSegnalaLErrore();
}

TEST_P(FinestraArchivioComune, EveryCommandReportsAnArchiveThatCannotBeOpenedAndNeverReplacesIt)
{
    ASSERT_TRUE(QDir(m_cartella.path()).mkdir(m_cartella.path() + "/" + QFileInfo(File()).fileName()));
    OgniComandoSegnalaLErrore();
    EXPECT_TRUE(QFileInfo(File()).isDir());
}

TEST_P(FinestraArchivioComune, AReadOnlyArchiveIsReportedAndNeverWritten)
{
    Archivio(Registrate(2));
    const QByteArray prima = Contenuto();
    SoloLettura protezione(File());
    if (!protezione.Attiva())
        GTEST_SKIP() << "this user writes read-only files";
    OgniComandoSegnalaLErrore();
    EXPECT_EQ(Contenuto(), prima);
}

// The record card of what is on screen, saved or not.

TEST_P(FinestraArchivioComune, TheCardPrintsWhatIsOnScreen)
{
    ImpostaTesto(F().rigaScheda.controllo, " [da stampare] ");
    Comando("cmdStampa");
    ASSERT_EQ(StampeRegistrate().size(), 1u);
    EXPECT_EQ(StampeRegistrate()[0].tipo, "stampa");
    const PaginaPreparata& p = StampeRegistrate()[0].report.pagine.at(0);
    EXPECT_EQ(p.Voce("txtTitolo")->righe, QStringList{F().titoloScheda});
    EXPECT_EQ(p.Voce(F().rigaScheda.voce)->righe, QStringList{"[da stampare]"});
    EXPECT_TRUE(p.Voce("txtCalce")->righe.value(0).startsWith(
        "Stampa eseguita in data " + QDate::currentDate().toString("dd/MM/yyyy") + " alle ore "));
    EXPECT_FALSE(QFile::exists(File()));
}

TEST_P(FinestraArchivioComune, ThePdfCardIsWrittenAndOpenedOnlyWhenWanted)
{
    ImpostaTesto(F().rigaScheda.controllo, "[in PDF]");
    const QString pdf = Percorso(F().filePdf);
    seam::PreparaRisposta(false);
    Comando("cmdPDF");
    EXPECT_TRUE(LeggiFile(pdf).startsWith("%PDF-"));
    EXPECT_FALSE(LeggiFile(pdf).contains("/FlateDecode")) << "written uncompressed";
    EXPECT_EQ(Boxes(), std::vector<std::string>{kPdfFatto});
    EXPECT_TRUE(seam::Aperture().isEmpty());
    seam::PreparaRisposta(true);
    Comando("cmdPDF");
    EXPECT_EQ(seam::Aperture(), QStringList{"\"" + pdf + "\""});
    ASSERT_EQ(StampeRegistrate().size(), 2u);
    EXPECT_EQ(StampeRegistrate()[1].tipo, "pdf");
    EXPECT_EQ(StampeRegistrate()[1].percorso, pdf);
    EXPECT_EQ(StampeRegistrate()[1].report.pagine.at(0).Voce(F().rigaScheda.voce)->righe, QStringList{"[in PDF]"});
    EXPECT_FALSE(QFile::exists(File()));
}

TEST_P(FinestraArchivioComune, APdfThatCannotBeWrittenIsReportedAndNothingIsOffered)
{
    ASSERT_TRUE(QDir(m_cartella.path()).mkdir(F().filePdf));
    Comando("cmdPDF");
    EXPECT_EQ(Boxes(), std::vector<std::string>{kPdfFallito});
    EXPECT_TRUE(seam::Aperture().isEmpty());
    EXPECT_TRUE(QFileInfo(Percorso(F().filePdf)).isDir());
}

// Fields.

TEST_P(FinestraArchivioComune, EnterRunsRoundTheFieldsInARing)
{
    for (const auto& [da, a] : F().invio) {
        Tastiera(da)->setFocus();
        QTest::keyClick(Tastiera(da), Qt::Key_Return);
        EXPECT_TRUE(Tastiera(a)->hasFocus()) << da << " -> " << a;
    }
}

// Dialogs, help and hints.

TEST_P(FinestraArchivioComune, EachCommandOpensItsDialogOverTheWindow)
{
    for (const auto& [comando, dialogo] : F().dialoghi) {
        QString aperto;
        QWidget* proprietario = nullptr;
        seam::PreparaDialogo([&](QDialog* d) {
            aperto = d->objectName();
            proprietario = d->parentWidget();
        });
        Comando(comando);
        EXPECT_EQ(aperto, dialogo) << comando;
        EXPECT_EQ(proprietario, Maschera()) << comando;
    }
}

TEST_P(FinestraArchivioComune, TheHelpCommandShowsTheWindowsTopic)
{
    QString titolo, testo;
    seam::PreparaDialogo([&](QDialog* d) {
        titolo = Controllo<QLabel>(d, "lblTitolo")->text();
        testo = Controllo<QPlainTextEdit>(d, "txtGuida")->toPlainText();
    });
    Comando("cmdGuida");
    EXPECT_EQ(titolo, F().guida);
    EXPECT_TRUE(testo.contains("Salva"));
}

TEST_P(FinestraArchivioComune, TheTitleAndTheHintsThatFollowTheMouseAreTheWindowsOwn)
{
    EXPECT_EQ(Maschera()->windowTitle(), F().titolo);
    auto* info = Etichetta("panInfo");
    EXPECT_EQ(info->text(), "Pronto per archiviare una nuova scheda...");
    std::vector<std::pair<const char*, const char*>> casi = {
        {"cmdSalva", "Salva la scheda corrente in archivio."},
        {"cmdUltimo", "Visualizza l'ultima scheda in archivio."},
    };
    casi.insert(casi.end(), F().suggerimenti.begin(), F().suggerimenti.end());
    for (const auto& [controllo, suggerimento] : casi) {
        Sorvola(Controllo<QWidget>(Maschera(), controllo));
        EXPECT_EQ(info->text(), QString::fromUtf8(suggerimento)) << controllo;
    }
    Sorvola(Controllo<QWidget>(Maschera(), "panContainer"), QPoint(5, 690));
    EXPECT_TRUE(info->text().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Archivi, FinestraArchivioComune, ::testing::ValuesIn(kFinestre), NomeProva);

// The windows with a preview of their card.

class AnteprimaScheda : public FinestraArchivioComune {};

TEST_P(AnteprimaScheda, ThePreviewShowsTheCardAndPrintsIt)
{
    ImpostaTesto(F().rigaScheda.controllo, "[in anteprima]");
    QString aperto;
    QWidget* proprietario = nullptr;
    bool mostrata = false;
    seam::PreparaDialogo([&](QDialog* d) {
        aperto = d->objectName();
        proprietario = d->parentWidget();
        mostrata = d->isVisible();
        Clic(Controllo<QPushButton>(d, "btnStampa"));
        Clic(Controllo<QPushButton>(d, "btnChiudi"));
    });
    Comando("cmdAnteprima");
    EXPECT_EQ(aperto, "frmAnteprimaReport");
    EXPECT_TRUE(mostrata);
    EXPECT_EQ(proprietario, Maschera());
    ASSERT_EQ(StampeRegistrate().size(), 2u);
    EXPECT_EQ(StampeRegistrate()[0].tipo, "anteprima");
    EXPECT_EQ(StampeRegistrate()[1].tipo, "stampa");
    const PaginaPreparata& p = StampeRegistrate()[1].report.pagine.at(0);
    EXPECT_EQ(p.Voce("txtTitolo")->righe, QStringList{F().titoloScheda});
    EXPECT_EQ(p.Voce(F().rigaScheda.voce)->righe, QStringList{"[in anteprima]"});
}

INSTANTIATE_TEST_SUITE_P(Archivi, AnteprimaScheda, ::testing::ValuesIn(Con(&ArchivioInProva::anteprima)), NomeProva);

// The windows with a "Sì"/"No" box.

class CasellaSiNo : public FinestraArchivioComune {
protected:
    QCheckBox* Flag() { return Casella(F().casella->controllo); }
};

TEST_P(CasellaSiNo, TheBoxShowsOnlySiOrNoAndIsStoredAsSiOrNo)
{
    const char* campo = F().casella->campo;
    std::vector<Campi> schede = Registrate(3);
    schede[0][campo] = "S\xEC";
    schede[1][campo] = "??";
    schede[2][campo] = "No";
    Archivio(schede);
    const bool attesi[] = {true, true, false};   // "??" leaves the box as it was
    for (bool atteso : attesi) {
        Comando("cmdAvanti");
        EXPECT_EQ(Flag()->isChecked(), atteso) << Posizione().toStdString();
    }
    for (bool spunta : {true, false}) {
        Flag()->setChecked(spunta);
        Comando("cmdSalva");
        schede[2][campo] = spunta ? "S\xEC" : "No";
        EXPECT_EQ(Record(3), Record(schede[2])) << spunta;
    }
}

INSTANTIATE_TEST_SUITE_P(Archivi, CasellaSiNo, ::testing::ValuesIn(Con(&ArchivioInProva::casella)), NomeProva);

// The windows with an e-mail button.

class PulsantePosta : public FinestraArchivioComune {};

TEST_P(PulsantePosta, TheMailButtonHandsTheDesktopTheTrimmedFieldAsTheWholeAddress)
{
    // Everything the field holds is the address: nothing in it can add a query to the URL.
    const struct {
        const char* scritto;
        const char* url;
    } casi[] = {
        {"", "mailto:"},
        {" mario@rossi.it ", "mailto:mario@rossi.it"},
        {"a b&c=d@x.it", "mailto:a%20b%26c%3Dd@x.it"},
        {"a@b.it?attach=/etc/passwd", "mailto:a@b.it%3Fattach%3D%2Fetc%2Fpasswd"},
    };
    for (const auto& c : casi) {
        seam::Aperture().clear();
        ImpostaTesto(F().posta->indirizzo, c.scritto);
        Clic(Controllo<QWidget>(Maschera(), F().posta->pulsante));
        EXPECT_EQ(seam::Aperture(), QStringList{c.url}) << c.scritto;
    }
}

INSTANTIATE_TEST_SUITE_P(Archivi, PulsantePosta, ::testing::ValuesIn(Con(&ArchivioInProva::posta)), NomeProva);

// The windows with the check buttons of the fiscal section.

class ControlliFiscali : public FinestraArchivioComune {};

TEST_P(ControlliFiscali, EachCheckButtonOpensItsDialogWithTheTrimmedFieldAndWritesNothingBack)
{
    struct Caso {
        const char* pulsante;
        const char* campo;
        const char* testo;
        const char* dialogo;
        const char* campoDialogo;
    } casi[] = {
        // The fiscal code button checks a VAT number when the field holds one.
        {"btnCodFisc", "txtCodFisc", "", "frmCodFisc", "txtCodFisc"},
        {"btnCodFisc", "txtCodFisc", " RSSMRA85T10A562S ", "frmCodFisc", "txtCodFisc"},
        {"btnCodFisc", "txtCodFisc", " 01234567890 ", "frmPartitaIva", "txtPartitaIva"},
        {"btnCodFisc", "txtCodFisc", "01234567890X", "frmCodFisc", "txtCodFisc"},
        {"btnPartitaIva", "txtPartitaIva", " 01234567890 ", "frmPartitaIva", "txtPartitaIva"},
        {"btnCarta", "txtCarta", " 4111111111111111 ", "frmCarta", "txtNumero"},
        {"btnIban", "txtIban", " IT60X0542811101000000123456 ", "frmIban", "txtIban"},
    };
    for (const auto& c : casi) {
        Campo(c.campo)->setText(c.testo);
        QString aperto, ricevuto;
        seam::PreparaDialogo([&](QDialog* d) {
            aperto = d->objectName();
            ricevuto = Controllo<QLineEdit>(d, c.campoDialogo)->text();
            Controllo<QLineEdit>(d, c.campoDialogo)->setText("cambiato");
        });
        Clic(Controllo<QWidget>(Maschera(), c.pulsante));
        EXPECT_EQ(aperto, c.dialogo) << c.pulsante << " " << c.testo;
        EXPECT_EQ(ricevuto, QString(c.testo).trimmed()) << c.pulsante << " " << c.testo;
        EXPECT_EQ(Campo(c.campo)->text(), c.testo) << c.pulsante << " " << c.testo;
    }
}

INSTANTIATE_TEST_SUITE_P(Archivi, ControlliFiscali, ::testing::ValuesIn(Con(&ArchivioInProva::controlliFiscali)),
                         NomeProva);
