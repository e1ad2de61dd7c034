// Every window and dialog of the program, shown at its design size: each caption, button
// text and group title fits its control, and no two captions are drawn over each other.
// The test names what does not fit. With NEGOZIO_SCHERMATE set to a folder, each window is
// also saved there as a picture, to be looked at.
#include "Programma.h"

#include "archives/AllegaCartella.h"
#include "archives/DatiPneumatici.h"
#include "archives/ExpClienti.h"
#include "archives/ExpFornitori.h"
#include "archives/ExpMagazzino.h"
#include "archives/Giacenza.h"
#include "archives/ImportaMagazzino.h"
#include "archives/Ricontatta.h"
#include "archives/RicontattaFor.h"
#include "archives/Sottoscorta.h"
#include "archives/TrovaClienti.h"
#include "archives/TrovaFornitori.h"
#include "archives/TrovaMagazzino.h"
#include "archives/ValoreTotale.h"
#include "calls/ExpChiamate.h"
#include "calls/RiepilogoChiamate.h"
#include "calls/StampaChiamata.h"
#include "calls/TrovaChiamate.h"
#include "catalogue/ExpCat.h"
#include "catalogue/OfferteCat.h"
#include "catalogue/StampaCat.h"
#include "catalogue/TrovaCat.h"
#include "catalogue/Zoom.h"
#include "common/Famiglie.h"
#include "common/Guida.h"
#include "common/Registro.h"
#include "common/Stampe.h"
#include "ddt/DatiTrasporto.h"
#include "ddt/ExpDDT.h"
#include "ddt/SospesiDDT.h"
#include "ddt/StampaDDT.h"
#include "ddt/TrovaDDT.h"
#include "platform/AnteprimaReport.h"
#include "platform/Controlli.h"
#include "sales/ExpVendite.h"
#include "sales/FinestraVendita.h"
#include "sales/ImpEsenzioneIva.h"
#include "sales/StampaVendita.h"
#include "sales/TrovaVendite.h"
#include "schedule/ElencoScadenze.h"
#include "schedule/ExpScadenzario.h"
#include "schedule/TrovaScadenzario.h"
#include "schedule/VistaScadenze.h"
#include "shell/AliquoteIva.h"
#include "shell/Calendario.h"
#include "shell/Carta.h"
#include "shell/CodFisc.h"
#include "shell/Iban.h"
#include "shell/Info.h"
#include "shell/Logo.h"
#include "shell/Numerazione.h"
#include "shell/PartitaIva.h"
#include "shell/Riepilogo.h"
#include "shell/Splash.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTextDocument>

#include <functional>
#include <memory>

