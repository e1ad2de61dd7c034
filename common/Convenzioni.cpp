#include "common/Convenzioni.h"

#include "common/Aspetto.h"
#include "common/Testo.h"
#include "platform/ComboEdit.h"
#include "platform/Finestre.h"
#include "platform/IngressoCampi.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDropEvent>
#include <QGuiApplication>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QValidator>
#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace {

// The refused characters of description and name fields, by code.
constexpr std::array<char16_t, 51> kVietati = {
    38, 47, 60, 62,                          // & / < >
    128, 163, 176,                           // U+0080, £, °
    192, 193, 194, 196, 199,                 // À Á Â Ä Ç
    200, 201, 202, 203, 204, 205, 206, 207,  // È É Ê Ë Ì Í Î Ï
    209, 210, 211, 212, 214,                 // Ñ Ò Ó Ô Ö
    217, 218, 219, 220,                      // Ù Ú Û Ü
    224, 225, 226, 228, 231,                 // à á â ä ç
    232, 233, 234, 235, 236, 237, 238, 239,  // è é ê ë ì í î ï
    241, 242, 243, 244, 246,                 // ñ ò ó ô ö
    249, 250, 251, 252,                      // ù ú û ü
};

enum class Filtro { Nessuno, Importo, Cifre, Alfanumerico, SoloElenco, Bloccato };
enum class Esito { Passa, Ingoia, Svuota };

// Tab, Shift+Tab and the context-menu key belong to the window and the field's own menu,
// never to a field's key rules.
bool ePassante(int k) { return k == Qt::Key_Tab || k == Qt::Key_Backtab || k == Qt::Key_Menu; }
bool eInvio(int k) { return k == Qt::Key_Return || k == Qt::Key_Enter; }
bool eTastoModifica(int k)
{
    return k == Qt::Key_Backspace || k == Qt::Key_Delete || k == Qt::Key_Left || k == Qt::Key_Right;
}

// What a key press types: nothing for keys held with Ctrl or Alt alone (shortcuts;
// both together are AltGr) and for keys whose text the field would not insert.
QString testoDigitato(const QKeyEvent* e)
{
    const QString t = e->text();
    if (t.isEmpty())
        return {};
    const bool ctrl = e->modifiers() & Qt::ControlModifier;
    const bool alt = e->modifiers() & Qt::AltModifier;
    if (ctrl != alt)
        return {};
    const QChar c = t.front();
    const bool inseribile = c.isPrint() || c.category() == QChar::Other_Format ||
                            c.category() == QChar::Other_PrivateUse ||
                            (c.isHighSurrogate() && t.size() > 1 && t[1].isLowSurrogate());
    return inseribile ? t : QString();
}

bool ammesso(Filtro filtro, QChar c)
{
    const bool cifra = c >= u'0' && c <= u'9';
    switch (filtro) {
    case Filtro::Importo:
        return cifra || c == u',';
    case Filtro::Cifre:
        return cifra;
    case Filtro::Alfanumerico:
        return cifra || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
    default:
        return true;
    }
}

// What a paste inserts: the clipboard's text up to its first line break.
QString primaRiga(QString testo)
{
    for (qsizetype i = 0; i < testo.size(); ++i)
        if (testo[i] == u'\r' || testo[i] == u'\n') {
            testo.truncate(i);
            break;
        }
    return testo;
}

// The line breaks of a text: what the user inserts never brings one in.
qsizetype interruzioni(const QString& testo) { return testo.count(u'\r') + testo.count(u'\n'); }

// Whether a change inserts anything, rather than only taking one stretch out of the text: the
// text after it is then the text before up to some point, and the end of the text before.
bool inserisceQualcosa(const QString& prima, const QString& dopo)
{
    if (dopo.size() > prima.size())
        return true;
    qsizetype inizio = 0;
    while (inizio < dopo.size() && prima[inizio] == dopo[inizio])
        ++inizio;
    return !QStringView(prima).endsWith(QStringView(dopo).mid(inizio));
}

