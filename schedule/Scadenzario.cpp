#include "schedule/Scadenzario.h"

TfrmScadenzario::TfrmScadenzario() : ModuloConRitorno(QStringLiteral("frmScadenzario"), QStringLiteral(" Borvale Negozio 3.0 - Scadenzario e appuntamenti")) {}
