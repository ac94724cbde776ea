#pragma once

#include <QStringList>

class QWidget;

namespace kavo::testing {

// Every caption in `window` that its control cannot show in full: labels
// (wrapped ones by the height they need), push buttons and group titles,
// each as "window/control: what it lacks".
QStringList captionsThatDoNotFit(QWidget *window);

// The languages the app speaks: English, its source, then each one whose
// catalogue is compiled in (":/i18n/kavo_<language>.qm"), as locale names.
QStringList languages();

}  // namespace kavo::testing