namespace {

// A window or dialog of the program: a module window by its registered name, or a dialog made
// as its window makes it, with that window as owner. A window's other face (a page, an opened
// year) is reached by clicking its named controls, in order.
struct Vista {
    // Also the suffix of the test's name and the picture's file name.
    std::string nome;
    // Empty for a module window, which is then looked up by name.
    std::function<QWidget*()> crea = {};
    // Object names clicked in order after showing, to reach another face of the window.
    std::vector<const char*> clic = {};
    std::string finestra = {};   // the registered window, when the view is named otherwise
};

// A view is named in the test's name and in its reports.
void PrintTo(const Vista& v, std::ostream* os) { *os << v.nome; }

// The registered window of that name, used as each dialog's owner.
QWidget* Di(const std::string& finestra) { return Istanza(QString::fromStdString(finestra)); }

template <typename T, typename... Argomenti>
std::function<QWidget*()> Dialogo(std::string proprietario, Argomenti... argomenti)
{
    // Captures the owner name and extra arguments by value, so each call builds a fresh dialog,
    // which the caller then owns.
    return [=] { return static_cast<QWidget*>(new T(Di(proprietario), argomenti...)); };
}

RigheArticolo RigheProva()
{
    // One article row for frmDDT, with prefix ddt_art_ and no fields: enough to build the import
    // dialog.
    return {.finestra = QStringLiteral("frmDDT"), .prefisso = QStringLiteral("ddt_art_"), .righe = 1, .campi = {}};
}

const std::vector<Vista>& Viste()
{
    // Built on first call and reused by the parameterised test and by the field check.
    static const std::vector<Vista> viste = [] {
        std::vector<Vista> v{
            {"frmPassword"},
            {"frmCambiaPassword"},
            {"frmAvvio"},
            {"frmClienti"},
            {"frmFornitori"},
            {"frmMagazzino"},
            {"frmMenuRiepilogo"},
            {"frmMenuCatalogo"},
            {"frmMenuChiamate"},
            {"frmChiamate"},
            {"frmPreventivi"},
            {"frmContratti"},
            {"frmPreventivi_Beni", {}, {"btnBeni"}, "frmPreventivi"},
            {"frmContratti_Beni", {}, {"btnBeni"}, "frmContratti"},
            {"frmScadenzario"},
            {"frmScadenzario_Anno", {}, {"btnApri"}, "frmScadenzario"},
            {"frmMenuDDT"},
            {"frmDDT"},
            {"frmInfo", Dialogo<TfrmInfo>("frmAvvio")},
            {"frmSplash", Dialogo<TfrmSplash>("frmAvvio")},
            {"frmGuida", Dialogo<TfrmGuida>("frmAvvio")},
            {"frmRiepilogo", Dialogo<TfrmRiepilogo>("frmMenuRiepilogo")},
            {"frmAliquoteIva", Dialogo<TfrmAliquoteIva>("frmMenuRiepilogo")},
            {"frmCodFisc", Dialogo<TfrmCodFisc>("frmClienti")},
            {"frmPartitaIva", Dialogo<TfrmPartitaIva>("frmClienti")},
            {"frmCarta", Dialogo<TfrmCarta>("frmClienti")},
            {"frmIban", Dialogo<TfrmIban>("frmClienti")},
            {"frmTrovaClienti", Dialogo<TfrmTrovaClienti>("frmClienti")},
            {"frmRicontatta", Dialogo<TfrmRicontatta>("frmClienti")},
            {"frmExpClienti", Dialogo<TfrmExpClienti>("frmClienti")},
            {"frmAllegaCartella", Dialogo<TfrmAllegaCartella>("frmClienti")},
            {"frmTrovaFornitori", Dialogo<TfrmTrovaFornitori>("frmFornitori")},
            {"frmRicontattaFor", Dialogo<TfrmRicontattaFor>("frmFornitori")},
            {"frmExpFornitori", Dialogo<TfrmExpFornitori>("frmFornitori")},
            {"frmTrovaMagazzino", Dialogo<TfrmTrovaMagazzino>("frmMagazzino")},
            {"frmExpMagazzino", Dialogo<TfrmExpMagazzino>("frmMagazzino")},
            {"frmValoreTotale", Dialogo<TfrmValoreTotale>("frmMagazzino")},
            {"frmSottoscorta", Dialogo<TfrmSottoscorta>("frmMagazzino")},
            {"frmGiacenza", Dialogo<TfrmGiacenza>("frmMagazzino")},
            {"frmDatiPneumatici", Dialogo<TfrmDatiPneumatici>("frmMagazzino")},
            {"frmImportaMagazzino", [] { return static_cast<QWidget*>(new TfrmImportaMagazzino(Di("frmDDT"), RigheProva())); }},
            {"frmCalendario", Dialogo<TfrmCalendario>("frmContratti")},
            {"frmLogo", Dialogo<TfrmLogo>("frmContratti")},
            {"frmNumerazione", Dialogo<TfrmNumerazione>("frmContratti")},
            {"frmImpEsenzioneIva", Dialogo<TfrmImpEsenzioneIva>("frmContratti")},
            {"frmTrovaContratti", [] { return static_cast<QWidget*>(new TfrmTrovaVendite(Di("frmContratti"), kContratti)); }},
            {"frmTrovaPreventivi", [] { return static_cast<QWidget*>(new TfrmTrovaVendite(Di("frmPreventivi"), kPreventivi)); }},
            {"frmExpContratti", [] { return static_cast<QWidget*>(new TfrmExpVendite(Di("frmContratti"), kContratti)); }},
            {"frmExpPreventivi", [] { return static_cast<QWidget*>(new TfrmExpVendite(Di("frmPreventivi"), kPreventivi)); }},
            {"frmStampaContratto_Fronte", [] { return static_cast<QWidget*>(new TfrmStampaFronte(Di("frmContratti"), kContratti)); }},
            {"frmStampaContratto_Retro", [] { return static_cast<QWidget*>(new TfrmStampaRetro(Di("frmContratti"), kContratti)); }},
            {"frmStampaPreventivo_Fronte", [] { return static_cast<QWidget*>(new TfrmStampaFronte(Di("frmPreventivi"), kPreventivi)); }},
            {"frmStampaPreventivo_Retro", [] { return static_cast<QWidget*>(new TfrmStampaRetro(Di("frmPreventivi"), kPreventivi)); }},
            {"frmTrovaChiamate", Dialogo<TfrmTrovaChiamate>("frmChiamate")},
            {"frmExpChiamate", Dialogo<TfrmExpChiamate>("frmChiamate")},
            {"frmRiepilogoGiornaliero", Dialogo<TfrmRiepilogoChiamate>("frmChiamate", RiepilogoChiamate::Giornaliero)},
            {"frmRiepilogoMensile", Dialogo<TfrmRiepilogoChiamate>("frmChiamate", RiepilogoChiamate::Mensile)},
            {"frmRiepilogoAnnuale", Dialogo<TfrmRiepilogoChiamate>("frmChiamate", RiepilogoChiamate::Annuale)},
            {"frmStampaChiamata", Dialogo<TfrmStampaChiamata>("frmChiamate", UscitaStampa::Stampa)},
            {"frmAnteprimaChiamata", Dialogo<TfrmStampaChiamata>("frmChiamate", UscitaStampa::Anteprima)},
            {"frmTrovaScadenzario", Dialogo<TfrmTrovaScadenzario>("frmScadenzario")},
            {"frmExpScadenzario", Dialogo<TfrmExpScadenzario>("frmScadenzario")},
            {"frmDaConfermare", Dialogo<TfrmElencoScadenze>("frmScadenzario", ElencoScadenze::DaConfermare)},
            {"frmDaEffettuare", Dialogo<TfrmElencoScadenze>("frmScadenzario", ElencoScadenze::DaEffettuare)},
            {"frmEffettuati", Dialogo<TfrmElencoScadenze>("frmScadenzario", ElencoScadenze::Effettuati)},
            {"frmImminenti", Dialogo<TfrmVistaScadenze>("frmScadenzario", VistaScadenze::Imminenti)},
            {"frmGiorno", Dialogo<TfrmVistaScadenze>("frmScadenzario", VistaScadenze::Giorno)},
            {"frmMese", Dialogo<TfrmVistaScadenze>("frmScadenzario", VistaScadenze::Mese)},
            {"frmTrovaDDT", Dialogo<TfrmTrovaDDT>("frmDDT")},
            {"frmSospesiDDT", Dialogo<TfrmSospesiDDT>("frmDDT")},
            {"frmExpDDT", Dialogo<TfrmExpDDT>("frmDDT")},
            {"frmDatiTrasporto", Dialogo<TfrmDatiTrasporto>("frmDDT")},
            {"frmStampaDDT", Dialogo<TfrmStampaDDT>("frmDDT")},
            {"frmAnteprimaDDT", Dialogo<TfrmAnteprimaDDT>("frmDDT")},
            {"frmCrea_PDF_DDT", Dialogo<TfrmCrea_PDF_DDT>("frmDDT")},
            {"frmAnteprimaReport",
             [] { return static_cast<QWidget*>(new AnteprimaReport(Di("frmDDT"), ReportPreparato{})); }},
        };
        // The ten catalogues share one class; the first stands for its dialogs.
        for (const FamigliaCatalogo& f : kFamiglie)
            v.push_back({f.Istanza().toStdString()});
        // The first family's window owns the catalogue dialogs, and each dialog is given that
        // family.
        const FamigliaCatalogo& prima = kFamiglie[0];
        const std::string catalogo = prima.Istanza().toStdString();
        v.push_back({"frmTrovaCat", Dialogo<TfrmTrovaCat>(catalogo, prima)});
        v.push_back({"frmOfferteCat", Dialogo<TfrmOfferteCat>(catalogo, prima)});
        v.push_back({"frmExpCat", Dialogo<TfrmExpCat>(catalogo, prima)});
        v.push_back({"frmStampaCat", Dialogo<TfrmStampaCat>(catalogo, prima)});
        v.push_back({"frmZoom", Dialogo<TfrmZoom>(catalogo)});
        return v;
    }();
    return viste;
}

// Room a text needs besides its glyphs, in pixels.
constexpr int kAgio = 0;

// A control by its name; an unnamed one by its kind and the named control that holds it.
QString Nome(const QWidget* c)
{
    // A named control reports its own name. An unnamed one reports its class and the nearest named
    // ancestor, or an empty name if there is none.
    if (!c->objectName().isEmpty())
        return c->objectName();
    const QWidget* p = c->parentWidget();
    while (p && p->objectName().isEmpty())
        p = p->parentWidget();
    return QStringLiteral("a %1 in %2").arg(QLatin1String(c->metaObject()->className()), p ? p->objectName() : QString());
}

QString Descrivi(const QWidget* finestra, const QWidget* controllo, const QString& testo)
{
    // One report line: window name, control, quoted text.
    return finestra->objectName() + ": " + Nome(controllo) + " \"" + testo + "\"";
}

// The text a label shows, rich text read as plain.
QString TestoEtichetta(const QLabel* l)
{
    // AutoText counts as rich only when Qt::mightBeRichText says so, as QLabel decides;
    // QTextDocument then drops the tags before measuring.
    if (l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()))) {
        QTextDocument d;
        d.setHtml(l->text());
        return d.toPlainText();
    }
    return l->text();
}

