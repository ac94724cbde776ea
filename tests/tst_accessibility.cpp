// What a screen reader finds in each window: every control that takes the
// focus or carries information has a name, links are links, and each die
// tells its face; what a panel covers or a frame cuts off is off screen,
// windows are windows, and a reading that appears is announced.
#include "support/FakePlatform.h"
#include "support/WindowTesting.h"
#include "ui/AboutDialog.h"
#include "ui/Accessibility.h"
#include "ui/ClosingWindow.h"
#include "ui/LinkLabel.h"
#include "ui/MainWindow.h"

#include <QAccessible>
#include <QGroupBox>
#include <QKeySequence>
#include <QMap>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <optional>
#include <memory>

using namespace kavo;
using kavo::testing::control;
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

// Whether a reader walking down from `window` meets `widget`.
bool listedUnder(QAccessibleInterface *node, const QWidget *widget)
{
    if (node->object() == widget)
        return true;
    for (int index = 0; index < node->childCount(); ++index) {
        QAccessibleInterface *child = node->child(index);
        if (child && listedUnder(child, widget))
            return true;
    }
    return false;
}

bool reportedShowing(QWidget *widget)
{
    const QAccessible::State state = QAccessible::queryAccessibleInterface(widget)->state();
    return !state.invisible && !state.offscreen;
}

QString accessibleDescription(QWidget *widget)
{
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description);
}

// One of the app's windows, shown; the main window after `presses` of its
// roll button.
std::unique_ptr<QWidget> shownWindow(const QString &name, FakePlatform &fake, int presses = 0)
{
    std::unique_ptr<QWidget> window;
    if (name == QLatin1String("frmMain")) {
        auto main = std::make_unique<MainWindow>(fake);
        for (int press = 0; press < presses; ++press)
            main->proceed();
        window = std::move(main);
    } else if (name == QLatin1String("frmAbout")) {
        window = std::make_unique<AboutDialog>();
    } else {
        window = std::make_unique<ClosingWindow>(fake, fake);
    }
    window->show();
    return window;
}

// The number line and the keywords the result panel shows.
QStringList shownReading(const QWidget *window)
{
    return {control<QLabel>(window, QStringLiteral("lblResult(0)"))->text(),
            control<QLabel>(window, QStringLiteral("lblResult(1)"))->text()};
}

bool containsAll(const QString &text, const QStringList &parts)
{
    return std::all_of(parts.cbegin(), parts.cend(), [&text](const QString &part) { return text.contains(part); });
}

// The accessibility events of a test, with the description of their source
// as they went out.
struct SentEvent
{
    QAccessible::Event type;
    QString objectName;
    QString description;
    QAccessible::Role role;
    QString name;
};
QList<SentEvent> sentEvents;

void recordEvent(QAccessibleEvent *event)
{
    QAccessibleInterface *accessible = event->accessibleInterface();
    sentEvents.append({event->type(), event->object() ? event->object()->objectName() : QString(),
                       accessible ? accessible->text(QAccessible::Description) : QString(),
                       accessible ? accessible->role() : QAccessible::NoRole,
                       accessible ? accessible->text(QAccessible::Name) : QString()});
}

// Qt hands events to a handler only while a bridge to screen readers is
// on, which the offscreen platform never turns on; desktop_accessibility
// runs these tests on an X display with the accessibility bus and
// QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1. The bridge comes on once it has heard
// from the bus.
bool bridgeIsOn()
{
    return QGuiApplication::platformName() != QLatin1String("offscreen")
        && QTest::qWaitFor([] { return QAccessible::isActive(); }, 5000);
}

// Records the events sent from now on, until the returned guard goes.
[[nodiscard]] auto recordingEvents()
{
    sentEvents.clear();
    QAccessible::installUpdateHandler(recordEvent);
    return qScopeGuard([] { QAccessible::installUpdateHandler(nullptr); });
}