// QLineEdit closes an undo step whenever its caret moves: moving the caret away and back closes
// it with nothing else changed, so an insertion of ours is one undo step of its own, as a paste
// of the edit's own is. An empty edit has no step to close and no place to move to.
void chiudiPassoAnnullamento(QLineEdit* edit)
{
    if (edit->hasSelectedText() || edit->text().isEmpty())
        return;
    const int c = edit->cursorPosition();
    edit->setCursorPosition(c > 0 ? c - 1 : c + 1);
    edit->setCursorPosition(c);
}

QLineEdit* editDi(QWidget* campo)
{
    if (auto* combo = qobject_cast<ComboEdit*>(campo))
        return combo->lineEdit();
    return qobject_cast<QLineEdit*>(campo);
}

// The rectangle of highlight style A.
class Riquadro : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Aspetto::kEvidenza);
        QLinearGradient sfumatura(0, 0, 0, height());
        sfumatura.setColorAt(0, Aspetto::kEvidenza);
        sfumatura.setColorAt(1, Aspetto::kSfondoBasso);
        p.setPen(QPen(QBrush(sfumatura), 1));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

const char* const kComando = "convenzioni_comando";

}  // namespace

namespace convenzioni {

// Everything attached to one field, and the one event filter that applies it.
class StatoCampo : public QObject {
    Q_OBJECT
public:
    static StatoCampo* Di(QWidget* campo);

    QPointer<QWidget> campo;      // what the window places and names
    QPointer<QLineEdit> edit;     // where the text lives; null for other widgets
    QWidget* bersaglio;           // where keys and focus arrive

    bool passoInvio = false;
    QPointer<QWidget> successore;
    Filtro filtro = Filtro::Nessuno;
    std::optional<VarianteVietati> vietati;
    int massimo = -1;
    bool azzera = false;
    std::optional<StileEvidenza> stile;
    QPointer<QWidget> riquadro;
    QColor riposo;
    QString foglioBase;

    std::vector<std::function<void(TastoPremuto&)>> alTasto;
    std::vector<std::function<QString(const QString&)>> digitazione;
    std::vector<Azione> ingresso, uscita, rilascio;

    void AggiungiRiscrittura(Momenti momenti, std::function<QString(const QString&)> regola);
    void ApplicaEvidenza(bool acceso);
    // Every change the user makes to the text, whatever its way, before it takes place.
    QValidator::State Valida(QString& testo, int& cursore) const;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    explicit StatoCampo(QWidget* campo);

    bool tastoPremuto(QKeyEvent* e);
    bool scorciatoia(QKeyEvent* e);
    bool metodoInput(QInputMethodEvent* e);
    Esito esito(int tasto, const QString& grezzo, const QString& digitato) const;
    bool superaLimite(const QString& inserito) const;
    void rifiuta();
    void inserisci(const QString& testo);
    bool rilascioCentrale(QMouseEvent* e);
    bool lascia(QDropEvent* e);
    void menuContestuale(QContextMenuEvent* e);
    void entra();
    void esci();
    void esciAltriCampi();
    void testoModificato();
    void riscrivi(const QString& nuovo);
    bool esegui(const std::vector<Azione>& azioni);

