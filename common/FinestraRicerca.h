#pragma once
// The search dialog of an archive: up to ten criteria, the search over the whole
// record file, the sorted result list with find-next and printing, and the double
// click that hands the chosen record to a window. Each archive's dialog states its
// criteria, its result line and what each mode writes.
#include "common/Archivio.h"
#include "common/ElencoRisultati.h"
#include "common/FinestraArchivio.h"
#include "common/FinestraElenco.h"

#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// The search rule of every search window: visits, in file order, each record in which
// every criterion that is not blank (field index, text) occurs in its field, ignoring the
// case of A-Z. No criterion filled: every record.
void CercaSchede(FileArchivio& file, const TracciatoScheda& tracciato,
                 const std::vector<std::pair<int, QString>>& criteri,
                 const std::function<void(int numero, const char* record)>& trovata);

class FinestraRicerca : public FinestraElenco {
    Q_OBJECT
public:
    struct Criterio {
        QString nome;        // the edit, e.g. "txtCognome"
        QString etichetta = {};
        QString campo = {};  // the record field it searches
    };
    // Criteria named after the field rows of the record window they search: a criterion's
    // record field is its row's, its caption the row's unless it gives one.
    static std::vector<Criterio> Criteri(const std::vector<FinestraArchivio::Campo>& campi,
                                         std::vector<Criterio> criteri);

    FinestraRicerca(QWidget* proprietario, const QString& nome, const QString& titolo, const QString& file,
                    const TracciatoScheda& tracciato, const std::vector<Criterio>& criteri,
                    const QString& titoloStampa,
                    const QString& testoConteggio = QStringLiteral("Il presente riepilogo contiene "));

    // The criteria panel, in front until a search ends; the result panel is the list window's.
    QWidget* panAvvio;
    std::vector<QLineEdit*> txtCriteri;
    QPushButton* btnCerca;
    QPushButton* btnAnnulla;
    QLabel* lblTrovate;
    QLabel* lblMemory;
    QLabel* lblConta;
    QLabel* lblAttendere;

    void btnCercaClick();

    QLineEdit* CampoCriterio(const char* nome) const;

protected:
    // Writes the chosen record into the window the mode names; a mode nobody knows writes nothing.
    virtual void Consegna(const QString& modo, const Scheda& scheda, int numero) = 0;

    void Scelta(const Scheda& scheda, int numero) override;
    void FormShow() override;
    // Lays the criteria out two to a row, in their order, instead of down one column and then the next.
    void CriteriPerRighe();
    void FormClose() override;

private:
    void posiziona(size_t i, int colonna, int riga);

    std::vector<int> m_campi;
    std::vector<QLabel*> m_etichette;   // the caption of each criterion
    QString m_testoConteggio;   // the count label's text before the number
};