bool wasSent(QAccessible::Event type, const QString &objectName, const QStringList &describedWith = {})
{
    return std::any_of(sentEvents.cbegin(), sentEvents.cend(), [&](const SentEvent &sent) {
        return sent.type == type && sent.objectName == objectName && containsAll(sent.description, describedWith);
    });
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

// The colours a widget's text is drawn in and on, where it shows text.
struct Ink
{
    QColor text;
    QColor face;
};

// What shows behind a widget that does not paint its own background: the
// nearest of it and its ancestors that does, or the window.
QColor faceBehind(const QWidget *widget)
{
    for (const QWidget *at = widget; at; at = at->parentWidget()) {
        if (at->isWindow() || at->autoFillBackground())
            return at->palette().color(QPalette::Window);
    }
    return widget->palette().color(QPalette::Window);
}

// The text colours of a widget and the face each is drawn on. A group
// box's title is drawn in its window text colour by some styles and in the
// colour the style names (its text colour) by others: both count.
QList<Ink> inksOf(const QWidget *widget)
{
    const QPalette &palette = widget->palette();
    if (qobject_cast<const QAbstractButton *>(widget))
        return {{palette.color(QPalette::ButtonText), palette.color(QPalette::Button)}};
    if (qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QPlainTextEdit *>(widget))
        return {{palette.color(QPalette::Text), palette.color(QPalette::Base)}};
    if (const auto *box = qobject_cast<const QGroupBox *>(widget)) {
        QStyleOptionGroupBox option;
        option.initFrom(box);
        const auto title = QRgb(box->style()->styleHint(QStyle::SH_GroupBox_TextLabelColor, &option, box));
        return {{palette.color(QPalette::WindowText), faceBehind(box)}, {QColor::fromRgba(title), faceBehind(box)}};
    }
    if (const auto *label = qobject_cast<const QLabel *>(widget); label && !label->text().isEmpty())
        return {{palette.color(QPalette::WindowText), faceBehind(label)}};
    return {};
}

// The contrast ratio of two colours as the Web Content Accessibility
// Guidelines define it, 1 to 21.
double contrast(const QColor &one, const QColor &other)
{
    const auto luminance = [](const QColor &colour) {
        const auto linear = [](double channel) {
            return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
    };
    const double a = luminance(one) + 0.05;
    const double b = luminance(other) + 0.05;
    return std::max(a, b) / std::min(a, b);
}

// A desktop's palette: its faces, and the text on them.
QPalette desktopPalette(const QColor &face, const QColor &text, const QColor &field)
{
    QPalette palette(face, face);
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        palette.setColor(role, text);
    palette.setColor(QPalette::Base, field);
    return palette;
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
        const std::unique_ptr<QWidget> shown = shownWindow(window, fake);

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
        AboutDialog about;
        auto *home = about.findChild<LinkLabel *>(QStringLiteral("lblHomePage"));
        QAccessibleActionInterface *action = QAccessible::queryAccessibleInterface(home)->actionInterface();
        QVERIFY(action);
        action->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(fake.openedAddresses.size(), 1);
    }

    // Covered or clipped controls stay visible to Qt, and Tab still reaches
    // them (tst_mainwindow); a reader walking the window does not meet them.
    // What it meets is showing and visible.
    void coveredAndClippedControlsAreLeftOut_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("presses");
        QTest::addColumn<bool>("showing");
        auto row = [](const char *rowName, const char *window, const char *name, int presses, bool showing) {
            QTest::newRow(rowName) << QString::fromLatin1(window) << QString::fromLatin1(name) << presses << showing;
        };
        row("before a throw: result panel under the roll panel", "frmMain", "fraResult", 0, false);
        row("before a throw: number line under the roll panel", "frmMain", "lblResult(0)", 0, false);
        row("before a throw: keywords under the roll panel", "frmMain", "lblResult(1)", 0, false);
        row("before a throw: life path under the roll panel", "frmMain", "lblResult(2)", 0, false);
        row("before a throw: Do It Once Again under the roll panel", "frmMain", "cmdBack", 0, false);
        row("before a throw: roll button in front", "frmMain", "cmdProceed", 0, true);
        row("before a throw: a die in front", "frmMain", "picDice(1)", 0, true);
        row("three throws: keywords still covered", "frmMain", "lblResult(1)", 3, false);
        row("fourth press: keywords in front", "frmMain", "lblResult(1)", 4, true);
        row("fourth press: life path in front", "frmMain", "lblResult(2)", 4, true);
        row("fourth press: Do It Once Again in front", "frmMain", "cmdBack", 4, true);
        row("fourth press: roll button now covered", "frmMain", "cmdProceed", 4, false);
        row("fourth press: a die now covered", "frmMain", "picDice(0)", 4, false);
        row("co-brand label under the full-brand label", "frmMain", "lblCobrand", 0, false);
        row("full-brand label in front", "frmMain", "lblFullBrand", 0, true);
        row("closing: message field below its frame's edge", "frmClosing", "txtMessage", 0, false);
        row("closing: name field inside its frame", "frmClosing", "txtName", 0, true);
        row("closing: send button inside its frame", "frmClosing", "cmdSubmit", 0, true);
    }

    void coveredAndClippedControlsAreLeftOut()
    {
        QFETCH(QString, window);
        QFETCH(QString, name);
        QFETCH(int, presses);
        QFETCH(bool, showing);
        FakePlatform fake;
        const std::unique_ptr<QWidget> shown = shownWindow(window, fake, presses);

        QWidget *widget = control(shown.get(), name);
        QVERIFY(widget->isVisible());
        QCOMPARE(listedUnder(QAccessible::queryAccessibleInterface(shown.get()), widget), showing);
        QVERIFY(reportedShowing(widget));
        QCOMPARE(isOutOfView(widget), !showing);
    }

    // The rule on a bare fixture: a child of a 100 by 100 parent, with
    // siblings stacked above or below it, some painting a background.
    void outOfViewFollowsGeometryAndStacking_data()
    {
        QTest::addColumn<QRect>("child");
        QTest::addColumn<QList<QRect>>("opaqueAbove");
        QTest::addColumn<QList<QRect>>("clearAbove");
        QTest::addColumn<QList<QRect>>("opaqueBelow");
        QTest::addColumn<bool>("outOfView");
        using Rects = QList<QRect>;
        auto row = [](const char *name, QRect child, Rects opaqueAbove, Rects clearAbove, Rects opaqueBelow,
                      bool outOfView) {
            QTest::newRow(name) << child << opaqueAbove << clearAbove << opaqueBelow << outOfView;
        };
        const QRect child(10, 10, 20, 20);
        row("inside its parent, nothing above", child, {}, {}, {}, false);
        row("wholly below the parent's edge", {10, 110, 20, 20}, {}, {}, {}, true);
        row("half past the parent's edge", {90, 10, 20, 20}, {}, {}, {}, false);
        row("under one opaque sibling", child, {{0, 0, 50, 50}}, {}, {}, true);
        row("under two opaque siblings together", child, {{0, 0, 20, 100}, {20, 0, 80, 100}}, {}, {}, true);
        row("a strip left uncovered", child, {{0, 0, 25, 100}}, {}, {}, false);
        row("under a sibling without a background", child, {}, {{0, 0, 100, 100}}, {}, false);
        row("over an opaque sibling", child, {}, {}, {{0, 0, 100, 100}}, false);
    }

    void outOfViewFollowsGeometryAndStacking()
    {
        QFETCH(QRect, child);
        QFETCH(QList<QRect>, opaqueAbove);
        QFETCH(QList<QRect>, clearAbove);
        QFETCH(QList<QRect>, opaqueBelow);
        QFETCH(bool, outOfView);
        QWidget parent;
        parent.resize(100, 100);
        auto siblings = [&parent](const QList<QRect> &geometries, bool opaque) {
            for (const QRect &geometry : geometries) {
                auto *sibling = new QWidget(&parent);
                sibling->setGeometry(geometry);
                sibling->setAutoFillBackground(opaque);
            }
        };
        siblings(opaqueBelow, true);
        auto *tested = new QWidget(&parent);
        tested->setGeometry(child);
        auto *inside = new QWidget(tested);
        inside->setGeometry(tested->rect());
        siblings(opaqueAbove, true);
        siblings(clearAbove, false);
        parent.show();

        QCOMPARE(isOutOfView(tested), outOfView);
        QCOMPARE(isOutOfView(inside), outOfView);
    }

    void hitTestFindsThePanelInFront_data()
    {
        QTest::addColumn<int>("presses");
        QTest::addColumn<QString>("inFront");
        QTest::newRow("before a throw: the roll panel") << 0 << QStringLiteral("fraMain");
        QTest::newRow("fourth press: the result panel") << 4 << QStringLiteral("fraResult");
    }

    void hitTestFindsThePanelInFront()
    {
        QFETCH(int, presses);
        QFETCH(QString, inFront);
        FakePlatform fake;
        const std::unique_ptr<QWidget> window = shownWindow(QStringLiteral("frmMain"), fake, presses);
        // The roll button keeps the focus, behind the reading too, where
        // its panel is met for the focus it holds.
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QCOMPARE(QApplication::focusWidget(), control(window.get(), QStringLiteral("cmdProceed")));

        QWidget *panel = control(window.get(), inFront);
        const QPoint centre = panel->mapToGlobal(panel->rect().center());
        QWidget *client = control(window.get(), QStringLiteral("clientArea"));
        QAccessibleInterface *hit = QAccessible::queryAccessibleInterface(client)->childAt(centre.x(), centre.y());
        QVERIFY(hit);
        QCOMPARE(hit->object(), panel);
    }

    // Tab reaches controls out of view, and Space on the covered "Do It
    // Once Again" leaves the focus where it was. A reader that looks for
    // the focus finds the control from the window down and hears that it
    // has the focus; the covered panel holding it shows the reader that
    // control alone.
    void focusedControlIsMetWhereverItLies_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<QString>("focused");
        QTest::addColumn<QString>("stillUnmet");
        QTest::newRow("Tab to Do It Once Again under the roll panel")
            << QStringLiteral("frmMain") << QKeySequence(Qt::Key_Tab) << QStringLiteral("cmdBack")
            << QStringLiteral("lblResult(2)");
        QTest::newRow("then Space: the reading starts over, the focus stays under the roll panel")
            << QStringLiteral("frmMain") << QKeySequence(Qt::Key_Tab, Qt::Key_Space) << QStringLiteral("cmdBack")
            << QStringLiteral("lblResult(2)");
        QTest::newRow("four presses: the roll button keeps the focus under the reading")
            << QStringLiteral("frmMain") << QKeySequence(Qt::Key_Space, Qt::Key_Space, Qt::Key_Space, Qt::Key_Space)
            << QStringLiteral("cmdProceed") << QStringLiteral("picDice(0)");
        QTest::newRow("closing: Shift+Tab to the message field below its frame's edge")
            << QStringLiteral("frmClosing") << QKeySequence(Qt::Key_Backtab) << QStringLiteral("txtMessage")
            << QString();
    }

    void focusedControlIsMetWhereverItLies()
    {
        QFETCH(QString, window);
        QFETCH(QKeySequence, keys);
        QFETCH(QString, focused);
        QFETCH(QString, stillUnmet);
        FakePlatform fake;
        const std::unique_ptr<QWidget> shown = shownWindow(window, fake);
        const bool bridge = bridgeIsOn();
        const auto recording = recordingEvents();
        shown->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(shown.get()));

        for (int key = 0; key < keys.count(); ++key)
            QTest::keyClick(QApplication::focusWidget(), keys[key].key(), keys[key].keyboardModifiers());

        QWidget *target = control(shown.get(), focused);
        QCOMPARE(QApplication::focusWidget(), target);
        QVERIFY(isOutOfView(target));
        QAccessibleInterface *root = QAccessible::queryAccessibleInterface(shown.get());
        QVERIFY(listedUnder(root, target));
        QVERIFY(QAccessible::queryAccessibleInterface(target)->state().focused);
        if (!stillUnmet.isEmpty())
            QVERIFY(!listedUnder(root, control(shown.get(), stillUnmet)));
        if (!bridge)
            QSKIP("no accessibility bridge is on to pass the focus on");
        QVERIFY(wasSent(QAccessible::Focus, focused));
    }

    void windowsAndButtonsReportTheirRoles_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QAccessible::Role>("role");
        QTest::newRow("main window") << QStringLiteral("frmMain") << QString() << QAccessible::Window;
        QTest::newRow("closing screen") << QStringLiteral("frmClosing") << QString() << QAccessible::Window;
        QTest::newRow("about box stays a dialog") << QStringLiteral("frmAbout") << QString() << QAccessible::Dialog;
        QTest::newRow("visit button, which springs back")
            << QStringLiteral("frmClosing") << QStringLiteral("Check1") << QAccessible::Button;
        QTest::newRow("exit button") << QStringLiteral("frmClosing") << QStringLiteral("cmdClose")
                                     << QAccessible::Button;
        QTest::newRow("About box's line, decoration") << QStringLiteral("frmAbout") << QStringLiteral("Line2")
                                                      << QAccessible::Separator;
    }

    void windowsAndButtonsReportTheirRoles()
    {
        QFETCH(QString, window);
        QFETCH(QString, name);
        QFETCH(QAccessible::Role, role);
        FakePlatform fake;
        const std::unique_ptr<QWidget> shown = shownWindow(window, fake);

        QWidget *widget = name.isEmpty() ? shown.get() : control(shown.get(), name);
        QCOMPARE(accessibleRole(widget), role);
        QVERIFY(!QAccessible::queryAccessibleInterface(widget)->state().checkable);
    }

    void visitButtonPressActionOpensTheForumOnce()
    {
        FakePlatform fake;
        ClosingWindow closing(fake, fake);
        closing.show();
        auto *visit = control<QPushButton>(&closing, QStringLiteral("Check1"));
        QAccessibleActionInterface *action = QAccessible::queryAccessibleInterface(visit)->actionInterface();
        QVERIFY(action);
        QVERIFY(action->actionNames().contains(QAccessibleActionInterface::pressAction()));
        QVERIFY(!action->actionNames().contains(QAccessibleActionInterface::toggleAction()));

        action->doAction(QAccessibleActionInterface::pressAction());
        QTRY_COMPARE(fake.openedAddresses.size(), 1);
        QVERIFY(!visit->isChecked());
    }

    // Orca reads a changed description on the focused control, normally the
    // roll button just pressed; the panel keeps the reading as its own.
    void readingIsAnnouncedByDescriptions()
    {
        FakePlatform fake;
        const std::unique_ptr<QWidget> window = shownWindow(QStringLiteral("frmMain"), fake, 3);
        auto *main = static_cast<MainWindow *>(window.get());
        QWidget *panel = control(main, QStringLiteral("fraResult"));
        QWidget *roll = control(main, QStringLiteral("cmdProceed"));
        QCOMPARE(accessibleDescription(panel), QString());
        QCOMPARE(accessibleDescription(roll), QString());

        main->proceed();
        const QStringList reading = shownReading(main);
        QVERIFY(reading.constFirst().contains(QLatin1String("Number is ")));
        // An empty label would be "contained" in any announcement.
        QVERIFY(!reading.contains(QString()));
        QVERIFY2(containsAll(accessibleDescription(panel), reading), qPrintable(accessibleDescription(panel)));
        QVERIFY2(containsAll(accessibleDescription(roll), reading), qPrintable(accessibleDescription(roll)));

        main->startOver();
        QCOMPARE(accessibleDescription(roll), QString());
    }

    void readingSendsAnnouncementEvents()
    {
        FakePlatform fake;
        const std::unique_ptr<QWidget> window = shownWindow(QStringLiteral("frmMain"), fake, 3);
        if (!bridgeIsOn())
            QSKIP("no accessibility bridge is on");
        const auto recording = recordingEvents();

        static_cast<MainWindow *>(window.get())->proceed();
        const QStringList reading = shownReading(window.get());
        // Orca speaks a notification as it shows.
        QVERIFY(std::any_of(sentEvents.cbegin(), sentEvents.cend(), [&reading](const SentEvent &sent) {
            return sent.type == QAccessible::ObjectShow && sent.role == QAccessible::Notification
                && containsAll(sent.name, reading);
        }));
        QVERIFY(wasSent(QAccessible::Alert, QStringLiteral("fraResult"), reading));
        QVERIFY(wasSent(QAccessible::DescriptionChanged, QStringLiteral("cmdProceed"), reading));
        // Clients that keep what they have seen learn that the raised panel
        // is listed and showing, and what it covered is not.
        QVERIFY(wasSent(QAccessible::ObjectCreated, QStringLiteral("fraResult")));
        QVERIFY(wasSent(QAccessible::ObjectShow, QStringLiteral("fraResult")));
        QVERIFY(wasSent(QAccessible::ObjectShow, QStringLiteral("cmdBack")));
        QVERIFY(wasSent(QAccessible::ObjectHide, QStringLiteral("fraMain")));
        QVERIFY(wasSent(QAccessible::ObjectHide, QStringLiteral("cmdProceed")));
    }

    // Entering a referral field clears its prompt, which a screen reader
    // hears as text removed; it must hear first that the field has the
    // focus, or it takes the focus for old news and names nothing.
    void fieldHasTheFocusBeforeItsPromptGoes_data()
    {
        QTest::addColumn<QString>("field");
        QTest::newRow("your name") << QStringLiteral("txtName");
        QTest::newRow("your email address") << QStringLiteral("txtEmail");
        QTest::newRow("friend's name") << QStringLiteral("txtFriendName");
        QTest::newRow("friend's email address") << QStringLiteral("txtFriendEmail");
    }

    void fieldHasTheFocusBeforeItsPromptGoes()
    {
        QFETCH(QString, field);
        FakePlatform fake;
        const std::unique_ptr<QWidget> window = shownWindow(QStringLiteral("frmClosing"), fake);
        window->activateWindow();
        if (!bridgeIsOn())
            QSKIP("no accessibility bridge is on");
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QWidget *entered = control(window.get(), field);
        const auto recording = recordingEvents();

        entered->setFocus(Qt::TabFocusReason);

        auto order = [&field] {
            QStringList types;
            for (const SentEvent &sent : std::as_const(sentEvents))
                if (sent.objectName == field)
                    types.append(QString::number(int(sent.type), 16));
            return types;
        };
        // The field's own selection change may come first; what must not
        // is a change of its text, which a reader would take as the focus.
        const QString focus = QString::number(int(QAccessible::Focus), 16);
        const QStringList textChanges = {
            QString::number(int(QAccessible::TextCaretMoved), 16),
            QString::number(int(QAccessible::TextInserted), 16),
            QString::number(int(QAccessible::TextRemoved), 16),
            QString::number(int(QAccessible::TextUpdated), 16),
        };
        auto promptWent = [&] {
            const QStringList sent = order();
            return std::any_of(sent.cbegin(), sent.cend(),
                               [&](const QString &type) { return textChanges.contains(type); });
        };
        QTRY_VERIFY2(promptWent(), "the prompt went without a word");
        const QStringList sent = order();
        const QString told = sent.join(QLatin1Char(' '));
        QCOMPARE(sent.count(focus), 1);
        const qsizetype focusAt = sent.indexOf(focus);
        for (qsizetype i = 0; i < focusAt; ++i)
            QVERIFY2(!textChanges.contains(sent.at(i)), qPrintable(told));
    }

    // Where the windows fix a text colour they fix the face behind it too,
    // so no desktop palette, dark or high-contrast, can put the two close:
    // a text whose colours change with the palette reads at 4.5 to 1 under
    // each, one whose colours the window fixes is the same under all.
    void textReadsUnderEveryPalette_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("main window with a reading") << QStringLiteral("frmMain");
        QTest::newRow("About box") << QStringLiteral("frmAbout");
        QTest::newRow("closing screen") << QStringLiteral("frmClosing");
    }

    void textReadsUnderEveryPalette()
    {
        QFETCH(QString, window);
        const QList<std::pair<QString, QPalette>> palettes = {
            {QStringLiteral("light"), QApplication::style()->standardPalette()},
            {QStringLiteral("dark"), desktopPalette(QColor(53, 53, 53), Qt::white, QColor(42, 42, 42))},
            {QStringLiteral("high contrast"), desktopPalette(Qt::black, Qt::yellow, Qt::black)},
        };
        const QPalette before = QApplication::palette();
        const auto restore = qScopeGuard([&before] { QApplication::setPalette(before); });

        // Per widget and text colour: the colours under each palette, and
        // what was too close under which.
        QMap<QString, QList<Ink>> seen;
        QMap<QString, QStringList> tooClose;
        for (const auto &[name, palette] : palettes) {
            QApplication::setPalette(palette);
            FakePlatform fake;
            const std::unique_ptr<QWidget> shown = shownWindow(window, fake, 4);
            for (const QWidget *widget : shown->findChildren<QWidget *>()) {
                const QList<Ink> inks = inksOf(widget);
                for (qsizetype i = 0; i < inks.size(); ++i) {
                    const Ink &ink = inks.at(i);
                    const QString key = widget->objectName() + QStringLiteral(" colour ") + QString::number(i + 1);
                    seen[key].append(ink);
                    if (contrast(ink.text, ink.face) < 4.5)
                        tooClose[key].append(QStringLiteral("%1 on %2 under the %3 palette, %4 to 1")
                                                 .arg(ink.text.name(), ink.face.name(), name)
                                                 .arg(contrast(ink.text, ink.face), 0, 'f', 1));
                }
            }
        }
        QStringList unreadable;
        for (auto it = tooClose.cbegin(); it != tooClose.cend(); ++it) {
            // A pair the design fixes outright stays as designed.
            const QList<Ink> &inks = seen.value(it.key());
            const bool fixed = std::all_of(inks.cbegin(), inks.cend(), [&inks](const Ink &ink) {
                return ink.text == inks.first().text && ink.face == inks.first().face;
            });
            if (!fixed)
                unreadable.append(it.key() + QStringLiteral(": ") + it.value().join(QStringLiteral(", ")));
        }
        QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(QLatin1String("; "))));
    }
};

KAVO_WINDOW_TEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