    QString m_testoPrima;   // the text before the change being made
    bool m_inoltro = false; // our own corrected input-method or drop event is on its way
    bool m_dentro = false;
};

namespace {

// The edit judges each change of the user here before it shows it: a refused change is
// taken back inside the edit, so the text, the caret and every change handler stay as
// they were.
class Inserimenti : public QValidator {
public:
    Inserimenti(QObject* genitore, const StatoCampo* stato) : QValidator(genitore), m_stato(stato) {}
    State validate(QString& testo, int& cursore) const override { return m_stato->Valida(testo, cursore); }

private:
    const StatoCampo* m_stato;
};

}  // namespace

StatoCampo::StatoCampo(QWidget* c) : QObject(c), campo(c), edit(editDi(c))
{
    setObjectName(QStringLiteral("convenzioni"));
    AttivaIngressoCampi();
    bersaglio = edit ? static_cast<QWidget*>(edit) : c;
    bersaglio->installEventFilter(this);
    if (bersaglio != c)
        c->installEventFilter(this);
    if (!edit)
        return;
    m_testoPrima = edit->text();
    edit->setValidator(new Inserimenti(this, this));
    connect(edit, &QLineEdit::textChanged, this, [this] { m_testoPrima = edit->text(); });
    if (auto* combo = qobject_cast<ComboEdit*>(c))
        connect(combo, &ComboEdit::textEdited, this, &StatoCampo::testoModificato);
    else
        connect(edit, &QLineEdit::textEdited, this, &StatoCampo::testoModificato);
}

// A text set by code clears the edit's history, and an undo leaves something to redo: both
// pass whole. Every way the user inserts text is led through inserisci, which inserts only the
// first line; whatever else reaches the edit (its own paste called by code, say) is judged here
// whole, never rewritten, since a rewrite would clear the edit's history: a change that brings a
// line break in, or inserts something and leaves the text longer than the limit, is refused and
// taken back by the edit.
QValidator::State StatoCampo::Valida(QString& testo, int&) const
{
    if (!edit || !edit->isUndoAvailable() || edit->isRedoAvailable())
        return QValidator::Acceptable;
    if (interruzioni(testo) > interruzioni(m_testoPrima))
        return QValidator::Invalid;
    if (massimo >= 0 && testo.size() > massimo && inserisceQualcosa(m_testoPrima, testo))
        return QValidator::Invalid;
    return QValidator::Acceptable;
}

StatoCampo* StatoCampo::Di(QWidget* campo)
{
    Q_ASSERT(campo);
    if (auto* s = campo->findChild<StatoCampo*>(QString(), Qt::FindDirectChildrenOnly))
        return s;
    return new StatoCampo(campo);
}

void StatoCampo::AggiungiRiscrittura(Momenti momenti, std::function<QString(const QString&)> regola)
{
    if (!edit) {
        qWarning("Convenzioni: %s has no text to rewrite", qPrintable(campo->objectName()));
        return;
    }
    if (momenti & Momento::Digitazione)
        digitazione.push_back(regola);
    const auto aOra = [this, regola] { riscrivi(regola(edit->text())); };
    if (momenti & Momento::Rilascio)
        rilascio.push_back(aOra);
    if (momenti & Momento::Uscita)
        uscita.push_back(aOra);
}

// Sets a rewritten text keeping the caret as far from the end as it was.
void StatoCampo::riscrivi(const QString& nuovo)
{
    if (!edit || nuovo == edit->text())
        return;
    const qsizetype daFine = edit->text().size() - edit->cursorPosition();
    edit->setText(nuovo);
    edit->setCursorPosition(int(std::max<qsizetype>(0, nuovo.size() - daFine)));
}

// Runs the handlers in order; false when one of them destroyed the field.
bool StatoCampo::esegui(const std::vector<Azione>& azioni)
{
    QPointer<StatoCampo> vivo(this);
    for (const Azione& a : azioni) {
        Protetto(a);
        if (!vivo)
            return false;
    }
    return true;
}

bool StatoCampo::eventFilter(QObject* o, QEvent* e)
{
    if (o == campo && (e->type() == QEvent::Move || e->type() == QEvent::Resize)) {
        if (riquadro)
            riquadro->setGeometry(campo->geometry().adjusted(-4, -4, 4, 4));
        return false;
    }
    if (o != bersaglio)
        return false;
    switch (e->type()) {
    case QEvent::KeyPress:
        return tastoPremuto(static_cast<QKeyEvent*>(e));
    case QEvent::ShortcutOverride:
        return scorciatoia(static_cast<QKeyEvent*>(e));
    case QEvent::InputMethod:
        return metodoInput(static_cast<QInputMethodEvent*>(e));
    case QEvent::ContextMenu:
        if (!edit)
            return false;
        menuContestuale(static_cast<QContextMenuEvent*>(e));
        return true;
    case QEvent::KeyRelease:
        if (!static_cast<QKeyEvent*>(e)->isAutoRepeat())
            esegui(rilascio);
        return false;
    case QEvent::MouseButtonRelease:
        return edit && rilascioCentrale(static_cast<QMouseEvent*>(e));
    case QEvent::Drop:
        return edit && lascia(static_cast<QDropEvent*>(e));
    case QEvent::FocusIn: {
        const auto motivo = static_cast<QFocusEvent*>(e)->reason();
        if (motivo == Qt::PopupFocusReason || m_dentro)
            return false;
        if (motivo == Qt::ActiveWindowFocusReason)
            esciAltriCampi();
        entra();
        return false;
    }
    case QEvent::FocusOut: {
        const auto motivo = static_cast<QFocusEvent*>(e)->reason();
        if (motivo == Qt::PopupFocusReason || motivo == Qt::ActiveWindowFocusReason || !m_dentro)
            return false;
        esci();
        return false;
    }
    default:
        return false;
    }
}

Esito StatoCampo::esito(int tasto, const QString& grezzo, const QString& digitato) const
{
    switch (filtro) {
    case Filtro::Nessuno:
        break;
    case Filtro::SoloElenco:
        if (tasto == Qt::Key_Backspace || tasto == Qt::Key_Delete)
            return Esito::Svuota;
        return (tasto == Qt::Key_Left || tasto == Qt::Key_Right) ? Esito::Passa : Esito::Ingoia;
    case Filtro::Bloccato:
        return Esito::Ingoia;
    default:
        if (!eTastoModifica(tasto) &&
            (digitato.isEmpty() ||
             !std::all_of(digitato.begin(), digitato.end(), [this](QChar c) { return ammesso(filtro, c); })))
            return Esito::Ingoia;
        break;
    }
    if (vietati && std::any_of(grezzo.begin(), grezzo.end(), [this](QChar c) { return CarattereVietato(c, *vietati); }))
        return Esito::Ingoia;
    return Esito::Passa;
}

// An insertion at the caret, in place of the selection, that would make the text longer than the limit.
bool StatoCampo::superaLimite(const QString& inserito) const
{
    return massimo >= 0 && edit && !inserito.isEmpty() &&
           edit->text().size() - edit->selectedText().size() + inserito.size() > massimo;
}

// An insertion refused whole: nothing is inserted, the selection goes, the caret stays.
void StatoCampo::rifiuta()
{
    if (edit)
        edit->deselect();
}

// What the user brings in from outside (a paste, by any way): its first line goes in at the
// caret, in place of the selection, as one undo step of its own; or nothing goes in when the text
// would then exceed the limit. What is inserted and where is known here, never guessed afterwards
// from the text around the caret.
void StatoCampo::inserisci(const QString& testo)
{
    if (!edit || edit->isReadOnly())
        return;
    const QString riga = primaRiga(testo);
    if (riga.isEmpty() && !edit->hasSelectedText())
        return;
    if (superaLimite(riga)) {
        rifiuta();
        return;
    }
    chiudiPassoAnnullamento(edit);
    edit->insert(riga);
    chiudiPassoAnnullamento(edit);
}

// The middle button pastes the selection of the window system where there is one: at the caret
// its press placed, as the edit itself does.
bool StatoCampo::rilascioCentrale(QMouseEvent* e)
{
    QClipboard* appunti = QGuiApplication::clipboard();
    if (e->button() != Qt::MiddleButton || !appunti->supportsSelection() || edit->isReadOnly())
        return false;
    Protetto([this, appunti] {
        edit->deselect();
        inserisci(appunti->text(QClipboard::Selection));
    });
    e->accept();
    return true;
}

// A text dropped on the field brings in its first line: the edit receives the same drop
// carrying only that line, and places it as it places any drop.
bool StatoCampo::lascia(QDropEvent* e)
{
    if (m_inoltro || !e->mimeData() || !e->mimeData()->hasText())
        return false;
    const QString testo = e->mimeData()->text();
    const QString riga = primaRiga(testo);
    if (riga == testo)
        return false;
    QMimeData dati;
    dati.setText(riga);
    QDropEvent ridotto(e->position(), e->possibleActions(), &dati, e->buttons(), e->modifiers(), e->type());
    ridotto.setDropAction(e->dropAction());
    m_inoltro = true;
    QCoreApplication::sendEvent(bersaglio, &ridotto);
    m_inoltro = false;
    e->setDropAction(ridotto.dropAction());
    e->setAccepted(ridotto.isAccepted());
    return true;
}

// The edit's own menu, its Paste held to the limit like the keys.
void StatoCampo::menuContestuale(QContextMenuEvent* e)
{
    QMenu* menu = edit->createStandardContextMenu();
    if (!menu)
        return;
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const QString voceIncolla = QLineEdit::tr("&Paste");
    for (QAction* voce : menu->actions())
        if (voce->text().section(u'\t', 0, 0) == voceIncolla) {
            disconnect(voce, &QAction::triggered, edit, nullptr);
            connect(voce, &QAction::triggered, this,
                    [this] { Protetto([this] { inserisci(QGuiApplication::clipboard()->text()); }); });
        }
    menu->popup(e->globalPos());
}

bool StatoCampo::tastoPremuto(QKeyEvent* e)
{
    const int tasto = e->key();
    if (ePassante(tasto))
        return false;
    TastoPremuto t(tasto, e->modifiers(), testoDigitato(e));
    QPointer<StatoCampo> vivo(this);
    for (const auto& gestore : alTasto) {
        Protetto([&] { gestore(t); });
        if (!vivo)
            return true;
    }
    if (t.Ingoiato()) {
        e->accept();
        return true;
    }
    if (t.Invio() && passoInvio) {
        if (successore)
            successore->setFocus(Qt::TabFocusReason);
        return false;
    }
    switch (esito(tasto, e->text(), t.Testo())) {
    case Esito::Passa:
        if (e->matches(QKeySequence::Paste)) {
            Protetto([this] { inserisci(QGuiApplication::clipboard()->text()); });
            break;
        }
        if (!superaLimite(t.Testo()))
            return false;
        rifiuta();
        break;
    case Esito::Svuota:
        Protetto([this] {
            if (edit)
                edit->setText(QString());
        });
        break;
    case Esito::Ingoia:
        break;
    }
    e->accept();
    return true;
}

// The field claims the keys it is going to swallow, so that no shortcut acts on them.
bool StatoCampo::scorciatoia(QKeyEvent* e)
{
    const int tasto = e->key();
    if (ePassante(tasto) || (eInvio(tasto) && passoInvio))
        return false;
    const QString digitato = testoDigitato(e);
    if (esito(tasto, e->text(), digitato) == Esito::Passa && !superaLimite(digitato))
        return false;
    e->accept();
    return true;
}

// Text from an input method (composed accents, for example) is typing too.
bool StatoCampo::metodoInput(QInputMethodEvent* e)
{
    if (m_inoltro || e->commitString().isEmpty())
        return false;
    TastoPremuto t(0, Qt::NoModifier, e->commitString());
    QPointer<StatoCampo> vivo(this);
    for (const auto& gestore : alTasto) {
        Protetto([&] { gestore(t); });
        if (!vivo)
            return true;
    }
    QString ammessi;
    if (!t.Ingoiato())
        for (QChar c : e->commitString())
            if (esito(0, QString(c), QString(c)) == Esito::Passa)
                ammessi += c;
    ammessi = primaRiga(ammessi);
    if (ammessi == e->commitString())
        return false;
    QInputMethodEvent corretto(e->preeditString(), e->attributes());
    corretto.setCommitString(ammessi, e->replacementStart(), e->replacementLength());
    m_inoltro = true;
    QCoreApplication::sendEvent(bersaglio, &corretto);
    m_inoltro = false;
    return true;
}

// After every change the user makes, the typing rules (the edit has already judged the change).
void StatoCampo::testoModificato()
{
    if (!edit || digitazione.empty())
        return;
    Protetto([this] {
        QString testo = edit->text();
        const qsizetype daFine = testo.size() - edit->cursorPosition();
        for (const auto& regola : digitazione)
            testo = regola(testo);
        if (testo == edit->text())
            return;
        edit->setText(testo);
        edit->setCursorPosition(int(std::max<qsizetype>(0, testo.size() - daFine)));
    });
}

void StatoCampo::entra()
{
    m_dentro = true;
    QPointer<StatoCampo> vivo(this);
    if (azzera)
        if (auto* combo = qobject_cast<ComboEdit*>(campo.data()))
            Protetto([combo] { combo->setItemIndex(-1); });
    if (!vivo)
        return;
    ApplicaEvidenza(true);
    esegui(ingresso);
}

void StatoCampo::esci()
{
    m_dentro = false;
    ApplicaEvidenza(false);
    esegui(uscita);
}

// The focus moved while the window was inactive: the field that had it was never left.
void StatoCampo::esciAltriCampi()
{
    for (StatoCampo* altro : campo->window()->findChildren<StatoCampo*>())
        if (altro != this && altro->m_dentro)
            altro->esci();
}

void StatoCampo::ApplicaEvidenza(bool acceso)
{
    if (!stile)
        return;
    if (*stile == StileEvidenza::A) {
        if (!riquadro)
            return;
        riquadro->setGeometry(campo->geometry().adjusted(-4, -4, 4, 4));
        riquadro->stackUnder(campo);
        riquadro->setVisible(acceso);
        return;
    }
    QWidget* w = edit ? static_cast<QWidget*>(edit) : campo.data();
    const QColor fondo = acceso ? Aspetto::kEvidenza : riposo;
    w->setStyleSheet(foglioBase + QStringLiteral("%1 { background-color: %2; border: 1px solid %3; }")
                                      .arg(QString::fromLatin1(w->metaObject()->className()), fondo.name(),
                                           Aspetto::kBordoCampo.name()));
}

}  // namespace convenzioni

