/*
 * Runs the archive search dialog. The constructor builds one caption and one edit per criterion on
 * a criteria panel, keeps the list window's result panel hidden, and wires the buttons. A click on
 * Cerca pairs each edit's text with the record field index resolved at construction and opens the
 * archive. It then lets CercaSchede filter the records on their stored Windows-1252 bytes. The
 * matches fill the list, the count line is written, and the result panel replaces the criteria
 * panel. A chosen result reaches the subclass's Consegna through Scelta, with the mode taken from
 * the hidden lblMemory label.
 */
#include "common/FinestraRicerca.h"

#include "common/Aspetto.h"
#include "common/Convenzioni.h"
#include "common/Testo.h"
#include "platform/Controlli.h"
#include "platform/Cp1252.h"
#include "platform/Messaggi.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>

// The criteria are converted once before the scan, so each record costs only byte searches. A
// record reaches `trovata` only when every converted key is found in its field.
void CercaSchede(FileArchivio& file, const TracciatoScheda& tracciato,
                 const std::vector<std::pair<int, QString>>& criteri,
                 const std::function<void(int numero, const char* record)>& trovata)
{
    // Matching runs on the stored bytes: Windows-1252 is one byte a character and case
    // folding touches A-Z only, so this is the same as comparing the decoded texts.
    std::vector<std::pair<int, QByteArray>> chiavi;
    for (const auto& [campo, testo] : criteri) {
        // Blank criteria are dropped here. When all are blank the key list stays empty and the
        // visitor below passes every record to `trovata`.
        if (Taglia(testo).isEmpty())
            continue;
        // A character no record can hold is found nowhere.
        if (!RappresentabileCp1252(testo))
            return;
        // Only the emptiness test trims, so spaces around the text stay part of the key. The key
        // is lowered before encoding, e.g. "Rossi " becomes the bytes of "rossi ".
        chiavi.emplace_back(campo, ACp1252(Minuscolo(testo)));
    }
    file.PerOgniScheda([&](int numero, const char* record) {
        // A record is rejected at the first criterion its field lacks, and the remaining criteria
        // are not checked.
        for (const auto& [campo, chiave] : chiavi)
            if (!CampoContiene(tracciato, record, campo, chiave))
                return true;
        trovata(numero, record);
        return true;
    });
}

FinestraRicerca::FinestraRicerca(QWidget* proprietario, const QString& nome, const QString& titolo,
                                 const QString& file, const TracciatoScheda& tracciato,
                                 const std::vector<Criterio>& criteri, const QString& titoloStampa,
                                 const QString& testoConteggio)
    : FinestraElenco(proprietario, nome, titolo, file, tracciato, titoloStampa,
                     QStringLiteral("Fare doppio clic sulla voce in elenco per richiamare la scheda")),
      m_testoConteggio(testoConteggio)
{
    const QFont carattere = Aspetto::Carattere(12);
    const QFont grassetto = Aspetto::Carattere(12, true);

    panAvvio = new QWidget(this);
    panAvvio->setObjectName(QStringLiteral("panAvvio"));
    panAvvio->setGeometry(0, 0, 862, 560);
    // The first five criteria fill column 0, rows 0 to 4, and the next ones fill column 1. For
    // example, index 5 goes to column 1 row 0 and index 7 to column 1 row 2.
    for (size_t i = 0; i < criteri.size(); ++i) {
        auto* l = new QLabel(criteri[i].etichetta, panAvvio);
        l->setObjectName(Numerato(QStringLiteral("lblCampo"), int(i) + 1));
        l->setFont(carattere);
        auto* e = new QLineEdit(panAvvio);
        e->setObjectName(criteri[i].nome);
        e->setFont(grassetto);
        m_etichette.push_back(l);
        txtCriteri.push_back(e);
        // posiziona reads m_etichette[i] and txtCriteri[i], so both pushes must come before it.
        posiziona(i, i < 5 ? 0 : 1, int(i % 5));
        EvidenziaCampo(e, StileEvidenza::A);
        // m_campi stays parallel to txtCriteri: btnCercaClick pairs m_campi[i] with the text of
        // the i-th edit.
        m_campi.push_back(tracciato.Indice(criteri[i].campo));
    }
    // Enter in each edit moves to the next one, and the modulo sends the last back to the first.
    // With no criteria the loop never runs, so the modulo by zero is not reached.
    for (size_t i = 0; i < txtCriteri.size(); ++i)
        CatenaInvio(txtCriteri[i], txtCriteri[(i + 1) % txtCriteri.size()]);
    btnAnnulla = CreaPulsante(panAvvio, QStringLiteral("btnAnnulla"), QStringLiteral("Chiudi"),
                              QRect(560, 500, 130, 34), 11);
    btnCerca = CreaPulsante(panAvvio, QStringLiteral("btnCerca"), QStringLiteral("Cerca"), QRect(700, 500, 130, 34), 11);
    // lblMemory and lblConta are hidden and only carry text. Scelta reads the mode from lblMemory,
    // and btnCercaClick writes the number of filled criteria into lblConta.
    lblMemory = EtichettaElenco(panAvvio, "lblMemory", QStringLiteral("lblMemory"), QRect());
    lblConta = EtichettaElenco(panAvvio, "lblConta", QStringLiteral("0"), QRect());
    lblAttendere = EtichettaElenco(panAvvio, "lblAttendere", QStringLiteral("Ricerca schede in corso. Attendere..."),
                                   QRect(30, 505, 500, 24));
    lblAttendere->setFont(grassetto);
    Aspetto::ColoreTesto(lblAttendere, Aspetto::kTestoAttesa);
    for (QLabel* nascosta : {lblMemory, lblConta, lblAttendere})
        nascosta->hide();

    // The result panel waits behind the criteria, with room for the count under the list.
    panContainer->hide();
    lstRecords->setGeometry(20, 58, 822, 396);
    lblRigo03->setGeometry(20, 460, 822, 22);
    lblTrovate = EtichettaElenco(panContainer, "lblTrovate", QStringLiteral("Il presente riepilogo contiene 0 schede"),
                                 QRect(20, 484, 822, 22));
    lblTrovate->setAlignment(Qt::AlignCenter);
    lblTrovate->setFont(grassetto);
    Aspetto::ColoreTesto(lblTrovate, Aspetto::kTestoAttesa);

    // pressed comes before clicked, so the waiting notice appears as the button goes down, before
    // the click handler runs the search.
    Collega(btnCerca, &QPushButton::pressed, this, [this] { lblAttendere->show(); });
    Collega(btnCerca, &QPushButton::clicked, this, [this] { btnCercaClick(); });
    Collega(btnAnnulla, &QPushButton::clicked, this, [this] { btnChiudiClick(); });
}

