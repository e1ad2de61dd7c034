#include "archives/ElencoArticoli.h"

#include "archives/Magazzino.h"
#include "archives/SchedaArticolo.h"
#include "common/Convenzioni.h"
#include "common/FinestraRicerca.h"
#include "common/Stampe.h"
#include "common/Testo.h"
#include "platform/Controlli.h"
#include "shell/Istanze.h"

#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>

ElencoArticoli::ElencoArticoli(QWidget* proprietario, const QString& nome, const QString& titolo)
    : DialogoModale(proprietario, nome, titolo, QSize(862, 560))
{
    ImpostaFormati();
    ImpostaSfumatura(QColor(0x46, 0x82, 0xB4), Qt::white);
    const QFont grassetto(QStringLiteral("Verdana"), 12, QFont::Bold);

    txtTrova = new QLineEdit(this);
    txtTrova->setObjectName(QStringLiteral("txtTrova"));
    txtTrova->setFont(grassetto);
    txtTrova->setGeometry(20, 16, 320, 30);
    btnTrova = CreaPulsante(this, "btnTrova", QStringLiteral("Trova"), QRect(350, 14, 110, 34), 11);
    lstRecords = CreaElencoRisultati(this, QRect(20, 58, 822, 396));
    lblIstruzioni = new QLabel(QStringLiteral("Fare doppio clic su una voce in elenco per richiamare la scheda"), this);
    lblIstruzioni->setObjectName(QStringLiteral("lblIstruzioni"));
    lblIstruzioni->setGeometry(20, 460, 822, 22);
    lblIstruzioni->setAlignment(Qt::AlignCenter);
    lblIstruzioni->setFont(grassetto);
    lblIstruzioni->setStyleSheet(QStringLiteral("color: #DC143C"));
    btnStampa = CreaPulsante(this, "btnStampa", QStringLiteral("Stampa"), QRect(560, 514, 130, 34), 11);
    btnChiudi = CreaPulsante(this, "btnChiudi", QStringLiteral("Chiudi"), QRect(700, 514, 130, 34), 11);

    CatenaInvio(txtTrova, btnTrova);
    Collega(btnTrova, &QPushButton::clicked, this, [this] { btnTrovaClick(); });
    Collega(btnStampa, &QPushButton::clicked, this, [this] { btnStampaClick(); });
    Collega(btnChiudi, &QPushButton::clicked, this, [this] { btnChiudiClick(); });
    Collega(lstRecords, &QListWidget::itemDoubleClicked, this, [this] { lstRecordsDblClick(); });
}

QString& ElencoArticoli::UltimaRicerca()
{
    // One memory per kind of list, shared by all its openings.
    static QHash<QString, QString> ultime;
    return ultime[objectName()];
}

void ElencoArticoli::FormShow()
{
    UltimaRicerca().clear();
    txtTrova->clear();
    Inizia();
    std::vector<VoceElenco> voci;
    bool completo = true;
    try {
        FileArchivio file = ApriArchivio(kFileMagazzino, SchedaArticolo());
        lstRecords->clear();
        file.PerOgniScheda([&](int numero, const char* record) {
            if (const auto riga = Riga(Scheda(SchedaArticolo(), record)))
                voci.push_back({*riga, numero});
            return true;
        });
    } catch (const std::exception&) {
        // The lines read before the failure stay listed.
        completo = false;
    }
    RiempiElenco(lstRecords, std::move(voci));
    Concludi(completo);
    txtTrova->setFocus();
}

void ElencoArticoli::FormClose() { lstRecords->clear(); }

void ElencoArticoli::btnTrovaClick() { TrovaSuccessivo(lstRecords, txtTrova->text(), UltimaRicerca()); }

void ElencoArticoli::btnStampaClick()
{
    StampaElenco(this, TitoloStampa(), RigheElenco(lstRecords));
}

void ElencoArticoli::lstRecordsDblClick()
{
    // The line keeps the number of its record, so the article chosen is the one loaded.
    if (const int numero = NumeroScelto(lstRecords)) {
        try {
            FileArchivio file = ApriArchivio(kFileMagazzino, SchedaArticolo());
            frmMagazzino->CaricaScheda(file.Leggi(numero), numero);
        } catch (const std::exception&) {
            // A failed load-back ends the list without a message.
        }
    }
    Close();
}

void ElencoArticoli::btnChiudiClick() { Close(); }