// Where a label draws its text, in the label's own coordinates.
QRect AreaTesto(const QLabel* l)
{
    // The contents rect less the margin on each side is where QLabel lays out text. Alignment and
    // word wrap make boundingRect place the text there, and the result can be larger than the area
    // when it does not fit.
    const int m = l->margin();
    const QRect area = l->contentsRect().adjusted(m, m, -m, -m);
    int bandiere = int(l->alignment());
    if (l->wordWrap())
        bandiere |= Qt::TextWordWrap;
    return l->fontMetrics().boundingRect(area, bandiere, TestoEtichetta(l));
}

class Controllore {
public:
    explicit Controllore(QWidget* finestra) : m_finestra(finestra) {}

    // One pass over the visible descendants dispatches on type. Buttons, check and radio boxes,
    // pictures and fields are measured on the spot. Label text areas, group titles and bordered
    // panels are gathered in window coordinates for the pairwise checks that follow. Defects
    // accumulate in m_difetti, so a second call reports them again.
    QStringList Difetti()
    {
        const auto controlli = m_finestra->findChildren<QWidget*>();
        std::vector<std::pair<const QLabel*, QRect>> didascalie;
        std::vector<std::pair<const QWidget*, QRect>> titoli;   // every caption, group titles too
        std::vector<const Rettangolo*> riquadri;
        for (QWidget* w : controlli) {
            // Hidden controls and a scroll area's internal viewport are skipped.
            if (!w->isVisibleTo(m_finestra) || w->objectName() == QLatin1String("qt_scrollarea_viewport"))
                continue;
            if (auto* l = qobject_cast<QLabel*>(w)) {
                if (Etichetta(l)) {
                    // Clipped to the label and moved into window coordinates, so labels under
                    // different parents can be compared.
                    didascalie.emplace_back(l, AreaTesto(l).intersected(l->rect()).translated(l->mapTo(m_finestra, QPoint())));
                    // Labels also join titoli, so the border check covers them together with group
                    // titles.
                    titoli.push_back(didascalie.back());
                }
            } else if (auto* b = qobject_cast<QPushButton*>(w)) {
                Pulsante(b);
            } else if (auto* c = qobject_cast<QCheckBox*>(w)) {
                Casella(c, QStyle::CT_CheckBox);
            } else if (auto* r = qobject_cast<QRadioButton*>(w)) {
                Casella(r, QStyle::CT_RadioButton);
            } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
                if (const QRect t = Gruppo(g); !t.isEmpty())
                    titoli.emplace_back(g, t.translated(g->mapTo(m_finestra, QPoint())));
            } else if (auto* r = qobject_cast<Rettangolo*>(w)) {
                // Only a panel with a border can have a caption drawn over it.
                if (r->Bordo() > 0)
                    riquadri.push_back(r);
            } else if (auto* i = qobject_cast<Immagine*>(w)) {
                Didascalia(i);
            } else if (auto* c = qobject_cast<ComboEdit*>(w)) {
                // Each item of its list is a text the field shows.
                Campo(c, c->lineEdit(), c->items() << c->text());
            } else if (auto* e = qobject_cast<QLineEdit*>(w); e && !qobject_cast<ComboEdit*>(e->parentWidget())) {
                // An edit inside a ComboEdit is left to the branch above, which measures it
                // against all the items.
                Campo(e, e, {e->text()});
            }
        }
        // Each unordered pair is checked once. Overlaps of one pixel or less in either direction
        // are tolerated, so touching edges are not reported.
        for (size_t a = 0; a < didascalie.size(); ++a)
            for (size_t b = a + 1; b < didascalie.size(); ++b) {
                const QRect comune = didascalie[a].second.intersected(didascalie[b].second);
                if (comune.width() > 1 && comune.height() > 1)
                    m_difetti << Descrivi(m_finestra, didascalie[a].first, TestoEtichetta(didascalie[a].first)) +
                                     " is drawn over " + Nome(didascalie[b].first) + " \"" +
                                     TestoEtichetta(didascalie[b].first) + "\"";
            }
        // A caption lies wholly inside a bordered panel behind it or wholly outside it, never on its border.
        for (const auto& [c, testo] : titoli)
            for (const Rettangolo* r : riquadri) {
                // A panel is only compared with captions that share its parent.
                if (r->parentWidget() != c->parentWidget())
                    continue;
                const QRect fuori(r->mapTo(m_finestra, QPoint()), r->size());
                const int b = r->Bordo();
                // Touching the panel without lying inside its inset rectangle means straddling the
                // border. For example, with a panel at 0,0 and a border of 2, a caption starting
                // at x = 1 overlaps it but is not inside the area from 2 inward, so it is
                // reported.
                if (fuori.intersects(testo) && !fuori.adjusted(b, b, -b, -b).contains(testo))
                    m_difetti << Descrivi(m_finestra, c, Testo(c)) + " is drawn over the border of " + Nome(r);
            }
        return m_difetti;
    }