// Each criterion's record field is copied from the row CercaCampo finds by the criterion's name. A
// caption given by the caller is kept, and an empty one takes the row's. The vector is taken by
// value and returned changed.
std::vector<FinestraRicerca::Criterio> FinestraRicerca::Criteri(const std::vector<FinestraArchivio::Campo>& campi,
                                                                std::vector<Criterio> criteri)
{
    for (Criterio& c : criteri) {
        const FinestraArchivio::Campo& riga = FinestraArchivio::CercaCampo(campi, c.nome);
        c.campo = riga.campo;
        if (c.etichetta.isEmpty())
            c.etichetta = riga.etichetta;
    }
    return criteri;
}

void FinestraRicerca::posiziona(size_t i, int colonna, int riga)
{
    // Column 0 sits at x 30 and column 1 at x 450. Rows are 84 pixels apart from y 30, with the
    // edit 26 below its caption. For example, row 2 puts the caption at y 198 and the edit at y
    // 224.
    const int x = colonna == 0 ? 30 : 450, y = 30 + riga * 84;
    m_etichette[i]->setGeometry(x, y, 380, 22);
    txtCriteri[i]->setGeometry(x, y + 26, 380, 30);
}

void FinestraRicerca::CriteriPerRighe()
{
    // Two to a row: index 3 goes to column 1 row 1, and index 4 to column 0 row 2.
    for (size_t i = 0; i < txtCriteri.size(); ++i)
        posiziona(i, int(i % 2), int(i / 2));
}

// Linear search by object name, which is the criterion's nome. Returns nullptr when no edit has
// that name.
QLineEdit* FinestraRicerca::CampoCriterio(const char* nome) const
{
    for (QLineEdit* e : txtCriteri)
        if (e->objectName() == QLatin1String(nome))
            return e;
    return nullptr;
}

// Each showing empties what UltimaRicerca returns and the find box, puts the list on its first
// row, and gives the focus to the first criterion if there is one.
void FinestraRicerca::FormShow()
{
    UltimaRicerca().clear();
    lstRecords->setCurrentRow(0);
    txtTrova->clear();
    if (!txtCriteri.empty())
        txtCriteri.front()->setFocus();
}

void FinestraRicerca::FormClose()
{
    // The list window's own closing runs first. The waiting notice is then hidden so it is not
    // left on screen for the next showing.
    FinestraElenco::FormClose();
    lblAttendere->hide();
}

void FinestraRicerca::btnCercaClick()
{
    // A criterion blank after trimming takes no part: it is neither required nor counted.
    std::vector<std::pair<int, QString>> criteri;
    // attivi ends up in lblConta; it only counts filled criteria and does not affect the search.
    int attivi = 0;
    for (size_t i = 0; i < txtCriteri.size(); ++i) {
        // The untrimmed text is passed on, because CercaSchede makes its own blank test.
        criteri.emplace_back(m_campi[i], txtCriteri[i]->text());
        attivi += Taglia(txtCriteri[i]->text()).isEmpty() ? 0 : 1;
    }
    lblConta->setText(QString::number(attivi));

    // Results gather in voci and reach the list only after the whole scan has ended.
    std::vector<VoceElenco> voci;
    try {
        // Any std::exception from opening or scanning the archive lands in the catch below.
        FileArchivio file(PercorsoArchivio(), Tracciato());
        // If opening throws, this line is not reached and the previous results stay in the list.
        lstRecords->clear();
        CercaSchede(file, Tracciato(), criteri, [&](int numero, const char* record) {
            voci.push_back({RigaElenco(Scheda(Tracciato(), record)), numero});
        });
    } catch (const std::exception&) {
        // The notice goes on every path: a failed search is no search in progress.
        lblAttendere->hide();
        MostraMessaggio(kErroreArchivio);
        return;
    }
    lblAttendere->hide();
    RiempiElenco(lstRecords, std::move(voci));
    // The number is read from the list once it is filled, e.g. "Il presente riepilogo contiene 12
    // schede." with the default text.
    lblTrovate->setText(m_testoConteggio + QString::number(lstRecords->count()) +
                        QStringLiteral(" schede."));
    panContainer->show();
    panAvvio->hide();
    // The focus goes to the list window's find box, so the user can look through the results at
    // once.
    txtTrova->clear();
    txtTrova->setFocus();
}

// Whatever text the hidden lblMemory holds, once trimmed, is the mode passed to Consegna.
void FinestraRicerca::Scelta(const Scheda& scheda, int numero) { Consegna(Taglia(lblMemory->text()), scheda, numero); }
