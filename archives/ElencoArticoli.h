#pragma once
#include "common/ElencoRisultati.h"
// The lists of articles the product window opens: the archive's articles as sorted lines,
// find-next, printing on the shared list template, and the double click that brings the
// article of a line back into the product window. Each list states which articles it
// takes, their line and what it adds up.
#include "common/Archivio.h"
#include "platform/Finestre.h"

#include <optional>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class ElencoArticoli : public DialogoModale {
    Q_OBJECT
public:
    ElencoArticoli(QWidget* proprietario, const QString& nome, const QString& titolo);

    QListWidget* lstRecords;
    QLineEdit* txtTrova;
    QPushButton* btnTrova;
    QLabel* lblIstruzioni;
    QPushButton* btnStampa;
    QPushButton* btnChiudi;

    void btnTrovaClick();
    void btnStampaClick();
    void lstRecordsDblClick();
    void btnChiudiClick();

protected:
    // Before the archive is read.
    virtual void Inizia() {}
    // The line of an article of the list; nothing for an article the list leaves out.
    virtual std::optional<QString> Riga(const Scheda& scheda) = 0;
    // After the archive was read, wholly or, when `completo` is false, up to a failure.
    virtual void Concludi(bool completo) { (void)completo; }
    virtual QString TitoloStampa() const = 0;

    void FormShow() override;
    void FormClose() override;

private:
    QString& UltimaRicerca();
};
