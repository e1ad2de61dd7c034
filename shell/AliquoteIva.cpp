/*
 * Keeps three VAT rates in the "Aliquote IVA" section of an ini file in the data folder, with
 * built-in defaults, and provides a modal dialog to edit them. LeggiAliquoteIva is the reader:
 * each missing, blank or "0,00" entry comes back as its default. The dialog is built with the
 * defaults, reloads the saved rates each time it is shown, and on Apply writes all three in one
 * call before closing.
 */
#include "shell/AliquoteIva.h"

#include "common/Aspetto.h"
#include "common/Convenzioni.h"
#include "common/Testo.h"
#include "platform/Cartella.h"
#include "platform/Controlli.h"
#include "platform/ErroreFile.h"
#include "platform/FileIni.h"
#include "shell/Numerazione.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <tuple>

namespace {

const QString kFile = QStringLiteral("Lunaria_Fisco.ini");
const QString kSezione = QStringLiteral("Aliquote IVA");

struct Aliquota {
    const char* chiave;
    const char* predefinita;
};
// Rates are kept as text with a comma decimal, as the dialog shows them. Entry i pairs the ini key
// with the default of rate i.
constexpr std::array<Aliquota, 3> kAliquote{{
    {"Aliquota 1", "22,00"},
    {"Aliquota 2", "10,00"},
    {"Aliquota 3", "5,00"},
}};

AliquoteIva predefinite()
{
    AliquoteIva r;
    for (size_t i = 0; i < r.size(); ++i)
        r[i] = QLatin1String(kAliquote[i].predefinita);
    return r;
}

}  // namespace

// at() throws std::out_of_range for any i outside 0 to 2 instead of reading past the table.
QString AliquotaPredefinita(int i) { return QLatin1String(kAliquote.at(size_t(i)).predefinita); }

AliquoteIva LeggiAliquoteIva()
{
    const FileIni file(PercorsoDati(kFile));
    AliquoteIva r;
    for (size_t i = 0; i < r.size(); ++i) {
        r[i] = file.LeggiStringa(kSezione, QLatin1String(kAliquote[i].chiave), QString());
        const QString t = Taglia(r[i]);
        // The trimmed text is used only for the test, and a value that passes is kept untrimmed.
        // For example, " 0,00 " is replaced by the default, while "4,00 " is kept with its space.
        if (t.isEmpty() || t == QLatin1String("0,00"))
            r[i] = QLatin1String(kAliquote[i].predefinita);
    }
    return r;
}

TfrmAliquoteIva::TfrmAliquoteIva(QWidget* proprietario)
    : DialogoModale(proprietario, QStringLiteral("frmAliquoteIva"), QStringLiteral(" Impostazione aliquote IVA"),
                    QSize(370, 290))
{
    ImpostaFormati();
    ImpostaSfumatura(Aspetto::kSfondoAlto, Aspetto::kSfondoBasso);

    imgIstruzioni = new Immagine(this, QStringLiteral("imgIstruzioni"),
                                 Aspetto::ImmagineProgramma("istruzioni_aliquote"), QRect(20, 12, 330, 90));

    const QFont carattere = Aspetto::Carattere(11, true);
    // These defaults only fill the boxes at construction. FormShow overwrites them with the values
    // read from the file.
    const AliquoteIva iniziali = predefinite();
    std::array<QLineEdit*, 3> edit{};
    for (int i = 0; i < 3; ++i) {
        // Rows start at 116 and are 38 pixels apart, giving 116, 154 and 192, which stays above
        // the buttons at 244.
        const int y = 116 + i * 38;
        auto* numero = new QLabel(QStringLiteral("%1.").arg(i + 1), this);
        numero->setFont(carattere);
        numero->setGeometry(116, y, 24, 28);
        edit[i] = new QLineEdit(iniziali[i], this);
        edit[i]->setObjectName(QStringLiteral("txtIva0%1").arg(i + 1));
        edit[i]->setGeometry(140, y, 80, 28);
        edit[i]->setAlignment(Qt::AlignCenter);
        edit[i]->setFont(carattere);
        auto* percento = new QLabel(QStringLiteral("%"), this);
        percento->setFont(carattere);
        percento->setGeometry(228, y, 24, 28);
    }
    txtIva01 = edit[0];
    txtIva02 = edit[1];
    txtIva03 = edit[2];

    std::tie(btnApplica, btnAnnulla) = Aspetto::ApplicaAnnulla(this, QRect(20, 244, 330, 30));

    // Enter goes round the three rates and never reaches the buttons.
    for (int i = 0; i < 3; ++i) {
        QLineEdit* campo = edit[i];
        // The third box wraps to the first through (i + 1) % 3.
        FiltroImporto(campo, edit[(i + 1) % 3]);
        // Five characters are enough for a rate as large as "99,99".
        LunghezzaMassima(campo, 5);
        // A rate that ends up as "0,00" is written as is, but LeggiAliquoteIva reads it back as
        // its default.
        AllUscita(campo, [campo] { NormalizzaImporto(campo, 2, QStringLiteral("0,00")); });
    }
    Collega(btnApplica, &QPushButton::clicked, this, [this] { btnApplicaClick(); });
    Collega(btnAnnulla, &QPushButton::clicked, this, [this] { btnAnnullaClick(); });
}

void TfrmAliquoteIva::FormShow()
{
    // Centred on the screen, not on the menu that opens it.
    if (QScreen* schermo = screen()) {
        QRect r = frameGeometry();
        r.moveCenter(schermo->availableGeometry().center());
        move(r.topLeft());
    }
    const AliquoteIva aliquote = LeggiAliquoteIva();
    for (size_t i = 0; i < aliquote.size(); ++i)
        campi()[i]->setText(aliquote[i]);
}

void TfrmAliquoteIva::btnApplicaClick()
{
    // The user is asked for three different rates; two equal ones put all three back to the defaults.
    const auto campo = campi();
    const auto uguali = [&](int a, int b) { return Taglia(campo[a]->text()) == Taglia(campo[b]->text()); };
    // Any equal pair resets all three boxes, before saving. Later pairs then compare the defaults,
    // which never match each other. The comparison is on trimmed text.
    for (const auto& [a, b] : {std::pair{0, 1}, std::pair{0, 2}, std::pair{1, 2}}) {
        if (uguali(a, b)) {
            const AliquoteIva d = predefinite();
            for (size_t i = 0; i < d.size(); ++i)
                campo[i]->setText(d[i]);
        }
    }
    try {
        // One write for the three rates: a failure never leaves a mixed set.
        std::vector<std::pair<QString, QString>> valori;
        for (size_t i = 0; i < campo.size(); ++i)
            valori.emplace_back(QLatin1String(kAliquote[i].chiave), Taglia(campo[i]->text()));
        // All three keys are written in one call. The values come from the boxes as they stand,
        // including any reset just made.
        FileIni(PercorsoDati(kFile)).ScriviStringhe(kSezione, valori);
    } catch (const ErroreFile&) {
        // On a file error the dialog stays open with the values still in the boxes, so the user
        // can apply again or cancel.
        AvvisaImpostazioniNonSalvate();
        return;
    }
    Close();
}

void TfrmAliquoteIva::btnAnnullaClick() { Close(); }
