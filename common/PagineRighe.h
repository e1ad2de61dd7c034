#pragma once
// The rows of a document shown a page at a time: panels of the same size in the same
// place, exactly one visible, the back and forward buttons and the indicator of the rows
// on view. The page on view is the panel whose own visibility flag is set, so it stays
// the current one while its section is hidden.
#include <QString>
#include <functional>
#include <vector>

class QLabel;
class QPushButton;
class QWidget;

class PagineRighe {
public:
    // `primoCampo(riga)` is the field that takes the focus when the page of `riga` (from 1)
    // is reached by its buttons.
    PagineRighe(std::vector<QWidget*> pagine, int righePerPagina, QPushButton* indietro, QPushButton* avanti,
                QLabel* indicatore, std::function<QWidget*(int riga)> primoCampo);

    int Pagina() const;   // from 0; the first page whose flag is set
    int Pagine() const { return int(m_pagine.size()); }
    // Shows page p alone with its buttons and indicator; the focus moves only when asked.
    void Mostra(int p, bool conFuoco = true);
    // The buttons: a step forward or back; nothing at the last or first page, no wrap.
    void Avanti();
    void Indietro();

    // "-----  Linee da 11 a 20  -----"
    QString Indicatore(int p) const;

private:
    std::vector<QWidget*> m_pagine;
    int m_righe;
    QPushButton* m_indietro;
    QPushButton* m_avanti;
    QLabel* m_indicatore;
    std::function<QWidget*(int)> m_primoCampo;
};
