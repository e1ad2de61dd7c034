/*
 * A base window for editing the records of one archive file. The constructor builds the centred
 * panel, the status line panInfo, the record number lblPosizione and the four arrow commands.
 * Subclasses add their command column (Comandi) and their fields (CreaCampi); each field bound to
 * a record field lands in m_legami, which CaricaScheda, RaccogliScheda and PulisciScheda walk.
 * Every archive access goes through ConArchivio, which keeps a FileArchivio open for one job only
 * and reports any std::exception. lblPosizione's text is the current record number: when it is
 * empty, saving appends; otherwise saving rewrites that record.
 */
#include "common/FinestraArchivio.h"

#include "common/Allegati.h"
#include "common/Aspetto.h"
#include "common/Convenzioni.h"
#include "common/Testo.h"
#include "platform/Cartella.h"
#include "platform/ComboEdit.h"
#include "platform/Controlli.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <utility>

namespace {
// The panel keeps this size inside the 1040 x 720 window.
constexpr QSize kPannello(1024, 700);
constexpr int kColonna = 862;          // the command column's left edge

using Aspetto::ImmagineComune;
}  // namespace

FinestraArchivio::FinestraArchivio(const QString& nome, const QString& titolo, const QString& file,
                                   const TracciatoScheda& tracciato, TipoAvviso tipoErrore)
    : FinestraModulo(nome, titolo, Cornice::Massimizzata, QSize(1040, 720)), m_file(file), m_tracciato(tracciato),
      m_tipoErrore(tipoErrore)
{
    ImpostaFormati();
    ImpostaSfumatura(Aspetto::kSfondoAlto, Aspetto::kSfondoBasso);
    panContainer = new PannelloCentrato(this, QStringLiteral("panContainer"), kPannello);
    // Mouse tracking delivers moves without a pressed button, which lets SvuotaSuggerimentoSopra
    // empty the hint over the bare panel.
    panContainer->setMouseTracking(true);

    panInfo = new QLabel(QStringLiteral("Pronto per archiviare una nuova scheda..."), panContainer);
    panInfo->setObjectName(QStringLiteral("panInfo"));
    panInfo->setGeometry(10, 670, 800, 22);
    panInfo->setFont(Aspetto::Carattere(9, true));
    panInfo->setStyleSheet(QStringLiteral("color: ") + Aspetto::kTestoStato.name());

    lblPosizione = new QLabel(panContainer);
    lblPosizione->setObjectName(QStringLiteral("lblPosizione"));
    // At x 916 the 46-pixel number fills the gap between the second arrow (886 to 914) and the
    // third (from 964).
    lblPosizione->setGeometry(kColonna + 54, 630, 46, 28);
    lblPosizione->setAlignment(Qt::AlignCenter);
    lblPosizione->setFont(Aspetto::Carattere(12, true));
    lblPosizione->setMouseTracking(true);
    SvuotaSuggerimentoSopra(panContainer, panInfo);
    SvuotaSuggerimentoSopra(lblPosizione, panInfo);

    const Comando frecce[] = {
        {"cmdPrimo", "freccia_primo", "Visualizza la prima scheda in archivio.", &FinestraArchivio::cmdPrimoClick},
        {"cmdIndietro", "freccia_indietro", "Visualizza la scheda precedente in archivio.",
         &FinestraArchivio::cmdIndietroClick},
        {"cmdAvanti", "freccia_avanti", "Visualizza la scheda successiva in archivio.",
         &FinestraArchivio::cmdAvantiClick},
        {"cmdUltimo", "freccia_ultimo", "Visualizza l'ultima scheda in archivio.", &FinestraArchivio::cmdUltimoClick},
    };
    // The four arrows under the column, the record number between the second and the third.
    const int xs[] = {kColonna - 6, kColonna + 24, kColonna + 102, kColonna + 132};
    for (int i = 0; i < 4; ++i) {
        auto* freccia = new Immagine(panContainer, QLatin1String(frecce[i].nome), ImmagineComune(frecce[i].didascalia),
                                     QRect(xs[i], 630, 28, 28));
        freccia->RendiCliccabile();
        Suggerimento(freccia, QString::fromUtf8(frecce[i].suggerimento));
        // The member pointer is captured by value, so each arrow calls its own handler on this
        // window.
        Collega(freccia, &Immagine::clicked, this, [this, g = frecce[i].gestore] { (this->*g)(); });
    }
}

