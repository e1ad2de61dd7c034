/*
 * Builds and fills the inventory dialog. At each showing it reads the article archive, keeps the
 * records whose Tipologia contains the type typed in the inventory menu, ignoring case, and lists
 * them with their values and total. Each list entry keeps its record number alongside its text.
 * The find box steps through matching lines with a key held in ultimaRicerca, and printing sends
 * the listed lines followed by the total. If the archive cannot be read to the end, the lines read
 * so far are still listed and the sum is shown in plain form, without the article count.
 */
#include "shell/Riepilogo.h"

#include "common/Aspetto.h"
#include "common/Convenzioni.h"
#include "archives/ElencoArticoli.h"
#include "archives/SchedaArticolo.h"
#include "archives/ValoreTotale.h"
#include "common/FinestraRicerca.h"
#include "common/Stampe.h"
#include "common/Testo.h"
#include "platform/Controlli.h"
#include "platform/Messaggi.h"
#include "common/Guida.h"
#include "shell/Istanze.h"
#include "shell/MenuRiepilogo.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {
const QString kTutti = QStringLiteral("Tutti gli articoli in magazzino.");

// The last find-next key of the inventory, kept between its openings.
QString& ultimaRicerca()
{
    // Function-local static shared by every TfrmRiepilogo; FormShow clears it, so a find-next
    // sequence starts again each time the inventory opens.
    static QString ultima;
    return ultima;
}

// Fits the code, the make plus model, the cost and the stock to widths 30, 40, 12 and 12 so that
// the lines line up; the value comes last, unpadded.
QString rigaInventario(const Scheda& s)
{
    return Colonna(s.Campo("Codice"), 30) + QStringLiteral("  ") +
           Colonna(s.Campo("Marca") + QLatin1Char(' ') + s.Campo("Modello"), 40) + QStringLiteral("  Costo: € ") +
           Colonna(s.Campo("Costo"), 12) + QStringLiteral("  Giacenza: ") + Colonna(s.Campo("Giacenza"), 12) +
           QStringLiteral("  Valore: € ") + s.Campo("Valore");
}

QLabel* etichetta(QWidget* genitore, const char* nome, const QString& testo, const QRect& r, const QFont& carattere)
{
    auto* l = new QLabel(testo, genitore);
    l->setObjectName(QLatin1String(nome));
    l->setGeometry(r);
    l->setFont(carattere);
    return l;
}
}  // namespace

TfrmRiepilogo::TfrmRiepilogo(QWidget* proprietario)
    : DialogoModale(proprietario, QStringLiteral("frmRiepilogo"),
                    Aspetto::TitoloFinestra(QStringLiteral("Inventario Merce")),
                    QSize(1016, 713), Cornice::Massimizzata)
{
    ImpostaFormati();
    ImpostaSfumatura(Aspetto::kSfondoAlto, Aspetto::kSfondoBasso);
    auto* pannello = new PannelloCentrato(this, QStringLiteral("panContainer"), QSize(995, 692));
    Aspetto::SfondoPannello(pannello);

    const QFont carattere = Aspetto::Carattere(11);
    const QFont grassetto = Aspetto::Carattere(12, true);
    lblTipologia = etichetta(pannello, "lblTipologia", QStringLiteral("Tipologia selezionata:"), QRect(20, 20, 220, 26),
                             grassetto);
    titTipologia = etichetta(pannello, "titTipologia", kTutti, QRect(240, 20, 730, 26), grassetto);
    Aspetto::ColoreTesto(titTipologia, Aspetto::kTestoRisalto);

    lstRecords = CreaElencoRisultati(pannello, QRect(20, 56, 955, 470));

    // This initial count stays when the archive read fails, because FormShow rewrites it only
    // after a complete read.
    panInfo = etichetta(pannello, "panInfo", QStringLiteral("Il presente inventario contiene 0 articoli."),
                        QRect(20, 534, 560, 26), grassetto);
    infValore = etichetta(pannello, "infValore", QStringLiteral("Valore totale:"), QRect(590, 534, 160, 26), grassetto);
    // Shown until FormShow has read the archive; FormShow also resets it to this value when it
    // starts.
    lblTotale = etichetta(pannello, "lblTotale", QStringLiteral("0,00"), QRect(750, 534, 225, 26), grassetto);
    lblTotale->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (QLabel* l : {infValore, lblTotale})
        Aspetto::ColoreTesto(l, Aspetto::kTestoValore);

    txtTrova = new QLineEdit(pannello);
    txtTrova->setObjectName(QStringLiteral("txtTrova"));
    txtTrova->setFont(grassetto);
    txtTrova->setGeometry(20, 574, 320, 30);
    CampoLibero(txtTrova);
    btnTrova =
        CreaPulsante(pannello, QStringLiteral("btnTrova"), QStringLiteral("Trova"), QRect(350, 572, 110, 34), 11);
    etichetta(pannello, "lblIstruzioni1",
                                  QStringLiteral("Immettere una o più parole consecutive presenti nella scheda in "
                                                 "elenco da cercare e premere il pulsante Trova."),
                                  QRect(20, 612, 955, 20), Aspetto::Carattere(9));
    etichetta(pannello, "lblIstruzioni2",
                                  QStringLiteral("Per spostarsi sulla voce successiva contenente la stessa chiave di "
                                                 "ricerca, fare di nuovo clic su Trova."),
                                  QRect(20, 632, 955, 20), Aspetto::Carattere(9));

    btnStampa = CreaPulsante(pannello, QStringLiteral("btnStampa"), QStringLiteral("Stampa inventario"),
                             QRect(655, 644, 180, 34), 11);
    btnEsci = CreaPulsante(pannello, QStringLiteral("btnEsci"), QStringLiteral("Esci"), QRect(845, 644, 130, 34), 11);
    imgGuida = new Immagine(pannello, QStringLiteral("imgGuida"), Aspetto::ImmagineProgramma("icona_guida"),
                            QRect(620, 652, 18, 18));
    imgGuida->RendiCliccabile();

    Collega(btnTrova, &QPushButton::clicked, this, [this] { btnTrovaClick(); });
    Collega(btnStampa, &QPushButton::clicked, this, [this] { btnStampaClick(); });
    Collega(btnEsci, &QPushButton::clicked, this, [this] { btnEsciClick(); });
    Collega(imgGuida, &Immagine::clicked, this, [this] { imgGuidaClick(); });
}

