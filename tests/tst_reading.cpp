// The reading engine without a window: what each press of the roll button
// does, from the first throw to the reading and beyond. Each row is a
// sequence of steps, a draw of the shared generator for a press or
// "reset" for the start-over button, and what the presses answered.
#include "divination/Reading.h"
#include "divination/ReadingTables.h"
#include "support/ExpectedReadings.h"

#include <QTest>

using kavo::DieThrown;
using kavo::PressOutcome;
using kavo::Reading;
using kavo::ReadingResult;

namespace {

// Turns a press's answer into the same words the rows expect: a thrown die becomes "die N shows
// F", anything else is read as the ReadingResult and reduced to its number, so one QCOMPARE of two
// string lists shows which press went wrong.
QString described(const PressOutcome &outcome)
{
    if (const auto *thrown = std::get_if<DieThrown>(&outcome))
        return QStringLiteral("die %1 shows %2").arg(thrown->die).arg(thrown->face);
    return QStringLiteral("reading %1").arg(std::get<ReadingResult>(outcome).number);
}

// Builds an expected answer in exactly the wording `described` produces, so rows and replay meet
// as equal strings.
QString thrown(int die, int face)
{
    return QStringLiteral("die %1 shows %2").arg(die).arg(face);
}

// The steps of a row, separated by spaces.
QStringList steps(const char *list)
{
    // A doubled space yields an empty step, which is not "reset" and reads through toFloat as a
    // press with draw 0.
    return QString::fromLatin1(list).split(QLatin1Char(' '));
}

QString reading(int number)
{
    return QStringLiteral("reading %1").arg(number);
}

}  // namespace

class ReadingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void presses_data();
    void presses();
    void resultCarriesItsInterpretation_data();
    void resultCarriesItsInterpretation();
    void freshReadingWaitsForTheFirstThrow();
};

// Each row ends with the engine's state after its last step. Its faces fit 1 + 5r rounded with
// ties to even: 0.95 gives 6, 0.8 gives 5, 0.5 gives 4, 0.2 gives 2, 0 gives 1. Its totals reduce
// by summing digits until one digit is left: 17 gives 8, 10 gives 1, 18 gives 9, 3 stays 3.
void ReadingTest::presses_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<int>("throwCount");
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("number");

    QTest::newRow("first press throws the past die only")
        << steps("0.95") << QStringList{thrown(0, 6)} << 1 << 6 << 0;
    QTest::newRow("three presses throw past, present and future")
        << steps("0.95 0.95 0.8")
        << QStringList{thrown(0, 6), thrown(1, 6), thrown(2, 5)} << 3 << 17 << 0;
    QTest::newRow("fourth press reduces 6+6+5 = 17 to 8, its draw unused")
        << steps("0.95 0.95 0.8 0.0")
        << QStringList{thrown(0, 6), thrown(1, 6), thrown(2, 5), reading(8)}
        << 3 << 17 << 8;
    // Once the reading is out, throwCount stays 3 and total stays 17 however many presses follow,
    // whatever their draws.
    QTest::newRow("presses after the reading repeat it, no fourth die")
        << steps("0.95 0.95 0.8 0.5 0.0 0.95")
        << QStringList{thrown(0, 6), thrown(1, 6), thrown(2, 5), reading(8),
                       reading(8), reading(8)}
        << 3 << 17 << 8;
    QTest::newRow("lowest total 3 stays 3")
        << steps("0 0 0 0")
        << QStringList{thrown(0, 1), thrown(1, 1), thrown(2, 1), reading(3)}
        << 3 << 3 << 3;
    QTest::newRow("total 10 reduces to 1, not 10 or 0")
        << steps("0.6 0.8 0 0")
        << QStringList{thrown(0, 4), thrown(1, 5), thrown(2, 1), reading(1)}
        << 3 << 10 << 1;
    QTest::newRow("highest total 18 reduces to 9")
        << steps("0.95 0.95 0.95 0")
        << QStringList{thrown(0, 6), thrown(1, 6), thrown(2, 6), reading(9)}
        << 3 << 18 << 9;
    QTest::newRow("half a draw rounds to even: r=0.5 throws a 4")
        << steps("0.5") << QStringList{thrown(0, 4)} << 1 << 4 << 0;
    // A reset mid-roll drops both earlier dice, so the total is only the new die's 2 and the count
    // is 1.
    QTest::newRow("start over mid-roll: the next press is the past die again")
        << steps("0.95 0.95 reset 0.2")
        << QStringList{thrown(0, 6), thrown(1, 6), thrown(0, 2)} << 1 << 2 << 0;
    // A reset clears the count and total but keeps the last number, 3 here, while no new reading
    // has replaced it.
    QTest::newRow("start over after a reading keeps its number until the next")
        << steps("0 0 0 0 reset")
        << QStringList{thrown(0, 1), thrown(1, 1), thrown(2, 1), reading(3)}
        << 0 << 0 << 3;
}

