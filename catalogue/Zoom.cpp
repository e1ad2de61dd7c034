/*
 * Shows one photo in a maximised modal dialog: a container sized to the screen holds the picture,
 * scaled down but never up, and stays centred on every resize. A click on the photo or on the
 * container, or the window's own close button, all end in Close().
 */
#include "catalogue/Zoom.h"

#include "common/Aspetto.h"
#include "common/Testo.h"
#include "platform/Controlli.h"

#include <QCloseEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>

TfrmZoom::TfrmZoom(QWidget* proprietario)
    : DialogoModale(proprietario, QStringLiteral("frmZoom"),
                    QStringLiteral(" Fai clic sulla foto per chiudere questa finestra"), QSize(1024, 768),
                    Cornice::Massimizzata)
{
    ImpostaFormati();
    ImpostaSfumatura(Aspetto::kSfondoAlto, Aspetto::kSfondoBasso);
    // Its own close button closes it too.
    setWindowFlags(windowFlags() | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint);
    panContainer = new QWidget(this);
    panContainer->setObjectName(QStringLiteral("panContainer"));
    panContainer->installEventFilter(this);
    imgFoto = new Immagine(panContainer, QStringLiteral("imgFoto"), QString(), QRect());
    imgFoto->AdattaSenzaIngrandire();
    Collega(imgFoto, &Immagine::clicked, this, [this] { imgFotoClick(); });
}

void TfrmZoom::FormShow()
{
    const QScreen* schermo = QGuiApplication::primaryScreen();
    // On a 1920x1080 screen the area is 1860x990; without a primary screen it is a fixed 964x678.
    const QSize area = schermo ? schermo->size() - QSize(60, 90) : QSize(964, 678);
    panContainer->resize(area);
    imgFoto->setGeometry(QRect(QPoint(), area));
    centra();
}

// Kept in the middle of the window, whatever size the window takes.
void TfrmZoom::centra()
{
    // The max with 0 pins the container to the top-left corner when it is larger than the window,
    // instead of moving it to negative coordinates.
    panContainer->move(std::max(0, (width() - panContainer->width()) / 2),
                       std::max(0, (height() - panContainer->height()) / 2));
}

void TfrmZoom::resizeEvent(QResizeEvent* e)
{
    DialogoModale::resizeEvent(e);
    centra();
}

void TfrmZoom::closeEvent(QCloseEvent* e)
{
    // The close request is ignored here and passed to Close(), the same call both clicks make.
    e->ignore();
    Close();
}

bool TfrmZoom::eventFilter(QObject* o, QEvent* e)
{
    // Only a left-button release on the container counts, and the event still goes on to the base
    // filter.
    if (o == panContainer && e->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton)
        Protetto([this] { panContainerClick(); });
    return DialogoModale::eventFilter(o, e);
}

void TfrmZoom::imgFotoClick() { Close(); }

void TfrmZoom::panContainerClick() { Close(); }
