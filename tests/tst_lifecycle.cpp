// Start-up, the label rotation and shutdown, in one process with the
// platform replaced.
#include "FakePlatform.h"
#include "Form.h"
#include "LinkLabel.h"
#include "Look.h"
#include "Settings.h"
#include "Shutdown.h"
#include "frmClosing.h"
#include "frmMain.h"
#include "frmStartup.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <cmath>

using namespace kavo;
using kavo::testing::ScopedFakePlatform;

namespace {

void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Unloads every form a test left behind.
void unloadEverything()
{
    for (Form *form : Form::openForms())
        delete form;
    flushDeletes();
}

// A window that counts its unload handler runs and, like the closing
// screen and the start-up window, asks for shutdown from it.
class CountingForm final : public Form
{
public:
    CountingForm(const QString &name, int &unloads)
        : Form(name)
        , m_unloads(unloads)
    {
    }

protected:
    void Form_Unload() override
    {
        ++m_unloads;
        modHelp::ShutdownApplication();
    }

private:
    int &m_unloads;
};

frmMain *mainWindow()
{
    return qobject_cast<frmMain *>(Form::find(QStringLiteral("frmMain")));
}

}  // namespace

class TestLifecycle : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { unloadEverything(); }

    void firstStartShowsMainWindowWithoutQuestion()
    {
        ScopedFakePlatform fake;
        auto *startup = new frmStartup;
        startup->Form_Load();

        QVERIFY(fake->messages.isEmpty());
        QCOMPARE(fake->randomizeCalls, 1);
        QVERIFY(mainWindow());
        QVERIFY(mainWindow()->isVisible());
        QVERIFY(!startup->isVisible());
        QVERIFY(Form::openForms().contains(startup));  // hidden, still loaded
        QCOMPARE(GetSetting(QStringLiteral("Install")), QStringLiteral("1"));
        QCOMPARE(GetSetting(QStringLiteral("Duration")), QStringLiteral("2026-12-12"));
    }

    void reminderAsksBeforeTheMainWindowExists()
    {
        ScopedFakePlatform fake;
        SaveSetting(QStringLiteral("Install"), QStringLiteral("1"));
        SaveSetting(QStringLiteral("Duration"), QStringLiteral("2026-11-01"));
        bool mainExistedDuringQuestion = true;
        fake->whileMessageShows = [&] { mainExistedDuringQuestion = mainWindow() != nullptr; };
        fake->answers = {MessageAnswer::Yes};

        auto *startup = new frmStartup;
        startup->Form_Load();

        QCOMPARE(fake->messages.size(), 1);
        QVERIFY(!mainExistedDuringQuestion);
        QCOMPARE(fake->openedAddresses.size(), 1);
        QVERIFY(mainWindow());
    }

    void secondCopyIsRefusedAndTouchesNothing()
    {
        ScopedFakePlatform fake;
        fake->otherCopyRunning = true;
        auto *startup = new frmStartup;
        QPointer<frmStartup> guard(startup);
        startup->Form_Load();

        QCOMPARE(fake->messages.size(), 1);
        QCOMPARE(fake->messages[0].text, QStringLiteral("Application is already running"));
        QCOMPARE(fake->messages[0].buttons, MessageButtons::Ok);
        QCOMPARE(fake->messages[0].icon, MessageIcon::Information);
        QCOMPARE(fake->messages[0].title, QStringLiteral("Kavo Zizurizedu Vezidozido"));
        QCOMPARE(fake->endProcessCalls, 1);
        QCOMPARE(fake->randomizeCalls, 0);
        QVERIFY(fake->store.isEmpty());
        QVERIFY(!mainWindow());
        flushDeletes();
        QVERIFY(guard.isNull());
    }

    void labelRotation_data()
    {
        QTest::addColumn<float>("draw");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("inFront");
        QTest::newRow("r=0 gives 1: co-brand label") << 0.0f << 1 << QStringLiteral("lblCobrand");
        QTest::newRow("r just past 1/12 gives 2: full-brand label") << float(1.0 / 12.0) << 2 << QStringLiteral("lblFullBrand");
        QTest::newRow("r=0.25 gives 2.5, ties to 2") << 0.25f << 2 << QStringLiteral("lblFullBrand");
        QTest::newRow("r=0.4 gives 3: co-brand label") << 0.4f << 3 << QStringLiteral("lblCobrand");
        QTest::newRow("r=0.5 gives 4") << 0.5f << 4 << QStringLiteral("lblFullBrand");
        QTest::newRow("r=0.7 gives 5: co-brand label") << 0.7f << 5 << QStringLiteral("lblCobrand");
        QTest::newRow("r=0.85 gives 6") << 0.85f << 6 << QStringLiteral("lblFullBrand");
        QTest::newRow("largest draw gives 7: order as built") << std::nextafter(1.0f, 0.0f) << 7
                                                              << QStringLiteral("lblFullBrand");
    }

    void labelRotation()
    {
        QFETCH(float, draw);
        QFETCH(int, number);
        QFETCH(QString, inFront);
        ScopedFakePlatform fake;
        fake->draws = {draw};
        auto *startup = new frmStartup;
        startup->Form_Load();

        QCOMPARE(int(startup->intCoBrandRandomNumber), number);
        QWidget *strip = mainWindow()->lblCobrand()->parentWidget();
        QWidget *front = strip->childAt(strip->rect().center());
        QVERIFY(front);
        QCOMPARE(front->objectName(), inFront);
    }

    void labelRotationProportions()
    {
        // Draws spread evenly over [0, 1): 1 and 7 one in twelve each, 2..6
        // one in six each.
        constexpr int steps = 12000;
        std::array<int, 8> seen{};
        ScopedFakePlatform fake;
        auto *startup = new frmStartup;
        startup->Form_Load();
        for (int step = 0; step < steps; ++step) {
            fake->draws = {float(step) / float(steps)};
            startup->CoBrand_Randomize();
            ++seen.at(std::size_t(int(startup->intCoBrandRandomNumber)));
        }
        QCOMPARE(seen[0], 0);
        QVERIFY(qAbs(seen[1] - steps / 12) <= 1);
        QVERIFY(qAbs(seen[7] - steps / 12) <= 1);
        for (int number = 2; number <= 6; ++number)
            QVERIFY2(qAbs(seen.at(std::size_t(number)) - steps / 6) <= 1, qPrintable(QString::number(number)));
    }

    void shutdownUnloadsEachWindowOnceAndEndsOnce()
    {
        ScopedFakePlatform fake;
        int startupUnloads = 0;
        int closingUnloads = 0;
        QPointer<Form> startup = new CountingForm(QStringLiteral("frmStartup"), startupUnloads);
        QPointer<Form> closing = new CountingForm(QStringLiteral("frmClosing"), closingUnloads);
        startup->hide();
        closing->show();

        closing->close();  // its unload asks for shutdown, as does the start-up window's

        QCOMPARE(closingUnloads, 1);
        QCOMPARE(startupUnloads, 1);
        QCOMPARE(fake->endProcessCalls, 1);
        QVERIFY(Form::openForms().isEmpty());
        flushDeletes();
        QVERIFY(startup.isNull());
        QVERIFY(closing.isNull());
    }

    void runEndsThroughTheClosingScreen()
    {
        ScopedFakePlatform fake;
        auto *startup = new frmStartup;
        startup->Form_Load();
        QPointer<frmMain> main = mainWindow();
        main->close();
        flushDeletes();
        QVERIFY(main.isNull());
        auto *closing = qobject_cast<frmClosing *>(Form::find(QStringLiteral("frmClosing")));
        QVERIFY(closing);
        QVERIFY(closing->isVisible());
        QCOMPARE(fake->endProcessCalls, 0);

        QPushButton *exit = closing->findChild<QPushButton *>(QStringLiteral("cmdClose"));
        QTest::mouseClick(exit, Qt::LeftButton);

        QCOMPARE(fake->endProcessCalls, 1);
        QVERIFY(Form::openForms().isEmpty());
    }
};

QTEST_MAIN(TestLifecycle)
#include "tst_lifecycle.moc"
