#include "archives/Fornitori.h"

#include "archives/AllegaCartella.h"
#include "archives/ExpFornitori.h"
#include "archives/RicontattaFor.h"
#include "archives/SchedaFornitore.h"
#include "archives/TrovaFornitori.h"
#include "common/Convenzioni.h"
#include "common/Province.h"
#include "common/Testo.h"
#include "platform/ComboEdit.h"
#include "platform/Controlli.h"
#include "platform/Shell.h"
#include "shell/ControlloFiscale.h"
#include "common/Guida.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

namespace {
QString immagineComune(const char* nome) { return QStringLiteral(":/common/immagini/") + nome + ".svg"; }
}  // namespace

TfrmFornitori::TfrmFornitori()
    : FinestraArchivio(QStringLiteral("frmFornitori"), QStringLiteral(" Borvale Negozio 3.0 - Anagrafica Fornitori"),
                       kFileFornitori, SchedaFornitore(), TipoAvviso::Errore)
{
    Sezione(QRect(8, 8, 840, 148), QStringLiteral("sez_ditta"));
    txtDitta = CampoTesto("txtDitta", "Ditta", "Denominazione Ditta:", 80, 30, 370);
    txtTitolare = CampoTesto("txtTitolare", "Titolare", "Titolare o responsabile:", 460, 30, 380);
    txtRecapito = CampoTesto("txtRecapito", "Recapito", "Telefono preferenziale:", 80, 76, 240);
    txtIndirizzoRes = CampoTesto("txtIndirizzoRes", "IndirizzoRes", "Via / Piazza e numero civico:", 330, 76, 440);
    txtProvRes = CampoCombinato("txtProvRes", "ProvRes", "Prov.", 780, 76, 60);
    txtComuneRes = CampoTesto("txtComuneRes", "ComuneRes", "Città:", 80, 122, 240);
    txtCapRes = CampoTesto("txtCapRes", "CapRes", "CAP:", 330, 122, 70);
    txtPagamento = CampoTesto("txtPagamento", "Pagamento", "Modalità di pagamento:", 410, 122, 430);

    Sezione(QRect(8, 162, 840, 104), QStringLiteral("sez_recapiti"));
    txtTelCasa = CampoTesto("txtTelCasa", "TelCasa", "Tel. casa:", 80, 184, 240);
    txtTelUff = CampoTesto("txtTelUff", "TelUff", "Tel. ufficio:", 330, 184, 240);
    txtTelCel = CampoTesto("txtTelCel", "TelCel", "Tel. cellulare:", 580, 184, 260);
    txtFax = CampoTesto("txtFax", "Fax", "Fax:", 80, 230, 240);
    new Immagine(panContainer, QString(), immagineComune("email_campo"), QRect(330, 234, 20, 16));
    txtEmail = CampoTesto("txtEmail", "Email", "E-mail:", 356, 230, 450);

    Sezione(QRect(8, 274, 840, 104), QStringLiteral("sez_fiscale"));
    txtCodFisc = CampoTesto("txtCodFisc", "CodFisc", "Codice fiscale:", 80, 296, 200);
    txtCarta = CampoTesto("txtCarta", "Carta", "Carta di credito n.", 320, 296, 260);
    txtScadeCarta = CampoTesto("txtScadeCarta", "ScadeCarta", "Scadenza:", 620, 296, 220);
    txtPartitaIva = CampoTesto("txtPartitaIva", "PartitaIva", "Partita IVA:", 80, 342, 200);
    txtIban = CampoTesto("txtIban", "Iban", "IBAN:", 320, 342, 330);

    Sezione(QRect(8, 386, 840, 104), QStringLiteral("sez_acquisto"));
    txtArticoli = CampoTesto("txtArticoli", "Articoli", "Articoli forniti:", 80, 408, 760);
    txtOfferte = CampoTesto("txtOfferte", "Offerte", "Offerte e sconti:", 80, 454, 375);
    txtOrdine = CampoTesto("txtOrdine", "Ordine", "Modalità di ordine merce:", 465, 454, 375);

    Sezione(QRect(8, 498, 840, 104), QStringLiteral("sez_note"));
    txtQuestioni = CampoTesto("txtQuestioni", "Questioni", "Questioni in sospeso:", 80, 520, 560);
    chkRicontatta = CampoSiNo("chkRicontatta", "Ricontatta", "Da ricontattare", 650, 522);
    txtNote = CampoTesto("txtNote", "Note", "Note:", 80, 566, 760);
    Allegati();

    // The small buttons beside their fields.
    btnEmail = PulsanteCampo("btnEmail", "email", QRect(814, 230, 24, 24),
                             QStringLiteral("Invia una e-mail all'indirizzo indicato."), [this] { btnEmailClick(); });
    btnCodFisc = PulsanteCampo("btnCodFisc", "controlla", QRect(286, 296, 24, 24),
                               QStringLiteral("Controlla il codice fiscale."),
                               [this] { ApriControlloFiscale(this, txtCodFisc); });
    btnCarta = PulsanteCampo("btnCarta", "controlla", QRect(586, 296, 24, 24),
                             QStringLiteral("Controlla il numero di carta di credito."),
                             [this] { ApriControlloCarta(this, txtCarta); });
    btnPartitaIva = PulsanteCampo("btnPartitaIva", "controlla", QRect(286, 342, 24, 24),
                                  QStringLiteral("Controlla il numero di partita IVA."),
                                  [this] { ApriControlloPartitaIva(this, txtPartitaIva); });
    btnIban = PulsanteCampo("btnIban", "controlla", QRect(656, 342, 24, 24), QStringLiteral("Controlla l'IBAN."),
                            [this] { ApriControlloIban(this, txtIban); });
    Suggerimento(chkRicontatta, QStringLiteral("Annota che il fornitore è da ricontattare per questioni in sospeso."));

    Comandi(ComandiAnagrafica("Visualizza l'elenco dei fornitori da ricontattare."));

    // Enter runs round the fields in this order; only the card and VAT numbers refuse keys.
    AnelloInvio({
        {txtDitta},     {txtTitolare},   {txtRecapito},           {txtIndirizzoRes}, {txtProvRes},
        {txtComuneRes}, {txtCapRes},     {txtPagamento},          {txtTelCasa},      {txtTelUff},
        {txtTelCel},    {txtFax},        {txtEmail},              {txtCodFisc},      {txtCarta, Tasti::Cifre},
        {txtScadeCarta}, {txtPartitaIva, Tasti::Cifre}, {txtIban}, {txtArticoli},    {txtOfferte},
        {txtOrdine},    {txtQuestioni},  {txtNote},
    });
    // Tab takes the call-back box after the open questions.
    setTabOrder(txtQuestioni, chkRicontatta);
    for (const QString& sigla : Province())
        txtProvRes->addItem(sigla);
    ForzaMaiuscolo(txtProvRes, Momento::Rilascio | Momento::Uscita);
    AzzeraSelezione(txtProvRes);
    for (QLineEdit* campo : {txtCodFisc, txtIban})
        ForzaMaiuscolo(campo, Momento::Digitazione);
    TogliSpazi(txtEmail, Momento::Digitazione | Momento::Uscita);

    PrimoCampo(txtDitta);
    Obbligatori({
        {txtDitta, QStringLiteral("Attenzione: per salvare la scheda è necessario indicare la denominazione della "
                                  "Ditta fornitrice.")},
    });
}

