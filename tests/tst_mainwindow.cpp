// The main window, its menus and links, the hand-over to the closing
// screen, and the About box, all driven offscreen.
#include "app/Translations.h"
#include "divination/ReadingTables.h"
#include "platform/RandomGenerator.h"
#include "support/AddressReceiver.h"
#include "support/CaptionFit.h"
#include "support/ExpectedReadings.h"
#include "support/FakePlatform.h"
#include "support/WindowTesting.h"
#include "ui/AboutDialog.h"
#include "ui/ClosingWindow.h"
#include "ui/DiceFaces.h"
#include "ui/LinkLabel.h"
#include "ui/MainWindow.h"
#include "web/PageCatalogue.h"
#include "ui/PageOpener.h"

#include <QApplication>
#include <QDesktopServices>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTextLayout>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <QtTest>

#include <algorithm>
#include <array>
#include <memory>

using namespace kavo;
using kavo::testing::AddressReceiver;
using kavo::testing::captionsThatDoNotFit;
using kavo::testing::languages;
using kavo::testing::expectedReading;
using kavo::testing::FakePlatform;
using kavo::testing::control;

namespace {

QString indexed(const char *name, int index)
{
    // Builds the object name of one member of a control array, e.g. indexed("lblResult", 2) gives
    // "lblResult(2)"; die() and resultLine() reach their labels this way.
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

QPushButton *rollButton(const QWidget *window)
{
    // Looks the button up again on every call. The tests press it to throw each die and, from the
    // fourth press on, to show the reading.
    return control<QPushButton>(window, QStringLiteral("cmdProceed"));
}

QPushButton *startOverButton(const QWidget *window)
{
    // cmdBack starts over. It sits behind the roll panel, so the tests reach it by the mouse or by
    // giving it focus directly.
    return control<QPushButton>(window, QStringLiteral("cmdBack"));
}

QLabel *die(const QWidget *window, int index)
{
    // The three dice are picDice(0) to picDice(2). The tests compare their pixmaps with face()
    // pixel by pixel.
    return control<QLabel>(window, indexed("picDice", index));
}

QLabel *resultLine(const QWidget *window, int line)
{
    return control<QLabel>(window, indexed("lblResult", line));
}

QGroupBox *panel(const QWidget *window, const char *name)
{
    // Takes a panel by object name, e.g. fraMain, fraResult or fraFullBrand.
    return control<QGroupBox>(window, QLatin1String(name));
}

QAction *action(const QWidget *window, const QString &name)
{
    // Finds a menu or menu item by its object name, e.g. mnuFile or mnuDonate.
    return control<QAction>(window, name);
}

// The panel (fraMain or fraResult) the user sees at the centre of the
// client area.
QWidget *frontPanel(const QWidget *window)
{
    // The client area is the common parent that the climb below stops under.
    QWidget *client = control(window, QStringLiteral("clientArea"));
    // The centre of fraMain's geometry is the probe point. childAt gives the deepest widget under
    // it, which belongs to whichever panel is on top there.
    QWidget *hit = client->childAt(panel(window, "fraMain")->geometry().center());
    // Climbs from that widget (a label, a button or the panel itself) to the client area's direct
    // child, so the result can be compared with panel(). It is null if nothing lies under the
    // point.
    while (hit && hit->parentWidget() != client)
        hit = hit->parentWidget();
    return hit;
}

bool showActive(QWidget *window)
{
    // Keyboard tests need an active window. A false return lets QVERIFY fail at once, rather than
    // letting key clicks go nowhere.
    window->show();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

// Draws that make the uneven die show a chosen face.
float drawFor(int face)
{
    // Indexed by face minus one, so drawFor(1) is 0.0f and drawFor(6) is 0.95f. at() throws for a
    // face outside 1 to 6.
    static const std::array<float, 6> draws = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 0.95f};
    return draws.at(std::size_t(face - 1));
}

QImage face(int pips)
{
    // Turns the pixmap into an image, because QCOMPARE on images checks their pixels.
    return dieFace(pips).toImage();
}

QString lifePath(int number)
{
    return interpretationOf(number).lifePath;
}

// The lines of a label's text as Qt wraps it where it draws it, with what
// draws nothing left out.
QStringList linesShown(const QLabel *label)
{
    // Lays out the label's own text in the label's own font, so the breaks match what the label
    // draws.
    QTextLayout layout(label->text(), label->font());
    QTextOption option;
    // Without word wrap, only explicit line breaks split the text.
    option.setWrapMode(label->wordWrap() ? QTextOption::WordWrap : QTextOption::ManualWrap);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    // Each line gets the width of the label's contents rect. createLine returns an invalid line
    // once the text is used up, which ends the loop.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(label->contentsRect().width());
        // The line's text is cut from the label's text by start and length, and U+2060 is removed
        // from it. A search for an address then sees the address whole.
        lines.append(label->text().mid(line.textStart(), line.textLength()).remove(QChar(0x2060)));
    }
    layout.endLayout();
    return lines;
}

}  // namespace

// QtTest runs the private slots in declaration order. Each slot ending in _data feeds rows to the
// slot of the same name without the suffix, and init and cleanup wrap every row.
class MainWindowTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test row, so the setting it makes covers each of them.
    void init();
    // Runs after every row, including a row whose check failed and returned early.
    void cleanup();

    void freshWindowWaitsForTheFirstThrow();
    void threeThrowsThenTheReading();
    void readingForEachThrow_data();
    void readingForEachThrow();
    void fourthPressByKeyboardBehindTheResult();
    void sharedAccessKeyActsOnTheFirstPress();
    void letterInTheMenuBarChoosesAtOnce_data();
    void letterInTheMenuBarChoosesAtOnce();
    void qtMenuBarOnlyHighlightsAnItemWithoutDropDown();
    void coveredBackButtonResetsMidRoll();
    void tabOrder();
    void resultLabelsKeepTheirTextsAfterStartingAgain();

    void captionsFit_data();
    void captionsFit();
    void everyReadingFitsItsLabels_data();
    void everyReadingFitsItsLabels();
    void addressesStayWhole_data();
    void addressesStayWhole();

    void menuStructure();
    void calculateItemRunsOneStep();
    void aboutItemShowsTheAboutBoxModally();
    void links_data();
    void links();
    void linkReachesTheRealDesktopSeam();
    void brandStripOnlyTheFrontLabelTakesTheClick();
    void linkLabelsShowTheHandCursor();
    void linkLabelOpensOnlyOnAClickInside_data();
    void linkLabelOpensOnlyOnAClickInside();

    void closingHandsOverToTheClosingScreen_data();
    void closingHandsOverToTheClosingScreen();

    void aboutBoxDefaultButtonAndFocus();
    void aboutBoxClosesFromTheKeyboard_data();
    void aboutBoxClosesFromTheKeyboard();
    void aboutBoxLinks_data();
    void aboutBoxLinks();
    void aboutBoxTexts();
};

