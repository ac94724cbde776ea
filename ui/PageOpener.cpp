#include "PageOpener.h"

#include "WebLog.h"

#include <QDesktopServices>
#include <QUrl>

namespace kavo::PageOpener {

void open(Page page)
{
    openAddress(PageCatalogue::address(page));
}

void openAddress(const QString &address)
{
    // Full Unicode all the way to the browser: nothing typed is lost. Only
    // the page is named in the log: a refer-a-friend request carries the
    // names and addresses the user typed.
    if (!QDesktopServices::openUrl(QUrl(address, QUrl::TolerantMode)))
        qCDebug(lcWeb) << "no browser took" << address.section(QLatin1Char('?'), 0, 0);
}

}  // namespace kavo::PageOpener
