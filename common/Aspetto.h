#pragma once
// The program's look in one place: the palette, the faces the windows are drawn with, the
// window-title prefix and the shared pictures. A window names what it wants from here and
// never spells a colour, a face or the program's name again.
#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

#include <utility>

class QPushButton;
class QWidget;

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
// A grid's header and the light blue of list panels.
inline const QColor kIntestazione(0x9C, 0xC8, 0xEA);

// The catalogues: the hint band at the foot of a record window and the box of the offer flag.
inline const QColor kBandaSuggerimenti(0x30, 0x30, 0xDD);
inline const QColor kOfferta(0x20, 0xDE, 0x20);
// Light blue strips and frames of the catalogue windows.
inline const QColor kStriscia(0xDD, 0xEB, 0xF7);

enum class Faccia { Verdana, Tahoma, Arial, CourierNew };

// A face of the program at a size in points.
QFont Carattere(int punti, bool grassetto = false, Faccia faccia = Faccia::Verdana);

// The caption of a window: " Borvale Negozio 3.0 - " and what follows.
QString TitoloFinestra(const QString& resto);
inline const QString kNomeProgramma = QStringLiteral("Borvale Negozio 3.0");

// A picture of the shared set (":/common/immagini/<nome>.svg").
QString ImmagineComune(const char* nome);

// The "Applica e chiudi" and "Annulla" buttons of a settings dialog, side by side in `riga`
// (the first takes the left part, the second the right one, `spazio` pixels between them).
std::pair<QPushButton*, QPushButton*> ApplicaAnnulla(QWidget* genitore, const QRect& riga, int spazio = 10,
                                                     int punti = 0);

}  // namespace Aspetto
