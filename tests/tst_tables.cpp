// The reading tables: the keywords and the life-path paragraph shown for
// each reading number 1..9.

#include "divination/ReadingTables.h"
#include "support/ExpectedReadings.h"

#include <QTest>

using kavo::interpretationOf;
using kavo::testing::expectedReadings;
using kavo::testing::ExpectedReading;

class TablesTest : public QObject
{
    Q_OBJECT

private slots:
    void keywords_data();
    void keywords();
    void lifePath_data();
    void lifePath();
    void noInterpretationOutsideOneToNine_data();
    void noInterpretationOutsideOneToNine();
};

void TablesTest::keywords_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("line");

    for (const ExpectedReading &expected : expectedReadings())
        QTest::addRow("reading %d", expected.number) << expected.number << expected.keywords;
}

void TablesTest::keywords()
{
    QFETCH(int, number);
    QFETCH(QString, line);
    QCOMPARE(interpretationOf(number).keywords, line);
}

// Each paragraph must be shown whole, character for character, as one line.
void TablesTest::lifePath_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("firstSentence");
    QTest::addColumn<QString>("lastSentence");
    QTest::addColumn<qsizetype>("length");

    for (const ExpectedReading &expected : expectedReadings())
        QTest::addRow("reading %d", expected.number) << expected.number << expected.lifePathFirstSentence
                                                     << expected.lifePathLastSentence << expected.lifePathLength;
}

void TablesTest::lifePath()
{
    QFETCH(int, number);
    QFETCH(QString, firstSentence);
    QFETCH(QString, lastSentence);
    QFETCH(qsizetype, length);

    const QString paragraph = interpretationOf(number).lifePath;
    // The whole first sentence, followed by the next one; the whole last
    // sentence, after the one before it.
    QCOMPARE(paragraph.left(firstSentence.size() + 1), firstSentence + QLatin1Char(' '));
    QCOMPARE(paragraph.right(lastSentence.size() + 1), QLatin1Char(' ') + lastSentence);
    // With both ends in place, the length catches what lies between them:
    // a middle sentence lost, doubled or cut short, a character too many.
    QCOMPARE(paragraph.size(), length);
    QVERIFY(!paragraph.contains(QLatin1Char('\n')));
    QVERIFY(!paragraph.contains(QLatin1Char('\r')));
}

void TablesTest::noInterpretationOutsideOneToNine_data()
{
    QTest::addColumn<int>("number");

    QTest::newRow("10, one past the last reading") << 10;
    QTest::newRow("0, the number before a reading is made") << 0;
    QTest::newRow("-1") << -1;
}

void TablesTest::noInterpretationOutsideOneToNine()
{
    QFETCH(int, number);

    const kavo::Interpretation meaning = interpretationOf(number);
    QVERIFY(meaning.keywords.isEmpty());
    QVERIFY(meaning.lifePath.isEmpty());
}

QTEST_GUILESS_MAIN(TablesTest)
#include "tst_tables.moc"
