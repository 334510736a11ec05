// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/shell/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

#include "gui/common/CoreText.h"

// The translations are compiled into a static library: its resources are
// registered by hand.
static void LoadTranslationResources() { Q_INIT_RESOURCE(tavlora_translations); }

QLocale InstallTranslations(QCoreApplication& app, const QLocale& locale)
{
    LoadTranslationResources();
    QLocale::setDefault(locale);
    // Each area of the program has its own file; Qt's come from its install.
    // Matched by hand: a name filter would load the regular expression library.
    QStringList areas;
    for (const QString& file : QDir(QStringLiteral(":/i18n")).entryList(QDir::Files))
        if (file.startsWith(QLatin1String("tavlora_")) && file.endsWith(QLatin1String(".qm")))
            areas << file.section(QLatin1Char('_'), 1, 1);
    areas.removeDuplicates();
    bool translated = false;
    for (const QString& area : areas) {
        auto* t = new QTranslator(&app);
        if (t->load(locale, QStringLiteral("tavlora_") + area, QStringLiteral("_"), QStringLiteral(":/i18n"))) {
            QCoreApplication::installTranslator(t);
            translated = true;
        } else {
            delete t;
        }
    }
    SetCoreTextsInSourceLanguage(!translated);
    auto* qt = new QTranslator(&app);
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    return locale;
}
