/*
 * A dialog of three attachment slots, each a read-only file name and a free description, opened by
 * ApriAllegati and returned to the calling window through its hidden labels. ApriAllegati loads
 * the window's mode into lblMemory and the six label texts into the edits, then shows the dialog
 * modally. Sfoglia checks the chosen file's bare name, makes the folder, copies the file in and
 * only then writes the name into its slot. Apri rebuilds the path with PercorsoAllegato. Applica
 * finds the window whose mode equals lblMemory's text and copies the slots into its labels, so the
 * mode must be set before the dialog is shown.
 */
#include "archives/AllegaCartella.h"

#include "archives/SchedaCliente.h"
#include "common/Allegati.h"
#include "common/Aspetto.h"
#include "common/Convenzioni.h"
#include "common/Famiglie.h"
#include "common/Registro.h"
#include "common/Testo.h"
#include "platform/Cartella.h"
#include "platform/Controlli.h"
#include "platform/Cp1252.h"
#include "platform/Messaggi.h"
#include "platform/SceltaFile.h"
#include "platform/Shell.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSaveFile>
#include <algorithm>
#include <tuple>
#include <vector>

namespace {

// A folder name, not a path: every use passes it through PercorsoDati, alone or with a bare file
// name appended.
const QString kCartella = QStringLiteral("Documenti_Allegati");
const QString kNonCreata = QStringLiteral(
    "Attenzione: non è stato possibile creare la cartella dei documenti allegati.\r\n\r\nAccertarsi di possedere i "
    "privilegi di scrittura nella cartella di installazione del programma.");
const QString kNonCopiato = QStringLiteral(
    "Attenzione: non è stato possibile copiare il file nella cartella dei documenti allegati.\r\n\r\nAccertarsi di "
    "possedere i privilegi di scrittura nella cartella di installazione del programma.");

// One row of the mode table: the text held in lblMemory and the instance name of the window that
// receives the slots.
struct Destinazione {
    QString modo;
    QString finestra;   // the window's instance name
};

// The modes in the order they are compared, each with the window it writes into.
const std::vector<Destinazione>& destinazioni()
{
    // Built once, on the first call. btnApplicaClick stops at the first equal mode, so the three
    // archives win over any catalogue family with the same mode text.
    static const std::vector<Destinazione> tabella = [] {
        std::vector<Destinazione> t{
            {QStringLiteral("clienti"), QStringLiteral("frmClienti")},
            {QStringLiteral("fornitori"), QStringLiteral("frmFornitori")},
            {QStringLiteral("magazzino"), QStringLiteral("frmMagazzino")},
        };
        // One row for each catalogue family in kFamiglie, appended after the archives, in that
        // array's order.
        for (const FamigliaCatalogo& f : kFamiglie)
            t.push_back({f.Modo(), f.Istanza()});
        return t;
    }();
    return tabella;
}

// The last component of a name, with either separator: names stored on Windows use '\'.
QString nomeNudo(const QString& nome)
{
    // lastIndexOf gives -1 when a separator is absent, so the larger of the two is the last
    // separator of either kind, and -1 + 1 keeps the whole name. For "C:\a/b\c.pdf" the '/' is at
    // 4 and the last '\' at 6, so the result is "c.pdf".
    const qsizetype taglio = std::max(nome.lastIndexOf(QLatin1Char('/')), nome.lastIndexOf(QLatin1Char('\\')));
    const QString nudo = nome.mid(taglio + 1);
    // "." and ".." would name the folder itself or its parent; they become empty, and
    // PercorsoAllegato then returns no path.
    return nudo == QLatin1String(".") || nudo == QLatin1String("..") ? QString() : nudo;
}

// Every attachment field of every archive is as wide as the customer's.
int larghezzaNome() { return SchedaCliente().Larghezza("File01"); }

// Whether the record can keep the name whole.
bool memorizzabile(const QString& nome)
{
    // Cp1252 uses one byte per character, so the encoded size is the character count. With a width
    // of 40, a 41-character name is refused, as is any name with a character Cp1252 cannot hold.
    return !nome.isEmpty() && RappresentabileCp1252(nome) && ACp1252(nome).size() <= larghezzaNome();
}

// The refusal text, with the same field width that memorizzabile checks against.
QString nomeNonValido()
{
    return QStringLiteral("Attenzione: il nome del file scelto non può essere registrato nella scheda, perché supera "
                          "i %1 caratteri o contiene caratteri non ammessi.\r\n\r\nRinominare il file e allegarlo "
                          "di nuovo.")
        .arg(larghezzaNome());
}

// Copies through a temporary file, so a failed copy leaves an existing file as it was.
bool copia(const QString& da, const QString& a)
{
    QFile sorgente(da);
    QSaveFile destinazione(a);
    if (!sorgente.open(QIODevice::ReadOnly) || !destinazione.open(QIODevice::WriteOnly))
        return false;
    // A 64 KiB buffer, reused for each read until read returns 0 at end of file.
    QByteArray blocco(1 << 16, Qt::Uninitialized);
    for (;;) {
        const qint64 letti = sorgente.read(blocco.data(), blocco.size());
        // A read error returns while the QSaveFile is still uncommitted, and QSaveFile then
        // discards its temporary file, so the target is never touched.
        if (letti < 0)
            return false;
        if (letti == 0)
            break;
        if (destinazione.write(blocco.constData(), letti) != letti)
            return false;
    }
    // commit replaces the target only after every block has been written.
    return destinazione.flush() && destinazione.commit();
}

bool stessoFile(const QString& a, const QString& b)
{
    const QString x = QFileInfo(a).canonicalFilePath();
    // canonicalFilePath is empty for a missing file, so two missing paths never count as the same
    // file. Links are resolved, so two names of one file compare equal.
    return !x.isEmpty() && x == QFileInfo(b).canonicalFilePath();
}

}  // namespace