void FinestraArchivio::Suggerimento(QWidget* comando, const QString& testo)
{
    MostraSuggerimento(comando, panInfo, testo);
}

void FinestraArchivio::Comandi(const std::vector<Comando>& comandi)
{
    const QFont carattere = Aspetto::Carattere(10, true);
    // Commands are 32 pixels tall and 40 apart from y 16, so the twelve of ComandiAnagrafica end
    // at 456 + 32 = 488.
    int y = 16;
    for (const Comando& c : comandi) {
        auto* comando = new Immagine(panContainer, QLatin1String(c.nome), ImmagineComune("comando"),
                                     QRect(kColonna, y, 148, 32));
        const QString didascalia = QString::fromUtf8(c.didascalia);
        comando->ImpostaDidascalia(didascalia, Aspetto::CarattereDidascalia(carattere, didascalia, 148, 8));
        comando->RendiCliccabile();
        Suggerimento(comando, QString::fromUtf8(c.suggerimento));
        Collega(comando, &Immagine::clicked, this, [this, g = c.gestore] { (this->*g)(); });
        y += 40;
    }
}

FinestraArchivio::Comando FinestraArchivio::ComandoArchivio(const char* nome)
{
    // Lookup is by name, so this table's order does not matter; the caller's list sets the column
    // order. A name that is not found throws std::out_of_range.
    static const Comando comandi[] = {
        {"cmdNuovo", "Nuovo", "Prepara la schermata per la registrazione di una nuova scheda.",
         &FinestraArchivio::cmdNuovoClick},
        {"cmdDuplica", "Duplica",
         "Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti.",
         &FinestraArchivio::cmdDuplicaClick},
        {"cmdFile", "Allega file", "Allega file alla scheda corrente.", &FinestraArchivio::cmdFileClick},
        {"cmdSalva", "Salva", "Salva la scheda corrente in archivio.", &FinestraArchivio::cmdSalvaClick},
        {"cmdTrova", "Trova", "Trova una scheda in archivio.", &FinestraArchivio::cmdTrovaClick},
        {"cmdAnteprima", "Anteprima", "Visualizza l'anteprima di stampa.", &FinestraArchivio::cmdAnteprimaClick},
        {"cmdStampa", "Stampa", "Stampa la scheda corrente.", &FinestraArchivio::cmdStampaClick},
        {"cmdPDF", "Crea PDF", "Esporta la scheda in formato PDF.", &FinestraArchivio::cmdPDFClick},
        {"cmdEsporta", "Esporta archivio", "Esporta le schede in archivio in un file di Microsoft Excel.",
         &FinestraArchivio::cmdEsportaClick},
        {"cmdGuida", "Guida", "Visualizza la pagina della guida sensibile al contesto.",
         &FinestraArchivio::cmdGuidaClick},
        {"cmdEsci", "Esci", "Esci da questa schermata di lavoro.", &FinestraArchivio::cmdEsciClick},
    };
    for (const Comando& c : comandi)
        if (qstrcmp(c.nome, nome) == 0)
            return c;
    throw std::out_of_range(std::string("unknown archive command ") + nome);
}

std::vector<FinestraArchivio::Comando> FinestraArchivio::ComandiAnagrafica(const char* suggerimentoRicontatta)
{
    // Twelve commands: the first eight of the archive set, the caller's Da ricontattare in ninth
    // place, then Esporta, Guida and Esci.
    std::vector<Comando> comandi;
    for (const char* nome : {"cmdNuovo", "cmdDuplica", "cmdFile", "cmdSalva", "cmdTrova", "cmdAnteprima", "cmdStampa",
                             "cmdPDF"})
        comandi.push_back(ComandoArchivio(nome));
    comandi.push_back(
        {"cmdRicontatta", "Da ricontattare", suggerimentoRicontatta, &FinestraArchivio::cmdRicontattaClick});
    for (const char* nome : {"cmdEsporta", "cmdGuida", "cmdEsci"})
        comandi.push_back(ComandoArchivio(nome));
    return comandi;
}

