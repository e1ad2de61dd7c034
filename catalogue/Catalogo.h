#pragma once
// One catalogue's record window; the ten catalogues are instances of this class, each
// given its row of the family table.
#include "common/Famiglie.h"
#include "common/FinestraArchivio.h"

#include <array>

class Immagine;
class QCheckBox;
class QLineEdit;
struct ArgomentoGuida;

class TfrmCatalogo : public FinestraArchivio {
    Q_OBJECT
public:
    explicit TfrmCatalogo(const FamigliaCatalogo& famiglia);

    const FamigliaCatalogo& Famiglia() const { return m_famiglia; }

    // The twelve text fields, in the order of the Enter ring.
    std::array<QLineEdit*, 12> txtCampi;
    QLineEdit *txtNome, *txtCategoria, *txtPrezzo;
    QCheckBox* chkOfferta;
    Immagine* imgFoto;     // the item's photo, at full resolution
    Immagine* imgBianco;   // the family's sample picture, never shown
    Immagine *btnCaricaFoto, *btnSalvaFoto, *btnCancFoto, *btnZoomFoto;

    // The photo of the record numbered in lblPosizione, read from or written to the photo folder.
    void LeggiFotoScheda();
    bool ScriviFotoScheda();
    // The sample picture in place of the photo.
    void MostraCampione();
    // The photo file of the record on screen (it may not exist).
    QString PercorsoFoto() const;

    void cmdFileClick() override;
    void cmdTrovaClick() override;
    void cmdEsportaClick() override;
    void cmdGuidaClick() override;
    void cmdDuplicaClick() override;
    void cmdOfferteClick();
    void cmdStampaClick();
    void btnCaricaFotoClick();
    void btnSalvaFotoClick();
    void btnCancFotoClick();
    void btnZoomFotoClick();
    void txtPrezzoExit();

    // The catalogue topic, the same in the menu and in the ten windows.
    static const ArgomentoGuida& Guida();
    // The item's fields: the twelve edits in the order of the Enter ring, then the offer box.
    static const std::vector<Campo>& Campi();

protected:
    void DopoSalvataggio(bool nuova) override;
    void DopoCaricamento() override;
    void DopoPulizia() override;

private:
    void Fotografia(const QImage& bitmap, bool cambiata);

    const FamigliaCatalogo& m_famiglia;
    // The picture on screen is not the one in the record's photo file: load, clear, new, duplicate.
    bool m_fotoCambiata = true;
    // The file last chosen for a photo, offered again by the chooser.
    QString m_ultimaFoto;
};
