#pragma once
// The named single instances of the module windows. Windows reach one another only
// through these and their controls.
#include <array>

class TfrmPassword;
class TfrmCambiaPassword;
class TfrmAvvio;
class TfrmClienti;
class TfrmFornitori;
class TfrmMagazzino;
class TfrmMenuRiepilogo;
class TfrmContratti;
class TfrmPreventivi;
class TfrmMenuCatalogo;
class TfrmCatalogo;
class TfrmMenuDDT;
class TfrmDDT;
class TfrmScadenzario;
class TfrmMenuChiamate;
class TfrmChiamate;

extern TfrmPassword* frmPassword;
extern TfrmCambiaPassword* frmCambiaPassword;
extern TfrmAvvio* frmAvvio;
extern TfrmClienti* frmClienti;
extern TfrmFornitori* frmFornitori;
extern TfrmMagazzino* frmMagazzino;
extern TfrmMenuRiepilogo* frmMenuRiepilogo;
extern TfrmContratti* frmContratti;
extern TfrmPreventivi* frmPreventivi;
extern TfrmMenuCatalogo* frmMenuCatalogo;
// frmCat_Camere … frmCat_Occasioni, in the order of the family table.
extern std::array<TfrmCatalogo*, 10> frmCataloghi;
extern TfrmMenuDDT* frmMenuDDT;
extern TfrmDDT* frmDDT;
extern TfrmScadenzario* frmScadenzario;
extern TfrmMenuChiamate* frmMenuChiamate;
extern TfrmChiamate* frmChiamate;

// Creates every module window, the login window first; none is shown. Each window is
// registered under its name (common/Registro.h) and its Ritorno brings back frmAvvio.
void CreaFinestre();
// Destroys them all (end of the program, end of a test).
void DistruggiFinestre();
