/*
 * Shows open and save file choosers and returns the chosen path, or an empty string on cancel.
 * Both public functions go through scegli, which takes the next prepared name instead while seams
 * are on. When an extension is given, a name without a suffix gets it appended.
 */
#include "platform/SceltaFile.h"

#include "platform/Seam.h"

#include <QFileDialog>
#include <QFileInfo>

namespace {
// "scheda" with "pdf" becomes "scheda.pdf"; "scheda.txt" stays unchanged, and an empty name stays
// empty, so a cancel stays a cancel.
QString completa(const QString& nome, const QString& estensione)
{
    if (nome.isEmpty() || estensione.isEmpty() || !QFileInfo(nome).suffix().isEmpty())
        return nome;
    return nome + QLatin1Char('.') + estensione;
}

QString scegli(QWidget* proprietario, const QString& titolo, const QString& filtro, const QString& nomeProposto,
               const QString& estensione, bool salva)
{
    // With no name prepared, PrendiNomeFile reports the surprise and leaves nome empty, which
    // reads as a cancelled chooser.
    if (seam::Attivo()) {
        QString nome;
        seam::PrendiNomeFile(titolo, nome);
        return completa(nome, estensione);
    }
    if (estensione.isEmpty())
        return salva ? QFileDialog::getSaveFileName(proprietario, titolo, nomeProposto, filtro)
                     : QFileDialog::getOpenFileName(proprietario, titolo, nomeProposto, filtro);
    // The chooser itself completes the name, so it looks for, and asks before overwriting, the completed file.
    QFileDialog dialogo(proprietario, titolo, QString(), filtro);
    dialogo.setAcceptMode(salva ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialogo.setFileMode(salva ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialogo.setDefaultSuffix(estensione);
    if (!nomeProposto.isEmpty())
        dialogo.selectFile(nomeProposto);
    if (dialogo.exec() != QDialog::Accepted)
        return QString();
    // value(0) gives an empty string if the dialog returned no file.
    return completa(dialogo.selectedFiles().value(0), estensione);
}
}  // namespace

QString ScegliFileDaAprire(QWidget* proprietario, const QString& titolo, const QString& filtro,
                           const QString& nomeProposto, const QString& estensione)
{
    return scegli(proprietario, titolo, filtro, nomeProposto, estensione, false);
}

QString ScegliFileDaSalvare(QWidget* proprietario, const QString& titolo, const QString& filtro,
                            const QString& nomeProposto, const QString& estensione)
{
    return scegli(proprietario, titolo, filtro, nomeProposto, estensione, true);
}
