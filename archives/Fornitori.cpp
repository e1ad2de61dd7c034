#include "archives/Fornitori.h"

TfrmFornitori::TfrmFornitori() : ModuloConRitorno(QStringLiteral("frmFornitori"), QStringLiteral(" Borvale Negozio 3.0 - Anagrafica Fornitori")) {}
