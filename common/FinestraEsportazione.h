#pragma once
#include "common/Guida.h"
// The spreadsheet export of an archive: a dialog that shows the whole record file in
// an editable preview grid and writes the grid, as it stands on screen, as an HTML
// table with the spreadsheet workbook header saved as .xls in the program's folder.
// Each archive's dialog states only its texts and its table of columns.
#include "common/Archivio.h"
#include "common/FinestraArchivio.h"
#include "platform/FileAtomico.h"
#include "platform/Finestre.h"

#include <QSize>
#include <QStringList>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

class Immagine;
class ModelloGriglia;
class QLabel;
class QTableView;
struct ArgomentoGuida;

// A heading cell of the exported table: its text and its width attribute.
struct IntestazioneExcel {
    QString testo;
    int larghezza;
    bool destra = false;   // the column's cells are right-aligned (amounts)
};

// An exported document, written to its file as it is produced: one line of Windows-1252
// text, the workbook header naming the sheet and the heading row first, then each row as it
// is given, each cell trimmed. &, <, > and " are written as entities, so no field can break
// the table; a character Windows-1252 cannot hold is written as '?'. Every data cell also
// carries the text format LibreOffice honours (it ignores the table's x:str), so leading zeros
// stay and "=..." is never read as a formula. Only a few blocks are ever held in memory.
class DocumentoExcel {
public:
    // Starts replacing `percorso`; the file changes only at Concludi. Throws ErroreFile.
    DocumentoExcel(const QString& percorso, const QString& foglio, const std::vector<IntestazioneExcel>& intestazioni);
    DocumentoExcel(const DocumentoExcel&) = delete;
    DocumentoExcel& operator=(const DocumentoExcel&) = delete;

    void Riga(std::span<const QString> celle);
    // Ends the table and replaces the file with it; without it the earlier file stays.
    void Concludi();

private:
    void Spazio(qsizetype byte);
    void Svuota();
    void Letterale(std::string_view testo);
    void Testo(QStringView testo);

    FileAtomico m_file;
    std::vector<bool> m_destra;
    std::vector<char> m_blocco;
    size_t m_usati = 0;
};

// The export command: asks first, replaces `nomeFile` in the program's folder as a whole with
// the document `righe` fills (a failed write leaves the earlier file as it was and shows the
// export failure message), then offers to open it. False when nothing was written.
bool EsportaExcel(const QString& nomeFile, const QString& foglio, const std::vector<IntestazioneExcel>& intestazioni,
                  const std::function<void(DocumentoExcel&)>& righe);

inline const QString kEsportazioneFallita = QStringLiteral(
    "Attenzione: il sistema non permette di esportare i dati.\n\r\n\rAccertarsi che il file di Excel non sia già "
    "aperto.");

// The help topic of an export window: `dati` names what it exports ("i dati anagrafici di tutti i clienti").
ArgomentoGuida ArgomentoEsportazione(const QString& titolo, const QString& dati);

class FinestraEsportazione : public DialogoModale {
    Q_OBJECT
public:
    // A column of the preview after the record number, and of the file.
    struct Colonna {
        QString intestazione;   // preview heading
        int larghezza;          // preview width
        bool solaLettura;       // the cell cannot be edited in the preview
        std::function<QString(const Scheda&)> valore;
        QString intestazioneFile;
        int larghezzaFile;
        bool destra = false;    // right-aligned in the file
    };

    // `archivio` is the full path of the record file; `fileExcel` a file of the program's
    // folder; `guida` a topic that outlives the dialog; `dimensione` the window's inside.
    FinestraEsportazione(QWidget* proprietario, const QString& nome, const QString& titolo, const QString& archivio,
                         const TracciatoScheda& tracciato, const QString& fileExcel, const QString& foglio,
                         const ArgomentoGuida& guida, std::vector<Colonna> colonne,
                         const QSize& dimensione = QSize(862, 560));

    QWidget* panContainer;
    QTableView* grdRecords;
    QLabel* panInfo;
    Immagine* cmdEsporta;
    Immagine* cmdGuida;
    Immagine* cmdEsci;

    void cmdEsportaClick();
    void cmdGuidaClick();
    void cmdEsciClick();

    // The value of a field, trimmed: the usual cell of a column table.
    static std::function<QString(const Scheda&)> Campo(const QString& nome);
    // The column of a record window's field row: the row's record field, headed (in the preview
    // and in the file) by the row's caption without its colon, or by `intestazione`.
    static Colonna ColonnaCampo(const std::vector<FinestraArchivio::Campo>& campi, const QString& nome,
                                int larghezza, bool solaLettura, int larghezzaFile, const QString& intestazione = {});
    // ColonnaCampo for the rows of one window: ColonneDi(campi)("txtDitta", 250, true, 250).
    static auto ColonneDi(const std::vector<FinestraArchivio::Campo>& campi)
    {
        return [&campi](const char* nome, int larghezza, bool solaLettura, int larghezzaFile,
                        const char* intestazione = "") {
            return ColonnaCampo(campi, QLatin1String(nome), larghezza, solaLettura, larghezzaFile,
                                QString::fromUtf8(intestazione));
        };
    }

protected:
    void FormShow() override;
    // The empty rows the grid is built with: it keeps them, and the file gets them, while no
    // record has replaced them.
    void RigheVuote(int quante);

    enum class Esito { Vuoto, Riempito, Interrotto, Fallito };
    // Fills the grid with the records of the archive at `archivio` that `filtro` keeps
    // (all of them without one), numbered 1, 2, 3 in file order, then sorts the rows by
    // the text of column `ordine` (counted after "N."; -1: file order).
    // Vuoto: the archive holds no record; the grid is left as it was.
    // Interrotto: the filter could not read a record (it threw ErroreConversione); the rows
    // before it stay, unsorted, and are exported as shown.
    // Fallito: the archive could not be opened or read; the grid keeps the rows read so far,
    // or what it held when the failure came before any record, and is never exported.
    Esito Riempi(const QString& archivio, const std::function<bool(const Scheda&)>& filtro = {}, int ordine = -1);

private:
    QString m_archivio;
    const TracciatoScheda& m_tracciato;
    QString m_fileExcel;
    QString m_foglio;
    const ArgomentoGuida& m_guida;
    std::vector<Colonna> m_colonne;
    // What the preview shows: the record number, then one cell per column.
    ModelloGriglia* m_griglia;
    // A preview the archive could not fill completely is never exported.
    bool m_anteprimaIncompleta = false;
};