using convenzioni::StatoCampo;

namespace {

void impostaSuccessore(StatoCampo* s, QWidget* successore)
{
    if (!successore)
        return;
    s->passoInvio = true;
    s->successore = successore;
}

const char* const kSuggerimento = "convenzioni_suggerimento";

// The hint is read from the command at each move, so a window may give a command another one.
class Suggerimento : public QObject {
public:
    Suggerimento(QWidget* comando, QLabel* panInfo) : QObject(comando), m_comando(comando), m_panInfo(panInfo) {}

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        // A disabled command takes no pointer: the pointer is over the background beneath it.
        if (e->type() == QEvent::MouseMove && m_panInfo)
            m_panInfo->setText(m_comando->isEnabled() ? m_comando->property(kSuggerimento).toString() : QString());
        return false;
    }

private:
    QWidget* m_comando;
    QPointer<QLabel> m_panInfo;
};

class SfondoSuggerimenti : public QObject {
public:
    SfondoSuggerimenti(QWidget* sfondo, QLabel* panInfo) : QObject(sfondo), m_sfondo(sfondo), m_panInfo(panInfo) {}

protected:
    // A move a command let through to the window is still over the command.
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o != m_sfondo || e->type() != QEvent::MouseMove || !m_panInfo)
            return false;
        const QPoint punto = static_cast<QMouseEvent*>(e)->position().toPoint();
        for (QWidget* w = m_sfondo->childAt(punto); w && w != m_sfondo; w = w->parentWidget())
            if (w->property(kComando).toBool())
                return false;
        m_panInfo->clear();
        return false;
    }

