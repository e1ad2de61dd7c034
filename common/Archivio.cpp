/*
 * Builds record layouts from a table of named field widths, and reads and writes records through
 * them, both as Scheda objects and straight from raw bytes. A layout gives each field an offset
 * and a width. A Scheda holds one record's bytes and decodes or encodes its fields through its
 * layout. FileArchivio maps record numbers to file offsets and serialises writes among
 * workstations with a counted lock. File failures become ErroreFile exceptions carrying the
 * Italian text built by errore or fuori.
 */
#include "common/Archivio.h"

#include "common/Testo.h"
#include "platform/Blocco.h"
#include "platform/Cartella.h"
#include "platform/Cp1252.h"
#include "platform/ErroreFile.h"

#include <cstring>
#include <stdexcept>

const QString kArchivioVuoto = QStringLiteral("L'archivio non contiene nessuna scheda.");
const QString kErroreArchivio = QStringLiteral(
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\rAccertarsi di possedere i privilegi di "
    "scrittura nella cartella di installazione del programma.");

// The names are copied into m_nomi first; Componi then points each field's name at its copy.
TracciatoScheda::TracciatoScheda(std::initializer_list<CampoScheda> campi)
{
    for (const CampoScheda& c : campi) {
        m_nomi.emplace_back(c.nome);
        m_campi.push_back({nullptr, c.larghezza});
    }
    Componi();
}

TracciatoScheda::TracciatoScheda(const std::vector<std::pair<QString, int>>& campi)
{
    for (const auto& [nome, larghezza] : campi) {
        m_nomi.push_back(nome.toLatin1());
        m_campi.push_back({nullptr, larghezza});
    }
    Componi();
}

TracciatoScheda::TracciatoScheda(const TracciatoScheda& altro) { *this = altro; }

TracciatoScheda& TracciatoScheda::operator=(const TracciatoScheda& altro)
{
    if (this != &altro) {
        m_nomi = altro.m_nomi;
        m_campi = altro.m_campi;
        m_posizioni = altro.m_posizioni;
        m_dimensione = altro.m_dimensione;
        // The names point into this layout's own copies.
        for (size_t i = 0; i < m_campi.size(); ++i)
            m_campi[i].nome = m_nomi[i].constData();
    }
    return *this;
}

// Fields are laid end to end, each taking one length byte plus its width: widths 10 and 20 give
// offsets 0 and 11 and a record of 32 bytes. Each name is compared with every earlier one to catch
// duplicates.
void TracciatoScheda::Componi()
{
    for (size_t i = 0; i < m_campi.size(); ++i) {
        CampoScheda& c = m_campi[i];
        c.nome = m_nomi[i].constData();
        if (c.larghezza < 1 || c.larghezza > 255)
            throw std::invalid_argument("record field " + m_nomi[i].toStdString() + " has width " +
                                        std::to_string(c.larghezza) + ", outside 1-255");
        for (size_t j = 0; j < i; ++j)
            if (m_nomi[j] == m_nomi[i])
                throw std::invalid_argument("record field " + m_nomi[i].toStdString() + " declared twice");
        m_posizioni.push_back(m_dimensione);
        m_dimensione += c.larghezza + 1;
    }
}

// A linear scan that matches names exactly, with case counting.
int TracciatoScheda::Indice(const char* nome) const
{
    for (size_t i = 0; i < m_campi.size(); ++i)
        if (qstrcmp(m_campi[i].nome, nome) == 0)
            return int(i);
    throw std::out_of_range(std::string("unknown record field ") + nome);
}

int TracciatoScheda::Indice(const QString& nome) const { return Indice(nome.toLatin1().constData()); }

QString Numerato(const QString& radice, int numero, int cifre)
{
    // The number is zero-padded to at least `cifre` digits and is never cut: ("Quant", 100) gives
    // "Quant100".
    return radice + QStringLiteral("%1").arg(numero, cifre, 10, QLatin1Char('0'));
}

std::vector<std::pair<QString, int>> CampiRipetuti(const QString& nome, int larghezza, int righe)
{
    std::vector<std::pair<QString, int>> campi;
    // CampiRipetuti("Quant", 8, 3) gives Quant01, Quant02 and Quant03, each 8 bytes wide.
    for (int r = 1; r <= righe; ++r)
        campi.emplace_back(Numerato(nome, r), larghezza);
    return campi;
}

