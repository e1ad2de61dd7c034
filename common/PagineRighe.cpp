/*
 * Switches among row pages. Mostra makes one page visible and updates the buttons and indicator.
 * Avanti and Indietro step from the page Pagina finds by each panel's own hidden flag.
 */
#include "common/PagineRighe.h"

#include <QLabel>
#include <QPushButton>

PagineRighe::PagineRighe(std::vector<QWidget*> pagine, int righePerPagina, QPushButton* indietro,
                         QPushButton* avanti, QLabel* indicatore, std::function<QWidget*(int)> primoCampo)
    : m_pagine(std::move(pagine)), m_righe(righePerPagina), m_indietro(indietro), m_avanti(avanti),
      m_indicatore(indicatore), m_primoCampo(std::move(primoCampo))
{
}

int PagineRighe::Pagina() const
{
    // With no page flagged visible, or no pages at all, page 0 is reported.
    for (size_t p = 0; p < m_pagine.size(); ++p)
        if (!m_pagine[p]->isHidden())
            return int(p);
    return 0;
}

QString PagineRighe::Indicatore(int p) const
{
    // With 10 rows per page, page 1 gives "Linee da 11 a 20".
    return QStringLiteral("-----  Linee da %1 a %2  -----").arg(p * m_righe + 1).arg((p + 1) * m_righe);
}

void PagineRighe::Mostra(int p, bool conFuoco)
{
    for (size_t k = 0; k < m_pagine.size(); ++k)
        m_pagine[k]->setVisible(int(k) == p);
    m_indietro->setEnabled(p > 0);
    // With a single page both buttons end up disabled.
    m_avanti->setEnabled(p < Pagine() - 1);
    m_indicatore->setText(Indicatore(p));
    if (conFuoco)
        if (QWidget* campo = m_primoCampo(p * m_righe + 1))
            campo->setFocus();
}

void PagineRighe::Avanti()
{
    const int p = Pagina();
    if (p < Pagine() - 1)
        Mostra(p + 1);
}

void PagineRighe::Indietro()
{
    const int p = Pagina();
    if (p > 0)
        Mostra(p - 1);
}
