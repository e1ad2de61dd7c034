#include "archives/Clienti.h"

#include "archives/AllegaCartella.h"
#include "archives/ExpClienti.h"
#include "archives/Ricontatta.h"
#include "archives/SchedaCliente.h"
#include "archives/TrovaClienti.h"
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

TfrmClienti::TfrmClienti()
    : FinestraArchivio(QStringLiteral("frmClienti"), QStringLiteral(" Borvale Negozio 3.0 - Anagrafica Clienti"),
                       kFileClienti, SchedaCliente(), TipoAvviso::Errore)
{
    Sezione(QRect(8, 8, 840, 148), QStringLiteral("sez_anagrafica"));
    txtCognome = CampoTesto("txtCognome", "Cognome", "Cognome:", 80, 30, 240);
    txtNome = CampoTesto("txtNome", "Nome", "Nome:", 330, 30, 240);
    txtDitta = CampoTesto("txtDitta", "Ditta", "Denominazione Ditta:", 580, 30, 260);
    txtSesso = CampoTesto("txtSesso", "Sesso", "Sesso:", 80, 76, 40);
    txtSesso->setAlignment(Qt::AlignCenter);
    txtRecapito = CampoTesto("txtRecapito", "Recapito", "Telefono preferenziale:", 130, 76, 200);
    txtIndirizzoRes = CampoTesto("txtIndirizzoRes", "IndirizzoRes", "Residente in Via / Piazza e numero civico:", 340,
                                 76, 430);
    txtProvRes = CampoCombinato("txtProvRes", "ProvRes", "Prov.", 780, 76, 60);
    txtComuneRes = CampoTesto("txtComuneRes", "ComuneRes", "Comune di residenza:", 80, 122, 240);
    txtCapRes = CampoTesto("txtCapRes", "CapRes", "CAP:", 330, 122, 70);
    txtDataNasc = CampoTesto("txtDataNasc", "DataNasc", "Data di nascita:", 410, 122, 110);
    txtDataNasc->setAlignment(Qt::AlignCenter);
    txtComuneNasc = CampoTesto("txtComuneNasc", "ComuneNasc", "Comune di nascita:", 530, 122, 240);
    txtProvNasc = CampoCombinato("txtProvNasc", "ProvNasc", "Prov.", 780, 122, 60);

    Sezione(QRect(8, 162, 840, 104), QStringLiteral("sez_recapiti"));
    txtTelCasa = CampoTesto("txtTelCasa", "TelCasa", "Tel. casa:", 80, 184, 240);
    txtTelUff = CampoTesto("txtTelUff", "TelUff", "Tel. ufficio:", 330, 184, 240);
    txtTelCel = CampoTesto("txtTelCel", "TelCel", "Tel. cellulare:", 580, 184, 260);
    txtPec = CampoTesto("txtPec", "Pec", "Indirizzo PEC:", 80, 230, 330);
    new Immagine(panContainer, QString(), immagineComune("email_campo"), QRect(420, 234, 20, 16));
    txtEmail = CampoTesto("txtEmail", "Email", "E-mail:", 446, 230, 360);

    Sezione(QRect(8, 274, 840, 104), QStringLiteral("sez_fiscale"));
    txtCodFisc = CampoTesto("txtCodFisc", "CodFisc", "Codice fiscale:", 80, 296, 200);
    txtCarta = CampoTesto("txtCarta", "Carta", "Carta di credito n.", 320, 296, 260);
    txtScadeCarta = CampoTesto("txtScadeCarta", "ScadeCarta", "Scadenza:", 620, 296, 220);
    txtPartitaIva = CampoTesto("txtPartitaIva", "PartitaIva", "Partita IVA:", 80, 342, 200);
    txtIban = CampoTesto("txtIban", "Iban", "IBAN:", 320, 342, 330);

    Sezione(QRect(8, 386, 840, 104), QStringLiteral("sez_documento"));
    txtTipoPat = CampoTesto("txtTipoPat", "TipoDoc", "Tipo documento:", 80, 408, 240);
    txtNumPat = CampoTesto("txtNumPat", "NumDoc", "Numero:", 330, 408, 240);
    txtEnteRil = CampoTesto("txtEnteRil", "EnteRil", "Ente di rilascio:", 580, 408, 260);
    txtDataRil = CampoTesto("txtDataRil", "DataRil", "Data di rilascio:", 80, 454, 120);
    txtDataSca = CampoTesto("txtDataSca", "DataSca", "Data di scadenza:", 210, 454, 120);
    txtConducente = CampoTesto("txtConducente", "ProdottiInteresse", "Prodotti e servizi di interesse:", 340, 454, 500);

    Sezione(QRect(8, 498, 840, 104), QStringLiteral("sez_note"));
    txtQuestioni = CampoTesto("txtQuestioni", "Questioni", "Questioni in sospeso:", 80, 520, 560);
    chkRicontatta = CampoSiNo("chkRicontatta", "Ricontatta", "Da ricontattare", 650, 522);
    txtNote = CampoTesto("txtNote", "Note", "Note:", 80, 566, 560);
    txtCodiceDest =
        CampoTesto("txtCodiceDest", "CodiceDest", "Codice Destinatario (attribuito da SdI):", 650, 566, 120);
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
    Suggerimento(chkRicontatta, QStringLiteral("Annota che il cliente è da ricontattare per questioni in sospeso."));

    Comandi(ComandiAnagrafica("Visualizza l'elenco dei Clienti da ricontattare."));

    // Enter runs round the fields in this order, each with the keys it refuses.
    AnelloInvio({
        {txtCognome, Tasti::Vietati},     {txtNome, Tasti::Vietati},      {txtDitta, Tasti::VietatiDitta},
        {txtSesso},                       {txtRecapito, Tasti::Vietati},  {txtIndirizzoRes, Tasti::Vietati},
        {txtProvRes, Tasti::Vietati},     {txtComuneRes, Tasti::Vietati}, {txtCapRes, Tasti::Cifre},
        {txtDataNasc},                    {txtComuneNasc},                {txtProvNasc},
        {txtTelCasa},                     {txtTelUff},                    {txtTelCel},
        {txtPec, Tasti::Vietati},         {txtEmail},                     {txtCodFisc, Tasti::Vietati},
        {txtCarta, Tasti::Cifre},         {txtScadeCarta},                {txtPartitaIva, Tasti::Cifre},
        {txtIban, Tasti::Vietati},        {txtTipoPat},                   {txtNumPat},
        {txtEnteRil},                     {txtDataRil},                   {txtDataSca},
        {txtConducente},                  {txtQuestioni},                 {txtNote},
        {txtCodiceDest, Tasti::Vietati},
    });
    // Tab takes the call-back box after the open questions.
    setTabOrder(txtQuestioni, chkRicontatta);
    ForzaMaiuscolo(txtSesso, Momento::Rilascio, false);
    for (ComboEdit* provincia : {txtProvRes, txtProvNasc}) {
        for (const QString& sigla : Province())
            provincia->addItem(sigla);
        ForzaMaiuscolo(provincia, Momento::Digitazione | Momento::Uscita);
        AzzeraSelezione(provincia);
    }
    for (QLineEdit* campo : {txtCapRes, txtCodFisc, txtIban, txtCodiceDest})
        ForzaMaiuscolo(campo, Momento::Digitazione);
    TogliSpazi(txtPec, Momento::Digitazione);
    TogliSpazi(txtEmail, Momento::Digitazione | Momento::Uscita);

    PrimoCampo(txtCognome);
    Obbligatori({
        {txtCognome, QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il cognome del cliente.")},
        {txtNome, QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il nome del cliente.")},
    });
}

void TfrmClienti::btnEmailClick()
{
    TMisc::ApriPosta(Taglia(txtEmail->text()));
}

void TfrmClienti::cmdFileClick() { ApriAllegati(this, QStringLiteral("clienti"), lblFile, lblDesc); }

void TfrmClienti::cmdTrovaClick()
{
    TfrmTrovaClienti trova(this);
    trova.lblMemory->setText(QStringLiteral("clienti"));
    MostraModale(&trova);
}

void TfrmClienti::cmdRicontattaClick()
{
    TfrmRicontatta ricontatta(this);
    MostraModale(&ricontatta);
}

void TfrmClienti::cmdEsportaClick()
{
    TfrmExpClienti esporta(this);
    MostraModale(&esporta);
}

std::vector<RigaScheda> TfrmClienti::RigheScheda() const
{
    const auto t = [](const QLineEdit* e) { return Taglia(e->text()); };
    return {
        {"Cognome e nome:", t(txtCognome) + " " + t(txtNome)},
        {"Data di nascita:", t(txtDataNasc)},
        {"Comune di nascita:", t(txtComuneNasc) + " " + Taglia(txtProvNasc->text())},
        {"Codice Destinatario:", t(txtCodiceDest)},
        {"Telefono preferenziale:", t(txtRecapito)},
        {"Indirizzo di residenza:", t(txtIndirizzoRes)},
        {"Comune di residenza:", t(txtComuneRes) + " " + Taglia(txtProvRes->text())},
        {"Denominazione Ditta:", t(txtDitta)},
        {"Tel. casa:", t(txtTelCasa)},
        {"Tel. ufficio:", t(txtTelUff)},
        {"Tel. cellulare:", t(txtTelCel)},
        {"Indirizzo PEC:", t(txtPec)},
        {"E-mail:", t(txtEmail)},
        {"Codice fiscale:", t(txtCodFisc)},
        {"Partita IVA:", t(txtPartitaIva)},
        {"Carta di credito:", "N. " + t(txtCarta) + "  -  Scadenza: " + t(txtScadeCarta)},
        {"IBAN:", t(txtIban)},
        {"Tipo documento:", t(txtTipoPat)},
        {"Numero documento:", t(txtNumPat)},
        {"Ente di rilascio:", t(txtEnteRil)},
        {"Data di rilascio:", t(txtDataRil) + "  -  Scadenza: " + t(txtDataSca)},
        {"Prodotti e servizi:", t(txtConducente)},
        {"Questioni in sospeso:", t(txtQuestioni)},
        {"Note:", t(txtNote)},
    };
}

void TfrmClienti::cmdGuidaClick() { MostraGuida(this, Guida()); }

const ArgomentoGuida& TfrmClienti::Guida()
{
    static const ArgomentoGuida argomento{
        QStringLiteral("App Anagrafica Clienti"),
        {
            QStringLiteral("L'app Anagrafica Clienti raccoglie i dati dei clienti del negozio e velocizza la "
                           "compilazione di preventivi, contratti, documenti di trasporto, scadenze e chiamate, nei "
                           "quali i dati del cliente si importano con un clic. È anche una rubrica elettronica: "
                           "permette di inviare e-mail, di controllare codice fiscale, partita IVA, carta di credito "
                           "e IBAN, e di annotare i prodotti che il cliente acquista più spesso."),
            QStringLiteral("Ogni scheda contiene i dati anagrafici (cognome, nome, denominazione della ditta, sesso, "
                           "data e comune di nascita), la residenza, i numeri di telefono, gli indirizzi e-mail e "
                           "PEC, i dati fiscali, la carta di credito, l'IBAN e il codice destinatario per la "
                           "fatturazione elettronica."),
            QStringLiteral("Nella scheda si possono registrare anche gli estremi di un documento di riconoscimento "
                           "(tipo, numero, ente, data di rilascio e di scadenza) e, nei campi liberi, i prodotti e "
                           "servizi di interesse, le questioni in sospeso e le note."),
            QStringLiteral("Per inserire una nuova scheda premere Nuovo, compilare i campi (cognome e nome sono "
                           "obbligatori) e premere Salva. Per modificare una scheda, richiamarla con le frecce in "
                           "basso a destra o con il pulsante Trova, apportare le modifiche e premere Salva."),
            QStringLiteral("Le questioni ancora aperte con il cliente si annotano nel campo \"Questioni in sospeso\"; "
                           "spuntando la casella \"Da ricontattare\" il cliente compare nell'elenco che si apre con il "
                           "pulsante \"Da ricontattare\"."),
            QStringLiteral("Il pulsante Duplica serve per i clienti con dati simili, per esempio i familiari: "
                           "richiamare la scheda già in archivio, premere Duplica, digitare i dati nuovi e premere "
                           "Salva. La scheda di partenza resta invariata."),
            QStringLiteral("Il pulsante Trova cerca le schede in archivio con uno o più filtri alla volta: vengono "
                           "elencati i clienti che soddisfano tutti i filtri compilati. Un doppio clic su una voce "
                           "dell'elenco richiama la scheda."),
            QStringLiteral("Con il pulsante \"Allega file\" si possono allegare alla scheda fino a tre file di "
                           "qualsiasi tipo, ciascuno con la sua descrizione, che si possono aprire in ogni momento."),
            QStringLiteral("I pulsanti accanto ai campi controllano il codice fiscale, la partita IVA, la carta di "
                           "credito e l'IBAN; il pulsante accanto all'e-mail avvia il programma di posta del computer "
                           "con il destinatario già indicato. La scheda si può stampare, salvare in formato PDF, e "
                           "l'intero archivio si può esportare in un file di Microsoft Excel."),
        }};
    return argomento;
}