Immagine* FinestraArchivio::PulsanteCampo(const char* nome, const char* immagine, const QRect& posizione,
                                          const QString& suggerimento, std::function<void()> azione)
{
    auto* pulsante = new Immagine(panContainer, QLatin1String(nome), ImmagineComune(immagine), posizione);
    pulsante->RendiCliccabile();
    Suggerimento(pulsante, suggerimento);
    Collega(pulsante, &Immagine::clicked, this, std::move(azione));
    return pulsante;
}

void FinestraArchivio::AnelloInvio(const std::vector<Passo>& anello)
{
    // The ring closes: with fields A, B and C, Enter moves A to B, B to C and C back to A, and a
    // single field is its own successor. The Tab order follows the ring, though CreaCampi then
    // sets it again in table order. An empty ring does nothing.
    const size_t n = anello.size();
    for (size_t i = 0; i < n; ++i) {
        QWidget* campo = anello[i].campo;
        QWidget* successivo = anello[(i + 1) % n].campo;
        RegolaTasti(campo, anello[i].tasti, successivo);
        if (i > 0)
            setTabOrder(anello[i - 1].campo, campo);
    }
}

void FinestraArchivio::RegolaTasti(QWidget* campo, Tasti tasti, QWidget* successivo)
{
    // Liberi with no successor attaches nothing; every other kind attaches its filter in any case.
    // The two Elenco kinds expect a ComboEdit.
    switch (tasti) {
    case Tasti::Liberi:
        if (successivo)
            CatenaInvio(campo, successivo);
        break;
    case Tasti::Vietati:
        CaratteriVietati(campo, successivo);
        break;
    case Tasti::VietatiDitta:
        CaratteriVietatiDitta(campo, successivo);
        break;
    case Tasti::Cifre:
        FiltroCifre(campo, successivo);
        break;
    case Tasti::Importo:
        FiltroImporto(campo, successivo);
        break;
    case Tasti::Elenco:
        FiltroSoloElenco(static_cast<ComboEdit*>(campo), successivo);
        break;
    case Tasti::ElencoBloccato:
        FiltroSoloElenco(static_cast<ComboEdit*>(campo), successivo, SoloElenco::Bloccato);
        break;
    case Tasti::Alfanumerico:
        FiltroAlfanumerico(campo, successivo);
        break;
    }
}

void FinestraArchivio::Sezione(const QRect& r, const QString& immagine)
{
    auto* sezione = new Rettangolo(panContainer, QString(), r, Aspetto::kSezione, Aspetto::kBordoSezione);
    // The rectangle takes mouse events, so moving over it empties panInfo. lower() puts it beneath
    // the fields already on the panel, and its 56-pixel icon sits 8 and 10 pixels in from its
    // corner.
    sezione->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    sezione->setMouseTracking(true);
    SvuotaSuggerimentoSopra(sezione, panInfo);
    sezione->lower();
    new Immagine(panContainer, QString(), ImmagineComune(immagine.toLatin1().constData()),
                 QRect(r.x() + 8, r.y() + 10, 56, 56));
}

namespace {
QLabel* etichettaCampo(QWidget* genitore, const QString& testo, int x, int y)
{
    auto* titolo = new QLabel(testo, genitore);
    titolo->setFont(Aspetto::Carattere(8));
    // The caption is placed 17 pixels above the field's top and sized to its text.
    titolo->move(x, y - 17);
    titolo->adjustSize();
    return titolo;
}
}  // namespace

