#pragma once
// The record window: one record of an archive on screen, its number in lblPosizione,
// the command column and the navigation arrows. Each archive's window states only
// its fields, required fields, commands and texts.
#include "common/Archivio.h"
#include "common/Stampe.h"
#include "platform/Finestre.h"
#include "platform/Messaggi.h"

#include <array>
#include <vector>

class ComboEdit;
class Immagine;
class QCheckBox;
class QLabel;
class QLineEdit;

class FinestraArchivio : public FinestraModulo {
    Q_OBJECT
public:
    // A command of the column at the right: image with its caption, hint and handler.
    struct Comando {
        const char* nome;
        const char* didascalia;
        const char* suggerimento;
        void (FinestraArchivio::*gestore)();
    };
    // A required field: the warning shown when it is blank on saving.
    struct Obbligatorio {
        QWidget* campo;
        QString avviso;
    };

    // The typing rule of a field in the Enter ring.
    // Elenco: Backspace and Delete empty the combo; ElencoBloccato: no key but Enter acts on it.
    enum class Tasti { Liberi, Vietati, VietatiDitta, Cifre, Importo, Elenco, ElencoBloccato };
    struct Passo {
        QWidget* campo;
        Tasti tasti = Tasti::Liberi;
    };

    FinestraArchivio(const QString& nome, const QString& titolo, const QString& file,
                     const TracciatoScheda& tracciato, TipoAvviso tipoErrore);

    QWidget* panContainer;
    QLabel* lblPosizione;
    QLabel* panInfo;
    std::array<QLabel*, 3> lblFile{};   // lblFile01..03
    std::array<QLabel*, 3> lblDesc{};   // lblDesc01..03

    void CaricaScheda(const Scheda& scheda, int numero);
    void RaccogliScheda(Scheda& scheda) const;
    void PulisciScheda();

    virtual void cmdNuovoClick();
    virtual void cmdDuplicaClick();
    virtual void cmdSalvaClick();
    void cmdPrimoClick();
    void cmdIndietroClick();
    void cmdAvantiClick();
    void cmdUltimoClick();
    void cmdEsciClick();

    // Commands each window fills in; by default they do nothing.
    virtual void cmdFileClick() {}
    virtual void cmdTrovaClick() {}
    // The record card of what is on screen, saved or not.
    void cmdAnteprimaClick() { StampaScheda(UscitaStampa::Anteprima); }
    void cmdStampaClick() { StampaScheda(UscitaStampa::Stampa); }
    void cmdPDFClick() { StampaScheda(UscitaStampa::Pdf); }
    virtual void cmdRicontattaClick() {}
    virtual void cmdEsportaClick() {}
    virtual void cmdGuidaClick() {}

    const TracciatoScheda& Tracciato() const { return m_tracciato; }
    const QString& NomeFile() const { return m_file; }
    // The full path of the archive every command opens; a yearly archive names it anew.
    virtual QString PercorsoArchivio() const;

protected:
    // The record card: its title, its rows and the name of its PDF file.
    virtual QString TitoloScheda() const { return QString(); }
    virtual std::vector<RigaScheda> RigheScheda() const { return {}; }
    virtual QString FilePdf() const { return QString(); }
    void StampaScheda(UscitaStampa uscita) { StampaSchedaInformativa(this, TitoloScheda(), RigheScheda(), uscita, FilePdf()); }

    // Building the window: fields bound to the record, the command column, the arrows.
    QLineEdit* CampoTesto(const char* nome, const char* campo, const QString& etichetta, int x, int y, int larghezza);
    ComboEdit* CampoCombinato(const char* nome, const char* campo, const QString& etichetta, int x, int y,
                              int larghezza);
    QCheckBox* CampoSiNo(const char* nome, const char* campo, const QString& testo, int x, int y);
    // A record field the window keeps in a hidden label (written by a dialog, carried along).
    QLabel* CampoNascosto(const char* nome, const char* campo);
    // A label of the window bound to a record field: loaded with the record, stored with
    // it, and left as it stands when the window is blanked for a new record.
    QLabel* CampoEtichetta(QLabel* etichetta, const char* campo);
    // The values a new record starts from, set after the window is blanked.
    virtual void ValoriIniziali() {}
    // The record as collected from the screen, completed before it is written (a field the
    // window builds at saving rather than shows).
    virtual void CompletaScheda(Scheda&) const {}
    // What a duplicate clears besides the record number, inside the opened archive.
    virtual void SvuotaDuplicato() {}
    // Writes the record on screen at lblPosizione, or appends it, and reports it; the
    // checks have already run. `inserita` is the message of a new record.
    void ScriviScheda(const QString& inserita);
    void Sezione(const QRect& r, const QString& immagine);
    void Comandi(const std::vector<Comando>& comandi);
    // A command every archive window has, by its control name ("cmdNuovo", "cmdSalva", ...).
    static Comando ComandoArchivio(const char* nome);
    // The command column of a registry of people or firms: the archive commands and the call-back list.
    static std::vector<Comando> ComandiAnagrafica(const char* suggerimentoRicontatta);
    // A small picture button beside a field.
    Immagine* PulsanteCampo(const char* nome, const char* immagine, const QRect& posizione,
                            const QString& suggerimento, std::function<void()> azione);
    // Enter runs round the fields in this order, a closed ring, each field with its typing
    // rule; Tab follows the same order.
    void AnelloInvio(const std::vector<Passo>& anello);
    // The hidden attachment labels, bound to File01..03 and Desc01..03.
    void Allegati();
    void Obbligatori(std::vector<Obbligatorio> obbligatori) { m_obbligatori = std::move(obbligatori); }
    void PrimoCampo(QWidget* campo) { m_primo = campo; }
    void Suggerimento(QWidget* comando, const QString& testo);

    void FormShow() override;
    void FormClose() override;

private:
    struct Legame {
        QWidget* controllo;
        int campo;
        bool conserva = false;   // PulisciScheda leaves it as it stands
    };

    QString Testo(QWidget* controllo) const;
    void Mostra(QWidget* controllo, const QString& testo);
    // Runs file work under the window's guard: a failure shows the archive error.
    void ConArchivio(const std::function<void(FileArchivio&)>& lavoro);
    int Posizione() const;  // lblPosizione as a number, 0 when empty; throws when not a number
    void Vai(FileArchivio& file, int numero);

    QString m_file;
    const TracciatoScheda& m_tracciato;
    TipoAvviso m_tipoErrore;
    std::vector<Legame> m_legami;
    std::vector<Obbligatorio> m_obbligatori;
    QWidget* m_primo = nullptr;
};
