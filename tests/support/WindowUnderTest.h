#pragma once

#include "Lifecycle.h"

#include <QPointer>
#include <QTest>
#include <QWidget>

namespace kavo::testing {

// A control of a window by its name; a missing one ends the test run, as
// every test that asks for it would fail anyway.
template<typename T = QWidget>
T *control(const QObject *window, const QString &name)
{
    T *found = window->findChild<T *>(name);
    if (!found)
        qFatal("no control named %s", qPrintable(name));
    return found;
}

// One of the app's windows with a lifecycle that only counts shutdown
// requests. The window may unload (and so delete) itself during a test.
template<typename Window>
class WindowUnderTest
{
public:
    WindowUnderTest()
        : form(new Window(Lifecycle{[this] { ++shutdowns; }}))
    {
    }
    ~WindowUnderTest() { delete form; }
    Q_DISABLE_COPY_MOVE(WindowUnderTest)

    void showActive()
    {
        form->show();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form));
    }

    int shutdowns = 0;
    QPointer<Window> form;
};

}  // namespace kavo::testing
