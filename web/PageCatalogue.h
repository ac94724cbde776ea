#pragma once

#include <QString>

namespace kavo {

// The fixed pages the app can open, named by their role.
enum class Page {
    ForumHome,
    SoftwareLibrary,
    Donation,
    OnlineHelp,
    FullyBranded,
    CoBrand,
    Download,
};

// Every address the app can open, built from the one forum domain chosen
// when the app is configured (-DKAVO_FORUM_DOMAIN=...). The default lies
// under the reserved .example domain, so an unconfigured build can never
// send what people type into the refer-a-friend form to a stranger's host.
namespace PageCatalogue {

QString address(Page page);

QString forumDomain();       // the bare domain, e.g. kavolab.example
QString forumWwwHost();      // www. and the domain
QString productHost();       // the product's own sub-domain
QString referAFriendPage();  // where the refer-a-friend request goes
QString productHomePage();   // the product site's root, sent with the request

}  // namespace PageCatalogue
}  // namespace kavo
