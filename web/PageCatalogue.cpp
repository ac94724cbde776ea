#include "PageCatalogue.h"

namespace kavo::catalogue {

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
    return QStringLiteral(KAVO_FORUM_DOMAIN);
}

QString forumWwwHost()
{
    return QStringLiteral("www.") + forumDomain();
}

QString productHost()
{
    return QStringLiteral("kavo-zizurizedu-vezidozido.") + forumDomain();
}

QString forumHomePage() { return http(forumDomain()); }
QString softwareLibraryPage() { return http(forumWwwHost(), "/tessaline"); }
QString referAFriendPage() { return http(forumWwwHost(), "/kavolab-refer-a-friend.php"); }
QString donationPage() { return http(helpHost(), "/donate.html"); }
QString fullyBrandedPage() { return http(helpHost(), "/fully-branded.html"); }
QString coBrandPage() { return http(helpHost(), "/co-brand.html"); }
QString onlineHelpPage() { return http(productHost(), "/kavo-free-numerology-divination-help.html"); }
QString downloadPage() { return http(productHost(), "/download-kavo-free-numerology-divination.html"); }
QString productHomePage() { return http(productHost(), "/"); }

}  // namespace kavo::catalogue
