#pragma once
// The record window: one record of an archive on screen, its number in lblPosizione,
// the command column and the navigation arrows. Each archive's window states only
// its fields, required fields, commands and texts.
//
// A window declares its fields as one table, a row per field, and hands it to CreaCampi():
//
//     const std::vector<FinestraArchivio::Campo>& TfrmX::Campi()   // static: searches and exports read it
//     {
//         static const std::vector<Campo> campi = {
//             // control      record field  caption     x    y   width  typing rule     kind
//             {"txtCognome", "Cognome",    "Cognome:", 80,  30, 240,   Tasti::Vietati},
//             {"txtProvRes", "ProvRes",    "Prov.",    780, 76, 60,    Tasti::Liberi,  Tipo::Combinato},
//             {"chkRicontatta", "Ricontatta", "Da ricontattare", 650, 522, 0, Tasti::Liberi, Tipo::SiNo, false},
//             Campo::Nascosto("memConsumo", "Altezza"),
//         };
//         return campi;
//     }
//     TfrmX::TfrmX() : FinestraArchivio(...)
//     {
//         CreaCampi(Campi());
//         Controllo<QLineEdit>("txtCognome")->setAlignment(Qt::AlignCenter);
//         Obbligatori({{Controllo("txtCognome"), QStringLiteral("...")}});
//     }
//
// CreaCampi() creates each control, binds it to its record field (typing is held to the field's
// width in the layout) and chains the rows, in table order, in the Enter ring and in the Tab
// order; a row with `invio` false takes Tab but Enter passes it by; labels take
// neither; a window that wants another Tab order calls setTabOrder afterwards. The first
// row of the ring takes the focus on a new record. Controllo() finds a control by its name.
// A misspelt record field or control name throws when the window is built.
// Rows made in a loop name their controls and fields with Numerato() (common/Archivio.h, where
// CampiRipetuti() declares the matching column of the layout), and a section shared by several
// windows is a function returning rows, joined to the window's own with Unisci():
//
//     for (int i = 1; i <= 50; ++i)
//         campi.push_back({Numerato("txtQuant", i), Numerato("Quant", i), {}, 20, 40 + 26 * i, 60,
//                          Tasti::Importo});
//
// The record card is a table of patterns over the same controls (CompilaScheda()); search
// criteria (FinestraRicerca::Criteri) and export columns (FinestraEsportazione::ColonneDi)
// name rows of the table and take their record field and caption from them. Saving checks the
// required fields, then asks PrimaDiSalvare(), then writes.
#include "common/Archivio.h"
#include "common/Convenzioni.h"
#include "common/Stampe.h"
#include "platform/Finestre.h"
#include "platform/Messaggi.h"