private:
    static QString Testo(const QWidget* c)
    {
        if (auto* l = qobject_cast<const QLabel*>(c))
            return TestoEtichetta(l);
        if (auto* g = qobject_cast<const QGroupBox*>(c))
            return g->title();
        return {};
    }

    void Larga(const QWidget* c, const QString& testo, QSize serve, QSize ha)
    {
        // Width and height are checked separately, so one text can yield two lines.
        if (serve.width() > ha.width())
            m_difetti << Descrivi(m_finestra, c, testo) + QStringLiteral(" needs %1 px of width, has %2")
                                                          .arg(serve.width())
                                                          .arg(ha.width());
        if (serve.height() > ha.height())
            m_difetti << Descrivi(m_finestra, c, testo) + QStringLiteral(" needs %1 px of height, has %2")
                                                          .arg(serve.height())
                                                          .arg(ha.height());
    }

    // A caption with a text; its text fits the label.
    bool Etichetta(const QLabel* l)
    {
        const QString testo = TestoEtichetta(l);
        // Blank labels are skipped and never enter the overlap checks.
        if (testo.trimmed().isEmpty())
            return false;
        const int m = l->margin();
        const QRect area = l->contentsRect().adjusted(m, m, -m, -m);
        const QRect usa = AreaTesto(l);
        Larga(l, testo, usa.size() + QSize(kAgio, 0), area.size());
        return true;
    }

    // What a button keeps round its text: the style's margin and frame.
    static int MargineTesto(const QWidget* b)
    {
        QStyleOptionButton o;
        o.initFrom(b);
        // The button margin plus the frame width once for each side.
        return b->style()->pixelMetric(QStyle::PM_ButtonMargin, &o, b) +
               2 * b->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, b);
    }

    void Pulsante(const QPushButton* b)
    {
        QString testo = b->text();
        // Ampersands mark mnemonics and are not drawn.
        testo.remove(QLatin1Char('&'));
        if (testo.isEmpty())
            return;
        const QFontMetrics fm = b->fontMetrics();
        Larga(b, testo, QSize(fm.horizontalAdvance(testo) + MargineTesto(b) + kAgio, fm.height()), b->size());
    }

    void Casella(const QAbstractButton* c, QStyle::ContentsType tipo)
    {
        if (c->text().isEmpty())
            return;
        QStyleOptionButton o;
        o.initFrom(c);
        o.text = c->text();
        const QFontMetrics fm = c->fontMetrics();
        // sizeFromContents adds the indicator and its spacing to the text's own size.
        const QSize serve =
            c->style()->sizeFromContents(tipo, &o, QSize(fm.horizontalAdvance(c->text()), fm.height()), c);
        Larga(c, c->text(), QSize(serve.width() + kAgio, fm.height()), c->size());
    }

    // A group's title fits its box; where it is drawn.
    QRect Gruppo(const QGroupBox* g)
    {
        if (g->title().trimmed().isEmpty())
            return {};
        // The options the box itself paints with.
        QStyleOptionGroupBox o;
        o.initFrom(g);
        o.text = g->title();
        o.lineWidth = 1;
        o.midLineWidth = 0;
        o.textAlignment = g->alignment();
        o.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        if (g->isCheckable())
            o.subControls |= QStyle::SC_GroupBoxCheckBox;
        if (g->isFlat())
            o.features |= QStyleOptionFrame::Flat;
        // In the box's own coordinates, so the box's rect is what it must fit inside.
        const QRect titolo = g->style()->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, g);
        // The style sizes the title in the face it draws it with.
        if (!g->rect().contains(titolo))
            m_difetti << Descrivi(m_finestra, g, g->title()) +
                             QStringLiteral(" is not wholly inside its box (%1,%2 %3x%4)")
                                 .arg(titolo.x())
                                 .arg(titolo.y())
                                 .arg(titolo.width())
                                 .arg(titolo.height());
        // Returned even when reported, so the title still goes through the border check.
        return titolo;
    }

    void Didascalia(const Immagine* i)
    {
        if (i->Didascalia().isEmpty())
            return;
        // A picture with a caption is a button, and keeps a button's margins.
        const QFontMetrics fm(i->CarattereDidascalia());
        Larga(i, i->Didascalia(), QSize(fm.horizontalAdvance(i->Didascalia()) + MargineTesto(i) + kAgio, fm.height()),
              i->size());
    }

    // A field's texts, as the window shows them, stay clear of the field's border.
    void Campo(const QWidget* campo, const QLineEdit* e, const QStringList& testi)
    {
        // Fields that do not echo their text as typed are skipped.
        if (e->echoMode() != QLineEdit::Normal)
            return;
        QStyleOptionFrame o;
        o.initFrom(e);
        o.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, e) : 0;
        // The style's contents rect less textMargins is the room the text has.
        const QRect area = e->style()->subElementRect(QStyle::SE_LineEditContents, &o, e) - e->textMargins();
        // The edit keeps two pixels each side of its text.
        const QFontMetrics fm = e->fontMetrics();
        QString largo;
        // Only the widest text matters; for a ComboEdit that is its widest item or its current
        // text.
        for (const QString& t : testi)
            if (fm.horizontalAdvance(t) > fm.horizontalAdvance(largo))
                largo = t;
        if (!largo.isEmpty())
            Larga(campo, largo, QSize(fm.horizontalAdvance(largo) + 4 + kAgio, fm.height()), area.size());
    }

    QWidget* m_finestra;
    QStringList m_difetti;
};

