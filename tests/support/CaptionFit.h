#pragma once

#include <QStringList>

class QWidget;

namespace kavo::testing {

// Every caption in `window` that its control cannot show in full: labels
// (wrapped ones by the height they need), push buttons and group titles,
// each as "window/control: what it lacks".
QStringList captionsThatDoNotFit(QWidget *window);

}  // namespace kavo::testing
