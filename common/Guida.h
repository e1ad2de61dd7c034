#pragma once
#include "platform/Finestre.h"

#include <QStringList>

class Collegamento;
class Immagine;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// A help topic: a title and its paragraphs, kept by the window it explains.
struct ArgomentoGuida {
    QString titolo;
    QStringList paragrafi;

    // The paragraphs one empty line apart.
    QString Testo() const { return paragrafi.join(QStringLiteral("\r\n\r\n")); }
};

// Opens the help window over `proprietario` with a topic.
void MostraGuida(QWidget* proprietario, const ArgomentoGuida& argomento);

class TfrmGuida : public DialogoModale {
    Q_OBJECT
public:
    explicit TfrmGuida(QWidget* proprietario);

    QLabel* lblTitolo;
    QPlainTextEdit* txtGuida;
    Immagine* imgPDF;
    Collegamento* lnkWeb;
    QPushButton* btnChiudi;

    // The text as stored, with its CR LF pairs; the memo shows each pair as one line break.
    void ImpostaTesto(const QString& testo);

    void btnChiudiClick();
    void lnkWebClick();
};