void MainWindowTest::init()
{
    kavo::testing::failOnUnexpectedWarnings();
}

void MainWindowTest::cleanup()
{
    kavo::testing::deleteLeftoverWindows();
}

// A new window shows one pip on each die, offers the first throw and has taken no draw yet.
void MainWindowTest::freshWindowWaitsForTheFirstThrow()
{
    FakePlatform fake;
    MainWindow window(fake);
    QVERIFY(showActive(&window));

    for (int index = 0; index < 3; ++index)
        QCOMPARE(die(&window, index)->pixmap().toImage(), face(1));
    QCOMPARE(rollButton(&window)->text(), QStringLiteral("Roll Dice 1 For Past"));
    QCOMPARE(frontPanel(&window), panel(&window, "fraMain"));
    // The roll button holds the focus from the start, so Space rolls at once.
    QCOMPARE(window.focusWidget(), rollButton(&window));
    QCOMPARE(window.reading().throwCount(), 0);
    QCOMPARE(window.reading().total(), 0);
    // Building and showing the window takes nothing from the platform's random source.
    QCOMPARE(fake.drawsTaken, 0);

    // A minimise box but no maximise box, and a size that cannot change.
    QCOMPARE(window.windowTitle(), QStringLiteral("Kavo Zizurizedu Vezidozido v1.0"));
    QVERIFY(window.windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(!(window.windowFlags() & Qt::WindowMaximizeButtonHint));
    // The size is fixed: its minimum and maximum are equal.
    QCOMPARE(window.minimumSize(), window.maximumSize());
}

void MainWindowTest::threeThrowsThenTheReading()
{
    FakePlatform fake;
    MainWindow window(fake);
    QVERIFY(showActive(&window));
    // Five draws: three for the throws and two for the extra presses below. By drawFor's table,
    // 0.95f gives a 6 and 0.8f gives a 5. The draws 0.3f and 0.6f are used up without effect.
    fake.draws = {0.95f, 0.95f, 0.8f, 0.3f, 0.6f};

    struct Step
    {
        QString caption;
        std::array<int, 3> faces;
        int total;
    };
    // Each step holds the caption shown after that press, the three faces and the running total.
    // After the second press, for example, the faces are 6, 6, 1 and the total is 12.
    const Step steps[] = {
        {QStringLiteral("Roll Dice 2 For Present"), {6, 1, 1}, 6},
        {QStringLiteral("Roll Dice 3 For Future"), {6, 6, 1}, 12},
        {QStringLiteral("&Get My Zizurizedu Vezidozido Result"), {6, 6, 5}, 17},
    };
    int press = 0;
    for (const Step &step : steps) {
        QTest::mouseClick(rollButton(&window), Qt::LeftButton);
        ++press;
        // Every press takes exactly one draw, so the count matches the number of presses.
        QCOMPARE(fake.drawsTaken, press);
        QCOMPARE(rollButton(&window)->text(), step.caption);
        for (int index = 0; index < 3; ++index)
            QCOMPARE(die(&window, index)->pixmap().toImage(), face(step.faces.at(std::size_t(index))));
        QCOMPARE(window.reading().throwCount(), press);
        QCOMPARE(window.reading().total(), step.total);
        // During the three throws the roll panel stays in front.
        QCOMPARE(frontPanel(&window), panel(&window, "fraMain"));
    }

    // The fourth press and any after it show the reading, each using up
    // one draw that changes nothing.
    const std::array<int, 3> faces = {6, 6, 5};
    // The first extra press is a mouse click and the second is Space. This shows that both paths
    // lead to the same reading.
    for (int extra = 1; extra <= 2; ++extra) {
        if (extra == 1)
            QTest::mouseClick(rollButton(&window), Qt::LeftButton);
        else
            QTest::keyClick(rollButton(&window), Qt::Key_Space);
        // The fourth and fifth presses bring the count to 4 and then 5.
        QCOMPARE(fake.drawsTaken, 3 + extra);
        // The total 17 reduces to 1 + 7 = 8.
        QCOMPARE(resultLine(&window, 0)->text(), QStringLiteral("Your Zizurizedu Vezidozido Number is 8"));
        QCOMPARE(resultLine(&window, 1)->text(), expectedReading(8).keywords);
        QCOMPARE(resultLine(&window, 2)->text(), lifePath(8));
        // startsWith holds the tables against an independent first sentence, so a change in either
        // source shows up here.
        QVERIFY(resultLine(&window, 2)->text().startsWith(expectedReading(8).lifePathFirstSentence));
        QCOMPARE(frontPanel(&window), panel(&window, "fraResult"));
        for (int index = 0; index < 3; ++index)
            QCOMPARE(die(&window, index)->pixmap().toImage(), face(faces.at(std::size_t(index))));
        QCOMPARE(window.reading().throwCount(), 3);
        QCOMPARE(window.reading().total(), 17);
        QCOMPARE(window.reading().number(), 8);
    }
    // Rolling opens no page and shows no message.
    QVERIFY(fake.openedAddresses.isEmpty());
    QVERIFY(fake.messages.isEmpty());
}

void MainWindowTest::readingForEachThrow_data()
{
    QTest::addColumn<int>("past");
    QTest::addColumn<int>("present");
    QTest::addColumn<int>("future");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("keywords");

    auto row = [](const char *name, int past, int present, int future, int number) {
        // Each row takes its keywords from expectedReading for the reduced number. Totals of 10 or
        // more are reduced to a single digit, e.g. 4 + 5 + 1 = 10 becomes 1, and 6 + 6 + 6 = 18
        // becomes 9.
        QTest::newRow(name) << past << present << future << number << expectedReading(number).keywords;
    };
    row("lowest total 3 stays 3", 1, 1, 1, 3);
    row("total 4", 1, 2, 1, 4);
    row("single-digit 9 stays 9", 2, 3, 4, 9);
    row("total 10 reduces to 1", 4, 5, 1, 1);
    row("total 11 reduces to 2", 5, 5, 1, 2);
    row("total 14 reduces to 5", 4, 4, 6, 5);
    row("total 15 reduces to 6", 5, 5, 5, 6);
    row("total 16 reduces to 7", 6, 4, 6, 7);
    row("highest total 18 reduces to 9", 6, 6, 6, 9);
}

void MainWindowTest::readingForEachThrow()
{
    QFETCH(int, past);
    QFETCH(int, present);
    QFETCH(int, future);
    QFETCH(int, number);
    QFETCH(QString, keywords);

    FakePlatform fake;
    MainWindow window(fake);
    // Three draws choose the faces. The fourth, 0.5f, is taken by the fourth press, which shows
    // the reading and changes nothing.
    fake.draws = {drawFor(past), drawFor(present), drawFor(future), 0.5f};
    // proceed() is called directly, so the window needs neither to be shown nor to hold the focus.
    for (int press = 0; press < 4; ++press)
        window.proceed();

    QCOMPARE(resultLine(&window, 0)->text(), QStringLiteral("Your Zizurizedu Vezidozido Number is %1").arg(number));
    QCOMPARE(resultLine(&window, 1)->text(), keywords);
    QCOMPARE(resultLine(&window, 2)->text(), lifePath(number));
    // total() is the plain sum of the faces, while number() is the reduced value.
    QCOMPARE(window.reading().total(), past + present + future);
    QCOMPARE(window.reading().number(), number);
    QCOMPARE(frontPanel(&window), panel(&window, "fraResult"));
}

void MainWindowTest::fourthPressByKeyboardBehindTheResult()
{
    FakePlatform fake;
    MainWindow window(fake);
    QVERIFY(showActive(&window));
    // The faces are 6, 6 and 5, so the total is 17 and the number is 8. The checks below count
    // draws; they do not depend on any further values.
    fake.draws = {0.95f, 0.95f, 0.8f};
    for (int press = 0; press < 4; ++press)
        QTest::keyClick(rollButton(&window), Qt::Key_Space);
    QCOMPARE(frontPanel(&window), panel(&window, "fraResult"));
    // The result panel now covers the button, which keeps the focus.
    QCOMPARE(window.focusWidget(), rollButton(&window));

    // Clearing the number line makes the fifth press write it again. Otherwise the compare below
    // would pass on the text left by the fourth press.
    resultLine(&window, 0)->clear();
    QTest::keyClick(rollButton(&window), Qt::Key_Space);
    // The fifth press still takes one draw, but the throws and the total stay as they were.
    QCOMPARE(fake.drawsTaken, 5);
    QCOMPARE(resultLine(&window, 0)->text(), QStringLiteral("Your Zizurizedu Vezidozido Number is 8"));
    QCOMPARE(resultLine(&window, 2)->text(), lifePath(8));
    QCOMPARE(window.reading().throwCount(), 3);
    QCOMPARE(window.reading().total(), 17);
    QCOMPARE(frontPanel(&window), panel(&window, "fraResult"));
}

// "&Do It Once Again" and the Donate menu share D: the window's own button
// takes it at the first press; the menu bar stays reachable with F10.
void MainWindowTest::sharedAccessKeyActsOnTheFirstPress()
{
    FakePlatform fake;
    MainWindow window(fake);
    QVERIFY(showActive(&window));
    for (int press = 0; press < 4; ++press)
        window.proceed();
    QCOMPARE(frontPanel(&window), panel(&window, "fraResult"));

    // Alt+D is sent to whichever widget has the focus, as a real key press would be.
    QTest::keyClick(window.focusWidget(), Qt::Key_D, Qt::AltModifier);
    // QTRY_COMPARE polls until the panels swap or its timeout ends. A swap that arrives later
    // through the event loop still passes.
    QTRY_COMPARE(frontPanel(&window), panel(&window, "fraMain"));
    // Starting over resets the throws to zero.
    QCOMPARE(window.reading().throwCount(), 0);
    QVERIFY(fake.openedAddresses.isEmpty());
    // No menu item is left highlighted, so D did not go to the menu bar.
    QCOMPARE(window.menuBar()->activeAction(), nullptr);

    // F10 highlights File, where the user can see it; the arrows lead on
    // to Donate, which opens its page on Return.
    const QImage menusBefore = window.menuBar()->grab().toImage();
    QTest::keyClick(window.focusWidget(), Qt::Key_F10);
    QCOMPARE(window.menuBar()->activeAction(), action(&window, QStringLiteral("mnuFile")));
    const QRect file = window.menuBar()->actionGeometry(action(&window, QStringLiteral("mnuFile")));
    const QImage menusAfter = window.menuBar()->grab().toImage();
    // File's area must look different after F10, while Help's must not, so the highlight is
    // visible and falls only on File.
    QVERIFY2(menusAfter.copy(file) != menusBefore.copy(file), "F10 left File looking as it did");
    const QRect help = window.menuBar()->actionGeometry(action(&window, QStringLiteral("mnuHelp")));
    QCOMPARE(menusAfter.copy(help), menusBefore.copy(help));
    // The bar runs File, Help, Donate, as menuStructure checks, so two Right presses move from
    // File past Help to Donate.
    QTest::keyClick(window.menuBar(), Qt::Key_Right);
    QTest::keyClick(window.menuBar(), Qt::Key_Right);
    QCOMPARE(window.menuBar()->activeAction(), action(&window, QStringLiteral("mnuDonate")));
    QTest::keyClick(window.menuBar(), Qt::Key_Return);
    // Return on Donate opens exactly one address, the donation page.
    QCOMPARE(fake.openedAddresses, QStringList{PageCatalogue::address(Page::Donation)});
}

// Once a lone Alt or F10 has brought the keyboard into the menu bar, a
// letter chooses the item with that access key at once: Donate opens its
// page and hands the keys back to the window, File and Help open their
// drop-downs, from which Escape and Escape again lead back. D is also
// "&Do It Once Again"'s key; here it leaves the reading on show.
void MainWindowTest::letterInTheMenuBarChoosesAtOnce_data()
{
    // The entry key is a lone Alt or F10. dropDown names the menu expected to open and is empty
    // for Donate, which has none. opened is the list of addresses expected.
    QTest::addColumn<Qt::Key>("entry");
    QTest::addColumn<Qt::Key>("letter");
    QTest::addColumn<QString>("dropDown");
    QTest::addColumn<QStringList>("opened");

    // Only the Donate rows expect an address to open; File and Help open nothing.
    const QStringList donation{PageCatalogue::address(Page::Donation)};
    QTest::newRow("lone Alt, then D opens the donation page") << Qt::Key_Alt << Qt::Key_D << QString() << donation;
    QTest::newRow("F10, then D opens the donation page") << Qt::Key_F10 << Qt::Key_D << QString() << donation;
    QTest::newRow("lone Alt, then F opens File") << Qt::Key_Alt << Qt::Key_F << QStringLiteral("mnuFile")
                                                 << QStringList();
    QTest::newRow("F10, then H opens Help") << Qt::Key_F10 << Qt::Key_H << QStringLiteral("mnuHelp") << QStringList();
}

void MainWindowTest::letterInTheMenuBarChoosesAtOnce()
{
    QFETCH(Qt::Key, entry);
    QFETCH(Qt::Key, letter);
    QFETCH(QString, dropDown);
    QFETCH(QStringList, opened);

    FakePlatform fake;
    MainWindow window(fake);
    QVERIFY(showActive(&window));
    // The reading is put on show first. The D rows then prove that D in the bar does not start
    // over.
    for (int press = 0; press < 4; ++press)
        window.proceed();

    // The lone key moves the focus into the bar before the letter is typed.
    QTest::keyClick(window.focusWidget(), entry);
    QCOMPARE(window.focusWidget(), window.menuBar());
    QTest::keyClick(window.menuBar(), letter);
    QCOMPARE(fake.openedAddresses, opened);
    QCOMPARE(frontPanel(&window), panel(&window, "fraResult"));
    QCOMPARE(window.reading().throwCount(), 3);
    // For the File and Help rows, the drop-down must be open with its title active. The first
    // Escape closes the menu and leaves the bar focused; the second leaves the bar.
    if (!dropDown.isEmpty()) {
        auto *menu = control<QMenu>(&window, dropDown);
        QVERIFY(menu->isVisible());
        QCOMPARE(window.menuBar()->activeAction(), menu->menuAction());
        QTest::keyClick(menu, Qt::Key_Escape);
        QVERIFY(!menu->isVisible());
        QCOMPARE(window.focusWidget(), window.menuBar());
        QTest::keyClick(window.menuBar(), Qt::Key_Escape);
    }
    // Whichever way the row went, nothing is highlighted and the focus is back on the roll button,
    // which holds it behind the result panel.
    QCOMPARE(window.menuBar()->activeAction(), nullptr);
    QCOMPARE(window.focusWidget(), rollButton(&window));
    // Checked again so that the Escape presses are shown to have opened nothing more.
    QCOMPARE(fake.openedAddresses, opened);
}

// What the menu bar's letter handling mends: Qt's QMenuBar on its own, in
// Qt 6.4, only highlights an item without a drop-down when its letter is
// typed after a lone Alt, and keeps the keys until Return.
void MainWindowTest::qtMenuBarOnlyHighlightsAnItemWithoutDropDown()
{
    // A bare widget with a plain QMenuBar and no MainWindow, so only the library's own key
    // handling is in play.
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *bar = new QMenuBar(&window);
    // setMenuBar places the bar above the button in the layout.
    layout->setMenuBar(bar);
    auto *button = new QPushButton(QStringLiteral("Button"), &window);
    layout->addWidget(button);
    QAction *donate = bar->addAction(QStringLiteral("&Donate"));
    // Counts how often Donate fires.
    QSignalSpy triggered(donate, &QAction::triggered);
    QVERIFY(showActive(&window));
    button->setFocus();

    QTest::keyClick(button, Qt::Key_Alt);
    QCOMPARE(window.focusWidget(), bar);
    QTest::keyClick(bar, Qt::Key_D);
    QCOMPARE(bar->activeAction(), donate);
    // D only highlights Donate and does not fire it; the bar keeps the keys.
    QCOMPARE(triggered.count(), 0);
    QCOMPARE(window.focusWidget(), bar);
    QTest::keyClick(bar, Qt::Key_Return);
    // Return fires the item once and hands the focus back to the button.
    QCOMPARE(triggered.count(), 1);
    QCOMPARE(window.focusWidget(), button);
}

void MainWindowTest::coveredBackButtonResetsMidRoll()
{
    FakePlatform fake;
    MainWindow window(fake);
    QVERIFY(showActive(&window));
    // One draw, 0.8f, which drawFor's table maps to a 5. The first throw therefore totals 5.
    fake.draws = {0.8f};
    QTest::keyClick(rollButton(&window), Qt::Key_Space);
    QCOMPARE(window.reading().throwCount(), 1);
    QCOMPARE(window.reading().total(), 5);
    QCOMPARE(die(&window, 0)->pixmap().toImage(), face(5));

    // cmdBack lies behind the roll panel but is reached from the keyboard.
    startOverButton(&window)->setFocus(Qt::TabFocusReason);
    QCOMPARE(window.focusWidget(), startOverButton(&window));
    // Space on the hidden button starts over: every die shows one pip again, and the throw count
    // and total return to zero.
    QTest::keyClick(startOverButton(&window), Qt::Key_Space);

    for (int index = 0; index < 3; ++index)
        QCOMPARE(die(&window, index)->pixmap().toImage(), face(1));
    QCOMPARE(window.reading().throwCount(), 0);
    QCOMPARE(window.reading().total(), 0);
    QCOMPARE(rollButton(&window)->text(), QStringLiteral("Roll Dice 1 For Past"));
    QCOMPARE(frontPanel(&window), panel(&window, "fraMain"));
    // Starting over takes no draw, so the count stays at the one throw.
    QCOMPARE(fake.drawsTaken, 1);
}

void MainWindowTest::tabOrder()
{
    FakePlatform fake;
    MainWindow window(fake);
    QVERIFY(showActive(&window));
    QCOMPARE(window.focusWidget(), rollButton(&window));

    // From the roll button, Tab visits cmdBack, the three dice, and then comes back round. That is
    // a loop of five stops.
    const QList<QWidget *> expected = {startOverButton(&window), die(&window, 0), die(&window, 1), die(&window, 2),
                                       rollButton(&window)};
    for (QWidget *next : expected) {
        QTest::keyClick(window.focusWidget(), Qt::Key_Tab);
        // Names are compared instead of pointers, so a failure prints which widget took the focus.
        QCOMPARE(window.focusWidget()->objectName(), next->objectName());
    }
}

void MainWindowTest::resultLabelsKeepTheirTextsAfterStartingAgain()
{
    FakePlatform fake;
    MainWindow window(fake);
    // Three draws of 0.0f give three 1s, so the total is 3 and the number is 3.
    fake.draws = {0.0f, 0.0f, 0.0f};
    for (int press = 0; press < 4; ++press)
        window.proceed();
    const QStringList before = {resultLine(&window, 0)->text(), resultLine(&window, 1)->text(),
                                resultLine(&window, 2)->text()};
    QCOMPARE(before.at(0), QStringLiteral("Your Zizurizedu Vezidozido Number is 3"));

    // Starting over brings fraMain to the front but leaves the result labels' texts in place.
    QTest::mouseClick(startOverButton(&window), Qt::LeftButton);
    QCOMPARE(frontPanel(&window), panel(&window, "fraMain"));
    QCOMPARE((QStringList{resultLine(&window, 0)->text(), resultLine(&window, 1)->text(),
                          resultLine(&window, 2)->text()}),
             before);
}

void MainWindowTest::captionsFit_data()
{
    QTest::addColumn<QString>("language");
    // One row for each language, named after the language.
    for (const QString &language : languages())
        QTest::newRow(qPrintable(language)) << language;
}

void MainWindowTest::captionsFit()
{
    QFETCH(QString, language);
    // Held for the whole test, so every window below is built while it exists.
    const Translations translations{QLocale(language)};
    FakePlatform fake;
    MainWindow window(fake);
    window.show();
    // Captions are checked before any press and again after each of the four presses below.
    QStringList problems = captionsThatDoNotFit(&window);
    // cmdProceed carries four captions in turn.
    fake.draws = {0.95f, 0.95f, 0.8f};
    for (int press = 0; press < 4; ++press) {
        window.proceed();
        problems += captionsThatDoNotFit(&window);
    }

    // The About box is checked in the same language.
    AboutDialog about;
    about.show();
    problems += captionsThatDoNotFit(&about);

    // Four closing screens are built, each after setting a single draw: 0.0f, 0.25f, 0.5f and
    // 0.75f in turn.
    for (int paragraph = 0; paragraph < 4; ++paragraph) {
        fake.draws = {float(paragraph) / 4.0f};
        // The unique_ptr deletes each closing screen at the end of its pass through the loop.
        const auto closing = std::make_unique<ClosingWindow>(fake, fake);
        closing->show();
        problems += captionsThatDoNotFit(closing.get());
    }
    // The same caption can fail at several stages, so each failure is reported once.
    problems.removeDuplicates();
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

void MainWindowTest::everyReadingFitsItsLabels_data()
{
    // Faces whose total reduces to each reading number in turn.
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("past");
    QTest::addColumn<int>("present");
    QTest::addColumn<int>("future");
    QTest::addColumn<int>("number");
    struct Faces
    {
        const char *name;
        int past, present, future, number;
    };
    // Each row lists faces and the number they reduce to, ordered by number. For example, 6 + 3 +
    // 1 = 10 gives 1, and 6 + 2 + 1 = 9 stays 9.
    const Faces readings[] = {
        {"reading 1 (total 10)", 6, 3, 1, 1},
        {"reading 2 (total 11)", 6, 4, 1, 2},
        {"reading 3 (total 3)", 1, 1, 1, 3},
        {"reading 4 (total 4)", 2, 1, 1, 4},
        {"reading 5 (total 5)", 3, 1, 1, 5},
        {"reading 6 (total 6)", 4, 1, 1, 6},
        {"reading 7 (total 7)", 5, 1, 1, 7},
        {"reading 8 (total 8)", 6, 1, 1, 8},
        {"reading 9 (total 9)", 6, 2, 1, 9},
    };
    // Every language is paired with all nine readings.
    for (const QString &language : languages())
        for (const Faces &reading : readings)
            QTest::addRow("%s, %s", qPrintable(language), reading.name)
                << language << reading.past << reading.present << reading.future << reading.number;
}

void MainWindowTest::everyReadingFitsItsLabels()
{
    QFETCH(QString, language);
    const Translations translations{QLocale(language)};
    QFETCH(int, past);
    QFETCH(int, present);
    QFETCH(int, future);
    QFETCH(int, number);
    FakePlatform fake;
    MainWindow window(fake);
    window.show();
    // Three draws set the faces. The fourth press only shows the reading.
    fake.draws = {drawFor(past), drawFor(present), drawFor(future)};
    for (int press = 0; press < 4; ++press)
        window.proceed();
    QCOMPARE(window.reading().number(), number);
    QCOMPARE(resultLine(&window, 2)->text(), lifePath(number));

    // Only the result panel is checked, because it holds the reading's texts.
    const QStringList problems = captionsThatDoNotFit(panel(&window, "fraResult"));
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

void MainWindowTest::addressesStayWhole_data()
{
    // Reuses the rows of captionsFit, one for each language.
    captionsFit_data();  // one row for each language
}

// Where the banner or the About box's link wraps, the forum's address is
// never cut in two: it lies whole on one line.
void MainWindowTest::addressesStayWhole()
{
    QFETCH(QString, language);
    const Translations translations{QLocale(language)};
    FakePlatform fake;
    MainWindow window(fake);
    AboutDialog about;
    const std::pair<const QLabel *, QString> addresses[] = {
        {control<QLabel>(&window, QStringLiteral("Label14")), PageCatalogue::forumWwwHost()},
        {control<QLabel>(&about, QStringLiteral("lblHomePage")), QStringLiteral("http://") + PageCatalogue::forumWwwHost()},
    };
    for (const auto &[label, address] : addresses) {
        // Lines as the label wraps them at its current width.
        const QStringList lines = linesShown(label);
        // Passes if any single line holds the full address. On failure, the message lists the
        // lines separated by " | ".
        const bool whole = std::any_of(lines.cbegin(), lines.cend(),
                                       [&address](const QString &line) { return line.contains(address); });
        QVERIFY2(whole, qPrintable(label->objectName() + QLatin1String(": ") + lines.join(QLatin1String(" | "))));
    }
}

void MainWindowTest::menuStructure()
{
    FakePlatform fake;
    MainWindow window(fake);
    // Collects the texts of visible items only, writing separators as "-", so hidden items do not
    // show up in the comparisons.
    auto visibleTexts = [](const QList<QAction *> &actions) {
        QStringList texts;
        for (const QAction *item : actions)
            if (item->isVisible())
                texts.append(item->isSeparator() ? QStringLiteral("-") : item->text());
        return texts;
    };
    QCOMPARE(visibleTexts(window.menuBar()->actions()),
             (QStringList{QStringLiteral("&File"), QStringLiteral("&Help"), QStringLiteral("&Donate")}));
    QCOMPARE(visibleTexts(control<QMenu>(&window, QStringLiteral("mnuFile"))->actions()),
             QStringList{QStringLiteral("E&xit")});
    QCOMPARE(visibleTexts(control<QMenu>(&window, QStringLiteral("mnuHelp"))->actions()),
             (QStringList{QStringLiteral("&Online Help"), QStringLiteral("&Visit Us Online"), QStringLiteral("-"),
                          QStringLiteral("Check for Software &Update"), QStringLiteral("-"),
                          QStringLiteral("&About Software")}));

    QAction *makeMoney = action(&window, QStringLiteral("mnuMakeMoney"));
    QVERIFY(!makeMoney->isVisible());
    QVERIFY(!makeMoney->isEnabled());
    makeMoney->trigger();  // a disabled item cannot be chosen
    QVERIFY(fake.openedAddresses.isEmpty());
    // mnuCalculate and mnuSep1 are hidden. The next test shows that calculate still acts when
    // triggered.
    QVERIFY(!action(&window, QStringLiteral("mnuCalculate"))->isVisible());
    QVERIFY(!action(&window, QStringLiteral("mnuSep1"))->isVisible());

    const QList<QAction *> actions = window.findChildren<QAction *>();
    // There are at least this many actions, and none of them has a keyboard shortcut. Keys reach
    // the menus only through their access keys.
    QVERIFY(actions.size() >= 13);
    for (const QAction *item : actions)
        QVERIFY2(item->shortcut().isEmpty(), qPrintable(item->objectName()));
}

void MainWindowTest::calculateItemRunsOneStep()
{
    FakePlatform fake;
    MainWindow window(fake);
    // Two draws are queued but only one is taken, so triggering the item runs exactly one step.
    // 0.4f maps to a 3, and the second die stays at one pip.
    fake.draws = {0.4f, 0.6f};
    action(&window, QStringLiteral("mnuCalculate"))->trigger();
    QCOMPARE(fake.drawsTaken, 1);
    QCOMPARE(window.reading().throwCount(), 1);
    QCOMPARE(window.reading().total(), 3);
    QCOMPARE(die(&window, 0)->pixmap().toImage(), face(3));
    QCOMPARE(die(&window, 1)->pixmap().toImage(), face(1));
    QCOMPARE(rollButton(&window)->text(), QStringLiteral("Roll Dice 2 For Present"));
}

void MainWindowTest::aboutItemShowsTheAboutBoxModally()
{
    FakePlatform fake;
    MainWindow window(fake);
    window.show();
    QString shown;
    // Runs inside the About box's own event loop; closes whatever dialog is
    // up so that the test can never hang.
    QTimer::singleShot(0, &window, [&shown] {
        if (QWidget *modal = QApplication::activeModalWidget())
            shown = modal->objectName();
        const QList<QWidget *> windows = QApplication::topLevelWidgets();
        for (QWidget *topLevel : windows)
            if (auto *dialog = qobject_cast<QDialog *>(topLevel); dialog && dialog->isVisible())
                dialog->reject();
    });
    // trigger() blocks in the About box's loop until the timer has rejected it.
    action(&window, QStringLiteral("mnuAbout"))->trigger();
    QCOMPARE(shown, QStringLiteral("frmAbout"));
    // Built for the showing and gone afterwards.
    const QList<QWidget *> windows = QApplication::topLevelWidgets();
    // No AboutDialog is left among the top-level widgets.
    for (const QWidget *topLevel : windows)
        QVERIFY(!qobject_cast<const AboutDialog *>(topLevel));
    QVERIFY(fake.openedAddresses.isEmpty());
}

// Trigger goes through QAction::trigger and so obeys the enabled state. Emit sends triggered
// directly, which reaches the connection of the hidden, disabled mnuMakeMoney. Click is a mouse
// click on a LinkLabel.
enum class Activation { Trigger, Emit, Click };
Q_DECLARE_METATYPE(Activation)

void MainWindowTest::links_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<Activation>("how");
    QTest::addColumn<QString>("address");

    // A pointer to PageCatalogue::address, so the rows read briefly.
    const auto address = &PageCatalogue::address;
    QTest::newRow("Online Help item") << QStringLiteral("mnuOnline") << Activation::Trigger << address(Page::OnlineHelp);
    QTest::newRow("Visit Us Online item") << QStringLiteral("mnuVisit") << Activation::Trigger << address(Page::ForumHome);
    QTest::newRow("forum banner") << QStringLiteral("Label14") << Activation::Click << address(Page::ForumHome);
    QTest::newRow("Check for Update item") << QStringLiteral("mnuUpdate") << Activation::Trigger << address(Page::Download);
    QTest::newRow("Donate item") << QStringLiteral("mnuDonate") << Activation::Trigger << address(Page::Donation);
    QTest::newRow("hidden Make Money item") << QStringLiteral("mnuMakeMoney") << Activation::Emit << address(Page::FullyBranded);
    QTest::newRow("co-brand label") << QStringLiteral("lblCobrand") << Activation::Click << address(Page::CoBrand);
    QTest::newRow("full-brand label") << QStringLiteral("lblFullBrand") << Activation::Click << address(Page::FullyBranded);
}

void MainWindowTest::links()
{
    QFETCH(QString, source);
    QFETCH(Activation, how);
    QFETCH(QString, address);

    FakePlatform fake;
    MainWindow window(fake);
    window.show();
    // Each source is activated twice. Each time must open the page again, so the list grows to two
    // equal addresses.
    for (int time = 1; time <= 2; ++time) {
        switch (how) {
        case Activation::Trigger:
            action(&window, source)->trigger();
            break;
        case Activation::Emit:
            Q_EMIT action(&window, source)->triggered(false);
            break;
        case Activation::Click:
            QTest::mouseClick(control<LinkLabel>(&window, source), Qt::LeftButton);
            break;
        }
        QCOMPARE(fake.openedAddresses, QStringList(time, address));
    }
    QVERIFY(fake.messages.isEmpty());
    // A non-empty address keeps the comparison above from passing on two empty lists; the window
    // also stays open.
    QVERIFY(!address.isEmpty());
    QVERIFY(window.isVisible());
}

void MainWindowTest::linkReachesTheRealDesktopSeam()
{
    // No recording double here: the address goes through the real seam to
    // whatever handles http, which this test is.
    AddressReceiver receiver;
    // Sends every http address to the receiver's handle slot instead of the desktop.
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &receiver, "handle");
    // The scope guard removes the handler on every way out, failed checks included, so later tests
    // are not left with it.
    auto unset = qScopeGuard([] { QDesktopServices::unsetUrlHandler(QStringLiteral("http")); });

    // The real random generator stands in place of FakePlatform, so the click goes through the
    // window's real opening path.
    RandomGenerator random;
    MainWindow window(random);
    window.show();
    QTest::mouseClick(control<LinkLabel>(&window, QStringLiteral("Label14")), Qt::LeftButton);
    QCOMPARE(receiver.received.size(), 1);
    QCOMPARE(receiver.received.at(0).toString(), PageCatalogue::address(Page::ForumHome));

    // An address with a non-ASCII path and query. toString must return it unchanged after the trip
    // through QDesktopServices.
    const QString unicode = QStringLiteral("http://") + PageCatalogue::forumDomain()
        + QStringLiteral("/Жанна/日本?name=Zoë");
    PageOpener::openAddress(unicode);
    QCOMPARE(receiver.received.size(), 2);
    QCOMPARE(receiver.received.at(1).toString(), unicode);
}

void MainWindowTest::brandStripOnlyTheFrontLabelTakesTheClick()
{
    FakePlatform fake;
    MainWindow window(fake);
    QVERIFY(showActive(&window));
    QGroupBox *strip = panel(&window, "fraFullBrand");
    // The strip's centre, in the strip's own coordinates and in the window's. Clicks sent to the
    // window handle go through Qt's own choice of the widget under the point.
    const QPoint centre = strip->rect().center();
    const QPoint inWindow = strip->mapTo(&window, centre);
    auto *fullBrand = control<LinkLabel>(&window, QStringLiteral("lblFullBrand"));
    auto *coBrand = control<LinkLabel>(&window, QStringLiteral("lblCobrand"));

    // At the start the full-brand label lies on top at the centre.
    QCOMPARE(strip->childAt(centre), fullBrand);
    QTest::mouseClick(strip->childAt(centre), Qt::LeftButton);
    // The same click through the window, which picks the widget under it.
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, inWindow);
    // The direct click and the click through the window each open the full-brand page once.
    QCOMPARE(fake.openedAddresses, QStringList(2, PageCatalogue::address(Page::FullyBranded)));

    fake.openedAddresses.clear();
    // After this call the same point falls on the co-brand label.
    window.bringCoBrandToFront();
    QCOMPARE(strip->childAt(centre), coBrand);
    QTest::mouseClick(strip->childAt(centre), Qt::LeftButton);
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, inWindow);
    QCOMPARE(fake.openedAddresses, QStringList(2, PageCatalogue::address(Page::CoBrand)));

    fake.openedAddresses.clear();
    // Bringing the full-brand label back also restores its clicks.
    window.bringFullBrandToFront();
    QCOMPARE(strip->childAt(centre), fullBrand);
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, inWindow);
    QCOMPARE(fake.openedAddresses, QStringList(1, PageCatalogue::address(Page::FullyBranded)));
}

