#include "platform/SceltaFile.h"

#include "platform/Seam.h"

#include <QFileDialog>

QString ScegliFileDaAprire(QWidget* proprietario, const QString& titolo, const QString& filtro,
                           const QString& nomeProposto)
{
    if (seam::Attivo()) {
        QString nome;
        seam::PrendiNomeFile(titolo, nome);
        return nome;
    }
    return QFileDialog::getOpenFileName(proprietario, titolo, nomeProposto, filtro);
}

QString ScegliFileDaSalvare(QWidget* proprietario, const QString& titolo, const QString& filtro,
                            const QString& nomeProposto)
{
    if (seam::Attivo()) {
        QString nome;
        seam::PrendiNomeFile(titolo, nome);
        return nome;
    }
    return QFileDialog::getSaveFileName(proprietario, titolo, nomeProposto, filtro);
}
