// What a screen reader finds in each window: every control that takes the
// focus or carries information has a name, links are links, and each die
// tells its face.
#include "AboutDialog.h"
#include "ClosingWindow.h"
#include "FakePlatform.h"
#include "LinkLabel.h"
#include "MainWindow.h"
#include "WindowTesting.h"

#include <QAccessible>
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <memory>

using namespace kavo;
using kavo::testing::FakePlatform;

namespace {

QString accessibleName(QWidget *widget)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

QAccessible::Role accessibleRole(QWidget *widget)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->role() : QAccessible::NoRole;
}

// Controls a user can reach or read: focusable widgets and labels with text.
QStringList unnamedControls(QWidget *window)
{
    QStringList unnamed;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (widget->isWindow())
            continue;
        const auto *label = qobject_cast<QLabel *>(widget);
        const bool carriesInformation = label && (!label->text().isEmpty() || !label->pixmap().isNull());
        const bool takesFocus = widget->focusPolicy() & Qt::TabFocus;
        if ((carriesInformation || takesFocus) && accessibleName(widget).trimmed().isEmpty())
            unnamed.append(widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                                           : widget->objectName());
    }
    return unnamed;
}

}  // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void init() { kavo::testing::failOnUnexpectedWarnings(); }
    void cleanup() { kavo::testing::deleteLeftoverWindows(); }

    void everyControlIsNamed_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("main window") << QStringLiteral("frmMain");
        QTest::newRow("about box") << QStringLiteral("frmAbout");
        QTest::newRow("closing screen") << QStringLiteral("frmClosing");
    }

    void everyControlIsNamed()
    {
        QFETCH(QString, window);
        FakePlatform fake;
        std::unique_ptr<QWidget> shown;
        if (window == QLatin1String("frmMain"))
            shown = std::make_unique<MainWindow>(fake);
        else if (window == QLatin1String("frmAbout"))
            shown = std::make_unique<AboutDialog>(fake);
        else
            shown = std::make_unique<ClosingWindow>(fake);
        shown->show();

        const QStringList unnamed = unnamedControls(shown.get());
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
        for (LinkLabel *link : shown->findChildren<LinkLabel *>()) {
            QCOMPARE(accessibleRole(link), QAccessible::Link);
            QCOMPARE(accessibleName(link), link->text());
        }
    }

    void buttonsAndDiceAnnounceWhatTheyShow()
    {
        FakePlatform fake;
        MainWindow window(fake);
        window.show();
        auto *proceed = window.findChild<QAbstractButton *>(QStringLiteral("cmdProceed"));
        QCOMPARE(accessibleName(proceed), QStringLiteral("Roll Dice 1 For Past"));
        QCOMPARE(accessibleRole(proceed), QAccessible::Button);
        QCOMPARE(accessibleName(window.findChild<QWidget *>(QStringLiteral("picDice(0)"))),
                 QStringLiteral("Die 1 for the past: 1"));

        fake.draws = {0.5f, 0.95f};  // faces 4 and 6
        window.proceed();
        window.proceed();
        QCOMPARE(accessibleName(window.findChild<QWidget *>(QStringLiteral("picDice(0)"))),
                 QStringLiteral("Die 1 for the past: 4"));
        QCOMPARE(accessibleName(window.findChild<QWidget *>(QStringLiteral("picDice(1)"))),
                 QStringLiteral("Die 2 for the present: 6"));
        QCOMPARE(accessibleName(window.findChild<QWidget *>(QStringLiteral("picDice(2)"))),
                 QStringLiteral("Die 3 for the future: 1"));
        QCOMPARE(accessibleRole(window.findChild<QWidget *>(QStringLiteral("lblResult(2)"))),
                 QAccessible::StaticText);
    }

    void linkPressActionOpensThePage()
    {
        FakePlatform fake;
        AboutDialog about(fake);
        auto *home = about.findChild<LinkLabel *>(QStringLiteral("lblHomePage"));
        QAccessibleActionInterface *action = QAccessible::queryAccessibleInterface(home)->actionInterface();
        QVERIFY(action);
        action->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(fake.openedAddresses.size(), 1);
    }
};

KAVO_WINDOW_TEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
