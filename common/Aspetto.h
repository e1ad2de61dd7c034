#pragma once
// The program's look in one place: the palette, the faces the windows are drawn with, the
// window-title prefix and the shared pictures. A window names what it wants from here and
// never spells a colour, a face or the program's name again.
#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

#include <utility>

class Immagine;
class QPushButton;
class QWidget;
class Rettangolo;

namespace Aspetto {

// The gradient behind every window: steel blue at the top, white at the bottom.
inline const QColor kSfondoAlto(0x46, 0x82, 0xB4);
inline const QColor kSfondoBasso(Qt::white);
// The darker blue of the main window and the menus.
inline const QColor kSfondoMenu(0x42, 0x7A, 0xA8);
// Record-window sections: fill and border.
inline const QColor kSezione(0xE6, 0xE9, 0xEE);
inline const QColor kBordoSezione(0xB8, 0xC4, 0xD0);
// The status line under a window's fields.
inline const QColor kTestoStato(0x00, 0x00, 0x8B);
// A grid's header and the light blue of list panels, also the border of a window's panel.
inline const QColor kIntestazione(0x9C, 0xC8, 0xEA);
// Text that must catch the eye: list instructions, titles, totals to be read.
inline const QColor kTestoRisalto(0xDC, 0x14, 0x3C);
// "Attendere..." lines and counts of what a search found.
inline const QColor kTestoAttesa(0x00, 0x8B, 0x8B);
// The value of the inventory.
inline const QColor kTestoValore(0x80, 0x00, 0x00);
// Figures a document works out itself (row amounts, totals) and its row numbers.
inline const QColor kTestoCalcolato(0xA5, 0x2A, 0x2A);
// Text on a dark bar.
inline const QColor kTestoChiaro(Qt::white);
// A field the user cannot type in: grey text on a grey ground.
inline const QColor kTestoSpento(0x69, 0x69, 0x69);
inline const QColor kFondoSpento(0xF0, 0xF0, 0xF0);
// Fields: the ground at rest, the border, and the yellow of the field being typed in.
inline const QColor kFondoCampo(0xF0, 0xF8, 0xFF);
inline const QColor kBordoCampo(0x87, 0xCE, 0xEB);
inline const QColor kEvidenza(Qt::yellow);
// The export windows: the frame round their commands and the hint bar under the grid.
inline const QColor kBordoComandi(0xB0, 0xC4, 0xDE);
inline const QColor kBarraSuggerimenti(0x6A, 0x5A, 0xCD);
// The help window: its gradient's foot and the frame of its title.
inline const QColor kSfondoGuida(0xBF, 0xD8, 0xEF);
inline const QColor kBordoTitoloGuida(0xF5, 0xDE, 0xB3);
// The information window: the veil behind its text and the frame of its title.
inline const QColor kVelo(0xFF, 0xFF, 0xFF, 200);
inline const QColor kBordoTitoloInfo(0x84, 0xAD, 0xD0);
// The splash window's gradient foot.
inline const QColor kSfondoSplash(0x35, 0x25, 0x25);

// The catalogues: the hint band at the foot of a record window and the box of the offer flag.
inline const QColor kBandaSuggerimenti(0x30, 0x30, 0xDD);
inline const QColor kOfferta(0x20, 0xDE, 0x20);
// Light blue strips and frames of the catalogue windows.
inline const QColor kStriscia(0xDD, 0xEB, 0xF7);
// The transport document: the boxes of the row amounts and of the totals.
inline const QColor kFondoImporto(0xFD, 0xF1, 0xDA);
inline const QColor kFondoTotale(0xDF, 0xE8, 0xE9);

enum class Faccia { Verdana, Tahoma, Arial, CourierNew, DejaVuSans };

// A face of the program at a size in points.
QFont Carattere(int punti, bool grassetto = false, Faccia faccia = Faccia::Verdana);

// The face of a picture button's caption: `carattere`, a point smaller at a time down to
// `minimo`, while the caption and a button's margins are wider than `larghezza`.
QFont CarattereDidascalia(QFont carattere, const QString& testo, int larghezza, int minimo);

// The caption of a window: " Borvale Negozio 3.0 - " and what follows.
QString TitoloFinestra(const QString& resto);
inline const QString kNomeProgramma = QStringLiteral("Borvale Negozio 3.0");

// Text of a control drawn in `colore` (the colour becomes its whole style sheet).
void ColoreTesto(QWidget* controllo, const QColor& colore);

// The white panel with a light-blue border that fills a full-screen window.
Rettangolo* SfondoPannello(QWidget* pannello, const QRect& r = QRect(4, 4, 986, 684));

// A caption button of a menu of tiles, clickable; orange and blue alternate like a
// chessboard, orange first, by the button's row and column.
Immagine* PulsanteDidascalia(QWidget* genitore, const QString& nome, const QString& testo, const QRect& r, int riga,
                             int colonna);

// A picture of the shared set (":/common/immagini/<nome>.svg").
QString ImmagineComune(const char* nome);
// A picture of the set kept with the main window (":/shell/immagini/<nome>.svg"): tiles,
// icons of the exits, help, links and the eraser.
QString ImmagineProgramma(const char* nome);

// The "Applica e chiudi" and "Annulla" buttons of a settings dialog, side by side in `riga`
// (the first takes the left part, the second the right one, `spazio` pixels between them).
std::pair<QPushButton*, QPushButton*> ApplicaAnnulla(QWidget* genitore, const QRect& riga, int spazio = 10,
                                                     int punti = 0);

// The same pair placed button by button, for dialogs whose two buttons differ in width or
// whose buttons the program names otherwise.
struct PulsantiApplicaAnnulla {
    QRect applica, annulla;
    int punti = 0;
    QString nomeApplica = QStringLiteral("btnApplica");
    QString nomeAnnulla = QStringLiteral("btnAnnulla");
};
std::pair<QPushButton*, QPushButton*> ApplicaAnnulla(QWidget* genitore, const PulsantiApplicaAnnulla& p);

}  // namespace Aspetto
