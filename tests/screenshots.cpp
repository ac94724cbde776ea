// Draws each window offscreen and saves it as PNG, with scripted draws so
// the pictures are the same every time:
//   kavo-screenshots <folder> [language] [-reverse]
// in English, or in the language given (de, es) where the app speaks it;
// Qt's own -reverse lays the windows out right to left.
#include "app/Translations.h"
#include "support/FakePlatform.h"
#include "support/WindowTesting.h"
#include "ui/AboutDialog.h"
#include "ui/ClosingWindow.h"
#include "ui/MainWindow.h"

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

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
    testing::useFusionStyle();
    installAccessibility();
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(folder);
    const Translations translations{QLocale(argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("en"))};

    testing::FakePlatform fake;
    MainWindow window(fake);
    window.show();
    save(&window, folder, "main-window.png");

    // Faces 6, 6 and 5: total 17, reading number 8.
    fake.draws = {0.95f, 0.95f, 0.8f, 0.0f};
    for (int press = 0; press < 3; ++press)
        window.proceed();
    save(&window, folder, "main-window-thrown.png");
    window.proceed();
    save(&window, folder, "main-window-result.png");

    const QList<QMenu *> menus = window.menuBar()->findChildren<QMenu *>();
    for (QMenu *menu : menus) {
        if (menu->objectName().isEmpty())
            continue;  // the menu bar's own overflow menu
        menu->popup(QPoint());
        save(menu, folder, qPrintable(QStringLiteral("menu-%1.png").arg(menu->objectName())));
        menu->hide();
    }

    AboutDialog about;
    about.show();
    save(&about, folder, "about-box.png");

    fake.draws = {0.3f};
    ClosingWindow closing(fake, fake);
    closing.show();
    save(&closing, folder, "closing-screen.png");
    return 0;
}
