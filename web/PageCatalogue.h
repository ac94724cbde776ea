#pragma once

#include <QString>

// Every address the app can open, built from the one forum domain chosen
// when the app is configured (-DKAVO_FORUM_DOMAIN=...). The default lies
// under the reserved .example domain, so an unconfigured build can never
// send what people type into the refer-a-friend form to a stranger's host.
namespace kavo::catalogue {

QString forumDomain();       // the bare domain, e.g. kavolab.example
QString forumWwwHost();      // www. + the domain
QString productHost();       // the product's own sub-domain

QString forumHomePage();
QString softwareLibraryPage();
QString donationPage();
QString onlineHelpPage();
QString fullyBrandedPage();
QString coBrandPage();
QString downloadPage();
QString referAFriendPage();
QString productHomePage();

}  // namespace kavo::catalogue