void MainWindowTest::linkLabelsShowTheHandCursor()
{
    FakePlatform fake;
    MainWindow window(fake);
    AboutDialog about;
    const auto closing = std::make_unique<ClosingWindow>(fake, fake);
    QList<LinkLabel *> links = window.findChildren<LinkLabel *>();
    links += about.findChildren<LinkLabel *>();
    links += closing->findChildren<LinkLabel *>();
    // Exactly six link labels across the main window, the About box and the closing screen.
    QCOMPARE(links.size(), 6);
    for (const LinkLabel *link : links) {
        // Each has a cursor set explicitly, which is a bitmap cursor with a non-null pixmap.
        QVERIFY2(link->testAttribute(Qt::WA_SetCursor), qPrintable(link->objectName()));
        QCOMPARE(link->cursor().shape(), Qt::BitmapCursor);
        QVERIFY2(!link->cursor().pixmap().isNull(), qPrintable(link->objectName()));
    }
}

enum class Gesture { LeftClick, RightClick, PressInsideReleaseOutside, DoubleClick };
// Declared as a metatype so that it can serve as a data column.
Q_DECLARE_METATYPE(Gesture)

void MainWindowTest::linkLabelOpensOnlyOnAClickInside_data()
{
    QTest::addColumn<Gesture>("gesture");
    QTest::addColumn<int>("opened");
    QTest::newRow("left click") << Gesture::LeftClick << 1;
    QTest::newRow("right click") << Gesture::RightClick << 0;
    QTest::newRow("pressed, then released off the label") << Gesture::PressInsideReleaseOutside << 0;
    QTest::newRow("double-click") << Gesture::DoubleClick << 1;
}