template <typename Edit>
Edit* FinestraArchivio::CampoDigitato(const QString& nome, const QString& campo, const QString& etichetta, int x, int y,
                                      int larghezza, QWidget* genitore)
{
    if (!genitore)
        genitore = panContainer;
    // The caption is recorded under the field's name, which is how Didascalia finds it.
    if (!etichetta.isEmpty())
        m_didascalie.emplace_back(nome, etichettaCampo(genitore, etichetta, x, y));
    auto* edit = new Edit(genitore);
    edit->setObjectName(nome);
    edit->setFont(Aspetto::Carattere(11, true));
    edit->setGeometry(x, y, larghezza, 24);
    const int indice = m_tracciato.Indice(campo);
    m_legami.push_back({edit, indice});
    // Typing and pasting are capped at the record field's width, so what the user enters fits the
    // record.
    LunghezzaMassima(edit, m_tracciato.Larghezza(indice));
    // Highlighting applies only when m_stile is set before the field is created.
    if (m_stile)
        EvidenziaCampo(edit, *m_stile);
    return edit;
}

QLineEdit* FinestraArchivio::CampoTesto(const QString& nome, const QString& campo, const QString& etichetta, int x,
                                        int y, int larghezza, QWidget* genitore)
{
    return CampoDigitato<QLineEdit>(nome, campo, etichetta, x, y, larghezza, genitore);
}

ComboEdit* FinestraArchivio::CampoCombinato(const QString& nome, const QString& campo, const QString& etichetta,
                                            int x, int y, int larghezza, QWidget* genitore)
{
    return CampoDigitato<ComboEdit>(nome, campo, etichetta, x, y, larghezza, genitore);
}

QCheckBox* FinestraArchivio::CampoSiNo(const QString& nome, const QString& campo, const QString& testo, int x, int y)
{
    auto* casella = new QCheckBox(testo, panContainer);
    casella->setObjectName(nome);
    casella->setFont(Aspetto::Carattere(10, true));
    casella->move(x, y);
    casella->adjustSize();
    // A check box gets no length limit: its record value is "Sì" or "No" (Testo).
    m_legami.push_back({casella, m_tracciato.Indice(campo)});
    return casella;
}

QLabel* FinestraArchivio::CampoNascosto(const QString& nome, const QString& campo)
{
    auto* etichetta = new QLabel(this);
    etichetta->setObjectName(nome);
    etichetta->hide();
    // Hidden fields hang on the window, not the panel, and still load and save like any other
    // binding.
    m_legami.push_back({etichetta, m_tracciato.Indice(campo)});
    return etichetta;
}

QLabel* FinestraArchivio::CampoEtichetta(QLabel* etichetta, const QString& campo)
{
    // The true flag marks the binding as kept, so PulisciScheda leaves such labels as they are.
    m_legami.push_back({etichetta, m_tracciato.Indice(campo), true});
    return etichetta;
}

// Linear search by row name: the first match is returned, and a missing name throws
// std::out_of_range.
const FinestraArchivio::Campo& FinestraArchivio::CercaCampo(const std::vector<Campo>& campi, const QString& nome)
{
    for (const Campo& r : campi)
        if (r.nome == nome)
            return r;
    throw std::out_of_range("no field " + nome.toStdString());
}

// Parts are joined in the order given, so the table order, and with it the Tab order, follows the
// order of the parts.
std::vector<FinestraArchivio::Campo> FinestraArchivio::Unisci(std::initializer_list<std::vector<Campo>> parti)
{
    std::vector<Campo> campi;
    for (const std::vector<Campo>& parte : parti)
        campi.insert(campi.end(), parte.begin(), parte.end());
    return campi;
}

QWidget* FinestraArchivio::CreaCampo(const Campo& r)
{
    // A named panel must already exist among the window's descendants when the row is created, so
    // it has to come before its fields; a name that is not found throws std::invalid_argument.
    QWidget* genitore = r.pannello.isEmpty() ? panContainer : findChild<QWidget*>(r.pannello);
    if (!genitore)
        throw std::invalid_argument("no panel " + r.pannello.toStdString() + " for field " + r.nome.toStdString());
    switch (r.tipo) {
    case Tipo::Testo:
        return CampoTesto(r.nome, r.campo, r.etichetta, r.x, r.y, r.larghezza, genitore);
    case Tipo::Combinato:
        return CampoCombinato(r.nome, r.campo, r.etichetta, r.x, r.y, r.larghezza, genitore);
    case Tipo::SiNo:
        return CampoSiNo(r.nome, r.campo, r.etichetta, r.x, r.y);
    case Tipo::Etichetta: {
        m_didascalie.emplace_back(r.nome, etichettaCampo(panContainer, r.etichetta, r.x, r.y));
        auto* etichetta = new QLabel(panContainer);
        etichetta->setObjectName(r.nome);
        etichetta->setFont(Aspetto::Carattere(11, true));
        etichetta->setGeometry(r.x, r.y, r.larghezza, 24);
        m_legami.push_back({etichetta, m_tracciato.Indice(r.campo)});
        return etichetta;
    }
    // Nascosto leaves the switch and becomes a hidden label below.
    case Tipo::Nascosto:
        break;
    }
    return CampoNascosto(r.nome, r.campo);
}

