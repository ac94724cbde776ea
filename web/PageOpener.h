#pragma once

#include "PageCatalogue.h"

namespace kavo {

class Platform;

// The one way a page reaches the browser. It hands the address over and
// returns at once; a page nobody opened is logged under kavo.web and
// otherwise ignored, as the user can simply click again.
class PageOpener final
{
public:
    explicit PageOpener(Platform &platform);

    void open(Page page) const;
    void openAddress(const QString &address) const;

private:
    Platform &m_platform;
};

}  // namespace kavo