void MainWindowTest::linkLabelOpensOnlyOnAClickInside()
{
    QFETCH(Gesture, gesture);
    QFETCH(int, opened);
    FakePlatform fake;
    MainWindow window(fake);
    QVERIFY(showActive(&window));
    LinkLabel *banner = control<LinkLabel>(&window, QStringLiteral("Label14"));
    QWindow *handle = window.windowHandle();
    const QPoint inside = banner->mapTo(&window, banner->rect().center());
    // A point 40 pixels below the label's bottom edge, centred across its width, so it lies off
    // the label.
    const QPoint outside = banner->mapTo(&window, QPoint(banner->width() / 2, banner->height() + 40));
    switch (gesture) {
    case Gesture::LeftClick:
        QTest::mouseClick(handle, Qt::LeftButton, {}, inside);
        break;
    case Gesture::RightClick:
        QTest::mouseClick(handle, Qt::RightButton, {}, inside);
        break;
    case Gesture::PressInsideReleaseOutside:
        // The press lands inside the label but the release lands outside, which must open nothing.
        QTest::mousePress(handle, Qt::LeftButton, {}, inside);
        QTest::mouseMove(handle, outside);
        QTest::mouseRelease(handle, Qt::LeftButton, {}, outside);
        break;
    case Gesture::DoubleClick:
        // A double-click opens the page once, not twice.
        QTest::mouseDClick(handle, Qt::LeftButton, {}, inside);
        break;
    }
    QCOMPARE(fake.openedAddresses, QStringList(opened, PageCatalogue::address(Page::ForumHome)));
}

