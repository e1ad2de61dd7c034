#include "archives/Magazzino.h"

TfrmMagazzino::TfrmMagazzino() : ModuloConRitorno(QStringLiteral("frmMagazzino"), QStringLiteral(" Borvale Negozio 3.0 - Magazzino Prodotti e Servizi")) {}
