#pragma once

#include "Translations.h"

#include "ui/FontDatabasePreload.h"

namespace kavo {

// What every start does once QApplication exists and before its first
// window, for as long as it runs: the font database filled beside the
// rest, the user's language, the app's style (unless the user chose one,
// with -style or QT_STYLE_OVERRIDE), its icon, accessibility and names. The start-up benchmark's look-alike does the
// same through this class, so that the two cannot drift apart.
class StartUp final
{
public:
    enum class Style { App, ChosenByUser };

    explicit StartUp(Style style);
    Q_DISABLE_COPY_MOVE(StartUp)

private:
    const FontDatabasePreload m_fontDatabase;
    const Translations m_translations;
};

}  // namespace kavo