private:
    QWidget* m_sfondo;
    QPointer<QLabel> m_panInfo;
};

}  // namespace

bool CarattereVietato(QChar c, VarianteVietati variante)
{
    const char16_t u = c.unicode();
    if ((variante == VarianteVietati::Ditta && u == u'&') || (variante == VarianteVietati::SenzaGrado && u == 176))
        return false;
    return std::find(kVietati.begin(), kVietati.end(), u) != kVietati.end();
}

void CatenaInvio(QWidget* campo, QWidget* successore) { impostaSuccessore(StatoCampo::Di(campo), successore); }

void FiltroImporto(QWidget* campo, QWidget* successore, Azione primaDelTasto)
{
    StatoCampo* s = StatoCampo::Di(campo);
    s->filtro = Filtro::Importo;
    impostaSuccessore(s, successore);
    if (primaDelTasto)
        s->alTasto.push_back([primaDelTasto](TastoPremuto&) { primaDelTasto(); });
}

void FiltroCifre(QWidget* campo, QWidget* successore)
{
    StatoCampo* s = StatoCampo::Di(campo);
    s->filtro = Filtro::Cifre;
    impostaSuccessore(s, successore);
}

void FiltroAlfanumerico(QWidget* campo, QWidget* successore)
{
    StatoCampo* s = StatoCampo::Di(campo);
    s->filtro = Filtro::Alfanumerico;
    impostaSuccessore(s, successore);
}

