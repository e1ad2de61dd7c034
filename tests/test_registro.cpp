#include "Programma.h"

#include "common/Registro.h"

#include <QLineEdit>
#include <functional>
#include <memory>

// A dialog reaches the window it serves by name; a window destroyed (the end of a run,
// or of a test) is never reached again through a stale pointer.
TEST(Registro, AWindowIsFoundByItsNameAndItsControlsByTheirsUntilItIsDestroyed)
{
    auto finestra = std::make_unique<QWidget>();
    finestra->setObjectName(QStringLiteral("frmProva"));
    auto* campo = new QLineEdit(finestra.get());
    campo->setObjectName(QStringLiteral("txtProva"));
    RegistraIstanza(finestra.get());

    EXPECT_EQ(CercaIstanza(QStringLiteral("frmProva")), finestra.get());
    EXPECT_EQ(IstanzaControllo<QLineEdit>(QStringLiteral("frmProva"), QStringLiteral("txtProva")), campo);
    EXPECT_EQ(CercaIstanza(QStringLiteral("frmprova")), nullptr);

    finestra.reset();
    EXPECT_EQ(CercaIstanza(QStringLiteral("frmProva")), nullptr);
    EXPECT_THROW(Istanza(QStringLiteral("frmProva")), std::logic_error);
}

TEST(Registro, AMissingWindowOrControlOrAWindowOfAnotherKindIsAFaultNamedNotACrash)
{
    QWidget finestra;
    finestra.setObjectName(QStringLiteral("frmProva"));
    RegistraIstanza(&finestra);
    const struct {
        const char* caso;
        std::function<void()> ricerca;
        const char* nome;
    } casi[] = {
        {"no window", [] { Istanza(QStringLiteral("frmNessuna")); }, "frmNessuna"},
        {"another kind", [] { Istanza<QLineEdit>(QStringLiteral("frmProva")); }, "frmProva"},
        {"no control", [] { IstanzaControllo<QLineEdit>(QStringLiteral("frmProva"), QStringLiteral("txtNessuno")); },
         "txtNessuno"},
    };
    for (const auto& c : casi) {
        try {
            c.ricerca();
            ADD_FAILURE() << c.caso << ": nothing thrown";
        } catch (const std::logic_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.nome), std::string::npos) << c.caso << ": " << e.what();
        }
    }
}

class RegistroProgramma : public Programma {};

// Every window the composition creates is reachable by its own name, and each window
// that hands the user back does so through its announcement.
TEST_F(RegistroProgramma, EveryWindowCreatedIsRegisteredUnderItsNameAndItsReturnShowsTheMainWindow)
{
    QStringList viste;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* modulo = qobject_cast<FinestraModulo*>(w);
        if (!modulo)
            continue;
        viste << modulo->objectName();
        SCOPED_TRACE(modulo->objectName().toStdString());
        EXPECT_EQ(CercaIstanza(modulo->objectName()), modulo);
        if (modulo == frmAvvio)
            continue;
        frmAvvio->Hide();
        emit modulo->Ritorno();
        EXPECT_TRUE(frmAvvio->isVisible());
    }
    for (const char* nome : {"frmClienti", "frmDDT", "frmCat_Occasioni", "frmMenuCatalogo"})
        EXPECT_TRUE(viste.contains(QLatin1String(nome))) << nome;
}
