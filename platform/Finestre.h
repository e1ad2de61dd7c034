#pragma once
// The two kinds of window of the program, modal showing, guarded handlers and the end of the program.
#include <QDialog>
#include <QObject>
#include <QString>
#include <QWidget>
#include <exception>
#include <functional>

// Runs a handler's work so that no exception leaves it: a failure nobody else
// caught is reported in an error box, and the program goes on.
void Protetto(const std::function<void()>& lavoro);

// Connects a signal to a handler run under Protetto; the signal's arguments are dropped.
template <typename Mittente, typename Segnale, typename Gestore>
QMetaObject::Connection Collega(Mittente* mittente, Segnale segnale, QObject* contesto, Gestore gestore)
{
    return QObject::connect(mittente, segnale, contesto, [gestore = std::move(gestore)]() { Protetto(gestore); });
}

// A window that exists once for the whole run: shown and hidden, never destroyed before the end.
class FinestraModulo : public QWidget {
    Q_OBJECT
public:
    enum class Cornice {
        Massimizzata,  // ordinary title bar, opens maximised
        Fissa          // fixed single border, no title-bar buttons, centred; closes only through its controls
    };

    FinestraModulo(const QString& nome, const QString& titolo, Cornice cornice, QSize area = QSize(1016, 713));

    void Show();
    void Hide();
    void Close();

    // A vertical gradient behind the whole window.
    void ImpostaSfumatura(const QColor& alto, const QColor& basso);

signals:
    // The window, closing, hands the user back to the program's main window. The window
    // does not know that window: whoever creates the windows connects this once.
    void Ritorno();

protected:
    virtual void FormShow() {}
    virtual void FormClose() {}

    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    Cornice m_cornice;
    bool m_chiusuraDaCodice = false;
    QColor m_alto, m_basso;
};

// A window created for one use, with its caller as owner, shown modally and destroyed afterwards.
class DialogoModale : public QDialog {
    Q_OBJECT
public:
    enum class Cornice { Fissa, Massimizzata };

    DialogoModale(QWidget* proprietario, const QString& nome, const QString& titolo, QSize area,
                  Cornice cornice = Cornice::Fissa);

    // Closes the dialog from its own controls; the close handler runs first.
    void Close();

    void ImpostaSfumatura(const QColor& alto, const QColor& basso);

protected:
    virtual void FormShow() {}
    virtual void FormClose() {}

    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    Cornice m_cornice;
    bool m_chiusuraDaCodice = false;
    QColor m_alto, m_basso;
};

// Shows a dialog modally; the caller waits until it closes.
void MostraModale(QDialog* dialogo);

// Ends the program at once.
void TerminaProgramma();

// A fixed-size panel that keeps itself centred in its parent window.
class PannelloCentrato : public QWidget {
    Q_OBJECT
public:
    PannelloCentrato(QWidget* genitore, const QString& nome, QSize dimensione);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void centra();
};