void MainWindowTest::closingHandsOverToTheClosingScreen_data()
{
    QTest::addColumn<bool>("fromExitItem");
    QTest::addColumn<bool>("rollButtonHeld");
    QTest::addColumn<int>("closeRequests");     // the closing screen
    QTest::addColumn<int>("shutdownRequests");  // the end of the run
    QTest::newRow("Exit item: the closing screen") << true << false << 1 << 0;
    QTest::newRow("close box: the closing screen") << false << false << 1 << 0;
    // Nothing else would end the run once this window is gone.
    QTest::newRow("close box while the roll button is held down: the end, no closing screen")
        << false << true << 0 << 1;
}

// Closing the main window asks once, for the closing screen or for the end
// of the run, never both; the Application's answer to it is tested with
// the Application.
void MainWindowTest::closingHandsOverToTheClosingScreen()
{
    QFETCH(bool, fromExitItem);
    QFETCH(bool, rollButtonHeld);
    QFETCH(int, closeRequests);
    QFETCH(int, shutdownRequests);
    FakePlatform fake;
    // The window lives on the heap so that it can be closed and still be inspected; the spies
    // count the two signals it can send.
    const auto window = std::make_unique<MainWindow>(fake);
    QSignalSpy closeSpy(window.get(), &MainWindow::closeRequested);
    QSignalSpy shutdownSpy(window.get(), &MainWindow::shutdownRequested);
    window->show();
    // setDown shows the roll button as held, without any mouse press.
    rollButton(window.get())->setDown(rollButtonHeld);

    // Either the Exit item or close(). close() must return true, which means the window accepted
    // the close.
    if (fromExitItem)
        action(window.get(), QStringLiteral("mnuExit"))->trigger();
    else
        QVERIFY(window->close());

    QCOMPARE(closeSpy.count(), closeRequests);
    QCOMPARE(shutdownSpy.count(), shutdownRequests);
    // Whichever signal is sent, the window is hidden.
    QVERIFY(!window->isVisible());
    // Delivers any events posted during the close, then checks again that neither count has grown.
    QCoreApplication::sendPostedEvents();
    QCOMPARE(closeSpy.count(), closeRequests);
    QCOMPARE(shutdownSpy.count(), shutdownRequests);
    QVERIFY(fake.messages.isEmpty());
    // Closing shows no message and takes no draw.
    QCOMPARE(fake.drawsTaken, 0);
}

