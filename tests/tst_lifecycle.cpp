// Start-up, the label rotation and shutdown, in one process with the
// platform replaced.
#include "app/Application.h"
#include "app/BrandRotation.h"
#include "app/Settings.h"
#include "support/FakePlatform.h"
#include "support/WindowTesting.h"
#include "ui/ClosingWindow.h"
#include "ui/MainWindow.h"
#include "web/PageCatalogue.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <array>
#include <cmath>

using namespace kavo;
using kavo::testing::FakePlatform;
using kavo::testing::control;

namespace {

void flushDeletes()
{
    // Objects passed to deleteLater are deleted only when DeferredDelete events are handled; with
    // no event loop running, the tests handle them here so destroyed signals and topLevelWidgets
    // reflect those deletions.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The windows a user could see, by name.
QStringList shownWindows()
{
    QStringList names;
    // The order follows topLevelWidgets, so a comparison with more than one name depends on it.
    const QList<QWidget *> windows = QApplication::topLevelWidgets();
    for (const QWidget *window : windows)
        if (window->isVisible())
            names.append(window->objectName());
    return names;
}

// Counts the close events a window is sent: each window's close handling
// is to run once, however many parts of the app ask for the end.
class CloseCounter final : public QObject
{
public:
    explicit CloseCounter(QWidget *window)
        : destroyed(window, &QObject::destroyed)
    {
        window->installEventFilter(this);
    }

    int closes = 0;
    QSignalSpy destroyed;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Close)
            ++closes;
        // The event is passed on unfiltered, so the window's own close handling still runs.
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

// Each test builds an Application over a fresh FakePlatform and checks the windows, messages and
// signals it leaves.
class TestLifecycle : public QObject
{
    Q_OBJECT

private slots:
    void init() { kavo::testing::failOnUnexpectedWarnings(); }
    void cleanup() { kavo::testing::deleteLeftoverWindows(); }

    void firstStartShowsMainWindowWithoutQuestion()
    {
        FakePlatform fake;
        Application application(fake.platform(), fake);
        QSignalSpy finished(&application, &Application::finished);
        QCOMPARE(application.start(), Application::StartOutcome::Running);

        QVERIFY(fake.messages.isEmpty());
        // The random generator is seeded once during a start that runs.
        QCOMPARE(fake.reseeds, 1);
        QVERIFY(application.mainWindow());
        QVERIFY(application.mainWindow()->isVisible());
        QCOMPARE(shownWindows(), QStringList{QStringLiteral("frmMain")});
        QVERIFY(!application.closingWindow());
        QVERIFY(finished.isEmpty());
        Settings settings(fake);
        // A first start writes Install 1 and Duration as today's date.
        QCOMPARE(settings.read(QStringLiteral("Install")).value_or(QStringLiteral("unreadable")), QStringLiteral("1"));
        QCOMPARE(settings.read(QStringLiteral("Duration")).value_or(QStringLiteral("unreadable")),
                 QStringLiteral("2026-12-12"));
    }

    void reminderAsksBeforeTheMainWindowExists()
    {
        FakePlatform fake;
        Settings settings(fake);
        QVERIFY(settings.write({{QStringLiteral("Install"), QStringLiteral("1")}}));
        // A Duration 41 days before the fake's today makes the update question due on this start.
        QVERIFY(settings.write({{QStringLiteral("Duration"), QStringLiteral("2026-11-01")}}));
        Application application(fake.platform(), fake);
        bool mainExistedDuringQuestion = true;
        QStringList shownDuringQuestion{QStringLiteral("not asked")};
        // Runs while the message box is up, so it records the state of the app at the moment of
        // the question.
        fake.whileMessageShows = [&] {
            mainExistedDuringQuestion = application.mainWindow() != nullptr;
            shownDuringQuestion = shownWindows();
        };
        fake.answers = {MessageAnswer::Yes};

        QCOMPARE(application.start(), Application::StartOutcome::Running);

        QCOMPARE(fake.messages.size(), 1);
        QCOMPARE(fake.messages.at(0).text, QStringLiteral("There maybe an update to this software available\n"
                                                          "Do you want to check for an update?"));
        QCOMPARE(fake.messages.at(0).buttons, MessageButtons::YesNo);
        QCOMPARE(fake.messages.at(0).icon, MessageIcon::Information);
        QCOMPARE(fake.messages.at(0).title, QStringLiteral("Kavo Zizurizedu Vezidozido"));
        // No window is open yet: the box stands in the middle of the screen.
        QCOMPARE(fake.messages.at(0).owner, nullptr);
        QVERIFY(!mainExistedDuringQuestion);
        QCOMPARE(shownDuringQuestion, QStringList());
        // Yes opens the download page, before the main window shows.
        QCOMPARE(fake.openedAddresses, QStringList{PageCatalogue::address(Page::Download)});
        QVERIFY(application.mainWindow());
        QVERIFY(application.mainWindow()->isVisible());
    }

    void secondCopyIsRefusedAndTouchesNothing()
    {
        FakePlatform fake;
        fake.claimIs = InstanceClaim::Secondary;
        Application application(fake.platform(), fake);
        QSignalSpy finished(&application, &Application::finished);

        // A refused claim ends the start at once, after a single OK message.
        QCOMPARE(application.start(), Application::StartOutcome::Ended);

        QCOMPARE(fake.messages.size(), 1);
        QCOMPARE(fake.messages[0].text, QStringLiteral("Application is already running"));
        QCOMPARE(fake.messages[0].buttons, MessageButtons::Ok);
        QCOMPARE(fake.messages[0].icon, MessageIcon::Information);
        QCOMPARE(fake.messages[0].title, QStringLiteral("Kavo Zizurizedu Vezidozido"));
        QCOMPARE(fake.messages[0].owner, nullptr);
        QCOMPARE(finished.size(), 1);
        // Nothing else is touched: no reseed, no stored setting, and the message is the only
        // recorded event.
        QCOMPARE(fake.reseeds, 0);
        QVERIFY(fake.store.isEmpty());
        QCOMPARE(fake.events, QStringList{QStringLiteral("message: Application is already running")});
        QVERIFY(!application.mainWindow());
        QVERIFY(!application.closingWindow());
        // Widgets scheduled for deletion go first, so the check sees only what survives.
        flushDeletes();
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    void labelRotation_data()
    {
        QTest::addColumn<float>("draw");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("inFront");
        // The expected numbers follow 6r + 1 rounded with ties to even: 0.25 gives 2.5 and so 2,
        // 0.4 gives 3.4 and so 3, 0.85 gives 6.1 and so 6; odd numbers up to 5 put the co-brand
        // label in front, even ones the full-brand label.
        QTest::newRow("r=0 gives 1: co-brand label") << 0.0f << 1 << QStringLiteral("lblCobrand");
        QTest::newRow("r just past 1/12 gives 2: full-brand label") << float(1.0 / 12.0) << 2 << QStringLiteral("lblFullBrand");
        QTest::newRow("r=0.25 gives 2.5, ties to 2") << 0.25f << 2 << QStringLiteral("lblFullBrand");
        QTest::newRow("r=0.4 gives 3: co-brand label") << 0.4f << 3 << QStringLiteral("lblCobrand");
        QTest::newRow("r=0.5 gives 4") << 0.5f << 4 << QStringLiteral("lblFullBrand");
        QTest::newRow("r=0.7 gives 5: co-brand label") << 0.7f << 5 << QStringLiteral("lblCobrand");
        QTest::newRow("r=0.85 gives 6") << 0.85f << 6 << QStringLiteral("lblFullBrand");
        // The largest draw below 1 gives almost exactly 7, which rounds to 7; this leaves the
        // labels in the order the window built them.
        QTest::newRow("largest draw gives 7: order as built") << std::nextafter(1.0f, 0.0f) << 7
                                                              << QStringLiteral("lblFullBrand");
    }

    void labelRotation()
    {
        QFETCH(float, draw);
        QFETCH(int, number);
        QFETCH(QString, inFront);
        FakePlatform fake;
        // One draw is queued, and start() must take exactly that one.
        fake.draws = {draw};
        Application application(fake.platform(), fake);
        application.start();

        QCOMPARE(fake.drawsTaken, 1);
        QCOMPARE(application.brandNumber(), number);
        QWidget *strip = control(application.mainWindow(), QStringLiteral("fraFullBrand"));
        // childAt returns the topmost child under the point, so the widget at the strip's centre
        // is the label in front.
        QWidget *front = strip->childAt(strip->rect().center());
        QVERIFY(front);
        QCOMPARE(front->objectName(), inFront);
    }

    void labelRotationWithoutMainWindowOnlyDraws()
    {
        // The rotation may run when the main window is gone; it draws a
        // number and has nothing to restack.
        FakePlatform fake;
        fake.draws = {0.5f};
        Application application(fake.platform(), fake);
        // Called directly, with no start and so no main window: only the number is drawn, and 0.5
        // gives 6 × 0.5 + 1 = 4.
        application.rotateBrandLabels();
        QCOMPARE(application.brandNumber(), 4);
        QVERIFY(!application.mainWindow());
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    void labelRotationProportions()
    {
        // Draws spread evenly over [0, 1): 1 and 7 one in twelve each, 2..6
        // one in six each.
        constexpr int steps = 12000;
        // Indexed by the number itself, so entries 0, 8 stay unused and any number outside 1..7
        // would show up there or fail at().
        std::array<int, 9> seen{};
        for (int step = 0; step < steps; ++step) {
            const int number = brandNumberForDraw(float(step) / float(steps));
            QVERIFY2(number >= 1 && number <= 7, qPrintable(QString::number(number)));
            ++seen.at(std::size_t(number));
        }
        // With 12000 evenly spaced draws, 1 and 7 should each get 1000 and 2..6 each 2000; the
        // tolerance of one allows for a draw falling exactly on a .5 boundary, such as step 1000,
        // where 6r + 1 is near 1.5.
        QVERIFY(qAbs(seen[1] - steps / 12) <= 1);
        QVERIFY(qAbs(seen[7] - steps / 12) <= 1);
        for (int number = 2; number <= 6; ++number)
            QVERIFY2(qAbs(seen.at(std::size_t(number)) - steps / 6) <= 1, qPrintable(QString::number(number)));
    }

    void shutdownClosesEachWindowOnceAndEndsOnce_data()
    {
        // How the end is asked for, and whether the main window has been
        // closed first (it is then gone, its deletion still pending, and
        // the closing screen is open).
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("mainClosedFirst");
        QTest::newRow("shutdown asked twice with the main window open") << "shutdown" << false;
        QTest::newRow("shutdown asked twice with both windows there") << "shutdown" << true;
        // The closing screen asks for the end from its close handling, and the
        // shutdown then closes it once more.
        QTest::newRow("closing screen's close box") << "close box" << true;
        QTest::newRow("closing screen's Exit button") << "Exit" << true;
    }

    void shutdownClosesEachWindowOnceAndEndsOnce()
    {
        QFETCH(QString, how);
        QFETCH(bool, mainClosedFirst);
        FakePlatform fake;
        auto application = std::make_unique<Application>(fake.platform(), fake);
        QSignalSpy finished(application.get(), &Application::finished);
        application->start();
        // QPointer becomes null when the window is deleted, so the later checks stay valid after
        // deletion.
        QPointer<MainWindow> main = application->mainWindow();
        CloseCounter mainCloses(main);
        // The main window must not ask for the end itself: every end in these rows is asked for by
        // the test.
        QSignalSpy mainAsksForTheEnd(main.data(), &MainWindow::shutdownRequested);

        QPointer<ClosingWindow> closing;
        std::unique_ptr<CloseCounter> closingCloses;
        if (mainClosedFirst) {
            // Closing the main window opens the closing screen; its own deletion is then pending.
            main->close();
            closing = application->closingWindow();
            QVERIFY(closing);
            closingCloses = std::make_unique<CloseCounter>(closing);
        }
        QCOMPARE(finished.size(), 0);

        if (how == QLatin1String("shutdown")) {
            application->shutdown();
            application->shutdown();
        } else if (how == QLatin1String("close box")) {
            closing->close();
        } else {
            // The Exit button of the closing screen is its cmdClose button.
            QTest::mouseClick(control<QPushButton>(closing, QStringLiteral("cmdClose")), Qt::LeftButton);
        }

        // However the end was asked for, each window has been closed exactly once and finished has
        // been emitted once.
        QCOMPARE(mainCloses.closes, 1);
        QCOMPARE(mainAsksForTheEnd.size(), 0);
        if (closingCloses)
            QCOMPARE(closingCloses->closes, 1);
        QCOMPARE(finished.size(), 1);
        QCOMPARE(shownWindows(), QStringList());
        // A further shutdown after the run has ended changes nothing: no second finished and no
        // second close.
        application->shutdown();
        QCOMPARE(finished.size(), 1);
        QCOMPARE(mainCloses.closes, 1);

        // The run's windows go with the run, each once.
        application.reset();
        flushDeletes();
        QCOMPARE(mainCloses.destroyed.size(), 1);
        if (closingCloses)
            QCOMPARE(closingCloses->destroyed.size(), 1);
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    void runEndsThroughTheClosingScreen()
    {
        FakePlatform fake;
        auto application = std::make_unique<Application>(fake.platform(), fake);
        QSignalSpy finished(application.get(), &Application::finished);
        application->start();
        QPointer<MainWindow> main = application->mainWindow();
        main->close();
        // Closing the main window does not end the run: it hides and the closing screen takes its
        // place.
        QVERIFY(!main->isVisible());
        ClosingWindow *closing = application->closingWindow();
        QVERIFY(closing);
        QVERIFY(closing->isVisible());
        QCOMPARE(shownWindows(), QStringList{QStringLiteral("frmClosing")});
        QCOMPARE(finished.size(), 0);

        // Only the closing screen's Exit button ends the run here, emitting finished once and
        // leaving no window shown.
        QTest::mouseClick(control<QPushButton>(closing, QStringLiteral("cmdClose")), Qt::LeftButton);

        QCOMPARE(finished.size(), 1);
        QCOMPARE(shownWindows(), QStringList());
        application.reset();
        flushDeletes();
        QVERIFY(main.isNull());
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    void closingWhileTheRollButtonIsHeldEndsTheRun()
    {
        // The mouse still holds the roll button down when the window goes:
        // the run ends there, without the closing screen.
        FakePlatform fake;
        auto application = std::make_unique<Application>(fake.platform(), fake);
        QSignalSpy finished(application.get(), &Application::finished);
        application->start();
        QPointer<MainWindow> main = application->mainWindow();
        QSignalSpy shutdownRequests(main.data(), &MainWindow::shutdownRequested);
        QSignalSpy closeRequests(main.data(), &MainWindow::closeRequested);
        // setDown only marks the button as pressed, standing in for a mouse still holding it down.
        control<QPushButton>(main, QStringLiteral("cmdProceed"))->setDown(true);

        main->close();

        // With the button down, the close asks for shutdown rather than for the closing screen, so
        // no closing window is made.
        QCOMPARE(shutdownRequests.size(), 1);
        QCOMPARE(closeRequests.size(), 0);
        QCOMPARE(finished.size(), 1);
        QVERIFY(!application->closingWindow());
        QCOMPARE(shownWindows(), QStringList());
        application.reset();
        flushDeletes();
        QVERIFY(main.isNull());
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
    }
};

KAVO_WINDOW_TEST_MAIN(TestLifecycle)
#include "tst_lifecycle.moc"
