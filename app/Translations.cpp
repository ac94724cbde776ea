#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLoggingCategory>

namespace kavo {

namespace {

Q_LOGGING_CATEGORY(lcTranslations, "kavo.translations", QtWarningMsg)

// The catalogue `name`_<language> that best fits the user's languages, in
// their order of preference, from the first folder that has one,
// installed; null where none fits.
std::unique_ptr<QTranslator> installed(const QLocale &locale, const QString &name, const QStringList &folders)
{
    auto translator = std::make_unique<QTranslator>();
    for (const QString &folder : folders) {
        if (!translator->load(locale, name, QStringLiteral("_"), folder))
            continue;
        if (!QCoreApplication::installTranslator(translator.get())) {
            qCWarning(lcTranslations) << "catalogue not installed:" << translator->filePath();
            return nullptr;
        }
        return translator;
    }
    return nullptr;
}

// The app's catalogues are compiled into it. Qt's are Qt's: where Qt keeps
// them, or, where the program was shipped with Qt's libraries beside it
// (Windows), in "translations" beside the program.
QStringList qtCatalogueFolders()
{
    return {QLibraryInfo::path(QLibraryInfo::TranslationsPath),
            QCoreApplication::applicationDirPath() + QLatin1String("/translations")};
}

}  // namespace

Translations::Translations(const QLocale &locale)
    : m_app(installed(locale, QStringLiteral("kavo"), {QStringLiteral(":/i18n")}))
{
    // Qt's own words only beside the app's: a dialog half in the user's
    // language and half in English reads worse than one in English.
    if (m_app)
        m_qt = installed(locale, QStringLiteral("qtbase"), qtCatalogueFolders());
}

Translations::~Translations()
{
    if (m_qt)
        QCoreApplication::removeTranslator(m_qt.get());
    if (m_app)
        QCoreApplication::removeTranslator(m_app.get());
}

}  // namespace kavo
