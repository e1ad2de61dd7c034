/*
 * Shows a prepared report as a modal preview. A custom widget stacks the sheets vertically inside
 * a scroll area, sized from the paper size in millimetres and the zoom, and paints only the sheets
 * that meet the area being repainted. The shrink and enlarge buttons only move the zoom combo's
 * index, so every zoom change passes through cmbZoomChange, which stores the percentage and
 * resizes the view. The dialog holds its own copy of the report, and the view refers to that copy.
 */
#include "platform/AnteprimaReport.h"

#include "platform/Controlli.h"
#include "platform/Seam.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
// Zoom steps in per cent, listed in this order in the combo; shrink and enlarge move one entry at
// a time, stopping at 25 and 400.
const int kLivelli[] = {25, 50, 75, 100, 150, 200, 300, 400};
constexpr int kSpazio = 16;   // around and between the sheets, pixels
}  // namespace

// The sheets one below the other; only those in sight are drawn.
class VistaPagineReport : public QWidget {
public:
    VistaPagineReport(const ReportPreparato& report, QWidget* genitore) : QWidget(genitore), m_report(report)
    {
        setObjectName(QStringLiteral("vstPagine"));
        ImpostaZoom(100);
    }

    void ImpostaZoom(int percento)
    {
        // Pixels per millimetre: logical dots per inch divided by 25.4 mm per inch, scaled by the
        // percentage. At 96 dpi and 100 % that is about 3.78.
        m_pxPerMm = logicalDpiX() / 25.4 * percento / 100.0;
        const QSizeF foglio = m_report.carta * m_pxPerMm;
        const int n = int(m_report.pagine.size());
        // Width is one sheet plus a margin on each side. Height gives each sheet its truncated
        // height plus a gap, plus the top margin. For example, 2 sheets 297 mm tall at 3.78 px/mm:
        // 2 × (1122 + 16) + 16 = 2292.
        setFixedSize(int(foglio.width()) + 2 * kSpazio, n * (int(foglio.height()) + kSpazio) + kSpazio);
        update();
    }

protected:
    void paintEvent(QPaintEvent* e) override
    {
        QPainter p(this);
        p.fillRect(e->rect(), palette().color(QPalette::Dark));
        const QSizeF foglio = m_report.carta * m_pxPerMm;
        for (int i = 0; i < int(m_report.pagine.size()); ++i) {
            // Offsets use the height truncated to whole pixels, the same value setFixedSize used,
            // so the sheets fill the widget exactly.
            const QRectF r(QPointF(kSpazio, kSpazio + i * (int(foglio.height()) + kSpazio)), foglio);
            // Sheets outside the area to repaint are skipped, so a long report only costs the
            // pages in sight.
            if (!r.intersects(e->rect()))
                continue;
            // A dark copy offset 3 px right and down, painted before the white sheet, shows as its
            // shadow.
            p.fillRect(r.translated(3, 3), QColor(0x40, 0x40, 0x40));
            p.fillRect(r, Qt::white);
            p.save();
            // Clipping keeps the page's contents off the margins and the next sheet; save and
            // restore drop the clip before the next sheet.
            p.setClipRect(r);
            m_report.Disegna(p, i, r.topLeft(), m_pxPerMm);
            p.restore();
        }
    }

private:
    // The dialog's member copy, which lives as long as the dialog that owns this widget.
    const ReportPreparato& m_report;
    double m_pxPerMm = 1;
};