#include <array>
#include <functional>
#include <optional>
#include <stdexcept>
#include <utility>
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
    // A required field: the warning shown when it is blank on saving, and what brings the
    // field into view (a page of the window) after the warning, before the focus moves there.
    struct Obbligatorio {
        QWidget* campo;
        QString avviso;
        std::function<void()> mostra = {};
    };

    // The typing rule of a field in the Enter ring.
    // Elenco: Backspace and Delete empty the combo; ElencoBloccato: no key but Enter acts on it.
    // Alfanumerico: digits and the letters A-Z, a-z only.
    enum class Tasti { Liberi, Vietati, VietatiDitta, Cifre, Importo, Elenco, ElencoBloccato, Alfanumerico };
    struct Passo {
        QWidget* campo;
        Tasti tasti = Tasti::Liberi;
    };

    // The control a field row makes: an edit, an edit with a pick list, a yes/no box (its
    // caption is the box's own text, its width is the text's), a label that shows a field the
    // window works out (a total), or a hidden label that carries a record field no control
    // shows (written by a dialog, kept along). Labels take neither Enter nor Tab.
    enum class Tipo { Testo, Combinato, SiNo, Etichetta, Nascosto };
    struct Campo {
        QString nome;        // control name, "txtCognome"
        QString campo;       // record field, "Cognome"
        QString etichetta;   // caption above the control
        int x = 0;
        int y = 0;
        int larghezza = 0;
        Tasti tasti = Tasti::Liberi;
        Tipo tipo = Tipo::Testo;
        bool invio = true;   // false: out of the Enter ring (its typing rule still holds), still in the Tab order
        QString pannello = {};   // the panel of the window that holds it; empty: panContainer

        static Campo Nascosto(const QString& nome, const QString& campo)
        {
            return {nome, campo, {}, 0, 0, 0, Tasti::Liberi, Tipo::Nascosto};
        }
    };
    // The row of a table by its control name; throws std::out_of_range when it has none.
    static const Campo& CercaCampo(const std::vector<Campo>& campi, const QString& nome);
    // A table made of parts (a shared section among a window's own rows), in their order.
    static std::vector<Campo> Unisci(std::initializer_list<std::vector<Campo>> parti);

    // A row of the record card: its caption and a pattern in which each {control} stands for
    // that control's trimmed text ("N. {txtCarta}  -  Scadenza: {txtScadeCarta}"). A blank
    // caption takes the caption of the first control named.
    struct VoceScheda {
        QString etichetta;
        QString modello;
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

    // A control the field table made, by its name; throws std::out_of_range for a name the
    // table does not hold or a control of another type.
    template <typename T = QWidget>
    T* Controllo(const QString& nome) const
    {
        T* controllo = qobject_cast<T*>(RigaCreata(nome).controllo);
        if (!controllo)
            throw std::out_of_range("field " + nome.toStdString() + " is not of the type asked");
        return controllo;
    }
    // The row a control was made from.
    const Campo& RigaCampo(const QString& nome) const;
    // The caption the table drew above a control; throws std::out_of_range when it drew none.
    QLabel* Didascalia(const QString& nome) const;
    // What a bound control shows, trimmed; a yes/no box reads "Sì" or "No".
    QString Valore(const QString& nome) const;

    const TracciatoScheda& Tracciato() const { return m_tracciato; }
    const QString& NomeFile() const { return m_file; }
    // The full path of the archive every command opens; a yearly archive names it anew.
    virtual QString PercorsoArchivio() const;

protected:
    // A dialog of this window: created over it, shown modally, gone when it closes.
    template <typename T, typename... Argomenti>
    void Apri(Argomenti&&... argomenti)
    {
        T dialogo(this, std::forward<Argomenti>(argomenti)...);
        MostraModale(&dialogo);
    }
    // The same for a dialog that learns from its lblMemory which mode it serves.
    template <typename T, typename... Argomenti>
    void ApriInModo(const QString& modo, Argomenti&&... argomenti)
    {
        T dialogo(this, std::forward<Argomenti>(argomenti)...);
        dialogo.lblMemory->setText(modo);
        MostraModale(&dialogo);
    }
    // The record card: its title, its rows and the name of its PDF file.
    virtual QString TitoloScheda() const { return QString(); }
    virtual std::vector<RigaScheda> RigheScheda() const { return {}; }
    virtual QString FilePdf() const { return QString(); }
    void StampaScheda(UscitaStampa uscita) { StampaSchedaInformativa(this, TitoloScheda(), RigheScheda(), uscita, FilePdf()); }
    // The card rows of a table of VoceScheda, filled from what the window shows.
    std::vector<RigaScheda> CompilaScheda(const std::vector<VoceScheda>& voci) const;

    // Saving: after the required fields, before the record is written. A window that puts its
    // figures in order here returns false to stop the save (it has said why).
    virtual bool PrimaDiSalvare() { return true; }

    // Builds the fields of the table; see the top of this file.
    void CreaCampi(const std::vector<Campo>& campi);

    // Building the window: fields bound to the record, the command column, the arrows.
    // A field goes on panContainer unless another panel of the window (genitore) holds it; a
    // blank caption draws no label.
    QLineEdit* CampoTesto(const QString& nome, const QString& campo, const QString& etichetta, int x, int y,
                          int larghezza, QWidget* genitore = nullptr);
    ComboEdit* CampoCombinato(const QString& nome, const QString& campo, const QString& etichetta, int x, int y,
                              int larghezza, QWidget* genitore = nullptr);
    // The focus highlight the fields made from here on receive: A unless told, none with nullopt.
    void StileCampi(std::optional<StileEvidenza> stile) { m_stile = stile; }
    QCheckBox* CampoSiNo(const QString& nome, const QString& campo, const QString& testo, int x, int y);
    // A record field the window keeps in a hidden label (written by a dialog, carried along).
    QLabel* CampoNascosto(const QString& nome, const QString& campo);
    // A label of the window bound to a record field: loaded with the record, stored with
    // it, and left as it stands when the window is blanked for a new record.
    QLabel* CampoEtichetta(QLabel* etichetta, const QString& campo);
    // The record as collected from the screen, completed before it is written (a field the
    // window builds at saving rather than shows).
    virtual void CompletaScheda(Scheda&) const {}
    // What a duplicate clears besides the record number, inside the opened archive.
    virtual void SvuotaDuplicato() {}
    // Whether a duplicate opens the archive around that clearing (a window whose duplicate
    // touches no file says no, so an unreachable archive cannot stop it half-way).
    virtual bool DuplicaApreArchivio() const { return true; }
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
    // The warning for a figure its field cannot store, naming the field by its caption.
    void AvvisoNonArchiviabile(QWidget* controllo) const;

    void FormShow() override;
    void FormClose() override;

    // The commands that open the archive, as the archive error's box kind tells them apart.
    enum class Operazione { Altro, Nuovo, Salva, Primo, Indietro, Avanti, Ultimo };
    // Runs file work under the window's guard: a failure shows the archive error.
    void ConArchivio(const std::function<void(FileArchivio&)>& lavoro, Operazione operazione = Operazione::Altro);
    // The box kind of the archive error: the window's own by default.
    virtual TipoAvviso TipoErrore(Operazione) const { return m_tipoErrore; }

    // Steps a window adds to the shared ones; by default none.
    // After a record was written and its confirmation shown.
    virtual void DopoSalvataggio(bool /*nuova*/) {}
    // After a browsing command loaded a record, the archive already closed.
    virtual void DopoCaricamento() {}
    // At the end of PulisciScheda, before the focus goes to the first field.
    virtual void DopoPulizia() {}

private:
    struct Legame {
        QWidget* controllo;
        int campo;
        bool conserva = false;   // PulisciScheda leaves it as it stands
    };
    struct Creato {
        Campo riga;
        QWidget* controllo;
    };

    const Creato& RigaCreata(const QString& nome) const;   // throws std::out_of_range
    QWidget* CreaCampo(const Campo& riga);
    // An edit or a pick-list edit bound to its field, under its caption.
    template <typename Edit>
    Edit* CampoDigitato(const QString& nome, const QString& campo, const QString& etichetta, int x, int y,
                        int larghezza, QWidget* genitore);
    // The typing rule of a field, with the field Enter moves to (none: Enter is swallowed or passes).
    static void RegolaTasti(QWidget* campo, Tasti tasti, QWidget* successivo);

    QString Testo(QWidget* controllo) const;
    // False, after the warning, when an amount field holds a number its record field would cut.
    bool ImportiArchiviabili();
    void Mostra(QWidget* controllo, const QString& testo);
    int Posizione() const;  // lblPosizione as a number, 0 when empty; throws when not a number
    void Vai(FileArchivio& file, int numero);

    QString m_file;
    const TracciatoScheda& m_tracciato;
    TipoAvviso m_tipoErrore;
    std::vector<Legame> m_legami;
    std::vector<Obbligatorio> m_obbligatori;
    std::vector<Creato> m_creati;
    std::vector<std::pair<QString, QLabel*>> m_didascalie;   // control name, its caption
    QWidget* m_primo = nullptr;
    std::optional<StileEvidenza> m_stile = StileEvidenza::A;
    bool m_caricata = false;   // the work under ConArchivio loaded a record
};
