/*
 * Runs the start-up from Form_Load, passing each step to carryOn in this order: refuse a second
 * copy, seed the generator, run the update reminder, create and show frmMain, hide this form, then
 * pick which brand label comes forward. Form_Unload hands control to ShutdownApplication. m_main
 * is a QPointer, so CoBrand_Randomize sees null and skips the restack when the main window was
 * never created or has been deleted.
 */
#include "frmStartup.h"

#include "CarryOn.h"
#include "LinkLabel.h"
#include "Platform.h"
#include "Resources.h"
#include "Rounding.h"
#include "Shutdown.h"
#include "UpdateReminder.h"
#include "frmMain.h"

namespace kavo {

frmStartup::frmStartup(QWidget *parent)
    : Form(QStringLiteral("frmStartup"), parent)
{
    setWindowTitle(windowCaption());
}

frmStartup::~frmStartup() = default;

void frmStartup::Form_Load()
{
    carryOn([this] { refuseSecondCopy(); },
            [] { platform().randomize(); },
            [] { modHelp::CheckForUpdateReminder(); },
            [this] { showMainWindow(); },
            [this] { hide(); },
            [this] { CoBrand_Randomize(); });
}

void frmStartup::refuseSecondCopy()
{
    if (!platform().previousInstance())
        return;
    platform().messageBox(QStringLiteral("Application is already running"), MessageButtons::Ok,
                          MessageIcon::Information, applicationTitle());
    modHelp::ShutdownApplication();
}

void frmStartup::showMainWindow()
{
    // The main window is given ShutdownApplication as its way to end the run.
    m_main = new frmMain(Lifecycle{&modHelp::ShutdownApplication});
    m_main->show();
}

void frmStartup::CoBrand_Randomize()
{
    // Rounded, not truncated: 1 and 7 come up half as often as 2..6.
    intCoBrandRandomNumber = toInt16(double(platform().rnd()) * 6.0 + 1.0);
    if (!m_main)
        return;  // the main window could not be shown: nothing to restack
    switch (int(intCoBrandRandomNumber)) {
    case 2:
    case 4:
    case 6:
        m_main->lblFullBrand()->raise();
        break;
    case 1:
    case 3:
    case 5:
        m_main->lblCobrand()->raise();
        break;
    default:
        break;  // 7: the labels stay as the window was built
    }
}

void frmStartup::Form_Unload()
{
    modHelp::ShutdownApplication();
}

}  // namespace kavo
