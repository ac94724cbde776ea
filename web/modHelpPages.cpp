/*
 * Opens each fixed help or product page by taking its address from catalogue and handing it to the
 * platform's browser call. The one-line openers differ only in which address they pass.
 */
#include "modHelpPages.h"

#include "PageCatalogue.h"
#include "Platform.h"

namespace kavo::modHelp {

void OpenWebPage(const QString &address)
{
    platform().openAddress(address);
}

void OpenForumHomePage() { OpenWebPage(catalogue::forumHomePage()); }
void OpenSoftwareLibraryPage() { OpenWebPage(catalogue::softwareLibraryPage()); }
void OpenDonationPage() { OpenWebPage(catalogue::donationPage()); }
void OpenOnlineHelpPage() { OpenWebPage(catalogue::onlineHelpPage()); }
void OpenFullyBrandedPage() { OpenWebPage(catalogue::fullyBrandedPage()); }
void OpenCoBrandPage() { OpenWebPage(catalogue::coBrandPage()); }
void OpenDownloadPage() { OpenWebPage(catalogue::downloadPage()); }

}  // namespace kavo::modHelp
