#include "sales/Preventivi.h"

TfrmPreventivi::TfrmPreventivi() : ModuloConRitorno(QStringLiteral("frmPreventivi"), QStringLiteral(" Borvale Negozio 3.0 - Preventivi per vendita mobili e beni di arredamento")) {}