class Impaginazione : public Programma, public ::testing::WithParamInterface<Vista> {};

}  // namespace

TEST_P(Impaginazione, EveryTextFitsItsControlAndNoCaptionCoversAnother)
{
    const Vista& v = GetParam();
    // A dialog is built here and destroyed at scope end. A module window is found by its
    // registered name, v.finestra when set, and is not owned.
    std::unique_ptr<QWidget> dialogo(v.crea ? v.crea() : nullptr);
    QWidget* finestra =
        dialogo ? dialogo.get() : CercaIstanza(QString::fromStdString(v.finestra.empty() ? v.nome : v.finestra));
    ASSERT_TRUE(finestra) << v.nome;
    // Shown as designed: neither maximised nor shrunk to the screen.
    const QSize progetto = finestra->size();
    finestra->show();
    finestra->setWindowState(Qt::WindowNoState);
    // The size read before showing is put back once the window state is reset.
    finestra->resize(progetto);
    // Controls not found are skipped silently.
    for (const char* nome : v.clic)
        if (auto* c = Controllo<QWidget>(finestra, nome))
            Clic(c);
    // Lets the clicks and the layout take effect before measuring.
    QCoreApplication::processEvents();

    if (const QString cartella = qEnvironmentVariable("NEGOZIO_SCHERMATE"); !cartella.isEmpty())
        finestra->grab().save(QDir(cartella).filePath(QString::fromStdString(v.nome) + ".png"));

    const QStringList difetti = Controllore(finestra).Difetti();
    EXPECT_TRUE(difetti.isEmpty()) << difetti.join(QLatin1Char('\n')).toStdString();
    finestra->hide();
    // Boxes raised while opening or clicking are cleared before the next view.
    seam::Boxes().clear();
}

