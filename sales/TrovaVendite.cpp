#include "sales/TrovaVendite.h"

#include "common/ElencoRisultati.h"
#include "common/Guida.h"
#include "common/Registro.h"
#include "sales/FinestraVendita.h"
#include "sales/SchedaVendita.h"


namespace {

// What each mode of a search does with the chosen document: the window it goes into, the
// first record field written (the fields before it keep what the window shows), and whether
// the window then shows the document's record number.
struct ModoRicerca {
    const char* modo;
    const char* finestra;
    const char* primoCampo;   // null: every field, through the window's own loader
};

struct VarianteRicerca {
    const TipoVendita* tipo;
    const char* nome;
    const char* titolo;
    const char* titoloStampa;
    std::vector<ModoRicerca> modi;
};

const VarianteRicerca& Variante(const TipoVendita& tipo)
{
    static const VarianteRicerca varianti[] = {
        {&kContratti, "frmTrovaContratti", " Trova contratti di vendita in archivio", "Riepilogo contratti di vendita",
         {{"contratti", "frmContratti", nullptr}}},
        // A quote becomes a contract: the contract keeps its own number, date and vendor.
        {&kPreventivi, "frmTrovaPreventivi", " Trova preventivi di vendita in archivio",
         "Riepilogo preventivi di vendita",
         {{"preventivi", "frmPreventivi", nullptr}, {"contratti", "frmContratti", "Cognome"}}},
    };
    return &tipo == &kContratti ? varianti[0] : varianti[1];
}

std::vector<FinestraRicerca::Criterio> criteri(const TipoVendita& tipo)
{
    return {
        {"txtNumero", QString::fromUtf8(tipo.etichettaNumero), "Numero"},
        {"txtData", "Data emissione (gg/mm/aaaa):", "Data"},
        {"txtCognome", "Cognome:", "Cognome"},
        {"txtNome", "Nome:", "Nome"},
        {"txtDitta", "Denominazione Ditta:", "Ditta"},
        {"txtCodFisc", "Codice fiscale:", "CodFisc"},
        {"txtIndirizzoRes", "Via / Piazza e numero civico:", "IndirizzoRes"},
        {"txtComuneRes", "Comune di residenza:", "ComuneRes"},
        {"txtOggetto", "Mobili oggetto della compravendita:", "Oggetto"},
        {"txtNote", "Note:", "Note"},
    };
}

// The control of a window that shows a record field: "txt" + field, the totals "lbl" + field.
QWidget* ControlloCampo(const QString& finestra, const QString& campo)
{
    const bool totale = campo == QLatin1String("AllImponibile") || campo == QLatin1String("AllImposta") ||
                        campo == QLatin1String("TotFattura");
    return IstanzaControllo<QWidget>(finestra, (totale ? QStringLiteral("lbl") : QStringLiteral("txt")) + campo);
}

}  // namespace

TfrmTrovaVendite::TfrmTrovaVendite(QWidget* proprietario, const TipoVendita& tipo)
    : FinestraRicerca(proprietario, QLatin1String(Variante(tipo).nome), QString::fromUtf8(Variante(tipo).titolo),
                      QLatin1String(tipo.file), SchedaVendita(), criteri(tipo),
                      QString::fromUtf8(Variante(tipo).titoloStampa)),
      m_tipo(tipo)
{
    // Number and date side by side, then surname and name, and so on down.
    CriteriPerRighe();
}

QString TfrmTrovaVendite::Riga(const Scheda& s)
{
    return QStringLiteral("N. ") + Colonna(s.Campo("Numero"), 10) + QStringLiteral("  Data: ") +
           Colonna(s.Campo("Data"), 10) + QStringLiteral("  ") + Colonna(s.Campo("Oggetto"), 34) +
           QStringLiteral("  Cliente: ") + Colonna(s.Campo("Cognome") + QLatin1Char(' ') + s.Campo("Nome"), 30) +
           QStringLiteral("  CF: ") + Colonna(s.Campo("CodFisc"), 16) + QStringLiteral("  Tel. ") +
           s.Campo("Recapito");
}

const ArgomentoGuida& TfrmTrovaVendite::Guida()
{
    static const ArgomentoGuida argomento{
        QStringLiteral("Ricerca di contratti e preventivi"),
        {
            QStringLiteral("Il pulsante Trova delle schermate dei contratti e dei preventivi cerca i documenti in "
                           "archivio: indicare una o più parole consecutive nei campi desiderati, lasciando vuoti gli "
                           "altri, e premere Cerca. Ad esempio, \"/2024\" nel campo della data elenca i documenti "
                           "emessi nel 2024."),
            QStringLiteral("Un doppio clic su una voce dell'elenco richiama il documento nella sua schermata. Il "
                           "pulsante Trova cerca nell'elenco la voce successiva che contiene le parole indicate; il "
                           "pulsante Stampa stampa l'elenco."),
            QStringLiteral("Il pulsante \"Importa preventivo\" della schermata dei contratti cerca fra i preventivi: "
                           "il preventivo scelto con un doppio clic riempie il contratto con i dati del cliente, le "
                           "condizioni, i beni e i totali, mentre il numero, la data e i dati del venditore del "
                           "contratto restano invariati. Il contratto va poi salvato."),
        }};
    return argomento;
}

void TfrmTrovaVendite::Consegna(const QString& modo, const Scheda& scheda, int numero)
{
    for (const ModoRicerca& m : Variante(m_tipo).modi) {
        if (modo != QLatin1String(m.modo))
            continue;
        const QString finestra = QLatin1String(m.finestra);
        if (!m.primoCampo) {
            Istanza<FinestraVendita>(finestra)->CaricaScheda(scheda, numero);
            return;
        }
        // The fields in record order, so that each row's rate comes before its exemption and
        // totals, whose stored texts the rate's handler would otherwise leave emptied.
        const TracciatoScheda& t = scheda.Tracciato();
        std::vector<std::pair<QWidget*, QString>> testi;
        for (int i = t.Indice(m.primoCampo); i < t.NumeroCampi(); ++i) {
            const QString campo = QLatin1String(t.Campo(i).nome);
            testi.emplace_back(ControlloCampo(finestra, campo), scheda.Campo(i));
        }
        for (const auto& [controllo, testo] : testi)
            ImpostaTestoControllo(controllo, testo);
        return;
    }
}
