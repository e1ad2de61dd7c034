#pragma once
#include "platform/Finestre.h"

class Immagine;

// A catalogue photo as large as the screen allows; a click on it closes the window.
class TfrmZoom : public DialogoModale {
    Q_OBJECT
public:
    explicit TfrmZoom(QWidget* proprietario);

    QWidget* panContainer;
    Immagine* imgFoto;

    void imgFotoClick();
    void panContainerClick();

protected:
    void FormShow() override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void centra();
};
