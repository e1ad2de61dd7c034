#pragma once
// The whole program started as the user starts it, in a fresh data folder that
// holds the first-access password.
#include "Banco.h"

#include "platform/FileIni.h"
#include "shell/Crypt.h"
#include "shell/Istanze.h"
#include "shell/Avvio.h"
#include "shell/CambiaPassword.h"
#include "shell/Password.h"

#include <QLineEdit>
#include <QPushButton>

class Programma : public Banco {
protected:
    void SetUp() override
    {
        Banco::SetUp();
        ScriviPassword(QStringLiteral("FERROVIALIBERA"));
        CreaFinestre();
        frmPassword->Show();
    }

    void TearDown() override
    {
        DistruggiFinestre();
        Banco::TearDown();
    }

    void ScriviPassword(const QString& chiara)
    {
        FileIni(Percorso("unins000.dll"))
            .ScriviStringa(QStringLiteral("Accesso"), QStringLiteral("Valore"), CodificaPassword(chiara));
    }

    // Types a password in the login window and presses OK.
    void Accedi(const QString& password = QStringLiteral("ferrovialibera"))
    {
        auto* campo = Controllo<QLineEdit>(frmPassword, "txtPassword");
        campo->clear();
        Digita(campo, password);
        Clic(Controllo<QPushButton>(frmPassword, "cmdOK"));
    }
};
