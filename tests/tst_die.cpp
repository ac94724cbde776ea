// The die, the random draws behind it, the app's rounding, and the
// reduction of three faces to a reading number.
//
// The die is deliberately uneven: a draw r in [0, 1) gives the face
// round-half-to-even(5r + 1), so faces 1 and 6 are half as likely as the
// other four.

#include "divination/Die.h"
#include "divination/Reading.h"
#include "divination/Reduction.h"
#include "platform/RandomGenerator.h"

#include <QTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <variant>

namespace {

float below(float x)
{
    return std::nextafter(x, 0.0f);
}

float above(float x)
{
    return std::nextafter(x, 1.0f);
}

constexpr std::size_t faceCount = 6;
constexpr std::size_t readingCount = 9;
using FaceOdds = std::array<double, faceCount>;        // index face - 1
using ReadingOdds = std::array<double, readingCount>;  // index number - 1

// The odds of the uneven die, and two dice it must not be mistaken for:
// a fair one (what truncating 6r + 1 gives) and one that truncates 5r + 1
// (faces 1..5 evenly, never a 6).
constexpr FaceOdds unevenDie = {0.1, 0.2, 0.2, 0.2, 0.2, 0.1};
constexpr FaceOdds fairDie = {1.0 / 6, 1.0 / 6, 1.0 / 6, 1.0 / 6, 1.0 / 6, 1.0 / 6};
constexpr FaceOdds truncatingDie = {0.2, 0.2, 0.2, 0.2, 0.2, 0.0};

// The reading numbers of three throws of the uneven die, worked out by hand.
constexpr ReadingOdds unevenReadings = {
    18.0 / 125, 18.0 / 125, 129.0 / 1000, 21.0 / 200, 21.0 / 250,
    19.0 / 250, 21.0 / 250, 21.0 / 200,  129.0 / 1000,
};

// Reading odds of three throws of any die, by going through all 216 throws
// and reducing each total by hand (never with the code under test).
ReadingOdds readingOddsOf(const FaceOdds &die)
{
    ReadingOdds odds{};
    for (std::size_t a = 0; a < faceCount; ++a)
        for (std::size_t b = 0; b < faceCount; ++b)
            for (std::size_t c = 0; c < faceCount; ++c) {
                const std::size_t total = a + b + c + 3;  // 3..18
                const std::size_t number = total > 9 ? total - 9 : total;
                odds.at(number - 1) += die.at(a) * die.at(b) * die.at(c);
            }
    return odds;
}

template<std::size_t N>
double chiSquare(const std::array<int, N> &observed, const std::array<double, N> &odds)
{
    int samples = 0;
    for (const int count : observed)
        samples += count;
    double sum = 0.0;
    for (std::size_t i = 0; i < N; ++i) {
        const double expected = odds.at(i) * samples;
        if (expected == 0.0) {
            if (observed.at(i) != 0)
                return std::numeric_limits<double>::infinity();
            continue;
        }
        const double difference = observed.at(i) - expected;
        sum += difference * difference / expected;
    }
    return sum;
}

// Chi-square values a correct die exceeds only once in a thousand runs.
constexpr double critical999Df5 = 20.52;
constexpr double critical999Df8 = 26.12;

// Fixed, so the statistics are the same on every run and can never flake.
constexpr std::uint64_t fixedSeed = 20261212;

}  // namespace

class DieTest : public QObject
{
    Q_OBJECT

private slots:
    void faceForDraw_data();
    void faceForDraw();
    void eachThrowShowsTheFaceOfItsOwnDraw();

    void drawsStayBelowOne();

    void roundHalfToEven_data();
    void roundHalfToEven();

    void reduceTotal_data();
    void reduceTotal();
    void reduceWorkedExamples_data();
    void reduceWorkedExamples();

    void handWorkedReadingOddsMatchTheDie();
    void facesFollowTheUnevenDie();
    void readingsFollowTheUnevenDie();
};