void TfrmFornitori::btnEmailClick()
{
    TMisc::ApriPosta(Taglia(txtEmail->text()));
}

void TfrmFornitori::cmdFileClick() { ApriAllegati(this, QStringLiteral("fornitori"), lblFile, lblDesc); }

void TfrmFornitori::cmdTrovaClick()
{
    TfrmTrovaFornitori trova(this);
    trova.lblMemory->setText(QStringLiteral("fornitori"));
    MostraModale(&trova);
}

void TfrmFornitori::cmdRicontattaClick() { ApriRicontattaFornitori(this); }

void TfrmFornitori::cmdEsportaClick() { ApriEsportazioneFornitori(this); }

std::vector<RigaScheda> TfrmFornitori::RigheScheda() const
{
    const auto t = [](const QLineEdit* e) { return Taglia(e->text()); };
    return {
        {"Denominazione Ditta:", t(txtDitta)},
        {"Titolare o responsabile:", t(txtTitolare)},
        {"Telefono preferenziale:", t(txtRecapito)},
        {"Indirizzo:", t(txtIndirizzoRes)},
        {"Città:", t(txtComuneRes)},
        {"Provincia:", Taglia(txtProvRes->text())},
        {"CAP:", t(txtCapRes)},
        {"Modalità pagamento:", t(txtPagamento)},
        {"Tel. casa:", t(txtTelCasa)},
        {"Tel. ufficio:", t(txtTelUff)},
        {"Tel. cellulare:", t(txtTelCel)},
        {"Fax:", t(txtFax)},
        {"E-mail:", t(txtEmail)},
        {"Codice fiscale:", t(txtCodFisc)},
        {"Partita IVA:", t(txtPartitaIva)},
        {"Carta di credito n.", t(txtCarta)},
        {"Scadenza carta di credito:", t(txtScadeCarta)},
        {"IBAN:", t(txtIban)},
        {"Articoli forniti:", t(txtArticoli)},
        {"Offerte e sconti:", t(txtOfferte)},
        {"Modalità di ordine merce:", t(txtOrdine)},
        {"Questioni in sospeso:", t(txtQuestioni)},
        {"Da ricontattare:", chkRicontatta->isChecked() ? QStringLiteral("Sì") : QStringLiteral("No")},
        {"Note:", t(txtNote)},
    };
}

