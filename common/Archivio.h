#pragma once
// Record files: fixed-size records of text fields, each one length byte and N bytes of
// Windows-1252 text, record n (from 1) at (n - 1) * size. No header, no index.
#include "platform/Blocco.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

struct CampoScheda {
    const char* nome;
    int larghezza;
};

// The layout of a record, declared once as its table of fields; sizes and offsets follow.
// A width outside 1-255 (one length byte) or a name given twice throws std::invalid_argument
// when the layout is built. The names are copied, so a layout may be built from names made
// in a loop ("Quant01".."Quant50").
class TracciatoScheda {
public:
    TracciatoScheda(std::initializer_list<CampoScheda> campi);
    explicit TracciatoScheda(const std::vector<std::pair<QString, int>>& campi);
    TracciatoScheda(const TracciatoScheda& altro);
    TracciatoScheda& operator=(const TracciatoScheda& altro);

    int Dimensione() const { return m_dimensione; }
    int NumeroCampi() const { return int(m_campi.size()); }
    int Indice(const char* nome) const;   // throws std::out_of_range for an unknown name
    int Indice(const QString& nome) const;
    const CampoScheda& Campo(int i) const { return m_campi[i]; }
    int Posizione(int i) const { return m_posizioni[i]; }
    int Larghezza(int i) const { return m_campi[i].larghezza; }
    int Larghezza(const char* nome) const { return Larghezza(Indice(nome)); }
    int Larghezza(const QString& nome) const { return Larghezza(Indice(nome)); }

private:
    void Componi();

    std::vector<QByteArray> m_nomi;
    std::vector<CampoScheda> m_campi;
    std::vector<int> m_posizioni;
    int m_dimensione = 0;
};

// A name of a numbered family: ("Quant", 7) is "Quant07", ("txtQuant", 50) "txtQuant50".
QString Numerato(const QString& radice, int numero, int cifre = 2);

// A column of rows kept one after the other in a record: `righe` fields Nome01, Nome02, ...
// of one width, to be joined to a layout's other fields.
std::vector<std::pair<QString, int>> CampiRipetuti(const QString& nome, int larghezza, int righe);

// One record's bytes, read and written field by field.
class Scheda {
public:
    explicit Scheda(const TracciatoScheda& tracciato);
    Scheda(const TracciatoScheda& tracciato, const char* byte);
    // A record read in place, over bytes that outlive it (a block being visited): nothing is
    // copied until something is written into it.
    static Scheda SulPosto(const TracciatoScheda& tracciato, const char* byte);

    const TracciatoScheda& Tracciato() const { return *m_tracciato; }
    // The stored text, decoded and trimmed.
    QString Campo(int i) const;
    QString Campo(const char* nome) const { return Campo(m_tracciato->Indice(nome)); }
    QString Campo(const QString& nome) const { return Campo(m_tracciato->Indice(nome)); }
    // Stores the text trimmed and cut to the field's width; the rest of the field is zeroed.
    void ImpostaCampo(int i, const QString& testo);
    void ImpostaCampo(const char* nome, const QString& testo) { ImpostaCampo(m_tracciato->Indice(nome), testo); }
    void ImpostaCampo(const QString& nome, const QString& testo) { ImpostaCampo(m_tracciato->Indice(nome), testo); }

    const QByteArray& Byte() const { return m_byte; }
    QByteArray& Byte() { return m_byte; }

private:
    Scheda(const TracciatoScheda& tracciato, QByteArray byte) : m_tracciato(&tracciato), m_byte(std::move(byte)) {}
    const TracciatoScheda* m_tracciato;
    QByteArray m_byte;
};

// The text of a field straight from a record's bytes, decoded and trimmed.
QString LeggiCampo(const TracciatoScheda& tracciato, const char* record, int i);

// Whether the trimmed field holds `chiave` ignoring the case of A-Z, straight on the
// stored bytes; `chiave` is the Windows-1252 form of the text sought, A-Z lower-cased.
bool CampoContiene(const TracciatoScheda& tracciato, const char* record, int i, const QByteArray& chiave);

// An open record file. Opening creates the file only when it is absent; the file is
// closed when the object ends. Every failure throws ErroreFile.
//
// Several workstations may share the folder: every write holds the archive's lock (see
// BloccoFile) from the count to the written record, so two appends never take the same
// number and a rewrite never lands beyond a file that another one shortened. A Tenuta holds
// the lock across several steps, so that a record read, checked and rewritten is one step for
// the other workstations.
class FileArchivio {
public:
    // Holds the archive's lock while it lives; throws ErroreFile when the lock cannot be had
    // (see BloccoFile). Holds nest, and the writes within one take no lock of their own: a
    // second lock on the same open file would let the first one go as it ended. No box may be
    // shown while one lives: the other workstations are waiting.
    class Tenuta {
    public:
        explicit Tenuta(FileArchivio& file);
        ~Tenuta();
        Tenuta(const Tenuta&) = delete;
        Tenuta& operator=(const Tenuta&) = delete;

    private:
        FileArchivio& m_file;
    };

    // `percorso` is a full path; see ApriArchivio for a file of the data folder.
    FileArchivio(const QString& percorso, const TracciatoScheda& tracciato);

    int Conta() const;
    Scheda Leggi(int n);
    // Rewrites record n (1..count) or appends it (count + 1).
    void Scrivi(int n, const Scheda& scheda);
    // Rewrites record n only while it is still within the archive.
    void Riscrivi(int n, const Scheda& scheda);
    // Appends the record after the last one and returns its number.
    int Aggiungi(const Scheda& scheda);

    // Every record in file order, read in large blocks; `visita` gets the 1-based number
    // and the record's bytes, and may return false to stop.
    void PerOgniScheda(const std::function<bool(int, const char*)>& visita);

private:
    // Writes at n, which the caller checked under the lock.
    void ScriviIn(int n, const Scheda& scheda);

    const TracciatoScheda& m_tracciato;
    QFile m_file;
    // The lock of the outermost Tenuta, and how many are open; let go before the file closes.
    std::optional<BloccoFile> m_blocco;
    int m_tenute = 0;
};

// A record file of the data folder.
FileArchivio ApriArchivio(const QString& nome, const TracciatoScheda& tracciato);

// The fixed texts of every archive window.
extern const QString kArchivioVuoto;
extern const QString kErroreArchivio;
