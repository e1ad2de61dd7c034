#pragma once
// Hands a file, a web address or a "mailto:" link to the desktop, which opens it
// with the program registered for it. A target nothing can open is ignored.
#include <QString>
#include <QUrl>

class TMisc {
public:
    static void Open(const QString& bersaglio);
    // The address the desktop receives for a target.
    static QUrl Indirizzo(const QString& bersaglio);

    // A new message to an address a record holds. The whole text is the address,
    // percent-encoded, '?' and '&' included: no subject, copy or attachment can come from it.
    static void ApriPosta(const QString& indirizzo);
    static QUrl IndirizzoPosta(const QString& indirizzo);
};