// Replays a row on a single engine: "reset" records no answer, so the answers list holds only the
// outcomes of presses, in order.
void ReadingTest::presses()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, answers);
    QFETCH(int, throwCount);
    QFETCH(int, total);
    QFETCH(int, number);

    Reading reading;
    QStringList answered;
    for (const QString &step : steps) {
        if (step == QLatin1String("reset"))
            reading.reset();
        else
            answered.append(described(reading.press(step.toFloat())));
    }
    QCOMPARE(answered, answers);
    QCOMPARE(reading.throwCount(), throwCount);
    QCOMPARE(reading.total(), total);
    QCOMPARE(reading.number(), number);
}

// Feeds the same draw to every die, so the total is three times one face, and the expected texts
// come from the test support's table for the reduced number.
void ReadingTest::resultCarriesItsInterpretation_data()
{
    QTest::addColumn<float>("draw");  // the same draw for all three dice
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("keywords");
    QTest::addColumn<QString>("firstSentence");

    auto row = [](const char *name, float draw, int number) {
        const kavo::testing::ExpectedReading &expected = kavo::testing::expectedReading(number);
        QTest::newRow(name) << draw << number << expected.keywords << expected.lifePathFirstSentence;
    };
    row("1+1+1 gives 3", 0.0f, 3);
    // 4+4+4 and 1+1+1 reach 3 by different totals, so both must yield the same interpretation.
    row("4+4+4 gives 12, then 3", 0.6f, 3);
    row("5+5+5 gives 15, then 6", 0.8f, 6);
    row("6+6+6 gives 18, then 9", 0.95f, 9);
}

// Presses once per die, and then one more time, because only the press after the last die returns
// the ReadingResult.
void ReadingTest::resultCarriesItsInterpretation()
{
    QFETCH(float, draw);
    QFETCH(int, number);
    QFETCH(QString, keywords);
    QFETCH(QString, firstSentence);

    Reading reading;
    for (int die = 0; die < Reading::diceCount; ++die)
        reading.press(draw);
    const PressOutcome outcome = reading.press(draw);
    const auto *result = std::get_if<ReadingResult>(&outcome);
    QVERIFY(result);
    QCOMPARE(result->number, number);
    QCOMPARE(result->keywords, keywords);
    QVERIFY(result->lifePath.startsWith(firstSentence));
    // The whole life-path text must match the engine's own table entry, not only its first
    // sentence.
    QCOMPARE(result->lifePath, kavo::interpretationOf(number).lifePath);
}

// Zero in all three getters is the state before any throw; the rows show number 0 until a reading
// exists.
void ReadingTest::freshReadingWaitsForTheFirstThrow()
{
    const Reading reading;
    QCOMPARE(reading.throwCount(), 0);
    QCOMPARE(reading.total(), 0);
    QCOMPARE(reading.number(), 0);
}

QTEST_GUILESS_MAIN(ReadingTest)
#include "tst_reading.moc"
