#pragma once

#include <QString>

namespace kavo::modHelp {

// Hands one address to the default browser and returns at once. Whether a
// browser opened it is not known and not reported.
void OpenWebPage(const QString &address);

void OpenForumHomePage();
void OpenSoftwareLibraryPage();
void OpenDonationPage();
void OpenOnlineHelpPage();
void OpenFullyBrandedPage();
void OpenCoBrandPage();
void OpenDownloadPage();

}  // namespace kavo::modHelp
