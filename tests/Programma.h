#pragma once
// The whole program started as the user starts it, in a fresh data folder that
// holds the first-access password.
#include "Banco.h"
#include "Schede.h"

#include "archives/SchedaArticolo.h"
#include "archives/SchedaCliente.h"
#include "archives/SchedaFornitore.h"
#include "ddt/SchedaDDT.h"
#include "platform/FileIni.h"
#include "shell/Crypt.h"
#include "shell/Istanze.h"
#include "shell/Avvio.h"
#include "shell/CambiaPassword.h"
#include "shell/Password.h"

#include "platform/ComboEdit.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <vector>

// The ten catalogue families as the catalogue menu lists them: each has its menu button
// btn<Family>, its window frmCat_<Family> and its attachment mode cat_<family>.
inline const QStringList kCataloghi{"Camere", "Camerette", "Soggiorni",   "Cucine",    "Bagni",
                                    "Componibili", "Uffici", "Esterni", "Accessori", "Occasioni"};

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

// One step of the user's way to a window: a click on a control of a window, or, with a
// text, that text typed over the control's own.
struct Passo {
    const char* finestra;
    const char* controllo;
    const char* testo = nullptr;
};

// What record windows answer, as Boxes() reports it: an empty archive, a new record stored,
// a changed record stored, a dated record stored, a required field missing on save.
inline const std::string kNessunaScheda = "Information|L'archivio non contiene nessuna scheda.";
inline const std::string kSchedaInserita = "Information|La scheda corrente è stata inserita in archivio.";
inline const std::string kModificheSalvate =
    "Information|Le modifiche apportate alla scheda corrente sono state salvate in archivio.";
inline const std::string kSchedaSalvata = "Information|La scheda corrente è stata salvata in archivio.";
inline std::string MancaPerSalvare(const char* cosa)
{
    return std::string("Warning|Attenzione: per salvare la scheda è necessario indicare ") + cosa + ".";
}

// What a record window's Duplica answers: the record copied for a new one, or refused while
// the record shown is not stored yet.
inline const std::string kDuplicata = "Information|E' ora possibile apportare le proprie modifiche alla scheda corrente."
                                      "\n\r\n\rAl termine premere Salva per inserire la scheda in archivio.";
inline const std::string kNonDuplicabile = "Warning|Attenzione: la duplicazione di una scheda può avvenire soltanto "
                                           "dopo che questa è stata inserita in archivio.";

// A record window, the way the user reaches it from the main window, and its archive.
struct VersoArchivio {
    const char* finestra;   // "frmClienti"
    std::vector<Passo> strada;
    const char* file;       // "Clienti.pro"
    const TracciatoScheda& (*tracciato)();
};

inline const VersoArchivio kVersoClienti{"frmClienti", {{"frmAvvio", "imgClienti"}}, "Clienti.pro", &SchedaCliente};
inline const VersoArchivio kVersoFornitori{"frmFornitori", {{"frmAvvio", "imgFornitori"}}, "Fornitori.pro",
                                           &SchedaFornitore};
inline const VersoArchivio kVersoMagazzino{"frmMagazzino", {{"frmAvvio", "imgMagazzino"}}, "Magazzino.pro",
                                           &SchedaArticolo};
// The transport documents of 2025, through their menu's year.
inline const VersoArchivio kVersoDDT{"frmDDT",
                                     {{"frmAvvio", "imgDDT"},
                                      {"frmMenuDDT", "txtAnnoPreventivi", "2025"},
                                      {"frmMenuDDT", "btnApriPreventivi"}},
                                     "2025.ddt",
                                     &SchedaDDT};

// A record window opened as the user opens it, driven through its named controls.
class ProvaArchivio : public Programma {
protected:
    explicit ProvaArchivio(VersoArchivio verso) : m_verso(std::move(verso)) {}

    void SetUp() override
    {
        Programma::SetUp();
        Accedi();
        Apri();
    }

    void Apri()
    {
        for (const Passo& p : m_verso.strada) {
            QWidget* w = Finestra(p.finestra);
            ASSERT_TRUE(w);
            if (p.testo) {
                auto* campo = Controllo<QLineEdit>(w, p.controllo);
                ASSERT_TRUE(campo);
                campo->clear();
                Digita(campo, QString::fromUtf8(p.testo));
            } else {
                QWidget* c = Controllo<QWidget>(w, p.controllo);
                ASSERT_TRUE(c);
                Clic(c);
            }
        }
        ASSERT_TRUE(Maschera());
        QApplication::setActiveWindow(Maschera());
    }

    QWidget* Maschera() { return Finestra(m_verso.finestra); }
    const TracciatoScheda& Tracciato() { return m_verso.tracciato(); }
    QString File() { return Percorso(m_verso.file); }

    QLineEdit* Campo(const char* nome) { return Controllo<QLineEdit>(Maschera(), nome); }
    QCheckBox* Casella(const char* nome) { return Controllo<QCheckBox>(Maschera(), nome); }
    QLabel* Etichetta(const char* nome) { return Controllo<QLabel>(Maschera(), nome); }
    QString Posizione() { return Etichetta("lblPosizione")->text(); }
    // Where a field takes its keys: a combo edit takes them in its line edit.
    QWidget* Tastiera(const char* nome)
    {
        QWidget* w = Controllo<QWidget>(Maschera(), nome);
        auto* combo = qobject_cast<ComboEdit*>(w);
        return combo ? combo->lineEdit() : w;
    }
    void Comando(const char* nome) { Clic(Controllo<QWidget>(Maschera(), nome)); }

    // What a field, a combo edit or a hidden label shows, and the same set by code.
    QString Testo(const char* nome)
    {
        QWidget* w = Controllo<QWidget>(Maschera(), nome);
        if (auto* e = qobject_cast<QLineEdit*>(w))
            return e->text();
        if (auto* c = qobject_cast<ComboEdit*>(w))
            return c->text();
        if (auto* l = qobject_cast<QLabel*>(w))
            return l->text();
        ADD_FAILURE() << nome << " holds no text";
        return {};
    }
    void ImpostaTesto(const char* nome, const QString& testo)
    {
        QWidget* w = Controllo<QWidget>(Maschera(), nome);
        if (auto* e = qobject_cast<QLineEdit*>(w))
            e->setText(testo);
        else if (auto* c = qobject_cast<ComboEdit*>(w))
            c->setText(testo);
        else if (auto* l = qobject_cast<QLabel*>(w))
            l->setText(testo);
        else
            ADD_FAILURE() << nome << " holds no text";
    }

    void Archivio(const std::vector<Campi>& schede) { ScriviArchivio(File(), Tracciato(), schede); }
    QByteArray Contenuto() { return LeggiFile(File()); }
    QByteArray Record(int n) { return LeggiRecord(File(), Tracciato(), n); }
    QByteArray Record(const Campi& campi) { return RecordAtteso(Tracciato(), campi); }
    int Dimensione() { return Tracciato().Dimensione(); }

private:
    VersoArchivio m_verso;
};
