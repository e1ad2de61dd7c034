#pragma once
// An exclusive lock on a whole open file, seen by every process and workstation that opens
// the same file: an open-file-description record lock, which network file systems carry.
// The lock is advisory: it binds the code that takes it, which is every writer of the program.
// Waiting is bounded, so a workstation that hangs with the lock never hangs the others.
#include "platform/ErroreFile.h"

#include <chrono>

class QFile;

class BloccoFile {
public:
    static constexpr std::chrono::milliseconds kAttesa{3000};

    // Takes the lock on the open `file`, waiting at most `attesa`; then throws ErroreFile.
    explicit BloccoFile(QFile& file, std::chrono::milliseconds attesa = kAttesa);
    ~BloccoFile();
    BloccoFile(const BloccoFile&) = delete;
    BloccoFile& operator=(const BloccoFile&) = delete;

private:
    int m_descrittore;
    bool m_preso = false;
};
