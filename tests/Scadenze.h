#pragma once
// The schedule opened as the user opens it, with the clock fixed and entries written by hand.
#include "Programma.h"
#include "Schede.h"

#include "platform/ComboEdit.h"
#include "platform/Controlli.h"
#include "schedule/Scadenzario.h"
#include "schedule/SchedaScadenza.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

class Scadenze : public Programma {
protected:
    void SetUp() override
    {
        Programma::SetUp();
        seam::FissaOrologio(QDateTime(QDate(2025, 3, 10), QTime(9, 15)));
        Accedi();
    }

    void MostraScadenzario()
    {
        Clic(Controllo<Immagine>(frmAvvio, "imgScadenzario"));
        QApplication::setActiveWindow(frmScadenzario);
    }

    void ApriAnno(const QString& anno)
    {
        frmScadenzario->txtAnno->setText(anno);
        Clic(frmScadenzario->btnApri);
    }

    // An entry with the fields a test names; date and warning days made consistent.
    static QByteArray Voce(const QString& data, const QByteArray& avviso,
                           std::map<std::string, QByteArray> altri = {})
    {
        altri.emplace("GiorniAvviso", avviso);
        return RecordDatato(SchedaScadenza(), data, altri);
    }
    void Archivio(const QString& anno, const QList<QByteArray>& voci)
    {
        ScriviFile(Percorso(anno + ".sca"), voci.join());
    }
    QByteArray Record(const QString& anno, int n) { return LeggiFile(Percorso(anno + ".sca")).mid((n - 1) * 1368, 1368); }

    void Comando(const char* nome) { Clic(Controllo<Immagine>(frmScadenzario, nome)); }
    QString Posizione() { return frmScadenzario->lblPosizione->text(); }
};
