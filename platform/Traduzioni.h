#pragma once
// Qt's own texts (the standard buttons of message boxes, file choosers and print dialogs)
// in the desktop's language: an Italian desktop reads "Sì", "No" and "Annulla".
#include <QLocale>
#include <QTranslator>

#include <memory>

// Loads Qt's translations for `lingua` from Qt's translations folder and installs them in the
// application, until the returned translator is destroyed. Nothing when Qt has no translation
// for that language (or the translations are not installed): the texts stay in English.
std::unique_ptr<QTranslator> InstallaTraduzioniQt(const QLocale& lingua = QLocale::system());
