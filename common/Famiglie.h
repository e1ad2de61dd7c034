#pragma once
// The ten catalogue families: everything that differs from one catalogue to another.
#include "common/Aspetto.h"

#include <QString>
#include <array>

struct FamigliaCatalogo {
    const char* chiave;         // the catalogue menu's choice
    const char* nome;           // "Camere": window, file and sheet names
    const char* prefissoFoto;   // photos are Catalogo/<prefix><number>.jpg
    const char* articolo;       // "delle camere"

    QString Istanza() const { return QStringLiteral("frmCat_") + QLatin1String(nome); }
    QString Archivio() const { return QStringLiteral("Catalogo_") + QLatin1String(nome) + QStringLiteral(".pro"); }
    QString Modo() const { return QStringLiteral("cat_") + QLatin1String(chiave); }
    QString Foglio() const { return QStringLiteral("Catalogo ") + QLatin1String(nome); }
    QString Titolo() const { return Aspetto::TitoloFinestra(QStringLiteral("Catalogo ") + QLatin1String(chiave)); }
};

// In the order the catalogue menu compares its choice.
inline constexpr std::array<FamigliaCatalogo, 10> kFamiglie{{
    {"camere", "Camere", "Camera_", "delle camere"},
    {"camerette", "Camerette", "Cameretta_", "delle camerette"},
    {"soggiorni", "Soggiorni", "Soggiorno_", "dei soggiorni"},
    {"cucine", "Cucine", "Cucina_", "delle cucine"},
    {"bagni", "Bagni", "Bagno_", "dei bagni"},
    {"componibili", "Componibili", "Componibile_", "dei componibili"},
    {"uffici", "Uffici", "Ufficio_", "degli uffici"},
    {"esterni", "Esterni", "Esterno_", "degli esterni"},
    {"accessori", "Accessori", "Accessorio_", "degli accessori"},
    {"occasioni", "Occasioni", "Occasione_", "delle occasioni"},
}};