void MainWindowTest::aboutBoxDefaultButtonAndFocus()
{
    FakePlatform fake;
    AboutDialog about;
    about.show();
    auto *ok = control<QPushButton>(&about, QStringLiteral("cmdOK"));
    // OK is the default button and holds the focus, so Return presses it.
    QVERIFY(ok->isDefault());
    QCOMPARE(about.focusWidget(), ok);
}

void MainWindowTest::aboutBoxClosesFromTheKeyboard_data()
{
    // Keys and results are stored as int and cast back with Qt::Key when used.
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("result");
    QTest::newRow("Enter presses OK") << int(Qt::Key_Return) << int(QDialog::Accepted);
    QTest::newRow("keypad Enter presses OK") << int(Qt::Key_Enter) << int(QDialog::Accepted);
    QTest::newRow("Esc") << int(Qt::Key_Escape) << int(QDialog::Rejected);
}

void MainWindowTest::aboutBoxClosesFromTheKeyboard()
{
    QFETCH(int, key);
    QFETCH(int, result);
    FakePlatform fake;
    AboutDialog about;
    // Rejected is 0, so starting from -1 makes the Esc row prove that the key set the result.
    about.setResult(-1);
    about.show();
    // Return and keypad Enter go to the default OK button; Esc rejects.
    QTest::keyClick(&about, Qt::Key(key));
    QVERIFY(!about.isVisible());
    QCOMPARE(about.result(), result);
}

