// Benchmarks of the reading on the main window, drawn offscreen with the
// platform replaced. Run on demand, not by CTest:
//   build/bench/kavo-bench-reading            (wall time)
//   build/bench/kavo-bench-reading -tickcounter
//   build/bench/kavo-bench-reading -callgrind  (under valgrind)
#include "support/FakePlatform.h"
#include "support/WindowTesting.h"
#include "ui/MainWindow.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <array>
#include <memory>

using namespace kavo;
using kavo::testing::FakePlatform;

namespace {

// Draws that give every face in turn, so that each press changes the
// picture and the caption like a real throw: faceDraws[n] shows face n + 1.
constexpr std::array<float, 6> faceDraws = {0.05f, 0.25f, 0.45f, 0.55f, 0.75f, 0.95f};

}  // namespace

class BenchReading : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_window = std::make_unique<MainWindow>(m_fake);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        m_rollButton = m_window->findChild<QPushButton *>(QStringLiteral("cmdProceed"));
        QVERIFY(m_rollButton);
    }

    void cleanupTestCase() { m_window.reset(); }

    // Presses of the roll button right after starting over. The reading
    // lives inside the window and only the start-over button rewinds it,
    // so every iteration starts over first: the cost of throw n is the
    // row with n throws less the row with n - 1.
    void startOverAndThrow_data()
    {
        QTest::addColumn<int>("throws");
        QTest::newRow("start over only") << 0;
        QTest::newRow("start over, throw 1") << 1;
        QTest::newRow("start over, throws 1-2") << 2;
        QTest::newRow("start over, throws 1-3") << 3;
    }

    void startOverAndThrow()
    {
        QFETCH(int, throws);
        std::size_t draw = 0;
        QBENCHMARK {
            m_window->startOver();
            for (int press = 0; press < throws; ++press) {
                m_fake.draws.push_back(faceDraws.at(draw++ % faceDraws.size()));
                m_window->proceed();
            }
        }
        QCOMPARE(m_window->reading().throwCount(), throws);
    }

    // One press of the roll button once the three dice are down: it shows
    // the reading, every time.
    void pressForTheResult()
    {
        m_window->startOver();
        m_fake.draws = {faceDraws.at(3), faceDraws.at(3), faceDraws.at(3)};  // 4 + 4 + 4 = 12
        for (int press = 0; press < 3; ++press)
            m_window->proceed();
        std::size_t draw = 0;
        QBENCHMARK {
            m_fake.draws.push_back(faceDraws.at(draw++ % faceDraws.size()));
            m_window->proceed();
        }
        const auto *number = m_window->findChild<QLabel *>(QStringLiteral("lblResult(0)"));
        QVERIFY(number);
        QCOMPARE(number->text(), QStringLiteral("Your Zizurizedu Vezidozido Number is 3"));
    }

    // One whole reading: three throws, the result, and the press of
    // cmdBack that sets the window up for the next one; "painted" also
    // repaints the window after each press, as the user sees it.
    void wholeReading_data()
    {
        QTest::addColumn<bool>("painted");
        QTest::newRow("logic only") << false;
        QTest::newRow("painted") << true;
    }

    void wholeReading()
    {
        QFETCH(bool, painted);
        m_window->startOver();
        std::size_t draw = 0;
        auto press = [&](void (MainWindow::*button)()) {
            (m_window.get()->*button)();
            if (painted)
                m_window->repaint();
        };
        QBENCHMARK {
            for (int throwOrResult = 0; throwOrResult < 4; ++throwOrResult) {
                m_fake.draws.push_back(faceDraws.at(draw++ % faceDraws.size()));
                press(&MainWindow::proceed);
            }
            press(&MainWindow::startOver);
        }
        QCOMPARE(m_window->reading().throwCount(), 0);
        QCOMPARE(m_rollButton->text(), QStringLiteral("Roll Dice 1 For Past"));
    }

private:
    FakePlatform m_fake;
    std::unique_ptr<MainWindow> m_window;
    QPushButton *m_rollButton = nullptr;
};

int main(int argc, char *argv[])
{
    // Offscreen unless told otherwise, like the tests.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    kavo::testing::useFusionStyle();
    BenchReading bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "bench_reading.moc"
