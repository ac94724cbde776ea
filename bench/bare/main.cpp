// kavo-bench-bare: the baseline for the start-up measurement. A plain Qt
// Widgets main window with a menu bar of two menus and a dozen labels, in
// the style the app uses (Windows' own where Qt has it, else Fusion), with a
// title as long as the app's. Nothing else: no resources, no settings, no
// lock, no pictures.
#include "platform/Desktop.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStyleFactory>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setStyle(QStyleFactory::create(kavo::desktopStyleName()));

    QMainWindow window;
    // As many characters as "Kavo Zizurizedu Vezidozido v1.0".
    window.setWindowTitle(QStringLiteral("Kavo Bench Bare Qt Widgets v1.0"));

    QMenu *file = window.menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("E&xit"), &application, &QApplication::quit);
    QMenu *help = window.menuBar()->addMenu(QStringLiteral("&Help"));
    help->addAction(QStringLiteral("&About"));

    auto *client = new QWidget(&window);
    client->setFixedSize(597, 379);  // the size of the app's client area
    auto *grid = new QGridLayout(client);
    for (int i = 0; i < 12; ++i)
        grid->addWidget(new QLabel(QStringLiteral("Label %1").arg(i + 1), client), i / 3, i % 3);
    window.setCentralWidget(client);

    window.show();
    return QApplication::exec();
}
