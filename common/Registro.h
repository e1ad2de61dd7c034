#pragma once
// The module windows by the names the program gives them ("frmClienti", "frmDDT",
// "frmCat_Camere", ...). The composition registers each window where it creates it; a
// dialog or menu of a lower layer reaches the window it serves by its name, and that
// window's controls by theirs, without knowing the window's class or its instance.
#include <QString>
#include <QWidget>

#include <stdexcept>

// Registers a window under its object name, replacing any window of that name; a
// destroyed window leaves the registry by itself.
void RegistraIstanza(QWidget* finestra);

// The window registered under `nome`; nullptr when there is none.
QWidget* CercaIstanza(const QString& nome);

// The window registered under `nome` as a T; a missing window is a fault of the program,
// reported by the handler's guard rather than ending the program.
template <typename T = QWidget>
T* Istanza(const QString& nome)
{
    if (T* finestra = dynamic_cast<T*>(CercaIstanza(nome)))
        return finestra;
    throw std::logic_error("no window " + nome.toStdString() + " of the expected kind");
}

// A named control of a registered window, e.g. IstanzaControllo<QLineEdit>("frmDDT", "txtData").
template <typename T>
T* IstanzaControllo(const QString& finestra, const QString& controllo)
{
    if (T* c = Istanza(finestra)->findChild<T*>(controllo))
        return c;
    throw std::logic_error("no control " + controllo.toStdString() + " in " + finestra.toStdString());
}

// The text a control shows, whether a line edit, a combo edit or a label; and the same text set
// as code sets it (a change handler runs when the text differs). Another kind of control throws.
QString TestoControllo(const QWidget* controllo);
void ImpostaTestoControllo(QWidget* controllo, const QString& testo);