void FinestraArchivio::CreaCampi(const std::vector<Campo>& campi)
{
    std::vector<Passo> anello;
    for (const Campo& r : campi) {
        // The name is checked against every child already in the window, not only the fields, so a
        // row cannot reuse a name such as cmdPrimo.
        if (findChild<QWidget*>(r.nome))
            throw std::invalid_argument("field " + r.nome.toStdString() + " declared twice");
        QWidget* controllo = CreaCampo(r);
        m_creati.push_back({r, controllo});
        // Hidden and label rows take no keys and stay out of both the Enter ring and the Tab
        // order.
        if (r.tipo == Tipo::Nascosto || r.tipo == Tipo::Etichetta)
            continue;
        if (r.invio)
            anello.push_back({controllo, r.tasti});
        else
            RegolaTasti(controllo, r.tasti, nullptr);
    }
    AnelloInvio(anello);
    // The Tab order is the table's, boxes out of the Enter ring included.
    QWidget* precedente = nullptr;
    for (const Creato& c : m_creati) {
        if (c.riga.tipo == Tipo::Nascosto || c.riga.tipo == Tipo::Etichetta)
            continue;
        if (precedente)
            setTabOrder(precedente, c.controllo);
        precedente = c.controllo;
    }
    // m_primo, the field that takes the focus after blanking or duplicating, is the first ring
    // field of the first call that has one; later calls leave it unchanged.
    if (!m_primo && !anello.empty())
        m_primo = anello.front().campo;
}

const FinestraArchivio::Creato& FinestraArchivio::RigaCreata(const QString& nome) const
{
    for (const Creato& c : m_creati)
        if (c.riga.nome == nome)
            return c;
    throw std::out_of_range("no field " + nome.toStdString());
}

const FinestraArchivio::Campo& FinestraArchivio::RigaCampo(const QString& nome) const { return RigaCreata(nome).riga; }

QLabel* FinestraArchivio::Didascalia(const QString& nome) const
{
    for (const auto& [controllo, didascalia] : m_didascalie)
        if (controllo == nome)
            return didascalia;
    throw std::out_of_range("no caption for " + nome.toStdString());
}

QString FinestraArchivio::Valore(const QString& nome) const { return Taglia(Testo(RigaCreata(nome).controllo)); }

std::vector<RigaScheda> FinestraArchivio::CompilaScheda(const std::vector<VoceScheda>& voci) const
{
    // \w matches letters, digits and underscores, so "{Totale_1}" names a field while "{a-b}"
    // stays plain text.
    static const QRegularExpression segnaposto(QStringLiteral("\\{(\\w+)\\}"));
    std::vector<RigaScheda> righe;
    righe.reserve(voci.size());
    for (const VoceScheda& v : voci) {
        QString valore;
        QString etichetta = v.etichetta;
        qsizetype da = 0;
        for (auto m = segnaposto.globalMatch(v.modello); m.hasNext();) {
            const auto trovato = m.next();
            const QString nome = trovato.captured(1);
            // With modello "{Cap} {Citta}" and no label given, the label comes from the first
            // placeholder's row that has one, and the value is Valore("Cap") + " " +
            // Valore("Citta"). A name not in the table throws, and a model with no placeholder is
            // copied unchanged.
            if (etichetta.isEmpty())
                etichetta = RigaCampo(nome).etichetta;
            valore += v.modello.mid(da, trovato.capturedStart() - da) + Valore(nome);
            da = trovato.capturedEnd();
        }
        righe.push_back({etichetta, valore + v.modello.mid(da)});
    }
    return righe;
}

