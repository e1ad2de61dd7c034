#include "archives/Clienti.h"

TfrmClienti::TfrmClienti() : ModuloConRitorno(QStringLiteral("frmClienti"), QStringLiteral(" Borvale Negozio 3.0 - Anagrafica Clienti")) {}