// A new record is all zero bytes, so every field starts with length 0 and reads as empty.
Scheda::Scheda(const TracciatoScheda& tracciato) : m_tracciato(&tracciato), m_byte(tracciato.Dimensione(), '\0') {}

// Copies exactly one record's size of bytes from `byte`, which must hold at least that many.
Scheda::Scheda(const TracciatoScheda& tracciato, const char* byte)
    : m_tracciato(&tracciato), m_byte(byte, tracciato.Dimensione())
{
}

Scheda Scheda::SulPosto(const TracciatoScheda& tracciato, const char* byte)
{
    return Scheda(tracciato, QByteArray::fromRawData(byte, tracciato.Dimensione()));
}

namespace {
// The stored bytes of field i without those up to the blank at either end. Windows-1252 maps
// those bytes, and only those, to the characters our trim removes, so trimming the bytes
// trims the text.
QByteArrayView testoCampo(const TracciatoScheda& tracciato, const char* record, int i)
{
    const char* campo = record + tracciato.Posizione(i);
    // A length byte beyond the width is read as the width.
    int fine = std::min<int>(quint8(campo[0]), tracciato.Larghezza(i));
    const char* testo = campo + 1;
    int inizio = 0;
    // Bytes 0 to 32 count as blanks at both ends; a length byte of 0 gives an empty view.
    while (inizio < fine && quint8(testo[inizio]) <= 32)
        ++inizio;
    while (fine > inizio && quint8(testo[fine - 1]) <= 32)
        --fine;
    return QByteArrayView(testo + inizio, fine - inizio);
}
}  // namespace

QString LeggiCampo(const TracciatoScheda& tracciato, const char* record, int i)
{
    const QByteArrayView testo = testoCampo(tracciato, record, i);
    return DaCp1252(QByteArray::fromRawData(testo.data(), testo.size()));
}

bool CampoContiene(const TracciatoScheda& tracciato, const char* record, int i, const QByteArray& chiave)
{
    const QByteArrayView testo = testoCampo(tracciato, record, i);
    // A field is at most 255 bytes wide, the layout's width limit, so this buffer always holds it.
    // Only A-Z are folded, the same way the key is lower-cased.
    char piegato[256];
    const qsizetype n = testo.size();
    for (qsizetype k = 0; k < n; ++k) {
        const char c = testo[k];
        piegato[k] = c >= 'A' && c <= 'Z' ? char(c + 32) : c;
    }
    return memmem(piegato, size_t(n), chiave.constData(), size_t(chiave.size())) != nullptr;
}

QString Scheda::Campo(int i) const { return LeggiCampo(*m_tracciato, m_byte.constData(), i); }

void Scheda::ImpostaCampo(int i, const QString& testo)
{
    const int larghezza = m_tracciato->Larghezza(i);
    // The cut counts encoded bytes. In a field of width 5, "abcdefg" is stored as length 5 and
    // "abcde", while "ab" is stored as length 2 followed by three zero bytes.
    const QByteArray byte = ACp1252(Taglia(testo)).left(larghezza);
    char* campo = m_byte.data() + m_tracciato->Posizione(i);
    campo[0] = char(byte.size());
    std::copy(byte.begin(), byte.end(), campo + 1);
    std::fill(campo + 1 + byte.size(), campo + 1 + larghezza, '\0');
}

namespace {
[[noreturn]] void errore(const QFile& file, const char* cosa)
{
    throw ErroreFile(std::string("Impossibile ") + cosa + " l'archivio \"" + file.fileName().toStdString() +
                     "\": " + file.errorString().toStdString());
}

[[noreturn]] void fuori(int n) { throw ErroreFile("Numero di scheda fuori dall'archivio: " + std::to_string(n)); }
}  // namespace