QString PercorsoAllegato(const QString& nome)
{
    // Taglia runs first and nomeNudo second, so a stored "..\x.pdf" resolves to "x.pdf" inside the
    // folder.
    const QString nudo = nomeNudo(Taglia(nome));
    return nudo.isEmpty() ? QString() : PercorsoDati(kCartella + QLatin1Char('/') + nudo);
}

TfrmAllegaCartella::TfrmAllegaCartella(QWidget* proprietario)
    : DialogoModale(proprietario, QStringLiteral("frmAllegaCartella"), QStringLiteral(" Allega file"),
                    QSize(634, 534))
{
    ImpostaFormati();
    ImpostaSfumatura(Aspetto::kSfondoAlto, Aspetto::kSfondoBasso);
    const QFont etichetta = Aspetto::Carattere(10);
    const QFont grassetto = Aspetto::Carattere(12, true);

    // Each slot takes a band 150 pixels high: its top row is at y = 20, 170 and 320, and nn is
    // "01".."03" for the object names.
    for (int i = 0; i < 3; ++i) {
        const QString nn = QStringLiteral("0") + QString::number(i + 1);
        const int y = 20 + i * 150;
        auto* titoloFile = new QLabel(QStringLiteral("Nome %1° file allegato:").arg(i + 1), this);
        titoloFile->setFont(etichetta);
        titoloFile->setGeometry(30, y, 400, 20);
        txtFile[i] = new QLineEdit(this);
        txtFile[i]->setObjectName(QStringLiteral("txtFile") + nn);
        // Read-only: the name changes only through Sfoglia, the eraser or ApriAllegati, so every
        // name shown has already passed memorizzabile or came from the record.
        txtFile[i]->setReadOnly(true);
        txtFile[i]->setFont(grassetto);
        txtFile[i]->setStyleSheet(QStringLiteral("QLineEdit { color: %1; background: %2; }")
                                      .arg(Aspetto::kTestoSpento.name(), Aspetto::kFondoSpento.name()));
        txtFile[i]->setGeometry(30, y + 24, 360, 30);
        imgCancella[i] = new Immagine(this, QStringLiteral("imgCancella") + nn,
                                      Aspetto::ImmagineProgramma("icona_gomma"), QRect(398, y + 27, 24, 24));
        imgCancella[i]->RendiCliccabile();
        btnSfoglia[i] = CreaPulsante(this, QStringLiteral("btnSfoglia") + nn, QStringLiteral("Sfoglia..."),
                                 QRect(430, y + 22, 90, 34), 10);
        btnApri[i] =
            CreaPulsante(this, QStringLiteral("btnApri") + nn, QStringLiteral("Apri"), QRect(528, y + 22, 76, 34), 10);
        // Disabled until txtFileChange sees a name; setText from ApriAllegati emits textChanged,
        // so slots that come filled enable their button.
        btnApri[i]->setEnabled(false);

        auto* titoloDesc = new QLabel(QStringLiteral("Descrizione %1° file allegato:").arg(i + 1), this);
        titoloDesc->setFont(etichetta);
        titoloDesc->setGeometry(30, y + 66, 400, 20);
        txtDesc[i] = new QLineEdit(this);
        txtDesc[i]->setObjectName(QStringLiteral("txtDesc") + nn);
        txtDesc[i]->setFont(grassetto);
        txtDesc[i]->setGeometry(30, y + 90, 574, 30);
        CampoLibero(txtDesc[i]);

        Collega(txtFile[i], &QLineEdit::textChanged, this, [this, i] { txtFileChange(i); });
        Collega(btnSfoglia[i], &QPushButton::clicked, this, [this, i] { btnSfogliaClick(i); });
        Collega(btnApri[i], &QPushButton::clicked, this, [this, i] { btnApriClick(i); });
        Collega(imgCancella[i], &Immagine::clicked, this, [this, i] { imgCancellaClick(i); });
    }

    std::tie(btnApplica, btnAnnulla) =
        Aspetto::ApplicaAnnulla(this, {QRect(314, 480, 170, 34), QRect(494, 480, 110, 34), 10});
    // Hidden carrier of the mode. It holds its own name as text until ApriAllegati replaces it.
    lblMemory = new QLabel(QStringLiteral("lblMemory"), this);
    lblMemory->setObjectName(QStringLiteral("lblMemory"));
    lblMemory->hide();

    Collega(btnApplica, &QPushButton::clicked, this, [this] { btnApplicaClick(); });
    Collega(btnAnnulla, &QPushButton::clicked, this, [this] { btnAnnullaClick(); });
}