AnteprimaReport::AnteprimaReport(QWidget* proprietario, const ReportPreparato& report)
    : DialogoModale(proprietario, QStringLiteral("frmAnteprimaReport"), QStringLiteral(" Anteprima - ") + report.nome,
                    QSize(1016, 713), Cornice::Massimizzata),
      m_report(report)
{
    const auto pulsante = [this](const char* nome, const QString& testo) {
        auto* b = new QPushButton(testo, this);
        b->setObjectName(QString::fromLatin1(nome));
        RegolaPulsante(b);
        return b;
    };
    btnStampa = pulsante("btnStampa", QStringLiteral("Stampa"));
    btnRiduci = pulsante("btnRiduci", QStringLiteral("Riduci"));
    btnIngrandi = pulsante("btnIngrandi", QStringLiteral("Ingrandisci"));
    btnSchermoIntero = pulsante("btnSchermoIntero", QStringLiteral("Schermo intero"));
    btnSchermoIntero->setCheckable(true);
    btnChiudi = pulsante("btnChiudi", QStringLiteral("Chiudi"));
    cmbZoom = new QComboBox(this);
    cmbZoom->setObjectName(QStringLiteral("cmbZoom"));
    for (int livello : kLivelli)
        cmbZoom->addItem(QStringLiteral("%1 %").arg(livello), livello);
    // Starts at 100 %, matching the view's initial zoom and m_zoom.
    cmbZoom->setCurrentIndex(cmbZoom->findData(100));
    const int n = int(m_report.pagine.size());
    lblPagine = new QLabel(n == 1 ? QStringLiteral("1 pagina") : QStringLiteral("%1 pagine").arg(n), this);
    lblPagine->setObjectName(QStringLiteral("lblPagine"));

    scrPagine = new QScrollArea(this);
    scrPagine->setObjectName(QStringLiteral("scrPagine"));
    scrPagine->setAlignment(Qt::AlignHCenter);
    scrPagine->setBackgroundRole(QPalette::Dark);
    // The view is given the member copy, not the constructor argument, so its reference stays
    // valid after the caller's report is gone.
    m_vista = new VistaPagineReport(m_report, scrPagine);
    scrPagine->setWidget(m_vista);

    auto* comandi = new QHBoxLayout;
    for (QWidget* w : {static_cast<QWidget*>(btnStampa), static_cast<QWidget*>(btnRiduci),
                       static_cast<QWidget*>(cmbZoom), static_cast<QWidget*>(btnIngrandi),
                       static_cast<QWidget*>(btnSchermoIntero), static_cast<QWidget*>(lblPagine)})
        comandi->addWidget(w);
    comandi->addStretch();
    comandi->addWidget(btnChiudi);
    auto* colonna = new QVBoxLayout(this);
    colonna->addLayout(comandi);
    colonna->addWidget(scrPagine, 1);

    // Connected only after the combo was filled and set to 100 %, so those setup index changes
    // never call cmbZoomChange.
    Collega(btnStampa, &QPushButton::clicked, this, [this] { btnStampaClick(); });
    Collega(btnRiduci, &QPushButton::clicked, this, [this] { btnRiduciClick(); });
    Collega(btnIngrandi, &QPushButton::clicked, this, [this] { btnIngrandiClick(); });
    Collega(cmbZoom, &QComboBox::currentIndexChanged, this, [this] { cmbZoomChange(); });
    Collega(btnSchermoIntero, &QPushButton::clicked, this, [this] { btnSchermoInteroClick(); });
    Collega(btnChiudi, &QPushButton::clicked, this, [this] { btnChiudiClick(); });
}

void AnteprimaReport::btnStampaClick() { m_report.Stampa(this); }

// Clamped at the first entry, so pressing at 25 % changes nothing.
void AnteprimaReport::btnRiduciClick() { cmbZoom->setCurrentIndex(std::max(cmbZoom->currentIndex() - 1, 0)); }

void AnteprimaReport::btnIngrandiClick()
{
    cmbZoom->setCurrentIndex(std::min(cmbZoom->currentIndex() + 1, cmbZoom->count() - 1));
}

void AnteprimaReport::cmbZoomChange()
{
    m_zoom = cmbZoom->currentData().toInt();
    m_vista->ImpostaZoom(m_zoom);
}

void AnteprimaReport::btnSchermoInteroClick()
{
    if (isFullScreen())
        showMaximized();
    else
        showFullScreen();
    // The checked state is read back from the window after the switch, rather than simply toggled.
    btnSchermoIntero->setChecked(isFullScreen());
}

void AnteprimaReport::btnChiudiClick() { Close(); }

void ReportPreparato::Anteprima(QWidget* proprietario) const
{
    // When seam::Attivo holds, the preview is also recorded in StampeRegistrate, with kind
    // "anteprima" and a copy of the report, before the dialog opens.
    if (seam::Attivo())
        StampeRegistrate().push_back({QStringLiteral("anteprima"), QString(), *this});
    AnteprimaReport anteprima(proprietario, *this);
    // Blocks until the preview closes; the dialog, with its copy of the report, ends with this
    // call.
    MostraModale(&anteprima);
}
