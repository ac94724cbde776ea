#pragma once

#include <QLocale>
#include <QTranslator>

#include <memory>

namespace kavo {

// The app in the user's language, for as long as this object lives: its
// own catalogue for `locale`, compiled into it, and Qt's (for the buttons
// and dialogs Qt draws), installed with Qt. Where the app has no catalogue
// for the language, it stays in English, its source language.
class Translations final
{
public:
    explicit Translations(const QLocale &locale);
    ~Translations();
    Q_DISABLE_COPY_MOVE(Translations)

private:
    std::unique_ptr<QTranslator> m_app;
    std::unique_ptr<QTranslator> m_qt;
};

}  // namespace kavo
