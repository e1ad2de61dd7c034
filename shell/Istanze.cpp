/*
 * Creates, holds and destroys the single instance of each module window. CreaFinestre builds them
 * in a fixed order through crea, which registers each window and ties its Ritorno to showing
 * frmAvvio. DistruggiFinestre deletes them in the reverse order and resets every pointer to
 * nullptr.
 */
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

#include <utility>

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

namespace {
// Creates a window and makes it known: dialogs and menus reach it by its name, and its
// return to the main window, announced, is answered here, the only place that knows it.
template <typename T, typename... Argomenti>
T* crea(Argomenti&&... argomenti)
{
    auto* finestra = new T(std::forward<Argomenti>(argomenti)...);
    RegistraIstanza(finestra);
    // The lambda reads frmAvvio when the signal fires, not when it is connected. So frmPassword,
    // created before frmAvvio exists, still gets a working connection, provided it emits Ritorno
    // only after CreaFinestre has run. The connection's context is the window itself, so it ends
    // when that window is deleted.
    QObject::connect(finestra, &FinestraModulo::Ritorno, finestra, [] { frmAvvio->Show(); });
    return finestra;
}
}  // namespace

void CreaFinestre()
{
    // The login window comes first: it is the program's main window.
    frmPassword = crea<TfrmPassword>();
    frmAvvio = crea<TfrmAvvio>();
    frmCambiaPassword = crea<TfrmCambiaPassword>();
    frmClienti = crea<TfrmClienti>();
    frmFornitori = crea<TfrmFornitori>();
    frmMagazzino = crea<TfrmMagazzino>();
    frmMenuRiepilogo = crea<TfrmMenuRiepilogo>();
    frmMenuCatalogo = crea<TfrmMenuCatalogo>();
    // One catalogue window is made per entry of kFamiglie, stored in frmCataloghi in the table's
    // order.
    for (size_t i = 0; i < kFamiglie.size(); ++i)
        frmCataloghi[i] = crea<TfrmCatalogo>(kFamiglie[i]);
    frmMenuChiamate = crea<TfrmMenuChiamate>();
    frmChiamate = crea<TfrmChiamate>();
    frmPreventivi = crea<TfrmPreventivi>();
    frmContratti = crea<TfrmContratti>();
    frmScadenzario = crea<TfrmScadenzario>();
    frmMenuDDT = crea<TfrmMenuDDT>();
    frmDDT = crea<TfrmDDT>();
}

namespace {
template <typename T>
void distruggi(T*& finestra)
{
    // The pointer is nulled after the delete, so a second DistruggiFinestre does nothing, since
    // delete on nullptr is a no-op.
    delete finestra;
    finestra = nullptr;
}
}  // namespace

void DistruggiFinestre()
{
    // Deletion runs in the reverse of the creation order, so frmPassword, the first window made,
    // is the last one deleted.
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
