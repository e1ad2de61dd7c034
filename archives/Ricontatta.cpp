/*
 * Customer call-back list: the shared list reads Clienti.pro with the customer layout and draws
 * each flagged record as a customer search line whose last column is the Questioni field.
 */
#include "archives/Ricontatta.h"

#include "archives/Clienti.h"
#include "archives/SchedaCliente.h"
#include "archives/TrovaClienti.h"
#include "common/Registro.h"

TfrmRicontatta::TfrmRicontatta(QWidget* proprietario)
    : ElencoRicontatti(proprietario, QStringLiteral("frmRicontatta"),
                       QStringLiteral(" Riepilogo clienti da ricontattare"), kFileClienti, SchedaCliente(),
                       QStringLiteral("Riepilogo clienti da ricontattare"))
{
}

QString TfrmRicontatta::RigaElenco(const Scheda& scheda) const { return TfrmTrovaClienti::Riga(scheda, "Questioni"); }

// The record and its number go to the customer window's instance, which loads it there.
void TfrmRicontatta::Scelta(const Scheda& scheda, int numero) {
    Istanza<TfrmClienti>(QStringLiteral("frmClienti"))->CaricaScheda(scheda, numero);
}
