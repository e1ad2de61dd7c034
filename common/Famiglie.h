#pragma once
// The ten catalogue families: everything that differs from one catalogue to another.
// Every catalogue window and dialog is built once and given one row of this table.
#include "common/Aspetto.h"

#include <QString>
#include <array>

struct FamigliaCatalogo {
    const char* chiave;         // the catalogue menu's choice, lower case: "camere"
    const char* nome;           // "Camere": window, file and sheet names
    const char* prefissoFoto;   // photos are Catalogo/<prefix><number>.jpg
    const char* articolo;       // "delle camere"

    QString Chiave() const { return QLatin1String(chiave); }
    QString Nome() const { return QLatin1String(nome); }
    QString Titolo() const { return Aspetto::TitoloFinestra(QStringLiteral("Catalogo ") + Chiave()); }
    QString Istanza() const { return QStringLiteral("frmCat_") + Nome(); }
    QString Archivio() const { return QStringLiteral("Catalogo_") + Nome() + QStringLiteral(".pro"); }
    QString Modo() const { return QStringLiteral("cat_") + Chiave(); }
    QString Foglio() const { return QStringLiteral("Catalogo ") + Nome(); }
    QString FileExcel() const { return QStringLiteral("Catalogo_") + Nome() + QStringLiteral(".xls"); }
    // The photo of record `numero` (as lblPosizione shows it), inside the photo folder.
    QString FileFoto(const QString& numero) const
    {
        return QLatin1String(prefissoFoto) + numero + QStringLiteral(".jpg");
    }
    // The family's pictures: the sample photo (567 x 378) and the menu tile.
    QString ImmagineCampione() const { return QStringLiteral(":/catalogue/immagini/campione_") + Chiave() + ".svg"; }

    // Captions and titles of the family's dialogs.
    QString TitoloTrova() const { return QStringLiteral(" Trova ") + Chiave() + QStringLiteral(" in catalogo"); }
    QString StampaTrova() const { return QStringLiteral("Riepilogo ") + Chiave() + QStringLiteral(" in catalogo"); }
    QString TitoloOfferte() const { return QLatin1Char(' ') + StampaOfferte(); }
    QString StampaOfferte() const { return QStringLiteral("Riepilogo ") + Chiave() + QStringLiteral(" in offerta"); }
    QString TitoloEsporta() const
    {
        return QStringLiteral(" Esporta catalogo ") + Chiave() + QStringLiteral(" in Microsoft Excel");
    }
    QString GuidaEsporta() const
    {
        return QStringLiteral("Esportazione catalogo ") + Chiave() + QStringLiteral(" in Microsoft Excel");
    }
};

// In the order of the catalogue menu's tiles, which is also the order its choice is compared in.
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
