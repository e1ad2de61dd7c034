#pragma once
// The input conventions of the program's fields, each attached to a field in one
// line when its window is built. A field may carry several; they act in this order,
// whatever order they were attached in:
//
// Key press
//   1. Tab and Shift+Tab pass untouched and move the focus, the context-menu key opens the
//      field's menu; nothing below runs.
//   2. AlTasto handlers and the row hook of FiltroImporto, in the order attached;
//      any of them may swallow the key.
//   3. Enter, where the field has a successor (CatenaInvio or a filter's successor):
//      the focus moves there and the key passes on to the field.
//   4. The typing filter (FiltroImporto, FiltroCifre, FiltroAlfanumerico,
//      FiltroSoloElenco), then the refused characters (CaratteriVietati), then the
//      length limit (LunghezzaMassima): a key passes only when all of them let it.
//   A swallowed key does nothing: no character, no editing, no shortcut of the window.
// Text pasted through the context menu or the middle button, or dropped, passes the key filters
// (the exit work deals with it). A paste, by Ctrl+V or Shift+Insert where the keys pass, the
// context menu, the middle button or a drop, brings in the clipboard's text up to its first line break, at the caret in place of the
// selection, whatever text surrounds it, as one undo step. Whatever the user inserts, typed or
// pasted, is refused whole when the text would then exceed the length limit: nothing is inserted,
// the selection goes, the caret and the change handlers stay as they were.
// Entering a field selects its whole text (platform/IngressoCampi.h), for every field.
// Entering the field: AzzeraSelezione, then the highlight, then AllIngresso handlers.
// Leaving it: the highlight goes off, then the exit work (AllUscita, and ForzaMaiuscolo
//   or TogliSpazi on leaving) in the order attached.
// Key release: ForzaMaiuscolo or TogliSpazi on release and AlRilascio, in the order attached.
//
// Opening a popup (the combo's list, a context menu) or switching windows is neither
// leaving nor entering. Every handler runs under Protetto: an exception is reported and
// the event goes on.
//
// A field is a QLineEdit or a ComboEdit (whose lineEdit() receives the keys); the
// conventions that only watch keys and focus work on any widget.
// Rewrites made while the user types happen inside the field's textEdited: a plain
// QLineEdit then repeats textChanged with the typed text, so handlers read the field's
// text() rather than the signal's argument (a ComboEdit announces each text once).
#include "common/Aspetto.h"

#include <QColor>
#include <QFlags>
#include <QString>
#include <functional>

class ComboEdit;
class QLabel;
class QWidget;

using Azione = std::function<void()>;

// One key press as a field's key handlers see it.
class TastoPremuto {
public:
    TastoPremuto(int tasto, Qt::KeyboardModifiers modificatori, const QString& testo)
        : m_tasto(tasto), m_modificatori(modificatori), m_testo(testo) {}

    int Tasto() const { return m_tasto; }                          // Qt::Key; 0 for text from an input method
    Qt::KeyboardModifiers Modificatori() const { return m_modificatori; }
    QString Testo() const { return m_testo; }                      // what the key types; empty for keys that type nothing
    bool Invio() const { return m_tasto == Qt::Key_Return || m_tasto == Qt::Key_Enter; }
    void Ingoia() { m_ingoiato = true; }
    bool Ingoiato() const { return m_ingoiato; }

private:
    int m_tasto;
    Qt::KeyboardModifiers m_modificatori;
    QString m_testo;
    bool m_ingoiato = false;
};

// Enter moves the focus to the successor; the key is not swallowed.
void CatenaInvio(QWidget* campo, QWidget* successore);

// Typing filters: Backspace, Delete, Left and Right pass with the characters named,
// everything else is swallowed. With a successor Enter moves there (CatenaInvio);
// without one Enter is swallowed like any other key.
// primaDelTasto: the document rows' hook, run on every key press (Tab apart) before
// the filter decides, whether the key then passes or not.
void FiltroImporto(QWidget* campo, QWidget* successore = nullptr, Azione primaDelTasto = {});  // 0-9 and ","
void FiltroCifre(QWidget* campo, QWidget* successore = nullptr);                               // 0-9
void FiltroAlfanumerico(QWidget* campo, QWidget* successore = nullptr);                        // 0-9, A-Z, a-z

// Combo edits whose value comes from their list. Svuotabile: Backspace and Delete
// empty the whole text (as code sets it), Left and Right pass. Bloccato: no key acts
// but Enter's step.
enum class SoloElenco { Svuotabile, Bloccato };
void FiltroSoloElenco(ComboEdit* campo, QWidget* successore = nullptr,
                      SoloElenco regola = SoloElenco::Svuotabile);

// Description and name fields: a typed character of the refused list is swallowed,
// every other key passes. The convention includes the Enter step; a null successor
// leaves Enter to pass untouched.
enum class VarianteVietati {
    Normale,     // the 51 characters
    Ditta,       // without "&": the customer's company name
    SenzaGrado   // without "°": the rows of the transport documents
};
void CaratteriVietati(QWidget* campo, QWidget* successore, VarianteVietati variante = VarianteVietati::Normale);
inline void CaratteriVietatiDitta(QWidget* campo, QWidget* successore)
{
    CaratteriVietati(campo, successore, VarianteVietati::Ditta);
}
bool CarattereVietato(QChar c, VarianteVietati variante);

// The moments a text rule runs at: after each change the user types, at each key
// release, when the field is left.
enum class Momento { Digitazione = 1, Rilascio = 2, Uscita = 4 };
Q_DECLARE_FLAGS(Momenti, Momento)
Q_DECLARE_OPERATORS_FOR_FLAGS(Momenti)

// The text becomes its trimmed form upper-cased (a-z only); taglia = false keeps the blanks.
void ForzaMaiuscolo(QWidget* campo, Momenti momenti, bool taglia = true);
// The text becomes its trimmed form.
void TogliSpazi(QWidget* campo, Momenti momenti);

// Entering the combo sets its selection to none (selectionChanged runs), text unchanged.
void AzzeraSelezione(ComboEdit* campo);

// Focus highlight. A: a rectangle "eff" + the field's name without "txt", behind the
// field and 4 pixels larger on every side, shown while the field has the focus.
// B: the field's own background, yellow while focused and `riposo` otherwise (from
// the start), inside a sky-blue border.
enum class StileEvidenza { A, B };
void EvidenziaCampo(QWidget* campo, StileEvidenza stile, const QColor& riposo = Aspetto::kFondoCampo);

// The field's own enter, exit, key-down and key-release handlers.
void AllIngresso(QWidget* campo, Azione azione);
void AllUscita(QWidget* campo, Azione azione);
void AlTasto(QWidget* campo, std::function<void(TastoPremuto&)> gestore);
void AlRilascio(QWidget* campo, Azione azione);

// A field with no rule of its own still takes pasted text as every field does.
void CampoLibero(QWidget* campo);

// The field takes at most n characters by typing or pasting, an insertion that would exceed
// them being refused whole; text set by code is never cut. n < 0: no limit.
void LunghezzaMassima(QWidget* campo, int n);

// The mouse moving over the command writes its hint into panInfo (a second call gives the
// command another hint); moving over the
// window's background (sfondo) empties panInfo.
void MostraSuggerimento(QWidget* comando, QLabel* panInfo, const QString& testo);
void SvuotaSuggerimentoSopra(QWidget* sfondo, QLabel* panInfo);