// Each view becomes one test, named by its nome.
INSTANTIATE_TEST_SUITE_P(Finestre, Impaginazione, ::testing::ValuesIn(Viste()),
                         [](const ::testing::TestParamInfo<Vista>& i) { return i.param.nome; });

// Every field the user types into, in every window and dialog, carries the program's input
// conventions: whatever else it does, a paste brings in the first line at the caret as one undo
// step. (A spin box's own edit is the spin box's, which takes only its figures.)
class CampiDelProgramma : public Programma {};

// Every view is built and its line edits are walked, skipping read-only ones and the edits of spin
// boxes. A ComboEdit's inner edit is judged through the ComboEdit. A field passes when it has a
// direct child object named "convenzioni". Failing fields are listed once each as view.field.
TEST_F(CampiDelProgramma, EveryEditableFieldOfEveryWindowTakesPastedTextByTheProgramsConventions)
{
    QStringList senza;
    for (const Vista& v : Viste()) {
        // Nothing is shown here; only the object tree is inspected.
        std::unique_ptr<QWidget> dialogo(v.crea ? v.crea() : nullptr);
        QWidget* finestra =
            dialogo ? dialogo.get() : CercaIstanza(QString::fromStdString(v.finestra.empty() ? v.nome : v.finestra));
        ASSERT_TRUE(finestra) << v.nome;
        for (QLineEdit* e : finestra->findChildren<QLineEdit*>()) {
            if (e->isReadOnly() || qobject_cast<QAbstractSpinBox*>(e->parent()))
                continue;
            QObject* campo = qobject_cast<ComboEdit*>(e->parent()) ? e->parent() : e;
            if (!campo->findChild<QObject*>(QStringLiteral("convenzioni"), Qt::FindDirectChildrenOnly))
                senza << QString::fromStdString(v.nome) + "." + campo->objectName();
        }
    }
    senza.removeDuplicates();
    EXPECT_TRUE(senza.isEmpty()) << senza.join(QLatin1Char(' ')).toStdString();
}