void DieTest::faceForDraw_data()
{
    QTest::addColumn<float>("r");
    QTest::addColumn<int>("face");

    QTest::newRow("r=0 gives 1") << 0.0f << 1;
    QTest::newRow("half rounds to even: r=0.5 gives 4") << 0.5f << 4;
    QTest::newRow("just below a half gives 3") << below(0.5f) << 3;
    QTest::newRow("largest draw below 1 gives 6") << below(1.0f) << 6;

    // 0.1f, 0.3f, 0.7f and 0.9f are not exactly a tenth; the face follows
    // the exact value of 5r + 1 on either side of the .5 boundaries.
    QTest::newRow("just below 0.1f (5r+1 = 1.49999997) gives 1") << below(0.1f) << 1;
    QTest::newRow("0.1f (5r+1 = 1.50000001) gives 2") << 0.1f << 2;
    QTest::newRow("just above 0.1f gives 2") << above(0.1f) << 2;
    QTest::newRow("just below 0.3f (5r+1 = 2.49999991) gives 2") << below(0.3f) << 2;
    QTest::newRow("0.3f (5r+1 = 2.50000006) gives 3") << 0.3f << 3;
    QTest::newRow("just above 0.3f gives 3") << above(0.3f) << 3;
    QTest::newRow("just below 0.7f gives 4") << below(0.7f) << 4;
    QTest::newRow("0.7f (5r+1 = 4.49999994) gives 4") << 0.7f << 4;
    QTest::newRow("just above 0.7f (5r+1 = 4.50000024) gives 5") << above(0.7f) << 5;
    QTest::newRow("just below 0.9f gives 5") << below(0.9f) << 5;
    QTest::newRow("0.9f (5r+1 = 5.49999988) gives 5") << 0.9f << 5;
    QTest::newRow("just above 0.9f (5r+1 = 5.50000018) gives 6") << above(0.9f) << 6;
}

void DieTest::faceForDraw()
{
    QFETCH(float, r);
    QFETCH(int, face);

    // The row's face must be the one the exact value lies nearest to; this
    // keeps the table itself honest about which side of .5 each draw is.
    const double exact = 5.0 * double(r) + 1.0;
    QVERIFY2(std::abs(exact - face) <= 0.5, qPrintable(QString::number(exact, 'g', 17)));

    QCOMPARE(kavo::faceForDraw(r), face);
}

void DieTest::eachThrowShowsTheFaceOfItsOwnDraw()
{
    // A press is handed one draw and throws with exactly that draw, from the
    // lowest to the largest below 1.
    kavo::Reading reading;
    const std::array<float, 3> draws = {0.5f, 0.0f, below(1.0f)};
    const std::array<int, 3> faces = {4, 1, 6};
    for (std::size_t die = 0; die < draws.size(); ++die) {
        const kavo::PressOutcome outcome = reading.press(draws.at(die));
        const auto *thrown = std::get_if<kavo::DieThrown>(&outcome);
        QVERIFY(thrown);
        QCOMPARE(thrown->die, int(die));
        QCOMPARE(thrown->face, faces.at(die));
    }
    QCOMPARE(reading.total(), 4 + 1 + 6);
}

void DieTest::drawsStayBelowOne()
{
    // Every draw is k / 2^24 for a whole k below 2^24: built from 24 random
    // bits, so even an engine word of 0xFFFFFFFF gives (2^24 - 1) / 2^24,
    // which a float holds exactly and which is below 1. A draw made by
    // rounding a wider number (std::generate_canonical<float>, or 32 bits
    // over 2^32) would leave this grid near 0 and could reach 1.0f.
    constexpr double steps = 16777216.0;  // 2^24
    QVERIFY(float((steps - 1.0) / steps) < 1.0f);

    kavo::RandomGenerator generator;
    generator.seed(fixedSeed);
    float smallest = 1.0f;
    float largest = 0.0f;
    for (int i = 0; i < 2'000'000; ++i) {
        const float r = generator.nextDraw();
        if (!(r >= 0.0f && r < 1.0f))
            QFAIL(qPrintable(QStringLiteral("draw %1 out of [0, 1): %2").arg(i).arg(double(r), 0, 'g', 9)));
        const double k = double(r) * steps;
        if (k != std::floor(k))
            QFAIL(qPrintable(QStringLiteral("draw %1 is not a multiple of 2^-24: %2").arg(i).arg(double(r), 0, 'g', 17)));
        smallest = std::min(smallest, r);
        largest = std::max(largest, r);
    }
    // The draws do spread over the whole interval.
    QVERIFY(smallest < 1e-5f);
    QVERIFY(largest > 1.0f - 1e-5f);
}

void DieTest::roundHalfToEven_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("rounded");

    QTest::newRow("0.5 gives 0") << 0.5 << 0.0;
    QTest::newRow("1.5 gives 2") << 1.5 << 2.0;
    QTest::newRow("2.5 gives 2") << 2.5 << 2.0;
    QTest::newRow("3.5 gives 4") << 3.5 << 4.0;
    QTest::newRow("-0.5 gives 0") << -0.5 << 0.0;
    QTest::newRow("-1.5 gives -2") << -1.5 << -2.0;
    QTest::newRow("-2.5 gives -2") << -2.5 << -2.0;
    QTest::newRow("2.4999 gives 2") << 2.4999 << 2.0;
    QTest::newRow("2.5001 gives 3") << 2.5001 << 3.0;
    QTest::newRow("-2.6 gives -3") << -2.6 << -3.0;
}

