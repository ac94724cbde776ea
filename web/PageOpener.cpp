#include "PageOpener.h"

#include "platform/Platform.h"
#include "WebLog.h"


namespace kavo {

PageOpener::PageOpener(Platform &platform)
    : m_platform(platform)
{
}

void PageOpener::open(Page page) const
{
    openAddress(PageCatalogue::address(page));
}

void PageOpener::openAddress(const QString &address) const
{
    // Only the page is named in the log: a refer-a-friend request carries
    // the names and addresses the user typed.
    if (!m_platform.openAddress(address))
        qCDebug(lcWeb) << "no browser took" << address.section(QLatin1Char('?'), 0, 0);
}

}  // namespace kavo
