#include "platform/Blocco.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <thread>

namespace {
int blocca(int descrittore, short tipo)
{
    struct flock f = {};
    f.l_type = tipo;
    f.l_whence = SEEK_SET;
    f.l_start = 0;
    f.l_len = 0;  // the whole file, however long it grows
    int esito;
    do
        esito = fcntl(descrittore, F_OFD_SETLK, &f);
    while (esito != 0 && errno == EINTR);
    return esito == 0 ? 0 : errno;
}
}  // namespace

BloccoFile::BloccoFile(QFile& file, std::chrono::milliseconds attesa) : m_descrittore(file.handle())
{
    using Orologio = std::chrono::steady_clock;
    const auto scadenza = Orologio::now() + attesa;
    auto pausa = std::chrono::milliseconds(1);
    for (;;) {
        const int errore = blocca(m_descrittore, F_WRLCK);
        if (errore == 0) {
            m_preso = true;
            return;
        }
        // A file system without record locks is written as before, unlocked; only a lock
        // held by someone else is waited for.
        if (errore != EAGAIN && errore != EACCES)
            return;
        if (Orologio::now() >= scadenza)
            throw ErroreFile("Il file \"" + file.fileName().toStdString() +
                             "\" è occupato da un'altra postazione da troppo tempo.");
        std::this_thread::sleep_for(pausa);
        pausa = std::min(pausa * 2, std::chrono::milliseconds(20));
    }
}

BloccoFile::~BloccoFile()
{
    if (m_preso)
        blocca(m_descrittore, F_UNLCK);
}
