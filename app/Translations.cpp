#include "Translations.h"

#include <QCoreApplication>
#include <QLoggingCategory>

namespace kavo {

namespace {

Q_LOGGING_CATEGORY(lcTranslations, "kavo.translations", QtWarningMsg)

const QString catalogues = QStringLiteral(":/i18n");

// The catalogue `name`_<language> that best fits the user's languages, in
// their order of preference, installed; null where none fits.
std::unique_ptr<QTranslator> installed(const QLocale &locale, const QString &name)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(locale, name, QStringLiteral("_"), catalogues))
        return nullptr;
    if (!QCoreApplication::installTranslator(translator.get())) {
        qCWarning(lcTranslations) << "catalogue not installed:" << translator->filePath();
        return nullptr;
    }
    return translator;
}

}  // namespace

Translations::Translations(const QLocale &locale)
    : m_app(installed(locale, QStringLiteral("kavo")))
{
    // Qt's own words only beside the app's: a dialog half in the user's
    // language and half in English reads worse than one in English.
    if (m_app)
        m_qt = installed(locale, QStringLiteral("qtbase"));
}

Translations::~Translations()
{
    if (m_qt)
        QCoreApplication::removeTranslator(m_qt.get());
    if (m_app)
        QCoreApplication::removeTranslator(m_app.get());
}

}  // namespace kavo
