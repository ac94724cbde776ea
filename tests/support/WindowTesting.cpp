/*
 * Helpers shared by the window tests: a fixed widget style, strict warnings, the list of shipped
 * languages, and removal of top-level windows left over between tests.
 */
#include "WindowTesting.h"

#include <QDir>
#include <QPointer>
#include <QRegularExpression>
#include <QStyleFactory>
#include <QWidget>

namespace kavo::testing {

void useFusionStyle()
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
}

void failOnUnexpectedWarnings()
{
    // The negative lookahead matches every warning except those starting with "This plugin does
    // not support ", so all other warnings fail the test.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("^(?!This plugin does not support ).*")));
}

QStringList languages()
{
    QStringList found = {QStringLiteral("en")};
    const QStringList catalogues = QDir(QStringLiteral(":/i18n"), QStringLiteral("kavo_*.qm")).entryList();
    for (const QString &catalogue : catalogues)
        found.append(catalogue.sliced(5).chopped(3));
    return found;
}

void deleteLeftoverWindows()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Popup menus count as top-level widgets but belong to a window, which
    // deletes them with itself.
    QList<QPointer<QWidget>> windows;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (!window->parentWidget())
            windows.append(window);
    // A QPointer turns null when its window was deleted along with an earlier one, and deleting
    // null does nothing.
    for (const QPointer<QWidget> &window : windows)
        delete window.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace kavo::testing