void FinestraArchivio::Allegati()
{
    for (size_t i = 0; i < kSlotAllegati.size(); ++i) {
        lblFile[i] = CampoNascosto(QLatin1String(kSlotAllegati[i].etichettaFile), QLatin1String(kSlotAllegati[i].campoFile));
        lblDesc[i] = CampoNascosto(QLatin1String(kSlotAllegati[i].etichettaDesc), QLatin1String(kSlotAllegati[i].campoDesc));
    }
}

QString FinestraArchivio::Testo(QWidget* controllo) const
{
    if (auto* e = qobject_cast<QLineEdit*>(controllo))
        return e->text();
    if (auto* c = qobject_cast<ComboEdit*>(controllo))
        return c->text();
    if (auto* s = qobject_cast<QCheckBox*>(controllo))
        return s->isChecked() ? QStringLiteral("Sì") : QStringLiteral("No");
    // Any control that is not a QLineEdit, a ComboEdit or a QCheckBox is read as a QLabel.
    return static_cast<QLabel*>(controllo)->text();
}

void FinestraArchivio::Mostra(QWidget* controllo, const QString& testo)
{
    if (auto* e = qobject_cast<QLineEdit*>(controllo)) {
        e->setText(testo);
    } else if (auto* c = qobject_cast<ComboEdit*>(controllo)) {
        c->setText(testo);
    } else if (auto* s = qobject_cast<QCheckBox*>(controllo)) {
        // Anything but "Sì" or "No" leaves the box as it was.
        if (testo == QStringLiteral("Sì"))
            s->setChecked(true);
        else if (testo == QStringLiteral("No"))
            s->setChecked(false);
    } else {
        static_cast<QLabel*>(controllo)->setText(testo);
    }
}

void FinestraArchivio::CaricaScheda(const Scheda& scheda, int numero)
{
    // The whole record is decoded before any control changes.
    std::vector<QString> testi;
    testi.reserve(m_legami.size());
    for (const Legame& l : m_legami)
        testi.push_back(scheda.Campo(l.campo));
    // If scheda.Campo throws, the loop above has changed nothing and the window keeps its previous
    // record.
    for (size_t i = 0; i < m_legami.size(); ++i)
        Mostra(m_legami[i].controllo, testi[i]);
    lblPosizione->setText(QString::number(numero));
}

void FinestraArchivio::RaccogliScheda(Scheda& scheda) const
{
    for (const Legame& l : m_legami)
        scheda.ImpostaCampo(l.campo, Testo(l.controllo));
}

void FinestraArchivio::PulisciScheda()
{
    // Kept labels are skipped. A check box is unchecked, every other control is emptied, and a
    // combo also loses its list choice. DopoPulizia runs after the number is cleared and before
    // the focus moves to m_primo.
    for (const Legame& l : m_legami) {
        if (l.conserva)
            continue;
        if (auto* s = qobject_cast<QCheckBox*>(l.controllo))
            s->setChecked(false);
        else
            Mostra(l.controllo, QString());
        if (auto* c = qobject_cast<ComboEdit*>(l.controllo))
            c->setItemIndex(-1);
    }
    lblPosizione->clear();
    DopoPulizia();
    if (m_primo)
        m_primo->setFocus();
}

// Each showing of the window starts from a blank record.
void FinestraArchivio::FormShow() { PulisciScheda(); }

void FinestraArchivio::FormClose() { emit Ritorno(); }

int FinestraArchivio::Posizione() const
{
    // 0 stands for a record not yet stored. Text that is no number, or that toInt reads but
    // SoloCifre refuses, throws; inside ConArchivio that throw is reported as an archive error.
    const QString testo = Taglia(lblPosizione->text());
    if (testo.isEmpty())
        return 0;
    bool ok = false;
    const int n = testo.toInt(&ok);
    if (!ok || !SoloCifre(testo))
        throw std::runtime_error("record number is not a number");
    return n;
}

