#pragma once
// The ten catalogue families: everything that differs from one catalogue to another.
#include <QString>
#include <array>

struct FamigliaCatalogo {
    const char* chiave;         // the catalogue menu's choice
    const char* nome;           // "Camere": window, file and sheet names
    const char* prefissoFoto;   // photos are Catalogo/<prefix><number>.jpg
    const char* titolo;         // window caption
    const char* articolo;       // "delle camere"

    QString Istanza() const { return QStringLiteral("frmCat_") + QLatin1String(nome); }
    QString Archivio() const { return QStringLiteral("Catalogo_") + QLatin1String(nome) + QStringLiteral(".pro"); }
    QString Modo() const { return QStringLiteral("cat_") + QLatin1String(chiave); }
    QString Foglio() const { return QStringLiteral("Catalogo ") + QLatin1String(nome); }
};

// In the order the catalogue menu compares its choice.
inline constexpr std::array<FamigliaCatalogo, 10> kFamiglie{{
    {"camere", "Camere", "Camera_", " Borvale Negozio 3.0 - Catalogo camere", "delle camere"},
    {"camerette", "Camerette", "Cameretta_", " Borvale Negozio 3.0 - Catalogo camerette", "delle camerette"},
    {"soggiorni", "Soggiorni", "Soggiorno_", " Borvale Negozio 3.0 - Catalogo soggiorni", "dei soggiorni"},
    {"cucine", "Cucine", "Cucina_", " Borvale Negozio 3.0 - Catalogo cucine", "delle cucine"},
    {"bagni", "Bagni", "Bagno_", " Borvale Negozio 3.0 - Catalogo bagni", "dei bagni"},
    {"componibili", "Componibili", "Componibile_", " Borvale Negozio 3.0 - Catalogo componibili", "dei componibili"},
    {"uffici", "Uffici", "Ufficio_", " Borvale Negozio 3.0 - Catalogo uffici", "degli uffici"},
    {"esterni", "Esterni", "Esterno_", " Borvale Negozio 3.0 - Catalogo esterni", "degli esterni"},
    {"accessori", "Accessori", "Accessorio_", " Borvale Negozio 3.0 - Catalogo accessori", "degli accessori"},
    {"occasioni", "Occasioni", "Occasione_", " Borvale Negozio 3.0 - Catalogo occasioni", "delle occasioni"},
}};