FileArchivio::FileArchivio(const QString& percorso, const TracciatoScheda& tracciato)
    : m_tracciato(tracciato), m_file(TrovaPercorso(percorso))
{
    // An existing archive that cannot be opened is an error: it is never replaced by an empty one.
    // Unbuffered: another workstation may change the file between two reads.
    const QIODevice::OpenMode modo = QIODevice::ReadWrite | QIODevice::Unbuffered;
    // NewOnly makes the creating open fail if the file appeared between the check and the open.
    // That case falls through to the retry below, which opens without NewOnly.
    const bool esiste = m_file.exists();
    if (m_file.open(esiste ? modo : modo | QIODevice::NewOnly))
        return;
    // Another workstation may have created it in the meantime.
    if (esiste || !m_file.exists() || !m_file.open(modo))
        errore(m_file, "aprire");
}

FileArchivio::Tenuta::Tenuta(FileArchivio& file) : m_file(file)
{
    // Only the outermost hold takes the lock; inner holds just add to the count, and the last one
    // to end releases the lock.
    if (m_file.m_tenute == 0)
        m_file.m_blocco.emplace(m_file.m_file);
    ++m_file.m_tenute;
}

FileArchivio::Tenuta::~Tenuta()
{
    if (--m_file.m_tenute == 0)
        m_file.m_blocco.reset();
}

// A trailing partial record, shorter than the record size, is not counted.
int FileArchivio::Conta() const { return int(m_file.size() / m_tracciato.Dimensione()); }

Scheda FileArchivio::Leggi(int n)
{
    // Reading takes no lock, so n is checked against the count as it stands at this moment.
    if (n < 1 || n > Conta())
        fuori(n);
    const qint64 dimensione = m_tracciato.Dimensione();
    Scheda scheda(m_tracciato);
    if (!m_file.seek((n - 1) * dimensione) || m_file.read(scheda.Byte().data(), dimensione) != dimensione)
        errore(m_file, "leggere");
    return scheda;
}

void FileArchivio::ScriviIn(int n, const Scheda& scheda)
{
    const qint64 dimensione = m_tracciato.Dimensione();
    // A record of a different size is refused with the out-of-range error before anything is
    // written.
    if (scheda.Byte().size() != dimensione)
        fuori(n);
    if (!m_file.seek((n - 1) * dimensione) || m_file.write(scheda.Byte()) != dimensione || !m_file.flush())
        errore(m_file, "scrivere");
}

void FileArchivio::Scrivi(int n, const Scheda& scheda)
{
    const Tenuta tenuta(*this);
    // Holding the lock from the count through the write keeps other workstations from appending in
    // between, so count + 1 is still the next free slot when it is written.
    if (n < 1 || n > Conta() + 1)
        fuori(n);
    ScriviIn(n, scheda);
}

void FileArchivio::Riscrivi(int n, const Scheda& scheda)
{
    const Tenuta tenuta(*this);
    if (n < 1 || n > Conta())
        fuori(n);
    ScriviIn(n, scheda);
}

int FileArchivio::Aggiungi(const Scheda& scheda)
{
    const Tenuta tenuta(*this);
    const int n = Conta() + 1;
    ScriviIn(n, scheda);
    return n;
}

void FileArchivio::PerOgniScheda(const std::function<bool(int, const char*)>& visita)
{
    const qint64 dimensione = m_tracciato.Dimensione();
    const int conta = Conta();
    // Blocks hold about 1 MiB. With 500-byte records that is 2097 records per block, so 5000
    // records are read as 2097, 2097 and 806. A record larger than 1 MiB still gets a block of
    // one.
    const int perBlocco = std::max<int>(1, int((1 << 20) / dimensione));
    QByteArray blocco(perBlocco * dimensione, '\0');
    // Records are read one after another from offset 0 without the lock; the count is the one
    // taken at the start.
    if (!m_file.seek(0))
        errore(m_file, "leggere");
    for (int primo = 1; primo <= conta; primo += perBlocco) {
        const int quante = std::min(perBlocco, conta - primo + 1);
        if (m_file.read(blocco.data(), quante * dimensione) != quante * dimensione)
            errore(m_file, "leggere");
        // When visita returns false the loop stops at once, and no further blocks are read.
        for (int k = 0; k < quante; ++k)
            if (!visita(primo + k, blocco.constData() + k * dimensione))
                return;
    }
}

FileArchivio ApriArchivio(const QString& nome, const TracciatoScheda& tracciato)
{
    return FileArchivio(PercorsoDati(nome), tracciato);
}
