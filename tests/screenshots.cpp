// Draws each window offscreen and saves it as PNG, with scripted draws so
// the pictures are the same every time.
#include "FakePlatform.h"
#include "Look.h"
#include "frmAbout.h"
#include "frmClosing.h"
#include "frmMain.h"

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStyleFactory>

using namespace kavo;

namespace {

void save(QWidget *window, const QString &folder, const char *name)
{
    window->grab().save(QDir(folder).filePath(QLatin1String(name)));
}

}  // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(folder);

    testing::ScopedFakePlatform fake;
    auto *main = new frmMain(Lifecycle{[] {}});
    main->show();
    save(main, folder, "main-window.png");

    // Faces 6, 6 and 5: total 17, reading number 8.
    fake->draws = {0.95f, 0.95f, 0.8f, 0.0f};
    for (int press = 0; press < 3; ++press)
        main->cmdProceed_Click();
    save(main, folder, "main-window-thrown.png");
    main->cmdProceed_Click();
    save(main, folder, "main-window-result.png");

    for (QMenu *menu : main->menuBar()->findChildren<QMenu *>()) {
        if (menu->objectName().isEmpty())
            continue;  // the menu bar's own overflow menu
        menu->popup(QPoint());
        save(menu, folder, qPrintable(QStringLiteral("menu-%1.png").arg(menu->objectName())));
        menu->hide();
    }

    frmAbout about;
    about.show();
    save(&about, folder, "about-box.png");

    fake->draws = {0.3f};
    frmClosing closing(Lifecycle{[] {}});
    closing.show();
    save(&closing, folder, "closing-screen.png");
    return 0;
}
