/*
 * Looks for the qtbase translation file matching the locale in Qt's translations folder and
 * installs it. Either a failed load or a failed install returns nullptr, and the translator is
 * then destroyed.
 */
#include "platform/Traduzioni.h"

#include <QCoreApplication>
#include <QLibraryInfo>

std::unique_ptr<QTranslator> InstallaTraduzioniQt(const QLocale& lingua)
{
    auto traduttore = std::make_unique<QTranslator>();
    if (!traduttore->load(lingua, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(traduttore.get()))
        return nullptr;
    return traduttore;
}
