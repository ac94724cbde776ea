#pragma once

#include "web/PageCatalogue.h"

namespace kavo {

// The one way a page reaches the browser: Qt's desktop services, which
// hand the address to the default browser (or to a URL handler installed
// for its scheme) and return at once. A page nobody opened is logged under
// kavo.web and otherwise ignored, as the user can simply click again.
namespace PageOpener {

void open(Page page);
void openAddress(const QString &address);

}  // namespace PageOpener
}  // namespace kavo
