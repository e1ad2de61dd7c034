/*
 * Keeps all seam state in one function-local Stato object. Attiva and Disattiva reset it
 * wholesale, so prepared answers and recordings never outlive a session. Each Prendi function pops
 * the oldest prepared item, first in first out. On an empty queue it reports through Imprevisto,
 * returns false and leaves its out parameter untouched.
 */
#include "platform/Seam.h"

#include <deque>

namespace seam {
namespace {
struct Stato {
    bool attivo = false;
    std::function<void(const QString&)> suImprevisto;
    std::deque<bool> risposte;
    std::deque<std::function<void(QDialog*)>> dialoghi;
    std::deque<QString> nomiFile;
    std::vector<Box> boxes;
    QStringList aperture;
    bool terminato = false;
    QStringList suoni;
    QDateTime orologio;
};
Stato& stato()
{
    static Stato s;
    return s;
}
}  // namespace

void Attiva(std::function<void(const QString&)> suImprevisto)
{
    // The reset comes first, so leftovers from an earlier session are gone before the new callback
    // is stored.
    stato() = Stato{};
    stato().attivo = true;
    stato().suImprevisto = std::move(suImprevisto);
}

void Disattiva() { stato() = Stato{}; }
bool Attivo() { return stato().attivo; }
void PreparaRisposta(bool si) { stato().risposte.push_back(si); }
std::vector<Box>& Boxes() { return stato().boxes; }
void PreparaDialogo(std::function<void(QDialog*)> copione) { stato().dialoghi.push_back(std::move(copione)); }
void PreparaNomeFile(const QString& nome) { stato().nomiFile.push_back(nome); }
QStringList& Aperture() { return stato().aperture; }
bool& ProgrammaTerminato() { return stato().terminato; }
QStringList& Suoni() { return stato().suoni; }
void FissaOrologio(const QDateTime& istante) { stato().orologio = istante; }
QDateTime& Orologio() { return stato().orologio; }
int RisposteInAttesa() { return int(stato().risposte.size()); }
int DialoghiInAttesa() { return int(stato().dialoghi.size()); }
int NomiFileInAttesa() { return int(stato().nomiFile.size()); }

// Without a callback the surprise passes silently and the caller just skips the modal.
void Imprevisto(const QString& cosa)
{
    if (stato().suImprevisto)
        stato().suImprevisto(cosa);
}

bool PrendiRisposta(const QString& testo, bool& si)
{
    auto& coda = stato().risposte;
    if (coda.empty()) {
        Imprevisto("unexpected confirmation: " + testo);
        return false;
    }
    si = coda.front();
    coda.pop_front();
    return true;
}

bool PrendiDialogo(const QString& titolo, std::function<void(QDialog*)>& copione)
{
    auto& coda = stato().dialoghi;
    if (coda.empty()) {
        Imprevisto("unexpected modal dialog: " + titolo);
        return false;
    }
    copione = std::move(coda.front());
    coda.pop_front();
    return true;
}

bool PrendiNomeFile(const QString& titolo, QString& nome)
{
    auto& coda = stato().nomiFile;
    if (coda.empty()) {
        Imprevisto("unexpected file chooser: " + titolo);
        return false;
    }
    nome = coda.front();
    coda.pop_front();
    return true;
}

}  // namespace seam