void TfrmRiepilogo::FormShow()
{
    // Resets what a previous showing left behind before the read starts.
    ultimaRicerca().clear();
    txtTrova->clear();
    lblTotale->setText(QStringLiteral("0,00"));
    // The type is the menu's field as typed; blanks at either end belong to it.
    const QString filtro = frmMenuRiepilogo->txtTipologia->text();
    // The all-articles case is chosen on the trimmed text, but the match key is the lowercased,
    // untrimmed text. Example: "Tv" gives the key "tv", which matches a Tipologia of "Smart TV".
    const bool tutti = Taglia(filtro).isEmpty();
    const QString chiave = Minuscolo(filtro);
    titTipologia->setText(tutti ? kTutti : Taglia(filtro));

    std::vector<VoceElenco> voci;
    double totale = 0;
    int illeggibili = 0;
    bool completo = true;
    try {
        FileArchivio file = ApriArchivio(kFileMagazzino, SchedaArticolo());
        // Cleared only once the archive has opened, so a failing ApriArchivio leaves the list as
        // it was.
        lstRecords->clear();
        // Every branch of the callback returns true, so no record stops the scan; only an
        // exception ends it early.
        file.PerOgniScheda([&](int numero, const char* record) {
            const Scheda scheda(SchedaArticolo(), record);
            if (!tutti && !Minuscolo(scheda.Campo("Tipologia")).contains(chiave))
                return true;
            // The record number travels with the line, so each list entry stays linked to its
            // archive record.
            voci.push_back({rigaInventario(scheda), numero});
            // An article with no value adds nothing; one whose value is not a number is left out of the total.
            const QString valore = scheda.Campo("Valore");
            if (valore.isEmpty())
                return true;
            // Example: three matching articles whose values are 100, empty, and one that
            // LeggiNumero cannot read are all listed. They give a total of 100 and one unreadable
            // value, which raises the warning at the end.
            if (const auto v = LeggiNumero(valore))
                totale += *v;
            else
                ++illeggibili;
            return true;
        });
    } catch (const std::exception&) {
        // The records gathered before the failure stay in voci and are still listed below.
        completo = false;
    }
    RiempiElenco(lstRecords, std::move(voci));
    if (completo) {
        // The count is taken from the list itself after it has been filled.
        lblTotale->setText(TestoTotale(totale));
        panInfo->setText(QStringLiteral("Il presente inventario contiene ") + QString::number(lstRecords->count()) +
                         QStringLiteral(" articoli."));
    } else {
        // What could be read stays listed, with its sum in plain form.
        lblTotale->setText(TestoNumero(totale));
    }
    txtTrova->setFocus();
    // The warning comes after the list is filled and the focus is set, so the inventory is already
    // in place behind it.
    if (illeggibili > 0)
        MostraAvviso(kValoriIlleggibili, TipoAvviso::Avviso);
}

void TfrmRiepilogo::FormClose()
{
    // Hides the menu's wait label that was shown when Visualizza was pressed, whichever way the
    // inventory is closed.
    lstRecords->clear();
    frmMenuRiepilogo->lblAttendere->hide();
}

void TfrmRiepilogo::btnTrovaClick()
{
    // An empty list gets an information box instead of a search.
    if (lstRecords->count() == 0) {
        MostraAvviso(QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce."),
                     TipoAvviso::Informazione);
        return;
    }
    // ultimaRicerca is passed by reference, so whatever TrovaSuccessivo keeps there is still
    // available at the next click.
    TrovaSuccessivo(lstRecords, txtTrova->text(), ultimaRicerca());
}

void TfrmRiepilogo::btnStampaClick()
{
    // The print copies the listed lines and appends a separator and the total as displayed, so a
    // partial read prints its partial sum.
    QStringList righe = RigheElenco(lstRecords);
    righe << QStringLiteral("--------------------------")
          << QStringLiteral("VALORE TOTALE: ") + Taglia(lblTotale->text());
    // The title uses the displayed type, which is the all-articles caption when no type was given.
    StampaElenco(this, QStringLiteral("Inventario merce - Tipologia: ") + Taglia(titTipologia->text()), righe);
}

void TfrmRiepilogo::imgGuidaClick() { MostraGuida(this, TfrmMenuRiepilogo::Guida()); }

void TfrmRiepilogo::btnEsciClick() { Close(); }
