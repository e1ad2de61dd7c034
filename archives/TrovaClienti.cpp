#include "archives/TrovaClienti.h"

#include "archives/Clienti.h"
#include "archives/SchedaCliente.h"
#include "common/Registro.h"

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
           Colonna(s.Campo("Recapito"), 16) + QStringLiteral("  C.F. ") +
           Colonna(s.Campo("CodFisc"), SchedaCliente().Larghezza("CodFisc")) +
           QStringLiteral("  Città: ") + Colonna(s.Campo("ComuneRes"), 28) + QStringLiteral("  ") +
           s.Campo(ultimaColonna);
}

void TfrmTrovaClienti::Consegna(const QString& modo, const Scheda& scheda, int numero)
{
    if (modo == QLatin1String("clienti"))
        Istanza<TfrmClienti>(QStringLiteral("frmClienti"))->CaricaScheda(scheda, numero);
}