void TfrmAllegaCartella::txtFileChange(int slot)
{
    btnApri[slot]->setEnabled(!Taglia(txtFile[slot]->text()).isEmpty());
}

// Each failure returns before setText, so the slot keeps its previous name.
void TfrmAllegaCartella::btnSfogliaClick(int slot)
{
    const QString scelto = ScegliFileDaAprire(this, QStringLiteral("Selezionare il file da allegare:"),
                                              QStringLiteral("Tutti i file (*)"));
    if (scelto.isEmpty())
        return;
    // The record must keep the name whole, or it would later point to another file.
    const QString nome = Taglia(nomeNudo(QFileInfo(scelto).fileName()));
    if (!memorizzabile(nome)) {
        MostraAvviso(nomeNonValido(), TipoAvviso::Avviso);
        return;
    }
    const QString cartella = PercorsoDati(kCartella);
    // mkpath also succeeds when the folder already exists; the isDir check refuses a plain file of
    // that name.
    if (!QDir().mkpath(cartella) || !QFileInfo(cartella).isDir()) {
        MostraAvviso(kNonCreata, TipoAvviso::Avviso);
        return;
    }
    const QString destinazione = TrovaPercorso(cartella + QLatin1Char('/') + nome);
    bool copiare = true;
    // When the user declines the overwrite, nothing is copied, but the slot still takes the name
    // and so points to the file already in the folder.
    if (QFileInfo::exists(destinazione)) {
        copiare = ChiediConferma(QStringLiteral("Attenzione: nella cartella dei documenti allegati è presente un "
                                                "file con lo stesso nome.\r\n\r\nSi vuole sovrascrivere il file "
                                                "esistente?"));
        // A file already in the folder is the one meant: copying it onto itself would only risk it.
        copiare = copiare && !stessoFile(scelto, destinazione);
    }
    if (copiare && !copia(scelto, destinazione)) {
        MostraAvviso(kNonCopiato, TipoAvviso::Avviso);
        return;
    }
    txtFile[slot]->setText(nome);
}

void TfrmAllegaCartella::btnApriClick(int slot)
{
    // An empty path, from an empty or "."/".." name, opens nothing.
    const QString percorso = PercorsoAllegato(txtFile[slot]->text());
    if (!percorso.isEmpty())
        TMisc::Open(QLatin1Char('"') + percorso + QLatin1Char('"'));
}

// Clearing emits textChanged, which disables Apri; the description stays.
void TfrmAllegaCartella::imgCancellaClick(int slot) { txtFile[slot]->clear(); }

void TfrmAllegaCartella::btnApplicaClick()
{
    // Taglia is applied to the label's text before it is compared with the table.
    const QString modo = Taglia(lblMemory->text());
    for (const Destinazione& d : destinazioni()) {
        if (d.modo != modo)
            continue;
        // Archive and catalogue windows alike keep their slots in lblFile01..03 and lblDesc01..03.
        if (CercaIstanza(d.finestra)) {
            // The label names of slot i come from kSlotAllegati, and its texts from txtFile[i] and
            // txtDesc[i].
            for (size_t i = 0; i < kSlotAllegati.size(); ++i) {
                const auto etichetta = [&](const char* nome) {
                    return IstanzaControllo<QLabel>(d.finestra, QLatin1String(nome));
                };
                etichetta(kSlotAllegati[i].etichettaFile)->setText(Taglia(txtFile[i]->text()));
                etichetta(kSlotAllegati[i].etichettaDesc)->setText(Taglia(txtDesc[i]->text()));
            }
        }
        Close();
        return;
    }
    // A mode nobody knows writes nothing and leaves the dialog open.
}

void TfrmAllegaCartella::btnAnnullaClick() { Close(); }

void ApriAllegati(QWidget* proprietario, const QString& modo, const std::array<QLabel*, 3>& lblFile,
                  const std::array<QLabel*, 3>& lblDesc)
{
    // On the stack: the dialog is destroyed when MostraModale returns, after Applica or Annulla
    // has run.
    TfrmAllegaCartella dlg(proprietario);
    // Set before the edits are filled and before the dialog is shown, so Applica can find the
    // window.
    dlg.lblMemory->setText(modo);
    for (int i = 0; i < 3; ++i) {
        dlg.txtFile[i]->setText(Taglia(lblFile[i]->text()));
        dlg.txtDesc[i]->setText(Taglia(lblDesc[i]->text()));
    }
    MostraModale(&dlg);
}
