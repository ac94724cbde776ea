// kavo-bench-lookalike: the app's look without its logic. The app's own
// main window, after the same start-up steps as the app (StartUp: style,
// language, icon, accessibility), shown as the app shows it; but no
// settings read or written, no single-instance claim and no update
// question. Against the bare program it measures what the look costs;
// against the app, what the start-up logic costs.
#include "app/StartUp.h"
#include "platform/RandomGenerator.h"
#include "ui/MainWindow.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const kavo::StartUp startUp(kavo::StartUp::Style::App);

    kavo::RandomGenerator random;
    kavo::MainWindow window(random);
    window.show();
    return QApplication::exec();
}
