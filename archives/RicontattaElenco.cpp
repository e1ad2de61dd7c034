#include "archives/RicontattaElenco.h"

#include "common/Convenzioni.h"
#include "common/FinestraRicerca.h"
#include "common/Stampe.h"
#include "common/Testo.h"

#include "platform/Controlli.h"

#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>

ElencoRicontatti::ElencoRicontatti(QWidget* proprietario, const QString& nome, const QString& titolo,
                                   const QString& file, const TracciatoScheda& tracciato, const QString& titoloStampa)
    : DialogoModale(proprietario, nome, titolo, QSize(862, 560)), m_file(file), m_tracciato(tracciato),
      m_titoloStampa(titoloStampa)
{
    ImpostaFormati();
    ImpostaSfumatura(QColor(0x46, 0x82, 0xB4), Qt::white);
    const QFont grassetto(QStringLiteral("Verdana"), 12, QFont::Bold);

    panContainer = new QWidget(this);
    panContainer->setObjectName(QStringLiteral("panContainer"));
    panContainer->setGeometry(0, 0, 862, 560);
    txtTrova = new QLineEdit(panContainer);
    txtTrova->setObjectName(QStringLiteral("txtTrova"));
    txtTrova->setFont(grassetto);
    txtTrova->setGeometry(20, 16, 320, 30);
    btnTrova = CreaPulsante(panContainer, "btnTrova", QStringLiteral("Trova"), QRect(350, 14, 110, 34), 11);
    lstRecords = CreaElencoRisultati(panContainer, QRect(20, 58, 822, 420));
    lblRigo03 = new QLabel(QStringLiteral("Fare doppio clic su una voce in elenco per richiamare la scheda"),
                           panContainer);
    lblRigo03->setObjectName(QStringLiteral("lblRigo03"));
    lblRigo03->setGeometry(20, 484, 822, 22);
    lblRigo03->setAlignment(Qt::AlignCenter);
    lblRigo03->setFont(grassetto);
    lblRigo03->setStyleSheet(QStringLiteral("color: #DC143C"));
    btnStampa = CreaPulsante(panContainer, "btnStampa", QStringLiteral("Stampa"), QRect(560, 514, 130, 34), 11);
    btnChiudi = CreaPulsante(panContainer, "btnChiudi", QStringLiteral("Chiudi"), QRect(700, 514, 130, 34), 11);
    CatenaInvio(txtTrova, btnTrova);

    Collega(btnTrova, &QPushButton::clicked, this, [this] { btnTrovaClick(); });
    Collega(btnStampa, &QPushButton::clicked, this, [this] { btnStampaClick(); });
    Collega(lstRecords, &QListWidget::itemDoubleClicked, this, [this] { lstRecordsDblClick(); });
    Collega(btnChiudi, &QPushButton::clicked, this, [this] { btnChiudiClick(); });
}

QString& ElencoRicontatti::UltimaRicerca()
{
    // One memory per kind of list window, shared by all its openings.
    static QHash<QString, QString> ultime;
    return ultime[objectName()];
}

void ElencoRicontatti::FormShow()
{
    UltimaRicerca().clear();
    lstRecords->setCurrentRow(0);
    txtTrova->clear();
    std::vector<VoceElenco> voci;
    try {
        FileArchivio file = ApriArchivio(m_file, m_tracciato);
        lstRecords->clear();
        const int flag = m_tracciato.Indice("Ricontatta");
        file.PerOgniScheda([&](int numero, const char* record) {
            if (LeggiCampo(m_tracciato, record, flag) == QStringLiteral("Sì"))
                voci.push_back({RigaElenco(Scheda(m_tracciato, record)), numero});
            return true;
        });
    } catch (const std::exception&) {
        // Not reported: the list shows the records read before the failure.
    }
    RiempiElenco(lstRecords, std::move(voci));
    txtTrova->setFocus();
}

void ElencoRicontatti::FormClose() { lstRecords->clear(); }

void ElencoRicontatti::btnTrovaClick() { TrovaSuccessivo(lstRecords, txtTrova->text(), UltimaRicerca()); }

void ElencoRicontatti::btnStampaClick()
{
    StampaElenco(this, m_titoloStampa, RigheElenco(lstRecords));
}

void ElencoRicontatti::lstRecordsDblClick()
{
    // The line keeps its record's number: the record chosen is the one loaded.
    if (const int numero = NumeroScelto(lstRecords)) {
        try {
            FileArchivio file = ApriArchivio(m_file, m_tracciato);
            Consegna(file.Leggi(numero), numero);
        } catch (const std::exception&) {
            // A failed load-back ends the dialog without a message.
        }
    }
    Close();
}

void ElencoRicontatti::btnChiudiClick() { Close(); }
