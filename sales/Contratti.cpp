#include "sales/Contratti.h"

TfrmContratti::TfrmContratti() : ModuloConRitorno(QStringLiteral("frmContratti"), QStringLiteral(" Borvale Negozio 3.0 - Contratti per vendita mobili e beni di arredamento")) {}
