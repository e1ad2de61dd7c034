#pragma once
// The preview window of a prepared report: pages on screen, zoom, full screen, print. No editing.
#include "platform/Finestre.h"
#include "platform/Report.h"

class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;
class VistaPagineReport;

class AnteprimaReport : public DialogoModale {
    Q_OBJECT
public:
    AnteprimaReport(QWidget* proprietario, const ReportPreparato& report);

    QPushButton* btnStampa;
    QPushButton* btnRiduci;
    QComboBox* cmbZoom;
    QPushButton* btnIngrandi;
    QPushButton* btnSchermoIntero;
    QPushButton* btnChiudi;
    QLabel* lblPagine;
    QScrollArea* scrPagine;

    int Zoom() const { return m_zoom; }   // per cent; 100 is the paper's real size

    void btnStampaClick();
    void btnRiduciClick();
    void btnIngrandiClick();
    void cmbZoomChange();
    void btnSchermoInteroClick();
    void btnChiudiClick();

private:
    ReportPreparato m_report;
    VistaPagineReport* m_vista;
    int m_zoom = 100;
};
