#pragma once
// The catalogue windows driven as the user drives them, for any family of the table.
#include "Programma.h"
#include "Schede.h"

#include "catalogue/Catalogo.h"
#include "catalogue/SchedaCatalogo.h"
#include "common/Registro.h"
#include "platform/Controlli.h"

#include <QBuffer>
#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>

using CampiCatalogo = std::map<std::string, QByteArray>;

class BancoCatalogo : public Programma {
protected:
    // Opens the family's window from the main window through the catalogue menu.
    void Apri(const FamigliaCatalogo& famiglia)
    {
        m_famiglia = &famiglia;
        Accedi();
        Clic(Controllo<Immagine>(frmAvvio, "imgCatalogo"));
        Clic(Controllo<Immagine>(CercaIstanza("frmMenuCatalogo"), ("btn" + famiglia.Nome()).toLatin1().constData()));
        m_finestra = Istanza<TfrmCatalogo>(famiglia.Istanza());
        QApplication::setActiveWindow(m_finestra);
    }

    TfrmCatalogo* W() { return m_finestra; }
    const FamigliaCatalogo& F() { return *m_famiglia; }
    QLineEdit* Campo(const char* nome) { return Controllo<QLineEdit>(m_finestra, nome); }
    QCheckBox* Offerta() { return Controllo<QCheckBox>(m_finestra, "chkOfferta"); }
    QString Posizione() { return m_finestra->lblPosizione->text(); }
    void Comando(const char* nome) { Clic(Controllo<Immagine>(m_finestra, nome)); }
    QImage Foto() { return m_finestra->imgFoto->Bitmap(); }

    QString FileArchivio() { return Percorso(F().Archivio()); }
    QString FileFoto(int n) { return Percorso("Catalogo/" + F().FileFoto(QString::number(n))); }
    void Archivio(const std::vector<CampiCatalogo>& schede)
    {
        QByteArray tutto;
        for (const CampiCatalogo& s : schede)
            tutto += RecordAtteso(SchedaCatalogo(), s);
        ScriviFile(FileArchivio(), tutto);
    }
    QByteArray Record(int n) { return LeggiFile(FileArchivio()).mid((n - 1) * 3486, 3486); }
    qint64 Schede() { return QFileInfo(FileArchivio()).size() / 3486; }

    // A photo file of the record, as a real JPEG (or any format) of the given size and colour.
    static QByteArray Immagine_(QSize dimensione, QColor colore, const char* formato = "JPG")
    {
        QImage bitmap(dimensione, QImage::Format_RGB32);
        bitmap.fill(colore);
        QByteArray dati;
        QBuffer b(&dati);
        b.open(QIODevice::WriteOnly);
        bitmap.save(&b, formato);
        return dati;
    }
    void ScriviFoto(int n, const QByteArray& dati)
    {
        QDir(m_cartella.path()).mkpath("Catalogo");
        ScriviFile(FileFoto(n), dati);
    }

    TfrmCatalogo* m_finestra = nullptr;
    const FamigliaCatalogo* m_famiglia = nullptr;
};

// The families the window tests run on: the first, one in the middle and the last.
inline const FamigliaCatalogo& Famiglia(const char* chiave)
{
    for (const FamigliaCatalogo& f : kFamiglie)
        if (f.Chiave() == QLatin1String(chiave))
            return f;
    throw std::out_of_range(chiave);
}
