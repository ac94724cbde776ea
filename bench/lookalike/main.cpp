// kavo-bench-lookalike: the app's look without its logic. The app's own
// main window, in the app's style, with its icon, accessibility, title and
// early filled font database, shown as the app shows it; but no settings read or written, no
// single-instance claim, no update question and no catalogue loaded.
// Against the bare program it measures what the look costs; against the
// app, what the start-up logic costs.
#include "platform/Desktop.h"
#include "platform/RandomGenerator.h"
#include "ui/Accessibility.h"
#include "ui/FontDatabasePreload.h"
#include "ui/Look.h"
#include "ui/MainWindow.h"

#include <QApplication>
#include <QStyleFactory>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const kavo::FontDatabasePreload fontDatabase;
    QApplication::setStyle(QStyleFactory::create(kavo::desktopStyleName()));
    kavo::preloadPictures();
    QApplication::setWindowIcon(kavo::applicationIcon());
    kavo::installAccessibility();

    kavo::RandomGenerator random;
    kavo::MainWindow window(random);
    window.show();
    return QApplication::exec();
}