void FiltroSoloElenco(ComboEdit* campo, QWidget* successore, SoloElenco regola)
{
    StatoCampo* s = StatoCampo::Di(campo);
    s->filtro = regola == SoloElenco::Svuotabile ? Filtro::SoloElenco : Filtro::Bloccato;
    impostaSuccessore(s, successore);
}

void CaratteriVietati(QWidget* campo, QWidget* successore, VarianteVietati variante)
{
    StatoCampo* s = StatoCampo::Di(campo);
    s->vietati = variante;
    impostaSuccessore(s, successore);
}

void ForzaMaiuscolo(QWidget* campo, Momenti momenti, bool taglia)
{
    StatoCampo::Di(campo)->AggiungiRiscrittura(momenti, [taglia](const QString& t) {
        return Maiuscolo(taglia ? Taglia(t) : t);
    });
}

void TogliSpazi(QWidget* campo, Momenti momenti)
{
    StatoCampo::Di(campo)->AggiungiRiscrittura(momenti, [](const QString& t) { return Taglia(t); });
}

void AzzeraSelezione(ComboEdit* campo) { StatoCampo::Di(campo)->azzera = true; }

void EvidenziaCampo(QWidget* campo, StileEvidenza stile, const QColor& riposo)
{
    StatoCampo* s = StatoCampo::Di(campo);
    const bool giaB = s->stile == StileEvidenza::B;
    s->stile = stile;
    s->riposo = riposo;
    if (stile == StileEvidenza::A) {
        if (!campo->parentWidget()) {
            qWarning("Convenzioni: %s has no parent to hold its highlight", qPrintable(campo->objectName()));
            return;
        }
        if (!s->riquadro) {
            QString nome = campo->objectName();
            if (nome.startsWith(QLatin1String("txt")))
                nome.remove(0, 3);
            s->riquadro = new Riquadro(campo->parentWidget());
            s->riquadro->setObjectName(QStringLiteral("eff") + nome);
            s->riquadro->setAttribute(Qt::WA_TransparentForMouseEvents);
        }
        s->ApplicaEvidenza(false);
        return;
    }
    QWidget* w = editDi(campo) ? static_cast<QWidget*>(editDi(campo)) : campo;
    if (!giaB)
        s->foglioBase = w->styleSheet();
    s->ApplicaEvidenza(false);
}