void FinestraArchivio::ConArchivio(const std::function<void(FileArchivio&)>& lavoro, Operazione operazione)
{
    // m_caricata is cleared before each job and set by Vai. std::exchange reads and clears it
    // after file has gone out of scope, so DopoCaricamento runs only after a successful load and
    // never when the job threw.
    m_caricata = false;
    try {
        FileArchivio file(PercorsoArchivio(), m_tracciato);
        lavoro(file);
    } catch (const std::exception&) {
        MostraAvviso(kErroreArchivio, TipoErrore(operazione));
        return;
    }
    // What follows a load runs with the archive closed.
    if (std::exchange(m_caricata, false))
        DopoCaricamento();
}

QString FinestraArchivio::PercorsoArchivio() const { return PercorsoDati(m_file); }

void FinestraArchivio::Vai(FileArchivio& file, int numero)
{
    // m_caricata is set only after the record has been read and shown, so a failed read leaves it
    // false.
    CaricaScheda(file.Leggi(numero), numero);
    m_caricata = true;
}

void FinestraArchivio::cmdNuovoClick() { PulisciScheda(); }

void FinestraArchivio::cmdSalvaClick()
{
    // Mandatory fields are checked in m_obbligatori's order, with blanks counting as empty. The
    // first empty one shows its warning, runs its optional mostra and takes the focus, and nothing
    // is saved.
    for (const Obbligatorio& o : m_obbligatori) {
        if (Taglia(Testo(o.campo)).isEmpty()) {
            MostraAvviso(o.avviso, TipoAvviso::Avviso);
            if (o.mostra)
                o.mostra();
            o.campo->setFocus();
            return;
        }
    }
    // PrimaDiSalvare can stop the save before the amounts are checked.
    if (!PrimaDiSalvare() || !ImportiArchiviabili())
        return;
    ScriviScheda(QStringLiteral("La scheda corrente è stata inserita in archivio."));
}

bool FinestraArchivio::ImportiArchiviabili()
{
    // An amount its field would cut to another value ("1000000000000000" in fifteen places) is
    // refused, naming the field; a cut that only drops trailing zeros keeps the value and passes.
    for (const Creato& c : m_creati) {
        // Only amount fields bound to a record field are checked, each against that field's width.
        if (c.riga.tasti != Tasti::Importo || c.riga.campo.isEmpty())
            continue;
        if (!TaglioAlteraNumero(Testo(c.controllo), m_tracciato.Larghezza(c.riga.campo)))
            continue;
        AvvisoNonArchiviabile(c.controllo);
        c.controllo->setFocus();
        return false;
    }
    return true;
}

void FinestraArchivio::AvvisoNonArchiviabile(QWidget* controllo) const
{
    // The name is the control's label, trimmed and without a trailing ':' ("Totale:" gives
    // "Totale"). It falls back to the record field name when that label is empty, and to the
    // object name for a control not in m_creati.
    QString nome = controllo->objectName();
    for (const Creato& c : m_creati)
        if (c.controllo == controllo) {
            nome = Taglia(c.riga.etichetta);
            if (nome.endsWith(u':'))
                nome.chop(1);
            if (nome.isEmpty())
                nome = c.riga.campo;
        }
    MostraAvviso(QStringLiteral("Attenzione: il valore del campo \"%1\" è troppo lungo per essere archiviato.").arg(nome),
                 TipoAvviso::Avviso);
}

void FinestraArchivio::ScriviScheda(const QString& inserita)
{
    bool salvata = false;
    bool nuova = false;
    ConArchivio([&](FileArchivio& file) {
        // Posizione is read with the archive open. A value of 0 means the record is appended and
        // Aggiungi's number is shown, so the next save rewrites that record instead of adding a
        // copy.
        const int n = Posizione();
        Scheda scheda(m_tracciato);
        RaccogliScheda(scheda);
        CompletaScheda(scheda);
        nuova = n == 0;
        // For an existing record the comma expression rewrites record n and yields n itself.
        const int scritta = nuova ? file.Aggiungi(scheda) : (file.Riscrivi(n, scheda), n);
        lblPosizione->setText(QString::number(scritta));
        salvata = true;
    }, Operazione::Salva);
    // When the job threw, salvata stays false: ConArchivio has already reported the error, and
    // neither the message nor DopoSalvataggio runs.
    if (!salvata)
        return;
    MostraAvviso(nuova ? inserita
                       : QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio."),
                 TipoAvviso::Informazione);
    DopoSalvataggio(nuova);
}

