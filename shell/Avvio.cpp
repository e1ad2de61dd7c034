#include "shell/Avvio.h"

#include "archives/Clienti.h"
#include "archives/Fornitori.h"
#include "archives/Magazzino.h"
#include "calls/MenuChiamate.h"
#include "catalogue/MenuCatalogo.h"
#include "common/Testo.h"
#include "ddt/MenuDDT.h"
#include "platform/Controlli.h"
#include "platform/Shell.h"
#include "sales/Contratti.h"
#include "sales/Preventivi.h"
#include "schedule/Scadenzario.h"
#include "shell/Istanze.h"
#include "shell/MenuRiepilogo.h"

#include <functional>

namespace {

struct Riquadro {
    const char* nome;       // imgClienti / btnClienti
    const char* didascalia;
    const char* immagine;
    std::function<FinestraModulo*()> destinazione;
};

// Two rows of five, left to right.
const std::array<Riquadro, 10>& riquadri()
{
    static const std::array<Riquadro, 10> r{{
        {"Clienti", "CLIENTI", "tile_clienti", []() -> FinestraModulo* { return frmClienti; }},
        {"Fornitori", "FORNITORI", "tile_fornitori", []() -> FinestraModulo* { return frmFornitori; }},
        {"Magazzino", "MAGAZZINO", "tile_magazzino", []() -> FinestraModulo* { return frmMagazzino; }},
        {"Inventario", "INVENTARIO", "tile_inventario", []() -> FinestraModulo* { return frmMenuRiepilogo; }},
        {"Catalogo", "CATALOGO", "tile_catalogo", []() -> FinestraModulo* { return frmMenuCatalogo; }},
        {"Chiamate", "CHIAMATE", "tile_chiamate", []() -> FinestraModulo* { return frmMenuChiamate; }},
        {"Preventivi", "PREVENTIVI", "tile_preventivi", []() -> FinestraModulo* { return frmPreventivi; }},
        {"Contratti", "CONTRATTI", "tile_contratti", []() -> FinestraModulo* { return frmContratti; }},
        {"Scadenzario", "SCADENZARIO", "tile_scadenzario", []() -> FinestraModulo* { return frmScadenzario; }},
        {"DDT", "D.D.T.", "tile_ddt", []() -> FinestraModulo* { return frmMenuDDT; }},
    }};
    return r;
}

QString immagine(const char* nome) { return QStringLiteral(":/shell/immagini/") + QLatin1String(nome) + ".svg"; }

}  // namespace

TfrmAvvio::TfrmAvvio()
    : FinestraModulo(QStringLiteral("frmAvvio"), QStringLiteral(" Borvale Negozio 3.0"), Cornice::Massimizzata)
{
    FormCreate();
}

void TfrmAvvio::FormCreate()
{
    ImpostaFormati();
    ImpostaSfumatura(QColor(0x42, 0x7A, 0xA8), Qt::white);

    panContainer = new PannelloCentrato(this, QStringLiteral("panContainer"), QSize(995, 692));
    new Rettangolo(panContainer, QStringLiteral("shpSfondo"), QRect(4, 4, 986, 684), Qt::white, QColor(0x9C, 0xC8, 0xEA),
                   2);
    new Immagine(panContainer, QStringLiteral("imgLogo"), immagine("titolo"), QRect(136, 31, 737, 54));
    new Immagine(panContainer, QStringLiteral("icoVersione"), immagine("versione"), QRect(882, 24, 65, 64));
    new Immagine(panContainer, QStringLiteral("imgTecnico"), immagine("tecnico"), QRect(54, 22, 72, 68));
    new Immagine(panContainer, QStringLiteral("imgSottotitolo"), immagine("sottotitolo"), QRect(17, 104, 961, 22));

    QFont carattereDidascalie(QStringLiteral("DejaVu Sans"), 12, QFont::Bold);
    const int xs[5] = {26, 218, 410, 602, 794};
    for (int i = 0; i < 10; ++i) {
        const Riquadro& r = riquadri()[i];
        const int riga = i / 5, colonna = i % 5;
        const int x = xs[colonna], y = riga == 0 ? 158 : 392;
        auto* figura = new Immagine(panContainer, QStringLiteral("img") + r.nome, immagine(r.immagine),
                                    QRect(x, y, 176, 160));
        // Orange and blue caption buttons alternate like a chessboard, orange first.
        const bool arancio = (riga + colonna) % 2 == 0;
        auto* pulsante = new Immagine(panContainer, QStringLiteral("btn") + r.nome,
                                      immagine(arancio ? "didascalia_arancio" : "didascalia_blu"),
                                      QRect(x - 1, y + 166, 180, 36));
        pulsante->ImpostaDidascalia(QString::fromUtf8(r.didascalia), carattereDidascalie);
        for (Immagine* comando : {figura, pulsante}) {
            comando->RendiCliccabile();
            Collega(comando, &Immagine::clicked, this, [this, &r] {
                r.destinazione()->Show();
                Hide();
            });
        }
    }

    imgSito = new Immagine(panContainer, QStringLiteral("imgSito"), immagine("sito"), QRect(17, 630, 961, 22));
    imgInfo = new Immagine(panContainer, QStringLiteral("imgInfo"), immagine("icona_info"), QRect(14, 14, 30, 30));
    imgGuida = new Immagine(panContainer, QStringLiteral("imgGuida"), immagine("icona_guida"), QRect(952, 16, 29, 28));
    imgCopyright = new Immagine(panContainer, QStringLiteral("imgCopyright"), immagine("icona_copyright"),
                                QRect(16, 660, 23, 22));
    imgEsci = new Immagine(panContainer, QStringLiteral("imgEsci"), immagine("icona_esci"), QRect(960, 662, 17, 18));
    const std::pair<Immagine*, void (TfrmAvvio::*)()> icone[] = {
        {imgSito, &TfrmAvvio::imgSitoClick},   {imgInfo, &TfrmAvvio::imgInfoClick},
        {imgGuida, &TfrmAvvio::imgGuidaClick}, {imgCopyright, &TfrmAvvio::imgCopyrightClick},
        {imgEsci, &TfrmAvvio::imgEsciClick},
    };
    for (const auto& [icona, gestore] : icone) {
        icona->RendiCliccabile();
        Collega(icona, &Immagine::clicked, this, [this, g = gestore] { (this->*g)(); });
    }
}

void TfrmAvvio::imgInfoClick() {}

void TfrmAvvio::imgGuidaClick() {}

void TfrmAvvio::imgCopyrightClick() {}

void TfrmAvvio::imgSitoClick() { TMisc::Open(QStringLiteral("https://www.borvale-negozio.example")); }

void TfrmAvvio::imgEsciClick() { TerminaProgramma(); }

void TfrmAvvio::FormClose() { TerminaProgramma(); }
