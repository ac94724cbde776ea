#pragma once

#include "ui/Accessibility.h"

#include <QApplication>
#include <QObject>
#include <QStringList>
#include <QTest>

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

// Every window test draws with Fusion, so sizes are the same on every
// desktop and the same as the app's.
void useFusionStyle();

// Makes every warning of Qt's fail the running test, but the offscreen
// platform's notes on what it cannot do. Call it from init().
void failOnUnexpectedWarnings();

// The languages the windows are tested in: English, the app's source,
// then each one whose catalogue is compiled in (":/i18n/kavo_<language>.qm"),
// as locale names.
QStringList languages();

// Deletes every top-level window a test left behind, after running the
// deletions the test scheduled.
void deleteLeftoverWindows();

}  // namespace kavo::testing

// QTEST_MAIN for the window tests: a QApplication with the app's style.
#define KAVO_WINDOW_TEST_MAIN(TestObject)                                                                      \
    int main(int argc, char *argv[])                                                                           \
    {                                                                                                          \
        QApplication application(argc, argv);                                                                  \
        kavo::testing::useFusionStyle();                                                                       \
        kavo::installAccessibility();                                                                          \
        TestObject test;                                                                                       \
        QTEST_SET_MAIN_SOURCE_PATH                                                                             \
        return QTest::qExec(&test, argc, argv);                                                                \
    }
