// Benchmarks of the reading on the main window, drawn offscreen with the
// platform replaced. Run on demand, not by CTest:
//   build/bench/kavo-bench-reading            (wall time)
//   build/bench/kavo-bench-reading -tickcounter
//   build/bench/kavo-bench-reading -callgrind  (under valgrind)
#include "FakePlatform.h"
#include "Look.h"
#include "Reading.h"
#include "frmMain.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStyleFactory>
#include <QTest>

#include <memory>

using namespace kavo;
using kavo::testing::ScopedFakePlatform;

namespace {

// Draws that give every face in turn, so that each press changes the
// picture and the caption like a real throw.
constexpr std::array<float, 6> faceDraws = {0.05f, 0.25f, 0.45f, 0.55f, 0.75f, 0.95f};

}  // namespace

class BenchReading : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_fake = std::make_unique<ScopedFakePlatform>();
        m_window = std::make_unique<frmMain>(Lifecycle{[] {}});
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        m_proceed = m_window->findChild<QPushButton *>(QStringLiteral("cmdProceed"));
        QVERIFY(m_proceed);
    }

    void cleanupTestCase()
    {
        m_window.reset();
        m_fake.reset();
    }

    // One press of cmdProceed. `before` is the number of dice already
    // thrown: 0..2 press for a throw, 3 presses for the result.
    void pressProceed_data()
    {
        QTest::addColumn<int>("before");
        QTest::newRow("throw 1") << 0;
        QTest::newRow("throw 2") << 1;
        QTest::newRow("throw 3") << 2;
        QTest::newRow("result") << 3;
    }

    void pressProceed()
    {
        QFETCH(int, before);
        m_window->cmdBack_Click();
        std::size_t draw = 0;
        QBENCHMARK {
            intRollCount = CheckedInt16(before);
            intRollTotal = CheckedInt16(4 * before);
            (*m_fake)->draws.push_back(faceDraws.at(draw++ % faceDraws.size()));
            m_window->cmdProceed_Click();
        }
        if (before < 3) {
            QCOMPARE(int(intRollCount), before + 1);
        } else {
            const auto *number = m_window->findChild<QLabel *>(QStringLiteral("lblResult(0)"));
            QVERIFY(number);
            QCOMPARE(number->text(), QStringLiteral("Your Zizurizedu Vezidozido Number is 3"));
        }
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
        m_window->cmdBack_Click();
        std::size_t draw = 0;
        auto press = [&](auto button) {
            (m_window.get()->*button)();
            if (painted)
                m_window->repaint();
        };
        QBENCHMARK {
            for (int throwOrResult = 0; throwOrResult < 4; ++throwOrResult) {
                (*m_fake)->draws.push_back(faceDraws.at(draw++ % faceDraws.size()));
                press(&frmMain::cmdProceed_Click);
            }
            press(&frmMain::cmdBack_Click);
        }
        QCOMPARE(int(intRollCount), 0);
        QCOMPARE(m_proceed->text(), QStringLiteral("Roll Dice 1 For Past"));
    }

private:
    std::unique_ptr<ScopedFakePlatform> m_fake;
    std::unique_ptr<frmMain> m_window;
    QPushButton *m_proceed = nullptr;
};

int main(int argc, char *argv[])
{
    // Offscreen unless told otherwise, like the tests.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    BenchReading bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "bench_reading.moc"
