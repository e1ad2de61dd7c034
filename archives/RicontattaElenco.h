#pragma once
// The call-back list of an archive: every record whose Ricontatta flag is set, as the
// sorted result lines of the search window, with find-next, printing and the double
// click that loads the chosen record into the archive window. Each archive's list
// states its texts, its line and its archive window.
#include "common/Archivio.h"
#include "platform/Finestre.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class ElencoRicontatti : public DialogoModale {
    Q_OBJECT
public:
    ElencoRicontatti(QWidget* proprietario, const QString& nome, const QString& titolo, const QString& file,
                     const TracciatoScheda& tracciato, const QString& titoloStampa);

    QWidget* panContainer;
    QLineEdit* txtTrova;
    QPushButton* btnTrova;
    QListWidget* lstRecords;
    QLabel* lblRigo03;
    QPushButton* btnStampa;
    QPushButton* btnChiudi;

    void btnTrovaClick();
    void btnStampaClick();
    void lstRecordsDblClick();
    void btnChiudiClick();

protected:
    // The list line of a record.
    virtual QString RigaElenco(const Scheda& scheda) const = 0;
    // Writes the chosen record, with its number, into the archive window.
    virtual void Consegna(const Scheda& scheda, int numero) = 0;

    void FormShow() override;
    void FormClose() override;

private:
    QString& UltimaRicerca();

    QString m_file;
    const TracciatoScheda& m_tracciato;
    QString m_titoloStampa;
};