void MainWindowTest::aboutBoxLinks_data()
{
    // The two link labels on the About box and the page each opens.
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("address");
    QTest::newRow("home page") << QStringLiteral("lblHomePage") << PageCatalogue::address(Page::ForumHome);
    QTest::newRow("more details goes to full branding")
        << QStringLiteral("lblCobrand") << PageCatalogue::address(Page::FullyBranded);
}

void MainWindowTest::aboutBoxLinks()
{
    QFETCH(QString, label);
    QFETCH(QString, address);
    FakePlatform fake;
    AboutDialog about;
    about.show();
    auto *link = control<LinkLabel>(&about, label);
    // Clicked twice: each click opens the page again, and the box stays open.
    QTest::mouseClick(link, Qt::LeftButton);
    QTest::mouseClick(link, Qt::LeftButton);
    QCOMPARE(fake.openedAddresses, QStringList(2, address));
    QVERIFY(about.isVisible());
}

void MainWindowTest::aboutBoxTexts()
{
    FakePlatform fake;
    AboutDialog first;
    QVERIFY(control<QLabel>(&first, QStringLiteral("Label1"))->text().startsWith(QLatin1String(
        "Kavo Zizurizedu Vezidozido is a  numerology based oracle that gives you a reading based on the "
        "number patterns of the dice. The final result takes into consideration the dice cast for the past, "
        "present and future.")));
    // The home-page label names the forum's domain after the fixed prefix.
    QCOMPARE(control<QLabel>(&first, QStringLiteral("lblHomePage"))->text(),
             QStringLiteral("Click here to visit http://www.") + PageCatalogue::forumDomain());

    // A second About box must show the same texts label by label, matched by object name, so
    // building the box again changes nothing.
    AboutDialog second;
    const QList<QLabel *> labels = first.findChildren<QLabel *>();
    // At least six labels, so the loop compares a real set of texts.
    QVERIFY(labels.size() >= 6);
    for (const QLabel *label : labels)
        QCOMPARE(control<QLabel>(&second, label->objectName())->text(), label->text());
}

KAVO_WINDOW_TEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
