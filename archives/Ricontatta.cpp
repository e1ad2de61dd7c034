#include "archives/Ricontatta.h"

#include "archives/Clienti.h"
#include "archives/SchedaCliente.h"
#include "archives/TrovaClienti.h"
#include "shell/Istanze.h"

TfrmRicontatta::TfrmRicontatta(QWidget* proprietario)
    : ElencoRicontatti(proprietario, QStringLiteral("frmRicontatta"),
                       QStringLiteral(" Riepilogo clienti da ricontattare"), kFileClienti, SchedaCliente(),
                       QStringLiteral("Riepilogo clienti da ricontattare"))
{
}

QString TfrmRicontatta::RigaElenco(const Scheda& scheda) const { return TfrmTrovaClienti::Riga(scheda, "Questioni"); }

void TfrmRicontatta::Scelta(const Scheda& scheda, int numero) { frmClienti->CaricaScheda(scheda, numero); }
