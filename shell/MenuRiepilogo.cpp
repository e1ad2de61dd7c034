#include "shell/MenuRiepilogo.h"

TfrmMenuRiepilogo::TfrmMenuRiepilogo() : ModuloConRitorno(QStringLiteral("frmMenuRiepilogo"), QStringLiteral(" Borvale Negozio 3.0 - Inventario Merce")) {}