void TfrmFornitori::cmdGuidaClick() { MostraGuida(this, Guida()); }

const ArgomentoGuida& TfrmFornitori::Guida()
{
    static const ArgomentoGuida argomento{
        QStringLiteral("App Anagrafica Fornitori"),
        {
            QStringLiteral("L'app Anagrafica Fornitori raccoglie i dati delle ditte che riforniscono il negozio: "
                           "denominazione, titolare o responsabile, indirizzo, modalità di pagamento, numeri di "
                           "telefono e fax, indirizzo e-mail, codice fiscale, partita IVA, carta di credito e IBAN. "
                           "È una rubrica elettronica sempre a portata di mano, dalla quale si può anche inviare "
                           "una e-mail con un clic."),
            QStringLiteral("Per ogni fornitore si possono annotare gli articoli forniti, le offerte e gli sconti "
                           "praticati e la modalità di ordine della merce (telefono, e-mail, agente, portale web "
                           "e così via), in modo da sapere sempre a chi rivolgersi e come ordinare."),
            QStringLiteral("Per inserire una nuova scheda premere Nuovo, compilare i campi (la denominazione della "
                           "Ditta è l'unico dato obbligatorio) e premere Salva. Per modificare una scheda, "
                           "richiamarla con le frecce in basso a destra o con il pulsante Trova, apportare le "
                           "modifiche e premere Salva."),
            QStringLiteral("Il pulsante Duplica permette di registrare una scheda per ogni linea di prodotti "
                           "acquistata dallo stesso fornitore: richiamare la scheda già in archivio, premere "
                           "Duplica, indicare negli articoli forniti la nuova linea di prodotti, aggiornare la "
                           "modalità di ordine e premere Salva. La scheda di partenza resta invariata."),
            QStringLiteral("Le schede dei fornitori sono richiamate anche dall'archivio di magazzino: nella scheda "
                           "di un prodotto il pulsante di importazione del fornitore riporta con un clic la "
                           "denominazione della Ditta, il telefono preferenziale e la modalità di ordine della "
                           "merce. Per questo conviene tenere una scheda per ciascuna linea di prodotti."),
            QStringLiteral("Le questioni ancora aperte con il fornitore si annotano nel campo \"Questioni in "
                           "sospeso\"; spuntando la casella \"Da ricontattare\" il fornitore compare nell'elenco "
                           "che si apre con il pulsante \"Da ricontattare\", dal quale si richiama la scheda con un "
                           "doppio clic."),
            QStringLiteral("Il pulsante Trova cerca le schede in archivio con uno o più filtri alla volta "
                           "(denominazione, titolare, partita IVA, codice fiscale, indirizzo, città, articoli "
                           "forniti, offerte, questioni in sospeso e note): vengono elencati i fornitori che "
                           "soddisfano tutti i filtri compilati. Un doppio clic su una voce dell'elenco richiama la "
                           "scheda."),
            QStringLiteral("Con il pulsante \"Allega file\" si possono allegare alla scheda fino a tre file di "
                           "qualsiasi tipo, per esempio il listino prezzi, il catalogo o le condizioni di vendita "
                           "del fornitore, ciascuno con la sua descrizione; i file si possono aprire in ogni "
                           "momento."),
            QStringLiteral("I pulsanti accanto ai campi controllano il codice fiscale, la partita IVA (indicando "
                           "anche l'ufficio provinciale che l'ha attribuita), la carta di credito e l'IBAN; il "
                           "pulsante accanto all'e-mail avvia il programma di posta del computer con il destinatario "
                           "già indicato."),
            QStringLiteral("La scheda visualizzata si può stampare, vedere in anteprima o salvare in formato PDF; "
                           "l'intero archivio dei fornitori si può esportare in un file di Microsoft Excel."),
        }};
    return argomento;
}
