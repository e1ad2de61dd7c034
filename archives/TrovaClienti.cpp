#include "archives/TrovaClienti.h"

#include "archives/Clienti.h"
#include "archives/SchedaCliente.h"
#include "common/Registro.h"

TfrmTrovaClienti::TfrmTrovaClienti(QWidget* proprietario)
    : FinestraRicerca(proprietario, QStringLiteral("frmTrovaClienti"), QStringLiteral(" Trova clienti in archivio"),
                      kFileClienti, SchedaCliente(),
                      {
                          {"txtCognome", "Cognome cliente:", "Cognome"},
                          {"txtDitta", "Denominazione Ditta:", "Ditta"},
                          {"txtPartitaIva", "Partita IVA:", "PartitaIva"},
                          {"txtCodFisc", "Codice fiscale:", "CodFisc"},
                          {"txtComuneRes", "Comune di residenza:", "ComuneRes"},
                          {"txtTelCel", "Tel. cellulare:", "TelCel"},
                          {"txtConducente", "Prodotti e servizi di interesse:", "ProdottiInteresse"},
                          {"txtCodiceDest", "Codice Destinatario:", "CodiceDest"},
                          {"txtQuestioni", "Questioni in sospeso:", "Questioni"},
                          {"txtNote", "Note:", "Note"},
                      },
                      QStringLiteral("Riepilogo clienti"))
{
}

QString TfrmTrovaClienti::Riga(const Scheda& s, const char* ultimaColonna)
{
    return Colonna(s.Campo("Cognome") + QLatin1Char(' ') + s.Campo("Nome"), 30) + QStringLiteral("  Tel. ") +
           Colonna(s.Campo("Recapito"), 16) + QStringLiteral("  C.F. ") + Colonna(s.Campo("CodFisc"), 16) +
           QStringLiteral("  Città: ") + Colonna(s.Campo("ComuneRes"), 28) + QStringLiteral("  ") +
           s.Campo(ultimaColonna);
}

void TfrmTrovaClienti::Consegna(const QString& modo, const Scheda& scheda, int numero)
{
    if (modo == QLatin1String("clienti"))
        Istanza<TfrmClienti>(QStringLiteral("frmClienti"))->CaricaScheda(scheda, numero);
}
