/*
 * Builds the program's shared look: faces by enum, caption sizing, window titles, text colour, the
 * panel background, chessboard-coloured tile buttons, picture paths and the Applica/Annulla button
 * pair. Each widget helper creates its control with the given parent and returns it, taking
 * colours and faces from the header's constants.
 */
#include "common/Aspetto.h"

#include "platform/Controlli.h"

#include <QFontMetrics>
#include <QPushButton>

namespace Aspetto {

QFont Carattere(int punti, bool grassetto, Faccia faccia)
{
    // The list is indexed by Faccia, so its order must follow the order of the enum.
    static const char* const nomi[] = {"Verdana", "Tahoma", "Arial", "Courier New", "DejaVu Sans"};
    QFont f(QString::fromLatin1(nomi[int(faccia)]), punti, grassetto ? QFont::Bold : QFont::Normal);
    // The monospace hint lets Qt pick a fixed-pitch face when Courier New is not installed.
    if (faccia == Faccia::CourierNew)
        f.setStyleHint(QFont::Monospace);
    return f;
}

QFont CarattereDidascalia(QFont carattere, const QString& testo, int larghezza, int minimo)
{
    // Six pixels each side, a little more than a push button keeps.
    constexpr int kMargini = 12;
    // The size drops one point at a time. A caption 140 pixels wide in a 145-pixel button (140 +
    // 12 > 145) goes from 12 to 11 points, and so on, until it fits or reaches minimo.
    while (QFontMetrics(carattere).horizontalAdvance(testo) + kMargini > larghezza && carattere.pointSize() > minimo)
        carattere.setPointSize(carattere.pointSize() - 1);
    return carattere;
}

QString TitoloFinestra(const QString& resto) { return QLatin1Char(' ') + kNomeProgramma + QStringLiteral(" - ") + resto; }

void ColoreTesto(QWidget* controllo, const QColor& colore)
{
    controllo->setStyleSheet(QStringLiteral("color: ") + colore.name());
}

Rettangolo* SfondoPannello(QWidget* pannello, const QRect& r)
{
    return new Rettangolo(pannello, QStringLiteral("shpSfondo"), r, kSfondoBasso, kIntestazione, 2);
}

Immagine* PulsanteDidascalia(QWidget* genitore, const QString& nome, const QString& testo, const QRect& r, int riga,
                             int colonna)
{
    // Buttons at (0,0) and (1,1) are orange, and buttons at (0,1) and (1,0) are blue.
    const bool arancio = (riga + colonna) % 2 == 0;
    auto* pulsante =
        new Immagine(genitore, nome, ImmagineProgramma(arancio ? "didascalia_arancio" : "didascalia_blu"), r);
    pulsante->ImpostaDidascalia(testo, Carattere(12, true, Faccia::DejaVuSans));
    pulsante->RendiCliccabile();
    return pulsante;
}

QString ImmagineComune(const char* nome) { return QStringLiteral(":/common/immagini/") + QLatin1String(nome) + ".svg"; }

QString ImmagineProgramma(const char* nome)
{
    return QStringLiteral(":/shell/immagini/") + QLatin1String(nome) + ".svg";
}

std::pair<QPushButton*, QPushButton*> ApplicaAnnulla(QWidget* genitore, const QRect& riga, int spazio, int punti)
{
    // A 300-pixel row with spazio 10 gives two 145-pixel buttons at x and x + 155. With an odd
    // remainder, the last pixel is left empty.
    const int larghezza = (riga.width() - spazio) / 2;
    return ApplicaAnnulla(genitore, {QRect(riga.x(), riga.y(), larghezza, riga.height()),
                                     QRect(riga.x() + larghezza + spazio, riga.y(), larghezza, riga.height()), punti});
}

std::pair<QPushButton*, QPushButton*> ApplicaAnnulla(QWidget* genitore, const PulsantiApplicaAnnulla& p)
{
    return {CreaPulsante(genitore, p.nomeApplica, QStringLiteral("Applica e chiudi"), p.applica, p.punti),
            CreaPulsante(genitore, p.nomeAnnulla, QStringLiteral("Annulla"), p.annulla, p.punti)};
}

}  // namespace Aspetto
