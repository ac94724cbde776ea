#include "PageCatalogue.h"

#include "resources/Product.h"

namespace kavo::PageCatalogue {

namespace {

QString http(const QString &host, const char *path = "")
{
    return QStringLiteral("http://") + host + QLatin1String(path);
}

QString helpHost()
{
    return QStringLiteral("help.") + forumDomain();
}

}  // namespace

QString forumDomain()
{
    return product::forumDomain();
}

QString forumWwwHost()
{
    return QStringLiteral("www.") + forumDomain();
}

QString productHost()
{
    // For example, executable name kavo and domain kavolab.example give kavo.kavolab.example.
    return product::executableName() + QLatin1Char('.') + forumDomain();
}

QString referAFriendPage()
{
    return http(forumWwwHost(), "/kavolab-refer-a-friend.php");
}

QString productHomePage()
{
    return http(productHost(), "/");
}

QString address(Page page)
{
    switch (page) {
    case Page::ForumHome:
        return http(forumDomain());  // the bare host: no path, no trailing slash
    case Page::SoftwareLibrary:
        return http(forumWwwHost(), "/tessaline");
    case Page::Donation:
        return http(helpHost(), "/donate.html");
    case Page::OnlineHelp:
        return http(productHost(), "/kavo-free-numerology-divination-help.html");
    case Page::FullyBranded:
        return http(helpHost(), "/fully-branded.html");
    case Page::CoBrand:
        return http(helpHost(), "/co-brand.html");
    case Page::Download:
        return http(productHost(), "/download-kavo-free-numerology-divination.html");
    }
    // Every enumerator returns above, so this is reached only for a value outside the enum;
    // without a default label, compilers can warn when a new Page has no case here.
    Q_UNREACHABLE();
}

}  // namespace kavo::PageCatalogue