void AllIngresso(QWidget* campo, Azione azione) { StatoCampo::Di(campo)->ingresso.push_back(std::move(azione)); }

void AllUscita(QWidget* campo, Azione azione) { StatoCampo::Di(campo)->uscita.push_back(std::move(azione)); }

void AlTasto(QWidget* campo, std::function<void(TastoPremuto&)> gestore)
{
    StatoCampo::Di(campo)->alTasto.push_back(std::move(gestore));
}

void AlRilascio(QWidget* campo, Azione azione) { StatoCampo::Di(campo)->rilascio.push_back(std::move(azione)); }

void LunghezzaMassima(QWidget* campo, int n) { StatoCampo::Di(campo)->massimo = n; }

void CampoLibero(QWidget* campo) { StatoCampo::Di(campo); }

void MostraSuggerimento(QWidget* comando, QLabel* panInfo, const QString& testo)
{
    const bool nuovo = !comando->property(kComando).toBool();
    comando->setProperty(kSuggerimento, testo);
    if (!nuovo)
        return;
    comando->setMouseTracking(true);
    comando->setProperty(kComando, true);
    comando->installEventFilter(new Suggerimento(comando, panInfo));
}

void SvuotaSuggerimentoSopra(QWidget* sfondo, QLabel* panInfo)
{
    sfondo->setMouseTracking(true);
    sfondo->installEventFilter(new SfondoSuggerimenti(sfondo, panInfo));
}

#include "Convenzioni.moc"