void FinestraArchivio::cmdDuplicaClick()
{
    if (Taglia(lblPosizione->text()).isEmpty()) {
        MostraAvviso(QStringLiteral("Attenzione: la duplicazione di una scheda può avvenire soltanto dopo che questa è "
                                    "stata inserita in archivio."),
                     TipoAvviso::Avviso);
        return;
    }
    // The attachment labels and the number are cleared first, so the copy is saved as a new record
    // without the original's attachments. They stay cleared even when opening the archive fails.
    for (int i = 0; i < 3; ++i) {
        if (lblFile[i])
            lblFile[i]->clear();
        if (lblDesc[i])
            lblDesc[i]->clear();
    }
    lblPosizione->clear();
    bool fatto = false;
    const auto svuota = [&] {
        SvuotaDuplicato();
        if (m_primo)
            m_primo->setFocus();
        fatto = true;
    };
    // DuplicaApreArchivio decides whether SvuotaDuplicato runs inside an open archive. fatto is
    // set only when it ran, so the message follows only success.
    if (DuplicaApreArchivio())
        ConArchivio([&](FileArchivio&) { svuota(); });
    else
        svuota();
    if (fatto)
        MostraAvviso(QStringLiteral("E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\rAl "
                                    "termine premere Salva per inserire la scheda in archivio."),
                     TipoAvviso::Informazione);
}

void FinestraArchivio::cmdPrimoClick()
{
    bool vuoto = false;
    ConArchivio([&](FileArchivio& file) {
        // The empty-archive message is shown after ConArchivio returns, with the file closed.
        vuoto = file.Conta() == 0;
        if (!vuoto)
            Vai(file, 1);
    }, Operazione::Primo);
    if (vuoto)
        MostraAvviso(kArchivioVuoto, TipoAvviso::Informazione);
}

void FinestraArchivio::cmdUltimoClick()
{
    bool vuoto = false;
    ConArchivio([&](FileArchivio& file) {
        const int conta = file.Conta();
        vuoto = conta == 0;
        if (!vuoto)
            Vai(file, conta);
    }, Operazione::Ultimo);
    if (vuoto)
        MostraAvviso(kArchivioVuoto, TipoAvviso::Informazione);
}

void FinestraArchivio::cmdAvantiClick()
{
    bool vuoto = false;
    ConArchivio([&](FileArchivio& file) {
        // From a new record (0) this goes to record 1. On the last record nothing changes and no
        // message shows, and an empty archive clears the number.
        const int n = Posizione();
        const int conta = file.Conta();
        if (conta == 0) {
            lblPosizione->clear();
            vuoto = true;
        } else if (n < conta) {
            Vai(file, n + 1);
        }
    }, Operazione::Avanti);
    if (vuoto)
        MostraAvviso(kArchivioVuoto, TipoAvviso::Informazione);
}

void FinestraArchivio::cmdIndietroClick()
{
    // Record 1 has no predecessor, so no record is loaded.
    if (Taglia(lblPosizione->text()) == QLatin1String("1")) {
        // Opened and closed as every command does, so a missing archive is still created.
        ConArchivio([](FileArchivio&) {}, Operazione::Indietro);
        return;
    }
    bool vuoto = false;
    ConArchivio([&](FileArchivio& file) {
        if (file.Conta() == 0) {
            vuoto = true;
            return;
        }
        const int n = Posizione();
        // A new record (0) goes to record 1, any other to the one before it.
        Vai(file, n == 0 ? 1 : n - 1);
    }, Operazione::Indietro);
    if (vuoto)
        MostraAvviso(kArchivioVuoto, TipoAvviso::Informazione);
}

void FinestraArchivio::cmdEsciClick() { Close(); }
