// The main window, its menus and links, the hand-over to the closing
// screen, and the About box, all driven offscreen.
#include "AddressReceiver.h"
#include "FakePlatform.h"
#include "WindowUnderTest.h"
#include "Form.h"
#include "ImageList.h"
#include "LinkLabel.h"
#include "Look.h"
#include "PageCatalogue.h"
#include "Reading.h"
#include "Resources.h"
#include "frmAbout.h"
#include "frmClosing.h"
#include "frmMain.h"
#include "modHelpPages.h"

#include <QApplication>
#include <QDesktopServices>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTimer>
#include <QUrl>
#include <QtTest>

#include <memory>

using namespace kavo;
using kavo::testing::AddressReceiver;
using kavo::testing::ScopedFakePlatform;
using kavo::testing::WindowUnderTest;
using kavo::testing::control;

namespace {

QString indexed(const char *name, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

// The main window with a lifecycle that only counts shutdown requests.
class MainWindow : public WindowUnderTest<frmMain>
{
public:
    QPushButton *proceed() const { return control<QPushButton>(form, QStringLiteral("cmdProceed")); }
    QPushButton *back() const { return control<QPushButton>(form, QStringLiteral("cmdBack")); }
    QLabel *die(int index) const { return control<QLabel>(form, indexed("picDice", index)); }
    QLabel *result(int line) const { return control<QLabel>(form, indexed("lblResult", line)); }
    QWidget *client() const { return control(form, QStringLiteral("clientArea")); }
    QGroupBox *panel(const char *name) const { return control<QGroupBox>(form, QLatin1String(name)); }
    QAction *action(const QString &name) const { return control<QAction>(form, name); }

    // The panel (fraMain or fraResult) the user sees at the centre of the
    // client area.
    QWidget *frontPanel() const
    {
        QWidget *hit = client()->childAt(panel("fraMain")->geometry().center());
        while (hit && hit->parentWidget() != client())
            hit = hit->parentWidget();
        return hit;
    }
};

// Draws that make the uneven die show a chosen face.
float drawFor(int face)
{
    static const float draws[] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 0.95f};
    return draws[face - 1];
}

QImage face(int pips)
{
    return IMG_Dice().picture(pips).toImage();
}

QString lifePath(int number)
{
    return textResourceLines(QStringLiteral("lifepath.txt")).value(number - 1);
}

void deleteLeftoverWindows()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QList<Form *> open = Form::openForms();
    for (Form *form : open)
        delete form;
}

// Every caption in `window` that its control cannot show in full.
QStringList captionsThatDoNotFit(QWidget *window)
{
    QStringList problems;
    auto report = [&problems](const QWidget *widget, const QString &what) {
        problems.append(QStringLiteral("%1/%2: %3").arg(widget->window()->objectName(), widget->objectName(), what));
    };
    const QList<QLabel *> labels = window->findChildren<QLabel *>();
    for (const QLabel *label : labels) {
        if (label->text().isEmpty())
            continue;  // a picture
        if (label->wordWrap()) {
            const int needed = label->heightForWidth(label->width());
            if (needed > label->height())
                report(label, QStringLiteral("needs %1 px of height, has %2").arg(needed).arg(label->height()));
        } else {
            const QSize needed = label->sizeHint();
            if (needed.width() > label->width() || needed.height() > label->height())
                report(label, QStringLiteral("needs %1x%2 px, has %3x%4")
                                  .arg(needed.width()).arg(needed.height())
                                  .arg(label->width()).arg(label->height()));
        }
        if (!label->parentWidget()->rect().contains(label->geometry()))
            report(label, QStringLiteral("reaches outside its container"));
    }
    const QList<QPushButton *> buttons = window->findChildren<QPushButton *>();
    for (const QPushButton *button : buttons) {
        const int needed = button->sizeHint().width();
        if (needed > button->width())
            report(button, QStringLiteral("needs %1 px of width, has %2").arg(needed).arg(button->width()));
    }
    const QList<QGroupBox *> boxes = window->findChildren<QGroupBox *>();
    for (const QGroupBox *box : boxes) {
        if (box->title().isEmpty())
            continue;
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.lineWidth = 1;
        option.textAlignment = box->alignment();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        const QRect title = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
        const int advance = QFontMetrics(box->font()).horizontalAdvance(box->title());
        if (!box->rect().contains(title) || advance > box->width())
            report(box, QStringLiteral("title needs %1 px, box has %2").arg(advance).arg(box->width()));
    }
    return problems;
}

}  // namespace

class MainWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void freshWindowWaitsForTheFirstThrow();
    void threeThrowsThenTheReading();
    void readingForEachThrow_data();
    void readingForEachThrow();
    void fourthPressByKeyboardBehindTheResult();
    void coveredBackButtonResetsMidRoll();
    void tabOrder();
    void resultLabelsKeepTheirTextsAfterStartingAgain();

    void captionsFit();
    void everyReadingFitsItsLabels_data();
    void everyReadingFitsItsLabels();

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
    void closingWhileProceedIsHeldDownShowsNoClosingScreen();

    void aboutBoxDefaultButtonAndFocus();
    void aboutBoxClosesFromTheKeyboard_data();
    void aboutBoxClosesFromTheKeyboard();
    void aboutBoxLinks_data();
    void aboutBoxLinks();
    void aboutBoxTexts();
};

void MainWindowTest::initTestCase()
{
    QApplication::setStyle(QStringLiteral("Fusion"));
}

void MainWindowTest::cleanup()
{
    deleteLeftoverWindows();
    QVERIFY(Form::openForms().isEmpty());
}

void MainWindowTest::freshWindowWaitsForTheFirstThrow()
{
    ScopedFakePlatform fake;
    intRollCount = 2;
    intRollTotal = 9;
    MainWindow w;
    w.showActive();

    for (int die = 0; die < 3; ++die)
        QCOMPARE(w.die(die)->pixmap().toImage(), face(1));
    QCOMPARE(w.proceed()->text(), QStringLiteral("Roll Dice 1 For Past"));
    QCOMPARE(w.frontPanel(), w.panel("fraMain"));
    QCOMPARE(w.form->focusWidget(), w.proceed());
    QCOMPARE(int(intRollCount), 0);
    QCOMPARE(int(intRollTotal), 0);
    QCOMPARE(fake->drawsTaken, 0);

    // A minimise box but no maximise box, and a size that cannot change.
    QCOMPARE(w.form->windowTitle(), QStringLiteral("Kavo Zizurizedu Vezidozido v1.0"));
    QVERIFY(w.form->windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(!(w.form->windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(w.form->minimumSize(), w.form->maximumSize());
}

void MainWindowTest::threeThrowsThenTheReading()
{
    ScopedFakePlatform fake;
    MainWindow w;
    w.showActive();
    fake->draws = {0.95f, 0.95f, 0.8f, 0.3f, 0.6f};

    struct Step
    {
        QString caption;
        std::array<int, 3> faces;
        int total;
    };
    const Step steps[] = {
        {QStringLiteral("Roll Dice 2 For Present"), {6, 1, 1}, 6},
        {QStringLiteral("Roll Dice 3 For Future"), {6, 6, 1}, 12},
        {QStringLiteral("&Get My Zizurizedu Vezidozido Result"), {6, 6, 5}, 17},
    };
    int press = 0;
    for (const Step &step : steps) {
        QTest::mouseClick(w.proceed(), Qt::LeftButton);
        ++press;
        QCOMPARE(fake->drawsTaken, press);
        QCOMPARE(w.proceed()->text(), step.caption);
        for (int die = 0; die < 3; ++die)
            QCOMPARE(w.die(die)->pixmap().toImage(), face(step.faces.at(die)));
        QCOMPARE(int(intRollCount), press);
        QCOMPARE(int(intRollTotal), step.total);
        QCOMPARE(w.frontPanel(), w.panel("fraMain"));
    }

    // The fourth press and any after it show the reading, each using up
    // one draw that changes nothing.
    for (int extra = 1; extra <= 2; ++extra) {
        if (extra == 1)
            QTest::mouseClick(w.proceed(), Qt::LeftButton);
        else
            QTest::keyClick(w.proceed(), Qt::Key_Space);
        QCOMPARE(fake->drawsTaken, 3 + extra);
        QCOMPARE(w.result(0)->text(), QStringLiteral("Your Zizurizedu Vezidozido Number is 8"));
        QCOMPARE(w.result(1)->text(), QStringLiteral("Changes, Innovation, Stability, Balance, Justice."));
        QCOMPARE(w.result(2)->text(), lifePath(8));
        QVERIFY(w.result(2)->text().startsWith(QLatin1String("You are very materialistic")));
        QCOMPARE(w.frontPanel(), w.panel("fraResult"));
        for (int die = 0; die < 3; ++die)
            QCOMPARE(w.die(die)->pixmap().toImage(), face(std::array<int, 3>{6, 6, 5}.at(die)));
        QCOMPARE(int(intRollCount), 3);
        QCOMPARE(int(intRollTotal), 17);
        QCOMPARE(int(intDivinationNumber), 8);
    }
    QVERIFY(fake->openedAddresses.isEmpty());
    QVERIFY(fake->messages.isEmpty());
}

void MainWindowTest::readingForEachThrow_data()
{
    QTest::addColumn<int>("past");
    QTest::addColumn<int>("present");
    QTest::addColumn<int>("future");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("keywords");

    QTest::newRow("lowest total 3 stays 3") << 1 << 1 << 1 << 3
        << QStringLiteral("Adventure, Learning, Positivity, Creativity, Intelligence.");
    QTest::newRow("total 4") << 1 << 2 << 1 << 4
        << QStringLiteral("Ideas, Calmness, Tranquility, Growth, Responsibility, Relaxation, Abundance, Prosperity.");
    QTest::newRow("single-digit 9 stays 9") << 2 << 3 << 4 << 9
        << QStringLiteral("Love, Strength, Wisdom, Wealth, Power.");
    QTest::newRow("total 10 reduces to 1") << 4 << 5 << 1 << 1
        << QStringLiteral("New beginnings, Innovative, Initiate, Determination, Passion.");
    QTest::newRow("total 11 reduces to 2") << 5 << 5 << 1 << 2
        << QStringLiteral("New Lessons, Relationships, Success, Happiness, Balance.");
    QTest::newRow("total 14 reduces to 5") << 4 << 4 << 6 << 5
        << QStringLiteral("Freedom, Changes, Choices, Growth, Patience, Tranquility.");
    QTest::newRow("total 15 reduces to 6") << 5 << 5 << 5 << 6
        << QStringLiteral("Wisdom, Intuition, Creativity, Imagination, Power.");
    QTest::newRow("total 16 reduces to 7") << 6 << 4 << 6 << 7
        << QStringLiteral("Magic, Creativity, Inner Work, Vision, Spirituality.");
    QTest::newRow("highest total 18 reduces to 9") << 6 << 6 << 6 << 9
        << QStringLiteral("Love, Strength, Wisdom, Wealth, Power.");
}

void MainWindowTest::readingForEachThrow()
{
    QFETCH(int, past);
    QFETCH(int, present);
    QFETCH(int, future);
    QFETCH(int, number);
    QFETCH(QString, keywords);

    ScopedFakePlatform fake;
    MainWindow w;
    fake->draws = {drawFor(past), drawFor(present), drawFor(future), 0.5f};
    for (int press = 0; press < 4; ++press)
        w.form->cmdProceed_Click();

    QCOMPARE(w.result(0)->text(), QStringLiteral("Your Zizurizedu Vezidozido Number is %1").arg(number));
    QCOMPARE(w.result(1)->text(), keywords);
    QCOMPARE(w.result(2)->text(), lifePath(number));
    QCOMPARE(int(intRollTotal), past + present + future);
    QCOMPARE(int(intDivinationNumber), number);
    QCOMPARE(w.frontPanel(), w.panel("fraResult"));
}

void MainWindowTest::fourthPressByKeyboardBehindTheResult()
{
    ScopedFakePlatform fake;
    MainWindow w;
    w.showActive();
    fake->draws = {0.95f, 0.95f, 0.8f};
    for (int press = 0; press < 4; ++press)
        QTest::keyClick(w.proceed(), Qt::Key_Space);
    QCOMPARE(w.frontPanel(), w.panel("fraResult"));
    // The result panel now covers the button, which keeps the focus.
    QCOMPARE(w.form->focusWidget(), w.proceed());

    w.result(0)->clear();
    QTest::keyClick(w.proceed(), Qt::Key_Space);
    QCOMPARE(fake->drawsTaken, 5);
    QCOMPARE(w.result(0)->text(), QStringLiteral("Your Zizurizedu Vezidozido Number is 8"));
    QCOMPARE(w.result(2)->text(), lifePath(8));
    QCOMPARE(int(intRollCount), 3);
    QCOMPARE(int(intRollTotal), 17);
    QCOMPARE(w.frontPanel(), w.panel("fraResult"));
}

void MainWindowTest::coveredBackButtonResetsMidRoll()
{
    ScopedFakePlatform fake;
    MainWindow w;
    w.showActive();
    fake->draws = {0.8f};
    QTest::keyClick(w.proceed(), Qt::Key_Space);
    QCOMPARE(int(intRollCount), 1);
    QCOMPARE(int(intRollTotal), 5);
    QCOMPARE(w.die(0)->pixmap().toImage(), face(5));

    // cmdBack lies behind the roll panel but is reached from the keyboard.
    w.back()->setFocus(Qt::TabFocusReason);
    QCOMPARE(w.form->focusWidget(), w.back());
    QTest::keyClick(w.back(), Qt::Key_Space);

    for (int die = 0; die < 3; ++die)
        QCOMPARE(w.die(die)->pixmap().toImage(), face(1));
    QCOMPARE(int(intRollCount), 0);
    QCOMPARE(int(intRollTotal), 0);
    QCOMPARE(w.proceed()->text(), QStringLiteral("Roll Dice 1 For Past"));
    QCOMPARE(w.frontPanel(), w.panel("fraMain"));
    QCOMPARE(fake->drawsTaken, 1);
}

void MainWindowTest::tabOrder()
{
    ScopedFakePlatform fake;
    MainWindow w;
    w.showActive();
    QCOMPARE(w.form->focusWidget(), w.proceed());

    const QList<QWidget *> expected = {w.back(), w.die(0), w.die(1), w.die(2), w.proceed()};
    for (QWidget *next : expected) {
        QTest::keyClick(w.form->focusWidget(), Qt::Key_Tab);
        QCOMPARE(w.form->focusWidget()->objectName(), next->objectName());
    }
}

void MainWindowTest::resultLabelsKeepTheirTextsAfterStartingAgain()
{
    ScopedFakePlatform fake;
    MainWindow w;
    fake->draws = {0.0f, 0.0f, 0.0f};
    for (int press = 0; press < 4; ++press)
        w.form->cmdProceed_Click();
    const QStringList before = {w.result(0)->text(), w.result(1)->text(), w.result(2)->text()};
    QCOMPARE(before.at(0), QStringLiteral("Your Zizurizedu Vezidozido Number is 3"));

    QTest::mouseClick(w.back(), Qt::LeftButton);
    QCOMPARE(w.frontPanel(), w.panel("fraMain"));
    QCOMPARE((QStringList{w.result(0)->text(), w.result(1)->text(), w.result(2)->text()}), before);
}

void MainWindowTest::captionsFit()
{
    ScopedFakePlatform fake;
    MainWindow w;
    w.form->show();
    QStringList problems = captionsThatDoNotFit(w.form);
    // cmdProceed carries four captions in turn.
    fake->draws = {0.95f, 0.95f, 0.8f};
    for (int press = 0; press < 4; ++press) {
        w.form->cmdProceed_Click();
        problems += captionsThatDoNotFit(w.form);
    }

    frmAbout about;
    about.show();
    problems += captionsThatDoNotFit(&about);

    for (int paragraph = 0; paragraph < 4; ++paragraph) {
        fake->draws = {float(paragraph) / 4.0f};
        std::unique_ptr<frmClosing> closing(new frmClosing(Lifecycle{[] {}}));
        closing->show();
        problems += captionsThatDoNotFit(closing.get());
    }
    problems.removeDuplicates();
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

void MainWindowTest::everyReadingFitsItsLabels_data()
{
    QTest::addColumn<int>("number");
    for (int number = 1; number <= 9; ++number)
        QTest::addRow("reading %d", number) << number;
}

void MainWindowTest::everyReadingFitsItsLabels()
{
    QFETCH(int, number);
    ScopedFakePlatform fake;
    MainWindow w;
    w.form->show();
    // Straight to the result for a total with this reading number.
    intRollCount = 3;
    intRollTotal = number;
    w.form->cmdProceed_Click();
    QCOMPARE(w.result(2)->text(), lifePath(number));

    const QStringList problems = captionsThatDoNotFit(w.panel("fraResult"));
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

void MainWindowTest::menuStructure()
{
    ScopedFakePlatform fake;
    MainWindow w;
    auto visibleTexts = [](const QList<QAction *> &actions) {
        QStringList texts;
        for (const QAction *action : actions)
            if (action->isVisible())
                texts.append(action->isSeparator() ? QStringLiteral("-") : action->text());
        return texts;
    };
    QCOMPARE(visibleTexts(w.form->menuBar()->actions()),
             (QStringList{QStringLiteral("&File"), QStringLiteral("&Help"), QStringLiteral("&Donate")}));
    QCOMPARE(visibleTexts(control<QMenu>(w.form, QStringLiteral("mnuFile"))->actions()),
             QStringList{QStringLiteral("E&xit")});
    QCOMPARE(visibleTexts(control<QMenu>(w.form, QStringLiteral("mnuHelp"))->actions()),
             (QStringList{QStringLiteral("&Online Help"), QStringLiteral("&Visit Us Online"), QStringLiteral("-"),
                          QStringLiteral("Check for Software &Update"), QStringLiteral("-"),
                          QStringLiteral("&About Software")}));

    QAction *makeMoney = w.action(QStringLiteral("mnuMakeMoney"));
    QVERIFY(!makeMoney->isVisible());
    QVERIFY(!makeMoney->isEnabled());
    makeMoney->trigger();  // a disabled item cannot be chosen
    QVERIFY(fake->openedAddresses.isEmpty());
    QVERIFY(!w.action(QStringLiteral("mnuCalculate"))->isVisible());
    QVERIFY(!w.action(QStringLiteral("mnuSep1"))->isVisible());

    const QList<QAction *> actions = w.form->findChildren<QAction *>();
    QVERIFY(actions.size() >= 13);
    for (const QAction *action : actions)
        QVERIFY2(action->shortcut().isEmpty(), qPrintable(action->objectName()));
}

void MainWindowTest::calculateItemRunsOneStep()
{
    ScopedFakePlatform fake;
    MainWindow w;
    fake->draws = {0.4f, 0.6f};
    w.action(QStringLiteral("mnuCalculate"))->trigger();
    QCOMPARE(fake->drawsTaken, 1);
    QCOMPARE(int(intRollCount), 1);
    QCOMPARE(int(intRollTotal), 3);
    QCOMPARE(w.die(0)->pixmap().toImage(), face(3));
    QCOMPARE(w.die(1)->pixmap().toImage(), face(1));
    QCOMPARE(w.proceed()->text(), QStringLiteral("Roll Dice 2 For Present"));
}

void MainWindowTest::aboutItemShowsTheAboutBoxModally()
{
    ScopedFakePlatform fake;
    MainWindow w;
    w.form->show();
    QString shown;
    // Runs inside the About box's own event loop; closes whatever dialog is
    // up so that the test can never hang.
    QTimer::singleShot(0, [&shown] {
        if (QWidget *modal = QApplication::activeModalWidget())
            shown = modal->objectName();
        const QList<QWidget *> windows = QApplication::topLevelWidgets();
        for (QWidget *window : windows)
            if (auto *dialog = qobject_cast<QDialog *>(window); dialog && dialog->isVisible())
                dialog->reject();
    });
    w.action(QStringLiteral("mnuAbout"))->trigger();
    QCOMPARE(shown, QStringLiteral("frmAbout"));
    // Built for the showing and gone afterwards.
    const QList<QWidget *> windows = QApplication::topLevelWidgets();
    for (const QWidget *window : windows)
        QVERIFY(!qobject_cast<const frmAbout *>(window));
    QVERIFY(fake->openedAddresses.isEmpty());
}

enum class Activation { Trigger, Emit, Click };
Q_DECLARE_METATYPE(Activation)

void MainWindowTest::links_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<Activation>("how");
    QTest::addColumn<QString>("address");

    QTest::newRow("Online Help item") << QStringLiteral("mnuOnline") << Activation::Trigger << catalogue::onlineHelpPage();
    QTest::newRow("Visit Us Online item") << QStringLiteral("mnuVisit") << Activation::Trigger << catalogue::forumHomePage();
    QTest::newRow("forum banner") << QStringLiteral("Label14") << Activation::Click << catalogue::forumHomePage();
    QTest::newRow("Check for Update item") << QStringLiteral("mnuUpdate") << Activation::Trigger << catalogue::downloadPage();
    QTest::newRow("Donate item") << QStringLiteral("mnuDonate") << Activation::Trigger << catalogue::donationPage();
    QTest::newRow("hidden Make Money item") << QStringLiteral("mnuMakeMoney") << Activation::Emit << catalogue::fullyBrandedPage();
    QTest::newRow("co-brand label") << QStringLiteral("lblCobrand") << Activation::Click << catalogue::coBrandPage();
    QTest::newRow("full-brand label") << QStringLiteral("lblFullBrand") << Activation::Click << catalogue::fullyBrandedPage();
}

void MainWindowTest::links()
{
    QFETCH(QString, source);
    QFETCH(Activation, how);
    QFETCH(QString, address);

    ScopedFakePlatform fake;
    MainWindow w;
    w.form->show();
    for (int time = 1; time <= 2; ++time) {
        switch (how) {
        case Activation::Trigger:
            w.action(source)->trigger();
            break;
        case Activation::Emit:
            emit w.action(source)->triggered(false);
            break;
        case Activation::Click:
            QTest::mouseClick(control<LinkLabel>(w.form, source), Qt::LeftButton);
            break;
        }
        QCOMPARE(fake->openedAddresses, QStringList(time, address));
    }
    QVERIFY(fake->messages.isEmpty());
    QVERIFY(!address.isEmpty());
    QVERIFY(w.form->isVisible());
}

void MainWindowTest::linkReachesTheRealDesktopSeam()
{
    // No recording double here: the address goes through the real seam to
    // whatever handles http, which this test is.
    AddressReceiver receiver;
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &receiver, "handle");
    auto unset = qScopeGuard([] { QDesktopServices::unsetUrlHandler(QStringLiteral("http")); });

    MainWindow w;
    w.form->show();
    QTest::mouseClick(control<LinkLabel>(w.form, QStringLiteral("Label14")), Qt::LeftButton);
    QCOMPARE(receiver.received.size(), 1);
    QCOMPARE(receiver.received.at(0).toString(), catalogue::forumHomePage());

    const QString unicode = QStringLiteral("http://") + catalogue::forumDomain()
        + QStringLiteral("/Жанна/日本?name=Zoë");
    modHelp::OpenWebPage(unicode);
    QCOMPARE(receiver.received.size(), 2);
    QCOMPARE(receiver.received.at(1).toString(), unicode);
}

void MainWindowTest::brandStripOnlyTheFrontLabelTakesTheClick()
{
    ScopedFakePlatform fake;
    MainWindow w;
    w.showActive();
    QGroupBox *strip = w.panel("fraFullBrand");
    const QPoint centre = strip->rect().center();
    const QPoint inWindow = strip->mapTo(w.form, centre);

    QCOMPARE(strip->childAt(centre), w.form->lblFullBrand());
    QTest::mouseClick(strip->childAt(centre), Qt::LeftButton);
    // The same click through the window, which picks the widget under it.
    QTest::mouseClick(w.form->windowHandle(), Qt::LeftButton, {}, inWindow);
    QCOMPARE(fake->openedAddresses, QStringList(2, catalogue::fullyBrandedPage()));

    fake->openedAddresses.clear();
    w.form->lblCobrand()->raise();
    QCOMPARE(strip->childAt(centre), w.form->lblCobrand());
    QTest::mouseClick(strip->childAt(centre), Qt::LeftButton);
    QTest::mouseClick(w.form->windowHandle(), Qt::LeftButton, {}, inWindow);
    QCOMPARE(fake->openedAddresses, QStringList(2, catalogue::coBrandPage()));
}

void MainWindowTest::linkLabelsShowTheHandCursor()
{
    ScopedFakePlatform fake;
    MainWindow w;
    frmAbout about;
    std::unique_ptr<frmClosing> closing(new frmClosing(Lifecycle{[] {}}));
    QList<LinkLabel *> links = w.form->findChildren<LinkLabel *>();
    links += about.findChildren<LinkLabel *>();
    links += closing->findChildren<LinkLabel *>();
    QCOMPARE(links.size(), 6);
    for (const LinkLabel *link : links) {
        QVERIFY2(link->testAttribute(Qt::WA_SetCursor), qPrintable(link->objectName()));
        QCOMPARE(link->cursor().shape(), Qt::BitmapCursor);
        QVERIFY2(!link->cursor().pixmap().isNull(), qPrintable(link->objectName()));
    }
}

enum class Gesture { LeftClick, RightClick, PressInsideReleaseOutside, DoubleClick };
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
    ScopedFakePlatform fake;
    MainWindow w;
    w.showActive();
    LinkLabel *banner = control<LinkLabel>(w.form, QStringLiteral("Label14"));
    QWindow *window = w.form->windowHandle();
    const QPoint inside = banner->mapTo(w.form, banner->rect().center());
    const QPoint outside = banner->mapTo(w.form, QPoint(banner->width() / 2, banner->height() + 40));
    switch (gesture) {
    case Gesture::LeftClick:
        QTest::mouseClick(window, Qt::LeftButton, {}, inside);
        break;
    case Gesture::RightClick:
        QTest::mouseClick(window, Qt::RightButton, {}, inside);
        break;
    case Gesture::PressInsideReleaseOutside:
        QTest::mousePress(window, Qt::LeftButton, {}, inside);
        QTest::mouseMove(window, outside);
        QTest::mouseRelease(window, Qt::LeftButton, {}, outside);
        break;
    case Gesture::DoubleClick:
        QTest::mouseDClick(window, Qt::LeftButton, {}, inside);
        break;
    }
    QCOMPARE(fake->openedAddresses, QStringList(opened, catalogue::forumHomePage()));
}

void MainWindowTest::closingHandsOverToTheClosingScreen_data()
{
    QTest::addColumn<bool>("fromExitItem");
    QTest::newRow("Exit item") << true;
    QTest::newRow("close box") << false;
}

void MainWindowTest::closingHandsOverToTheClosingScreen()
{
    QFETCH(bool, fromExitItem);
    ScopedFakePlatform fake;
    auto *startup = new Form(QStringLiteral("frmStartup"));
    startup->show();
    MainWindow w;
    w.form->show();

    if (fromExitItem)
        w.action(QStringLiteral("mnuExit"))->trigger();
    else
        w.form->close();

    auto *closing = qobject_cast<frmClosing *>(Form::find(QStringLiteral("frmClosing")));
    QVERIFY(closing);
    QVERIFY(closing->isVisible());
    QVERIFY(startup->isHidden());
    QVERIFY(!w.form->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(w.form.isNull());
    QCOMPARE(w.shutdowns, 0);

    // The closing screen ends the run through the same lifecycle.
    closing->close();
    QCOMPARE(w.shutdowns, 1);
}

void MainWindowTest::closingWhileProceedIsHeldDownShowsNoClosingScreen()
{
    ScopedFakePlatform fake;
    auto *startup = new Form(QStringLiteral("frmStartup"));
    startup->show();
    MainWindow w;
    w.form->show();
    w.proceed()->setDown(true);
    w.form->close();

    QVERIFY(!Form::find(QStringLiteral("frmClosing")));
    QVERIFY(startup->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(w.form.isNull());
    QCOMPARE(w.shutdowns, 0);
}

void MainWindowTest::aboutBoxDefaultButtonAndFocus()
{
    ScopedFakePlatform fake;
    frmAbout about;
    about.show();
    auto *ok = control<QPushButton>(&about, QStringLiteral("cmdOK"));
    QVERIFY(ok->isDefault());
    QCOMPARE(about.focusWidget(), ok);
}

void MainWindowTest::aboutBoxClosesFromTheKeyboard_data()
{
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
    ScopedFakePlatform fake;
    frmAbout about;
    about.setResult(-1);
    about.show();
    QTest::keyClick(&about, Qt::Key(key));
    QVERIFY(!about.isVisible());
    QCOMPARE(about.result(), result);
}

void MainWindowTest::aboutBoxLinks_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("address");
    QTest::newRow("home page") << QStringLiteral("lblHomePage") << catalogue::forumHomePage();
    QTest::newRow("more details goes to full branding") << QStringLiteral("lblCobrand") << catalogue::fullyBrandedPage();
}

void MainWindowTest::aboutBoxLinks()
{
    QFETCH(QString, label);
    QFETCH(QString, address);
    ScopedFakePlatform fake;
    frmAbout about;
    about.show();
    auto *link = control<LinkLabel>(&about, label);
    QTest::mouseClick(link, Qt::LeftButton);
    QTest::mouseClick(link, Qt::LeftButton);
    QCOMPARE(fake->openedAddresses, QStringList(2, address));
    QVERIFY(about.isVisible());
}

void MainWindowTest::aboutBoxTexts()
{
    ScopedFakePlatform fake;
    frmAbout first;
    QVERIFY(control<QLabel>(&first, QStringLiteral("Label1"))->text().startsWith(QLatin1String(
        "Kavo Zizurizedu Vezidozido is a  numerology based oracle that gives you a reading based on the "
        "number patterns of the dice. The final result takes into consideration the dice cast for the past, "
        "present and future.")));
    QCOMPARE(control<QLabel>(&first, QStringLiteral("lblHomePage"))->text(),
             QStringLiteral("Click here to visit http://www.") + catalogue::forumDomain());

    frmAbout second;
    const QList<QLabel *> labels = first.findChildren<QLabel *>();
    QVERIFY(labels.size() >= 6);
    for (const QLabel *label : labels)
        QCOMPARE(control<QLabel>(&second, label->objectName())->text(), label->text());
}

QTEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
