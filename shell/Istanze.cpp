#include "shell/Istanze.h"

#include "archives/Clienti.h"
#include "archives/Fornitori.h"
#include "archives/Magazzino.h"
#include "calls/Chiamate.h"
#include "calls/MenuChiamate.h"
#include "catalogue/Catalogo.h"
#include "catalogue/MenuCatalogo.h"
#include "common/Registro.h"
#include "ddt/DDT.h"
#include "ddt/MenuDDT.h"
#include "sales/Contratti.h"
#include "sales/Preventivi.h"
#include "schedule/Scadenzario.h"
#include "shell/Avvio.h"
#include "shell/CambiaPassword.h"
#include "shell/MenuRiepilogo.h"
#include "shell/Password.h"

#include <vector>

TfrmPassword* frmPassword = nullptr;
TfrmCambiaPassword* frmCambiaPassword = nullptr;
TfrmAvvio* frmAvvio = nullptr;
TfrmClienti* frmClienti = nullptr;
TfrmFornitori* frmFornitori = nullptr;
TfrmMagazzino* frmMagazzino = nullptr;
TfrmMenuRiepilogo* frmMenuRiepilogo = nullptr;
TfrmContratti* frmContratti = nullptr;
TfrmPreventivi* frmPreventivi = nullptr;
TfrmMenuCatalogo* frmMenuCatalogo = nullptr;
std::array<TfrmCatalogo*, 10> frmCataloghi{};
TfrmMenuDDT* frmMenuDDT = nullptr;
TfrmDDT* frmDDT = nullptr;
TfrmScadenzario* frmScadenzario = nullptr;
TfrmMenuChiamate* frmMenuChiamate = nullptr;
TfrmChiamate* frmChiamate = nullptr;

void CreaFinestre()
{
    // The login window comes first: it is the program's main window.
    frmPassword = new TfrmPassword;
    frmAvvio = new TfrmAvvio;
    frmCambiaPassword = new TfrmCambiaPassword;
    frmClienti = new TfrmClienti;
    frmFornitori = new TfrmFornitori;
    frmMagazzino = new TfrmMagazzino;
    frmMenuRiepilogo = new TfrmMenuRiepilogo;
    frmMenuCatalogo = new TfrmMenuCatalogo;
    for (size_t i = 0; i < kFamiglie.size(); ++i)
        frmCataloghi[i] = new TfrmCatalogo(kFamiglie[i]);
    frmMenuChiamate = new TfrmMenuChiamate;
    frmChiamate = new TfrmChiamate;
    frmPreventivi = new TfrmPreventivi;
    frmContratti = new TfrmContratti;
    frmScadenzario = new TfrmScadenzario;
    frmMenuDDT = new TfrmMenuDDT;
    frmDDT = new TfrmDDT;

    // Dialogs and menus reach the windows they serve by name; a window that hands the user
    // back to the main window announces it, and only here is the main window known.
    std::vector<FinestraModulo*> tutte{frmPassword,     frmAvvio,        frmCambiaPassword, frmClienti,
                                       frmFornitori,    frmMagazzino,    frmMenuRiepilogo,  frmMenuCatalogo,
                                       frmMenuChiamate, frmChiamate,     frmPreventivi,     frmContratti,
                                       frmScadenzario,  frmMenuDDT,      frmDDT};
    tutte.insert(tutte.end(), frmCataloghi.begin(), frmCataloghi.end());
    for (FinestraModulo* finestra : tutte) {
        RegistraIstanza(finestra);
        QObject::connect(finestra, &FinestraModulo::Ritorno, frmAvvio, [] { frmAvvio->Show(); });
    }
}

namespace {
template <typename T>
void distruggi(T*& finestra)
{
    delete finestra;
    finestra = nullptr;
}
}  // namespace

void DistruggiFinestre()
{
    distruggi(frmDDT);
    distruggi(frmMenuDDT);
    distruggi(frmScadenzario);
    distruggi(frmContratti);
    distruggi(frmPreventivi);
    distruggi(frmChiamate);
    distruggi(frmMenuChiamate);
    for (auto& c : frmCataloghi)
        distruggi(c);
    distruggi(frmMenuCatalogo);
    distruggi(frmMenuRiepilogo);
    distruggi(frmMagazzino);
    distruggi(frmFornitori);
    distruggi(frmClienti);
    distruggi(frmCambiaPassword);
    distruggi(frmAvvio);
    distruggi(frmPassword);
}
