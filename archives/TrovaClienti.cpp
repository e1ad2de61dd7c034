#include "archives/TrovaClienti.h"

#include "archives/Clienti.h"
#include "archives/SchedaCliente.h"
#include "common/Registro.h"

#include "platform/ComboEdit.h"

#include <QLineEdit>

TfrmTrovaClienti::TfrmTrovaClienti(QWidget* proprietario)
    : FinestraRicerca(proprietario, QStringLiteral("frmTrovaClienti"), QStringLiteral(" Trova clienti in archivio"),
                      kFileClienti, SchedaCliente(),
                      Criteri(TfrmClienti::Campi(),
                              {
                                  {"txtCognome", "Cognome cliente:"},
                                  {"txtDitta"},
                                  {"txtPartitaIva"},
                                  {"txtCodFisc"},
                                  {"txtComuneRes"},
                                  {"txtTelCel"},
                                  {"txtConducente"},
                                  {"txtCodiceDest", "Codice Destinatario:"},
                                  {"txtQuestioni"},
                                  {"txtNote"},
                              }),
                      QStringLiteral("Riepilogo clienti"))
{
}

QString TfrmTrovaClienti::Riga(const Scheda& s, const char* ultimaColonna)
{
    return Colonna(s.Campo("Cognome") + QLatin1Char(' ') + s.Campo("Nome"), 30) + QStringLiteral("  Tel. ") +
           Colonna(s.Campo("Recapito"), 16) + QStringLiteral("  C.F. ") + Colonna(s.Campo("CodFisc"), SchedaCliente().Larghezza("CodFisc")) +
           QStringLiteral("  Città: ") + Colonna(s.Campo("ComuneRes"), 28) + QStringLiteral("  ") +
           s.Campo(ultimaColonna);
}

namespace {

// The windows whose customer block the picker fills, by mode.
struct Destinatario {
    const char* modo;
    const char* finestra;
};
const Destinatario kDestinatari[] = {
    {"contratti", "frmContratti"},
    {"preventivi", "frmPreventivi"},
};

// The customer block of a sales document: the field of the customer and the control it fills.
const std::pair<const char*, const char*> kBloccoCliente[] = {
    {"Cognome", "txtCognome"},   {"Nome", "txtNome"},           {"Ditta", "txtDitta"},
    {"Recapito", "txtRecapito"}, {"IndirizzoRes", "txtIndirizzoRes"}, {"ProvRes", "txtProvRes"},
    {"ComuneRes", "txtComuneRes"}, {"CapRes", "txtCapRes"},     {"CodFisc", "txtCodFisc"},
};

// The customer block of a transport document, after its name: the field and the control it fills.
const std::pair<const char*, const char*> kBloccoClienteDDT[] = {
    {"IndirizzoRes", "txtViaCliente"}, {"CapRes", "txtCapCliente"},     {"ComuneRes", "txtCittaCliente"},
    {"ProvRes", "txtProvCliente"},     {"CodFisc", "txtCodFiscCliente"}, {"PartitaIva", "txtIvaCliente"},
};

}  // namespace

void TfrmTrovaClienti::Consegna(const QString& modo, const Scheda& scheda, int numero)
{
    if (modo == QLatin1String("clienti")) {
        Istanza<TfrmClienti>(QStringLiteral("frmClienti"))->CaricaScheda(scheda, numero);
        return;
    }
    if (modo == QLatin1String("ddt")) {
        const QString ddt = QStringLiteral("frmDDT");
        IstanzaControllo<QLineEdit>(ddt, QStringLiteral("txtCliente"))
            ->setText(scheda.Campo("Cognome") + QLatin1Char(' ') + scheda.Campo("Nome"));
        for (const auto& [campo, controllo] : kBloccoClienteDDT) {
            // The province is a combo edit; only its text is set.
            if (auto* combo = Istanza(ddt)->findChild<ComboEdit*>(QLatin1String(controllo)))
                combo->setText(scheda.Campo(campo));
            else
                IstanzaControllo<QLineEdit>(ddt, QLatin1String(controllo))->setText(scheda.Campo(campo));
        }
        return;
    }
    for (const Destinatario& d : kDestinatari) {
        if (modo != QLatin1String(d.modo))
            continue;
        for (const auto& [campo, controllo] : kBloccoCliente)
            IstanzaControllo<QLineEdit>(QLatin1String(d.finestra), QLatin1String(controllo))
                ->setText(scheda.Campo(campo));
    }
}