void DieTest::roundHalfToEven()
{
    QFETCH(double, x);
    QFETCH(double, rounded);
    QCOMPARE(kavo::roundHalfToEven(x), rounded);
}

void DieTest::reduceTotal_data()
{
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("number");

    for (int total = 3; total <= 18; ++total) {
        const int number = total <= 9 ? total : total - 9;
        QTest::addRow("total %d gives %d", total, number) << total << number;
    }
    // A digit sum of two digits is summed again: 9 + 9 = 18, then 1 + 8.
    QTest::newRow("99 gives 9") << 99 << 9;
}

void DieTest::reduceTotal()
{
    QFETCH(int, total);
    QFETCH(int, number);

    QCOMPARE(kavo::reduceToDigit(total), number);
    // Reducing again changes nothing.
    QCOMPARE(kavo::reduceToDigit(number), number);
}

void DieTest::reduceWorkedExamples_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<int>("third");
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("number");

    QTest::newRow("6,6,6 make 18, reading 9") << 6 << 6 << 6 << 18 << 9;
    QTest::newRow("1,1,1 make 3, reading 3") << 1 << 1 << 1 << 3 << 3;
    QTest::newRow("3,3,3 make 9, reading 9") << 3 << 3 << 3 << 9 << 9;
    QTest::newRow("4,5,1 make 10, reading 1") << 4 << 5 << 1 << 10 << 1;
    QTest::newRow("2,4,5 make 11, reading 2") << 2 << 4 << 5 << 11 << 2;
    QTest::newRow("5,5,6 make 16, reading 7") << 5 << 5 << 6 << 16 << 7;
    QTest::newRow("6,6,5 make 17, reading 8") << 6 << 6 << 5 << 17 << 8;
}

void DieTest::reduceWorkedExamples()
{
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(int, third);
    QFETCH(int, total);
    QFETCH(int, number);

    QCOMPARE(first + second + third, total);
    QCOMPARE(kavo::reduceToDigit(first + second + third), number);
}

void DieTest::handWorkedReadingOddsMatchTheDie()
{
    // The hand-worked reading odds are what the uneven die gives.
    const ReadingOdds worked = readingOddsOf(unevenDie);
    double sum = 0.0;
    for (std::size_t i = 0; i < readingCount; ++i) {
        QVERIFY2(std::abs(worked.at(i) - unevenReadings.at(i)) < 1e-12,
                 qPrintable(QStringLiteral("reading %1").arg(i + 1)));
        sum += unevenReadings.at(i);
    }
    QVERIFY(std::abs(sum - 1.0) < 1e-12);
}

void DieTest::facesFollowTheUnevenDie()
{
    kavo::RandomGenerator generator;
    generator.seed(fixedSeed);
    std::array<int, faceCount> observed{};
    for (int i = 0; i < 200'000; ++i) {
        const int face = kavo::faceForDraw(generator.nextDraw());
        QVERIFY(face >= 1 && face <= 6);
        ++observed.at(std::size_t(face - 1));
    }

    const double uneven = chiSquare(observed, unevenDie);
    QVERIFY2(uneven < critical999Df5, qPrintable(QString::number(uneven)));

    // The same throws are clearly not those of a fair die, nor of a die
    // that truncates 5r + 1: the check above can tell them apart.
    QVERIFY(chiSquare(observed, fairDie) > critical999Df5);
    QVERIFY(chiSquare(observed, truncatingDie) > critical999Df5);
}

void DieTest::readingsFollowTheUnevenDie()
{
    kavo::RandomGenerator generator;
    generator.seed(fixedSeed + 1);
    std::array<int, readingCount> observed{};
    // Whole readings as the window makes them: three throws and a fourth
    // press for the result, each press taking one draw.
    for (int i = 0; i < 100'000; ++i) {
        kavo::Reading reading;
        for (int throwNo = 0; throwNo < 3; ++throwNo)
            reading.press(generator.nextDraw());
        const kavo::PressOutcome outcome = reading.press(generator.nextDraw());
        const auto *result = std::get_if<kavo::ReadingResult>(&outcome);
        QVERIFY(result);
        const int number = result->number;
        QVERIFY(number >= 1 && number <= 9);
        ++observed.at(std::size_t(number - 1));
    }

    const double uneven = chiSquare(observed, unevenReadings);
    QVERIFY2(uneven < critical999Df8, qPrintable(QString::number(uneven)));

    QVERIFY(chiSquare(observed, readingOddsOf(fairDie)) > critical999Df8);
    QVERIFY(chiSquare(observed, readingOddsOf(truncatingDie)) > critical999Df8);
}

QTEST_GUILESS_MAIN(DieTest)
#include "tst_die.moc"
